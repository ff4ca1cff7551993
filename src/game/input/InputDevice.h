#pragma once

#include <QObject>

#include <array>
#include <cstdint>

// One buffered input item: which axis or button, its value (a mouse axis: the relative
// movement), the system's time of the event in milliseconds, and the sequence number that the
// items of one device event share.
struct InputItem
{
    static constexpr int kAxisX = 0;
    static constexpr int kAxisY = 4;
    static constexpr int kButton = 12;

    int offset = 0;
    long data = 0;
    long timeStamp = 0;
    long sequence = 0;
};

// A game controller's state: axes 0 to 65535, the first point-of-view hat, 32 buttons.
struct JoystickState
{
    long x = 0, y = 0, z = 0;
    long rx = 0, ry = 0, rz = 0;
    long pov = 0;
    std::array<std::uint8_t, 32> buttons{};
};

inline constexpr int kInputBufferItems = 10;
using InputItems = std::array<InputItem, kInputBufferItems>;

// An input device of the game: started and stopped, read by draining its buffered items (at
// most ten a call, the rest wait) and, for a controller, its current state. notified() is
// emitted on the user-interface thread whenever new items wait, lost() once when the device has
// gone (unplugged, or no longer read), with what it was.
class InputDevice : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool Acquire(QString *reason) = 0;
    virtual void Unacquire() = 0;
    virtual bool IsAcquired() const = 0;
    virtual int GetDeviceData(InputItems &items) = 0;
    virtual JoystickState GetDeviceState() const { return {}; }

signals:
    void notified();
    void lost(const QString &device);
};
