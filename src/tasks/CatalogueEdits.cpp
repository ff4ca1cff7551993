/*
 * Applies the task manager's additions, renames, moves and removals to the catalogue in memory.
 * Rows arrive 0-based from the lists on screen, while the catalogue's own lists are 1-based, so a
 * row is turned into an item number by adding 1. Two pairs of data have to stay in step: a gaze
 * location's name with its flag in IsFVLocation, and a condition's name with element 0 of its
 * levels.
 */
#include "CatalogueEdits.h"

#include "SeparatorGuard.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

TaskRecord &EditedTask(TaskCatalogue &catalogue)
{
    // The task is looked up before the flag is set, so a lookup that throws leaves bUnsavedEdits
    // as it was.
    TaskRecord &task = catalogue.Task(catalogue.G_lTaskIndex);
    catalogue.bUnsavedEdits = true;
    return task;
}

// The list a move reorders: none for the tasks and the outcomes.
OneBasedList<QString> *MovedList(TaskCatalogue &catalogue, TaskRecord &task, CatalogueList list)
{
    switch (list) {
    case CatalogueList::Phases:
        return &task.Phases;
    case CatalogueList::Locations:
        return &task.GazeLocations;
    case CatalogueList::Levels:
        // Condition 5, the outcomes, is turned away here although AddLevel accepts it, because
        // outcomes keep their order.
        if (catalogue.G_lCurrentCondition >= 1 && catalogue.G_lCurrentCondition <= 4)
            return &task.ConditionOptions(int(catalogue.G_lCurrentCondition));
        return nullptr;
    case CatalogueList::Tasks:
        return nullptr;
    }
    return nullptr;
}

// Exchanges items a and b (1-based) of the list, and for the locations their FV flags.
bool Exchange(TaskCatalogue &catalogue, long row, CatalogueList list, long a, long b)
{
    TaskRecord &task = catalogue.Task(catalogue.G_lTaskIndex);
    OneBasedList<QString> *items = MovedList(catalogue, task, list);
    if (!items)
        return false;
    // A row outside the list throws, but a valid row with no neighbour on that side just returns
    // false. With 3 items, up from row 0 asks for items 0 and 1 and down from row 2 for items 3
    // and 4, both false; row 3 throws.
    if (row < 0 || row >= items->count())
        throw std::out_of_range("no item in that row");
    if (a < 1 || b > items->count())
        return false;
    catalogue.bUnsavedEdits = true;
    std::swap((*items)[a], (*items)[b]);
    // ToggleFVLocation drops the last character of a flagged name, so a flag left behind would
    // cost another location a letter.
    if (list == CatalogueList::Locations)
        std::swap(task.IsFVLocation[a], task.IsFVLocation[b]);
    return true;
}

} // namespace

long NameLimit(CatalogueList list, long maxNameLength)
{
    // With a limit of 20 a location keeps 19 typed characters, and the "*" fills the twentieth.
    return list == CatalogueList::Locations ? maxNameLength - 1 : maxNameLength;
}

QString LengthWarning(long limit)
{
    return QStringLiteral("Only %1 Characters can be saved").arg(limit);
}

QString RefusedInName(CatalogueList list)
{
    return list == CatalogueList::Tasks ? QStringLiteral("]") : QString();
}

QString RefusedCharacterIn(const QString &name, CatalogueList list)
{
    return SeparatorGuard::SeparatorIn(name, RefusedInName(list));
}

long AddTask(TaskCatalogue &catalogue, const QString &name, long maxNameLength)
{
    AddInfoRecord(catalogue);
    // The count is read after the record was added, so m is the position of the new spare, and the
    // former spare at m - 1 becomes the task. With 3 tasks before, m is 4 and the new task is at
    // 3.
    const long m = catalogue.TaskCount();
    AddInfoMotorPhase(catalogue, m, true);
    AddInfoGazeLoc(catalogue, m, true);
    catalogue.Task(m - 1).Name = name.left(maxNameLength);
    catalogue.bUnsavedEdits = true;
    return m - 1;
}

void AddMotorPhase(TaskCatalogue &catalogue, const QString &name, long maxNameLength)
{
    TaskRecord &task = EditedTask(catalogue);
    task.Phases.append(name.left(maxNameLength));
}

void AddGazeLocation(TaskCatalogue &catalogue, const QString &name, long maxNameLength)
{
    TaskRecord &task = EditedTask(catalogue);
    task.GazeLocations.append(name.left(NameLimit(CatalogueList::Locations, maxNameLength)) +
                              QLatin1Char('*'));
    // The flags are brought to the length of the names after the append, so the last flag belongs
    // to the name just added.
    task.IsFVLocation.resize(task.GazeLocations.count());
    task.IsFVLocation[task.GazeLocations.count()] = true;
}

bool AddLevel(TaskCatalogue &catalogue, const QString &text, long maxNameLength)
{
    const long k = catalogue.G_lCurrentCondition;
    // Checked before EditedTask, so a refused call doesn't mark the catalogue as edited.
    if (k < 1 || k > 5)
        return false;
    TaskRecord &task = EditedTask(catalogue);
    OneBasedList<QString> &levels = task.ConditionOptions(int(k));
    levels.append(text.left(maxNameLength));
    // Element 0 repeats the condition's name; the outcomes (5) have no such name.
    if (k <= 4)
        levels[0] = task.ConditionNames[std::size_t(k)];
    return true;
}

