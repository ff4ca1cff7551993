#pragma once

#include "TaskRecord.h"

#include <QString>

#include <vector>

// One header line of the info file being read.
struct InfoHeader
{
    long LineIndex = 0;
    QString TaskName;
};

// The task catalogue: tasks at 0..n-1 and one empty spare record at n, which becomes the next
// task when one is added.
struct TaskCatalogue
{
    std::vector<TaskRecord> G_tTasks{TaskRecord{}};
    long G_lTaskIndex = 0;        // the task selected
    long G_lActiveTaskIndex = 0;  // the task applied to the main window
    long G_lCurrentCondition = 1; // the list AddConditionOption grows: 1-4 levels, 5 outcomes
    bool G_bSavingInfoFile = false;
    bool bUnsavedEdits = false; // edits since Info.fvl was last read or saved
    std::vector<InfoHeader> G_tInfoHeaders;
    // Where each task stands in Info.fvl as last read or saved: a task is the same task after
    // the file is read again only where its place there says so. A task added since has none.
    std::vector<long> InfoFilePlaces;

    long TaskCount() const { return static_cast<long>(G_tTasks.size()) - 1; }
    // Bounds-checked: a position outside 0..n throws std::out_of_range.
    TaskRecord &Task(long position);
    const TaskRecord &Task(long position) const;
    // True for an index that names a task, 0..n-1.
    bool NamesTask(long index) const { return index >= 0 && index < TaskCount(); }
    // An index that names a task as it is; anything else counts as task 0.
    long TaskIndexOrFirst(long index) const;
    // The task's place in Info.fvl, or -1 for a task the file doesn't hold yet.
    long InfoFilePlace(long task) const;
    // Every task stands in Info.fvl where it stands here: the file was just read or written.
    void MatchInfoFilePlaces();
};

void InitInfoRecords(TaskCatalogue &catalogue);
void AddInfoRecord(TaskCatalogue &catalogue);
void AddInfoMotorPhase(TaskCatalogue &catalogue, long task, bool bReset);
void AddInfoGazeLoc(TaskCatalogue &catalogue, long task, bool bReset);
void AddConditionOption(TaskCatalogue &catalogue, long task, bool bReset = false);
void AddInfoOutcome(TaskCatalogue &catalogue, long task, long count);

// Whether a name contains "golf" in any letter case: the task then has the golf columns.
bool IsGolfTaskName(const QString &name);
