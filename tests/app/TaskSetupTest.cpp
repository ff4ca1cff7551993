/*
 * Runs the task set-up through the real main window over catalogues the tests write, and checks
 * what a change of task leaves in the layout, the controls, the trial, the stored settings and the
 * data file. A test loads a catalogue, puts a task index in the catalogue object and calls
 * ChangeSport, which reads that index and rebuilds the rest. Where calls to the reset, the grid or
 * the data reader must be counted, the fixture builds a second TaskSetup over the same window
 * state with recording services. The start-up tests use no fixture, since the file and the stored
 * settings must be in place before MainFormLoad runs.
 */
#include "FrmMain.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "TestHome.h"
#include "TextFile.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Task 0 fills every list, task 1 is a golf task with gaps in its conditions, task 2 has
// nothing but its name, task 3 has three phases.
const QByteArray kCatalogue = "[Basketball]\r\n"
                              "MTOnset=1\r\n"
                              "Phase1=Prep\r\n"
                              "Phase2=Release\r\n"
                              "GazeLocation1=Rim*\r\n"
                              "Condition1=Skill,Expert,Novice\r\n"
                              "Condition2=Pressure,Low,High\r\n"
                              "Condition3=Time,Day,Night\r\n"
                              "Condition4=Place,Home,Away\r\n"
                              "Outcome=Hit,Miss\r\n"
                              "[Mini Golf putt]\r\n"
                              "MTOnset=2\r\n"
                              "Phase1=Backswing\r\n"
                              "Phase2=Ball Release\r\n"
                              "GazeLocation1=Ball*\r\n"
                              "Condition1=Speed,Fast,Slow,Medium\r\n"
                              "Condition2=,x\r\n"
                              "Condition3=Light\r\n"
                              "Outcome=Holed,Lipped,Missed\r\n"
                              "[No phases]\r\n"
                              "MTOnset=0\r\n"
                              "[Three phases]\r\n"
                              "MTOnset=1\r\n"
                              "Phase1=One\r\n"
                              "Phase2=Two\r\n"
                              "Phase3=Three\r\n";

// The settings store as another program sees it.
struct Store
{
    Store()
        : settings("Fovelle Software", "Fovelle Software")
    {
        // Every key below is relative to this group, so "LastTask" stands for "Settings/LastTask".
        settings.beginGroup("Settings");
    }
    // Tells a missing key from one stored as an empty string; value() gives "" for both.
    bool has(const QString &key) { return settings.contains(key); }
    QString value(const QString &key) { return settings.value(key).toString(); }
    void set(const QString &key, const QString &value)
    {
        settings.setValue(key, value);
        settings.sync();
    }
    QSettings settings;
};

// Reads the entries themselves and not the chosen text, so a list can be checked while nothing is
// selected in it.
QStringList Items(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

// The data log's grid, as far as the task set-up sees it.
struct FakeGrid
{
    // Starts narrower than any layout tested here, so a set-up that asks for no columns shows up
    // in this count.
    long cols = 10;
    // Sorted by column, so begin() and rbegin() give the lowest and highest column that got a
    // width. Reading a column with [] inserts it with width 0, so check the two ends before
    // reading columns that may not have been set.
    std::map<long, int> widths;
    // Holds the argument of each request, also of those that didn't widen the grid.
    QList<long> added;
};

// The main window after its start-up, over a catalogue of the test's choosing.
class TaskSetupWindow : public ::testing::Test
{
protected:
    void Load(const QByteArray &info = kCatalogue)
    {
        // The catalogue must be on disk before MainFormLoad, which reads it and already applies a
        // task; a test's own Apply is therefore a second change of task.
        WriteBytes(home.file("Files/Info.fvl"), info);
        window.MainFormLoad();
    }

    // A missing control is recorded as a failure and null is returned. ADD_FAILURE is used because
    // the ASSERT_ macros return without a value and can't stand in a function that returns a
    // pointer.
    template<class Widget> Widget *Find(const QString &name)
    {
        Widget *widget = window.findChild<Widget *>(name);
        if (!widget)
            ADD_FAILURE() << "no control " << name.toStdString();
        return widget;
    }

    void Apply(long task)
    {
        // The index is only a request. ChangeSport reads it, and G_lActiveTaskIndex tells which
        // task was really applied.
        window.catalogue().G_lTaskIndex = task;
        window.taskSetup().ChangeSport(0, false);
    }

    // A task set-up of our own over the window's state, with services that count their calls.
    TaskSetup OwnSetup()
    {
        // The lambdas write to the fixture's counters and grid, so the calls the window's own
        // set-up makes during Load are not counted here.
        TaskSetupServices services;
        services.ResetTrial = [this] {
            ++resets;
        };
        services.cmdReset_Click = [this] {
            ++askedResets;
        };
        services.UnloadChooseLocation = [this] {
            ++unloads;
        };
        // The argument is the index of the last column wanted, not a count: 81 makes the grid 82
        // columns wide. A wider grid is not cut down.
        services.flxResultsAddColumns = [this](long n) {
            grid.added.append(n);
            grid.cols = std::max(grid.cols, n + 1);
        };
        services.flxResultsCols = [this] {
            return grid.cols;
        };
        services.SetColumnWidth = [this](long column, int pixels) {
            grid.widths[column] = pixels;
        };
        services.ReadData = [this] {
            ++reads;
        };
        // Shares the window's catalogue, layout, trial and paths, so a test may change any of them
        // after this call and the set-up sees the change.
        return TaskSetup(window.catalogue(), window.layout(), window.trial(), window.paths(),
                         &window, window.controls().coding, window.trialInfo(), dialogs, services);
    }

    // Members are built in this order and destroyed in reverse: the home exists before the window
    // and outlives it, and so do the dialogs the window holds a pointer to.
    TestHome home;
    ScriptedDialogs dialogs;
    FrmMain window{&dialogs};
    FakeGrid grid;
    int resets = 0;
    int askedResets = 0;
    int unloads = 0;
    int reads = 0;
};

} // namespace

