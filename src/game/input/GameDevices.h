#pragma once

#include "DeviceCallback.h"
#include "GameClock.h"
#include "GameScene.h"
#include "GameState.h"
#include "GloveMotion.h"
#include "InputDevice.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class Dialogs;
class QListWidget;

// What starting and stopping the devices needs from the rest of the program.
struct GameDeviceServices
{
    std::function<int()> AttachedJoysticks;
    std::function<std::unique_ptr<InputDevice>()> MakeJoystick;
    std::function<std::unique_ptr<InputDevice>()> MakeMouse;
    std::function<void()> CloseVideo;
    std::function<void()> StopPositionPoll;                  // Timer1
    std::function<void()> ShowJoystickOptions;               // frmJoy, for the test display
    std::function<void(const JoystickState &)> ShowPollTest; // one poll of the test display
};

// Starting and stopping the game's input devices, each a toggle: the joystick (read by its
// events for the game or the test display, or polled every 4 ms for the test display) and the
// mouse. A start for the game builds the scene, reads the trial table, clears the samples and
// counts and makes the 8 ms sampler; the mode and the hidden phase list stay only when the start
// succeeds. A device that goes ends the game mode at once: a session under way ends at its next
// pass and tells why; with none under way the device is stopped and the analyst told here.
class GameDevices : public QObject
{
    Q_OBJECT

public:
    GameDevices(GameState &game, GameScene &scene, const GameClock &clock, long &G_lState,
                bool &G_bGameON, QListWidget *lstMotorPhases, Dialogs &dialogs,
                QString programFolder, GameDeviceServices services);
    ~GameDevices() override;

    void mAcquireOrPollJoystick();
    void mAcquireJoystick();
    void mUnacquireJoystick();
    void mPollJoystick();
    void mTimerJoy_Timer();
    // Shift+F12: the game video mode, then the mouse's toggle.
    void StartOrStopMouse();
    void mAcquireMouse();
    bool mOpenPhaseFile();
    // Releases every device and stops the sampler, as a session's end or the program's exit.
    void ReleaseAll();

    bool DeviceStarted() const;
    QTimer *TimerMouse() { return &m_timerMouse; }
    QTimer *mTimerJoy() { return &m_timerJoy; }
    GloveMotion &glove() { return m_glove; }
    DeviceCallback &callback() { return m_callback; }
    InputDevice *device() const { return m_device.get(); }

private:
    void Use(std::unique_ptr<InputDevice> device);
    void DeviceLost(const QString &device);
    void ReleaseDevice();
    // The mouse session ends: the game stops, the scene goes and the next start builds afresh.
    void ReleaseMouse();
    void RestoreMode(long previous);

    GameState &m_game;
    GameScene &m_scene;
    const GameClock &m_clock;
    long &G_lState;
    bool &G_bGameON;
    QPointer<QListWidget> m_lstMotorPhases;
    Dialogs &m_dialogs;
    QString m_programFolder;
    GameDeviceServices m_services;
    GloveMotion m_glove;
    DeviceCallback m_callback;
    std::unique_ptr<InputDevice> m_device; // diDev: the one device in use
    QTimer m_timerMouse;
    QTimer m_timerJoy;
    long m_modeBeforeMouse = 0;
};
