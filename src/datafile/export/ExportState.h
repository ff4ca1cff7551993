#pragma once

#include "OneBasedList.h"
#include "TaskRecord.h"
#include "TrialRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

// The export codes the options dialog sets: gazes regrouped in time order, in reverse order
// with their motor phases, and the data file's own layout with the FV measured again.
enum ExportCode : long { kTimeOrder = 2, kReverseOrder = 4, kPhaseRelative = 5 };

// What one export works from: the choice made in the dialog and the active task as it stood
// when the export began, so that nothing the main window does meanwhile changes the columns.
struct ExportSettings
{
    long G_lExportCode = 0;
    long G_lExportPhase = 0;
    long G_lFirstMotorColumn = 19; // F
    long G_lFirstGazeColumn = 23;  // G = F + 4 P
    long G_lNumberOfMotorPhases = 1;
    bool G_bGolfTask = false;
    bool G_bDoFVDwellTime = false;
    TaskRecord task; // its name picks the phase rule, its FV locations feed the measure
    // The phase names of the trial being coded: the reverse layout titles its phases by them.
    OneBasedList<QString> currentPhaseNames;
};

// The F/T, Saccade, Blink and Other gazes that began in one motor phase of one trial.
struct PhaseGazeCounts
{
    QString sPhase;
    long lFT = 0;
    long lSacc = 0;
    long lBlink = 0;
    long lOther = 0;

    bool operator==(const PhaseGazeCounts &) const = default;
};

// Every figure one export passes from step to step, built afresh for each export. Lists
// indexed by trial run 0..n, element i being line i of the data file; element 0 holds no trial.
struct ExportState
{
    long G_lExportExtraCols = 0;
    QStringList G_sFileTitles;
    QStringList G_sExportTitles;
    long G_lExportTrialCount = 0;
    std::vector<TrialRecord> G_tFileTrials;
    std::vector<long> G_lOtherCounts;
    std::vector<long> G_lOtherTotalMs;

    std::vector<long> G_lSaccadeCounts;
    std::vector<long> G_lBlinkCounts;
    std::vector<long> ftCounts; // held for the reverse regrouping only
    long G_lMaxFT = 0;
    long G_lMaxSaccade = 0;
    long G_lMaxBlink = 0;
    long G_lMaxOther = 0;
    long G_lFTStartCol = 0;
    long G_lSaccadeStartCol = 0;
    long G_lBlinkStartCol = 0;
    long G_lOtherStartCol = 0;
    long G_lExportGazeSlots = 0;
    std::vector<TrialRecord> G_tExportTrials;
    std::vector<OneBasedList<PhaseGazeCounts>> G_tPhaseGazeCounts;

    QString G_sExportHeader;
};