// Task 0 is applied first and its traces are then made worse by hand, so each later check shows
// that the golf task replaced something and didn't just find it right.
TEST_F(TaskSetupWindow, GolfTaskAfterAnotherTaskLaysOutTheWindow)
{
    Load();
    ASSERT_EQ(window.catalogue().TaskCount(), 4);
    Apply(0);
    TaskLayout &layout = window.layout();
    ASSERT_EQ(layout.G_lFirstMotorColumn, 19);
    ASSERT_EQ(layout.G_sColumnTitles.value(19), "Prep");

    // Leave behind what the next task must replace.
    QSpinBox *udMotorNum = Find<QSpinBox>("udMotorNum");
    // Phase 2 is chosen so that the return to phase 1 can be seen below.
    udMotorNum->setValue(2);
    TrialInHand &trial = window.trial();
    // Motor and G_arrMotorFr count from 1: entry 1 is the first phase, in milliseconds in the one
    // and in frames in the other.
    trial.G_CurrentTrial.Motor[1].lOn = 100;
    trial.G_arrMotorFr[2].lOff = 7;
    Find<QPushButton>("cmdMotor_5")->setVisible(true);
    Find<QPushButton>("cmdMotor_5")->setEnabled(true);
    Find<QPushButton>("cmdMotor_1")->setVisible(false);
    Find<QLineEdit>("txtMotorFrame_0")->setEnabled(false);
    QLineEdit *phaseBox = Find<QLineEdit>("txtMotorResult_0");
    QLineEdit *durationBox = Find<QLineEdit>("txtMotorResult_1");
    // Taken before the moves below, because x and size must come back unchanged while y is set
    // anew from the frame boxes.
    const QRect phaseBefore = phaseBox->geometry();
    const QRect durationBefore = durationBox->geometry();
    phaseBox->move(phaseBefore.x(), 3);
    durationBox->move(durationBefore.x(), 90);

    Apply(1);

    EXPECT_TRUE(layout.G_bGolfTask);
    EXPECT_TRUE(layout.G_bDoFVDwellTime);
    EXPECT_FALSE(layout.G_bDoDecayDistCue);
    // Two columns more than task 0: number 19, whose title stays empty, and number 20, "FV Dwell".
    // All phase and gaze columns move along by two.
    EXPECT_EQ(layout.G_lFirstMotorColumn, 21);
    EXPECT_EQ(layout.G_lNumberOfMotorPhases, 2);
    // Four columns for each phase: 21 + 4 * 2 = 29.
    EXPECT_EQ(layout.G_lFirstGazeColumn, 29);
    // 104 columns against 79 titles: the column count and the title list have different lengths,
    // so neither may serve as the bound of the other.
    EXPECT_EQ(layout.G_lNumberOfColumns, 21 + 4 * 2 + 75);
    EXPECT_EQ(layout.G_iSport, 0);

    const QStringList &titles = layout.G_sColumnTitles;
    // 29 columns before the gazes and five titles for each of ten gazes: 29 + 50 = 79, the last at
    // index 78.
    ASSERT_EQ(titles.size(), 79);
    // The first field of a condition line is its name. Condition 2 has an empty one and condition
    // 4 has no line, so both fall back to "Cond" and their number here, but to "Condition" and the
    // number on the labels below.
    EXPECT_EQ(titles.mid(5, 4), QStringList({"Speed", "Cond2", "Light", "Cond4"}));
    EXPECT_EQ(titles[18], "Gaze Count");
    EXPECT_EQ(titles[19], "") << "nothing of the previous task's phase titles remains";
    EXPECT_EQ(titles[20], "FV Dwell");
    EXPECT_EQ(titles.mid(21, 8),
              QStringList({"Backswing", "Backswing Onset", "Backswing Offset", "Backswing Duration",
                           "Ball Release", "Ball Release Onset", "Ball Release Offset",
                           "Ball Release Duration"}));
    EXPECT_EQ(titles[29], "Gaze (1) Type");
    EXPECT_EQ(titles[78], "Gaze (10) Duration");

    EXPECT_EQ(window.windowTitle(), "Fovelle Solutions - Mini Golf putt");
    EXPECT_EQ(Find<QLabel>("lblCondition")->text(), "Speed");
    EXPECT_EQ(Find<QLabel>("lblCondition2")->text(), "Condition 2");
    EXPECT_EQ(Find<QLabel>("lblCondition3")->text(), "Light");
    EXPECT_EQ(Find<QLabel>("lblCondition4")->text(), "Condition 4");

    // A condition's entries start after its name: ",x" gives one entry, "Light" alone gives none.
    // The outcome line has no name, so its first field, "Holed", is already an entry.
    const struct
    {
        const char *name;
        QStringList items;
    } lists[] = {
        {"cboConditions_0", {"Fast", "Slow", "Medium"}},
        {"cboConditions_1", {"x"}},
        {"cboConditions_2", {}},
        {"cboConditions_3", {}},
        {"cboConditions_4", {"Holed", "Lipped", "Missed"}},
    };
    for (const auto &list : lists) {
        const QComboBox *box = Find<QComboBox>(list.name);
        EXPECT_EQ(Items(box), list.items) << list.name;
        EXPECT_EQ(box->currentText(), "") << list.name << ": the trial reset leaves none chosen";
    }

    // The selector was on 2, which the new maximum still allows, so the 1 comes from the task
    // change and not from clamping.
    EXPECT_EQ(udMotorNum->value(), 1);
    EXPECT_EQ(udMotorNum->maximum(), 2);
    // Only the onset and offset controls, 0 and 1, may be on. That undoes all four changes made
    // above: button 5 shown and enabled, button 1 hidden, frame box 0 disabled.
    for (int i = 0; i < 8; ++i) {
        for (const char *pattern : {"cmdMotor_%1", "txtMotorFrame_%1", "txtMotorResult_%1"}) {
            const QString kind = pattern;
            const QWidget *control = Find<QWidget>(kind.arg(i));
            // isVisibleTo asks whether the control would show if the window did, so the result
            // doesn't depend on the window being on the screen.
            EXPECT_EQ(control->isVisibleTo(&window), i < 2) << kind.arg(i).toStdString();
            EXPECT_EQ(control->isEnabled(), i < 2) << kind.arg(i).toStdString();
        }
    }
    EXPECT_EQ(Find<QPushButton>("cmdMotor_0")->toolTip(), "Click to enter Phase Onset");
    EXPECT_EQ(Find<QPushButton>("cmdMotor_1")->toolTip(), "Click to enter Phase Offset");
    EXPECT_EQ(Find<QPushButton>("cmdGaze_0")->toolTip(), "Click to enter Gaze Onset");
    EXPECT_EQ(Find<QPushButton>("cmdGaze_1")->toolTip(), "Click to enter Gaze Offset");
    EXPECT_EQ(phaseBox->toolTip(), "Phase");
    EXPECT_EQ(durationBox->toolTip(), "Phase Duration");
    EXPECT_EQ(Find<QLineEdit>("txtMotorFrame_0")->toolTip(),
              "Double-Click to Navigate Video to Onset frame");
    EXPECT_EQ(Find<QLineEdit>("txtMotorFrame_1")->toolTip(),
              "Double-Click to Navigate Video to Offset frame");

    // The phase box on the offset row, the duration box on the onset row; nothing else moves.
    EXPECT_EQ(phaseBox->y(), Find<QLineEdit>("txtMotorFrame_1")->y());
    EXPECT_EQ(durationBox->y(), Find<QLineEdit>("txtMotorFrame_0")->y());
    EXPECT_NE(phaseBox->y(), durationBox->y());
    EXPECT_EQ(phaseBox->x(), phaseBefore.x());
    EXPECT_EQ(phaseBox->size(), phaseBefore.size());
    EXPECT_EQ(durationBox->x(), durationBefore.x());

    QPushButton *onset = Find<QPushButton>("cmdMotor_0");
    QPushButton *offset = Find<QPushButton>("cmdMotor_1");
    EXPECT_EQ(onset->text(), "BackswingOn");
    EXPECT_EQ(offset->text(), "BackswingOff");
    EXPECT_EQ(onset->font().pointSize(), 8);
    EXPECT_EQ(offset->font().pointSize(), 8);

    // The trial being coded: phase times gone, phase names from the task.
    ASSERT_EQ(trial.G_CurrentTrial.Motor.count(), 2);
    ASSERT_EQ(trial.G_arrMotorFr.count(), 2);
    // The 100 ms onset put in above belonged to the previous task's phase 1 and must not turn up
    // under "Backswing".
    EXPECT_EQ(trial.G_CurrentTrial.Motor[1].lOn, 0);
    EXPECT_EQ(trial.G_CurrentTrial.Motor[1].sLocation, "Backswing");
    EXPECT_EQ(trial.G_CurrentTrial.Motor[2].sLocation, "Ball Release");
    EXPECT_EQ(trial.G_arrMotorFr[2], CodedEvent{});

    EXPECT_EQ(window.catalogue().G_lActiveTaskIndex, 1);
    Store store;
    EXPECT_EQ(store.value("LastTask"), "Mini Golf putt");
    EXPECT_EQ(store.value("LastTaskIndex"), "1");
    // A change of task closes the data file. This text takes the place of a path, so code that
    // reads the key must expect it.
    EXPECT_EQ(store.value("UserDataFilePathNowOpen"), "Data File Closed");
    EXPECT_EQ(store.value("UserDataFilePathLastOpened"), window.paths().G_sAppPathDataFilenameUSER);
    EXPECT_EQ(store.value("UserDataFilePathGame"), window.paths().G_sAppPathDataFileGameUSER);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Choosing phase 2 during coding names it on the buttons.
    udMotorNum->setValue(2);
    // The caption drops the space inside the phase name: "Ball Release" becomes "BallRelease"
    // before On or Off is added. The titles keep the space.
    EXPECT_EQ(onset->text(), "BallReleaseOn");
    EXPECT_EQ(offset->text(), "BallReleaseOff");

    // And back to a task without golf columns.
    Apply(0);
    EXPECT_FALSE(layout.G_bGolfTask);
    EXPECT_FALSE(layout.G_bDoFVDwellTime);
    EXPECT_EQ(layout.G_lFirstMotorColumn, 19);
    EXPECT_EQ(layout.G_lFirstGazeColumn, 27);
    // 19 + 4 * 2 + 75 = 102, two fewer than the golf task with the same number of phases.
    EXPECT_EQ(layout.G_lNumberOfColumns, 19 + 8 + 75);
    ASSERT_EQ(layout.G_sColumnTitles.size(), 77);
    EXPECT_EQ(layout.G_sColumnTitles[19], "Prep");
    EXPECT_FALSE(layout.G_sColumnTitles.contains("FV Dwell"));
    // The golf task emptied this list, so its entries must be filled in again and not merely left
    // standing.
    EXPECT_EQ(Items(Find<QComboBox>("cboConditions_3")), QStringList({"Home", "Away"}));
    EXPECT_EQ(onset->text(), "PrepOn");
    // The store object was made before this change of task. QSettings objects for the same store
    // in one process see each other's changes at once, so it reads the new value.
    EXPECT_EQ(store.value("LastTask"), "Basketball");
    EXPECT_EQ(store.value("LastTaskIndex"), "0");
}

