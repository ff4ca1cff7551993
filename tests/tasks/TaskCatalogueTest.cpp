/*
 * Pins down how the task catalogue grows, is reset and guards its positions. G_tTasks holds one
 * record more than there are tasks: the last is a spare, which AddInfoRecord turns into a task
 * while putting a new spare behind it. The list operations take a record position, and
 * AddConditionOption also reads G_lCurrentCondition to pick its list, so that field has to be set
 * before the call. Lists inside a record count from 1, records from 0. The last tests cover the
 * fallback to task 0 and the recognition of golf names.
 */
#include "QStringPrinter.h"

#include "TaskCatalogue.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(TaskCatalogue, StartsWithTheSpareRecordOnly)
{
    TaskCatalogue catalogue;
    EXPECT_EQ(catalogue.TaskCount(), 0);
    ASSERT_EQ(catalogue.G_tTasks.size(), 1u);
    EXPECT_EQ(catalogue.G_tTasks[0], TaskRecord{});
    EXPECT_EQ(catalogue.G_tTasks[0].MTOnset, 0);

    AddInfoRecord(catalogue);
    AddInfoRecord(catalogue);
    catalogue.Task(1).Phases.append("x");
    catalogue.G_tInfoHeaders.push_back({3, "x"});
    // Has to undo both additions, the changed list and the header, back to a lone spare with
    // MTOnset 0.
    InitInfoRecords(catalogue);
    EXPECT_EQ(catalogue.TaskCount(), 0);
    ASSERT_EQ(catalogue.G_tTasks.size(), 1u);
    EXPECT_EQ(catalogue.G_tTasks[0], TaskRecord{});
    EXPECT_TRUE(catalogue.G_tInfoHeaders.empty());
}

TEST(TaskCatalogue, AddedRecordsBecomeTasks)
{
    TaskCatalogue catalogue;
    catalogue.Task(0).Name = "typed into the spare";
    AddInfoRecord(catalogue);
    EXPECT_EQ(catalogue.TaskCount(), 1);
    EXPECT_EQ(catalogue.Task(0).Name, "typed into the spare")
        << "the former spare keeps its contents";
    // The start-up spare has MTOnset 0 and keeps it on becoming task 0, while the spares that
    // AddInfoRecord makes start with 1.
    EXPECT_EQ(catalogue.Task(0).MTOnset, 0) << "the first task added after start-up";
    EXPECT_EQ(catalogue.Task(1).MTOnset, 1);

    AddInfoRecord(catalogue);
    EXPECT_EQ(catalogue.TaskCount(), 2);
    EXPECT_EQ(catalogue.Task(1).MTOnset, 1) << "every further task added";
    // The whole record is compared: a new spare differs from a default TaskRecord in MTOnset
    // alone.
    TaskRecord spare;
    spare.MTOnset = 1;
    EXPECT_EQ(catalogue.Task(2), spare);

    // Every list of the new spare record grows at once, through the operations.
    AddInfoMotorPhase(catalogue, 2, false);
    AddInfoGazeLoc(catalogue, 2, false);
    for (long list = 1; list <= 5; ++list) {
        // The current condition, 1 to 5, selects which of the five lists the next call extends.
        catalogue.G_lCurrentCondition = list;
        AddConditionOption(catalogue, 2);
    }
    const TaskRecord &grown = catalogue.Task(2);
    EXPECT_EQ(grown.Phases.count(), 1);
    EXPECT_EQ(grown.GazeLocations.count(), 1);
    EXPECT_EQ(grown.IsFVLocation.count(), 1);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(grown.ConditionOptions(k).count(), 1) << k;
    EXPECT_EQ(catalogue.Task(1), spare) << "other records are untouched";
}

TEST(TaskCatalogue, ListsGrowByOneEmptyItem)
{
    TaskCatalogue catalogue;
    AddInfoRecord(catalogue);
    // The reference stays valid because only lists inside the record change here; adding a record
    // could move the elements of the vector.
    TaskRecord &task = catalogue.Task(0);

    task.Phases.append("Prep");
    AddInfoMotorPhase(catalogue, 0, false);
    ASSERT_EQ(task.Phases.count(), 2);
    EXPECT_EQ(task.Phases[1], "Prep");
    EXPECT_EQ(task.Phases[2], "");
    AddInfoMotorPhase(catalogue, 0, true);
    EXPECT_EQ(task.Phases.count(), 0);

    for (const char *name : {"Rim*", "Floor", "Board"}) {
        AddInfoGazeLoc(catalogue, 0, false);
        // With positions from 1, the count is also the position of the item just added. Both lists
        // are filled in step, so a location and its flag share one position.
        task.GazeLocations[task.GazeLocations.count()] = name;
        task.IsFVLocation[task.IsFVLocation.count()] = QString(name).endsWith('*');
    }
    AddInfoGazeLoc(catalogue, 0, false);
    ASSERT_EQ(task.GazeLocations.count(), 4);
    ASSERT_EQ(task.IsFVLocation.count(), 4);
    EXPECT_EQ(task.GazeLocations[4], "");
    EXPECT_TRUE(task.IsFVLocation[4]) << "a new location is an FV location until changed";
    EXPECT_EQ(task.GazeLocations[3], "Board");
    EXPECT_FALSE(task.IsFVLocation[2]);
    AddInfoGazeLoc(catalogue, 0, true);
    EXPECT_EQ(task.GazeLocations.count(), 0);
    EXPECT_EQ(task.IsFVLocation.count(), 0);
}

