/*
 * Drives a real chooser window against a hand-built trial and task catalogue, then checks what it
 * stores in the gazes and which services of the main window it calls. The fixture owns that shared
 * state, and many of its service callbacks append a line to one list, so the order of calls can be
 * compared as text. Loading the chooser can itself write to the selected gaze. Tests therefore set
 * up whatever affects loading first, load, and clear the list before the action they examine.
 * After an unload, the next load builds a new chooser.
 */
#include "ChooseLocationLoader.h"
#include "ErrorLog.h"
#include "FrmChooseLocation.h"
#include "ScriptedDialogs.h"
#include "TestHome.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in QString's own
// namespace, the global one, and not in the unnamed namespace below. Being inline, the same
// definition may appear in several source files of one program.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// On the indicator: a click beside a short caption misses the button.
void Click(QRadioButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Qt gives keyboard focus only to widgets of the active window, so tests that check focus or send
// keys call this first. A failed ASSERT_TRUE returns from this helper only, and it needs a
// function that returns void.
void ShowActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// The order matters to the tests: index 0 is the location that loading stores, one step down
// reaches "Goal*", and index 2 is "Ball".
const QStringList kLocations{QStringLiteral("Left"), QStringLiteral("Goal*"),
                             QStringLiteral("Ball")};

// A main window of the shared state and its services, recording every call the chooser makes.
class ChooserTest : public ::testing::Test
{
protected:
    ChooserTest()
    {
        // Reports go to a file in the test's own home directory, which ErrorLogText() reads back.
        // The path is set before a chooser exists, because loading may already log.
        ErrorLog().G_sAppPathDebugFilename = home.file(QStringLiteral("dbg.fvl"));
        main.setGeometry(200, 700, 500, 300);
        TaskRecord task;
        for (const QString &location : kLocations)
            task.GazeLocations.append(location);
        // The two inserts leave a record without locations at index 0 and the one with three
        // locations at index 1, which becomes the active task. A test gets a task without
        // locations by switching the index to 0.
        catalogue.G_tTasks.insert(catalogue.G_tTasks.begin(), TaskRecord{});
        catalogue.G_tTasks.insert(catalogue.G_tTasks.begin() + 1, task);
        catalogue.G_lActiveTaskIndex = 1;
        SetGazes(3);
    }

    // Gazes are numbered from 1, and the record's count and G_lNumberOfGazes have to change
    // together: AddOneGazeLocation compares the selected number with the latter and resizes the
    // former. Recreating the list also gives tests that loop over cases blank gazes again.
    void SetGazes(long count)
    {
        trial.Gaze.recreate(count);
        G_lNumberOfGazes = count;
    }

    // The callbacks capture the fixture and not its current values, so a test can change the
    // selected gaze or a flag after loading and the chooser sees the change at its next call.
    ChooserServices Services()
    {
        ChooserServices s;
        s.udGazeNum = [this] {
            return udGazeNum;
        };
        s.G_bMotorPhasesCoded = [this] {
            return G_bMotorPhasesCoded;
        };
        // Grows the list by one gaze, and only when the selection stands directly behind the last
        // one. With 3 gazes, selecting 4 adds a gaze, while selecting 2 changes nothing.
        s.AddOneGazeLocation = [this] {
            if (udGazeNum == G_lNumberOfGazes + 1) {
                ++G_lNumberOfGazes;
                trial.Gaze.resize(G_lNumberOfGazes);
            }
        };
        s.txtGazeResult = [this](int index, const QString &text) {
            calls << QStringLiteral("txtGazeResult %1 %2").arg(index).arg(text);
        };
        // The call is recorded before the exception is thrown, so a refused update still shows up
        // in the list.
        s.UpdateFlexGrid = [this](long column, const QString &caller) {
            calls << QStringLiteral("UpdateFlexGrid %1 %2").arg(column).arg(caller);
            if (failUpdateFlexGrid)
                throw std::runtime_error("grid refused");
        };
        s.HighlightFlexgrid = [this](short kind, short number) {
            calls << QStringLiteral("HighlightFlexgrid %1 %2").arg(kind).arg(number);
        };
        s.ReturnFocusToMain = [this] {
            calls << QStringLiteral("ReturnFocusToMain");
        };
        s.FocusMain = [this] {
            calls << QStringLiteral("FocusMain");
        };
        s.EnableMain = [this] {
            calls << QStringLiteral("EnableMain");
        };
        s.cmdPauseEnabled = [this] {
            return cmdPauseEnabled;
        };
        s.cmdPlayEnabled = [this] {
            return cmdPlayEnabled;
        };
        s.HScroll1Enabled = [this] {
            return HScroll1Enabled;
        };
        s.SetFrAdvFlag = [this](bool on) {
            calls << QStringLiteral("bFrAdvFlag %1").arg(on ? "true" : "false");
        };
        s.Play = [this] {
            calls << QStringLiteral("Play");
        };
        s.Pause = [this] {
            calls << QStringLiteral("Pause");
        };
        s.FrAdv = [this] {
            calls << QStringLiteral("FrAdv");
        };
        s.FrBack = [this] {
            calls << QStringLiteral("FrBack");
        };
        return s;
    }

    FrmChooseLocation *Load() { return loader.frmChooseLocation(); }

    const CodedEvent &Gaze(long k) const { return trial.Gaze[k]; }
    QString ErrorLogText() const { return QString::fromLatin1(FileBytes(home.file("dbg.fvl"))); }

    TestHome home;
    QWidget main;
    TrialRecord trial;
    TaskCatalogue catalogue;
    ChooserPlace place;
    ScriptedDialogs dialogs;
    // With these defaults an uncoded gaze in the middle of three is selected, so tests can check
    // that its neighbours stay untouched.
    long udGazeNum = 2;
    long G_lNumberOfGazes = 0;
    bool G_bMotorPhasesCoded = true;
    bool failUpdateFlexGrid = false;
    bool cmdPauseEnabled = false;
    bool cmdPlayEnabled = true;
    bool HScroll1Enabled = true;
    QStringList calls;
    // Declared after everything its factory uses. Members are destroyed in reverse order, so the
    // loader goes first, while the main window, the records and the dialogs still exist.
    ChooseLocationLoader loader{[this] {
        return new FrmChooseLocation(&main, ChooserState{trial, catalogue, place}, Services(),
                                     dialogs);
    }};
};

TEST_F(ChooserTest, LoadingStoresFixationAndTheFirstLocationInAnUncodedGaze)
{
    FrmChooseLocation *chooser = Load();

    EXPECT_EQ(Gaze(2).sType, "Fixation");
    EXPECT_EQ(Gaze(2).sLocation, "Left");
    EXPECT_EQ(Gaze(1), CodedEvent{});
    EXPECT_TRUE(chooser->optGazeType(0)->isChecked());
    // Both texts are updated before the grid, and the highlight comes last. ReturnFocusToMain is
    // missing here, although the flag checked below is already true: it takes effect from the next
    // apply on.
    EXPECT_EQ(calls, (QStringList{"txtGazeResult 2 Left", "txtGazeResult 1 Fixation",
                                  "UpdateFlexGrid 1 OKButton Click", "HighlightFlexgrid 2 2"}))
        << "the focus stays where it is while the chooser loads";
    EXPECT_TRUE(chooser->bReturnFocusAfterApply());
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(chooser->OKButton()->isVisibleTo(chooser));
    EXPECT_TRUE(chooser->txtLocations()->isReadOnly());
    EXPECT_EQ(chooser->windowTitle(), "Gaze Location");
}

TEST_F(ChooserTest, LoadingBeforeThePhasesAreCodedStoresOnlyTheType)
{
    // Has to be cleared before loading, since loading itself decides whether the location is
    // stored along with the type.
    G_bMotorPhasesCoded = false;
    Load();

    EXPECT_EQ(Gaze(2).sType, "Fixation");
    EXPECT_EQ(Gaze(2).sLocation, "");
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ChooserTest, LoadingOnePastTheLastGazeAddsThatGaze)
{
    // One more than the 3 gazes of the fixture, the single position at which AddOneGazeLocation
    // extends the list.
    udGazeNum = 4;
    Load();

    ASSERT_EQ(trial.Gaze.count(), 4);
    EXPECT_EQ(Gaze(4).sType, "Fixation");
    EXPECT_EQ(Gaze(4).sLocation, "Left");
}

TEST_F(ChooserTest, LoadingOnlyShowsAGazeThatIsAlreadyCoded)
{
    // A gaze counts as coded as soon as either its type or its location is filled in. A type that
    // matches no button, such as "" or "Fix", shows button 0, but the stored text must stay as it
    // was and not turn into "Fixation".
    struct Case
    {
        QString sType;
        QString sLocation;
        int button;
        QString text;
    };
    const Case cases[] = {
        {"Tracking", "Ball", 1, "Ball"}, {"Blink", "Goal*", 3, "Goal*"}, {"Saccade", "", 2, ""},
        {"", "Door", 0, "Door"},         {"Fix", "Ball", 0, "Ball"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sType.toStdString() + "/" + c.sLocation.toStdString());
        // Each case needs a chooser that loads with the gaze already filled in, so the previous
        // one has to go first. On the first pass nothing is loaded and the call has no effect.
        loader.Unload();
        trial.Gaze[2].sType = c.sType;
        trial.Gaze[2].sLocation = c.sLocation;
        calls.clear();

        FrmChooseLocation *chooser = Load();

        EXPECT_EQ(Gaze(2).sType, c.sType);
        EXPECT_EQ(Gaze(2).sLocation, c.sLocation);
        EXPECT_TRUE(chooser->optGazeType(c.button)->isChecked());
        EXPECT_EQ(chooser->cboLocations()->currentText(), c.text);
        EXPECT_FALSE(calls.contains("UpdateFlexGrid 1 OKButton Click"));
    }
}

TEST_F(ChooserTest, LoadingPlacesItAboveTheMainWindowAtTheScreensRightEdge)
{
    FrmChooseLocation *chooser = Load();
    const QRect frame = chooser->frameGeometry();

    // right() and bottom() name the last pixel inside the frame, hence the added 1. The fixture
    // puts the main window at y = 700 to leave room above it for the chooser.
    EXPECT_EQ(frame.right() + 1, main.screen()->geometry().width());
    EXPECT_EQ(frame.bottom() + 1, main.frameGeometry().top());
}

TEST_F(ChooserTest, TheLocationListHoldsTheActiveTasksLocationsInOrder)
{
    FrmChooseLocation *chooser = Load();
    QComboBox *list = chooser->cboLocations();

    ASSERT_EQ(list->count(), kLocations.size());
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->itemText(i), kLocations[i]);
    EXPECT_EQ(list->currentText(), "Left");
}

