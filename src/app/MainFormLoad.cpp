#include "FrmMain.h"

#include "Dialogs.h"
#include "ErrorLog.h"
#include "InfoFile.h"
#include "NumberText.h"
#include "OuterGeometry.h"
#include "ProgramFolder.h"
#include "SettingsStore.h"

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
    return !stored.isEmpty() && QFileInfo::exists(stored) ? stored : fallback;
}

} // namespace

void FrmMain::ReadStartupSettings()
{
    m_paths.G_sAppPathDataFilenameUSER = ExistingOr(
        ReadSetting(QStringLiteral("UserDataFilePathLastOpened")), m_paths.G_sAppPathDataFilename);
    m_paths.G_sAppPathDataFileGameUSER = ExistingOr(
        ReadSetting(QStringLiteral("UserDataFilePathGame")), m_paths.G_sAppPathDataFileGameUSER);
    m_paths.G_sMediaWithPathGameUSER = ExistingOr(
        ReadSetting(QStringLiteral("UserMediaFilePathGame")), m_paths.G_sMediaWithPathGame);
    G_sLastTask = ReadSetting(QStringLiteral("LastTask"));
    // An index that is no number names no task, as one past the catalogue does.
    const long index = TextToWhole(ReadSetting(QStringLiteral("LastTaskIndex"))).value_or(-1);
    m_catalogue.G_lTaskIndex = index;
    m_catalogue.G_lActiveTaskIndex = index;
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
        if (std::exchange(told, true))
            return;
        m_dialogs.Message(text, MessageButtons::Ok, MessageIcon::Exclamation);
    });
    InitInfoRecords(m_catalogue);

    const QRect screen = this->screen()->availableGeometry();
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

    const bool infoFileExists = QFileInfo(m_paths.G_sAppPathInfoFilename).isFile();
    if (infoFileExists)
        ReadInfoFile(m_catalogue, m_paths.G_sAppPathInfoFilename, m_dialogs);
    // An index that names no task (a shorter catalogue, a hand-edited setting) applies task 0,
    // and then the name stored beside it is no longer the applied task's.
    const bool lastTaskNamed = m_catalogue.TaskIndexOrFirst(m_catalogue.G_lActiveTaskIndex) ==
                               m_catalogue.G_lActiveTaskIndex;
    m_catalogue.G_lTaskIndex = m_catalogue.TaskIndexOrFirst(m_catalogue.G_lTaskIndex);
    m_catalogue.G_lActiveTaskIndex = m_catalogue.TaskIndexOrFirst(m_catalogue.G_lActiveTaskIndex);
    SetGolfLayout(m_layout,
                  G_sLastTask.isEmpty() || !lastTaskNamed ? m_catalogue.Task(0).Name : G_sLastTask);
    if (infoFileExists)
        m_taskSetup->SetSportSpecificData();
    m_layout.G_lNumberOfColumns = m_layout.G_lFirstGazeColumn + 75;

    WriteSetting(QStringLiteral("UserDataFilePathNowOpen"), kDataFileClosed);
    G_bAllGo = true;
    G_bResize = true;
    bExit = true;
}
