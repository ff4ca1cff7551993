#pragma once

#include "ExportState.h"

#include <QString>
#include <QStringList>

#include <vector>

struct ExportLayoutResult
{
    QString header;
    QStringList lines; // one per trial, in file order
};

// One export from the data file's rows (the header's fields first) to its header and lines:
// read, convert, build the rows and the titles, each step on a state of its own.
ExportLayoutResult ExportLayout(const std::vector<QStringList> &rows,
                                const ExportSettings &settings);

// The name offered for the export file: the data file's path without its last four characters
// (its ".csv"), "_f" and the format number, "_ph" and the phase for the phase-relative layout.
QString ProposedExportName(const QString &dataFile, long code, long formatNumber, long phase);
