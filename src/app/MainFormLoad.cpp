/*
 * Brings the main window from construction to ready for use. The steps depend on each other: the
 * paths come first, then the error log and the report of failed settings writes, so that later
 * steps can use them. The stored settings are read before the task catalogue is loaded, and the
 * last task is applied once both are there. Failures are told in a message and the start goes on.
 */
#include "FrmMain.h"

#include "Dialogs.h"
#include "ErrorLog.h"
#include "InfoFile.h"
#include "OuterGeometry.h"
#include "ProgramFolder.h"
#include "SettingsStore.h"
#include "TaskIdentity.h"

#include <QFileInfo>

#include <QPalette>
#include <QScreen>
#include <utility>

namespace {

constexpr int kMainWidth = 760;
constexpr int kMainHeight = 512;

// A stored path that names nothing that exists falls back to the default.
QString ExistingOr(const QString &stored, const QString &fallback)
{
    // The test accepts a folder as well as a file.
    return !stored.isEmpty() && QFileInfo::exists(stored) ? stored : fallback;
}

} // namespace

void FrmMain::ReadStartupSettings()
{
    m_paths.G_sAppPathDataFilenameUSER = ExistingOr(
        ReadSetting(QStringLiteral("UserDataFilePathLastOpened")), m_paths.G_sAppPathDataFilename);
    // Falls back to its own present value, so a stored path that is gone leaves what
    // MakeProgramPaths put there.
    m_paths.G_sAppPathDataFileGameUSER = ExistingOr(
        ReadSetting(QStringLiteral("UserDataFilePathGame")), m_paths.G_sAppPathDataFileGameUSER);
    m_paths.G_sMediaWithPathGameUSER = ExistingOr(
        ReadSetting(QStringLiteral("UserMediaFilePathGame")), m_paths.G_sMediaWithPathGame);
    G_sLastTask = ReadSetting(QStringLiteral("LastTask"));
}

// The stored index is only where the last task was: the catalogue may have changed since.
void FrmMain::ApplyLastTask()
{
    const QString storedIndex = ReadSetting(QStringLiteral("LastTaskIndex"));
    const StartupTask task = ChooseStartupTask(m_catalogue, G_sLastTask, storedIndex);
    m_catalogue.G_lTaskIndex = task.index;
    m_catalogue.G_lActiveTaskIndex = task.index;
    // With an empty catalogue there is no task to take a name from: the layout follows the stored
    // name, and the stored settings stay as they are.
    if (m_catalogue.TaskCount() < 1) {
        SetGolfLayout(m_layout, G_sLastTask);
        return;
    }
    const QString &name = m_catalogue.Task(task.index).Name;
    SetGolfLayout(m_layout, name);
    if (task.lastTaskMissing)
        m_dialogs.Message(QStringLiteral("The last task, \"") + G_sLastTask +
                              QStringLiteral("\", is not in Info.fvl; the first task, \"") + name +
                              QStringLiteral("\", is applied."),
                          MessageButtons::Ok, MessageIcon::Exclamation);
    // What is stored says which task the window shows, should the program end without an exit.
    const bool stored = !G_sLastTask.isEmpty() || !storedIndex.isEmpty();
    // Nothing is written when neither setting was stored before. Otherwise a difference in name or
    // index rewrites both; the index is compared as text, so a stored "3" against a present 2
    // counts as changed.
    if (stored &&
        (name != G_sLastTask || storedIndex != QString::number(StoredTaskIndex(m_catalogue))))
        SaveActiveTask(m_catalogue);
}

void FrmMain::MainFormLoad()
{
    const QString programFolder = ProgramFolder();
    m_paths = MakeProgramPaths(programFolder, PrivateTempFolder());
    ErrorLog().G_sAppPathDebugFilename = m_paths.G_sAppPathDebugFilename;
    ErrorLog().G_b_SAVE_ERROR_MESSAGES_TO_FILE = true;
    // A settings file that can't be written fails every write after the first: told once, the
    // error log has them all.
    SetSettingsWriteFailureHandler([this, told = false](const QString &text) mutable {
        // The exchange returns the old flag and sets it in one step, before the message opens, so
        // a write that fails while the message is showing doesn't open a second one.
        if (std::exchange(told, true))
            return;
        m_dialogs.Message(text, MessageButtons::Ok, MessageIcon::Exclamation);
    });
    InitInfoRecords(m_catalogue);

    const QRect screen = this->screen()->availableGeometry();
    // Centred across the available area, with the lower edge 34 above its bottom: in an area of
    // 1920 by 1040 at 0, 0 the window goes to x = (1920 - 760) / 2 = 580 and y = 1040 - 512 - 34 =
    // 494.
    SetOuterGeometry(this, QRect(screen.x() + (screen.width() - kMainWidth) / 2,
                                 screen.y() + screen.height() - kMainHeight - 34, kMainWidth,
                                 kMainHeight));
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(185, 185, 187));
    setPalette(background);
    Place_lbls_frmMain();

    if (const QString failure = PrepareProgramFolder(programFolder, QStringLiteral(":/shipped"));
        !failure.isEmpty())
        m_dialogs.Message(QStringLiteral("The program folder can't be prepared: ") + failure,
                          MessageButtons::Ok, MessageIcon::Critical);
    ReadStartupSettings();

    // Without the file the catalogue stays as InitInfoRecords left it, and ApplyLastTask still
    // runs on it.
    const bool infoFileExists = QFileInfo(m_paths.G_sAppPathInfoFilename).isFile();
    if (infoFileExists)
        ReadInfoFile(m_catalogue, m_paths.G_sAppPathInfoFilename, m_dialogs);
    ApplyLastTask();
    if (infoFileExists)
        m_taskSetup->SetSportSpecificData();
    // Derived from the first gaze column, so it comes after the task's layout is set: a first gaze
    // column of 10 gives 85.
    m_layout.G_lNumberOfColumns = m_layout.G_lFirstGazeColumn + 75;

    WriteSetting(QStringLiteral("UserDataFilePathNowOpen"), kDataFileClosed);
    G_bAllGo = true;
    G_bResize = true;
    bExit = true;
}
