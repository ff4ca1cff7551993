#pragma once

#include "FVMode.h"
#include "TaskRecord.h"
#include "TrialRecord.h"

#include <QString>

#include <optional>

// The active task's golf switches: both are set for a task whose name contains "golf".
struct GolfDwellFlags
{
    bool G_bGolfTask = false;
    bool G_bDoFVDwellTime = false;
};

// What one run of the measure writes: FVGaze, lFixCount and lGazeCount go into the trial,
// G_lFVGazeIndex and G_lFVDwell into the main window.
struct FVResult
{
    CodedEvent FVGaze; // sType: the FV gaze's number, or "No FV"
    long lFixCount = 0;
    long lGazeCount = 0;
    long G_lFVGazeIndex = -1; // -1: no FV gaze
    // Only a golf task's run has a dwell time; without one G_lFVDwell keeps its value.
    std::optional<long> G_lFVDwell;
};

// The phase whose onset (offset, for a one-phase task) is the critical time: the task's own,
// or the phase the export chose.
long CriticalPhase(FVMode mode, const TaskRecord &task, long G_lExportPhase);

// The Fovelle measure of a trial: the FV gaze is the last gaze of at least 100 ms, of a "Fix" or
// "Track" type, at a location found within the task's FV locations and beginning before the
// critical time. A critical phase outside the trial's phase list gives "No FV" and a report.
FVResult ComputeFVMeasure(const TrialRecord &trial, const TaskRecord &task, long criticalPhase,
                          const GolfDwellFlags &golf, const QString &sNTSC_or_PAL);
