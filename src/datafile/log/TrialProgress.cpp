/*
 * Turns four frame numbers into a plain description of the bar and its labels, touching no widget
 * and keeping no state between calls.
 */
#include "TrialProgress.h"

#include "NumberText.h"
#include "Rounding.h"

TrialProgressView TrialProgressAt(double F, long A, long O, long B)
{
    TrialProgressView view;

    if (A >= 0 && B > A && F >= A) {
        TrialProgressView::Offset offset;
        offset.maximum = B - A;
        offset.caption = QStringLiteral("Trial Offset = Frame ") + WholeToText(B);
        // With A = 100 and B = 160 the bar runs to 60: F = 130 gives 30, while F = 165 stays at
        // 60, adds "  +5" to the caption and colours it red.
        if (F < double(B)) {
            offset.value = RoundToLong(F - double(A));
        } else {
            offset.value = offset.maximum;
            if (F == double(B)) {
                offset.colour = ProgressColour::Yellow;
            } else {
                offset.caption +=
                    QStringLiteral("  +") + WholeToText((long long)RoundHalfEven(F - double(B)));
                offset.colour = ProgressColour::Red;
            }
        }
        view.offset = offset;
    }

    const long n = RoundToLong(double(O) - F);
    if (n > 0 && A >= 0) {
        view.onsetCaption = QStringLiteral("Trial Onset = Frame ") + WholeToText(O) +
                            QStringLiteral(" - ") + WholeToText(n);
        view.barToMinimum = true;
    } else if (A >= 0) {
        view.onsetCaption = QStringLiteral("Trial Onset = Frame ") + WholeToText(O);
    } else {
        view.onsetCaption = QStringLiteral("Trial Onset");
    }

    // Compared with O even when A is negative, so the label can be coloured while its caption
    // names no frame.
    if (F < double(O))
        view.onsetColour = ProgressColour::Red;
    else if (F == double(O))
        view.onsetColour = ProgressColour::Yellow;
    return view;
}
