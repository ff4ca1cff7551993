/*
 * Judges whether gazes are coded in full, for a count and for a question to the user. Both go
 * through one check that returns the missing parts as text, empty for a complete gaze, and differ
 * only in how strictly they take the offset.
 */
#include "GazeCompleteness.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A gaze with onset and offset both at 500 passes NotBeforeOnset and fails AfterOnset, so the
// question can name a gaze for its offset that the count accepts.
enum class OffsetTest { AfterOnset, NotBeforeOnset };

// Each gaze is judged on its own; the texts come in a fixed order so the question reads the
// same for every gaze.
QString MissingParts(const CodedEvent &gaze, long i, double shortestMs, OffsetTest offsetTest)
{
    QString missing;
    if (gaze.sType.isEmpty())
        missing += QLatin1String(" Type,");
    if (gaze.sLocation.isEmpty())
        missing += QLatin1String(" Location,");
    // An onset of 0 means "not set" except for gaze 1.
    if (gaze.lOn == 0 && i != 1)
        missing += QLatin1String(" Onset,");
    const bool offsetOk =
        offsetTest == OffsetTest::AfterOnset ? gaze.lOff > gaze.lOn : gaze.lOff >= gaze.lOn;
    if (!offsetOk)
        missing += QLatin1String(" Offset,");
    // A duration equal to the limit passes: 33 ms is enough for NTSC but too short for PAL.
    if (static_cast<double>(gaze.sngDur) < shortestMs)
        missing += QLatin1String(" Duration,");
    return missing;
}

} // namespace

double ShortestGazeMs(const QString &sNTSC_or_PAL)
{
    // The comparison is exact, so "pal" or an empty standard gets 33.
    return sNTSC_or_PAL == QLatin1String("PAL") ? 40.0 : 33.0;
}

long GetFullyCodedGazes(const OneBasedList<CodedEvent> &Gaze, const QString &sNTSC_or_PAL)
{
    const double shortestMs = ShortestGazeMs(sNTSC_or_PAL);
    long count = 0;
    for (long i = 1; i <= Gaze.count(); ++i) {
        if (MissingParts(Gaze[i], i, shortestMs, OffsetTest::NotBeforeOnset).isEmpty())
            ++count;
    }
    return count;
}

std::optional<QString> MissingDataQuestion(const OneBasedList<CodedEvent> &Gaze,
                                           const QString &sNTSC_or_PAL, FVMode mode)
{
    if (mode == FVMode::Export)
        return std::nullopt;
    const double shortestMs = ShortestGazeMs(sNTSC_or_PAL);
    QString list;
    for (long i = 1; i <= Gaze.count(); ++i) {
        const QString missing = MissingParts(Gaze[i], i, shortestMs, OffsetTest::AfterOnset);
        // Gaze 2 without a type and a valid offset gives the line "Gaze: 2 Type, Offset,".
        if (!missing.isEmpty())
            list += QLatin1String("Gaze: ") + QString::number(i) + missing + kCrLf;
    }
    if (list.isEmpty())
        return std::nullopt;
    return QLatin1String("The following information is missing: ") + kCrLf + kCrLf + list + kCrLf +
           QLatin1String("Failure to fix may result in incorrect \"Fovelle\" or \"Fix Count\" "
                         "Calculation") +
           kCrLf + kCrLf + QLatin1String("Do you want to fix missing data?");
}
