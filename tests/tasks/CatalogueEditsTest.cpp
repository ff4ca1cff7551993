/*
 * Checks the edits that change a TaskCatalogue in memory: adding, renaming, moving, flagging and
 * removing tasks, phases, gaze locations and condition levels. The tests build a small catalogue,
 * apply an edit, and compare the lists through Items, Flags and TaskNames. The catalogue carries
 * its own selection, G_lTaskIndex for the task and G_lCurrentCondition for the level list, and the
 * edits act on that. Numbering differs between calls: moves and RemoveItemFromRaRedodRecords take
 * rows from 0, while ToggleFVLocation and RemoveItemFromCondOptions count items from 1. The last
 * test follows the unsaved mark through edits, saving and reading.
 */
#include "QStringPrinter.h"

#include "CatalogueEdits.h"
#include "InfoFile.h"
#include "ScriptedDialogs.h"
#include "TestHome.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// The longest name, in characters, that a save keeps. A location has to fit its star in as well,
// which leaves 30 for the name.
constexpr long kMax = 31;

// Copies entries 1 to count() into a Qt list that starts at 0. Slot 0 of a condition's list holds
// the condition's name and is left out.
QStringList Items(const OneBasedList<QString> &list)
{
    QStringList items;
    for (long i = 1; i <= list.count(); ++i)
        items.append(list[i]);
    return items;
}

// The same copy for flags: entry 1 of the list becomes element 0 of the result, so mid(0, 2) gives
// the first two locations.
QList<bool> Flags(const OneBasedList<bool> &list)
{
    QList<bool> flags;
    for (long i = 1; i <= list.count(); ++i)
        flags.append(list[i]);
    return flags;
}

// Tasks are numbered from 0, and TaskCount() leaves out the spare at the end, so the spare's name
// never shows up here.
QStringList TaskNames(const TaskCatalogue &catalogue)
{
    QStringList names;
    for (long t = 0; t < catalogue.TaskCount(); ++t)
        names.append(catalogue.Task(t).Name);
    return names;
}

// A catalogue as Info.fvl leaves it: the named tasks and an empty spare.
TaskCatalogue Catalogue(const QStringList &names)
{
    TaskCatalogue catalogue;
    // One record more than there are names: the last one is the spare. TaskRecord{} has MTOnset 0,
    // unlike a spare that AddTask appends, which has 1.
    catalogue.G_tTasks.assign(std::size_t(names.size()) + 1, TaskRecord{});
    for (long t = 0; t < names.size(); ++t)
        catalogue.Task(t).Name = names[t];
    return catalogue;
}

// The critical phase is a number counted from 1, and 0 means none: with phases A, B, C and
// critical 2 it is B. The number is stored as given, without a check against the list.
TaskCatalogue WithPhases(const QStringList &phases, long critical)
{
    TaskCatalogue catalogue = Catalogue({"Task"});
    for (const QString &phase : phases)
        catalogue.Task(0).Phases.append(phase);
    catalogue.Task(0).MTOnset = critical;
    return catalogue;
}

// A name that ends in a star gets its FV flag set, so "Ball*" is an FV location and "Rim" is not.
TaskCatalogue WithLocations(const QStringList &names)
{
    TaskCatalogue catalogue = Catalogue({"Task"});
    TaskRecord &task = catalogue.Task(0);
    for (const QString &name : names) {
        task.GazeLocations.append(name);
        // The flags run parallel to the names, so the list has to grow to the new count before its
        // last entry can be written.
        task.IsFVLocation.resize(task.GazeLocations.count());
        task.IsFVLocation[task.GazeLocations.count()] = name.endsWith('*');
    }
    return catalogue;
}

} // namespace

