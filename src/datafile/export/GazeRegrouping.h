#pragma once

#include "ExportState.h"

// The gazes of every file trial copied into the export trial's four group blocks (F/T,
// Saccade, Blink, Other, each as wide as its group's largest count). In time order a block's
// first slot holds the group's first gaze; in reverse order it holds the group's last gaze.
// A gaze whose type belongs to no group takes no slot.
void RegroupInTimeOrder(ExportState &state);
void RegroupInReverseOrder(ExportState &state);
