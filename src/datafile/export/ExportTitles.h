#pragma once

#include "ExportState.h"

// The export's column titles and its header line (every title followed by ","). The two
// regroupings keep the data file's first titles, put their count titles after the FV location,
// shift the phase titles right and title every gaze slot by group and number; the reverse
// layout titles its phases by the trial being coded. The phase-relative layout keeps the data
// file's header. A golf task's two cells before the phases are titled "" and "FV Dwell".
void BuildExportTitles(ExportState &state, const ExportSettings &settings);