TEST(TaskCatalogue, ConditionOptionGrowsTheListOfTheCurrentCondition)
{
    const struct
    {
        long current;
        int grown; // 0: nothing grows
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {0, 0}, {6, 0}, {-1, 0}};
    for (const auto &c : cases) {
        TaskCatalogue catalogue;
        AddInfoRecord(catalogue);
        catalogue.Task(0).Condition2Options.append("Low");
        catalogue.G_lCurrentCondition = c.current;
        AddConditionOption(catalogue, 0);
        for (int k = 1; k <= 5; ++k) {
            // List 2 starts with one option, so current 2 leaves two items there, current 1 leaves
            // one item in list 1 and one in list 2, and current 6 leaves just the original one.
            const long expected = (k == 2 ? 1 : 0) + (k == c.grown ? 1 : 0);
            ASSERT_EQ(catalogue.Task(0).ConditionOptions(k).count(), expected)
                << "current " << c.current << ", list " << k;
        }
        if (c.grown != 0) {
            const OneBasedList<QString> &list = catalogue.Task(0).ConditionOptions(c.grown);
            EXPECT_EQ(list[list.count()], "");
        }
        EXPECT_EQ(catalogue.Task(0).Condition2Options[1], "Low");
    }

    TaskCatalogue catalogue;
    AddInfoRecord(catalogue);
    catalogue.Task(0).Outcomes.append("Hit");
    // Condition 5 selects the Outcomes list, which is why the reset empties it.
    catalogue.G_lCurrentCondition = 5;
    AddConditionOption(catalogue, 0, true);
    EXPECT_EQ(catalogue.Task(0).Outcomes.count(), 0) << "reset empties the list";
}

TEST(TaskCatalogue, OutcomesAreSizedToTheCount)
{
    const struct
    {
        long count;
        QStringList outcomes;
    } cases[] = {
        {2, {"Hit", "Miss"}},
        {3, {"Hit", "Miss", "Post"}},
        {5, {"Hit", "Miss", "Post", "", ""}},
        {0, {"Hit", "Miss", "Post"}},
        {-2, {"Hit", "Miss", "Post"}},
    };
    for (const auto &c : cases) {
        TaskCatalogue catalogue;
        AddInfoRecord(catalogue);
        for (const char *outcome : {"Hit", "Miss", "Post"})
            catalogue.Task(0).Outcomes.append(outcome);
        // From three outcomes, a count of 2 drops the last, 5 adds two empty ones, and 0 or -2
        // leaves the three as they are.
        AddInfoOutcome(catalogue, 0, c.count);
        QStringList outcomes;
        for (long m = 1; m <= catalogue.Task(0).Outcomes.count(); ++m)
            outcomes.append(catalogue.Task(0).Outcomes[m]);
        EXPECT_EQ(outcomes, c.outcomes) << "count " << c.count;
    }
}

TEST(TaskCatalogue, PositionsOutsideTheCatalogueChangeNothing)
{
    TaskCatalogue catalogue;
    AddInfoRecord(catalogue);
    catalogue.Task(0).Name = "Only";
    // A copy, so that later changes to the catalogue cannot alter what it is compared with.
    const std::vector<TaskRecord> before = catalogue.G_tTasks;
    // With one task, position 0 is the task and 1 the spare; -1, 2 and 100 lie outside.
    for (long task : {-1L, 2L, 100L}) {
        AddInfoMotorPhase(catalogue, task, false);
        AddInfoGazeLoc(catalogue, task, false);
        // A valid condition, so that the position alone is the reason nothing grows.
        catalogue.G_lCurrentCondition = 5;
        AddConditionOption(catalogue, task);
        AddInfoOutcome(catalogue, task, 3);
    }
    EXPECT_EQ(catalogue.G_tTasks, before);

    // The spare record's position is accepted like a task's.
    AddInfoMotorPhase(catalogue, 1, false);
    AddInfoOutcome(catalogue, 1, 2);
    EXPECT_EQ(catalogue.Task(1).Phases.count(), 1);
    EXPECT_EQ(catalogue.Task(1).Outcomes.count(), 2);
    EXPECT_EQ(catalogue.Task(0), before[0]);
}

TEST(TaskCatalogue, TaskIndexOutsideTheTasksCountsAsTheFirst)
{
    TaskCatalogue catalogue;
    EXPECT_EQ(catalogue.TaskIndexOrFirst(0), 0);
    // Without tasks the result is still 0, which is then the spare record's position, so it still
    // names an existing record.
    EXPECT_EQ(catalogue.TaskIndexOrFirst(3), 0);
    for (int i = 0; i < 3; ++i)
        AddInfoRecord(catalogue);
    const struct
    {
        long index;
        long used;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {7, 0}, {-1, 0}, {-100, 0}};
    // Three tasks take positions 0 to 2. Index 3 is the spare record, which the list operations
    // accept but which does not count as a task here.
    for (const auto &c : cases)
        EXPECT_EQ(catalogue.TaskIndexOrFirst(c.index), c.used) << c.index;
}

TEST(TaskCatalogue, GolfTasksAreRecognisedInAnyLetterCase)
{
    // The letters of golf must stand together but may be anywhere in the name: minigolfing
    // matches, Gol f does not.
    for (const char *name : {"Golf drive", "MINI GOLF", "Indoor golf", "gOlF", "minigolfing"})
        EXPECT_TRUE(IsGolfTaskName(name)) << name;
    for (const char *name : {"Gol f", "Basketball", "", "Gulf", "G o l f"})
        EXPECT_FALSE(IsGolfTaskName(name)) << name;
}
