/*
 * Opens the task manager from the main window's menu, works its controls with key presses, clicks
 * and signals, and checks the result in the widgets, the catalogue in memory, the saved settings
 * and the files of a test home. The fixture writes a catalogue of four tasks before the main
 * window loads, and scripted dialogs answer the prompts and record their texts. Two indexes run
 * through the tests: G_lTaskIndex is the task shown in the manager, G_lActiveTaskIndex the one
 * applied to the main window, and they differ until a switch is applied or the manager closes.
 * Tasks count from 0, but the phases, locations, levels and condition names inside a task count
 * from 1.
 */
#include "QStringPrinter.h"

#include "FrmMain.h"
#include "FrmUserEntered.h"
#include "InfoFile.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "TestHome.h"
#include "TextFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Task A fills every list, B has one phase, C nothing, D the condition names of A.
const QByteArray kCatalogue = "[A]\r\n"
                              "MTOnset=2\r\n"
                              "Phase1=Prep\r\n"
                              "Phase2=Release\r\n"
                              "Phase3=Follow\r\n"
                              "GazeLocation1=Target\r\n"
                              "GazeLocation2=Ball*\r\n"
                              "GazeLocation3=Rim\r\n"
                              "Condition1=Speed,Slow,Fast\r\n"
                              "Condition2=Side,Left,Right,Centre\r\n"
                              "Condition3=Time,Day\r\n"
                              "Condition4=Place,Home\r\n"
                              "Outcome=Hit,Miss\r\n"
                              "[B]\r\n"
                              "MTOnset=1\r\n"
                              "Phase1=Swing\r\n"
                              "GazeLocation1=Club*\r\n"
                              "Condition1=Light,Day,Night\r\n"
                              "[C]\r\n"
                              "MTOnset=0\r\n"
                              "[D]\r\n"
                              "MTOnset=0\r\n"
                              "Condition1=Speed,Walk\r\n"
                              "Condition2=Side\r\n"
                              "Condition3=Time\r\n"
                              "Condition4=Place\r\n";

// Reads what the user sees, top to bottom, so one comparison covers the texts, their order and
// their number.
QStringList Rows(const QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows.append(list->item(i)->text());
    return rows;
}

// Copies a list that starts at 1 into one that starts at 0; the loop therefore runs up to and
// including count(). Tests pair it with Rows to show that the record and the widget agree.
QStringList Items(const OneBasedList<QString> &items)
{
    QStringList names;
    for (long i = 1; i <= items.count(); ++i)
        names.append(items[i]);
    return names;
}

class TaskManager : public ::testing::Test
{
protected:
    // The file must be in place before MainFormLoad, which takes its tasks from it: the main
    // window starts out with task A.
    void SetUp() override
    {
        WriteBytes(home.file("Files/Info.fvl"), kCatalogue);
        window.MainFormLoad();
        window.show();
    }

    // Goes through the menu action, so the re-reading of the catalogue and any prompt on opening
    // happen as they do for the user. The check is an EXPECT because a fatal assertion can't be
    // used in a function that returns a value.
    FrmUserEntered *Open()
    {
        window.findChild<QAction *>("mnuSportGeneric")->trigger();
        FrmUserEntered *manager = window.taskManager();
        EXPECT_TRUE(manager && manager->isVisible());
        return manager;
    }

    // findChild matches the class as well as the object name, so a control of another class under
    // the same name counts as missing. The search starts at the manager, which must be open.
    template<class Widget> Widget *Find(const QString &name)
    {
        Widget *widget = window.taskManager()->findChild<Widget *>(name);
        if (!widget)
            ADD_FAILURE() << "no control " << name.toStdString();
        return widget;
    }
    // List 0 holds the tasks, 1 the phases and 2 the gaze locations of the selected task; the
    // entry boxes carry the same numbers.
    QListWidget *List(int i) { return Find<QListWidget>(QStringLiteral("lstUserInfo_%1").arg(i)); }
    QLineEdit *Entry(int i) { return Find<QLineEdit>(QStringLiteral("txtUserInfo_%1").arg(i)); }
    // Boxes 0 to 3 hold the condition names, box i matching ConditionNames[i + 1]. Box 4 is
    // different: it adds a level to the condition being shown.
    QLineEdit *Condition(int i) { return Find<QLineEdit>(QStringLiteral("txtCond_%1").arg(i)); }
    QString Caption(const char *label) { return Find<QLabel>(label)->text(); }

