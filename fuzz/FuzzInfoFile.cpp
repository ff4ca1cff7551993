// The info file as any bytes: read into the catalogue, each task's titles and captions built as
// applying it builds them, written, and read again. What was read keeps every task, phase,
// location, level and outcome through a write and a read; from then on the catalogue and its
// lines stay the same. (A first read may differ in names the program never writes itself: a
// missing condition line reads as an empty name, an empty one as "Cond" and its number.)

#include "ColumnTitles.h"
#include "Cp1252.h"
#include "InfoFile.h"
#include "MotorCaptions.h"
#include "TextFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kMaxNameLength = 31;

TaskCatalogue Read(const QStringList &lines)
{
    TaskCatalogue catalogue;
    PlaceInfoIntoRecords(catalogue, lines);
    for (long t = 0; t < catalogue.TaskCount(); ++t) {
        const TaskRecord &task = catalogue.Task(t);
        ColumnTitleLayout layout;
        layout.golfTask = IsGolfTaskName(task.Name);
        layout.firstMotorColumn = layout.golfTask ? 21 : 19;
        HeaderLine(ColumnTitles(task, layout));
        for (long p = 1; p <= task.Phases.count(); ++p)
            MotorCaptionStem(task.Phases[p]);
    }
    return catalogue;
}

// How many of each kind of name every task holds.
std::vector<long> Shape(const TaskCatalogue &catalogue)
{
    std::vector<long> counts;
    for (const TaskRecord &task : catalogue.G_tTasks) {
        counts.push_back(task.Phases.count());
        counts.push_back(task.GazeLocations.count());
        for (int k = 1; k <= 5; ++k)
            counts.push_back(task.ConditionOptions(k).count());
    }
    return counts;
}

[[noreturn]] void Fail(const char *what, const QStringList &before, const QStringList &after)
{
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i)) {
            std::fprintf(stderr, "%s: line %lld \"%s\" became \"%s\"\n", what, qlonglong(i),
                         qPrintable(before.value(i)), qPrintable(after.value(i)));
            break;
        }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TaskCatalogue first = Read(SplitLines(
        DecodeFileText(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)))));
    if (first.TaskCount() == 0)
        return 0;

    const QStringList written = InfoFileLines(first, kMaxNameLength);
    const TaskCatalogue second = Read(written);
    if (Shape(second) != Shape(first))
        Fail("a name was lost or added", InfoFileLines(first, kMaxNameLength),
             InfoFileLines(second, kMaxNameLength));

    const QStringList rewritten = InfoFileLines(second, kMaxNameLength);
    const TaskCatalogue third = Read(rewritten);
    if (third.G_tTasks != second.G_tTasks)
        Fail("the catalogue changed", rewritten, InfoFileLines(third, kMaxNameLength));
    return 0;
}