TEST(CatalogueEdits, ANewTaskIsNamedInTheSpareAndGetsAFreshSpareBehindIt)
{
    TaskCatalogue read = Catalogue({"A", "B"});
    // The result is the index of the new task: A and B are 0 and 1, and the spare that was at 2
    // becomes C.
    EXPECT_EQ(AddTask(read, "C", kMax), 2);
    EXPECT_EQ(TaskNames(read), QStringList({"A", "B", "C"}));
    EXPECT_EQ(read.Task(2).MTOnset, 0) << "the spare a read leaves has no critical phase";
    // The fresh spare differs from a default record only in its critical phase, so comparing whole
    // records shows that nothing of C leaked into it.
    TaskRecord spare;
    spare.MTOnset = 1;
    EXPECT_EQ(read.Task(3), spare);
    EXPECT_EQ(read.G_lTaskIndex, 0) << "the dialog's selection makes it the edited task";
    EXPECT_EQ(read.G_lActiveTaskIndex, 0);

    TaskCatalogue typed;
    AddTask(typed, "A", kMax);
    AddTask(typed, "B", kMax);
    // B was typed into the spare that adding A had appended, and so it takes over that spare's
    // critical phase of 1.
    EXPECT_EQ(typed.Task(1).MTOnset, 1) << "a task typed after another one";

    // Phases and locations entered into the spare of an empty catalogue belong to the first
    // task named.
    TaskCatalogue empty;
    // With no task yet, index 0 is the spare, so the phase lands there. Naming the first task then
    // turns that same record into the task, phase included.
    AddMotorPhase(empty, "Prep", kMax);
    AddTask(empty, "First", kMax);
    EXPECT_EQ(Items(empty.Task(0).Phases), QStringList({"Prep"}));
    EXPECT_TRUE(empty.Task(1).Phases.isEmpty());
}

TEST(CatalogueEdits, TypedNamesKeepWhatTheInfoFileKeeps)
{
    const QString long35(35, 'x');
    const struct
    {
        CatalogueList list;
        QString typed;
        // Names are cut at the end to 31 characters. A location is cut to 30 before its star is
        // added, so 31 typed characters already lose one, and an empty location is stored as the
        // star alone.
        QString stored;
    } cases[] = {
        {CatalogueList::Tasks, long35, QString(31, 'x')},
        {CatalogueList::Tasks, QString(), QString()},
        {CatalogueList::Phases, long35, QString(31, 'x')},
        {CatalogueList::Phases, QString(31, 'p'), QString(31, 'p')},
        {CatalogueList::Locations, "Ball", "Ball*"},
        {CatalogueList::Locations, long35, QString(30, 'x') + '*'},
        {CatalogueList::Locations, QString(31, 'x'), QString(30, 'x') + '*'},
        {CatalogueList::Locations, QString(), "*"},
        {CatalogueList::Levels, QString(40, 'l'), QString(31, 'l')},
        {CatalogueList::Levels, QString(), QString()},
    };
    for (const auto &c : cases) {
        // Each case starts from a new catalogue, so the added item is entry 1 of its list, or task
        // 1 behind "Task".
        TaskCatalogue catalogue = Catalogue({"Task"});
        const TaskRecord &task = catalogue.Task(0);
        QString stored;
        switch (c.list) {
        case CatalogueList::Tasks:
            // AddTask may move the records, so the name is read through the index it returns and
            // not through the reference taken above.
            stored = catalogue.Task(AddTask(catalogue, c.typed, kMax)).Name;
            break;
        case CatalogueList::Phases:
            AddMotorPhase(catalogue, c.typed, kMax);
            stored = task.Phases[1];
            EXPECT_EQ(task.MTOnset, 0) << "a new phase is not the critical one";
            break;
        case CatalogueList::Locations:
            AddGazeLocation(catalogue, c.typed, kMax);
            stored = task.GazeLocations[1];
            EXPECT_EQ(Flags(task.IsFVLocation), QList<bool>({true})) << "a new location is FV";
            break;
        case CatalogueList::Levels:
            // A new catalogue has the first condition selected, so the level goes to
            // Condition1Options.
            ASSERT_TRUE(AddLevel(catalogue, c.typed, kMax));
            stored = task.Condition1Options[1];
            break;
        }
        EXPECT_EQ(stored, c.stored) << c.typed.toStdString();
        // The star is not typed, so it doesn't count as kept. For a location of 31 characters, 32
        // - 1 would be too long; the stored 31 - 1 = 30 is less than 31, and 31 is over the limit
        // of 30, so both sides are true.
        const qsizetype kept = stored.size() - (c.list == CatalogueList::Locations ? 1 : 0);
        EXPECT_EQ(c.typed.size() > NameLimit(c.list, kMax), kept < c.typed.size())
            << "the warning is due exactly when the name is cut: " << c.typed.toStdString();
    }
    EXPECT_EQ(LengthWarning(NameLimit(CatalogueList::Tasks, kMax)),
              "Only 31 Characters can be saved");
    EXPECT_EQ(LengthWarning(NameLimit(CatalogueList::Locations, kMax)),
              "Only 30 Characters can be saved");
}