TEST_F(ChooserTest, ATaskWithoutLocationsLeavesTheListEmptyAndLogsIt)
{
    catalogue.G_lActiveTaskIndex = 0;
    FrmChooseLocation *chooser = Load();

    EXPECT_EQ(chooser->cboLocations()->count(), 0);
    EXPECT_EQ(chooser->cboLocations()->currentText(), "");
    EXPECT_TRUE(ErrorLogText().contains("Error: SetLocations "));
    // The missing locations are reported in the log alone; no message box may interrupt loading.
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ChooserTest, TheTaskManagersRefillKeepsTheText)
{
    FrmChooseLocation *chooser = Load();
    chooser->cboLocations()->setEditText("Door");
    // Replaces the locations behind the chooser's back, shorter and in another order. The typed
    // "Door" is in neither list, so it survives only if the refill puts the edit text back without
    // selecting an entry.
    catalogue.G_tTasks[1].GazeLocations.clear();
    catalogue.G_tTasks[1].GazeLocations.append("Ball");
    catalogue.G_tTasks[1].GazeLocations.append("Left");
    calls.clear();

    chooser->RefillLocations();

    QComboBox *list = chooser->cboLocations();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), "Ball");
    EXPECT_EQ(list->itemText(1), "Left");
    EXPECT_EQ(list->currentText(), "Door");
    EXPECT_TRUE(calls.isEmpty()) << "a refill applies nothing";
}

