#include "FVBoxTexts.h"

#include "NumberText.h"

FVBoxTexts FVBoxes(const FVResult &result)
{
    if (result.G_lFVGazeIndex == -1)
        return {QString(), QString(), QStringLiteral("Duration: 0"), QString()};
    const CodedEvent &fv = result.FVGaze;
    // A gaze duration read back from a data file may hold a fraction, and the box shows it.
    return {QLatin1String("Onset: ") + WholeToText(fv.lOn) + QLatin1String(" ms"),
            QLatin1String("Offset: ") + WholeToText(fv.lOff) + QLatin1String(" ms"),
            QLatin1String("Duration: ") + SingleToText(fv.sngDur) + QLatin1String(" ms"),
            fv.sLocation};
}
