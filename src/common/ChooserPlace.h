#pragma once

// Where the gaze chooser appears next: opening a video works it out from the windows around
// the video, and the chooser takes it the next time it is shown.
struct ChooserPlace
{
    long G_lChooseLocationTop = 0;
    long G_lChooseLocationLeft = 0;
    bool G_bRestoreChooseLocation = false;
};
