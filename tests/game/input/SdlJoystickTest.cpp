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
    SDL_Joystick *virtualStick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(virtualStick);
    SDL_JoystickSetVirtualAxis(virtualStick, 0, 32767);
    SDL_JoystickSetVirtualAxis(virtualStick, 1, -32768);
    SDL_JoystickSetVirtualButton(virtualStick, 2, SDL_PRESSED);
    QElapsedTimer waited;
    waited.start();
    while (notified == 0 && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_GT(notified, 0) << "the 4 ms pump tells the game";

    const JoystickState state = joystick.GetDeviceState();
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
    EXPECT_GE(drained, 3);
    joystick.Unacquire();
    EXPECT_FALSE(joystick.IsAcquired());
    SDL_JoystickDetachVirtual(index);
}
