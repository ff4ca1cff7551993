/*
 * Starts and stops the joystick and the mouse for the game and checks that mode, flags, widgets
 * and messages agree after each step. The same call starts a device and, when it is running, stops
 * it, so the order of presses matters. Starts that fail, for want of a joystick or a good table,
 * must leave everything as it was before the press.
 */
#include "GameSessionFixture.h"
#include "QStringPrinter.h"

#include <QFile>

namespace {

class Devices : public GameSession
{
protected:
    Devices()
    {
        // Starts outside the game mode with the phase list showing, so that both a change and the
        // lack of one can be seen.
        G_lState = 1;
        lstMotorPhases->setVisible(true);
    }
    // isVisibleTo asks whether the list would show along with main, so the answer does not depend
    // on main being on screen.
    bool PhasesShown() { return lstMotorPhases->isVisibleTo(&main); }
};

} // namespace

TEST_F(Devices, NoJoystickFoundKeepsTheModeAndStartsNothing)
{
    // The second press must fail in the same way: a flag left behind by the first would turn it
    // into a stop.
    for (int press = 0; press < 2; ++press) {
        dialogs.clear();
        devices.mAcquireOrPollJoystick();
        EXPECT_EQ(dialogs.messageTexts(), QStringList{"No joystick found"});
        EXPECT_EQ(G_lState, 1);
        EXPECT_TRUE(PhasesShown());
        EXPECT_FALSE(game.G_bJoystickAcquired);
        EXPECT_FALSE(G_bGameON);
        EXPECT_FALSE(devices.TimerMouse()->isActive());
    }
}

TEST_F(Devices, TheJoystickStartsForTheGameAndStopsAgain)
{
    joysticks = 1;
    // A leftover index from earlier sampling, which the start has to set back to 0.
    game.G_lMouseIndex = 40;
    devices.mAcquireOrPollJoystick();
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    EXPECT_EQ(G_lState, 3);
    EXPECT_EQ(game.G_lDevice, 2);
    EXPECT_TRUE(G_bGameON);
    EXPECT_TRUE(game.G_bJoystickAcquired);
    EXPECT_TRUE(joystick->IsAcquired());
    EXPECT_EQ(game.G_lMouseIndex, 0);
    EXPECT_EQ(game.G_sJoyCaption, "Joystick Acqured");
    EXPECT_FALSE(PhasesShown());
    EXPECT_TRUE(scene.pbSurface()->isVisibleTo(&main));
    EXPECT_EQ(game.G_arrGameTrials.size(), 17u);

    // The options change to the poll before the stop: the stop still releases the events.
    game.G_lFrmJoyChk0 = 1;
    devices.mAcquireOrPollJoystick();
    EXPECT_FALSE(game.G_bJoystickAcquired);
    EXPECT_FALSE(G_bGameON);
    EXPECT_EQ(devices.device(), nullptr);
    EXPECT_EQ(game.G_sJoyCaption, "Joystick Options");
    EXPECT_TRUE(PhasesShown());
    EXPECT_FALSE(scene.pbSurface()->isVisibleTo(&main));
}

TEST_F(Devices, ThePollForTheGameStartsNothing)
{
    joysticks = 1;
    game.G_lFrmJoyChk0 = 1;
    devices.mAcquireOrPollJoystick();
    EXPECT_EQ(G_lState, 1);
    // The device number is already the joystick's, though nothing was started, so it does not tell
    // whether a device is running.
    EXPECT_EQ(game.G_lDevice, 2);
    EXPECT_FALSE(game.G_bJoystickAcquired);
    EXPECT_FALSE(devices.mTimerJoy()->isActive());
    EXPECT_TRUE(PhasesShown());
}

