#pragma once

#include "ExportState.h"

// Turns the file trials into the export trials of the chosen code. The two regroupings size
// every trial's gaze slots by the largest count of each group and place the gazes group by
// group; the phase-relative layout copies the trials and measures each one's FV again from the
// chosen motor phase, on a copy, so nothing of the trial being coded is touched. Only the FV
// fields (and a golf task's dwell) come back: the counts stay those of the file.
void ConvertTrialsForExport(ExportState &state, const ExportSettings &settings);
