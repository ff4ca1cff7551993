#pragma once

// The export the options dialog chose: the conversion, the format number its file name
// carries and, for the phase-relative layout, the 1-based motor phase. Not saved.
struct ExportChoice
{
    long G_lExportCode = 0;
    long G_lExportFormatNumber = 0;
    long G_lExportPhase = 0;
};
