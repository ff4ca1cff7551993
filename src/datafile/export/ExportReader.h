#pragma once

#include "ExportState.h"

#include <QStringList>

#include <vector>

// The data file as the export reads it: the header's fields first, then the fields of every
// trial line, with the file line each came from (1 = the header) for messages. Lines that hold
// nothing but blanks are no trials, as in the data log.
struct ExportSource
{
    std::vector<QStringList> rows;
    std::vector<long> lineNumbers;
};
ExportSource ExportSourceFromLines(const QStringList &lines);

// Reads the header and the trial rows into the export's file trials by the active task's
// columns, and counts each row's "Other" gazes and their duration. A cell that is empty, no
// number or past the end of its row leaves its field at 0 or empty.
void ReadDataFileForExport(ExportState &state, const std::vector<QStringList> &rows,
                           const ExportSettings &settings);

// Whether the header carries the active task's columns: "Gaze Count" at 18, "FV Dwell" at 20
// for a golf task, the task's four titles of every motor phase from the first motor column
// and the first gaze's title after them. A file that doesn't is still read by position, so the
// analyst is asked first.
bool HeaderFitsTask(const QStringList &titles, const ExportSettings &settings);
