#pragma once

#include <optional>

class FlexGrid;

// What the live-row highlight reads of the main window and the task layout.
struct HighlightState
{
    bool G_bAllGo = false;
    bool G_bBulkUpdate = false;
    long G_lMotorNumClick = 0;
    long G_lFirstMotorColumn = 19;
    long G_lNumberOfMotorPhases = 1;
};

enum HighlightKind : short { kHighlightPhase = 1, kHighlightGaze = 2, kHighlightVideoStart = 4 };

// Brings the live row of the data log into view and selects the cells of motor phase or gaze
// iNumber, one column before them included. Moves only the view and the selection. For a gaze
// whose columns are not all in the grid it returns the number udGazeNum's maximum becomes.
std::optional<long> HighlightFlexgrid(FlexGrid &flxResults, short iKind, short iNumber,
                                      const HighlightState &state);
