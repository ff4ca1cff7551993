/*
 * Builds the goaltending game when it is first asked for and opens the joystick options dialog on
 * it. Game() fills two sets of callbacks, one for the devices and one for the game loop, through
 * which the game reaches playback, the data file, the trial information and the results window.
 * The finished game stays in m_game, so the shortcut keys and the dialog work on the same state
 * and devices.
 */
#include "FrmMain.h"

#include "FrmJoy.h"
#include "QtMouse.h"
#include "SdlJoystick.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

GoaltendingGame &FrmMain::Game()
{
    if (m_game)
        return *m_game;
    GameDeviceServices devices;
    devices.AttachedJoysticks = [] {
        return SdlJoystick::Attached();
    };
    devices.MakeJoystick = [] {
        return std::make_unique<SdlJoystick>();
    };
    devices.MakeMouse = [this] {
        return std::make_unique<QtMouse>(this);
    };
    devices.CloseVideo = [this] {
        m_playback->CloseVideo();
    };
    devices.ShowJoystickOptions = [this] {
        if (m_frmJoy)
            m_frmJoy->show();
    };
    // Polled states come through here and are shown with PollTestView; the event callback set
    // after construction uses EventTestView. Both do nothing while there is no dialog.
    devices.ShowPollTest = [this](const JoystickState &state) {
        if (m_frmJoy)
            m_frmJoy->ShowTest(PollTestView(state));
    };
    devices.StopPositionPoll = [this] {
        if (QTimer *poll = m_playback->Timer1())
            poll->stop();
    };
    GameLoopContext loop;
    loop.frmMain = this;
    loop.txtSession = m_controls.txtSession;
    loop.lblTestGame = m_controls.lblTestGame;
    loop.lblTestGame2 = m_controls.lblTestGame2;
    loop.lstMotorPhases = m_controls.coding.lstMotorPhases;
    loop.programFolder = m_paths.G_sAppPath;
    // Addresses are handed over from here on, so the game works on the window's live values; what
    // they point into must outlive the game.
    loop.G_sAppPathDataFileGameUSER = &m_paths.G_sAppPathDataFileGameUSER;
    loop.G_sAppPathDataFilenameUSER = &m_paths.G_sAppPathDataFilenameUSER;
    loop.G_sMediaGameUSER = &m_video.G_sMediaGameUSER;
    loop.G_dCurrentPositionInFrames = &m_video.G_dCurrentPositionInFrames;
    loop.G_CurrentTrial = &m_trial.G_CurrentTrial;
    loop.ColumnTitles = [this] {
        return m_layout.G_sColumnTitles;
    };
    loop.Subject = [this] {
        return m_trialInfo->Subject();
    };
    loop.SubjectNumber = [this] {
        return m_trialInfo->SubjectNumber();
    };
    loop.ShowMedia = [this](const QString &media) {
        m_trialInfo->ShowMedia(media);
    };
    loop.ShowSubject = [this](const QString &subject) {
        m_trialInfo->ShowSubject(subject);
    };
    loop.ActiveTaskPhases = [this] {
        const long active = m_catalogue.G_lActiveTaskIndex;
        // With no valid active task the count is 0. It is written 0L because both returns of the
        // lambda must have the same type.
        if (!m_catalogue.NamesTask(active))
            return 0L;
        return m_catalogue.Task(active).Phases.count();
    };
    loop.ProcessEvents = [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    };
    // The save comes first, since its failure is fetched from the data file afterwards and
    // returned to the game.
    loop.SaveTrialToData = [this] {
        m_dataFile->SaveTrialToData();
        return m_dataFile->TakeGameSaveFailure();
    };
    loop.Pause = [this] {
        m_playback->Pause();
    };
    loop.CloseVideo = [this] {
        m_playback->CloseVideo();
    };
    loop.ShowGameData = [this] {
        m_frmResults->show();
        m_frmResults->ReadData();
        m_frmResults->resize(m_frmResults->width(), height());
    };
    m_game = std::make_unique<GoaltendingGame>(
        m_video,
        GameScene::Controls{this, m_controls.coding.lstMotorPhases, m_controls.lblTestGame,
                            m_controls.lblTestGame2},
        m_dialogs, m_paths.G_sAppPath, m_controls.coding.lstMotorPhases, std::move(devices),
        std::move(loop));
    // Set on the game's own devices, because the local devices object was moved from above.
    m_game->devices.callback().ShowJoystickTest = [this](const JoystickState &state) {
        if (m_frmJoy)
            m_frmJoy->ShowTest(EventTestView(state));
    };
    return *m_game;
}

void FrmMain::mnuSportVROptions_Click()
{
    GoaltendingGame &game = Game();
    game.state.G_sJoyCaption = QStringLiteral("Joystick Options");
    // The dialog is made anew at each opening; only the game's values outlive it.
    m_frmJoy = new FrmJoy(game.state, game.devices, m_controls.txtSession, this);
    m_frmJoy->setAttribute(Qt::WA_DeleteOnClose);
    // Tracked before exec(), which does not return until the dialog closes.
    m_openedWindows.Track(m_frmJoy);
    m_frmJoy->exec();
}
