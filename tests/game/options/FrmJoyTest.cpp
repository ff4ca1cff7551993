/*
 * Opens the joystick options dialog on a fixture's game session and checks what it shows, what it
 * stores and when it starts or stops a joystick. Choices pass from the widgets into game and
 * txtSession, which outlive the dialog, so a second Open shows them again. The test display is fed
 * in two ways, by events through EventTestView and by the poll through PollTestView, and some
 * checks cover where the two differ. Tests with a virtual stick plug it in before they start it
 * and wait for the results, since these arrive through the event loop.
 */
#include "FrmJoy.h"
#include "GameSessionFixture.h"
#include "QStringPrinter.h"

#include <SDL.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class Options : public GameSession
{
protected:
    // The new dialog is built before the assignment destroys the old one. A pointer from an
    // earlier call dangles after that, so the tests take d anew from each call.
    FrmJoy *Open()
    {
        dialog = std::make_unique<FrmJoy>(game, devices, txtSession, &main);
        return dialog.get();
    }
    std::unique_ptr<FrmJoy> dialog;
};

} // namespace

TEST_F(Options, TheFirstOpening)
{
    // The session and the feedback get values other than the defaults, so the checks below show
    // that a first opening overwrites both: "3" becomes "R" and "All" becomes "Text".
    txtSession->setText("3");
    game.G_sFeedback = "All";
    FrmJoy *d = Open();
    EXPECT_EQ(d->windowTitle(), "Joystick Options");
    EXPECT_EQ(d->Combo_Random->currentText(), "R");
    EXPECT_EQ(d->Label_Random2->text(), "Randomized in real time");
    EXPECT_EQ(d->Combo_Feedback->currentText(), "Text");
    EXPECT_EQ(d->Label_Feedback2->text(), "Goal/Save only");
    EXPECT_EQ(txtSession->text(), "R");
    EXPECT_EQ(game.G_sFeedback, "Text");
    EXPECT_EQ(game.G_lFrmJoyFirstLoad, 1);
    EXPECT_EQ(d->txtJoystickLag->text(), "67");
    EXPECT_TRUE(d->chk1[0]->isChecked());
    EXPECT_EQ(d->chk1[0]->text(), "Acquire");
    EXPECT_TRUE(d->chk1[1]->isChecked());
    EXPECT_EQ(d->chk1[1]->text(), "VR Game");
    EXPECT_EQ(d->cmdAcquire[0]->text(), "Acquire");
    EXPECT_FALSE(d->cmdCancel->isVisibleTo(d));
    EXPECT_TRUE(d->frTabs[0]->isVisibleTo(d));
    EXPECT_FALSE(d->frTabs[1]->isVisibleTo(d));
}

TEST_F(Options, ChoicesAreStoredAtOnceAndShownAgain)
{
    FrmJoy *d = Open();
    d->Combo_Random->setCurrentIndex(4);
    // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the test has
    // to emit it for the dialog to store the choice.
    emit d->Combo_Random->activated(4);
    d->Combo_Feedback->setCurrentIndex(4);
    emit d->Combo_Feedback->activated(4);
    d->txtJoystickLag->setText("80");
    EXPECT_EQ(txtSession->text(), "4");
    EXPECT_EQ(game.G_sFeedback, "All");
    EXPECT_EQ(game.G_lJoystickLag, 80);
    d->close();
    // G_lFrmJoyFirstLoad is set by now, so this opening reads the stored values back instead of
    // applying the defaults.
    d = Open();
    EXPECT_EQ(d->Combo_Random->currentText(), "4");
    EXPECT_EQ(d->Label_Random2->text(), "Trials 1-16 in order");
    EXPECT_EQ(d->Combo_Feedback->currentText(), "All");
    EXPECT_EQ(d->Label_Feedback2->text(), "Text Full + Graphical");
    EXPECT_EQ(d->txtJoystickLag->text(), "80");
}

TEST_F(Options, ThePollIsForTheTestOnly)
{
    joysticks = 1;
    FrmJoy *d = Open();
    // Unticking the first box switches from events to the poll. That also unticks and disables the
    // second box, because a game can't be run by the poll.
    d->chk1[0]->setChecked(false);
    EXPECT_EQ(d->chk1[0]->text(), "Poll");
    EXPECT_EQ(d->cmdAcquire[0]->text(), "Poll");
    EXPECT_FALSE(d->chk1[1]->isChecked());
    EXPECT_FALSE(d->chk1[1]->isEnabled());
    EXPECT_EQ(d->chk1[1]->text(), "Test");
    d->cmdAcquire[0]->click();
    // Both boxes are unticked at this point, and each field records that as 1.
    EXPECT_EQ(game.G_lFrmJoyChk0, 1);
    EXPECT_EQ(game.G_lFrmJoyChk1, 1);
    EXPECT_TRUE(devices.mTimerJoy()->isActive());
    EXPECT_EQ(d->windowTitle(), "Joystick Polling");
    EXPECT_FALSE(d->cmdOK->isEnabled());

    // Closing while the joystick runs stops it first.
    d->close();
    EXPECT_FALSE(game.G_bJoystickAcquired);
    EXPECT_FALSE(devices.mTimerJoy()->isActive());
    EXPECT_EQ(devices.device(), nullptr);

    d = Open();
    EXPECT_FALSE(d->chk1[0]->isChecked());
    EXPECT_EQ(d->chk1[0]->text(), "Poll");
    EXPECT_FALSE(d->chk1[1]->isChecked());
    EXPECT_FALSE(d->chk1[1]->isEnabled());
}