TEST_F(ChooserTest, PickingALocationAppliesItOnceThePhasesAreCoded)
{
    for (bool coded : {true, false}) {
        SCOPED_TRACE(coded);
        loader.Unload();
        SetGazes(3);
        FrmChooseLocation *chooser = Load();
        // Changed after loading, so both passes start from the same fully loaded chooser and
        // differ only in how the pick is handled.
        G_bMotorPhasesCoded = coded;
        trial.Gaze[2].sLocation = "Left";
        calls.clear();

        // Setting the index from code does not emit activated(), which Qt reserves for a choice by
        // the user, so the test emits it itself. Index 2 counts from 0 and means "Ball".
        chooser->cboLocations()->setCurrentIndex(2);
        emit chooser->cboLocations()->activated(2);

        EXPECT_EQ(Gaze(2).sLocation, coded ? "Ball" : "Left");
        EXPECT_EQ(calls.contains("UpdateFlexGrid 1 OKButton Click"), coded);
    }
}

TEST_F(ChooserTest, TheTypeButtonsWriteTheTypeOfTheSelectedGaze)
{
    // "Blink" and "Other" overwrite the location with their own name, both in the gaze and in the
    // box. The other three types keep the "Goal*" entered before the click.
    struct Case
    {
        int button;
        QString sType;
        QString sLocation;
    };
    const Case cases[] = {
        {1, "Tracking", "Goal*"}, {2, "Saccade", "Goal*"},         {3, "Blink", "Blink"},
        {4, "Other", "Other"},    {5, "Travel Fixation", "Goal*"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sType.toStdString());
        loader.Unload();
        SetGazes(3);
        FrmChooseLocation *chooser = Load();
        ShowActive(chooser);
        chooser->cboLocations()->setEditText("Goal*");
        calls.clear();

        Click(chooser->optGazeType(c.button));

        EXPECT_EQ(Gaze(2).sType, c.sType);
        EXPECT_EQ(Gaze(2).sLocation, c.sLocation);
        EXPECT_EQ(chooser->cboLocations()->currentText(), c.sLocation);
        // Same sequence as during loading, now followed by the return of focus to the main window.
        EXPECT_EQ(calls,
                  (QStringList{"txtGazeResult 2 " + c.sLocation, "txtGazeResult 1 " + c.sType,
                               "UpdateFlexGrid 1 OKButton Click", "HighlightFlexgrid 2 2",
                               "ReturnFocusToMain"}));
        EXPECT_EQ(QApplication::focusWidget(), chooser->cboLocations())
            << "the location is picked next";
        EXPECT_EQ(Gaze(1), CodedEvent{});
        EXPECT_EQ(Gaze(3), CodedEvent{});
    }
}