    // setText replaces the whole text at once, without single keystrokes, and Return then commits
    // it. A test of characters refused while typing needs keyClicks instead.
    void Type(QLineEdit *box, const QString &text)
    {
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    void Key(QListWidget *list, Qt::Key key) { QTest::keyClick(list, key); }
    // Hands the box the event directly, so the result doesn't depend on the window being active or
    // on where the focus really is. sendEvent returns after delivery, which is why a local event
    // is enough.
    void LeaveBox(QLineEdit *box)
    {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
    // Signals a change only if the row differs from the current one; choosing the same row again
    // does nothing.
    void Select(QListWidget *list, int row) { list->setCurrentRow(row); }
    // Returns a reference, so tests can also write to the record. The index just past the last
    // task reaches the spare record that the next new task will use.
    TaskRecord &Task(long t) { return window.catalogue().Task(t); }
    // Reads the names from the catalogue rather than from the list widget, so that a deletion can
    // be checked on both sides.
    QStringList TaskNames()
    {
        QStringList names;
        for (long t = 0; t < window.catalogue().TaskCount(); ++t)
            names.append(Task(t).Name);
        return names;
    }

    // Members are built in this order and destroyed in reverse: the dialogs exist before the
    // window takes their address and outlive it.
    TestHome home;
    ScriptedDialogs dialogs;
    FrmMain window{&dialogs};
};

} // namespace

TEST_F(TaskManager, OpensWithEveryControlInItsPlaceEachTime)
{
    const struct
    {
        const char *name;
        QRect place;
    } controls[] = {
        {"lblTitle", {10, 8, 153, 33}},         {"txtUserInfo_0", {10, 64, 200, 25}},
        {"txtUserInfo_1", {215, 64, 200, 25}},  {"txtUserInfo_2", {420, 64, 200, 25}},
        {"lstUserInfo_0", {10, 88, 200, 164}},  {"lstUserInfo_1", {215, 88, 200, 164}},
        {"lstUserInfo_2", {420, 88, 200, 164}}, {"cmdApply", {539, 264, 81, 25}},
        {"cmdRefresh", {539, 296, 81, 25}},     {"cmdChangeSport", {539, 328, 81, 25}},
        {"cmdOK", {539, 360, 81, 25}},          {"txtCond_0", {40, 317, 200, 20}},
        {"txtCond_1", {40, 337, 200, 20}},      {"txtCond_2", {40, 357, 200, 20}},
        {"txtCond_3", {40, 377, 200, 20}},      {"optCondition_0", {245, 317, 20, 20}},
        {"optCondition_3", {245, 377, 20, 20}}, {"txtCond_4", {265, 317, 160, 20}},
        {"lstCond", {265, 337, 160, 85}},       {"lblAccOpt", {40, 405, 200, 17}},
        {"optCondition_4", {245, 405, 20, 17}},
    };
    // The second round gets a newly built window, which shows that the place and size don't depend
    // on the first opening.
    for (int opening = 0; opening < 2; ++opening) {
        FrmUserEntered *manager = Open();
        EXPECT_EQ(manager->windowTitle(), "Fovelle Solutions - Task Manager");
        EXPECT_EQ(manager->frameGeometry().size(), QSize(640, 485));
        // The numbers assume a screen of 1280 by 1024. Left is 640 / 2 = 320, and top is 539 / 5 =
        // 107 in whole numbers.
        EXPECT_EQ(manager->frameGeometry().topLeft(), QPoint((1280 - 640) / 2, (1024 - 485) / 5));
        EXPECT_FALSE(manager->isModal());
        EXPECT_TRUE(window.isEnabled());
        for (const auto &c : controls)
            EXPECT_EQ(Find<QWidget>(c.name)->geometry(), c.place) << c.name;
        EXPECT_EQ(Find<QWidget>("lblInfoPath")->pos(), QPoint(10, 432));
        EXPECT_EQ(Caption("lblInfoPath"), window.paths().G_sAppPathInfoFilename);
        EXPECT_EQ(Find<QWidget>("lblMTOnset_1")->pos(), QPoint(215, 264));
        for (const char *hidden : {"cmdCancel", "chkAccuracy", "txtAccOpt"})
            EXPECT_TRUE(Find<QWidget>(hidden)->isHidden()) << hidden;
        EXPECT_EQ(Find<QWidget>("lblTitle")->font().pointSizeF(), 14.25);
        EXPECT_TRUE(Find<QWidget>("lblTitle")->font().bold());
        EXPECT_EQ(manager->palette().color(QPalette::Window),
                  window.palette().color(QPalette::Window));
        EXPECT_EQ(List(2)->toolTip(), "Click Item to select, Move Up/Down using Arrow Keys, "
                                      "Double-Click to select as FV location, or Delete <Del>");
        if (opening == 0)
            manager->grab().save(QStringLiteral(FOVELLE_TEST_OUTPUT "/task-manager.png"));
        // Manage again while it is open: the same window, the same place and size.
        Open();
        EXPECT_EQ(window.taskManager(), manager);
        EXPECT_EQ(manager->frameGeometry(), QRect((1280 - 640) / 2, (1024 - 485) / 5, 640, 485));
        EXPECT_EQ(manager->minimumSize(), manager->maximumSize()) << "not resizable";
        Find<QPushButton>("cmdOK")->click();
        QApplication::processEvents();
        // A deferred deletion waits for an event loop that the test never enters, so it is
        // delivered by hand. Without this the closed window would still exist and taskManager()
        // would not be null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window.taskManager());
    }
}

// A window of its own beside the main window, which can come in front of it; a frame with a
// title and a close box only.
TEST_F(TaskManager, HasNoOwnerAndNothingToMinimiseOrMaximiseIt)
{
    FrmUserEntered *manager = Open();
    EXPECT_EQ(manager->parentWidget(), nullptr);
    EXPECT_EQ(manager->windowType(), Qt::Window) << "a dialog would be kept above its program";
    const Qt::WindowFlags flags = manager->windowFlags();
    // This hint switches off the default title bar buttons, so only those asked for by further
    // flags appear.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.openedWindows().Windows().contains(manager)) << "the exit closes it";

    // Qt doesn't close a window without a parent along with another one, so its disappearance
    // shows the program closing it.
    window.close();
    EXPECT_FALSE(manager->isVisible());
}

// Every click on a task shows its condition 1, the task already selected too.
TEST_F(TaskManager, AClickOnTheSelectedTaskShowsItsFirstConditionAgain)
{
    Open();
    // Shows the outcomes first, so that the return to condition 1 is a visible change.
    Find<QRadioButton>("optCondition_4")->click();
    ASSERT_EQ(Rows(Find<QListWidget>("lstCond")), QStringList({"Hit", "Miss"}));
    QListWidget *tasks = List(0);
    ASSERT_EQ(tasks->currentRow(), 0);
    // Row 0 is already current, so this click changes no row and the handler can't rely on that
    // signal alone. The click goes to the viewport because that is the widget receiving the mouse
    // in an item view, and visualItemRect uses its coordinates.
    QTest::mouseClick(tasks->viewport(), Qt::LeftButton, {},
                      tasks->visualItemRect(tasks->item(0)).center());
    EXPECT_TRUE(Find<QRadioButton>("optCondition_0")->isChecked());
    EXPECT_EQ(window.catalogue().G_lCurrentCondition, 1);
    EXPECT_EQ(Rows(Find<QListWidget>("lstCond")), QStringList({"Slow", "Fast"}));

    // A click on another task runs the click once: its critical phase is selected once.
    int phaseClicks = 0;
    // Counted on the phase list, because showing a task selects its critical phase there; a second
    // run of the task click would show up as a further change.
    QObject::connect(List(1), &QListWidget::currentRowChanged, [&] { ++phaseClicks; });
    QTest::mouseClick(tasks->viewport(), Qt::LeftButton, {},
                      tasks->visualItemRect(tasks->item(1)).center());
    EXPECT_EQ(window.catalogue().G_lTaskIndex, 1);
    EXPECT_EQ(phaseClicks, 1);
    EXPECT_EQ(Caption("lblMTOnset_1"), "Swing Offset");
}

TEST_F(TaskManager, OpeningSelectsTheTaskAndItsCriticalPhase)
{
    // With four tasks, 9 is out of range. Opening has to bring both indexes back to a task that
    // exists, and to store that index too.
    window.catalogue().G_lTaskIndex = 9;
    window.catalogue().G_lActiveTaskIndex = 9;
    WriteSetting("UserDataFilePathNowOpen", "somewhere.csv");
    Open();
    EXPECT_EQ(window.catalogue().G_lTaskIndex, 0);
    EXPECT_EQ(window.catalogue().G_lActiveTaskIndex, 0);
    EXPECT_EQ(ReadSetting("LastTaskIndex"), "0");
    EXPECT_EQ(ReadSetting("UserDataFilePathNowOpen"), kDataFileClosed) << "settings saved";
    EXPECT_EQ(Rows(List(0)), QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(List(0)->currentRow(), 0);
    EXPECT_EQ(Rows(List(1)), QStringList({"Prep", "Release", "Follow"}));
    // MTOnset is 2 in the file and counts from 1, so the critical phase Release is on row 1.
    EXPECT_EQ(List(1)->currentRow(), 1);
    EXPECT_EQ(Caption("lblMTOnset_0"), "Critical Movement Onset  = ");
    EXPECT_EQ(Caption("lblMTOnset_1"), "Release Onset");
    EXPECT_EQ(window.catalogue().G_lCurrentCondition, 1);

    Select(List(0), 1);
    EXPECT_EQ(Caption("lblMTOnset_1"), "Swing Offset") << "a one-phase task";
    // C has MTOnset 0, which stands for no critical phase, and no phases to list.
    Select(List(0), 2);
    EXPECT_EQ(Caption("lblMTOnset_1"), "") << "no critical phase";
    EXPECT_EQ(List(1)->count(), 0);
}

TEST_F(TaskManager, TypedEntriesAreAddedToTheSelectedTask)
{
    Open();
    // The new task goes to the end, at index 4, and is selected at once, but it isn't applied: the
    // active index stays 0.
    Type(Entry(0), "E");
    EXPECT_EQ(Rows(List(0)), QStringList({"A", "B", "C", "D", "E"}));
    EXPECT_EQ(List(0)->currentRow(), 4);
    EXPECT_EQ(window.catalogue().G_lTaskIndex, 4);
    EXPECT_EQ(window.catalogue().G_lActiveTaskIndex, 0) << "the main window keeps its task";
    EXPECT_EQ(window.windowTitle(), "Fovelle Solutions - A");
    for (QListWidget *list : {List(1), List(2), Find<QListWidget>("lstCond")})
        EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(window.catalogue().Task(5).MTOnset, 1) << "the fresh spare";
    EXPECT_EQ(Entry(0)->text(), "");

    // A typed location gets a star appended. The text is cut to 30 characters first, so 35 typed
    // characters become 30 plus the star, 31 in all; an empty entry becomes a lone star.
    Type(Entry(2), "Ball");
    Type(Entry(2), QString(35, 'x'));
    Type(Entry(2), "");
    // A task name carries no star and may use all 31 characters. Adding it also moves the
    // selection, so the locations typed before are read from Task(4) and no longer from the list.
    Type(Entry(0), QString(35, 't'));
    Type(Entry(0), "");
    EXPECT_EQ(Items(Task(4).GazeLocations), QStringList({"Ball*", QString(30, 'x') + '*', "*"}));
    EXPECT_EQ(Rows(List(2)).size(), 0) << "the new task F is selected now";
    EXPECT_EQ(Task(5).Name, QString(31, 't'));
    EXPECT_EQ(Task(6).Name, "");
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({"Only 30 Characters can be saved", "Only 31 Characters can be saved"}));

    // The separators of the files and what their code page can't hold are refused as typed.
    dialogs.clear();
    Entry(0)->clear();
    // Typed key by key, because the refusal acts on the single character: the "a" stays and only
    // the bracket is dropped. A bracket ends a section name in the file, and a comma separates a
    // condition from its levels.
    QTest::keyClicks(Entry(0), "a]");
    QTest::keyClicks(Entry(1), "b,");
    EXPECT_EQ(Entry(0)->text(), "a");
    EXPECT_EQ(Entry(1)->text(), "b");
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(dialogs.messages()[0].text.contains("\"]\""));
    EXPECT_TRUE(dialogs.messages()[1].text.contains("comma"));
}

TEST_F(TaskManager, ConditionOptionsShowTheirLevels)
{
    Open();
    Find<QRadioButton>("optCondition_1")->click();
    EXPECT_EQ(Caption("lblConditionLevels"), "Side Options");
    EXPECT_EQ(Rows(Find<QListWidget>("lstCond")), QStringList({"Left", "Right", "Centre"}));
    Find<QRadioButton>("optCondition_4")->click();
    EXPECT_EQ(Caption("lblConditionLevels"), "Outcomes");
    EXPECT_EQ(Rows(Find<QListWidget>("lstCond")), QStringList({"Hit", "Miss"}));
    // Leaves the outcomes first, so that the click on the label has something to change. The label
    // works like the option button beside it.
    Find<QRadioButton>("optCondition_0")->click();
    QTest::mouseClick(Find<QLabel>("lblAccOpt"), Qt::LeftButton);
    EXPECT_EQ(Caption("lblConditionLevels"), "Outcomes");
    // The current condition is the option's number plus one: 1 to 4 are the conditions, 5 the
    // outcomes.
    EXPECT_EQ(window.catalogue().G_lCurrentCondition, 5);

    // A task whose names fill the boxes unchanged keeps the heading the task click gives.
    Select(List(0), 3);
    // The small "o" matters: a task click writes "options", an option button "Options", so the
    // heading tells which of them wrote it last.
    EXPECT_EQ(Caption("lblConditionLevels"), "Speed options");
    EXPECT_EQ(window.catalogue().G_lCurrentCondition, 1);
    EXPECT_EQ(Rows(Find<QListWidget>("lstCond")), QStringList({"Walk"}));

    // The level goes to the condition being shown, here condition 1 of D, and is cut from 40 to 31
    // characters.
    Type(Condition(4), QString(40, 'l'));
    EXPECT_EQ(Items(Task(3).Condition1Options), QStringList({"Walk", QString(31, 'l')}));
    EXPECT_EQ(Rows(Find<QListWidget>("lstCond")).last(), QString(31, 'l'));
    EXPECT_EQ(dialogs.messageTexts(), QStringList({"Only 31 Characters can be saved"}));
}

TEST_F(TaskManager, ArrowKeysMoveTheHighlightedItemAndTheHighlightFollowsIt)
{
    Open();
    ASSERT_EQ(List(1)->currentRow(), 1);
    // Release moves from place 2 to 3 and MTOnset goes with it, so the critical movement is still
    // Release although its number has changed.
    Key(List(1), Qt::Key_Down);
    EXPECT_EQ(Items(Task(0).Phases), QStringList({"Prep", "Follow", "Release"}));
    EXPECT_EQ(List(1)->currentRow(), 2);
    EXPECT_EQ(Task(0).MTOnset, 3);
    EXPECT_EQ(Caption("lblMTOnset_1"), "Release Onset");
    // On the last row the key does nothing; the item doesn't wrap round to the top.
    Key(List(1), Qt::Key_Down);
    EXPECT_EQ(Items(Task(0).Phases), QStringList({"Prep", "Follow", "Release"})) << "the last";
    EXPECT_EQ(List(1)->currentRow(), 2);

    Select(List(2), 1);
    Key(List(2), Qt::Key_Up);
    EXPECT_EQ(Items(Task(0).GazeLocations), QStringList({"Ball*", "Target", "Rim"}));
    // The FV flags run parallel to the locations, so they must be swapped together: Ball* takes
    // its flag from place 2 to place 1.
    EXPECT_EQ(Task(0).IsFVLocation[1], true);
    EXPECT_EQ(Task(0).IsFVLocation[2], false);
    EXPECT_EQ(List(2)->currentRow(), 0);
    EXPECT_EQ(Task(0).MTOnset, 3) << "a location's highlight is not a phase click";

    Find<QRadioButton>("optCondition_1")->click();
    QListWidget *levels = Find<QListWidget>("lstCond");
    // Moves "Right" above "Left" in condition 2. The lists of condition 1 and of the outcomes are
    // checked as well, since lstCond shows them all in turn and a move must reach only the one on
    // show.
    Select(levels, 1);
    Key(levels, Qt::Key_Up);
    EXPECT_EQ(Items(Task(0).Condition2Options), QStringList({"Right", "Left", "Centre"}));
    EXPECT_EQ(Rows(levels), QStringList({"Right", "Left", "Centre"}));
    EXPECT_EQ(Items(Task(0).Condition1Options), QStringList({"Slow", "Fast"}));
    EXPECT_EQ(Items(Task(0).Outcomes), QStringList({"Hit", "Miss"}));
}

TEST_F(TaskManager, DeleteAndBackspaceRemoveTheHighlightedItem)
{
    Open();
    // The highlighted row is Release, the critical phase. Its removal leaves MTOnset at 0 and
    // nothing highlighted, rather than letting the next phase inherit the role.
    Key(List(1), Qt::Key_Delete);
    EXPECT_EQ(Items(Task(0).Phases), QStringList({"Prep", "Follow"}));
    EXPECT_EQ(Rows(List(1)), QStringList({"Prep", "Follow"}));
    EXPECT_EQ(Task(0).MTOnset, 0);
    EXPECT_EQ(Caption("lblMTOnset_1"), "Select Critical Movement");
    EXPECT_TRUE(List(1)->selectedItems().isEmpty());
    EXPECT_EQ(List(1)->currentRow(), -1);

    // Removing Target from place 1 moves Ball* up from place 2, and its flag has to move with it.
    Select(List(2), 0);
    Key(List(2), Qt::Key_Backspace);
    EXPECT_EQ(Items(Task(0).GazeLocations), QStringList({"Ball*", "Rim"}));
    EXPECT_EQ(Task(0).IsFVLocation[1], true);
    EXPECT_EQ(Task(0).IsFVLocation[2], false);

    Find<QRadioButton>("optCondition_4")->click();
    Select(Find<QListWidget>("lstCond"), 0);
    Key(Find<QListWidget>("lstCond"), Qt::Key_Delete);
    EXPECT_EQ(Items(Task(0).Outcomes), QStringList({"Miss"}));

    // Tasks: the active one stays; another one goes and the indexes follow their tasks.
    Key(List(0), Qt::Key_Delete);
    EXPECT_EQ(TaskNames(), QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(dialogs.messages().size(), 1);
    // Makes C, at index 2, the active task, so that the task deleted next lies before it.
    window.catalogue().G_lTaskIndex = 2;
    window.taskSetup().ChangeSport(0, false);
    Select(List(0), 1);
    // B leaves place 1, so C drops from 2 to 1 and the active index must drop too, or it would
    // point at D. The shown index stays 1 but now means C.
    Key(List(0), Qt::Key_Delete);
    EXPECT_EQ(TaskNames(), QStringList({"A", "C", "D"}));
    EXPECT_EQ(Rows(List(0)), QStringList({"A", "C", "D"}));
    EXPECT_EQ(window.catalogue().G_lActiveTaskIndex, 1);
    EXPECT_EQ(window.catalogue().G_lTaskIndex, 1);
    EXPECT_EQ(List(0)->currentRow(), 1) << "the task now at that place is shown";
    EXPECT_EQ(List(1)->count(), 0) << "C's phases, not B's";
}

TEST_F(TaskManager, ADoubleClickTogglesAnFVLocation)
{
    Open();
    QListWidget *locations = List(2);
    Select(locations, 0);
    // Emits the signal itself, which tests the handler without depending on the timing of a double
    // click.
    emit locations->itemDoubleClicked(locations->item(0));
    EXPECT_EQ(Task(0).GazeLocations[1], "Target*");
    EXPECT_TRUE(Task(0).IsFVLocation[1]);
    EXPECT_EQ(locations->item(0)->text(), "Target*");
    EXPECT_TRUE(locations->selectedItems().isEmpty());

    // Written straight into the record, as typing can't give 31 characters without a star. The
    // star needs the last place, so one character is cut and the user is told.
    Task(0).GazeLocations[3] = QString(31, 'r');
    Select(locations, 2);
    emit locations->itemDoubleClicked(locations->item(2));
    EXPECT_EQ(Task(0).GazeLocations[3], QString(30, 'r') + '*');
    EXPECT_EQ(dialogs.messageTexts(), QStringList({"Only 30 Characters can be saved"}));
}

TEST_F(TaskManager, SaveWritesTheCatalogueAndRenamesTheActiveTasksConditions)
{
    Open();
    Condition(0)->setText(QString(40, 'n'));
    LeaveBox(Condition(0));
    Condition(1)->clear();
    LeaveBox(Condition(1));
    Find<QPushButton>("cmdApply")->click();
    // The caption on the main window shows the 40 characters as typed, while the record keeps 31.
    // An empty name stays empty in the record, and the caption falls back to "Condition 2".
    EXPECT_EQ(window.findChild<QLabel *>("lblCondition")->text(), QString(40, 'n'));
    EXPECT_EQ(window.findChild<QLabel *>("lblCondition2")->text(), "Condition 2");
    EXPECT_EQ(Task(0).ConditionNames[1], QString(31, 'n'));
    EXPECT_EQ(Task(0).ConditionNames[2], "");
    // The backup holds the bytes the file had before this save.
    EXPECT_EQ(FileBytes(home.file("Files/InfoBAK.fvl")), kCatalogue);
    EXPECT_TRUE(
        FileBytes(home.file("Files/Info.fvl")).contains("Condition1=" + QByteArray(31, 'n')));
    EXPECT_FALSE(window.catalogue().bUnsavedEdits);

    // Another task's names reach no caption.
    Select(List(0), 1);
    Condition(0)->setText("Renamed");
    LeaveBox(Condition(0));
    Find<QPushButton>("cmdApply")->click();
    EXPECT_EQ(window.findChild<QLabel *>("lblCondition")->text(), QString(40, 'n'));

    // The reader names an unnamed condition after its number.
    const auto lines = [this] {
        return InfoFileLines(window.catalogue(), 31)
            .replaceInStrings(QRegularExpression("^Condition(\\d)=Cond\\d$"), "Condition\\1=");
    };
    // The lambda returns a copy, so this is a snapshot that the following edit can't change.
    const QStringList saved = lines();
    Type(Entry(1), "Added");
    // No answer was queued for this question, and the scripted dialogs let it go ahead: the added
    // phase is gone, while the name "Renamed", saved earlier, survives the reload. No task is
    // selected afterwards.
    Find<QPushButton>("cmdRefresh")->click();
    EXPECT_EQ(dialogs.messages().last().buttons, MessageButtons::OkCancel) << "drop the edit?";
    EXPECT_EQ(lines(), saved);
    EXPECT_EQ(Task(1).ConditionNames[1], "Renamed");
    EXPECT_EQ(List(0)->currentRow(), -1);
    EXPECT_EQ(List(1)->count(), 0);

    // A save that fails says where and why.
    dialogs.clear();
    // The hook returns the reason for which a write shall fail. It stays in force until it is set
    // to null, which has to happen before a later save can get as far as the backup.
    SetWriteFaultHook([](const QString &) { return QStringLiteral("disk full"); });
    Find<QPushButton>("cmdApply")->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(window.paths().G_sAppPathInfoFilename));
    EXPECT_TRUE(dialogs.messages()[0].text.contains("disk full"));

    // Where it is the old backup that can't be removed, the message names the backup.
    dialogs.clear();
    SetWriteFaultHook(nullptr);
    const QString backup = window.paths().G_sAppPathInfoBAKFilename;
    QFile::remove(backup);
    // A directory that isn't empty can't be removed like a file. The backup file has to go first,
    // as no directory can be made under a name that a file holds.
    ASSERT_TRUE(QDir().mkpath(backup + QStringLiteral("/inside")));
    Find<QPushButton>("cmdApply")->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(
        dialogs.messages()[0].text.contains("the old backup " + backup + " can't be removed"))
        << dialogs.messages()[0].text.toStdString();
}

TEST_F(TaskManager, AnEmptyCatalogueIsNeitherSavedNorApplied)
{
    // Emptied after the main window has loaded and before the manager opens, so the main window
    // still has A while the manager finds no task.
    WriteBytes(home.file("Files/Info.fvl"), "");
    Open();
    Find<QPushButton>("cmdApply")->click();
    // The save must not touch the file, nor make a backup of an empty one.
    EXPECT_EQ(FileBytes(home.file("Files/Info.fvl")), "");
    EXPECT_FALSE(QFileInfo::exists(home.file("Files/InfoBAK.fvl")));
    Find<QPushButton>("cmdChangeSport")->click();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList({"Info.fvl holds no task; the main window keeps \"A\" until a task is "
                           "added and applied.",
                           "No Task Entered"}));
    EXPECT_EQ(window.windowTitle(), "Fovelle Solutions - A");
}