TEST_F(Options, TheTestDisplayShowsTheHighestButtonAndKeepsIt)
{
    FrmJoy *d = Open();
    JoystickState state;
    state.x = 100;
    state.buttons[0] = 0x80;
    state.buttons[2] = 0x80;
    d->ShowTest(EventTestView(state));
    // Buttons 0 and 2 are down; the highest index wins and is shown counted from 1, so 2 becomes
    // 3.
    EXPECT_EQ(d->lblJoy[3]->text(), "Button Number: 3");
    EXPECT_EQ(d->lblJoy[0]->text(), "X: 100");
    EXPECT_EQ(d->lbl2->palette().color(QPalette::Window), QColor(0, 0, 255));
    // A state with no button down clears neither the number nor the colour when it comes from an
    // event.
    d->ShowTest(EventTestView(JoystickState{}));
    EXPECT_EQ(d->lblJoy[3]->text(), "Button Number: 3");
    EXPECT_EQ(d->lbl2->palette().color(QPalette::Window), QColor(0, 0, 255));

    // The poll shows the button mask; two buttons together keep the colour, none is red.
    JoystickState both;
    both.buttons[0] = both.buttons[1] = 0x80;
    d->ShowTest(PollTestView(both));
    EXPECT_EQ(d->lblJoy[3]->text(), "Button Number: 3");
    EXPECT_EQ(d->lblJoy[4]->text(), "Buttons: 2");
    EXPECT_EQ(d->lbl2->palette().color(QPalette::Window), QColor(0, 0, 255));
    // Here the poll differs from the events: with no button down it paints the indicator red.
    d->ShowTest(PollTestView(JoystickState{}));
    EXPECT_EQ(d->lbl2->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(d->lblJoy[9]->text(), "size: 52");
}

// SDL's virtual joystick moves the test's indicator from the box's corner, 233 pixels for a
// whole axis, by its events and by the poll alike.
TEST_F(Options, TheIndicatorFollowsTheStick)
{
    const int index = PlugVirtualJoystick();
    ASSERT_GE(index, 0) << SDL_GetError();
    FrmJoy *d = Open();
    devices.callback().ShowJoystickTest = [d](const JoystickState &state) {
        d->ShowTest(EventTestView(state));
    };
    pollTest = [d](const JoystickState &state) {
        d->ShowTest(PollTestView(state));
    };
    struct Case
    {
        Sint16 x, y; // SDL's axes, -32768 to 32767
        QPoint moved;
    };
    // A centred axis is 32768 of 65535 after the shift to 0, and 32768 * 233 / 65535 = 116.5,
    // which rounds to 117. The ends of the axis give 0 and 233.
    const Case cases[] = {{32767, 0, {233, 117}}, {-32768, 32767, {0, 233}}, {0, -32768, {117, 0}}};
    for (const bool poll : {false, true}) {
        SCOPED_TRACE(poll ? "poll" : "events");
        d->chk1[0]->setChecked(!poll);
        d->chk1[1]->setChecked(false);
        d->cmdAcquire[0]->click();
        ASSERT_TRUE(game.G_bJoystickAcquired) << dialogs.messageTexts().join("; ").toStdString();
        // Each pass opens the stick anew, and SDL finds only an open one, so the lookup is
        // repeated after every start.
        SDL_Joystick *stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_TRUE(stick);
        for (const Case &c : cases) {
            SDL_JoystickSetVirtualAxis(stick, 0, c.x);
            SDL_JoystickSetVirtualAxis(stick, 1, c.y);
            const QPoint expected = d->pb1->pos() + c.moved;
            // The two axes are set one after the other and may also show one after the other, so a
            // position with only one of them moved has to be waited out.
            EXPECT_TRUE(WaitUntil([&] { return d->lbl2->pos() == expected; }))
                << c.x << ", " << c.y << ": " << d->lbl2->x() << ", " << d->lbl2->y();
        }
        d->cmdAcquire[1]->click();
        EXPECT_FALSE(game.G_bJoystickAcquired);
    }
    SDL_JoystickDetachVirtual(index);
}

// The joystick of the test is unplugged: the analyst is told once, and neither End nor closing
// the dialog starts a joystick again.
TEST_F(Options, AnUnpluggedTestJoystickIsNotStartedAgainByEnd)
{
    const int index = PlugVirtualJoystick();
    ASSERT_GE(index, 0) << SDL_GetError();
    FrmJoy *d = Open();
    d->chk1[1]->setChecked(false);
    d->cmdAcquire[0]->click();
    ASSERT_TRUE(game.G_bJoystickAcquired);
    SDL_JoystickDetachVirtual(index);
    // The loss is noticed while the event loop runs, so the flag can't be checked right after the
    // detach.
    ASSERT_TRUE(WaitUntil([this] { return !game.G_bJoystickAcquired; }));
    EXPECT_EQ(dialogs.messageTexts().size(), 1);

    // Plugged in again before End: End still only resets the dialog.
    const int again = PlugVirtualJoystick();
    d->cmdAcquire[1]->click();
    EXPECT_FALSE(game.G_bJoystickAcquired);
    EXPECT_EQ(devices.device(), nullptr);
    EXPECT_TRUE(d->cmdAcquire[0]->isEnabled());
    d->close();
    EXPECT_FALSE(game.G_bJoystickAcquired);
    // Still one message: neither End nor closing reports the loss a second time.
    EXPECT_EQ(dialogs.messageTexts().size(), 1);
    SDL_JoystickDetachVirtual(again);
}
