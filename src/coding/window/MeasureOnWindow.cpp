/*
 * Computes the trial's measure from its gazes and the active task, then stores it in the trial and
 * shows it in boxes 4 to 7. Normal mode also writes the result to the live row and selects it
 * there; the other modes leave the grid alone.
 */
#include "TrialCoding.h"

#include "Dialogs.h"
#include "ErrorLog.h"
#include "FVBoxTexts.h"
#include "FVMeasure.h"
#include "FlexGrid.h"
#include "FrmResults.h"
#include "GazeCompleteness.h"

#include <QLineEdit>
#include <QScrollBar>

void TrialCoding::ComputeGenericFV(FVMode mode, long exportPhase)
{
    if (m_catalogue.G_lActiveTaskIndex < 0 || !m_trial.G_bMotorPhasesCoded)
        return;
    const bool normal = mode == FVMode::Normal;
    TrapError(QStringLiteral("Error: ComputeGenericFV "), [&] {
        TrialRecord &trial = m_trial.G_CurrentTrial;
        const QString &standard = m_video.G_sNTSC_or_PAL;
        // Yes means stop: the trial, the boxes and the grid keep what they held before.
        if (const std::optional<QString> question = MissingDataQuestion(trial.Gaze, standard, mode);
            question && m_dialogs.Message(*question, MessageButtons::YesNo,
                                          MessageIcon::Question) == MessageAnswer::Yes)
            return;

        const TaskRecord &task = m_catalogue.Task(m_catalogue.G_lActiveTaskIndex);
        const FVResult result =
            ComputeFVMeasure(trial, task, CriticalPhase(mode, task, exportPhase),
                             {m_layout.G_bGolfTask, m_layout.G_bDoFVDwellTime}, standard);
        trial.FVGaze = result.FVGaze;
        trial.lFixCount = result.lFixCount;
        trial.lGazeCount = result.lGazeCount;
        const FVBoxTexts boxes = FVBoxes(result);
        m_controls.txtGazeFrame[4]->setText(boxes.onset);
        m_controls.txtGazeFrame[5]->setText(boxes.offset);
        m_controls.txtGazeFrame[6]->setText(boxes.duration);
        m_controls.txtGazeFrame[7]->setText(boxes.location);
        if (normal)
            UpdateFlexGrid(1, QStringLiteral("frmMain computeFV"));
        // Stored for every mode, unlike the grid update above.
        m_trial.G_lFVGazeIndex = result.G_lFVGazeIndex;
        if (normal) {
            FlexGrid &grid = *m_frmResults.grid();
            // Selects columns 12 to 16 of the live row, which UpdateFlexGrid has just made
            // current.
            grid.SetCol(12);
            grid.SetColSel(16);
        }
        // The dwell time is kept for golf tasks alone, and only if the computation returned one.
        if (!m_layout.G_bGolfTask || !result.G_lFVDwell)
            return;
        m_trial.G_lFVDwell = *result.G_lFVDwell;
        // The first update wrote the row before G_lFVDwell was stored, so the row is written again
        // to show the new value.
        if (normal)
            UpdateFlexGrid(1, QStringLiteral("frmMain computeFV"));
    });
}

void TrialCoding::cmdComputeFV_Click()
{
    TrapError(QStringLiteral("Error: ErrorComputeFV "), [&] {
        ComputeGenericFV();
        if (m_video.G_VideoIsOpen)
            m_transport.HScroll1->setFocus();
    });
}