TEST_F(ChooserTest, BeforeThePhasesAreCodedATypeButtonStoresOnlyTheType)
{
    FrmChooseLocation *chooser = Load();
    G_bMotorPhasesCoded = false;
    // Differs from the "Left" in the box, so a location written by mistake would be noticed.
    trial.Gaze[2].sLocation = "Ball";
    calls.clear();

    Click(chooser->optGazeType(2));

    EXPECT_EQ(Gaze(2).sType, "Saccade");
    EXPECT_EQ(Gaze(2).sLocation, "Ball");
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ChooserTest, ClickingTheSetTypeAgainStoresATypedLocation)
{
    FrmChooseLocation *chooser = Load();
    chooser->cboLocations()->setEditText("Door");

    // Loading has already checked button 0, so this click does not change its state and Qt emits
    // no toggled() signal. Storing the text must therefore depend on the click itself. The typed
    // "Door" goes into the gaze but is not added to the list.
    Click(chooser->optGazeType(0));

    EXPECT_EQ(Gaze(2).sType, "Fixation");
    EXPECT_EQ(Gaze(2).sLocation, "Door");
    EXPECT_EQ(chooser->cboLocations()->count(), kLocations.size());
}

TEST_F(ChooserTest, AFailingLiveRowUpdateStillStoresTheChoiceAndIsShown)
{
    FrmChooseLocation *chooser = Load();
    // Set after loading, which updates the grid too and would otherwise fail first and add a
    // message of its own.
    failUpdateFlexGrid = true;
    chooser->cboLocations()->setEditText("Ball");
    calls.clear();

    Click(chooser->optGazeType(1));

    EXPECT_EQ(Gaze(2).sType, "Tracking");
    EXPECT_EQ(Gaze(2).sLocation, "Ball");
    // The highlight comes after the grid update in the sequence, so its presence shows that the
    // exception is caught around that step and does not end the whole handler.
    EXPECT_TRUE(calls.contains("HighlightFlexgrid 2 2")) << "the steps after it still run";
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith("OKButton_ClickError number: 0 "));
    EXPECT_TRUE(ErrorLogText().contains("OKButton_ClickError number: 0 grid refused."));
}

