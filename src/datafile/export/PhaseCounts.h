#pragma once

#include "ExportState.h"

// For every file trial and motor phase p = 1..P, the gazes of each group whose onset lies in
// [onset, offset) of that phase; each phase is tested on its own, so overlapping phases both
// count a gaze and a phase that ends where it begins counts none.
void CountGazeTypesPerPhase(ExportState &state, long P);
