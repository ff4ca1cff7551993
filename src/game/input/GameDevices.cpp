/*
 * Starts and stops play with the mouse or the joystick and owns the one input device in use. Use
 * installs a device and connects its signals to the callback and to DeviceLost; ReleaseDevice
 * undoes that. The start methods work as switches: called while their device is running, they stop
 * it. A game start builds the scene, needs the trial table and an acquired device, and only then
 * sets G_bGameON. That flag and G_lState are references to the owner's variables, so changes here
 * are seen there at once.
 */
#include "GameDevices.h"

#include "Dialogs.h"
#include "ErrorLog.h"
#include "LostDevice.h"

#include <QListWidget>

GameDevices::GameDevices(GameState &game, GameScene &scene, const GameClock &clock, long &state,
                         bool &gameOn, QListWidget *lstMotorPhases, Dialogs &dialogs,
                         QString programFolder, GameDeviceServices services)
    : m_game(game)
    , m_scene(scene)
    , m_clock(clock)
    , G_lState(state)
    , G_bGameON(gameOn)
    , m_lstMotorPhases(lstMotorPhases)
    , m_dialogs(dialogs)
    , m_programFolder(std::move(programFolder))
    , m_services(std::move(services))
    , m_glove(game, scene, clock, state)
    , m_callback(game, scene, m_glove, clock, state)
{
    m_timerMouse.setObjectName(QStringLiteral("TimerMouse"));
    // At intervals this short the timers ask Qt for millisecond accuracy in place of its default
    // coarse timing.
    m_timerMouse.setTimerType(Qt::PreciseTimer);
    m_timerMouse.setInterval(8);
    connect(&m_timerMouse, &QTimer::timeout, this, [this] { m_glove.TimerMouse_Timer(); });
    m_timerJoy.setObjectName(QStringLiteral("mTimerJoy"));
    m_timerJoy.setTimerType(Qt::PreciseTimer);
    m_timerJoy.setInterval(4);
    connect(&m_timerJoy, &QTimer::timeout, this, &GameDevices::mTimerJoy_Timer);
}

GameDevices::~GameDevices()
{
    // Stops the timers and disconnects the device while the members their handlers use still
    // exist.
    ReleaseAll();
}

bool GameDevices::DeviceStarted() const
{
    // A joystick counts only when it plays through events; one that is polled or runs the test
    // display does not.
    return (m_game.G_bJoystickAcquired && m_game.G_lJoyTest == 0 &&
            m_game.G_sPoll_Acquire_joy == QLatin1String("Acquire")) ||
           m_game.G_bMouseAcquired;
}

void GameDevices::Use(std::unique_ptr<InputDevice> device)
{
    // The old device goes first, so two devices are never connected at once. A null device leaves
    // none in use, which the callers check before acquiring.
    ReleaseDevice();
    m_device = std::move(device);
    if (!m_device)
        return;
    // The handler dereferences m_device, so this connection must be cut before the pointer is
    // emptied, as ReleaseDevice does.
    connect(m_device.get(), &InputDevice::notified, this,
            [this] { m_callback.DirectXEvent8_DXCallback(*m_device); });
    connect(m_device.get(), &InputDevice::lost, this, &GameDevices::DeviceLost);
}

void GameDevices::DeviceLost(const QString &device)
{
    ReportError(QStringLiteral("DirectXEvent8_DXCallback Error. number: 0 ") + device +
                QStringLiteral(" was lost. "));
    G_bGameON = false;
    m_timerMouse.stop();
    // Nothing more is read from it; it goes once its signal has returned.
    if (InputDevice *gone = m_device.release()) {
        // This runs inside the device's own signal, so the object can't be deleted here. m_device
        // is already empty, which makes the later ReleaseDevice calls in this method do nothing.
        gone->disconnect(this);
        gone->Unacquire();
        gone->deleteLater();
    }
    if (m_game.sessionRunning) {
        // The session ends at its next pass and tells why.
        m_game.lostDevice = device;
        return;
    }
    // Must come before ReleaseAll, which clears the acquired flag; it also resets the caption and,
    // for a game, hides the surface and shows the list again.
    if (m_game.G_lDevice == 2)
        mUnacquireJoystick();
    ReleaseAll();
    m_dialogs.Message(LostDeviceMessage(device, QString()), MessageButtons::Ok,
                      MessageIcon::Exclamation);
}

void GameDevices::ReleaseDevice()
{
    if (!m_device)
        return;
    // Disconnected first, so that nothing the device signals while being unacquired reaches this
    // object. Calling this without a device is harmless, which lets the cleanup paths overlap.
    m_device->disconnect(this);
    m_device->Unacquire();
    m_device.reset();
}

// Undoes the two things a start changes before it can fail: the mode value and the hidden phase
// list.
void GameDevices::RestoreMode(long previous)
{
    G_lState = previous;
    if (m_lstMotorPhases)
        m_lstMotorPhases->setVisible(true);
}

