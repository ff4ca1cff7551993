/*
 * Checks that the applied task stays the same in the catalogue, the main window and the settings
 * while the task manager edits, rereads and saves the task list. The fixture writes a catalogue
 * file, starts the program on it and applies C; the tests then work through the manager's own
 * lists and buttons. Edits live in memory until they are saved, so the file and the list can
 * number the same task differently, and most cases turn on that difference. A restart builds a new
 * window over the same home, which shows what was really stored.
 */
#include "QStringPrinter.h"

#include "FrmMain.h"
#include "FrmUserEntered.h"
#include "ScriptedDialogs.h"
#include "SettingsStore.h"
#include "TestHome.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Every task's names are its own, so a window that shows one task's title with another's
// captions gives itself away.
const QByteArray kCatalogue = "[A]\r\nMTOnset=1\r\nPhase1=Aim\r\nPhase2=Aout\r\n"
                              "Condition1=Acond,Alevel\r\n"
                              "[B]\r\nMTOnset=1\r\nPhase1=Bend\r\nCondition1=Bcond,Blevel\r\n"
                              "[C]\r\nMTOnset=1\r\nPhase1=Crouch\r\nPhase2=Cover\r\n"
                              "Condition1=Ccond,Clevel\r\n"
                              "[D]\r\nMTOnset=1\r\nPhase1=Dash\r\nCondition1=Dcond,Dlevel\r\n";

// One run of the program in a home that outlives it.
struct Run
{
    Run()
        : window(std::make_unique<FrmMain>(&dialogs))
    {
        window->MainFormLoad();
        window->show();
    }

    // Declared before the window, which is given its address, so the dialogs are built first and
    // destroyed last.
    ScriptedDialogs dialogs;
    std::unique_ptr<FrmMain> window;
};

// The catalogue A, B, C, D with C applied from the task manager, which stays open.
class AppliedTask
{
public:
    AppliedTask()
    {
        // The file must be there before the run starts, because the window loads its catalogue
        // then.
        WriteBytes(home.file("Files/Info.fvl"), kCatalogue);
        run = std::make_unique<Run>();
        Manage();
        Click("C");
        Press("cmdChangeSport");
        EXPECT_EQ(AppliedName(), "C");
        // Drops the messages of the setup, so a test sees only those of its own steps.
        run->dialogs.clear();
    }

    FrmMain &Window() { return *run->window; }
    TaskCatalogue &Catalogue() { return Window().catalogue(); }
    QString AppliedName() { return Catalogue().Task(Catalogue().G_lActiveTaskIndex).Name; }

    void Manage() { Window().findChild<QAction *>("mnuSportGeneric")->trigger(); }
    // List 0 holds the tasks and list 1 the phases.
    QListWidget *List(int i)
    {
        return Window().taskManager()->findChild<QListWidget *>(
            QStringLiteral("lstUserInfo_%1").arg(i));
    }
    void Press(const char *button)
    {
        Window().taskManager()->findChild<QPushButton *>(button)->click();
    }
    // A click in the task list, as the mouse gives it.
    void Click(const QString &task)
    {
        QListWidget *tasks = List(0);
        const QList<QListWidgetItem *> found = tasks->findItems(task, Qt::MatchExactly);
        // In a void helper a failed ASSERT returns from the helper alone; the calling test goes
        // on.
        ASSERT_EQ(found.size(), 1) << task.toStdString();
        const QRect place = tasks->visualItemRect(found[0]);
        QTest::mouseClick(tasks->viewport(), Qt::LeftButton, {}, place.center());
    }
    void Remove(const QString &task)
    {
        // The click selects the task and the key then goes to the list, so the task must be listed
        // or another one could be deleted.
        Click(task);
        QTest::keyClick(List(0), Qt::Key_Delete);
    }
    void CloseManager()
    {
        Press("cmdOK");
        // A window that deletes itself later does so only when this event is delivered; sending it
        // now keeps a reopened manager from being confused with the old one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Restart()
    {
        // The new run is built before the assignment destroys the old one, so the old window is
        // closed first and its close handling is done before the new one loads.
        Window().close();
        run = std::make_unique<Run>();
    }

    // The task G_lActiveTaskIndex names is the one the main window shows and the store keeps.
    void ExpectShownAndStored(const QString &name)
    {
        // The expected captions come from the record at the active index, so an index left
        // pointing at another task fails on the name first.
        const TaskRecord &task = Catalogue().Task(Catalogue().G_lActiveTaskIndex);
        EXPECT_EQ(task.Name, name);
        EXPECT_EQ(Window().windowTitle(), "Fovelle Solutions - " + name);
        EXPECT_EQ(Window().findChild<QPushButton *>("cmdMotor_0")->text(), task.Phases[1] + "On");
        EXPECT_EQ(Window().findChild<QLabel *>("lblCondition")->text(), task.ConditionNames[1]);
        EXPECT_EQ(ReadSetting("LastTask"), name);
    }

    // Declared before the run, so the home exists before the first start and is removed after the
    // last window is gone.
    TestHome home;
    std::unique_ptr<Run> run;
};

} // namespace

