#pragma once

#include "TaskCatalogue.h"

#include <QString>

#include <optional>

class Dialogs;

// A task's position in memory changes with every removal before it and every read of Info.fvl;
// what stays is its name and its place in the file. The applied task is followed by these, so
// that G_lActiveTaskIndex keeps naming the task whose names the main window shows.

// The task of that name, at place when the task there carries it, else the first of the name.
std::optional<long> FindTask(const TaskCatalogue &catalogue, const QString &name, long place);

// The index "LastTaskIndex" stores for the applied task: its place in Info.fvl, which the next
// start reads, or its position here for a task the file doesn't hold; 0 when the active index
// names no task.
long StoredTaskIndex(const TaskCatalogue &catalogue);

enum class Reread {
    NotRead,        // no file, a save under way or a failed read: the catalogue is as it was
    Followed,       // both indexes name the tasks they named before, where those are found
    ActiveTaskGone, // the applied task is not in the file; both indexes are 0
};
struct RereadResult
{
    Reread outcome = Reread::NotRead;
    bool wasApplied = false; // the active index named a task before the read
    QString appliedName;     // and this was its name
    bool placed = false;     // an index now stands elsewhere than before
};
// Reads Info.fvl again. The selected task is followed too, or, when it is not in the file, the
// applied task is selected.
RereadResult RereadInfoFile(TaskCatalogue &catalogue, const QString &path, Dialogs &dialogs);

// The task start-up applies, from the catalogue just read and "LastTask" and "LastTaskIndex".
struct StartupTask
{
    long index = 0;
    bool lastTaskMissing = false; // a task was named and none carries the name: task 0 instead
};
StartupTask ChooseStartupTask(const TaskCatalogue &catalogue, const QString &lastTask,
                              const QString &lastTaskIndex);
