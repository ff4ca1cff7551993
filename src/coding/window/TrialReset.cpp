/*
 * Empties the trial in hand so that the next one can be coded, and asks the user first where marks
 * could be lost. cmdReset_Click disables the main window and hands over to ResetTrialPrompt, which
 * calls ResetTrial on Ok and enables the window again. ResetTrial clears the record, the boxes and
 * the live grid row, then steps the trial number if the last trial was saved. The work is cut into
 * TrapError steps, so a failure in one is logged and the following steps still run.
 */
#include "TrialCoding.h"

#include "Dialogs.h"
#include "ErrorLog.h"
#include "FlexGrid.h"
#include "FrmResults.h"
#include "TaskSetup.h"
#include "TrialInfoForm.h"
#include "TrialMarks.h"
#include "UpDown.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

namespace {

// Entry 0 is cleared along with entries 1 to count, so the loop also runs once on an empty list.
void ClearEvents(OneBasedList<CodedEvent> &events)
{
    for (long k = 0; k <= events.count(); ++k)
        events[k] = CodedEvent{};
}

} // namespace

void TrialCoding::ResetTrial()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TrapError(QStringLiteral("ResetTrial Error "), [&] {
        m_trial.G_bDoRecalcResultsFLAG = false;
        ClearTrResultsVariables();
        m_trial.G_bSuspendUpdates = false;
        UpdateFlexGrid(1, QStringLiteral("frmMain ResetTrial"));
        ClearMotorAndGazeInFlexGrid();
        // The next trial follows the number shown, typed or stepped; a trial never saved
        // leaves its number to the one coded next.
        if (m_trial.G_bSavedSinceReset) {
            m_trialInfo.StepTrialNumber();
        }
    });
    // Cleared only now, since the step above reads it. These lines stand outside the trapped step,
    // so the flags and the cursor are put right even when it fails.
    m_trial.G_bSavedSinceReset = false;
    m_trial.G_SavedMarks.reset();
    m_trial.G_bDoRecalcResultsFLAG = true;
    QApplication::restoreOverrideCursor();
}

void TrialCoding::ClearTrResultsVariables()
{
    const auto section = [](const char *name) {
        return QStringLiteral("ClearTrResultsVariables Error. ") + QLatin1String(name);
    };
    TrialRecord &t = m_trial.G_CurrentTrial;
    TrapError(section(". motor. "), [&] {
        const TaskRecord &task = m_catalogue.Task(m_catalogue.G_lActiveTaskIndex);
        // Phases get their names back after being emptied: with three phases and two names,
        // entries 1 and 2 are named and entry 3 stays blank.
        for (long k = 0; k <= t.Motor.count(); ++k) {
            CodedEvent &phase = t.Motor[k];
            phase = CodedEvent{};
            // Entry 0 has no name; a task with fewer names than phases leaves the rest empty.
            if (k >= 1 && k <= task.Phases.count())
                phase.sLocation = task.Phases[k];
        }
        // This goes to the error log only; the user is not asked and the reset goes on.
        if (task.Phases.count() < t.Motor.count())
            ReportError(section(". motor. ") +
                        QStringLiteral("the task names fewer phases than the trial has."));
    });
    TrapError(section(". gazes. "), [&] {
        m_taskSetup.SetNumberOfGazes(1);
        ClearEvents(t.Gaze);
    });
    TrapError(section(". gaze frames. "), [&] {
        ClearEvents(m_trial.G_arrGazeFr);
        for (std::size_t i = 4; i < 8; ++i)
            m_controls.txtGazeFrame[i]->clear();
    });
    TrapError(section(" motor frames. "), [&] { ClearEvents(m_trial.G_arrMotorFr); });
    TrapError(section(" Results Subject Data. "), [&] {
        // Only the record's copies are emptied. The boxes for subject, media and the two numbers
        // are left as they are, which is how they carry over to the next trial.
        t.lRow = 0;
        t.lSubjNum = 0;
        t.lTrialNum = 0;
        t.sMedia.clear();
        t.sCond1.clear();
        t.sCond2.clear();
        t.sCond3.clear();
        t.sCond4.clear();
        t.sSubject.clear();
    });
    TrapError(section(" Results Trial Data. "), [&] {
        t.FVGaze.lOn = 0;
        t.FVGaze.lOff = 0;
        t.FVGaze.sngDur = 0;
        t.FVGaze.sLocation.clear();
        t.lFixCount = 0;
        t.lTrialOnFr = 0;
        t.lGazeCount = 0;
        t.lFVDwell = 0;
        t.lTrialDuration = 0;
        t.sOutcome.clear();
        t.sTrialOnTC.clear();
        // A gaze number beyond the single gaze left could only code into nothing.
        m_controls.udGazeNum->setValue(1);
        m_controls.udGazeNum->setMaximum(int(m_layout.G_lNumberOfGazes + 1));
        m_controls.udMotorNum->setValue(1);
        m_trial.G_lFVDwell = 0;
        m_trialInfo.ClearConditions();
        for (std::size_t i = 0; i < 2; ++i)
            m_controls.txtMotorFrame[i]->clear();
        for (std::size_t i = 0; i < 2; ++i)
            m_controls.txtMotorResult[i]->clear();
        for (std::size_t i = 0; i < 2; ++i)
            m_controls.txtGazeFrame[i]->clear();
        for (QLineEdit *box : m_controls.txtGazeResult)
            box->clear();
    });
    TrapError(section(" Conditions. "), [&] {
        m_trialInfo.ClearChoices();
        m_controls.lstMotorPhases->clear();
    });
    TrapError(section(" Data log. "), [&] {
        m_trial.G_lTrOnFr = -1;
        m_trial.G_lTrOffFr = -1;
        m_frmResults.ResetTrialProgress();
    });
    m_trial.G_bMotorPhasesCoded = false;
    m_trial.G_bDoRecalcResultsFLAG = true;
}

void TrialCoding::ClearMotorAndGazeInFlexGrid()
{
    TrapError(QStringLiteral("ClearMotorAndGazeInFlexGrid Error "), [&] {
        FlexGrid &grid = *m_frmResults.grid();
        // The live row is the last one in the grid. Columns before the first motor column keep
        // their text.
        const long L = grid.Rows() - 1;
        grid.SetRow(L);
        for (long c = m_layout.G_lFirstMotorColumn; c < grid.Cols(); ++c)
            grid.SetTextMatrix(L, c, QString());
    });
}

void TrialCoding::ResetTrialPrompt()
{
    const MessageAnswer answer =
        m_dialogs.Message(QStringLiteral("Reset Trial?"), MessageButtons::OkCancel);
    m_frmResults.MarkLiveRow();
    if (answer == MessageAnswer::Ok)
        ResetTrial();
    // Undoes the disabling in cmdReset_Click, whichever answer was given.
    m_frmMain->setEnabled(true);
    m_frmMain->setFocus();
}

bool TrialCoding::MayDropTrial()
{
    // Without unsaved marks no question is put. Otherwise only Ok lets the trial go, and a
    // cancelled box keeps it.
    if (!HoldsUnsavedMarks(m_trial))
        return true;
    return m_dialogs.Message(QStringLiteral("The trial being coded holds marks that are not "
                                            "saved in the data file. Discard them?"),
                             MessageButtons::OkCancel, MessageIcon::Question) == MessageAnswer::Ok;
}

void TrialCoding::cmdReset_Click()
{
    TrapError(QStringLiteral("CmdResetClick Error. "), [&] {
        m_frmMain->setEnabled(false);
        ResetTrialPrompt();
    });
}