// Task 0 goes first, so that any phase, label or list entry the bare task fails to clear would
// show.
TEST_F(TaskSetupWindow, TaskWithoutPhasesOrNames)
{
    Load();
    Apply(0);
    Apply(2);
    const TaskLayout &layout = window.layout();
    EXPECT_EQ(layout.G_lNumberOfMotorPhases, 0);
    // With no phases the gaze columns start where the phases would have: 19 + 4 * 0 = 19, so title
    // 19 is "Gaze (1) Type" and the list has 19 + 50 = 69 titles.
    EXPECT_EQ(layout.G_lFirstGazeColumn, 19);
    EXPECT_EQ(layout.G_lNumberOfColumns, 19 + 75);
    ASSERT_EQ(layout.G_sColumnTitles.size(), 69);
    EXPECT_EQ(layout.G_sColumnTitles[19], "Gaze (1) Type");
    EXPECT_EQ(window.trial().G_CurrentTrial.Motor.count(), 0);
    EXPECT_EQ(window.trial().G_arrMotorFr.count(), 0);
    // The selector stays on 1, so the motor buttons read plain On and Off.
    EXPECT_EQ(Find<QSpinBox>("udMotorNum")->value(), 1);
    EXPECT_EQ(Find<QPushButton>("cmdMotor_0")->text(), "On");
    EXPECT_EQ(Find<QPushButton>("cmdMotor_1")->text(), "Off");
    EXPECT_EQ(window.windowTitle(), "Fovelle Solutions - No phases");
    EXPECT_EQ(Find<QLabel>("lblCondition")->text(), "Condition 1");
    EXPECT_EQ(Find<QLabel>("lblCondition4")->text(), "Condition 4");
    // Boxes 0 to 3 are the conditions and box 4 is the outcome.
    for (int k = 0; k < 5; ++k) {
        const QComboBox *box = Find<QComboBox>(QString("cboConditions_%1").arg(k));
        EXPECT_EQ(box->count(), 0) << k;
        EXPECT_EQ(box->currentText(), "") << k;
    }
    // The first pair of motor buttons stays on the window even for a task with no phase to code.
    EXPECT_TRUE(Find<QPushButton>("cmdMotor_0")->isVisibleTo(&window));
    EXPECT_FALSE(Find<QPushButton>("cmdMotor_2")->isVisibleTo(&window));
}

