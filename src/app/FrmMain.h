#pragma once

#include "ChooseLocationLoader.h"
#include "ChooserPlace.h"
#include "ChooserServices.h"
#include "CodedEventReplay.h"
#include "DataExport.h"
#include "DataFileCommands.h"
#include "DataLogState.h"
#include "FrmJoy.h"
#include "FrmMainControls.h"
#include "FrmOpenMultipleVideos.h"
#include "FrmResults.h"
#include "FrmTimecode.h"
#include "FrmUserEntered.h"
#include "GoaltendingGame.h"
#include "MainMenuBar.h"
#include "MediaClock.h"
#include "OpenedWindows.h"
#include "ProgramPaths.h"
#include "TaskCatalogue.h"
#include "TaskLayout.h"
#include "TaskSetup.h"
#include "TimecodeState.h"
#include "TrialCoding.h"
#include "TrialInfoForm.h"
#include "TrialRecord.h"
#include "VideoPlayback.h"
#include "VideoState.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class Dialogs;

// The main window: the hub that owns the shared state, builds the controls and connects their
// events to the procedures of the subsystems.
class FrmMain : public QMainWindow
{
    Q_OBJECT

public:
    // Without dialogs of its own the window asks through real message boxes; without a clock
    // the videos play on the steady clock.
    explicit FrmMain(Dialogs *dialogs = nullptr, std::shared_ptr<MediaClock> clock = nullptr,
                     QWidget *parent = nullptr);
    ~FrmMain() override;

    // The start-up: folders, saved settings, the info file and the last task.
    void MainFormLoad();

    TaskCatalogue &catalogue() { return m_catalogue; }
    TaskLayout &layout() { return m_layout; }
    TrialInHand &trial() { return m_trial; }
    ProgramPaths &paths() { return m_paths; }
    TimecodeState &timecode() { return m_timecode; }
    VideoState &video() { return m_video; }
    ChooserPlace &chooserPlace() { return m_chooserPlace; }
    FrmMainControls &controls() { return m_controls; }
    TrialInfoForm &trialInfo() { return *m_trialInfo; }
    TaskSetup &taskSetup() { return *m_taskSetup; }
    VideoPlayback &playback() { return *m_playback; }
    FrmResults &frmResults() { return *m_frmResults; }
    TrialCoding &coding() { return *m_coding; }
    DataFileCommands &dataFile() { return *m_dataFile; }
    DataExport &dataExport() { return *m_dataExport; }
    ChooseLocationLoader &chooser() { return m_chooser; }
    DataLogState &dataLog() { return m_dataLog; }
    FrmOpenMultipleVideos *twoVideoDialog() const { return m_frmOpenMultipleVideos; }
    FrmTimecode *timecodeDialog() const { return m_frmTimecode; }
    FrmUserEntered *taskManager() const { return m_frmUserEntered; }
    bool allGo() const { return G_bAllGo; }
    // The goaltending game, made at its first use.
    GoaltendingGame &Game();
    FrmJoy *gameOptions() const { return m_frmJoy; }
    // Where the commands of later windows go on the menu bar.
    MainMenuBar &menus() { return *m_menus; }
    // Every window the main window opens is tracked here once, when it is made.
    OpenedWindows &openedWindows() { return m_openedWindows; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void CreateMenus();
    void SaveStatviewTrial();
    void TellWhereTrialsAreSaved();
    void ConnectControls();
    void Place_lbls_frmMain();
    void ReadStartupSettings();
    void ApplyLastTask();
    void mnuFileExit_Click();
    void mnuHelpAbout_Click();
    void Form_Resize();
    void mnuSportVROptions_Click();
    bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    VideoPlaybackServices PlaybackServices();
    TaskSetupServices TaskServices();
    ChooserServices ChooserServicesFor();
    void ReturnFocusToMain();
    void lblPositionFrames_Change();
    void ShowTwoVideoDialog();
    void ShowTimecodeDialog();
    void CreateTaskMenu();
    void mnuSportGeneric_Click();
    TaskManagerServices TaskManagerServicesFor();

    std::unique_ptr<Dialogs> m_ownDialogs;
    Dialogs &m_dialogs;

    TaskCatalogue m_catalogue;
    TaskLayout m_layout;
    TrialInHand m_trial;
    ProgramPaths m_paths;
    TimecodeState m_timecode;
    VideoState m_video;
    ChooserPlace m_chooserPlace;
    DataLogState m_dataLog;
    FrmMainControls m_controls;
    TrialInfoForm *m_trialInfo = nullptr; // a child of the central widget
    ChooseLocationLoader m_chooser;
    std::unique_ptr<FrmResults> m_frmResults;
    std::unique_ptr<TaskSetup> m_taskSetup;
    std::unique_ptr<VideoPlayback> m_playback;
    std::unique_ptr<TrialCoding> m_coding;
    std::unique_ptr<CodedEventReplay> m_replay;
    std::unique_ptr<DataFileCommands> m_dataFile;
    std::unique_ptr<DataExport> m_dataExport;
    std::unique_ptr<GoaltendingGame> m_game;
    QPointer<FrmJoy> m_frmJoy;
    std::unique_ptr<MainMenuBar> m_menus;
    OpenedWindows m_openedWindows;
    QPointer<FrmOpenMultipleVideos> m_frmOpenMultipleVideos;
    QPointer<FrmTimecode> m_frmTimecode;
    QPointer<FrmUserEntered> m_frmUserEntered;

    QString G_sLastTask;
    bool G_bAllGo = false;
    bool G_bResize = false;
    bool bExit = false;
    bool m_bShutDown = false;
    bool m_bToldNoDataFile = false;
};
