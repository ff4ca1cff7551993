/*
 * Decides whether a trial holds coding, and whether that coding differs from the saved marks.
 */
#include "TrialMarks.h"

namespace {

bool HoldsTimes(const OneBasedList<CodedEvent> &events)
{
    for (long k = 1; k <= events.count(); ++k) {
        const CodedEvent &event = events[k];
        // One nonzero value is enough; a type or location is not looked at.
        if (event.lOn != 0 || event.lOff != 0 || event.sngDur != 0)
            return true;
    }
    return false;
}

} // namespace

CodedMarks MarksOf(const TrialInHand &trial)
{
    return {trial.G_CurrentTrial.Motor, trial.G_CurrentTrial.Gaze, trial.G_arrMotorFr,
            trial.G_arrGazeFr, trial.G_lTrOnFr};
}

bool HoldsCodedMarks(const TrialInHand &trial)
{
    // Onset frame 0 counts as coded, since -1 stands for none.
    return trial.G_lTrOnFr != -1 || HoldsTimes(trial.G_arrMotorFr) ||
           HoldsTimes(trial.G_arrGazeFr) || HoldsTimes(trial.G_CurrentTrial.Motor) ||
           HoldsTimes(trial.G_CurrentTrial.Gaze);
}

bool HoldsUnsavedMarks(const TrialInHand &trial)
{
    // An empty trial is never unsaved, even when its marks differ from the saved ones.
    return HoldsCodedMarks(trial) && trial.G_SavedMarks != MarksOf(trial);
}
