#pragma once

#include "GameClock.h"
#include "GameState.h"
#include "GloveMotion.h"
#include "InputDevice.h"

#include <functional>

// The push side of the game's input: each notification of the device drains its items and
// moves the glove; for the joystick of the game it also records the callback samples, and for
// the joystick test it hands the state to the test display.
class DeviceCallback
{
public:
    DeviceCallback(GameState &game, GameScene &scene, GloveMotion &glove, const GameClock &clock,
                   const long &G_lState);

    void DirectXEvent8_DXCallback(InputDevice &device);

    std::function<void(const JoystickState &)> ShowJoystickTest;

private:
    void MousePath(InputDevice &device);
    void JoystickGamePath(InputDevice &device, const JoystickState &state);
    QSize SurfaceSize() const;

    GameState &m_game;
    GameScene &m_scene;
    GloveMotion &m_glove;
    const GameClock &m_clock;
    const long &G_lState;
    InputItems m_items{};
};
