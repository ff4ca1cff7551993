// The program writing its files as fast as it can, until it is killed; with --once it writes
// once more and ends. It prints "open" once the data file is open.
// - By default it saves trials the way the analyst does: the main window's save of the trial
//   in hand (the line appended, the grid's saved row, the backup copy, the reset), and every
//   third trial a rewrite of the file from the data log; "saved N" once trial N is on disk.
//   After "open" it waits for a line on its standard input, so the file can be looked at as
//   the open left it.
// - With --export FOLDER it exports the data file (Format 4) to new files FOLDER/export-N.csv,
//   N one more than the highest there; "exported N" once export N is reported done.
// - With --game FOLDER it appends the game's trial blocks to FOLDER/Full Results.csv and their
//   trace records to FOLDER/phases.fvl, trial N after the blocks already there; "saved N" once
//   block N is on disk.

#include "DataExport.h"
#include "DataFileCommands.h"
#include "FileAppend.h"
#include "FlexGrid.h"
#include "FrmMain.h"
#include "FrmResults.h"
#include "GameResultFiles.h"
#include "ScriptedDialogs.h"
#include "TextFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

#include <cstdio>

namespace {

void Print(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The next number after the highest of the names "<stem>N<suffix>" in the folder.
long NextNumber(const QString &folder, const QString &pattern)
{
    const QRegularExpression number(pattern);
    long highest = 0;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        if (const QRegularExpressionMatch m = number.match(name); m.hasMatch())
            highest = std::max(highest, m.captured(1).toLong());
    return highest + 1;
}

int ExportUntilKilled(FrmMain &window, ScriptedDialogs &dialogs, const QString &folder, bool once)
{
    QDir().mkpath(folder);
    long n = NextNumber(folder, QStringLiteral("^export-(\\d+)\\.csv$"));
    do {
        const QString target = QDir(folder).filePath(QStringLiteral("export-%1.csv").arg(n));
        window.dataExport().choice().G_lExportCode = kTimeOrder;
        window.dataExport().choice().G_lExportFormatNumber = 4;
        dialogs.clear();
        dialogs.ChooseFile(target);
        window.dataExport().ExportData();
        if (dialogs.messageTexts() != QStringList{QStringLiteral("Data exported to ") + target})
            return 5;
        std::printf("exported %ld\n", n++);
        std::fflush(stdout);
    } while (!once);
    return 0;
}

// The blocks go through the same calls as the game's: the detailed block of the trial and its
// trace record, each appended as one block.
int AppendGameBlocksUntilKilled(const QString &folder, bool once)
{
    QDir().mkpath(folder);
    const QString full = QDir(folder).filePath(QStringLiteral("Full Results.csv"));
    const QString trace = QDir(folder).filePath(QStringLiteral("phases.fvl"));
    const std::optional<QStringList> lines = ReadTextLines(full);
    long n = lines ? long(lines->size() / 206) + 1 : 1;
    GameSamples samples;
    do {
        GameTrialValues values;
        values.lTrialRow = n;
        if (!AppendToFile(trace, EncodeLinesCrLf({TraceRecord(values)})) ||
            !AppendToFile(full,
                          EncodeLinesCrLf(DetailedBlock(values, samples, QStringLiteral("Goalie"),
                                                        QStringLiteral("today"), n))))
            return 6;
        std::printf("saved %ld\n", n++);
        std::fflush(stdout);
    } while (!once);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(kApplicationTitle);
    QApplication::setApplicationName(kApplicationTitle);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2)
        return 2;
    const QString data = args.at(1);
    const bool once = args.contains(QStringLiteral("--once"));
    const auto option = [&args](const char *name) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
    };
    if (const QString folder = option("--game"); !folder.isEmpty()) {
        Print("open");
        return AppendGameBlocksUntilKilled(folder, once);
    }

    // Every question is answered with its first button: OK, Yes, reset the trial.
    ScriptedDialogs dialogs;
    FrmMain window(&dialogs);
    window.MainFormLoad();
    dialogs.ChooseFile(data);
    const char *command = QFileInfo::exists(data) ? "mnuFileDataOpen" : "mnuFileDataNew";
    window.findChild<QAction *>(command)->trigger();
    if (window.paths().G_sAppPathDataFilenameUSER != data)
        return 3;
    Print("open");
    if (const QString folder = option("--export"); !folder.isEmpty())
        return ExportUntilKilled(window, dialogs, folder, once);
    if (!once)
        for (int c = std::getchar(); c != '\n' && c != EOF; c = std::getchar()) {
        }

    FlexGrid &grid = *window.frmResults().grid();
    QLineEdit *subject = window.findChild<QLineEdit *>(QStringLiteral("txtName"));
    QLineEdit *trialNumber = window.findChild<QLineEdit *>(QStringLiteral("txtTrialNumber"));
    do {
        // The header row and the live row are not trials.
        const long next = grid.Rows() - 1;
        subject->setText(QStringLiteral("trial-%1").arg(next));
        trialNumber->setText(QString::number(next));
        window.dataFile().SaveTrialToData();
        if (grid.Rows() - 1 != next + 1)
            return 4;
        std::printf("saved %ld\n", next);
        std::fflush(stdout);
        if (next % 3 == 0 || once)
            window.findChild<QAction *>(QStringLiteral("mnuFileSave"))->trigger();
    } while (!once);
    return 0;
}
