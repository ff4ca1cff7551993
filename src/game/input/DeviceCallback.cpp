/*
 * Turns the notifications of the input device into glove moves. The mouse path adds relative steps
 * to the position kept in the game state, while the joystick path scales one absolute stick state
 * to the surface and applies it for each waiting item. Both limit the position to the surface
 * before moving the glove. The items are drained into one member buffer that the next notification
 * overwrites.
 */
#include "DeviceCallback.h"

#include "ErrorLog.h"
#include "Rounding.h"

DeviceCallback::DeviceCallback(GameState &game, GameScene &scene, GloveMotion &glove,
                               const GameClock &clock, const long &state)
    : m_game(game)
    , m_scene(scene)
    , m_glove(glove)
    , m_clock(clock)
    , G_lState(state)
{}

// Before a surface exists, the size the scene gives it stands in, so the limits and scales are
// never taken from an empty area.
QSize DeviceCallback::SurfaceSize() const
{
    const GameSurface *surface = m_scene.pbSurface();
    return surface ? surface->size() : QSize(420, 314);
}

void DeviceCallback::DirectXEvent8_DXCallback(InputDevice &device)
{
    // Outside the game video mode the items wait in the device.
    if (G_lState != 3)
        return;
    if (m_game.G_lDevice == 1) {
        MousePath(device);
    } else if (m_game.G_lDevice == 2) {
        // One state is read per notification and serves all the items drained after it.
        const JoystickState state = device.GetDeviceState();
        if (m_game.G_lJoyTest == 0)
            JoystickGamePath(device, state);
        else if (m_game.G_lJoyTest == 1 && ShowJoystickTest)
            ShowJoystickTest(state);
    }
}

void DeviceCallback::MousePath(InputDevice &device)
{
    std::array<long, 3> &pos = m_game.lMousePos;
    if (m_scene.bFirstMouseEvent) {
        // The anchor at which the scene has just drawn the glove; otherwise the first step would
        // start from the last session's position.
        pos[0] = 210;
        pos[1] = 157;
        m_scene.bFirstMouseEvent = false;
    }
    const QSize size = SurfaceSize();
    const int n = device.GetDeviceData(m_items);
    for (int i = 0; i < n; ++i) {
        const InputItem &item = m_items[std::size_t(i)];
        long *axis = item.offset == InputItem::kAxisX   ? &pos[0]
                     : item.offset == InputItem::kAxisY ? &pos[1]
                                                        : nullptr;
        // Items that belong to neither axis are dropped before they can touch the sequence kept in
        // pos[2].
        if (!axis)
            continue;
        const double limit = item.offset == InputItem::kAxisX ? size.width() : size.height();
        *axis = std::max(*axis + item.data, 0L);
        // The last valid coordinate is one below the size: on a width of 420, position 415 plus a
        // step of 10 gives 425, which becomes 419.
        if (double(*axis) >= limit)
            *axis = RoundToLong(limit - 1);
        // The first item of an X and Y pair moves the glove; the second one only updates the
        // position, which the next move draws.
        if (pos[2] != item.sequence) {
            m_glove.Mouse_Move(pos[0], pos[1]);
            // pos[2] remembers the sequence that has just moved the glove. For an X and Y pair
            // with sequence 7, X moves and stores 7; Y finds 7 and sets it back to 0.
            pos[2] = item.sequence;
        } else {
            pos[2] = 0;
        }
    }
}

void DeviceCallback::JoystickGamePath(InputDevice &device, const JoystickState &state)
{
    const QSize size = SurfaceSize();
    const long W = size.width();
    const long H = size.height();
    // Maps the axis range 0 to 65535 onto the surface: at width 420, a stick value of 32767 gives
    // 209.997 and so column 210.
    const float sx = float(W) / 65535.0f;
    const float sy = float(H) / 65535.0f;
    const float x = sx * float(state.x);
    const float y = sy * float(state.y);
    long X = RoundToLong(x);
    if (X < 31)
        X = 30;
    // On a 420 x 314 surface X ends up within 30 to 384 and Y within 35 to 276. The upper limit is
    // applied last, so it wins if the two ever cross.
    if (X >= W - 36)
        X = W - 36;
    long Y = RoundToLong(y);
    if (Y < 35)
        Y = 35;
    if (Y >= H - 38)
        Y = H - 38;

    GameSamples &samples = m_game.samples;
    const int n = device.GetDeviceData(m_items);
    // Each item gives one move and, within the sample range, its own record; all share the same X
    // and Y and differ in their time stamps.
    for (int i = 0; i < n; ++i) {
        const long timer = m_game.G_lMouseIndex;
        if (GameSamples::IsSample(timer))
            samples.G_lJoyCallTime[std::size_t(timer)] =
                m_clock.timeGetTime() - m_game.G_lJoystickLag;
        m_game.lMousePos[0] = X;
        m_game.lMousePos[1] = Y;
        if (timer >= 70) {
            // The first item after G_bRTon was set lines the event index up with the running
            // index. From then on it counts items, not ticks: if it starts at 80, three items fill
            // 80, 81 and 82.
            if (m_game.G_bRTon) {
                m_game.G_lDX8CEventIndex = timer;
                m_game.G_bRTon = false;
            }
            const long k = m_game.G_lDX8CEventIndex;
            if (GameSamples::IsSample(k)) {
                samples.G_lJoyCallX[std::size_t(k)] = X;
                samples.G_lJoyCallY[std::size_t(k)] = Y;
                samples.G_lJoyTimeStamp[std::size_t(k)] = m_items[std::size_t(i)].timeStamp;
            }
            // The count goes on past the sample range; the check above then just stores nothing.
            m_game.G_lDX8CEventIndex = k + 1;
        }
        m_glove.Mouse_Move(X, Y);
    }
}