TEST_F(ChooserTest, CloseEnablesTheMainWindowAndTheNextReferenceLoadsAfresh)
{
    FrmChooseLocation *chooser = Load();
    ShowActive(chooser);
    Click(chooser->optGazeType(2));
    // Typed but never applied: closing must not write it to the gaze.
    chooser->cboLocations()->setEditText("Door");
    main.setEnabled(false);
    calls.clear();

    QTest::mouseClick(chooser->CancelButton(), Qt::LeftButton);

    EXPECT_TRUE(calls.contains("EnableMain"));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(loader.IsLoaded());
    EXPECT_EQ(Gaze(2).sType, "Saccade") << "closing writes nothing";

    // Gaze 3 is still uncoded, so a new chooser has to store the defaults in it. One that kept its
    // old state would show "Saccade" and "Door" instead.
    udGazeNum = 3;
    FrmChooseLocation *fresh = Load();
    EXPECT_TRUE(fresh->optGazeType(0)->isChecked());
    EXPECT_EQ(fresh->cboLocations()->currentText(), "Left");
    EXPECT_EQ(Gaze(3).sType, "Fixation");
}

// Destroying the window while an edited location box has the focus: the focus leaving it
// reports the location as activated, after the chooser's own part is gone.
TEST_F(ChooserTest, NoHandlerRunsOnceTheWindowIsBeingDestroyed)
{
    FrmChooseLocation *chooser = Load();
    ShowActive(chooser);
    // Focus and a changed text together set up the case: when the window is torn down the edit
    // field loses the focus, and the combo box may then emit its signal while the chooser is half
    // destroyed.
    chooser->cboLocations()->lineEdit()->setFocus();
    chooser->cboLocations()->setEditText("Ball");
    const QString stored = Gaze(2).sLocation;
    calls.clear();

    delete chooser;

    // The window was deleted directly and not through Unload(), so the loader has to notice that
    // its object is gone.
    EXPECT_FALSE(loader.IsLoaded());
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(Gaze(2).sLocation, stored);
}

