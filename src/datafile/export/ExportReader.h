#pragma once

#include "ExportState.h"

#include <QStringList>

#include <optional>
#include <vector>

// The data file's records as the export reads them, the header's fields first; a field in
// double quotes is one field. Records that hold nothing but blanks are no trials, as in the
// data log, so list position r is the data log's row r.
std::vector<QStringList> ExportRowsFromText(const QString &text);

// A field the export can't write as it stands: a "," or a line break (read from a quoted
// field) would split its line, a character Windows-1252 can't hold would become "?".
struct UnwritableField
{
    long row;     // 0 = the header; r = the data log's row r
    QString what; // what the field holds and why the export can't write it
};
std::optional<UnwritableField> FirstUnwritableField(const std::vector<QStringList> &rows);

// A row whose "Gaze Count" names more gazes than its cells hold: the reader would have to make
// room for gazes that aren't there (a count of 2147483647 would not even fit in memory).
struct ImpossibleGazeCount
{
    long row; // the data log's row
    long count;
    long held; // the gazes the row has cells for, "Other" ones included
};
std::optional<ImpossibleGazeCount> FirstImpossibleGazeCount(const std::vector<QStringList> &rows,
                                                            const ExportSettings &settings);

// Reads the header and the trial rows into the export's file trials by the active task's
// columns, and counts each row's "Other" gazes and their duration. A cell that is empty, no
// number or past the end of its row leaves its field at 0 or empty; a row gets no more gazes
// than it has cells for.
void ReadDataFileForExport(ExportState &state, const std::vector<QStringList> &rows,
                           const ExportSettings &settings);

// Whether the header carries the active task's columns: "Gaze Count" at 18, "FV Dwell" at 20
// for a golf task, the task's four titles of every motor phase from the first motor column
// and the first gaze's title after them. A file that doesn't is still read by position, so the
// analyst is asked first.
bool HeaderFitsTask(const QStringList &titles, const ExportSettings &settings);
