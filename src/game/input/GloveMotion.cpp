/*
 * Moves the glove sprite after the input and samples where it stands. Mouse_Move erases,
 * repositions and redraws the sprite; TimerMouse_Timer reads the position back from the sprite, so
 * a sample holds the last drawn anchor and not the raw input.
 */
#include "GloveMotion.h"

#include "ErrorLog.h"

namespace {

constexpr int kAnchorX = 31;
constexpr int kAnchorY = 35;

} // namespace

GloveMotion::GloveMotion(GameState &game, GameScene &scene, const GameClock &clock,
                         const long &state)
    : m_game(game)
    , m_scene(scene)
    , m_clock(clock)
    , G_lState(state)
{}

void GloveMotion::Mouse_Move(long x, long y)
{
    GameSurface *surface = m_scene.pbSurface();
    if (G_lState != 3 || !surface)
        return;
    clsSprite &bat = m_scene.csBat();
    const QRect before(int(bat.X()), int(bat.Y()), bat.Width(), bat.Height());
    // The erase comes before SetX and SetY, while before still names the place the saved
    // background belongs to.
    bat.RestoreUnder(surface->hDC(), before.x(), before.y());
    bat.SetX(float(x - kAnchorX));
    bat.SetY(float(y - kAnchorY));
    const QRect after(int(bat.X()), int(bat.Y()), bat.Width(), bat.Height());
    bat.Draw(surface->hDC(), after.x(), after.y());
    // The background comes from the clean goal picture, so nothing else drawn on the surface
    // is brought back by the next erase.
    bat.SaveUnder(m_scene.csGoal().hdc(-1), after.x(), after.y());
    surface->update(before.united(after));
}

void GloveMotion::TimerMouse_Timer()
{
    long t = 0;
    switch (m_game.G_lDevice) {
    case 1:
        t = m_clock.timeGetTime();
        break;
    case 2:
        // The joystick's lag is taken off the clock: with a lag of 30, a reading of 1000 is stored
        // as 970.
        t = m_clock.timeGetTime() - m_game.G_lJoystickLag;
        break;
    default:
        return;
    }
    const long k = m_game.G_lMouseIndex;
    // An index outside the sample arrays is reported and left as it is, and nothing is written.
    if (!GameSamples::IsSample(k)) {
        ReportError(QStringLiteral("TimerMouse Error. number: 9 Subscript out of range. "));
        return;
    }
    const clsSprite &bat = m_scene.csBat();
    m_game.samples.G_lMouseTime[std::size_t(k)] = t;
    m_game.samples.G_lMouseX[std::size_t(k)] = long(bat.X()) + kAnchorX;
    m_game.samples.G_lMouseY[std::size_t(k)] = long(bat.Y()) + kAnchorY;
    m_game.G_lMouseIndex = k + 1;
}
