#pragma once

#include "ExportState.h"

#include <QStringList>

// The line of every export trial 1..n in trial order (list position i - 1 for trial i), each
// cell followed by ","; then the titles. A regrouped line ends with one empty cell, so with
// ",,", as its header does. A trial without an FV gaze (duration not above 0) has empty FV
// cells and "0" as its duration; an empty slot gives a block of empty cells.
QStringList BuildExportRows(ExportState &state, const ExportSettings &settings);
