#pragma once

#include "GameClock.h"
#include "GameScene.h"
#include "GameState.h"

// The glove tied to the input and to time: Mouse_Move redraws it at a new anchor point (31
// right of and 35 below its corner) without flicker, and the 8 ms sampler records the clock and
// the anchor into the timer samples. Neither allocates.
class GloveMotion
{
public:
    GloveMotion(GameState &game, GameScene &scene, const GameClock &clock, const long &G_lState);

    void Mouse_Move(long x, long y);
    void TimerMouse_Timer();

private:
    GameState &m_game;
    GameScene &m_scene;
    const GameClock &m_clock;
    const long &G_lState;
};
