// The program saving trials into its data file as fast as it can, the way the analyst saves
// them: the main window's save of the trial in hand (the line appended, the grid's saved row,
// the backup copy, the reset), and every third trial a rewrite of the file from the data log.
// It prints "open" once the data file is open and then waits for a line on its standard input,
// so the file can be looked at as the open left it; it prints "saved N" once trial N is on
// disk, and runs until it is killed. With --once it saves one trial, rewrites the file and ends.

#include "DataFileCommands.h"
#include "FlexGrid.h"
#include "FrmMain.h"
#include "FrmResults.h"
#include "ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>

#include <cstdio>

namespace {

void Print(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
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
