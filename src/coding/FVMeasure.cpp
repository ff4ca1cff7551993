#include "FVMeasure.h"

#include "ErrorLog.h"
#include "Rounding.h"
#include "TimeUnits.h"

#include <algorithm>

namespace {

const QString kFailure =
    QStringLiteral("Error: ComputeGenericFV  number: 9 Subscript out of range ");

bool IsFixOrTrack(const QString &type)
{
    return type.contains(QLatin1String("Fix")) || type.contains(QLatin1String("Track"));
}

bool IsOther(const QString &type)
{
    return type.contains(QLatin1String("Other")) || type.contains(QLatin1String("other"));
}

// The FV names joined without a separator, so a location is tested against all of them at once.
QString FVLocationText(const TaskRecord &task)
{
    QString text;
    for (long j = 1; j <= task.GazeLocations.count(); ++j) {
        if (j > task.IsFVLocation.count()) {
            ReportError(kFailure + QStringLiteral("(gaze location %1 has no FV flag). ").arg(j));
            break;
        }
        if (task.IsFVLocation[j])
            text += task.GazeLocations[j];
    }
    return text;
}

// Phase 0 is the trial onset itself (what a blank MTOnset gives): every time is counted from it.
std::optional<long> CriticalTime(const OneBasedList<CodedEvent> &Motor, long criticalPhase)
{
    if (criticalPhase == 0)
        return 0;
    if (criticalPhase < 1 || criticalPhase > Motor.count()) {
        ReportError(kFailure + QStringLiteral("(critical phase %1, phases 1 to %2). ")
                                   .arg(criticalPhase)
                                   .arg(Motor.count()));
        return std::nullopt;
    }
    const CodedEvent &phase = Motor[criticalPhase];
    return Motor.count() == 1 ? phase.lOff : phase.lOn;
}

// A gaze whose location was never chosen is no FV gaze, although the empty text is found in
// every FV name.
bool IsFVGaze(const CodedEvent &gaze, const QString &fvLocations, long criticalTime)
{
    return RoundHalfEven(gaze.sngDur) >= 100 && !gaze.sLocation.isEmpty() &&
           fvLocations.contains(gaze.sLocation) && gaze.lOn < criticalTime &&
           IsFixOrTrack(gaze.sType);
}

} // namespace

long CriticalPhase(FVMode mode, const TaskRecord &task, long G_lExportPhase)
{
    return mode == FVMode::Export ? G_lExportPhase : task.MTOnset;
}

FVResult ComputeFVMeasure(const TrialRecord &trial, const TaskRecord &task, long criticalPhase,
                          const GolfDwellFlags &golf, const QString &sNTSC_or_PAL)
{
    const OneBasedList<CodedEvent> &Gaze = trial.Gaze;
    const long n = Gaze.count();
    FVResult result;

    if (const std::optional<long> criticalTime = CriticalTime(trial.Motor, criticalPhase)) {
        const QString fvLocations = FVLocationText(task);
        for (long i = n; i >= 1; --i) {
            if (IsFVGaze(Gaze[i], fvLocations, *criticalTime)) {
                result.G_lFVGazeIndex = i;
                break;
            }
        }
    }

    long otherCount = 0;
    for (long i = 1; i <= n; ++i) {
        if (IsFixOrTrack(Gaze[i].sType))
            ++result.lFixCount;
        if (IsOther(Gaze[i].sType))
            ++otherCount;
    }
    // Every entry counts, coded or not; only "Other" gazes are left out.
    result.lGazeCount = n - otherCount;

    const long k = result.G_lFVGazeIndex;
    if (k != -1) {
        result.FVGaze = Gaze[k];
        result.FVGaze.sType = QString::number(k);
    } else {
        result.FVGaze = CodedEvent{QStringLiteral("No FV"), QString(), 0, 0, 0};
    }

    if (golf.G_bGolfTask && golf.G_bDoFVDwellTime) {
        // Without an FV gaze there is nothing to dwell on, whatever the last phase's offset.
        const long dwell = k == -1 ? 0 : result.FVGaze.lOff - trial.Motor[trial.Motor.count()].lOff;
        result.G_lFVDwell = RoundGenericMS(std::max(dwell, 0L), sNTSC_or_PAL);
    }
    return result;
}
