/*
 * Pushes made-up joystick and mouse items through the device callbacks and checks where the glove
 * goes and what is recorded. The glove's place is read back from the bat sprite, whose corner lies
 * 31 left of and 35 above the point the devices steer. A device must be started first, and the
 * tests set the clock and the sample index themselves, so the recorded times and slots are known
 * in advance.
 */
#include "GameSessionFixture.h"
#include "QStringPrinter.h"

namespace {

// The game's scene and devices with the joystick or the mouse started for the game.
class Callback : public GameSession
{
protected:
    // An ASSERT in a helper ends only the helper, so after a failed start the test itself goes on.
    void StartJoystick()
    {
        joysticks = 1;
        devices.mAcquireOrPollJoystick();
        ASSERT_TRUE(devices.DeviceStarted());
    }

    QPoint Glove() { return QPoint(int(scene.csBat().X()) + 31, int(scene.csBat().Y()) + 35); }
};

} // namespace

TEST_F(Callback, JoystickAxesMapOntoTheGoal)
{
    StartJoystick();
    struct Case
    {
        long x, y;
        long X, Y;
    };
    // The numbers fit a scale of 420 by 314 over 65535, rounded and then held within 30 to 384 and
    // 35 to 276: 4800 gives 30.76 and so 31, while 0 is held at 30.
    const Case cases[] = {
        {0, 0, 30, 35},       {32767, 32767, 210, 157}, {65535, 65535, 384, 276},
        {4700, 7100, 30, 35}, {4800, 7300, 31, 35},
    };
    for (const Case &c : cases) {
        JoystickState state;
        state.x = c.x;
        state.y = c.y;
        joystick->SetState(state);
        // The item only sets off the callback; its value is 0 throughout, and the position comes
        // from the state set before.
        joystick->Push({{InputItem::kAxisX, 0, 1, 1}});
        EXPECT_EQ(Glove(), QPoint(int(c.X), int(c.Y))) << c.x << ", " << c.y;
    }
}

TEST_F(Callback, JoystickSamplesStartAtTimerIndexSeventy)
{
    StartJoystick();
    game.G_bRTon = true;
    clock.now = 7000;
    game.G_lMouseIndex = 69;
    joystick->Push({{InputItem::kAxisX, 0, 11, 1}});
    // The time of the call is stored even below index 70, less the joystick's lag of 67 ms: 6933.
    EXPECT_EQ(game.samples.G_lJoyCallTime[69], 7000 - 67);
    EXPECT_EQ(game.G_lDX8CEventIndex, 0) << "no sample below index 70";
    EXPECT_TRUE(game.G_bRTon);

    game.G_lMouseIndex = 70;
    JoystickState state;
    state.x = 32767;
    state.y = 0;
    joystick->SetState(state);
    // Each of the three items gets its own slot, 70 to 72, with the same position but its own time
    // stamp, the button's item included.
    joystick->Push({{InputItem::kAxisX, 0, 21, 2},
                    {InputItem::kAxisY, 0, 22, 3},
                    {InputItem::kButton, 0x80, 23, 4}});
    EXPECT_FALSE(game.G_bRTon);
    EXPECT_EQ(game.G_lDX8CEventIndex, 73);
    for (std::size_t k = 70; k < 73; ++k) {
        EXPECT_EQ(game.samples.G_lJoyCallX[k], 210);
        EXPECT_EQ(game.samples.G_lJoyCallY[k], 35);
        EXPECT_EQ(game.samples.G_lJoyTimeStamp[k], long(21 + k - 70));
    }
    EXPECT_EQ(game.samples.G_lJoyCallX[73], 0);
}

TEST_F(Callback, MouseItemsMoveTheGloveOncePerPair)
{
    StartMouse();
    std::vector<QPoint> moves;
    mouse->Push({{InputItem::kAxisX, 5, 1, 7}});
    EXPECT_EQ(Glove(), QPoint(215, 157)) << "the first call starts from the middle";
    // The 9 is not lost: it is added to the position without drawing, so the next move lands at
    // 157 + 9 = 166.
    mouse->Push({{InputItem::kAxisY, 9, 1, 7}}); // the pair's second item: no move
    EXPECT_EQ(Glove(), QPoint(215, 157));
    mouse->Push({{InputItem::kAxisX, 1, 2, 8}}); // the next move draws both
    EXPECT_EQ(Glove(), QPoint(216, 166));

    // The mouse may reach the very edges of the 420 by 314 goal, 0 to 419 and 0 to 313, unlike the
    // joystick with its narrower limits.
    mouse->Push({{InputItem::kAxisX, -1000, 3, 9}});
    EXPECT_EQ(Glove().x(), 0);
    mouse->Push({{InputItem::kAxisY, 1000, 3, 10}});
    EXPECT_EQ(Glove().y(), 313);
    mouse->Push({{InputItem::kAxisX, 1000, 3, 11}});
    EXPECT_EQ(Glove().x(), 419);
}

TEST_F(Callback, OutsideTheGameModeItemsWait)
{
    StartMouse();
    G_lState = 1;
    mouse->Push({{InputItem::kAxisX, 5, 1, 7}});
    // The item stays in the queue instead of being read and dropped.
    EXPECT_EQ(mouse->waiting(), 1);
    EXPECT_EQ(Glove(), QPoint(210, 157));
}

TEST_F(Callback, TheSamplerRecordsTheGloveAndTheClock)
{
    StartMouse();
    EXPECT_EQ(scene.csBat().X(), 179);
    clock.now = 9000;
    devices.glove().TimerMouse_Timer();
    EXPECT_EQ(game.samples.G_lMouseX[0], 210);
    EXPECT_EQ(game.samples.G_lMouseY[0], 157);
    EXPECT_EQ(game.samples.G_lMouseTime[0], 9000);
    game.G_lDevice = 2;
    devices.glove().TimerMouse_Timer();
    EXPECT_EQ(game.samples.G_lMouseTime[1], 9000 - 67) << "the joystick's lag is taken off";
    game.G_lDevice = 0;
    devices.glove().TimerMouse_Timer();
    EXPECT_EQ(game.G_lMouseIndex, 2) << "no device: nothing stored";
    game.G_lDevice = 1;
    // Far more calls than there is room for: the index stops at 201, so slot 200 is the last one
    // written.
    for (int i = 0; i < 250; ++i)
        devices.glove().TimerMouse_Timer();
    EXPECT_EQ(game.G_lMouseIndex, 201);
    EXPECT_EQ(game.samples.G_lMouseTime[200], 9000);

    // Mouse_Move puts the glove's corner 31 left of and 35 above the anchor, only in mode 3.
    devices.glove().Mouse_Move(210, 157);
    EXPECT_EQ(scene.csBat().X(), 179);
    EXPECT_EQ(scene.csBat().Y(), 122);
    G_lState = 2;
    devices.glove().Mouse_Move(300, 200);
    EXPECT_EQ(scene.csBat().X(), 179);
}

TEST_F(Callback, TheGloveMovesOverTheGoalWithoutLeavingATrace)
{
    StartMouse();
    const QImage goal = PaintGoalPicture();
    devices.glove().Mouse_Move(100, 100);
    devices.glove().Mouse_Move(300, 250);
    const QImage &shown = *scene.pbSurface()->hDC();
    // Where the glove first stood the goal shows again.
    for (int y = 122; y < 122 + 69; ++y)
        for (int x = 179; x < 179 + 63; ++x)
            ASSERT_EQ(shown.pixel(x, y), goal.pixel(x, y)) << x << ", " << y;
}