void SetCriticalPhase(TaskCatalogue &catalogue, long phase)
{
    TaskRecord &task = catalogue.Task(catalogue.G_lTaskIndex);
    // Choosing the phase that is already critical is no edit.
    if (task.MTOnset == phase)
        return;
    catalogue.bUnsavedEdits = true;
    task.MTOnset = phase;
}

void StoreConditionName(TaskCatalogue &catalogue, int k, const QString &name)
{
    if (k < 1 || k > 4)
        throw std::out_of_range("no condition with that number");
    TaskRecord &task = catalogue.Task(catalogue.G_lTaskIndex);
    OneBasedList<QString> &levels = task.ConditionOptions(k);
    // Both copies are compared because CutConditionNames changes ConditionNames alone, so element
    // 0 can differ from it.
    if (task.ConditionNames[std::size_t(k)] == name && levels[0] == name)
        return;
    catalogue.bUnsavedEdits = true;
    task.ConditionNames[std::size_t(k)] = name;
    levels[0] = name;
}

void CutConditionNames(TaskCatalogue &catalogue, const std::array<QString, 4> &typed,
                       long maxNameLength)
{
    TaskRecord &task = catalogue.Task(catalogue.G_lTaskIndex);
    // typed counts from 0 and ConditionNames from 1. Element 0 of the levels and bUnsavedEdits are
    // not touched.
    for (std::size_t k = 1; k <= 4; ++k)
        task.ConditionNames[k] = typed[k - 1].left(maxNameLength);
}

bool ToggleFVLocation(TaskCatalogue &catalogue, long k, long maxNameLength)
{
    TaskRecord &task = EditedTask(catalogue);
    // Both are references into the catalogue, so the changes below are stored directly.
    QString &name = task.GazeLocations[k];
    bool &flagged = task.IsFVLocation[k];
    if (flagged) {
        name.chop(1);
        flagged = false;
        return false;
    }
    const long limit = NameLimit(CatalogueList::Locations, maxNameLength);
    // With a limit of 19, a name of 20 characters loses one to the star and gives true; one of 19
    // is kept whole and gives false.
    const bool cut = name.size() > limit;
    name = name.left(limit) + QLatin1Char('*');
    flagged = true;
    return cut;
}

bool MoveItemUp(TaskCatalogue &catalogue, long row, CatalogueList list)
{
    // Row 2 is item 3: up exchanges items 2 and 3, down exchanges items 3 and 4.
    return Exchange(catalogue, row, list, row, row + 1);
}

bool MoveItemDown(TaskCatalogue &catalogue, long row, CatalogueList list)
{
    return Exchange(catalogue, row, list, row + 1, row + 2);
}

void RemoveItemFromCondOptions(TaskCatalogue &catalogue, long condition, long item)
{
    if (condition < 1 || condition > 5)
        return;
    TaskRecord &task = EditedTask(catalogue);
    task.ConditionOptions(int(condition)).remove(item);
}

Removal RemoveItemFromRaRedodRecords(TaskCatalogue &catalogue, CatalogueList list, long row)
{
    const long t = catalogue.G_lTaskIndex;
    const long k = row + 1;
    switch (list) {
    case CatalogueList::Tasks: {
        if (!catalogue.NamesTask(t))
            throw std::out_of_range("no task at the selection");
        // Decided before anything is changed, so a refusal leaves the catalogue untouched.
        if (t == catalogue.G_lActiveTaskIndex)
            return Removal::ActiveTaskKept;
        catalogue.bUnsavedEdits = true;
        catalogue.G_tTasks.erase(catalogue.G_tTasks.begin() + t);
        // InfoFilePlaces may be shorter than the task list. Where it has an entry for the task,
        // that goes too, so the later entries stay beside their tasks.
        if (t < static_cast<long>(catalogue.InfoFilePlaces.size()))
            catalogue.InfoFilePlaces.erase(catalogue.InfoFilePlaces.begin() + t);
        // With task 3 active, removing task 1 moves the active one to position 2.
        if (t < catalogue.G_lActiveTaskIndex)
            --catalogue.G_lActiveTaskIndex;
        // Removing position 3 of 4 tasks selects 2; removing position 1 keeps 1, now the next
        // task. With no task left the index is -1.
        catalogue.G_lTaskIndex = std::min(t, catalogue.TaskCount() - 1);
        return Removal::Removed;
    }
    case CatalogueList::Phases: {
        TaskRecord &task = catalogue.Task(t);
        task.Phases.remove(k);
        catalogue.bUnsavedEdits = true;
        if (k != task.MTOnset)
            return Removal::Removed;
        task.MTOnset = 0;
        return Removal::CriticalPhaseRemoved;
    }
    case CatalogueList::Locations: {
        TaskRecord &task = catalogue.Task(t);
        // Both lists are checked before either is shortened, so names and flags can't end up with
        // different lengths.
        if (k < 1 || k > task.GazeLocations.count() || k > task.IsFVLocation.count())
            throw std::out_of_range("no gaze location in that row");
        task.GazeLocations.remove(k);
        task.IsFVLocation.remove(k);
        catalogue.bUnsavedEdits = true;
        return Removal::Removed;
    }
    // Levels are removed by RemoveItemFromCondOptions; asking for them here ends in the throw
    // below.
    case CatalogueList::Levels:
        break;
    }
    throw std::out_of_range("no catalogue list to remove from");
}