TEST(CatalogueEdits, ALevelGoesToTheListTheConditionOptionNames)
{
    TaskCatalogue catalogue = Catalogue({"Task"});
    TaskRecord &task = catalogue.Task(0);
    // Element 0 is a filler, so the names line up with conditions 1 to 4. The fifth list, the
    // outcomes, has no name here.
    task.ConditionNames = {"", "Speed", "Side", "Time", "Place"};
    for (long list = 1; list <= 5; ++list) {
        catalogue.G_lCurrentCondition = list;
        ASSERT_TRUE(AddLevel(catalogue, QStringLiteral("level %1").arg(list), kMax));
    }
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(Items(task.ConditionOptions(k)),
                  QStringList({QStringLiteral("level %1").arg(k)}));
        if (k <= 4) {
            // Adding a level also writes the condition's name into slot 0 of its list. The fifth
            // list is left out because ConditionNames has no element 5.
            EXPECT_EQ(task.ConditionOptions(k)[0], task.ConditionNames[std::size_t(k)]);
        }
    }
    // There is no sixth list: AddLevel then returns false and leaves the record as it was.
    catalogue.G_lCurrentCondition = 6;
    const TaskRecord before = task;
    EXPECT_FALSE(AddLevel(catalogue, "nowhere", kMax));
    EXPECT_EQ(task, before);
}