TEST(AppliedTask, StaysTheTaskTheWindowShowsThroughEverySequenceOfEdits)
{
    using Step = std::function<void(AppliedTask &)>;
    const Step removeA = [](AppliedTask &t) {
        t.Remove("A");
    };
    const Step removeB = [](AppliedTask &t) {
        t.Remove("B");
    };
    const Step removeC = [](AppliedTask &t) {
        t.Remove("C");
    };
    const Step removeD = [](AppliedTask &t) {
        t.Remove("D");
    };
    const Step movePhase = [](AppliedTask &t) {
        t.Click("C");
        // C has two phases, so its first one has a row below to move to.
        t.List(1)->setCurrentRow(0);
        QTest::keyClick(t.List(1), Qt::Key_Down);
    };
    // Reads the file again, which brings back tasks removed but not saved.
    const Step readFile = [](AppliedTask &t) {
        t.Press("cmdRefresh");
    };
    const Step save = [](AppliedTask &t) {
        t.Press("cmdApply");
    };
    const Step reopen = [](AppliedTask &t) {
        t.CloseManager();
        t.Manage();
    };
    const Step restart = [](AppliedTask &t) {
        t.Restart();
    };
    const Step clickB = [](AppliedTask &t) {
        t.Click("B");
    };
    const Step switchTasks = [](AppliedTask &t) {
        t.Press("cmdChangeSport");
    };

    const struct
    {
        const char *sequence;
        std::vector<Step> steps;
        const char *applied;
        // The place of the task in the file, counted from 0, not in the edited list. With A
        // removed but not saved, C is second in the list, yet "2" is kept because the file still
        // has A before it; after a save it becomes "1".
        const char *storedIndex;
        QStringList tasks;
    } cases[] = {
        {"remove before", {removeA}, "C", "2", {"B", "C", "D"}},
        {"remove before, read", {removeA, readFile}, "C", "2", {"A", "B", "C", "D"}},
        {"remove before, reopen", {removeA, reopen}, "C", "2", {"A", "B", "C", "D"}},
        {"remove before, restart", {removeA, restart}, "C", "2", {"A", "B", "C", "D"}},
        {"remove before, save", {removeA, save}, "C", "1", {"B", "C", "D"}},
        {"remove before, save, restart", {removeA, save, restart}, "C", "1", {"B", "C", "D"}},
        {"two removed, read", {removeB, removeA, readFile}, "C", "2", {"A", "B", "C", "D"}},
        {"remove after, read", {removeD, readFile}, "C", "2", {"A", "B", "C", "D"}},
        {"remove the applied", {removeC}, "C", "2", {"A", "B", "C", "D"}},
        {"move, read", {movePhase, readFile}, "C", "2", {"A", "B", "C", "D"}},
        {"another applied, restart",
         {removeA, clickB, switchTasks, restart},
         "B",
         "1",
         {"A", "B", "C", "D"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sequence);
        // Each case gets its own home and catalogue file, so a save in one can't reach the next.
        AppliedTask t;
        for (const Step &step : c.steps)
            step(t);
        t.ExpectShownAndStored(c.applied);
        EXPECT_EQ(ReadSetting("LastTaskIndex"), c.storedIndex);
        QStringList tasks;
        for (long i = 0; i < t.Catalogue().TaskCount(); ++i)
            tasks.append(t.Catalogue().Task(i).Name);
        EXPECT_EQ(tasks, c.tasks);
        // Whatever came before, the next start shows the same task, and says nothing of it.
        t.Restart();
        t.ExpectShownAndStored(c.applied);
        // These dialogs belong to the run just started, so messages from the steps before don't
        // count.
        EXPECT_TRUE(t.run->dialogs.messages().isEmpty())
            << t.run->dialogs.messageTexts().join('|').toStdString();
    }
}

TEST(AppliedTask, ATaskTheFileNoLongerHoldsGivesWayToTheFirstAndIsSaid)
{
    AppliedTask t;
    // E is added and applied but never saved, so it exists only in memory and the next read of the
    // file loses it.
    QLineEdit *entry = t.Window().taskManager()->findChild<QLineEdit *>("txtUserInfo_0");
    entry->setText("E");
    QTest::keyClick(entry, Qt::Key_Return);
    entry = t.Window().taskManager()->findChild<QLineEdit *>("txtUserInfo_1");
    entry->setText("Each");
    QTest::keyClick(entry, Qt::Key_Return);
    t.Press("cmdChangeSport");
    ASSERT_EQ(t.AppliedName(), "E");
    // Set after E is applied, so the closed value checked below can only come from the change to
    // A.
    WriteSetting("UserDataFilePathNowOpen", t.home.file("Data/trials.csv"));
    t.run->dialogs.clear();

    t.Press("cmdRefresh");
    t.ExpectShownAndStored("A");
    EXPECT_EQ(t.Catalogue().G_lTaskIndex, 0);
    EXPECT_EQ(t.run->dialogs.messageTexts().last(),
              "The task \"E\" is not in Info.fvl: \"A\" is applied to the main window and the "
              "data file is closed.");
    EXPECT_EQ(ReadSetting("UserDataFilePathNowOpen"), kDataFileClosed);

    // A file emptied behind the program's back leaves the window as it is, and says so.
    WriteBytes(t.home.file("Files/Info.fvl"), "");
    t.run->dialogs.clear();
    t.Press("cmdRefresh");
    // With no task left there is no record to look up, so the title is checked directly instead of
    // through ExpectShownAndStored.
    EXPECT_EQ(t.Catalogue().TaskCount(), 0);
    EXPECT_EQ(t.Window().windowTitle(), "Fovelle Solutions - A");
    EXPECT_EQ(t.run->dialogs.messageTexts(),
              QStringList({"Info.fvl holds no task; the main window keeps \"A\" until a task "
                           "is added and applied."}));
}

// Read File leaves the selection on the task last clicked; Switch Tasks applies it.
TEST(AppliedTask, SwitchTasksAfterReadFileAppliesTheTaskLastClicked)
{
    AppliedTask t;
    // Removing A makes D number 2 in the list, and the read makes it number 3 again. A number kept
    // from the click would apply C; the task has to be found by what it is.
    t.Remove("A");
    t.Click("D");
    t.Press("cmdRefresh");
    // The list has no current row here, so the choice must be remembered outside the list's
    // highlight.
    ASSERT_EQ(t.List(0)->currentRow(), -1) << "nothing highlighted after a read";
    t.run->dialogs.clear();
    t.Press("cmdChangeSport");
    EXPECT_EQ(t.run->dialogs.messageTexts(), QStringList({"Proceed with D"}));
    t.ExpectShownAndStored("D");
    EXPECT_EQ(ReadSetting("LastTaskIndex"), "3");
}