TEST_F(TaskManager, SwitchTasksAppliesTheSelectedTaskAndClosesTheDataFile)
{
    // The choice of file is queued before the action that asks for it. It gives the test an open
    // data file for the switch to close.
    dialogs.ChooseFile(home.file("Data/trials.csv"));
    window.findChild<QAction *>("mnuFileDataNew")->trigger();
    Open();
    Select(List(0), 1);
    dialogs.clear();
    Find<QPushButton>("cmdChangeSport")->click();
    EXPECT_EQ(window.windowTitle(), "Fovelle Solutions - B");
    EXPECT_EQ(window.catalogue().G_lActiveTaskIndex, 1);
    EXPECT_EQ(ReadSetting("UserDataFilePathNowOpen"), kDataFileClosed);
    EXPECT_EQ(window.frmResults().findChild<QLabel *>("lblFilePath")->text(), "Data File: Closed");
    EXPECT_EQ(dialogs.messageTexts(), QStringList({"Proceed with B"}));
    EXPECT_EQ(window.taskManager()->focusWidget(), Find<QPushButton>("cmdOK"));

    // A trial with coded marks is reset only when the analyst agrees.
    Select(List(0), 0);
    // Stands for a trial already begun. Cancelling the one question calls off the whole switch: B
    // stays active and the mark keeps its value 12.
    window.trial().G_lTrOnFr = 12;
    dialogs.clear();
    dialogs.Answer(MessageAnswer::Cancel);
    Find<QPushButton>("cmdChangeSport")->click();
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(window.catalogue().G_lActiveTaskIndex, 1);
    EXPECT_EQ(window.trial().G_lTrOnFr, 12);
}

