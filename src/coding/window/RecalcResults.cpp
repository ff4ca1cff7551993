/*
 * Turns the frame pairs in the motor and gaze boxes into durations, shows them and stores them for
 * the selected phase and gaze. It runs on each change of those boxes and on direct calls, and the
 * two halves are trapped apart, so an early return from the motor half still lets the gaze half
 * run.
 */
#include "TrialCoding.h"

#include "ErrorLog.h"
#include "NumberText.h"
#include "TimeUnits.h"
#include "UpDown.h"

#include <QLineEdit>

// Durations come from the frames in the boxes, never from the snapped times.
void TrialCoding::RecalcResults(const QString &)
{
    // m_bHoldRecalc is set while a pair of boxes is being filled or cleared, when the two numbers
    // may belong to different events.
    if (m_trial.G_bSuspendUpdates || !m_video.m_objMediaControl ||
        !m_trial.G_bDoRecalcResultsFLAG || m_bHoldRecalc)
        return;
    const QString &standard = m_video.G_sNTSC_or_PAL;
    if (!FrameMs(standard))
        return;

    TrapError(QStringLiteral("Error RecalcResults 99"), [&] {
        if (m_dataLog.G_bIsGameData)
            return;
        const std::optional<long> on = TextToWhole(m_controls.txtMotorFrame[0]->text());
        const std::optional<long> off = TextToWhole(m_controls.txtMotorFrame[1]->text());
        if (!on || !off)
            return;
        const long n = m_controls.udMotorNum->value();
        const long ms = *DurationMs(*on, *off, standard);
        m_controls.txtMotorResult[1]->setText(WholeToText(ms));
        // The same field has two units: G_arrMotorFr holds the duration in frames, so 100 to 130
        // gives 30, while the trial's Motor list holds milliseconds.
        m_trial.G_arrMotorFr[n].sngDur = float(*off - *on);
        m_trial.G_CurrentTrial.Motor[n].sngDur = float(ms);
        // Without valid trial times the phases may still be counted from an older onset, and their
        // difference would mix two origins.
        if (m_trial.G_bTrialTimesValid) {
            const long P = m_layout.G_lNumberOfMotorPhases;
            TrialRecord &trial = m_trial.G_CurrentTrial;
            trial.lTrialDuration = trial.Motor[P].lOff - trial.Motor[1].lOn;
            m_trial.G_lTrOffFr = m_trial.G_arrMotorFr[P].lOff;
            m_trial.G_bMotorPhasesCoded = true;
        }
    });

    TrapError(QStringLiteral("Error RecalcResults 4"), [&] {
        const std::optional<long> on = TextToWhole(m_controls.txtGazeFrame[0]->text());
        const std::optional<long> off = TextToWhole(m_controls.txtGazeFrame[1]->text());
        if (!on || !off)
            return;
        const long ms = *GazeDurationMs(*on, *off, standard);
        QLineEdit *duration = m_controls.txtGazeResult[0];
        duration->setText(WholeToText(ms));
        duration->setToolTip(QStringLiteral("Gaze ") + m_controls.txtGazeNum->text() +
                             QStringLiteral(" Duration"));
        // The duration is shown in any case but enters the trial only once the motor phases are
        // coded.
        if (m_trial.G_bMotorPhasesCoded)
            m_trial.G_CurrentTrial.Gaze[m_controls.udGazeNum->value()].sngDur = float(ms);
    });
}
