#include "TrialLine.h"

#include "NumberText.h"

namespace {

// The chooser fills a location as it opens on the gaze after the last, as it fills a type: only
// a time or a duration is coded by the analyst.
bool HoldsCodedData(const CodedEvent &gaze)
{
    return gaze.lOn != 0 || gaze.lOff != 0 || gaze.sngDur != 0;
}

} // namespace

long GazesToWrite(const OneBasedList<CodedEvent> &Gaze)
{
    for (long g = Gaze.count(); g >= 1; --g)
        if (HoldsCodedData(Gaze[g]))
            return g;
    return 0;
}

QStringList TrialLineFields(const TrialRecord &t, const TaskLayout &layout, long G_lFVDwell,
                            long gazes)
{
    // A found FV gaze lasts at least 100 ms; anything else is no FV gaze.
    const bool hasFV = t.FVGaze.sngDur > 0;
    QStringList fields = TrialFixedFields(t);
    fields << (hasFV ? t.FVGaze.sLocation : QString())
           << (hasFV ? WholeToText(t.FVGaze.lOn) : QString())
           << (hasFV ? WholeToText(t.FVGaze.lOff) : QString())
           << (hasFV ? SingleToText(t.FVGaze.sngDur) : QStringLiteral("0"))
           << WholeToText(t.lFixCount) << WholeToText(t.lGazeCount);
    if (layout.G_bGolfTask)
        fields << QString() << (layout.G_bDoFVDwellTime ? WholeToText(G_lFVDwell) : QString());
    for (long i = 1; i <= layout.G_lNumberOfMotorPhases; ++i) {
        const CodedEvent &phase = t.Motor[i];
        fields << phase.sLocation << WholeToText(phase.lOn) << WholeToText(phase.lOff)
               << SingleToText(phase.sngDur);
    }
    for (long j = 1; j <= gazes; ++j) {
        const CodedEvent &gaze = t.Gaze[j];
        fields << gaze.sType << gaze.sLocation << WholeToText(gaze.lOn) << WholeToText(gaze.lOff)
               << SingleToText(gaze.sngDur);
    }
    return fields;
}

QString DataLine(const QStringList &fields)
{
    // One allocation: an export writes ten thousand lines of two hundred fields.
    qsizetype length = fields.size();
    for (const QString &field : fields)
        length += field.size();
    QString line;
    line.reserve(length);
    for (const QString &field : fields) {
        line += field;
        line += QLatin1Char(',');
    }
    return line;
}
