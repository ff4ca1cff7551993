// Speed of the data log on a big study: loading a data file of 10,000 trials and 201 columns
// into the data log window, and the FV measure over the same 10,000 trials.
//
//   data_log_bench [google benchmark flags]

#include "BenchTimes.h"
#include "ColumnTitles.h"
#include "FVMeasure.h"
#include "FlexGrid.h"
#include "FrmResults.h"
#include "PrivateFolders.h"
#include "ScriptedDialogs.h"
#include "TextFile.h"
#include "TrialLine.h"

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

constexpr long kTrials = 10000;
constexpr long kGazeGroups = 34;
constexpr long kFirstGazeColumn = 19 + 3 * 4;
constexpr long kColumns = kFirstGazeColumn + kGazeGroups * 5;

QString g_dataFile;

double Milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// A free-throw task: the release is the critical phase, the rim and the backboard the FV
// locations.
TaskRecord FreeThrowTask()
{
    TaskRecord task;
    task.Name = QStringLiteral("Free throw");
    task.MTOnset = 3;
    for (const char *phase : {"Preparation", "Set", "Release"})
        task.Phases.append(QString::fromLatin1(phase));
    for (const auto &[name, fv] : {std::pair{"Rim*", true},
                                   {"Backboard*", true},
                                   {"Ball", false},
                                   {"Hands", false},
                                   {"Floor", false},
                                   {"Crowd", false}}) {
        task.GazeLocations.append(QString::fromLatin1(name));
        task.IsFVLocation.append(fv);
    }
    task.ConditionNames = {QString(), QStringLiteral("Distance"), QStringLiteral("Pressure"),
                           QStringLiteral("Skill"), QStringLiteral("Session")};
    return task;
}

QString Pick(std::mt19937 &random, std::initializer_list<const char *> choices)
{
    std::uniform_int_distribution<std::size_t> index(0, choices.size() - 1);
    return QString::fromLatin1(choices.begin()[index(random)]);
}

long Between(std::mt19937 &random, long low, long high)
{
    return std::uniform_int_distribution<long>(low, high)(random);
}

CodedEvent Event(const QString &type, const QString &location, long on, long off)
{
    return {type, location, on, off, float(off - on)};
}

// Gazes one after another from the trial onset, the three phases spread over the same time,
// so the release falls somewhere among the gazes and the FV gaze is sometimes missing.
TrialRecord MakeTrial(std::mt19937 &random, const TaskRecord &task, long row)
{
    TrialRecord trial;
    trial.lRow = row;
    trial.lSubjNum = 1 + (row - 1) / 250;
    trial.lTrialNum = 1 + (row - 1) % 250;
    trial.sSubject = QStringLiteral("P%1").arg(trial.lSubjNum, 3, 10, QLatin1Char('0'));
    trial.sMedia = QStringLiteral("%1_FT_%2.avi")
                       .arg(trial.sSubject)
                       .arg(trial.lTrialNum, 3, 10, QLatin1Char('0'));
    trial.sCond1 = Pick(random, {"Near", "Far"});
    trial.sCond2 = Pick(random, {"Low", "High"});
    trial.sCond3 = Pick(random, {"Expert", "Novice"});
    trial.sCond4 = Pick(random, {"Pre", "Post"});
    trial.sOutcome = Pick(random, {"Hit", "Miss"});
    trial.lTrialOnFr = 900 + row * 180 + Between(random, 0, 60);
    const long seconds = trial.lTrialOnFr / 30;
    trial.sTrialOnTC = QStringLiteral("%1:%2:%3:%4")
                           .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                           .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                           .arg(seconds % 60, 2, 10, QLatin1Char('0'))
                           .arg(trial.lTrialOnFr % 30, 2, 10, QLatin1Char('0'));

    long t = 0;
    for (long i = Between(random, 10, 30); i > 0; --i) {
        t += Between(random, 20, 60);
        const long on = t;
        t += Between(random, 40, 600);
        trial.Gaze.append(
            Event(Pick(random, {"Fixation", "Fixation", "Tracking", "Saccade", "Blink", "Other"}),
                  task.GazeLocations[Between(random, 1, task.GazeLocations.count())], on, t));
    }
    trial.lTrialDuration = t + Between(random, 100, 400);
    const long set = Between(random, t / 5, t / 3);
    const long release = Between(random, t / 2, t);
    trial.Motor.append(Event(QString(), task.Phases[1], 0, set));
    trial.Motor.append(Event(QString(), task.Phases[2], set, release));
    trial.Motor.append(Event(QString(), task.Phases[3], release, trial.lTrialDuration));

    const FVResult fv = ComputeFVMeasure(trial, task, task.MTOnset, {}, QStringLiteral("NTSC"));
    trial.FVGaze = fv.FVGaze;
    trial.lFixCount = fv.lFixCount;
    trial.lGazeCount = fv.lGazeCount;
    return trial;
}

std::vector<TrialRecord> MakeTrials(const TaskRecord &task)
{
    std::mt19937 random(20240611);
    std::vector<TrialRecord> trials;
    trials.reserve(kTrials);
    for (long row = 1; row <= kTrials; ++row)
        trials.push_back(MakeTrial(random, task, row));
    return trials;
}

// A trial's row as the data file holds it, every gaze group written: the ones past the
// trial's last gaze empty, as a rewrite from the data log pads them.
QString TrialLine(const TrialRecord &trial)
{
    TaskLayout layout;
    layout.G_lNumberOfMotorPhases = trial.Motor.count();
    QStringList fields = TrialLineFields(trial, layout, 0, trial.Gaze.count());
    for (long g = trial.Gaze.count() + 1; g <= kGazeGroups; ++g)
        fields << QString() << QString() << QString() << QString() << QString();
    return DataLine(fields);
}

bool WriteDataFile(const QString &path)
{
    const TaskRecord task = FreeThrowTask();
    ColumnTitleLayout layout;
    layout.gazeCount = kGazeGroups;
    QStringList lines = {DataLine(ColumnTitles(task, layout))};
    for (const TrialRecord &trial : MakeTrials(task))
        lines.append(TrialLine(trial));
    return bool(WriteFileAtomically(path, EncodeLinesCrLf(lines)));
}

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
