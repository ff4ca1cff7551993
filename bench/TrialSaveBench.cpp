// Speed of saving one trial into data files of 1,000, 10,000 and 50,000 trials: the main
// window's save of the trial in hand (the line appended, the copy in the private folder brought
// up to date, the data log's saved row, the reset) and its file work alone, beside the least any
// save can cost, an append of the same line with fdatasync, and beside pandas appending a row,
// in the same run. The open of each file is timed too.
//
//   trial_save_bench [google benchmark flags]

#include "BackupCopy.h"
#include "BenchTimes.h"
#include "DataFileCommands.h"
#include "DataFileStore.h"
#include "FlexGrid.h"
#include "FrmMain.h"
#include "FrmResults.h"
#include "ScriptedDialogs.h"
#include "StudyBench.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace {

constexpr int kSaves = 50;
// The study's data file of each size.
std::map<long, QString> g_studyFiles;

// A fresh data file of the study's size for each benchmark, so every one starts alike.
QString FreshDataFile(long trials, const char *name)
{
    const QString study = g_studyFiles.at(trials);
    const QString path =
        QFileInfo(study).dir().filePath(QStringLiteral("%1-%2.csv").arg(name).arg(trials));
    QFile::remove(path);
    if (!QFile::copy(study, path))
        return QString();
    return path;
}

// The last line the main window saved, which the peers append in their turn.
QByteArray g_savedLine;

QByteArray LastLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray bytes = file.readAll();
    return bytes.mid(bytes.lastIndexOf('\n', bytes.size() - 2) + 1);
}

void BM_SaveTrial(benchmark::State &state)
{
    const long trials = long(state.range(0));
    const QString data = FreshDataFile(trials, "save");
    ScriptedDialogs dialogs;
    FrmMain window(&dialogs);
    window.MainFormLoad();
    dialogs.ChooseFile(data);
    QElapsedTimer open;
    open.start();
    window.findChild<QAction *>(QStringLiteral("mnuFileDataOpen"))->trigger();
    const double openMs = Milliseconds(open);
    const FlexGrid &grid = *window.frmResults().grid();
    if (data.isEmpty() || grid.Rows() != trials + 2) {
        state.SkipWithError("the data file did not open whole");
        return;
    }
    QLineEdit *subject = window.findChild<QLineEdit *>(QStringLiteral("txtName"));
    QLineEdit *trialNumber = window.findChild<QLineEdit *>(QStringLiteral("txtTrialNumber"));

    std::vector<double> times;
    for (auto _ : state) {
        const long next = grid.Rows() - 1;
        subject->setText(QStringLiteral("P%1").arg(next));
        trialNumber->setText(QString::number(next));
        QElapsedTimer timer;
        timer.start();
        window.dataFile().SaveTrialToData();
        times.push_back(Milliseconds(timer));
        state.SetIterationTime(times.back() / 1000);
        if (grid.Rows() != next + 2) {
            state.SkipWithError("the trial was not saved");
            return;
        }
    }
    Report(state, times);
    state.counters["open_ms"] = openMs;
    g_savedLine = LastLine(data);
    QFile::remove(data);
}

// The file work of the same save alone, as the data file store does it: the line appended
// and the copy in the private folder brought up to date, both forced to disk.
void BM_SaveFileWork(benchmark::State &state)
{
    const long trials = long(state.range(0));
    const QString data = FreshDataFile(trials, "store");
    const QString copy = data + QStringLiteral(".copy");
    if (data.isEmpty() || !CopyWhole(data, copy)) {
        state.SkipWithError("the data file could not be copied");
        return;
    }
    const QString line = QString::fromLatin1(g_savedLine).trimmed();
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::optional<FileState> before;
        const bool saved = AppendTrialLine(data, line, &before) && before &&
                           BringCopyUpToDate(data, *before, copy);
        times.push_back(Milliseconds(timer));
        state.SetIterationTime(times.back() / 1000);
        if (!saved) {
            state.SkipWithError("the line was not saved");
            return;
        }
    }
    Report(state, times);
    QFile::remove(data);
    QFile::remove(copy);
}

// The least a save can cost: the line appended and forced to disk, nothing else.
void BM_AppendWithFdatasync(benchmark::State &state)
{
    const long trials = long(state.range(0));
    const QString data = FreshDataFile(trials, "append");
    const QByteArray name = QFile::encodeName(data);
    const QByteArray line = g_savedLine;
    if (line.isEmpty()) {
        state.SkipWithError("no line was saved to append");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const bool written =
            fd >= 0 && ::write(fd, line.constData(), size_t(line.size())) == ssize_t(line.size()) &&
            ::fdatasync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        times.push_back(Milliseconds(timer));
        state.SetIterationTime(times.back() / 1000);
        if (!written) {
            state.SkipWithError("the line was not appended");
            return;
        }
    }
    Report(state, times);
    QFile::remove(data);
}

// pandas appending one row (the data file's first trial) to the same file, as an analyst's
// script would log a trial, with the file forced to disk; each append is timed inside Python.
void BM_PandasAppendRow(benchmark::State &state)
{
    const long trials = long(state.range(0));
    const QString data = FreshDataFile(trials, "pandas");
    const QString script =
        QStringLiteral("import os, sys, time, pandas\n"
                       "path, saves = sys.argv[1], int(sys.argv[2])\n"
                       "row = pandas.read_csv(path, encoding='cp1252', nrows=1)\n"
                       "for _ in range(saves):\n"
                       "    t = time.perf_counter()\n"
                       "    with open(path, 'a', encoding='cp1252', newline='') as f:\n"
                       "        row.to_csv(f, header=False, index=False, lineterminator='\\r\\n')\n"
                       "        f.flush()\n"
                       "        os.fdatasync(f.fileno())\n"
                       "    print((time.perf_counter() - t) * 1000)\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), script, data, QString::number(kSaves)});
    if (!python.waitForFinished(300000) || python.exitCode() != 0) {
        state.SkipWithError("python3 with pandas did not run");
        return;
    }
    const QStringList out =
        QString::fromLocal8Bit(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    if (out.size() != kSaves) {
        state.SkipWithError("pandas did not append every row");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        times.push_back(out[qsizetype(times.size())].toDouble());
        state.SetIterationTime(times.back() / 1000);
    }
    Report(state, times);
    QFile::remove(data);
}

void StudySizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgName("trials");
    for (long trials : kStudySizes)
        benchmark->Arg(trials);
    benchmark->UseManualTime()->Iterations(kSaves)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SaveTrial)->Apply(StudySizes);
BENCHMARK(BM_SaveFileWork)->Apply(StudySizes);
BENCHMARK(BM_AppendWithFdatasync)->Apply(StudySizes);
BENCHMARK(BM_PandasAppendRow)->Apply(StudySizes);

} // namespace

int main(int argc, char **argv)
{
    return RunOnStudyFiles(argc, argv, g_studyFiles);
}
