/*
 * Keeps the applied and selected tasks identified while the catalogue is replaced. Before a read,
 * RereadInfoFile notes name and file place of both; afterwards it searches the new records for
 * them and resets the indexes. Start-up uses the same search with the stored name and index.
 */
#include "TaskIdentity.h"

#include "InfoFile.h"
#include "NumberText.h"

namespace {

// What finds a task again after the catalogue is replaced.
struct TaskMark
{
    bool marked = false;
    QString name;
    long place = -1;
};

TaskMark MarkTask(const TaskCatalogue &catalogue, long task)
{
    if (!catalogue.NamesTask(task))
        return {};
    return {true, catalogue.Task(task).Name, catalogue.InfoFilePlace(task)};
}

std::optional<long> Find(const TaskCatalogue &catalogue, const TaskMark &mark)
{
    if (!mark.marked)
        return std::nullopt;
    return FindTask(catalogue, mark.name, mark.place);
}

} // namespace

std::optional<long> FindTask(const TaskCatalogue &catalogue, const QString &name, long place)
{
    // The place decides between tasks sharing a name; the loop then takes the first match.
    if (catalogue.NamesTask(place) && catalogue.Task(place).Name == name)
        return place;
    for (long t = 0; t < catalogue.TaskCount(); ++t) {
        if (catalogue.Task(t).Name == name)
            return t;
    }
    return std::nullopt;
}

long StoredTaskIndex(const TaskCatalogue &catalogue)
{
    const long active = catalogue.G_lActiveTaskIndex;
    if (!catalogue.NamesTask(active))
        return 0;
    // With InfoFilePlaces {0, 2}, active index 1 is stored as 2, its row in the file.
    const long place = catalogue.InfoFilePlace(active);
    return place >= 0 ? place : active;
}

RereadResult RereadInfoFile(TaskCatalogue &catalogue, const QString &path, Dialogs &dialogs)
{
    // The marks hold copies of the names and must be taken before the read, which replaces the
    // records.
    const TaskMark applied = MarkTask(catalogue, catalogue.G_lActiveTaskIndex);
    const TaskMark selected = MarkTask(catalogue, catalogue.G_lTaskIndex);
    RereadResult result;
    result.wasApplied = applied.marked;
    result.appliedName = applied.name;
    if (!ReadInfoFile(catalogue, path, dialogs))
        return result;
    const long activeBefore = catalogue.G_lActiveTaskIndex;
    const long selectedBefore = catalogue.G_lTaskIndex;
    const std::optional<long> active = Find(catalogue, applied);
    catalogue.G_lActiveTaskIndex = active.value_or(0);
    // A selected task that is gone falls back to the applied one, but if the applied task is gone
    // both indexes become 0.
    catalogue.G_lTaskIndex =
        active ? Find(catalogue, selected).value_or(catalogue.G_lActiveTaskIndex) : 0;
    result.outcome = active ? Reread::Followed : Reread::ActiveTaskGone;
    result.placed =
        catalogue.G_lActiveTaskIndex != activeBefore || catalogue.G_lTaskIndex != selectedBefore;
    return result;
}

StartupTask ChooseStartupTask(const TaskCatalogue &catalogue, const QString &lastTask,
                              const QString &lastTaskIndex)
{
    // Text that is no whole number becomes -1, which names no task, so the search goes by name
    // alone.
    const long index = TextToWhole(lastTaskIndex).value_or(-1);
    if (catalogue.TaskCount() < 1)
        return {};
    // Nothing names the task: an empty catalogue was saved last, or no task ever was.
    if (lastTask.isEmpty())
        return {catalogue.NamesTask(index) ? index : 0, false};
    if (const std::optional<long> found = FindTask(catalogue, lastTask, index))
        return {*found, false};
    return {0, true};
}
