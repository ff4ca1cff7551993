// Speed of the data log on a big study: loading data files of 1,000, 10,000 and 50,000 trials
// of 201 columns into the data log window, beside pandas parsing the same files in the same run,
// and the FV measure over 10,000 trials.
//
//   data_log_bench [google benchmark flags]

#include "BenchTimes.h"
#include "FVMeasure.h"
#include "FlexGrid.h"
#include "FrmResults.h"
#include "ScriptedDialogs.h"
#include "StudyBench.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

// The data file of each study size.
std::map<long, QString> g_dataFiles;

// Linear time shows as the same time per trial at every size.
void ReportPerThousand(benchmark::State &state, const std::vector<double> &times, long trials)
{
    Report(state, times);
    state.counters["median_ms_per_1k_trials"] = state.counters["median_ms"] * 1000.0 / trials;
}

// Each load goes into a window just opened, as when the data file is first opened, and is timed
// until the grid has been drawn; the header, every trial and the live row must be in the grid,
// so a load that stopped early can't pass for a fast one.
void BM_LoadDataFile(benchmark::State &state)
{
    const long trials = long(state.range(0));
    std::vector<double> times;
    for (auto _ : state) {
        TaskLayout layout;
        layout.G_lFirstGazeColumn = kFirstGazeColumn;
        layout.G_lNumberOfColumns = kColumns;
        layout.G_lNumberOfMotorPhases = 3;
        layout.G_lNumberOfGazes = kGazeGroups;
        ProgramPaths paths;
        paths.G_sAppPathDataFilenameUSER = g_dataFiles.at(trials);
        DataLogState logState;
        ScriptedDialogs dialogs;
        auto window =
            std::make_unique<FrmResults>(layout, paths, logState, dialogs, DataLogServices{});
        window->show();

        QElapsedTimer timer;
        timer.start();
        window->ReadData();
        // Until the grid is drawn, for the analyst sees the file only then.
        window->grid()->viewport()->repaint();
        times.push_back(Milliseconds(timer));
        state.SetIterationTime(times.back() / 1000);

        const FlexGrid &grid = *window->grid();
        state.counters["rows"] = double(grid.Rows());
        state.counters["columns"] = double(grid.Cols());
        if (grid.Rows() != trials + 2 || logState.bDataLoadIncomplete ||
            grid.TextMatrix(trials, 0) != QString::number(trials) ||
            grid.TextMatrix(0, kColumns - 1) !=
                QStringLiteral("Gaze (%1) Duration").arg(kGazeGroups)) {
            state.SkipWithError("the data file was not loaded whole");
            return;
        }
    }
    ReportPerThousand(state, times, trials);
}

// pandas.read_csv of the same file, as an analyst would read it; the time is taken inside
// Python, so the interpreter's start and pandas' import are not counted against it.
void BM_PandasReadCsv(benchmark::State &state)
{
    const long trials = long(state.range(0));
    const QString script =
        QStringLiteral("import sys, time, pandas\n"
                       "t = time.perf_counter()\n"
                       "frame = pandas.read_csv(sys.argv[1], encoding='cp1252')\n"
                       "print((time.perf_counter() - t) * 1000, len(frame))\n");
    std::vector<double> times;
    for (auto _ : state) {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), script, g_dataFiles.at(trials)});
        if (!python.waitForFinished(300000) || python.exitCode() != 0) {
            state.SkipWithError("python3 with pandas did not run");
            return;
        }
        const QStringList out = QString::fromLocal8Bit(python.readAllStandardOutput()).split(' ');
        if (out.size() != 2 || out[1].trimmed().toLong() != trials) {
            state.SkipWithError("pandas did not read every trial");
            return;
        }
        times.push_back(out[0].toDouble());
        state.SetIterationTime(times.back() / 1000);
    }
    ReportPerThousand(state, times, trials);
}

// One run of the measure per trial, as the data export recomputes it for a whole file.
void BM_FVMeasure(benchmark::State &state)
{
    const TaskRecord task = FreeThrowTask();
    const std::vector<TrialRecord> trials = MakeTrials(task);
    const GolfDwellFlags golf;
    const QString ntsc = QStringLiteral("NTSC");
    std::vector<FVResult> results(trials.size());

    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (std::size_t i = 0; i < trials.size(); ++i) {
            results[i] = ComputeFVMeasure(trials[i], task, task.MTOnset, golf, ntsc);
            benchmark::DoNotOptimize(results[i]);
        }
        benchmark::ClobberMemory();
        times.push_back(Milliseconds(timer));
        state.SetIterationTime(times.back() / 1000);
    }

    const long found = std::count_if(results.begin(), results.end(),
                                     [](const FVResult &r) { return r.G_lFVGazeIndex != -1; });
    state.counters["trials"] = double(trials.size());
    state.counters["with_fv"] = double(found);
    if (found == 0 || found == long(trials.size()))
        state.SkipWithError("every trial measured alike: the trials test nothing");
    Report(state, times);
}

void StudySizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgName("trials");
    for (long trials : kStudySizes)
        benchmark->Arg(trials);
}

BENCHMARK(BM_LoadDataFile)
    ->Apply(StudySizes)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PandasReadCsv)
    ->Apply(StudySizes)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FVMeasure)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return RunOnStudyFiles(argc, argv, g_dataFiles);
}