bool GameDevices::mOpenPhaseFile()
{
    const QString path = PhaseFilePath(m_programFolder);
    // The leading :: picks the free function; without it the name would mean this method. The
    // trials go straight into the game state, and the return value agrees with G_bPhaseFileSuccess
    // on each path.
    const PhaseFileResult result = ::mOpenPhaseFile(path, m_game.G_arrGameTrials);
    switch (result.load) {
    case PhaseFileLoad::Loaded:
        m_game.G_bPhaseFileSuccess = true;
        return true;
    case PhaseFileLoad::Missing:
        // The video is closed before the message appears, as the message may wait for the user.
        if (m_services.CloseVideo)
            m_services.CloseVideo();
        m_game.G_bPhaseFileSuccess = false;
        m_dialogs.Message(QStringLiteral("The file: ") + path + QStringLiteral("does not exist"));
        return false;
    // Leaves the switch for the shared error report below, which only this case reaches.
    case PhaseFileLoad::Failed:
        break;
    }
    ReportError(QStringLiteral("mOpenPhaseFile Error. number: 0 ") + result.reason +
                QStringLiteral(". "));
    m_dialogs.Message(QStringLiteral("Phase File load Error."));
    m_game.G_bPhaseFileSuccess = false;
    return false;
}

void GameDevices::mAcquireOrPollJoystick()
{
    // A stop uses the method the joystick was started with, whatever the options say now.
    if (m_game.G_bJoystickAcquired) {
        m_game.G_sPoll_Acquire_joy == QLatin1String("Poll") ? mPollJoystick() : mAcquireJoystick();
        return;
    }
    const long previous = G_lState;
    // Set before the start because the callback ignores the device in any other mode; previous is
    // kept for a start that fails.
    G_lState = 3;
    // The choice is stored, not just used, because a later stop reads it to know what to undo.
    m_game.G_sPoll_Acquire_joy =
        m_game.G_lFrmJoyChk0 != 0 ? QStringLiteral("Poll") : QStringLiteral("Acquire");
    m_game.G_lJoyTest = m_game.G_lFrmJoyChk1 != 0 ? 1 : 0;
    if (m_game.G_sPoll_Acquire_joy == QLatin1String("Poll"))
        mPollJoystick();
    else
        mAcquireJoystick();
    m_game.G_lDevice = 2;
    // The start methods return nothing, so the acquired flag tells whether they succeeded.
    if (!m_game.G_bJoystickAcquired)
        RestoreMode(previous);
}

void GameDevices::mAcquireJoystick()
{
    // A second call while the joystick is held is the stop.
    if (m_game.G_bJoystickAcquired) {
        mUnacquireJoystick();
        return;
    }
    if (m_lstMotorPhases)
        m_lstMotorPhases->setVisible(false);
    // A missing service counts as no joystick attached.
    if (!m_services.AttachedJoysticks || m_services.AttachedJoysticks() == 0) {
        m_dialogs.Message(QStringLiteral("No joystick found"));
        return;
    }
    Use(m_services.MakeJoystick ? m_services.MakeJoystick() : nullptr);
    QString reason = QStringLiteral("no joystick device");
    // Acquire can replace the preset reason; if no device was made, the preset text is what gets
    // logged.
    if (!m_device || !m_device->Acquire(&reason)) {
        ReportError(QStringLiteral("Acquire Joystick error.  number: 0 ") + reason +
                    QStringLiteral(". "));
        ReleaseDevice();
        m_dialogs.Message(QStringLiteral("No joystick found"));
        return;
    }
    m_game.G_sJoyCaption = QStringLiteral("Joystick Acqured");
    // A game needs the scene and the trial table; the test display needs neither and opens the
    // options instead.
    if (m_game.G_lJoyTest == 0) {
        m_scene.mBuildAllObjects();
        if (!mOpenPhaseFile()) {
            // The device is already acquired at this point, so a failed table has to give it back
            // as well as hide the surface.
            ReleaseDevice();
            m_scene.HideSurface();
            m_game.G_sJoyCaption = QStringLiteral("Joystick Options");
            return;
        }
    } else if (m_services.ShowJoystickOptions) {
        m_services.ShowJoystickOptions();
    }
    // Session values are cleared after the last check that can fail and before G_bGameON announces
    // the game.
    m_game.SessionReset();
    m_timerMouse.stop();
    G_bGameON = true;
    m_game.G_bJoystickAcquired = true;
}

void GameDevices::mUnacquireJoystick()
{
    m_game.G_sJoyCaption = QStringLiteral("Joystick Options");
    G_bGameON = false;
    // The stored method decides what to undo: events need the device released, and the surface and
    // list restored if a game was played; polling needs its timer stopped first.
    if (m_game.G_sPoll_Acquire_joy == QLatin1String("Acquire")) {
        if (m_game.G_bJoystickAcquired)
            ReleaseDevice();
        if (m_game.G_lJoyTest == 0) {
            m_scene.HideSurface();
            if (m_lstMotorPhases)
                m_lstMotorPhases->setVisible(true);
        }
    } else if (m_game.G_sPoll_Acquire_joy == QLatin1String("Poll")) {
        m_timerJoy.stop();
        ReleaseDevice();
    }
    // Cleared last, since the event branch above still tests it.
    m_game.G_bJoystickAcquired = false;
}