TEST_F(ChooserTest, UnloadingWhenNotLoadedDoesNothing)
{
    loader.Unload();

    EXPECT_FALSE(loader.IsLoaded());
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ChooserTest, TheRememberedPlaceAppliesOnce)
{
    FrmChooseLocation *chooser = Load();
    // The first number is the top and the second the left edge: {300, 150} puts the frame at x =
    // 150, y = 300. The flag requests the move and is cleared once it has been used.
    place = {300, 150, true};

    chooser->ShowChooseLocation();

    EXPECT_EQ(chooser->frameGeometry().topLeft(), QPoint(150, 300));
    EXPECT_FALSE(place.G_bRestoreChooseLocation);
    EXPECT_EQ(chooser->txtLocations()->text(), "Gaze 2");
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(calls.last(), "ReturnFocusToMain");

    // Stands for a move by the user. With the flag cleared, showing the window again must leave it
    // there and only update the caption.
    chooser->move(40, 50);
    udGazeNum = 3;
    chooser->ShowChooseLocation();

    EXPECT_EQ(chooser->pos(), QPoint(40, 50));
    EXPECT_EQ(chooser->txtLocations()->text(), "Gaze 3");
}

TEST_F(ChooserTest, ThePlaybackKeysReachTheMainWindow)
{
    // Enter pauses if pausing is enabled, otherwise plays if that is enabled, and hands the focus
    // to the main window even if neither is. The arrow keys step one frame, but only while the
    // position bar is enabled. Another key calls no service at all.
    struct Case
    {
        const char *name;
        Qt::Key key;
        bool pauseEnabled;
        bool playEnabled;
        bool scrollEnabled;
        QStringList expected;
    };
    const Case cases[] = {
        {"Enter while playing",
         Qt::Key_Return,
         true,
         false,
         true,
         {"bFrAdvFlag false", "Pause", "FocusMain"}},
        {"Enter while paused", Qt::Key_Return, false, true, true, {"Play", "FocusMain"}},
        {"Enter with nothing enabled", Qt::Key_Enter, false, false, true, {"FocusMain"}},
        {"Left", Qt::Key_Left, false, true, true, {"bFrAdvFlag true", "FrBack", "FocusMain"}},
        {"Right", Qt::Key_Right, false, true, true, {"bFrAdvFlag true", "FrAdv", "FocusMain"}},
        {"Right without a position bar", Qt::Key_Right, false, true, false, {"FocusMain"}},
        {"another key", Qt::Key_A, false, true, true, {}},
    };
    FrmChooseLocation *chooser = Load();
    ShowActive(chooser);
    // These widgets would use the keys themselves: arrows move the cursor in a text field and
    // change the choice within a group of radio buttons. The chooser has to take the keys before
    // any of them does.
    for (QWidget *target : std::initializer_list<QWidget *>{
             chooser->cboLocations(), chooser->optGazeType(1), chooser->txtLocations()}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(target->objectName().toStdString() + ": " + c.name);
            cmdPauseEnabled = c.pauseEnabled;
            cmdPlayEnabled = c.playEnabled;
            HScroll1Enabled = c.scrollEnabled;
            calls.clear();

            target->setFocus();
            QTest::keyClick(QApplication::focusWidget(), c.key);

            EXPECT_EQ(calls, c.expected);
        }
    }
    EXPECT_EQ(Gaze(2).sType, "Fixation") << "Left and Right never move through the types";
}

TEST_F(ChooserTest, DownInTheListAppliesTheNextLocationAndKeepsTheFocus)
{
    FrmChooseLocation *chooser = Load();
    ShowActive(chooser);
    chooser->cboLocations()->setFocus();
    calls.clear();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);

    // While the user walks through the list with the keys, an apply must not pull the focus away,
    // or the next key press would miss the list. The flag stays off until a playback key, Right
    // below, turns it on again.
    EXPECT_FALSE(chooser->bReturnFocusAfterApply());
    EXPECT_EQ(Gaze(2).sLocation, "Goal*");
    EXPECT_TRUE(calls.contains("UpdateFlexGrid 1 OKButton Click"));
    EXPECT_FALSE(calls.contains("ReturnFocusToMain"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);

    EXPECT_TRUE(chooser->bReturnFocusAfterApply());
    EXPECT_TRUE(calls.contains("FrAdv"));
}