TEST_F(TaskManager, CloseEscAndTheCloseBoxGoBackToTheActiveTask)
{
    // The three ways out are the button, the Escape key and the window's close box; each must undo
    // the selection of C.
    for (int way = 0; way < 3; ++way) {
        Open();
        Select(List(0), 2);
        ASSERT_EQ(window.catalogue().G_lTaskIndex, 2);
        if (way == 0)
            Find<QPushButton>("cmdOK")->click();
        else if (way == 1)
            QTest::keyClick(window.taskManager(), Qt::Key_Escape);
        else
            window.taskManager()->close();
        // Checked before the deferred deletion is delivered, so the index goes back on closing and
        // not when the window is destroyed.
        EXPECT_EQ(window.catalogue().G_lTaskIndex, 0) << way;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window.taskManager()) << way;
    }
}

TEST_F(TaskManager, TheOutcomeSwitchShowsTheComboOrTheTypedBox)
{
    QComboBox *combo = window.findChild<QComboBox *>("cboConditions_4");
    QLineEdit *typed = window.findChild<QLineEdit *>("txtAccuracy");
    QLabel *label = window.findChild<QLabel *>("lblOutcome");
    const QRect labelPlace = label->geometry();
    // Hidden beforehand, so that the opening itself has to bring the combo back to match the
    // switch.
    combo->hide();
    Open();
    EXPECT_TRUE(Find<QCheckBox>("chkAccuracy")->isChecked());
    // Asks whether the combo would show if the main window did, which leaves the state of the main
    // window out of the result.
    EXPECT_TRUE(combo->isVisibleTo(&window));
    EXPECT_FALSE(typed->isVisibleTo(&window));

    Find<QCheckBox>("chkAccuracy")->setChecked(false);
    EXPECT_FALSE(combo->isVisibleTo(&window));
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_TRUE(typed->isVisibleTo(&window));
    EXPECT_EQ(window.layout().G_lUsePredefinedOutcomes, 0);
    Find<QPushButton>("cmdOK")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // This is a new window with a new check box, so the unchecked state must come from the stored
    // layout value and not from the old control.
    Open();
    EXPECT_FALSE(Find<QCheckBox>("chkAccuracy")->isChecked());
    EXPECT_TRUE(typed->isVisibleTo(&window));
    EXPECT_EQ(label->geometry(), labelPlace);
}

