#include "DataFileCommands.h"

#include "DataFileOpen.h"
#include "DataFileStore.h"
#include "Dialogs.h"
#include "ErrorLog.h"
#include "FlexGrid.h"
#include "FrmResults.h"
#include "SeparatorGuard.h"

#include <QApplication>

void DataFileCommands::mnuFileSave_Click()
{
    TrapError(QStringLiteral("FrmMain mnuFileSave Error. "), [&] {
        if (!IsDataFileOpen()) {
            m_dialogs.Message(QStringLiteral("File Closed"));
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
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

    const FlexGrid &grid = *m_frmResults.grid();
    QStringList lines;
    for (long r = 0; r <= grid.Rows() - 2; ++r) {
        QString line;
        for (long c = 0; c <= grid.Cols() - 2; ++c) {
            // Such a cell would read back as two cells, or as two lines.
            const QString cell = grid.TextMatrix(r, c);
            if (const QString separator = SeparatorGuard::SeparatorIn(cell); !separator.isEmpty()) {
                fail(QStringLiteral("the cell in row %1, column %2 holds %3")
                         .arg(r)
                         .arg(c)
                         .arg(separator));
                return;
            }
            line += cell + QLatin1Char(',');
        }
        lines << line;
    }
    const RewriteNames names = RewriteNamesFor(dataFile, m_paths.G_sWindowsTempBackupPath);
    if (const FileResult rewritten = RewriteDataFile(dataFile, lines, names); !rewritten) {
        fail(rewritten.reason);
        return;
    }
    m_paths.G_sWindowsTempBackupPathDataUSER = names.tempCopy;
    m_paths.G_sWindowsTempBackupPathDataUSER1 = names.tempBackup;
    ReportError(QStringLiteral("SaveFlexgridToCurrentDataFile. Save Success."));
}
