/*
 * Reads the first joystick through SDL's event queue. Acquire opens it, drops stale events and
 * starts the timer; each Pump looks for a removal first and otherwise emits notified() while input
 * events wait. GetDeviceData takes those events off the queue and turns them into items, while
 * GetDeviceState reads the current values and leaves the queue alone.
 */
#include "SdlJoystick.h"

#include <SDL.h>

#include <algorithm>

namespace {

// SDL axes run from -32768 to 32767; the offset makes that 0 to 65535, with the centre at 32768.
constexpr long kAxisOffset = 32768;

bool StartSubsystem()
{
    // The joystick keeps sending events while the window is in the background.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    return SDL_WasInit(SDL_INIT_JOYSTICK) || SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
}

} // namespace

SdlJoystick::SdlJoystick(QObject *parent)
    : InputDevice(parent)
{
    m_pump.setTimerType(Qt::PreciseTimer);
    m_pump.setInterval(4);
    connect(&m_pump, &QTimer::timeout, this, &SdlJoystick::Pump);
}

SdlJoystick::~SdlJoystick()
{
    Unacquire();
}

int SdlJoystick::Attached()
{
    if (!StartSubsystem())
        return 0;
    // Refreshes SDL's device list here, as the pump timer runs only while a joystick is open.
    SDL_JoystickUpdate();
    return std::max(SDL_NumJoysticks(), 0);
}

bool SdlJoystick::Acquire(QString *reason)
{
    if (m_joystick)
        return true;
    if (!StartSubsystem()) {
        if (reason)
            *reason = QString::fromUtf8(SDL_GetError());
        return false;
    }
    m_joystick = SDL_JoystickOpen(0);
    if (!m_joystick) {
        if (reason)
            *reason = QString::fromUtf8(SDL_GetError());
        return false;
    }
    // Commas and quotes would split the game's records where the name is written.
    m_name = QStringLiteral("the joystick (%1)")
                 .arg(QString::fromUtf8(SDL_JoystickName(m_joystick))
                          .replace(QLatin1Char(','), QLatin1Char(';'))
                          .replace(QLatin1Char('"'), QLatin1Char('\'')));
    // Events queued before the start are not the player's.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYDEVICEREMOVED);
    m_pump.start();
    return true;
}

void SdlJoystick::Unacquire()
{
    m_pump.stop();
    if (m_joystick) {
        SDL_JoystickClose(m_joystick);
        m_joystick = nullptr;
    }
}

// Needs an open joystick, which holds because the pump runs only between Acquire and Unacquire.
// The loop empties the queue of removal events, including those of other joysticks, which do not
// count.
bool SdlJoystick::Removed()
{
    const SDL_JoystickID instance = SDL_JoystickInstanceID(m_joystick);
    bool removed = !SDL_JoystickGetAttached(m_joystick);
    SDL_Event events[8];
    int n = 0;
    while ((n = SDL_PeepEvents(events, 8, SDL_GETEVENT, SDL_JOYDEVICEREMOVED,
                               SDL_JOYDEVICEREMOVED)) > 0) {
        for (int i = 0; i < n; ++i)
            removed = removed || events[i].jdevice.which == instance;
    }
    return removed;
}

void SdlJoystick::Pump()
{
    SDL_PumpEvents();
    // A joystick that has gone reads as centred with no button down: a player who did not move.
    if (Removed()) {
        // The name is copied and the joystick closed before lost() goes out, so its receivers find
        // the device no longer acquired and the pump stopped.
        const QString name = m_name;
        Unacquire();
        emit lost(name);
        return;
    }
    // Without a buffer the call only counts, so the events stay for GetDeviceData; while some
    // remain, the next tick notifies again.
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_JOYAXISMOTION, SDL_JOYBUTTONUP) > 0)
        emit notified();
}

int SdlJoystick::GetDeviceData(InputItems &items)
{
    SDL_Event events[kInputBufferItems];
    const int n =
        SDL_PeepEvents(events, kInputBufferItems, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_JOYBUTTONUP);
    for (int i = 0; i < n; ++i) {
        const SDL_Event &event = events[i];
        InputItem &item = items[std::size_t(i)];
        item.sequence = ++m_sequence;
        switch (event.type) {
        case SDL_JOYAXISMOTION:
            // Axis 0 gives offset 0 and axis 1 gives 4, which are kAxisX and kAxisY.
            item.offset = 4 * event.jaxis.axis;
            item.data = event.jaxis.value + kAxisOffset;
            // SDL counts these milliseconds from its own start, whereas QtMouse takes its stamps
            // from the epoch.
            item.timeStamp = long(event.jaxis.timestamp);
            break;
        case SDL_JOYHATMOTION:
            item.offset = InputItem::kButton - 4;
            item.data = event.jhat.value;
            item.timeStamp = long(event.jhat.timestamp);
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            item.offset = InputItem::kButton + event.jbutton.button;
            item.data = event.jbutton.state == SDL_PRESSED ? 0x80 : 0;
            item.timeStamp = long(event.jbutton.timestamp);
            break;
        default:
            item = InputItem{0, 0, long(event.common.timestamp), m_sequence};
            break;
        }
    }
    // SDL returns a negative count on failure, which the caller sees as no items.
    return std::max(n, 0);
}

JoystickState SdlJoystick::GetDeviceState() const
{
    JoystickState state;
    if (!m_joystick)
        return state;
    long *axes[] = {&state.x, &state.y, &state.z, &state.rx, &state.ry, &state.rz};
    // Axes past the sixth are ignored and missing ones stay 0.
    const int count = std::min(SDL_JoystickNumAxes(m_joystick), 6);
    for (int a = 0; a < count; ++a)
        *axes[a] = SDL_JoystickGetAxis(m_joystick, a) + kAxisOffset;
    // SDL's hat value is a bit mask of directions, 0 when centred, and not an angle.
    if (SDL_JoystickNumHats(m_joystick) > 0)
        state.pov = SDL_JoystickGetHat(m_joystick, 0);
    const int buttons = std::min(SDL_JoystickNumButtons(m_joystick), 32);
    for (int b = 0; b < buttons; ++b)
        state.buttons[std::size_t(b)] = SDL_JoystickGetButton(m_joystick, b) ? 0x80 : 0;
    return state;
}
