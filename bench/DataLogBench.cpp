// Speed of the data log on a big study: loading a data file of 10,000 trials and 201 columns
// into the data log window, and the FV measure over the same 10,000 trials.
//
//   data_log_bench [google benchmark flags]

#include "BenchTimes.h"
#include "FVMeasure.h"
#include "FlexGrid.h"
#include "FrmResults.h"
#include "PrivateFolders.h"
#include "ScriptedDialogs.h"
#include "StudyFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

QString g_dataFile;

// Each load goes into a window just opened, as when the data file is first opened; the
// header, every trial and the live row must be in the grid, so a load that stopped early
// can't pass for a fast one.
void BM_LoadDataFile(benchmark::State &state)
{
    std::vector<double> times;
    for (auto _ : state) {
        TaskLayout layout;
        layout.G_lFirstGazeColumn = kFirstGazeColumn;
        layout.G_lNumberOfColumns = kColumns;
        layout.G_lNumberOfMotorPhases = 3;
        layout.G_lNumberOfGazes = kGazeGroups;
        ProgramPaths paths;
        paths.G_sAppPathDataFilenameUSER = g_dataFile;
        DataLogState logState;
        ScriptedDialogs dialogs;
        auto window =
            std::make_unique<FrmResults>(layout, paths, logState, dialogs, DataLogServices{});
        window->show();

        QElapsedTimer timer;
        timer.start();
        window->ReadData();
        times.push_back(Milliseconds(timer));
        state.SetIterationTime(times.back() / 1000);

        const FlexGrid &grid = *window->grid();
        state.counters["rows"] = double(grid.Rows());
        state.counters["columns"] = double(grid.Cols());
        if (grid.Rows() != kTrials + 2 || logState.bDataLoadIncomplete ||
            grid.TextMatrix(kTrials, 0) != QString::number(kTrials) ||
            grid.TextMatrix(0, kColumns - 1) !=
                QStringLiteral("Gaze (%1) Duration").arg(kGazeGroups)) {
            state.SkipWithError("the data file was not loaded whole");
            return;
        }
    }
    Report(state, times);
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

BENCHMARK(BM_LoadDataFile)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FVMeasure)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

// The home, settings and program folders go to a temporary folder, so a run never touches the
// user's own files.
int main(int argc, char **argv)
{
    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QDir dir(root.path());
    UsePrivateFolders(dir);
    qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    g_dataFile = dir.filePath(QStringLiteral("program/trials.csv"));
    if (!WriteDataFile(g_dataFile)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(g_dataFile));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
