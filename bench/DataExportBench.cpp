// Speed of the data export on a study of 10,000 trials: each layout from reading the data file
// to the export file on disk, beside what an analyst would otherwise script, pandas reading the
// same file and writing it again, timed in the same run.
//
//   data_export_bench [google benchmark flags]

#include "BenchTimes.h"
#include "ExportLayout.h"
#include "ExportReader.h"
#include "PrivateFolders.h"
#include "StudyFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QString g_dataFile;
QDir g_folder;

ExportSettings FreeThrowSettings(long code)
{
    ExportSettings s;
    s.G_lExportCode = code;
    s.G_lExportPhase = 2;
    s.G_lFirstMotorColumn = 19;
    s.G_lFirstGazeColumn = kFirstGazeColumn;
    s.G_lNumberOfMotorPhases = 3;
    s.task = FreeThrowTask();
    s.currentPhaseNames = s.task.Phases;
    return s;
}

// The whole export but its dialogs: the file read and split, the layout built, the lines
// encoded and written to a file that did not exist.
void BM_Export(benchmark::State &state)
{
    const ExportSettings settings = FreeThrowSettings(state.range(0));
    std::vector<double> times;
    long run = 0;
    for (auto _ : state) {
        const QString target = g_folder.filePath(QStringLiteral("export_%1.csv").arg(++run));
        QElapsedTimer timer;
        timer.start();
        const std::optional<QString> text = ReadFileText(g_dataFile);
        const std::vector<QStringList> rows = ExportRowsFromText(text.value_or(QString()));
        const ExportLayoutResult layout = ExportLayout(rows, settings);
        QStringList lines = layout.lines;
        lines.prepend(layout.header);
        const FileResult written = WriteNewFile(target, EncodeLinesCrLf(lines));
        times.push_back(Milliseconds(timer));
        state.SetIterationTime(times.back() / 1000);
        if (!written || layout.lines.size() != kTrials) {
            state.SkipWithError("the export did not write every trial");
            return;
        }
        state.counters["bytes"] = double(QFileInfo(target).size());
        QFile::remove(target);
    }
    Report(state, times);
}

// pandas.read_csv and to_csv of the same file; the time is taken inside Python, so the
// interpreter's start and pandas' import are not counted against it.
void BM_PandasReadWrite(benchmark::State &state)
{
    const QString script = QStringLiteral(
        "import sys, time, pandas\n"
        "t = time.perf_counter()\n"
        "frame = pandas.read_csv(sys.argv[1], encoding='cp1252')\n"
        "frame.to_csv(sys.argv[2], index=False, lineterminator='\\r\\n', encoding='cp1252')\n"
        "print((time.perf_counter() - t) * 1000, len(frame))\n");
    std::vector<double> times;
    for (auto _ : state) {
        const QString target = g_folder.filePath(QStringLiteral("pandas.csv"));
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), script, g_dataFile, target});
        if (!python.waitForFinished(120000) || python.exitCode() != 0) {
            state.SkipWithError("python3 with pandas did not run");
            return;
        }
        const QStringList out = QString::fromLocal8Bit(python.readAllStandardOutput()).split(' ');
        if (out.size() != 2 || out[1].trimmed().toLong() != kTrials) {
            state.SkipWithError("pandas did not read every trial");
            return;
        }
        times.push_back(out[0].toDouble());
        state.SetIterationTime(times.back() / 1000);
        QFile::remove(target);
    }
    Report(state, times);
}

BENCHMARK(BM_Export)
    ->ArgName("code")
    ->Arg(kTimeOrder)
    ->Arg(kReverseOrder)
    ->Arg(kPhaseRelative)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PandasReadWrite)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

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
    QCoreApplication app(argc, argv);
    g_folder = QDir(dir.filePath(QStringLiteral("program")));
    g_dataFile = g_folder.filePath(QStringLiteral("trials.csv"));
    if (!WriteDataFile(g_dataFile)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(g_dataFile));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