TEST_F(Devices, ABadTableStopsTheStartAndKeepsTheMode)
{
    WriteBytes(home.file("sim/Virerarivoz UZ hq.csv"), "trial,Condition,phase\r\n1,a,b\r\n");
    // Both devices go through the same table check, and the mouse's failed start must not disturb
    // the joystick's attempt after it.
    for (const bool withMouse : {true, false}) {
        dialogs.clear();
        joysticks = 1;
        if (withMouse)
            devices.StartOrStopMouse();
        else
            devices.mAcquireOrPollJoystick();
        EXPECT_EQ(dialogs.messageTexts(), QStringList{"Phase File load Error."}) << withMouse;
        EXPECT_EQ(G_lState, 1) << withMouse;
        EXPECT_FALSE(G_bGameON) << withMouse;
        EXPECT_FALSE(devices.DeviceStarted()) << withMouse;
        EXPECT_EQ(devices.device(), nullptr) << withMouse;
        EXPECT_TRUE(PhasesShown()) << withMouse;
    }
}

TEST_F(Devices, AMissingTableIsNamedAndClosesTheVideo)
{
    QFile::remove(home.file("sim/Virerarivoz UZ hq.csv"));
    devices.StartOrStopMouse();
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList{"The file: " + home.file("sim/Virerarivoz UZ hq.csv") + "does not exist"});
    // The video does not stay open when the table cannot be found.
    EXPECT_FALSE(media.open);
    EXPECT_FALSE(G_bGameON);
    EXPECT_FALSE(game.G_bMouseDeviceCreated);
}

TEST_F(Devices, TheMouseTogglesAndItsStopLeavesThePhaseListHidden)
{
    devices.StartOrStopMouse();
    EXPECT_TRUE(G_bGameON);
    EXPECT_TRUE(mouse->IsAcquired());
    EXPECT_EQ(game.G_lDevice, 1);
    devices.StartOrStopMouse();
    EXPECT_FALSE(G_bGameON);
    EXPECT_EQ(devices.device(), nullptr);
    EXPECT_FALSE(scene.pbSurface()->isVisibleTo(&main));
    // The joystick's stop brings the list back; the mouse's does not.
    EXPECT_FALSE(PhasesShown());
    EXPECT_FALSE(game.G_bMouseDeviceCreated);
}

// SDL's virtual joystick is unplugged while the game waits for its start: the game mode ends at
// once and the analyst is told; plugged in again it starts as before.
TEST_F(Devices, AnUnpluggedJoystickIsToldAndStartsAgainOncePluggedIn)
{
    // The second round shows that the loss left nothing behind that would block a new start.
    for (int plug = 0; plug < 2; ++plug) {
        SCOPED_TRACE(plug);
        const int index = PlugVirtualJoystick();
        ASSERT_GE(index, 0) << SDL_GetError();
        dialogs.clear();
        devices.mAcquireOrPollJoystick();
        ASSERT_TRUE(devices.DeviceStarted()) << dialogs.messageTexts().join("; ").toStdString();
        ASSERT_TRUE(G_bGameON);
        SDL_JoystickDetachVirtual(index);
        // The loss is not noticed within the detach call itself, so the test waits for the game
        // flag to fall before it checks the rest.
        EXPECT_TRUE(WaitUntil([this] { return !G_bGameON; }));
        EXPECT_FALSE(devices.DeviceStarted());
        EXPECT_FALSE(game.G_bJoystickAcquired);
        EXPECT_EQ(devices.device(), nullptr);
        EXPECT_FALSE(scene.pbSurface()->isVisibleTo(&main));
        // Exactly one message is required, which also makes the index 0 below valid.
        ASSERT_EQ(dialogs.messageTexts().size(), 1);
        EXPECT_TRUE(dialogs.messageTexts()[0].startsWith("The joystick ("))
            << dialogs.messageTexts()[0].toStdString();
        EXPECT_TRUE(dialogs.messageTexts()[0].contains("was lost: the game is stopped."))
            << dialogs.messageTexts()[0].toStdString();
        // The stored name of the lost device is cleared once the analyst has been told.
        EXPECT_TRUE(game.lostDevice.isEmpty());
    }
}
