#pragma once

#include "FileState.h"

#include <optional>

// What the main window keeps about the data log between its procedures.
struct DataLogState
{
    // The file last loaded has a line of the goaltending game; coding buttons then do nothing.
    bool G_bIsGameData = false;
    // The row ColourRow painted last, whitened before the next one is painted.
    long G_iColouredRow = 1;
    // The grid does not hold the whole data file: nothing was loaded yet, or the last load
    // failed or stopped part way. A rewrite from the grid would then lose trials, so the
    // rewrite refuses while this is set.
    bool bDataLoadIncomplete = true;
    // The data file as the grid holds it: as the last load read it, followed through this
    // program's own saves into it. A file changed since by anything else (another program,
    // another copy of this one, the game) holds lines the grid lacks, which a rewrite from the
    // grid would drop; nothing when the grid is not known to hold the file.
    std::optional<FileState> gridFile;
    // In-place editing of the data log's cells is allowed; set from start-up on and
    // cleared by nothing.
    bool G_b_ALLOW_EDIT_FLEXGRID = true;
};