TEST_F(TaskSetupWindow, EmptyPhaseNameKeepsTheCaptions)
{
    // The start-up applies "[Empty first]", so "[Named]" must be applied next to put a caption on
    // the buttons that the empty name can then leave alone.
    Load("[Empty first]\r\nMTOnset=1\r\nPhase1=\r\nPhase2=Go\r\n"
         "[Named]\r\nMTOnset=1\r\nPhase1=Aim\r\n");
    Apply(1);
    QPushButton *onset = Find<QPushButton>("cmdMotor_0");
    ASSERT_EQ(onset->text(), "AimOn");
    QFont big = onset->font();
    // A size the set-up doesn't use, to show that the font is reset even when the caption is not
    // rewritten.
    big.setPointSize(20);
    onset->setFont(big);
    Apply(0);
    EXPECT_EQ(onset->text(), "AimOn");
    EXPECT_EQ(Find<QPushButton>("cmdMotor_1")->text(), "AimOff");
    EXPECT_EQ(onset->font().pointSize(), 8);
    // Needs the maximum raised to 2 by the change of task: QSpinBox clamps a larger value, and the
    // phase would not change.
    Find<QSpinBox>("udMotorNum")->setValue(2);
    EXPECT_EQ(onset->text(), "GoOn");
}

TEST_F(TaskSetupWindow, EmptyCatalogueIsNotApplied)
{
    Load("");
    ASSERT_EQ(window.catalogue().TaskCount(), 0);
    // The start-up shows the spare record.
    EXPECT_EQ(window.windowTitle(), "Fovelle Solutions - ");
    EXPECT_EQ(Find<QLabel>("lblCondition")->text(), "Condition 1");
    EXPECT_EQ(Find<QLabel>("lblCondition2")->text(), "Condition 2");
    EXPECT_EQ(Find<QLabel>("lblCondition3")->text(), "Condition 3");
    EXPECT_EQ(Find<QLabel>("lblCondition4")->text(), "Condition 4");
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Find<QComboBox>(QString("cboConditions_%1").arg(k))->count(), 0) << k;

    // A title no task would give, so any write to it by ChangeSport is noticed. The titles and the
    // column count are copied for the same reason.
    window.setWindowTitle("kept");
    const QStringList titles = window.layout().G_sColumnTitles;
    const long columns = window.layout().G_lNumberOfColumns;
    TaskSetup setup = OwnSetup();
    // With no task to apply, the refusal must come before any side effect: one message, then no
    // reset, no unloading, no columns and no stored key.
    setup.ChangeSport(0, false);

    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text, "No Task Entered");
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(dialogs.messages()[0].caption, kApplicationTitle);
    EXPECT_EQ(window.windowTitle(), "kept");
    EXPECT_EQ(window.layout().G_sColumnTitles, titles);
    EXPECT_EQ(window.layout().G_lNumberOfColumns, columns);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(unloads, 0);
    EXPECT_TRUE(grid.added.isEmpty());
    Store store;
    // The keys must be absent altogether, so the start-up over an empty catalogue may not write
    // them either.
    for (const char *key :
         {"LastTask", "LastTaskIndex", "UserDataFilePathLastOpened", "UserDataFilePathGame"})
        EXPECT_FALSE(store.has(key)) << key;
}

