/*
 * Checks that the applied and the selected task are found again when the info file is re-read,
 * although positions in memory may have shifted. A Catalogue writes a four-task file into its
 * TestHome and reads it; the tests then remove or add tasks in memory, call RereadInfoFile and
 * compare both indexes and the reported outcome. A task that came from the file is followed by its
 * place there, and an applied one added since by its name. If the applied task is gone, both
 * indexes go to 0; if just the selected one is, the applied task is selected. The last test covers
 * the choice at start-up.
 */
#include "QStringPrinter.h"

#include "CatalogueEdits.h"
#include "InfoFile.h"
#include "ScriptedDialogs.h"
#include "TaskIdentity.h"
#include "TestHome.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

constexpr long kMax = 31;

// Two tasks of one name: only their places in the file tell them apart.
const QByteArray kFile = "[A]\r\nMTOnset=1\r\nPhase1=Aim\r\n"
                         "[C]\r\nMTOnset=1\r\nPhase1=First\r\n"
                         "[B]\r\nMTOnset=1\r\nPhase1=Bend\r\n"
                         "[C]\r\nMTOnset=1\r\nPhase1=Second\r\n";

struct Catalogue
{
    Catalogue()
    {
        WriteBytes(path, kFile);
        EXPECT_TRUE(ReadInfoFile(tasks, path, dialogs));
    }
    // The first phase differs in all four records, so it tells the two tasks named C apart.
    const QString &Phase(long task) { return tasks.Task(task).Phases[1]; }

    // Has to be declared before path, whose initialiser uses it; members are initialised in the
    // order of declaration.
    TestHome home;
    QString path = home.file("Info.fvl");
    ScriptedDialogs dialogs;
    TaskCatalogue tasks;
};

} // namespace

