#pragma once

#include "InputDevice.h"

#include <deque>

// A device whose items and state a test or a scripted run sets; Push queues items and tells the
// game at once, as a device's notification would.
class ScriptedDevice : public InputDevice
{
    Q_OBJECT

public:
    using InputDevice::InputDevice;

    bool Acquire(QString *reason) override;
    void Unacquire() override { m_acquired = false; }
    bool IsAcquired() const override { return m_acquired; }
    int GetDeviceData(InputItems &items) override;
    JoystickState GetDeviceState() const override { return m_state; }

    void SetState(const JoystickState &state) { m_state = state; }
    void Push(std::initializer_list<InputItem> items);
    // Acquire fails with this reason while it is set.
    void SetFailure(const QString &reason) { m_failure = reason; }
    int waiting() const { return int(m_items.size()); }
    // The device goes, as an unplugged controller does.
    void Lose(const QString &device) { emit lost(device); }

private:
    std::deque<InputItem> m_items;
    JoystickState m_state;
    QString m_failure;
    bool m_acquired = false;
};
