/*
 * Writes the results grid back over the open data file. The menu command adds the wait cursor and
 * the error trap; SaveFlexgridToCurrentDataFile then passes a row of checks, each of which reports
 * and returns before anything is written, and builds all lines in memory before RewriteDataFile
 * runs. The checks rest on m_dataLog, whose gridFile is the state of the file the grid stands for,
 * so it has to be renewed after each write.
 */
#include "DataFileCommands.h"

#include "DataFileOpen.h"
#include "DataFileStore.h"
#include "Dialogs.h"
#include "ErrorLog.h"
#include "FieldText.h"
#include "FlexGrid.h"
#include "FrmResults.h"
#include "TrialLine.h"

#include <QApplication>

void DataFileCommands::mnuFileSave_Click()
{
    TrapError(QStringLiteral("FrmMain mnuFileSave Error. "), [&] {
        if (!IsDataFileOpen()) {
            m_dialogs.Message(QStringLiteral("File Closed"));
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The inner trap ends an error here, so that restoreOverrideCursor is reached; override
        // cursors stack, and one left behind would keep the wait cursor on.
        TrapError(QStringLiteral("FrmMain mnuFileSave Error. "), [&] {
            SaveFlexgridToCurrentDataFile(QStringLiteral("frmResults_cmdSaveChanges"));
        });
        QApplication::restoreOverrideCursor();
    });
}

// The grid's title row and saved rows, never the live row, replace the data file. A grid that
// does not hold the whole file (a load that failed or stopped part way) would drop the trials
// it is missing, so it is never written.
void DataFileCommands::SaveFlexgridToCurrentDataFile(const QString &)
{
    if (!IsDataFileOpen())
        return;
    const QString dataFile = m_paths.G_sAppPathDataFilenameUSER;
    const auto fail = [&](const QString &why) {
        const QString text = QStringLiteral("The data file ") + dataFile +
                             QStringLiteral(" was not rewritten and is as it was: ") + why;
        ReportError(QStringLiteral("SaveFlexgridToCurrentDataFile. Save Fail. ") + why);
        m_dialogs.Message(text, MessageButtons::Ok, MessageIcon::Critical);
    };
    if (m_dataLog.bDataLoadIncomplete) {
        fail(QStringLiteral("the data log does not hold the whole file; reload it first"));
        return;
    }
    // An empty gridFile also refuses: SaveTrialToData resets it when it appended a trial that the
    // grid can't be matched to.
    if (!m_dataLog.gridFile || FileStateOf(dataFile) != m_dataLog.gridFile) {
        fail(QStringLiteral("the file was changed by something else since the data log read it, "
                            "and may hold trials the data log lacks; reload it first"));
        return;
    }

    QString reason;
    const std::optional<TextFormat> format = TextFormatOfFile(dataFile, &reason);
    if (!format) {
        fail(dataFile + QStringLiteral(" can't be read: ") + reason);
        return;
    }
    const FlexGrid &grid = *m_frmResults.grid();
    QStringList titles;
    // The last column is left out, here and in the rows: a grid of 10 columns writes columns 0 to
    // 8.
    for (long c = 0; c <= grid.Cols() - 2; ++c)
        titles << grid.TextMatrix(0, c);
    QStringList lines;
    // With 5 rows this writes rows 0 to 3, the titles and three trials; row 4 is the live row. One
    // unsuitable cell gives up the whole rewrite, as no line has reached the file yet.
    for (long r = 0; r <= grid.Rows() - 2; ++r) {
        QStringList cells;
        for (long c = 0; c <= grid.Cols() - 2; ++c)
            cells << grid.TextMatrix(r, c);
        // Such a cell would read back as two cells, as two lines or as a "?".
        if (const QString problem = LineFieldsProblem(cells, titles, *format); !problem.isEmpty()) {
            fail(QStringLiteral("in row %1, ").arg(r) + problem);
            return;
        }
        lines << DataLine(cells);
    }
    const RewriteNames names = RewriteNamesFor(dataFile, m_paths.G_sWindowsTempBackupPath);
    if (const FileResult rewritten = RewriteDataFile(dataFile, lines, names); !rewritten) {
        fail(rewritten.reason);
        return;
    }
    // Without the new state the next rewrite would take this one for a change by something else
    // and refuse.
    m_dataLog.gridFile = FileStateOf(dataFile);
    // SaveTrialToData writes its backup copy to the first of these paths, so later appends go to
    // the copy named here.
    m_paths.G_sWindowsTempBackupPathDataUSER = names.tempCopy;
    m_paths.G_sWindowsTempBackupPathDataUSER1 = names.tempBackup;
    ReportError(QStringLiteral("SaveFlexgridToCurrentDataFile. Save Success."));
}