TEST(CatalogueEdits, NamesRefuseWhatWouldBreakTheirLines)
{
    const struct
    {
        QString name;
        CatalogueList list;
        // Commas and line breaks are refused, and so are characters outside the code page. The
        // closing bracket is refused only for a task, and an opening one is accepted there.
        bool refused;
    } cases[] = {
        {"Free throw", CatalogueList::Tasks, false},
        {"Free, throw", CatalogueList::Tasks, true},
        {"Free\nthrow", CatalogueList::Phases, true},
        {"Free\rthrow", CatalogueList::Locations, true},
        {"Rim]", CatalogueList::Tasks, true},
        {"Rim]", CatalogueList::Locations, false},
        {"Rim[", CatalogueList::Tasks, false},
        {QString::fromUtf8("Caf\u00e9 \u20ac"), CatalogueList::Levels, false},
        {QString::fromUtf8("\u0101"), CatalogueList::Phases, true},
        {QString::fromUtf8("\u0101"), CatalogueList::Tasks, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(!RefusedCharacterIn(c.name, c.list).isEmpty(), c.refused) << c.name.toStdString();
    // The result is text to show to the user: the character in quotes, or a word for the comma. An
    // empty result means the name is accepted.
    EXPECT_EQ(RefusedCharacterIn("a]b", CatalogueList::Tasks), "\"]\"");
    EXPECT_TRUE(RefusedCharacterIn("a,b", CatalogueList::Tasks).contains("comma"));
}

TEST(CatalogueEdits, AnFVFlagTogglesTheStarAndKeepsTheNameWithinWhatIsSaved)
{
    TaskCatalogue catalogue = WithLocations({"Target", "Ball*", QString(31, 'c'), "Odd*"});
    const TaskRecord &task = catalogue.Task(0);

    // The return value says whether the name had to be cut, not what the flag has become; here
    // both toggles fit, so both return false.
    EXPECT_FALSE(ToggleFVLocation(catalogue, 1, kMax));
    EXPECT_FALSE(ToggleFVLocation(catalogue, 2, kMax));
    EXPECT_EQ(Items(task.GazeLocations).mid(0, 2), QStringList({"Target*", "Ball"}));
    EXPECT_EQ(Flags(task.IsFVLocation).mid(0, 2), QList<bool>({true, false}));

    // 31 characters plus the star would make 32, so the last c goes and 30 of them stay in front
    // of the star.
    EXPECT_TRUE(ToggleFVLocation(catalogue, 3, kMax)) << "31 characters and a star don't fit";
    EXPECT_EQ(task.GazeLocations[3], QString(30, 'c') + '*');
    EXPECT_TRUE(task.IsFVLocation[3]);
    // The writer keeps a location's last 31 characters: the first one survives the save.
    EXPECT_TRUE(InfoFileLines(catalogue, kMax).contains("GazeLocation3=" + QString(30, 'c') + '*'));

    // The flag decides, not the name: a location that ends in "*" without the flag gains one.
    catalogue.Task(0).IsFVLocation[4] = false;
    ToggleFVLocation(catalogue, 4, kMax);
    EXPECT_EQ(task.GazeLocations[4], "Odd**");
    // Taking the flag away removes just one star, so the one that belongs to the name survives the
    // round trip.
    ToggleFVLocation(catalogue, 4, kMax);
    EXPECT_EQ(task.GazeLocations[4], "Odd*");
    // Four locations, counted from 1, make 5 the first number out of range.
    EXPECT_THROW(ToggleFVLocation(catalogue, 5, kMax), std::out_of_range);
}

TEST(CatalogueEdits, MovesExchangeNeighboursOfOneList)
{
    TaskCatalogue phases = WithPhases({"A", "B", "C"}, 2);
    // Row 1 is B, counted from 0; it changes places with C below it.
    EXPECT_TRUE(MoveItemDown(phases, 1, CatalogueList::Phases));
    EXPECT_EQ(Items(phases.Task(0).Phases), QStringList({"A", "C", "B"}));
    EXPECT_EQ(phases.Task(0).MTOnset, 2) << "the dialog's highlight, not the move, sets it";
    EXPECT_TRUE(MoveItemUp(phases, 1, CatalogueList::Phases)) << "C, in row 1, goes above A";
    EXPECT_EQ(Items(phases.Task(0).Phases), QStringList({"C", "A", "B"}));

    TaskCatalogue locations = WithLocations({"Target", "Ball*"});
    EXPECT_TRUE(MoveItemUp(locations, 1, CatalogueList::Locations));
    EXPECT_EQ(Items(locations.Task(0).GazeLocations), QStringList({"Ball*", "Target"}));
    // The flag travels with its name; if only the names moved, "Target" would become the FV
    // location.
    EXPECT_EQ(Flags(locations.Task(0).IsFVLocation), QList<bool>({true, false}));

    // Nothing moves past either end, in a list of one, or in the lists that keep their order.
    const auto unchanged = [](TaskCatalogue catalogue, long row, CatalogueList list, bool up) {
        const TaskCatalogue before = catalogue;
        const bool moved =
            up ? MoveItemUp(catalogue, row, list) : MoveItemDown(catalogue, row, list);
        return !moved && catalogue.G_tTasks == before.G_tTasks;
    };
    EXPECT_TRUE(unchanged(WithPhases({"A", "B"}, 1), 0, CatalogueList::Phases, true));
    EXPECT_TRUE(unchanged(WithPhases({"A", "B"}, 1), 1, CatalogueList::Phases, false));
    EXPECT_TRUE(unchanged(WithPhases({"A"}, 1), 0, CatalogueList::Phases, false));
    EXPECT_TRUE(unchanged(Catalogue({"A", "B"}), 1, CatalogueList::Tasks, true));
    TaskCatalogue outcomes = Catalogue({"Task"});
    outcomes.Task(0).Outcomes.append("Hit");
    outcomes.Task(0).Outcomes.append("Miss");
    // List 5 is the outcomes, one of the lists that keep their order; tasks are the other.
    outcomes.G_lCurrentCondition = 5;
    EXPECT_TRUE(unchanged(outcomes, 1, CatalogueList::Levels, true));

    // A row that isn't in the list throws, whereas a valid row at the end of the list just doesn't
    // move.
    EXPECT_THROW(MoveItemUp(phases, 3, CatalogueList::Phases), std::out_of_range);
    EXPECT_THROW(MoveItemDown(phases, -1, CatalogueList::Phases), std::out_of_range);
}

TEST(CatalogueEdits, ALevelMovesOnlyInTheConditionShown)
{
    TaskCatalogue catalogue = Catalogue({"Task"});
    TaskRecord &task = catalogue.Task(0);
    for (int k = 1; k <= 5; ++k)
        for (const char *level : {"one", "two", "three"})
            task.ConditionOptions(k).append(QString::fromLatin1(level));
    // All five lists hold the same levels, so a move in the wrong one would show. Row 2 is
    // "three", and it goes above "two" in list 2 alone.
    catalogue.G_lCurrentCondition = 2;
    EXPECT_TRUE(MoveItemUp(catalogue, 2, CatalogueList::Levels));
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(Items(task.ConditionOptions(k)), k == 2 ? QStringList({"one", "three", "two"})
                                                          : QStringList({"one", "two", "three"}))
            << k;
}

TEST(CatalogueEdits, RemovingAPhaseClearsTheCriticalOneOnlyWhenItIsRemoved)
{
    const struct
    {
        long critical;
        // Rows count from 0 and the critical phase from 1, so critical 2 and row 1 are the same
        // phase, B. Only that match clears the number to 0; removing an earlier phase doesn't
        // shift it down.
        long row;
        QStringList left;
        long criticalAfter;
        Removal result;
    } cases[] = {
        {2, 1, {"A", "C"}, 0, Removal::CriticalPhaseRemoved},
        {2, 0, {"B", "C"}, 2, Removal::Removed}, // the number stays; it now names C
        {3, 0, {"B", "C"}, 3, Removal::Removed}, // past the last phase
        {1, 2, {"A", "B"}, 1, Removal::Removed},
    };
    for (const auto &c : cases) {
        TaskCatalogue catalogue = WithPhases({"A", "B", "C"}, c.critical);
        EXPECT_EQ(RemoveItemFromRaRedodRecords(catalogue, CatalogueList::Phases, c.row), c.result);
        EXPECT_EQ(Items(catalogue.Task(0).Phases), c.left);
        EXPECT_EQ(catalogue.Task(0).MTOnset, c.criticalAfter);
    }
    TaskCatalogue only = WithPhases({"A"}, 1);
    RemoveItemFromRaRedodRecords(only, CatalogueList::Phases, 0);
    EXPECT_EQ(only.Task(0).Phases.count(), 0);
    // The list is empty after the removal, so even row 0 is out of range now.
    EXPECT_THROW(RemoveItemFromRaRedodRecords(only, CatalogueList::Phases, 0), std::out_of_range);
}

TEST(CatalogueEdits, RemovingALocationOrALevelClosesTheGap)
{
    TaskCatalogue locations = WithLocations({"Target", "Ball*", "Rim"});
    // Names and flags close up together: without that, "Ball*" would inherit the cleared flag of
    // "Target".
    RemoveItemFromRaRedodRecords(locations, CatalogueList::Locations, 0);
    EXPECT_EQ(Items(locations.Task(0).GazeLocations), QStringList({"Ball*", "Rim"}));
    EXPECT_EQ(Flags(locations.Task(0).IsFVLocation), QList<bool>({true, false}));
    // Two locations are left, in rows 0 and 1.
    EXPECT_THROW(RemoveItemFromRaRedodRecords(locations, CatalogueList::Locations, 2),
                 std::out_of_range);

    TaskCatalogue levels = Catalogue({"Task"});
    TaskRecord &task = levels.Task(0);
    for (int k = 1; k <= 5; ++k)
        for (const char *level : {"one", "two", "three"})
            task.ConditionOptions(k).append(QString::fromLatin1(level));
    // The first number picks the condition's list and the second the level, counted from 1: here
    // "two" leaves list 2.
    RemoveItemFromCondOptions(levels, 2, 2);
    RemoveItemFromCondOptions(levels, 5, 3);
    // A condition that doesn't exist is ignored, while a level number outside its list throws, as
    // the checks at the end show.
    RemoveItemFromCondOptions(levels, 6, 1);
    for (int k = 1; k <= 5; ++k) {
        const QStringList expected = k == 2   ? QStringList({"one", "three"})
                                     : k == 5 ? QStringList({"one", "two"})
                                              : QStringList({"one", "two", "three"});
        EXPECT_EQ(Items(task.ConditionOptions(k)), expected) << k;
    }
    EXPECT_THROW(RemoveItemFromCondOptions(levels, 1, 0), std::out_of_range);
    EXPECT_THROW(RemoveItemFromCondOptions(levels, 1, 4), std::out_of_range);
}

TEST(CatalogueEdits, RemovingATaskKeepsBothIndexesOnTheirTasks)
{
    const struct
    {
        // Removing a task moves the later ones down by one. An active index behind the gap drops
        // with them, 2 to 1 for C; a selection on the last task steps back to the new last one.
        // The active task itself can't be removed, and then nothing changes.
        long selected;
        long active;
        Removal result;
        QStringList left;
        long selectedAfter;
        long activeAfter;
    } cases[] = {
        {1, 2, Removal::Removed, {"A", "C"}, 1, 1}, // the active task follows C
        {1, 0, Removal::Removed, {"A", "C"}, 1, 0}, // the task now at that place
        {2, 0, Removal::Removed, {"A", "B"}, 1, 0}, // the last task
        {0, 1, Removal::Removed, {"B", "C"}, 0, 0}, // B stays active
        {1, 1, Removal::ActiveTaskKept, {"A", "B", "C"}, 1, 1},
    };
    for (const auto &c : cases) {
        TaskCatalogue catalogue = Catalogue({"A", "B", "C"});
        // Naming the spare makes it possible to see that it stays behind the last task after the
        // removal.
        catalogue.Task(3).Name = "spare";
        catalogue.G_lTaskIndex = c.selected;
        catalogue.G_lActiveTaskIndex = c.active;
        // For tasks the row is ignored and G_lTaskIndex says which one goes; 99 would be out of
        // range if it were used.
        EXPECT_EQ(RemoveItemFromRaRedodRecords(catalogue, CatalogueList::Tasks, 99), c.result);
        EXPECT_EQ(TaskNames(catalogue), c.left);
        EXPECT_EQ(catalogue.Task(catalogue.TaskCount()).Name, "spare");
        EXPECT_EQ(catalogue.G_lTaskIndex, c.selectedAfter) << c.selected << " " << c.active;
        EXPECT_EQ(catalogue.G_lActiveTaskIndex, c.activeAfter) << c.selected << " " << c.active;
    }
    TaskCatalogue spareSelected = Catalogue({"A"});
    // Index 1 is the spare of a catalogue with one task. It can't be removed, and the size check
    // shows that the throw comes before any change.
    spareSelected.G_lTaskIndex = 1;
    EXPECT_THROW(RemoveItemFromRaRedodRecords(spareSelected, CatalogueList::Tasks, 0),
                 std::out_of_range);
    EXPECT_EQ(spareSelected.G_tTasks.size(), 2u);
}

TEST(CatalogueEdits, EditsAreUnsavedUntilTheFileIsSavedOrRead)
{
    const std::function<void(TaskCatalogue &)> edits[] = {
        [](TaskCatalogue &c) { AddTask(c, "New", kMax); },
        [](TaskCatalogue &c) { AddMotorPhase(c, "P", kMax); },
        [](TaskCatalogue &c) { AddGazeLocation(c, "L", kMax); },
        [](TaskCatalogue &c) { AddLevel(c, "Level", kMax); },
        [](TaskCatalogue &c) { SetCriticalPhase(c, 2); },
        [](TaskCatalogue &c) { StoreConditionName(c, 1, "Renamed"); },
        [](TaskCatalogue &c) { ToggleFVLocation(c, 1, kMax); },
        [](TaskCatalogue &c) { MoveItemDown(c, 0, CatalogueList::Phases); },
        [](TaskCatalogue &c) { RemoveItemFromCondOptions(c, 1, 1); },
        [](TaskCatalogue &c) { RemoveItemFromRaRedodRecords(c, CatalogueList::Phases, 0); },
        [](TaskCatalogue &c) { RemoveItemFromRaRedodRecords(c, CatalogueList::Locations, 0); },
        [](TaskCatalogue &c) {
            // Task 0 is the active one and would be kept, so the second task is selected to get a
            // real removal.
            c.G_lTaskIndex = 1;
            RemoveItemFromRaRedodRecords(c, CatalogueList::Tasks, 0);
        },
    };
    TestHome home;
    // The saves and the read below stay in the test's own folder, which lasts as long as home
    // does.
    const InfoFilePaths paths{home.file("Info.fvl"), home.file("InfoBAK.fvl"),
                              home.file("copy/Info.fvl")};
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        TaskCatalogue catalogue = WithLocations({"Rim*"});
        // The second task is added before the reference is taken, because adding may move the
        // records. It gives the task removal something to remove.
        AddTask(catalogue, "Second", kMax);
        TaskRecord &task = catalogue.Task(0);
        task.Phases.append("A");
        task.Phases.append("B");
        task.Condition1Options.append("Level");
        // AddTask above has already set the mark, so it is cleared here; otherwise the check after
        // the edit would prove nothing.
        catalogue.bUnsavedEdits = false;
        edits[i](catalogue);
        EXPECT_TRUE(catalogue.bUnsavedEdits) << "edit " << i;
        // Saving clears the mark, and the last file written here is the one read at the end.
        ASSERT_TRUE(SaveInfoFile(catalogue, paths, kMax)) << i;
        EXPECT_FALSE(catalogue.bUnsavedEdits) << i;
    }

    TaskCatalogue catalogue = Catalogue({"A"});
    // Both calls store the value that is already there, 0 and an empty name, and that doesn't
    // count as an edit.
    SetCriticalPhase(catalogue, 0);
    StoreConditionName(catalogue, 1, QString());
    EXPECT_FALSE(catalogue.bUnsavedEdits) << "nothing changed";
    // Sets the mark again, so that the check after ReadInfoFile shows the read clearing it.
    AddTask(catalogue, "B", kMax);
    ScriptedDialogs dialogs;
    ASSERT_TRUE(ReadInfoFile(catalogue, paths.info, dialogs));
    EXPECT_FALSE(catalogue.bUnsavedEdits);
}