TEST_F(TaskSetupWindow, ServicesAndColumnWidths)
{
    Load();
    TaskSetup setup = OwnSetup();
    // Set after the set-up was built, which works because both use the window's catalogue.
    window.catalogue().G_lTaskIndex = 3;
    setup.ChangeSport(0, false);

    EXPECT_EQ(resets, 1);
    EXPECT_EQ(askedResets, 0);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(reads, 0);
    ASSERT_FALSE(grid.added.isEmpty());
    // The number of requests is left open, but each must name the same last column: 19 + 4 * 3 +
    // 50 = 81.
    for (long n : grid.added)
        EXPECT_EQ(n, 19 + 12 + 50);
    EXPECT_EQ(grid.cols, 82);
    EXPECT_EQ(window.layout().G_lFirstGazeColumn, 31);
    // The layout counts 106 columns while the grid got 82, enough for the ten titled gazes and one
    // column more.
    EXPECT_EQ(window.layout().G_lNumberOfColumns, 106);

    // Phases repeat 90, 40, 40, 40 and gazes 70, 90, 45, 45, 45. The 19 entries cover columns 19
    // to 37, the last two being the start of gaze 2.
    const int expected[] = {90, 40, 40, 40, 90, 40, 40, 40, 90, 40, 40, 40, // phases, 19..30
                            70, 90, 45, 45, 45, 70, 90};                    // gazes, 31..37
    for (long c = 19; c < 19 + long(std::size(expected)); ++c)
        EXPECT_EQ(grid.widths[c], expected[c - 19]) << "column " << c;
    EXPECT_EQ(grid.widths.begin()->first, 19) << "the fixed columns keep their widths";
    EXPECT_EQ(grid.widths.rbegin()->first, 81);
    EXPECT_EQ(grid.widths[80], 45);
    // The pattern runs on to the grid's last column: 81 - 31 = 50 is a multiple of five, so it
    // starts an eleventh gaze with 70.
    EXPECT_EQ(grid.widths[81], 70);
    EXPECT_EQ(window.catalogue().G_lActiveTaskIndex, 3);
    EXPECT_EQ(Store().value("LastTask"), "Three phases");

    // A grid that is already wider keeps its columns and gets the gaze widths to its end.
    grid.cols = 120;
    // Without this the widths of the first run would remain and the checks couldn't tell which run
    // set them.
    grid.widths.clear();
    setup.ChangeSport(0, false);
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(unloads, 2);
    EXPECT_EQ(grid.cols, 120);
    EXPECT_EQ(grid.widths.rbegin()->first, 119);
    // 116 - 31 = 85 is a multiple of five, so a gaze starts here; 119 is its fourth column and
    // gets 45.
    EXPECT_EQ(grid.widths[116], 70);
    EXPECT_EQ(grid.widths[117], 90);
    EXPECT_EQ(grid.widths[119], 45);

    // Golf: the phases start at 21.
    grid.widths.clear();
    window.catalogue().G_lTaskIndex = 1;
    setup.ChangeSport(0, false);
    EXPECT_EQ(resets, 3);
    EXPECT_EQ(grid.added.last(), 21 + 8 + 50);
    // Columns 19 and 20, the golf task's extra pair, get no width from the set-up.
    EXPECT_EQ(grid.widths.begin()->first, 21);
    EXPECT_EQ(grid.widths[21], 90);
    EXPECT_EQ(grid.widths[24], 40);
    EXPECT_EQ(grid.widths[25], 90);
    EXPECT_EQ(grid.widths[29], 70);
    EXPECT_EQ(grid.widths[30], 90);

    // Without phases the first gaze column is the first motor column, and ends with 70.
    grid.widths.clear();
    window.catalogue().G_lTaskIndex = 2;
    setup.ChangeSport(0, false);
    EXPECT_EQ(grid.added.last(), 19 + 50);
    EXPECT_EQ(grid.widths[19], 70);
    EXPECT_EQ(grid.widths[20], 90);

    // With the question, the trial is reset through the reset command instead.
    setup.ChangeSport(0, true);
    // The flag swaps one reset for the other: the plain count stays at 4, one for each earlier
    // ChangeSport. The set-up puts no question itself, so no message appears.
    EXPECT_EQ(askedResets, 1);
    EXPECT_EQ(resets, 4);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(TaskSetupWindow, TaskIndexThatNamesNoTaskAppliesTaskZero)
{
    Load();
    Apply(1);
    // Four tasks have the indexes 0 to 3, so 4 is the first one past the end; -1 tests the lower
    // side.
    for (long index : {4L, 7L, -1L}) {
        Apply(index);
        EXPECT_EQ(window.windowTitle(), "Fovelle Solutions - Basketball") << index;
        EXPECT_EQ(window.layout().G_lFirstMotorColumn, 19) << index;
        EXPECT_EQ(window.layout().G_sColumnTitles.value(19), "Prep") << index;
        EXPECT_EQ(Store().value("LastTask"), "Basketball") << index;
        // The index of the task that was applied is stored, not the one asked for, so the next
        // start doesn't meet the bad value again.
        EXPECT_EQ(Store().value("LastTaskIndex"), "0") << index;
    }
}

TEST_F(TaskSetupWindow, OneGazeIsLeftAfterFive)
{
    Load();
    TrialInHand &trial = window.trial();
    // recreate gives entries 1 to 5; gaze 1 then runs from 100 to 150 with a duration of 50.
    trial.G_CurrentTrial.Gaze.recreate(5);
    for (long g = 1; g <= 5; ++g)
        trial.G_CurrentTrial.Gaze[g] = {"Fix", "Rim", g * 100, g * 100 + 50, 50};
    trial.G_arrGazeFr.recreate(5);
    window.layout().G_lNumberOfGazes = 5;

    window.taskSetup().SetNumberOfGazes(1);
    EXPECT_EQ(window.layout().G_lNumberOfGazes, 1);
    ASSERT_EQ(trial.G_CurrentTrial.Gaze.count(), 1);
    // The list is made anew, not cut short: the gaze that is left is empty and not the old gaze 1.
    EXPECT_EQ(trial.G_CurrentTrial.Gaze[1], CodedEvent{});
    EXPECT_EQ(trial.G_arrGazeFr.count(), 5) << "the frame list is not resized here";
}

TEST_F(TaskSetupWindow, TitlesFollowTheGazeCountOfTheTrial)
{
    Load();
    Apply(0);
    window.layout().G_lNumberOfGazes = 12;
    // Rebuilds the titles from the layout's present gaze count, with no change of task. 12 gazes
    // give 27 + 12 * 5 = 87 titles, where 27 is 19 plus two phases of four.
    window.taskSetup().SetSportSpecificData();
    ASSERT_EQ(window.layout().G_sColumnTitles.size(), 27 + 60);
    EXPECT_EQ(window.layout().G_sColumnTitles.last(), "Gaze (12) Duration");

    window.layout().G_lNumberOfGazes = 3;
    window.taskSetup().SetSportSpecificData();
    // Ten gazes are the least that get titles, so 3 gives the same 77 as 10 would.
    ASSERT_EQ(window.layout().G_sColumnTitles.size(), 27 + 50);
    EXPECT_EQ(window.layout().G_sColumnTitles.last(), "Gaze (10) Duration");
}

TEST_F(TaskSetupWindow, SaveTitlesAppendsTheHeaderAndReloads)
{
    // The e-acute is the single byte E9, and the header below must hold that same byte; UTF-8
    // would write two. A hex escape takes in every hex digit after it, so the character that
    // follows must not be one.
    Load("[Caf\xe9 task]\r\nMTOnset=1\r\nPhase1=Aim\r\nCondition1=Caf\xe9\r\n");
    TaskSetup setup = OwnSetup();
    setup.ChangeSport(0, false);
    const QString dataFile = home.file("Data/trials.csv");
    // SaveTitles writes to the path this field holds when it is called.
    window.paths().G_sAppPathDataFilenameUSER = dataFile;
    WriteBytes(dataFile, "earlier line\r\n");

    setup.SaveTitles();
    EXPECT_EQ(reads, 1);
    const QByteArray bytes = FileBytes(dataFile);
    // Splitting at the line feed leaves the carriage return on each line. The empty third piece
    // shows that the header ends its own line, so the first trial starts on a new one.
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "earlier line\r");
    EXPECT_EQ(lines[2], "");
    EXPECT_TRUE(lines[1].startsWith("Row,Media,Subject,Subj#,Trial#,Caf\xe9,Cond2,Cond3,Cond4,"
                                    "Outcome,"))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(",Gaze Count,Aim,Aim Onset,Aim Offset,Aim Duration,Gaze (1) "
                                  "Type,"));
    EXPECT_TRUE(lines[1].endsWith(",Gaze (10) Duration,\r"));
    // Each title is followed by a comma, the last one too, so the commas count the titles: 19
    // fixed, 4 for the one phase and 50 for ten gazes.
    EXPECT_EQ(lines[1].count(','), 19 + 4 + 50);

    // A file that does not exist yet is created.
    const QString newFile = home.file("Data/new.csv");
    window.paths().G_sAppPathDataFilenameUSER = newFile;
    setup.SaveTitles();
    EXPECT_EQ(reads, 2);
    // The split took off the line feed, so it is put back to compare whole files; a new file holds
    // the header and nothing before it.
    EXPECT_EQ(FileBytes(newFile), lines[1] + "\n");
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(TaskSetupWindow, SaveTitlesToAFileThatCantBeWritten)
{
    Load();
    TaskSetup setup = OwnSetup();
    setup.ChangeSport(0, false);
    const QString dataFile = home.file("Data/held.csv");
    window.paths().G_sAppPathDataFilenameUSER = dataFile;
    WriteBytes(dataFile, "Row,old,\r\n1,a,\r\n");
    // The hook returns a reason to make the write to a path fail, or nullopt to let it go through.
    // Only held.csv fails, compared by file name so that the form of the path doesn't matter.
    SetWriteFaultHook([&](const QString &path) -> std::optional<QString> {
        if (QFileInfo(path).fileName() == "held.csv")
            return QStringLiteral("locked");
        return std::nullopt;
    });
    // Disabled beforehand to check that SaveTitles leaves the window usable also when it fails;
    // otherwise the analyst would be locked out after the message.
    window.setEnabled(false);

    setup.SaveTitles();
    // Taken out before the first ASSERT, which leaves the test at once on failure and would let
    // the hook reach into later tests.
    SetWriteFaultHook(nullptr);
    ASSERT_EQ(dialogs.messages().size(), 1);
    // The message names the file and the system's own reason, whatever it is.
    EXPECT_EQ(dialogs.messages()[0].text,
              "The header can't be written to the data file " + dataFile + ": locked");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::Ok);
    // No reload after a failed write, and the lines already in the file stay byte for byte.
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(FileBytes(dataFile), "Row,old,\r\n1,a,\r\n");
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(TaskSetupWindow, AHeaderThatCantBeWrittenLeavesNoFileAndARetryWorks)
{
    Load();
    TaskSetup setup = OwnSetup();
    setup.ChangeSport(0, false);
    const QString dataFile = home.file("Data/new.csv");
    window.paths().G_sAppPathDataFilenameUSER = dataFile;
    SetWriteFaultHook([](const QString &) { return QStringLiteral("No space left on device"); });
    EXPECT_FALSE(setup.SaveTitles());
    SetWriteFaultHook(nullptr);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.endsWith(": No space left on device"));
    EXPECT_FALSE(QFileInfo::exists(dataFile)) << "no empty file blocks the retry";

    // The same set-up is used again with nothing prepared anew, so a failed attempt may leave no
    // state behind that stops the next.
    EXPECT_TRUE(setup.SaveTitles());
    EXPECT_TRUE(FileBytes(dataFile).startsWith("Row,Media,"));
}