TEST_F(ChooserTest, SelectingACodedGazeOnlyShowsIt)
{
    FrmChooseLocation *chooser = Load();
    // The values are type, location, onset, offset and duration. "Fix" matches no type exactly, so
    // gaze 1 shows button 0 and still keeps its text.
    trial.Gaze[3] = {"Blink", "Left", 100, 200, 100};
    trial.Gaze[1] = {"Fix", "Ball", 0, 50, 50};
    struct Case
    {
        long n;
        int button;
        QString text;
    };
    for (const Case &c : {Case{3, 3, "Left"}, Case{1, 0, "Ball"}}) {
        SCOPED_TRACE(c.n);
        // Comparing the whole record also catches a change to the times, not just to type and
        // location.
        const CodedEvent before = trial.Gaze[c.n];
        udGazeNum = c.n;
        calls.clear();

        chooser->FollowSelectedGaze();

        EXPECT_EQ(Gaze(c.n), before);
        EXPECT_EQ(chooser->txtLocations()->text(), QStringLiteral("Gaze %1").arg(c.n));
        EXPECT_TRUE(chooser->optGazeType(c.button)->isChecked());
        EXPECT_EQ(chooser->cboLocations()->currentText(), c.text);
        EXPECT_TRUE(calls.isEmpty());
    }
}

TEST_F(ChooserTest, SelectingAnUncodedGazeMakesItAFixation)
{
    FrmChooseLocation *chooser = Load();
    // Puts the chooser on "Saccade" first, so the test shows that the new selection starts from
    // "Fixation" and does not inherit the button of the gaze before it.
    Click(chooser->optGazeType(2));
    udGazeNum = 3;
    calls.clear();

    chooser->FollowSelectedGaze();

    EXPECT_EQ(Gaze(3).sType, "Fixation");
    // Unlike loading, which stores the first location, following the selection leaves the location
    // empty for the user to choose.
    EXPECT_EQ(Gaze(3).sLocation, "");
    EXPECT_TRUE(chooser->optGazeType(0)->isChecked());
    EXPECT_TRUE(calls.contains("HighlightFlexgrid 2 3"));
    EXPECT_EQ(Gaze(2).sType, "Saccade");
}

TEST_F(ChooserTest, SelectingThePositionAfterTheLastGazeClearsTheLocationText)
{
    FrmChooseLocation *chooser = Load();

    chooser->ClearLocationText();

    EXPECT_EQ(chooser->cboLocations()->currentText(), "");
    EXPECT_EQ(chooser->cboLocations()->count(), kLocations.size());
}

TEST(GazeTypes, TheStoredTypeChoosesTheButtonByExactComparison)
{
    // Letter case, shortened words and trailing spaces all matter: "Blink " is not "Blink". Text
    // without an exact match falls back to index 0, the same as "Fixation".
    const std::pair<QString, int> cases[] = {
        {"Fixation", 0},        {"Tracking", 1}, {"Saccade", 2},  {"Blink", 3}, {"Other", 4},
        {"Travel Fixation", 5}, {"", 0},         {"fixation", 0}, {"Track", 0}, {"Blink ", 0},
    };
    for (const auto &[text, index] : cases)
        EXPECT_EQ(GazeTypeIndex(text), index) << text.toStdString();
    // Looks up the text of each table entry and expects its own index back, which fails if two
    // entries share a text or the table and the lookup drift apart.
    for (int i = 0; i < kGazeTypeCount; ++i)
        EXPECT_EQ(GazeTypeIndex(GazeTypes()[i].text), i);
}

} // namespace
