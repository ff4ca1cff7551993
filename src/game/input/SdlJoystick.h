#pragma once

#include "InputDevice.h"

#include <QTimer>

struct _SDL_Joystick;

// The first attached game controller through SDL's joystick subsystem (no SDL window). A 4 ms
// precise timer pumps SDL's events on the user-interface thread and tells the game when items
// wait, or that the joystick has gone; the joystick is read whether or not the window is active.
class SdlJoystick : public InputDevice
{
    Q_OBJECT

public:
    explicit SdlJoystick(QObject *parent = nullptr);
    ~SdlJoystick() override;

    // How many game controllers are attached.
    static int Attached();

    bool Acquire(QString *reason) override;
    void Unacquire() override;
    bool IsAcquired() const override { return m_joystick != nullptr; }
    int GetDeviceData(InputItems &items) override;
    JoystickState GetDeviceState() const override;

    QTimer *pumpTimer() { return &m_pump; }

private:
    void Pump();

    bool Removed();

    _SDL_Joystick *m_joystick = nullptr;
    QString m_name;
    QTimer m_pump;
    long m_sequence = 0;
};
