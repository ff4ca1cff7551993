/*
 * Holds the task records and the functions that grow or reset them. The vector is one longer than
 * the number of tasks, because its last record is the spare that becomes the next task. The list
 * functions append one empty entry for the caller to fill, or empty the list when bReset is set.
 * Three of them report exceptions instead of passing them on.
 */
#include "TaskCatalogue.h"

#include "ErrorLog.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

QString Failure(const QString &prefix, const std::exception &e)
{
    return prefix + QStringLiteral(" number: ") + QString::fromLocal8Bit(e.what()) +
           QStringLiteral(". ");
}

} // namespace

TaskRecord &TaskCatalogue::Task(long position)
{
    // A negative position cast to size_t would turn into a huge one, so it is refused before the
    // cast. Position n, the spare, is accepted.
    if (position < 0)
        throw std::out_of_range("task position below 0");
    return G_tTasks.at(static_cast<std::size_t>(position));
}

const TaskRecord &TaskCatalogue::Task(long position) const
{
    if (position < 0)
        throw std::out_of_range("task position below 0");
    return G_tTasks.at(static_cast<std::size_t>(position));
}

long TaskCatalogue::TaskIndexOrFirst(long index) const
{
    return NamesTask(index) ? index : 0;
}

long TaskCatalogue::InfoFilePlace(long task) const
{
    return task >= 0 && task < static_cast<long>(InfoFilePlaces.size())
               ? InfoFilePlaces[std::size_t(task)]
               : -1;
}

void TaskCatalogue::MatchInfoFilePlaces()
{
    InfoFilePlaces.resize(std::size_t(std::max(TaskCount(), 0L)));
    // Place equals position again: three tasks give 0, 1, 2. The spare gets no entry.
    std::iota(InfoFilePlaces.begin(), InfoFilePlaces.end(), 0L);
}

void InitInfoRecords(TaskCatalogue &catalogue)
{
    catalogue.G_tTasks.assign(1, TaskRecord{});
    catalogue.G_tInfoHeaders.clear();
    catalogue.InfoFilePlaces.clear();
    catalogue.bUnsavedEdits = false;
}

void AddInfoRecord(TaskCatalogue &catalogue)
{
    TaskRecord spare;
    spare.MTOnset = 1;
    // The new record is the next spare; the old spare is now a task. With two tasks the size goes
    // from 3 to 4, and task 2 is the former spare.
    catalogue.G_tTasks.push_back(spare);
}

void AddInfoMotorPhase(TaskCatalogue &catalogue, long task, bool bReset)
{
    try {
        OneBasedList<QString> &phases = catalogue.Task(task).Phases;
        if (bReset)
            phases.clear();
        else
            phases.append(QString());
    } catch (const std::exception &e) {
        ReportError(Failure(QStringLiteral("AddInfoMotorPhase"), e));
    }
}

void AddInfoGazeLoc(TaskCatalogue &catalogue, long task, bool bReset)
{
    try {
        TaskRecord &record = catalogue.Task(task);
        if (bReset) {
            record.GazeLocations.clear();
            record.IsFVLocation.clear();
            return;
        }
        const long position = record.GazeLocations.count() + 1;
        record.GazeLocations.append(QString());
        record.IsFVLocation.resize(position);
        // Both lists must keep the same length, since one position describes one location. A new
        // location starts as an FV location.
        record.IsFVLocation[position] = true;
    } catch (const std::exception &e) {
        ReportError(Failure(QStringLiteral("AddInfoGazeLoc"), e));
    }
}

void AddConditionOption(TaskCatalogue &catalogue, long task, bool bReset)
{
    try {
        const long list = catalogue.G_lCurrentCondition;
        if (list < 1 || list > 5) {
            return;
        }
        OneBasedList<QString> &options = catalogue.Task(task).ConditionOptions(int(list));
        if (bReset)
            options.clear();
        else
            options.append(QString());
    } catch (const std::exception &) {
        ReportError(QStringLiteral("AddConditionOptionError. "));
    }
}

void AddInfoOutcome(TaskCatalogue &catalogue, long task, long count)
{
    // A task equal to TaskCount is let through, so the spare can be filled before it becomes a
    // task.
    if (task < 0 || task > catalogue.TaskCount() || count < 1)
        return;
    catalogue.Task(task).Outcomes.resize(count);
}

bool IsGolfTaskName(const QString &name)
{
    return name.contains(QLatin1String("golf"), Qt::CaseInsensitive);
}