// A title holding a "," would shift every later column of every trial.
TEST_F(TaskSetupWindow, AHeaderWithATitleThatWouldSplitIsRefused)
{
    Load();
    TaskSetup setup = OwnSetup();
    setup.ChangeSport(0, false);
    const QString dataFile = home.file("Data/new.csv");
    window.paths().G_sAppPathDataFilenameUSER = dataFile;
    // Put straight into the titles because a comma in the catalogue separates fields and would end
    // the condition's name.
    window.layout().G_sColumnTitles[5] = "Press,ure";
    EXPECT_FALSE(setup.SaveTitles());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains("\"Press,ure\" holds a comma"))
        << dialogs.messages()[0].text.toStdString();
    // The titles are checked before the file is touched, so a refusal creates nothing.
    EXPECT_FALSE(QFileInfo::exists(dataFile));
}

TEST(TaskSetupStartup, LastTaskIndexIsRestoredWhenItNamesATask)
{
    // The stored index holds only from 0 to one less than the number of tasks: "3" is good with
    // four tasks and gives 0 with three. Text that is no number, a negative number and no setting
    // at all give 0 too.
    const struct
    {
        const char *stored;
        int tasks;
        long index;
    } cases[] = {
        {"3", 4, 3}, {"2", 3, 2}, {"abc", 4, 0}, {"7", 3, 0}, {"3", 3, 0}, {"-1", 3, 0}, {"", 3, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        TestHome home;
        QByteArray info;
        // Each task has its own phase name, P0, P1 and so on, so title 19 tells which one the
        // start-up applied.
        for (int t = 0; t < c.tasks; ++t)
            info += "[Task " + QByteArray::number(t) + "]\r\nMTOnset=0\r\nPhase1=P" +
                    QByteArray::number(t) + "\r\n";
        WriteBytes(home.file("Files/Info.fvl"), info);
        // An empty string in the table means the setting is not written at all, as on a first
        // start.
        if (*c.stored)
            WriteSetting("LastTaskIndex", c.stored);
        ScriptedDialogs dialogs;
        FrmMain window(&dialogs);
        window.MainFormLoad();
        ASSERT_EQ(window.catalogue().TaskCount(), c.tasks);
        EXPECT_EQ(window.catalogue().G_lTaskIndex, c.index);
        // The start-up applies the restored task itself; ChangeSport is not called by the test.
        EXPECT_EQ(window.catalogue().G_lActiveTaskIndex, c.index);
        EXPECT_EQ(window.windowTitle(), QString("Fovelle Solutions - Task %1").arg(c.index));
        EXPECT_EQ(window.layout().G_sColumnTitles.value(19), QString("P%1").arg(c.index));
        EXPECT_TRUE(dialogs.messages().isEmpty());
    }
}

TEST(TaskSetupStartup, SavedGolfTaskGivesTheGolfLayout)
{
    TestHome home;
    WriteBytes(home.file("Files/Info.fvl"), kCatalogue);
    WriteSetting("LastTask", "Mini Golf putt");
    WriteSetting("LastTaskIndex", "1");
    ScriptedDialogs dialogs;
    FrmMain window(&dialogs);
    // The golf columns must come from the start-up alone, or the grid would be laid out for the
    // wrong task until the analyst picked one.
    window.MainFormLoad();
    EXPECT_TRUE(window.layout().G_bGolfTask);
    EXPECT_EQ(window.layout().G_lFirstMotorColumn, 21);
    EXPECT_EQ(window.layout().G_sColumnTitles.value(20), "FV Dwell");
    EXPECT_EQ(window.layout().G_sColumnTitles.value(21), "Backswing");
    EXPECT_EQ(window.findChild<QPushButton *>("cmdMotor_0")->text(), "BackswingOn");
    EXPECT_EQ(Store().value("UserDataFilePathNowOpen"), "Data File Closed");
}

TEST(TaskSetupStartup, NamesAreShownAsPlainText)
{
    TestHome home;
    WriteBytes(home.file("Files/Info.fvl"),
               "[<b>x</b>]\r\nMTOnset=0\r\nCondition1=<i>c</i>,<u>l</u>\r\n"
               "Condition2=&amp;\r\n");
    ScriptedDialogs dialogs;
    FrmMain window(&dialogs);
    window.MainFormLoad();
    // Applied once more after the start-up, so the labels are checked after a change of task as
    // well.
    window.taskSetup().ChangeSport(0, false);
    EXPECT_EQ(window.windowTitle(), "Fovelle Solutions - <b>x</b>");
    // QLabel guesses the format by default and would draw "<i>c</i>" in italics. text() gives back
    // the raw string in either case, so only textFormat shows that the markup is not interpreted.
    for (const char *name : {"lblCondition", "lblCondition2", "lblCondition3", "lblCondition4"})
        EXPECT_EQ(window.findChild<QLabel *>(name)->textFormat(), Qt::PlainText) << name;
    EXPECT_EQ(window.findChild<QLabel *>("lblCondition")->text(), "<i>c</i>");
    EXPECT_EQ(window.findChild<QLabel *>("lblCondition2")->text(), "&amp;");
    EXPECT_EQ(window.findChild<QComboBox *>("cboConditions_0")->itemText(0), "<u>l</u>");
}