TEST_F(TaskManager, UnsavedEditsAreDroppedOnlyWhenTheAnalystAgrees)
{
    Open();
    Type(Entry(1), "Extra");
    // Refusing leaves the edit in memory. Closing the manager doesn't drop it either, so the next
    // opening, which would read the file again, has to ask once more.
    dialogs.Answer(MessageAnswer::Cancel);
    Find<QPushButton>("cmdRefresh")->click();
    EXPECT_EQ(Items(Task(0).Phases).last(), "Extra");
    Find<QPushButton>("cmdOK")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    dialogs.clear();
    dialogs.Answer(MessageAnswer::Cancel);
    Open();
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(Items(Task(0).Phases).last(), "Extra");
    EXPECT_EQ(Rows(List(1)).last(), "Extra");

    dialogs.clear();
    // The answers are used in the order they are queued: the first question is about leaving, the
    // second about the edits. Cancelling the second also calls off the exit, so the window stays.
    dialogs.Answer(MessageAnswer::Ok);     // exit the program
    dialogs.Answer(MessageAnswer::Cancel); // but keep the edits
    window.findChild<QAction *>("mnuFileExit")->trigger();
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(window.isVisible());
}

// The coding reads the task applied to the main window, whatever the task manager shows.
TEST_F(TaskManager, TheTrialBeingCodedKeepsItsTaskWhileOthersAreEdited)
{
    QComboBox *speed = window.findChild<QComboBox *>("cboConditions_0");
    QLineEdit *speedValue = window.findChild<QLineEdit *>("txtCondition");
    speed->setCurrentText("Fast");
    ASSERT_EQ(speedValue->text(), "Fast");

    Open();
    EXPECT_EQ(speedValue->text(), "Fast") << "the opening shows condition 1 again";
    // A is still selected here, so the level goes to the active task. The combo on the main window
    // grows to three entries but must keep the value already chosen for the trial.
    Type(Condition(4), "Medium");
    EXPECT_EQ(speed->count(), 3);
    EXPECT_EQ(speedValue->text(), "Fast") << "a level added to the active task";
    Select(List(0), 1);
    ASSERT_EQ(window.catalogue().G_lTaskIndex, 1);

    // The manager shows B, which has one phase; the three motor events prove that the reset took
    // A's phases.
    window.coding().ResetTrial();
    const OneBasedList<CodedEvent> &motor = window.trial().G_CurrentTrial.Motor;
    ASSERT_EQ(motor.count(), 3);
    EXPECT_EQ(motor[1].sLocation, "Prep");
    EXPECT_EQ(motor[3].sLocation, "Follow");

    // A's FV location and critical phase (Release, from 100 ms), not B's.
    TrialInHand &trial = window.trial();
    // Fills the phases back to back: 0 to 100, 100 to 200 and 200 to 300, which puts Release
    // second.
    for (long k = 1; k <= 3; ++k) {
        trial.G_CurrentTrial.Motor[k].lOn = 100 * (k - 1);
        trial.G_CurrentTrial.Motor[k].lOff = 100 * k;
    }
    trial.G_CurrentTrial.Gaze.recreate(1);
    // The single gaze event lasts from -50 to 60, which is 110. Its location is the one starred in
    // A; B stars Club*, so a search with B's locations would not find it.
    trial.G_CurrentTrial.Gaze[1] = {"Fixation", "Ball*", -50, 60, 110};
    // Set by hand, because the times above were written straight into the trial and not coded.
    trial.G_bMotorPhasesCoded = true;
    window.coding().ComputeGenericFV();
    EXPECT_EQ(trial.G_CurrentTrial.FVGaze.sLocation, "Ball*");
    EXPECT_EQ(trial.G_CurrentTrial.FVGaze.lOn, -50);

    Find<QPushButton>("cmdOK")->click();
    EXPECT_EQ(window.catalogue().G_lTaskIndex, 0);
    // Closing puts the shown task back to A without rebuilding the trial's phases; the reference
    // taken earlier still reads them.
    EXPECT_EQ(motor[2].sLocation, "Release");
}
