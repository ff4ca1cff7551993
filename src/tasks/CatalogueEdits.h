#pragma once

#include "TaskCatalogue.h"

#include <QString>

#include <array>

// The task manager's edits of the catalogue in memory. Each edits the task at G_lTaskIndex and
// marks the catalogue as holding edits that Info.fvl doesn't have yet; a position that names
// nothing throws std::out_of_range.

// The lists of the task manager, numbered as its key handling numbers them.
enum class CatalogueList { Tasks = 0, Phases = 1, Locations = 2, Levels = 3 };

// How many characters of a typed name are kept: a gaze location leaves room for its "*" in the
// characters Info.fvl keeps of it.
long NameLimit(CatalogueList list, long maxNameLength);
// "Only <limit> Characters can be saved".
QString LengthWarning(long limit);
// The first character a name can't hold, described, or an empty text: a comma or a line break
// would split the lines names are stored in, "]" would end a task's header line in Info.fvl,
// and the files' code page holds nothing else.
QString RefusedCharacterIn(const QString &name, CatalogueList list);
// What a name of the list can't hold beyond the separators.
QString RefusedInName(CatalogueList list);

// A new task named after the spare record, with a fresh spare behind it; the new task's
// position.
long AddTask(TaskCatalogue &catalogue, const QString &name, long maxNameLength);
void AddMotorPhase(TaskCatalogue &catalogue, const QString &name, long maxNameLength);
// A new gaze location is an FV location: its name is cut to leave room for the "*".
void AddGazeLocation(TaskCatalogue &catalogue, const QString &name, long maxNameLength);
// A new level of the list G_lCurrentCondition names (5: the outcomes); false when it names no
// list.
bool AddLevel(TaskCatalogue &catalogue, const QString &text, long maxNameLength);

void SetCriticalPhase(TaskCatalogue &catalogue, long phase);
// Condition k's name as typed, whole; element 0 of its levels keeps a copy.
void StoreConditionName(TaskCatalogue &catalogue, int k, const QString &name);
// Before a save of the active task: every condition name cut to maxNameLength.
void CutConditionNames(TaskCatalogue &catalogue, const std::array<QString, 4> &typed,
                       long maxNameLength);

// Gaze location k becomes an FV location ("*" appended, flag set) or stops being one (its last
// character dropped, flag cleared). A name that would no longer fit in what Info.fvl keeps of a
// location is cut to make room for the star; true when it was cut.
bool ToggleFVLocation(TaskCatalogue &catalogue, long k, long maxNameLength);

// The item in row (0-based) of a list goes one place up or down, a location with its FV flag.
// The task list and the outcomes keep their order. True when two items were exchanged.
bool MoveItemUp(TaskCatalogue &catalogue, long row, CatalogueList list);
bool MoveItemDown(TaskCatalogue &catalogue, long row, CatalogueList list);

// Removes item (1-based) of the levels of condition 1..4, or of the outcomes (5).
void RemoveItemFromCondOptions(TaskCatalogue &catalogue, long condition, long item);

enum class Removal {
    Removed,
    CriticalPhaseRemoved, // MTOnset is then 0
    ActiveTaskKept,       // the task applied to the main window can't be removed
};
// Removes the task at G_lTaskIndex (list Tasks; row is not read), or the phase or location in
// row (0-based). A phase before the critical one leaves MTOnset's number as it is. After a task
// removal G_lActiveTaskIndex follows its task and G_lTaskIndex names the task now at the removed
// one's place, or the last task.
Removal RemoveItemFromRaRedodRecords(TaskCatalogue &catalogue, CatalogueList list, long row);
