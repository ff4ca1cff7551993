/*
 * Turns a phase name into a short button caption stem by joining its words, estimating the drawn
 * width and choosing between two cuts.
 */
#include "MotorCaptions.h"

QString MotorCaptionStem(const QString &phaseName)
{
    QString t;
    if (phaseName.contains(QLatin1Char(' '))) {
        bool upper = true;
        for (QChar c : phaseName) {
            if (c == QLatin1Char(' ')) {
                upper = true;
                continue;
            }
            t.append(upper ? c.toUpper() : c);
            upper = false;
        }
    } else {
        t = phaseName;
    }

    // Capitals (and positions past the end) and m/w count as wide, i and l as narrow.
    int score = 0;
    // "Back swing" becomes "BackSwing": B, S and w add 3, i takes 1 off, and the dropped space
    // adds 1, so 3 keeps it. "Arm Movement" scores 5, as M counts twice, and gives "armmovem".
    const qsizetype examined = qMin<qsizetype>(phaseName.size(), 11);
    for (qsizetype i = 0; i < examined; ++i) {
        if (i >= t.size()) {
            ++score;
            continue;
        }
        const QChar c = t.at(i);
        if (c == c.toUpper())
            ++score;
        if (c == QLatin1Char('w') || c == QLatin1Char('m') || c == QLatin1Char('W') ||
            c == QLatin1Char('M'))
            ++score;
        else if (c == QLatin1Char('i') || c == QLatin1Char('l'))
            --score;
    }
    if (score <= 3)
        return t.left(11);
    return t.toLower().left(8);
}
