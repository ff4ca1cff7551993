/*
 * Runs the read, convert and build steps in that order on one fresh state, and proposes the
 * export's file name.
 */
#include "ExportLayout.h"

#include "ExportConversion.h"
#include "ExportReader.h"
#include "ExportRows.h"

ExportLayoutResult ExportLayout(const std::vector<QStringList> &rows,
                                const ExportSettings &settings)
{
    ExportState state;
    ReadDataFileForExport(state, rows, settings);
    ConvertTrialsForExport(state, settings);
    ExportLayoutResult result;
    result.lines = BuildExportRows(state, settings);
    // The titles are built inside BuildExportRows, so the header is taken only after that call.
    result.header = state.G_sExportHeader;
    return result;
}

QString ProposedExportName(const QString &dataFile, long code, long formatNumber, long phase)
{
    // A name shorter than four characters is cut to nothing. "run.csv" with format 3 and phase 2
    // becomes "run_f3_ph2.csv".
    QString name = dataFile.chopped(std::min<qsizetype>(4, dataFile.size())) +
                   QStringLiteral("_f") + QString::number(formatNumber);
    if (code == kPhaseRelative)
        name += QStringLiteral("_ph") + QString::number(phase);
    return name + QStringLiteral(".csv");
}