// Starts or stops reading the stick by timer. When the test display is not chosen it returns with
// the acquired flag still false, and mAcquireOrPollJoystick then restores the mode. G_bGameON is
// not set, as polling plays no game.
void GameDevices::mPollJoystick()
{
    if (m_game.G_bJoystickAcquired) {
        mUnacquireJoystick();
        return;
    }
    // The poll serves only the test display.
    if (m_game.G_lJoyTest != 1)
        return;
    Use(m_services.MakeJoystick ? m_services.MakeJoystick() : nullptr);
    QString reason;
    // The poll reads the state on its own timer; the device's events are not the callback's,
    // but its loss is told as in every mode.
    if (m_device)
        disconnect(m_device.get(), &InputDevice::notified, this, nullptr);
    if (!m_device || !m_device->Acquire(&reason)) {
        ReleaseDevice();
        m_dialogs.Message(QStringLiteral("No joystick found"));
        return;
    }
    m_game.G_sJoyCaption = QStringLiteral("Joystick Polling");
    if (m_services.ShowJoystickOptions)
        m_services.ShowJoystickOptions();
    // Started only after a successful Acquire, so no tick reads a device that isn't held.
    m_timerJoy.start();
    m_game.G_bJoystickAcquired = true;
}

void GameDevices::mTimerJoy_Timer()
{
    // A tick without a device or a display does nothing.
    if (m_device && m_services.ShowPollTest)
        m_services.ShowPollTest(m_device->GetDeviceState());
}

void GameDevices::StartOrStopMouse()
{
    // Only a start records the mode. During a stop G_lState is already 3, and saving that would
    // lose the mode from before the game.
    if (!m_game.G_bMouseDeviceCreated)
        m_modeBeforeMouse = G_lState;
    G_lState = 3;
    mAcquireMouse();
}

void GameDevices::mAcquireMouse()
{
    if (G_lState != 3)
        return;
    // Three cases: no device yet means a full start, created and acquired means a stop, and
    // created but not acquired goes straight on to acquiring.
    if (!m_game.G_bMouseDeviceCreated) {
        if (m_lstMotorPhases)
            m_lstMotorPhases->setVisible(false);
        m_game.G_lDevice = 1;
        Use(m_services.MakeMouse ? m_services.MakeMouse() : nullptr);
        m_scene.mBuildAllObjects();
        // Without the trial table the second half tears everything down at once.
        m_game.G_bMouseAcquired = !mOpenPhaseFile();
        m_game.G_bMouseDeviceCreated = true;
        // Here the flag is the inverse of the file result: a failed table sets it to true, which
        // leads to the teardown and not to a game.
        if (m_game.G_bMouseAcquired) {
            ReleaseMouse();
            RestoreMode(m_modeBeforeMouse);
            return;
        }
    } else if (m_game.G_bMouseAcquired) {
        ReleaseMouse();
        return;
    }
    // Done before Acquire, so no item of the new session meets values of the last one.
    m_game.SessionReset();
    m_timerMouse.stop();
    QString reason = QStringLiteral("no mouse device");
    if (!m_device || !m_device->Acquire(&reason)) {
        ReportError(QStringLiteral("Acquire Mouse Error.start. . number: 0 ") + reason +
                    QStringLiteral(". "));
        // Clearing the created flag makes the next call a full start with a new device and scene.
        ReleaseDevice();
        m_scene.HideSurface();
        m_game.G_bMouseDeviceCreated = false;
        RestoreMode(m_modeBeforeMouse);
        return;
    }
    // Reached only once the mouse is held, so a failed start leaves the position poll running.
    if (m_services.StopPositionPoll)
        m_services.StopPositionPoll();
    G_bGameON = true;
    m_game.G_bMouseAcquired = true;
    m_game.G_bMouseDeviceCreated = true;
}

void GameDevices::ReleaseMouse()
{
    // The game is declared over before its timer, device and surface go.
    G_bGameON = false;
    m_timerMouse.stop();
    ReleaseDevice();
    m_scene.HideSurface();
    m_game.G_bMouseAcquired = false;
    m_game.G_bMouseDeviceCreated = false;
}

// Drops timers, device and acquired flags for either kind of input. Unlike ReleaseMouse it leaves
// G_bGameON, the surface and the mode alone, so a caller that needs those changed does it itself.
void GameDevices::ReleaseAll()
{
    m_timerMouse.stop();
    m_timerJoy.stop();
    ReleaseDevice();
    m_game.G_bJoystickAcquired = false;
    m_game.G_bMouseAcquired = false;
    m_game.G_bMouseDeviceCreated = false;
}