TEST(TaskIdentity, AReadFollowsTheAppliedAndTheSelectedTaskByTheirPlaceInTheFile)
{
    const struct
    {
        const char *what;
        long removed; // -1: none
        long active;  // in the file, before the removal
        long selected;
        long storedBeforeRead;
        Reread outcome;
        long activeAfter;
        long selectedAfter;
    } cases[] = {
        {"the second C, A removed", 0, 3, 1, 3, Reread::Followed, 3, 1},
        {"the first C, B removed", 2, 1, 0, 1, Reread::Followed, 1, 0},
        {"the second C, the first removed", 1, 3, 2, 3, Reread::Followed, 3, 2},
        {"nothing removed", -1, 2, 3, 2, Reread::Followed, 2, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Catalogue catalogue;
        TaskCatalogue &tasks = catalogue.tasks;
        // Remembered by phase text because a removal shifts positions: with A removed, the second
        // C moves from 3 to 2.
        const QString applied = catalogue.Phase(c.active);
        const QString selected = catalogue.Phase(c.selected);
        tasks.G_lActiveTaskIndex = c.active;
        if (c.removed >= 0) {
            tasks.G_lTaskIndex = c.removed;
            ASSERT_EQ(RemoveItemFromRaRedodRecords(tasks, CatalogueList::Tasks, 0),
                      Removal::Removed);
            // The removal itself already keeps the active index on its task.
            ASSERT_EQ(catalogue.Phase(tasks.G_lActiveTaskIndex), applied);
        }
        // G_lTaskIndex was needed to name the task to remove, so the selection is set again here,
        // searched for by its phase text.
        tasks.G_lTaskIndex = tasks.G_lActiveTaskIndex;
        for (long t = 0; t < tasks.TaskCount(); ++t) {
            if (catalogue.Phase(t) == selected)
                tasks.G_lTaskIndex = t;
        }
        // In the first case the applied task sits at 2 in memory but still reports 3, its place in
        // the file.
        EXPECT_EQ(StoredTaskIndex(tasks), c.storedBeforeRead);

        const RereadResult read = RereadInfoFile(tasks, catalogue.path, catalogue.dialogs);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_TRUE(read.wasApplied);
        EXPECT_EQ(read.appliedName, tasks.Task(c.activeAfter).Name);
        EXPECT_EQ(tasks.G_lActiveTaskIndex, c.activeAfter);
        EXPECT_EQ(tasks.G_lTaskIndex, c.selectedAfter);
        EXPECT_EQ(catalogue.Phase(tasks.G_lActiveTaskIndex), applied);
        // Expected only where a task in front of the applied one was removed, so that the read
        // moves its index, as from 2 back to 3. Removing B at 2, behind the C at 1, moves nothing.
        EXPECT_EQ(read.placed, c.removed >= 0 && c.removed < c.active);
    }
}

TEST(TaskIdentity, ATaskTheFileDoesNotHold)
{
    // Added and applied, never saved: found by its name where the file has one.
    Catalogue catalogue;
    TaskCatalogue &tasks = catalogue.tasks;
    tasks.G_lActiveTaskIndex = AddTask(tasks, "B", kMax);
    tasks.G_lTaskIndex = AddTask(tasks, "E", kMax);
    EXPECT_EQ(StoredTaskIndex(tasks), 4) << "its place here, for want of one in the file";
    RereadResult read = RereadInfoFile(tasks, catalogue.path, catalogue.dialogs);
    EXPECT_EQ(read.outcome, Reread::Followed);
    // The added B was at 4; its name leads to the file's own B at 2.
    EXPECT_EQ(tasks.G_lActiveTaskIndex, 2);
    EXPECT_EQ(tasks.G_lTaskIndex, 2) << "E is gone: the applied task is selected";

    // Without a name in the file it is gone, and both indexes go to task 0.
    tasks.G_lActiveTaskIndex = AddTask(tasks, "E", kMax);
    read = RereadInfoFile(tasks, catalogue.path, catalogue.dialogs);
    EXPECT_EQ(read.outcome, Reread::ActiveTaskGone);
    EXPECT_EQ(read.appliedName, "E");
    EXPECT_EQ(tasks.G_lActiveTaskIndex, 0);
    // The selection stood at 2, a task the file does hold, yet it goes to 0 along with the applied
    // one.
    EXPECT_EQ(tasks.G_lTaskIndex, 0);

    // An index that named no task named no applied task.
    tasks.G_lActiveTaskIndex = 7;
    read = RereadInfoFile(tasks, catalogue.path, catalogue.dialogs);
    EXPECT_EQ(read.outcome, Reread::ActiveTaskGone);
    EXPECT_FALSE(read.wasApplied);

    // No file: nothing read, nothing moved.
    QFile::remove(catalogue.path);
    tasks.G_lActiveTaskIndex = 3;
    tasks.G_lTaskIndex = 1;
    read = RereadInfoFile(tasks, catalogue.path, catalogue.dialogs);
    EXPECT_EQ(read.outcome, Reread::NotRead);
    EXPECT_EQ(tasks.G_lActiveTaskIndex, 3);
    EXPECT_EQ(tasks.G_lTaskIndex, 1);
}

TEST(TaskIdentity, StartUpTrustsTheStoredIndexOnlyWhereItsTaskCarriesTheStoredName)
{
    // The file order is A, C, B, C. The name C fits at 3 and at 1, so those are kept; at 0 it
    // meets A, and the first C at 1 is taken. E is in no record, which gives 0 and sets the flag.
    // Without a name the index is enough if it is in range: 2 stays, 7 becomes 0.
    const struct
    {
        const char *lastTask;
        const char *lastTaskIndex;
        long index;
        bool lastTaskMissing;
    } cases[] = {
        {"C", "3", 3, false}, {"C", "1", 1, false}, {"C", "0", 1, false}, {"C", "", 1, false},
        {"C", "x", 1, false}, {"E", "1", 0, true},  {"", "2", 2, false},  {"", "7", 0, false},
        {"", "", 0, false},   {"", "-1", 0, false},
    };
    Catalogue catalogue;
    for (const auto &c : cases) {
        const StartupTask task = ChooseStartupTask(catalogue.tasks, c.lastTask, c.lastTaskIndex);
        EXPECT_EQ(task.index, c.index) << c.lastTask << " at " << c.lastTaskIndex;
        EXPECT_EQ(task.lastTaskMissing, c.lastTaskMissing) << c.lastTask;
    }
    const StartupTask none = ChooseStartupTask(TaskCatalogue{}, "C", "1");
    EXPECT_EQ(none.index, 0);
    EXPECT_FALSE(none.lastTaskMissing) << "no task to apply: nothing to tell";
}
