#pragma once

#include "CodingControls.h"
#include "DataLogState.h"
#include "FVMode.h"
#include "TaskCatalogue.h"
#include "TaskLayout.h"
#include "TransportControls.h"
#include "TrialRecord.h"
#include "VideoState.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class ChooseLocationLoader;
class Dialogs;
class FlexGrid;
class FrmResults;
class TaskSetup;
class TrialInfoForm;
class QWidget;

// What the coding needs of the main window, wired by it.
struct TrialCodingServices
{
    std::function<bool()> AllGo; // the main window has finished starting up
    std::function<void()> ReturnFocusToMain;
};

// The coding of one trial on the main window: the motor and gaze buttons, the frame boxes and
// their durations, the selected phase and gaze, the measure and the live row of the data log.
// Each press stores the frame on the screen and its time from the trial onset.
class TrialCoding : public QObject
{
    Q_OBJECT

public:
    TrialCoding(TrialInHand &trial, TaskLayout &layout, const TaskCatalogue &catalogue,
                VideoState &video, const DataLogState &dataLog, QWidget *frmMain,
                CodingControls &controls, const TransportControls &transport,
                TrialInfoForm &trialInfo, FrmResults &frmResults, ChooseLocationLoader &chooser,
                TaskSetup &taskSetup, Dialogs &dialogs, TrialCodingServices services);

    void cmdMotor_Click(short index);
    void UpdatePhasesAndGazesIfPhaseChanged();
    void udMotorNum_Change();
    void udMotorNum_UpClick();
    void udMotorNum_DownClick();
    void MotorListBoxUpdate();
    void lstMotorPhases_DblClick();
    void txtMotorFrame_DblClick(short index);

    void cmdGaze_Click(short index);
    void AddOneGazeLocation();
    void ShowChooseLocation();
    void txtGazeFrame_DblClick(short index);
    void txtGazeFrame_LostFocus(short index);
    void UdGazeNum_Change();

    void RecalcResults(const QString &sFrom);

    void UpdateFlexGrid(short iCol, const QString &sFrom);

    // The export recomputes the measure from its own phase, asking nothing and leaving the
    // data log alone.
    void ComputeGenericFV(FVMode mode = FVMode::Normal, long exportPhase = 0);
    void cmdComputeFV_Click();

    void HighlightFlexgrid(short kind, short number);

    // Clears everything of one trial for the next, keeping the subject and media and
    // advancing the trial number past a saved trial.
    void ResetTrial();
    // Whether the trial in hand may be dropped: asked only when it holds marks not saved.
    bool MayDropTrial();
    void ResetTrialPrompt();
    void cmdReset_Click();

    void mnuEditRemoveGaze_Click();
    void mnuEditInsertGaze_Click();
    // Each hands back the gaze number it used.
    void RemoveGaze(long &n);
    void InsertGaze(long &p);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ConnectControls();
    std::optional<double> FrameMsOrSay();
    bool PhaseCoded(long n) const;
    void ShowGazeFrames(long onFrame, long offFrame);
    void WriteFixedCells(FlexGrid &grid);
    void WriteEventCells(FlexGrid &grid);
    void JumpToFrame(long frame, bool testTarget, const QString &outOfRange);
    void ClearTrResultsVariables();
    void ClearMotorAndGazeInFlexGrid();
    void ClearAfterGazesMoved();

    TrialInHand &m_trial;
    TaskLayout &m_layout;
    const TaskCatalogue &m_catalogue;
    VideoState &m_video;
    const DataLogState &m_dataLog;
    QWidget *m_frmMain;
    CodingControls &m_controls;
    const TransportControls &m_transport;
    TrialInfoForm &m_trialInfo;
    FrmResults &m_frmResults;
    ChooseLocationLoader &m_chooser;
    TaskSetup &m_taskSetup;
    Dialogs &m_dialogs;
    TrialCodingServices m_services;

    // While a phase's or a gaze's two frame boxes are refilled, the pair is not recalculated
    // until both show the same event.
    bool m_bHoldRecalc = false;
    // The video a missing frame duration was last reported for, so that it is said once.
    QString m_sNoFrameDurationSaidFor;
};
