#pragma once

// Whether a data file is open: the settings name one, and not as "Data File Closed". An empty
// value counts as closed, so a store that was never written opens nothing.
bool IsDataFileOpen();
