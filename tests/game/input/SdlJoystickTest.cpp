/*
 * Drives SdlJoystick with a virtual SDL device and checks what comes out of it: signals, the
 * current state, the buffered events and the name told when the device goes. Both tests keep the
 * same order: attach the device, Acquire, connect to a signal, change the device, then run the Qt
 * event loop until the signal arrives. The wait is needed because a periodic pump notices a
 * change, not the call that makes it.
 */
#include "SdlJoystick.h"

#include <SDL.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

// SDL's virtual joystick stands in for a game controller.
TEST(SdlJoystick, ReadsTheFirstControllersEventsAndState)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    const int before = SdlJoystick::Attached();
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
    ASSERT_GE(index, 0) << SDL_GetError();
    EXPECT_EQ(SdlJoystick::Attached(), before + 1);

    SdlJoystick joystick;
    QString reason;
    ASSERT_TRUE(joystick.Acquire(&reason)) << reason.toStdString();
    int notified = 0;
    QObject::connect(&joystick, &InputDevice::notified, [&] { ++notified; });
    // SDL finds a joystick by its instance id only while it is open, so this lookup has to follow
    // Acquire.
    SDL_Joystick *virtualStick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(virtualStick);
    SDL_JoystickSetVirtualAxis(virtualStick, 0, 32767);
    SDL_JoystickSetVirtualAxis(virtualStick, 1, -32768);
    SDL_JoystickSetVirtualButton(virtualStick, 2, SDL_PRESSED);
    QElapsedTimer waited;
    waited.start();
    // The two-second limit turns a pump that never runs into a failed check instead of a hang.
    while (notified == 0 && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_GT(notified, 0) << "the 4 ms pump tells the game";

    const JoystickState state = joystick.GetDeviceState();
    // SDL's signed range is shifted to start at 0: 32767 + 32768 = 65535, and -32768 + 32768 = 0.
    EXPECT_EQ(state.x, 65535);
    EXPECT_EQ(state.y, 0);
    EXPECT_NE(state.buttons[2], 0);
    EXPECT_EQ(state.buttons[0], 0);

    InputItems items{};
    int drained = 0;
    for (int n; (n = joystick.GetDeviceData(items)) > 0;) {
        EXPECT_LE(n, kInputBufferItems);
        drained += n;
    }
    // Two axes and one button were changed, which makes at least three items.
    EXPECT_GE(drained, 3);
    joystick.Unacquire();
    EXPECT_FALSE(joystick.IsAcquired());
    SDL_JoystickDetachVirtual(index);
}

// An unplugged joystick is told by a name the game's records can hold: nothing in it splits a
// record (a comma, a quote) or is written as a character the files' code page lacks.
TEST(SdlJoystick, IsToldLostByANameTheRecordsCanHold)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    const struct
    {
        const char *name;
        // A comma becomes a semicolon and a double quote an apostrophe. Characters outside the
        // code page vanish along with the surplus spaces they would leave, while accented letters
        // that it has stay.
        QString told;
    } cases[] = {
        {"Pad", "the joystick (Pad)"},
        {"Pad, Pro \"X\"", "the joystick (Pad; Pro 'X')"},
        {"\xe5\x8c\x97\xe9\x80\x9a Pad \xce\xa9 \xc3\xa9l\xc3\xa8ve",
         "the joystick (Pad \u00e9l\u00e8ve)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SDL_VirtualJoystickDesc desc{};
        // SDL rejects a description whose version isn't filled in.
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 2;
        desc.nbuttons = 4;
        desc.name = c.name;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_EQ(index, 0) << SDL_GetError();
        SdlJoystick joystick;
        QString reason;
        ASSERT_TRUE(joystick.Acquire(&reason)) << reason.toStdString();
        QString told;
        QObject::connect(&joystick, &InputDevice::lost, [&](const QString &name) { told = name; });
        SDL_JoystickDetachVirtual(index);
        QElapsedTimer waited;
        waited.start();
        while (told.isEmpty() && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(told.toStdString(), c.told.toStdString());
        EXPECT_FALSE(joystick.IsAcquired());
    }
}
