#include "QStringPrinter.h"
#include "TemporaryFiles.h"
#include "TestHome.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <iostream>

#include <gtest/gtest.h>

namespace {

// The last trial the worker reported saved.
long LastReported(const QByteArray &output)
{
    long last = 0;
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith("saved "))
            last = line.mid(6).toLong();
    return last;
}

// The trials of the file, each line complete and holding the trial the worker numbered, under
// the header the file was created with (its titles, without the line end). Where a cut is
// allowed, the file may end in the start of the next trial's line, cut short where a kill
// stopped its write; that line is no trial.
long CheckedTrials(const QByteArray &bytes, const QByteArray &header, int round, bool cutAllowed)
{
    const qsizetype wholeLines = bytes.lastIndexOf('\n') + 1;
    const QByteArray cut = bytes.mid(wholeLines);
    if (!cut.isEmpty() && !cutAllowed) {
        ADD_FAILURE() << "round " << round << ": a line cut short: " << cut.data();
        return -1;
    }
    QList<QByteArray> lines = bytes.left(wholeLines).split('\n');
    lines.removeLast();
    // A rewrite titles every column of the data log: empty titles may follow the header's own.
    const QByteArray titles = lines.isEmpty() ? QByteArray() : lines.front();
    if (!titles.startsWith(header) ||
        titles.mid(header.size()).count(',') != titles.size() - header.size() - 1) {
        ADD_FAILURE() << "round " << round << ": the header changed";
        return -1;
    }
    for (long k = 1; k < lines.size(); ++k) {
        const QList<QByteArray> fields = lines[k].split(',');
        if (fields.size() < 3 || fields[2] != "trial-" + QByteArray::number(k) ||
            !lines[k].endsWith(",\r")) {
            ADD_FAILURE() << "round " << round << ": line " << k << " is " << lines[k].data();
            return -1;
        }
    }
    const long trials = long(lines.size()) - 1;
    const QByteArray next = QByteArray::number(trials + 1);
    const QByteArray nextStart = next + ",,trial-" + next + ",";
    if (!nextStart.startsWith(cut) && !cut.startsWith(nextStart)) {
        ADD_FAILURE() << "round " << round << ": the file ends in " << cut.data();
        return -1;
    }
    return trials;
}

// Starts the worker and waits until it has opened its data file.
void StartWorker(QProcess &worker, const QStringList &args, int round)
{
    worker.start(QStringLiteral(DATAFILE_CRASH_WORKER), args);
    ASSERT_TRUE(worker.waitForStarted());
    ASSERT_TRUE(worker.waitForReadyRead(60000) && worker.peek(5) == "open\n")
        << "round " << round
        << ": the data file did not open again: " << worker.readAllStandardError().toStdString();
}

// Kills the worker after a random while, and gives what it printed.
QByteArray KillAfter(QProcess &worker, QRandomGenerator &random, int microseconds, int round)
{
    QThread::usleep(random.bounded(0, microseconds));
    EXPECT_EQ(worker.state(), QProcess::Running)
        << "round " << round << ": the worker ended with " << worker.exitCode() << ": "
        << worker.readAllStandardError().toStdString();
    ::kill(pid_t(worker.processId()), SIGKILL);
    worker.waitForFinished();
    return worker.readAllStandardOutput();
}

void RunOnce(const QStringList &args)
{
    QProcess last;
    last.start(QStringLiteral(DATAFILE_CRASH_WORKER), args + QStringList{"--once"});
    ASSERT_TRUE(last.waitForFinished(120000));
    ASSERT_EQ(last.exitCode(), 0) << last.readAllStandardError().toStdString();
}

QStringList HiddenNames(const QString &folder)
{
    QStringList hidden;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.startsWith(QLatin1Char('.')))
            hidden << name;
    return hidden;
}

} // namespace

// The program killed at any moment of saving a trial or rewriting its data file: when it opens
// the file again, the file is either as it was or with the new trial, every line complete, no
// trial it reported saved is missing, and the data log shows what the file holds. Right after
// the kill, the file's end may be the start of a line whose write the kill stopped.
TEST(DataFileCrash, KilledMidSaveTheFileIsTheOldOrTheNewVersion)
{
    TestHome home;
    const QString data = home.file("Data/trials.csv");
    QByteArray header;
    long reported = 0;
    long afterKill = 0;
    QRandomGenerator random(20261229);
    constexpr int kRounds = 120;
    for (int round = 0; round < kRounds; ++round) {
        QProcess worker;
        worker.start(QStringLiteral(DATAFILE_CRASH_WORKER), {data});
        ASSERT_TRUE(worker.waitForStarted());
        ASSERT_TRUE(worker.waitForReadyRead(60000) && worker.peek(5) == "open\n")
            << "round " << round << ": the data file did not open again: "
            << worker.readAllStandardError().toStdString();

        const QByteArray opened = FileBytes(data);
        if (header.isEmpty())
            header = opened.left(opened.indexOf("\r\n"));
        const long trials = CheckedTrials(opened, header, round, false);
        ASSERT_GE(trials, 0);
        ASSERT_GE(trials, reported) << "round " << round << ": a trial reported saved is gone";
        // The save the kill came into may have finished without being reported, and may be
        // taken back.
        ASSERT_LE(trials, std::max(afterKill, reported)) << "round " << round;

        worker.write("go\n");
        ASSERT_TRUE(worker.waitForBytesWritten(60000));
        QThread::usleep(random.bounded(0, 30000));
        ASSERT_EQ(worker.state(), QProcess::Running)
            << "round " << round << ": the save failed with " << worker.exitCode() << ": "
            << worker.readAllStandardError().toStdString();
        ::kill(pid_t(worker.processId()), SIGKILL);
        worker.waitForFinished();
        reported = std::max(reported, LastReported(worker.readAllStandardOutput()));
        afterKill = CheckedTrials(FileBytes(data), header, round, true);
        ASSERT_GE(afterKill, reported) << "round " << round << ": a trial reported saved is gone";
    }

    // One more save and rewrite, not killed: nothing a killed save left stays in the folder.
    QProcess last;
    last.start(QStringLiteral(DATAFILE_CRASH_WORKER), {data, QStringLiteral("--once")});
    ASSERT_TRUE(last.waitForFinished(60000));
    EXPECT_EQ(last.exitCode(), 0) << last.readAllStandardError().toStdString();
    const long trials = CheckedTrials(FileBytes(data), header, kRounds, false);
    EXPECT_GE(trials, reported + 1);
    EXPECT_LE(trials, afterKill + 1);
    EXPECT_EQ(QDir(home.file("Data")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("trials.csv")});
    std::cout << kRounds << " kills, " << reported << " trials reported saved, " << trials
              << " in the file\n";
}

// The program killed at any moment of an export: every export file is whole or absent, none is
// ever left half written under its name, and no temporary file of a killed export is left
// after the next export.
TEST(DataFileCrash, AKilledExportLeavesTheTargetWholeOrAbsent)
{
    TestHome home;
    const QString data = home.file("Data/trials.csv");
    const QString exports = home.file("Exports");
    RunOnce({data});
    // Enough trials that an export takes a while to write.
    QByteArray bytes = FileBytes(data);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_GE(lines.size(), 3);
    for (int k = 2; k <= 3000; ++k)
        bytes += QByteArray(lines[1]).replace("trial-1", "trial-" + QByteArray::number(k)) + '\n';
    WriteBytes(data, bytes);
    RunOnce({data, "--export", exports});
    const QByteArray whole = FileBytes(exports + "/export-1.csv");
    ASSERT_GT(whole.size(), 200000);

    QRandomGenerator random(20261230);
    constexpr int kRounds = 60;
    long reported = 1;
    int leftovers = 0;
    for (int round = 0; round < kRounds; ++round) {
        QProcess worker;
        StartWorker(worker, {data, "--export", exports}, round);
        const QByteArray output = KillAfter(worker, random, 400000, round);
        for (const QByteArray &line : output.split('\n'))
            if (line.startsWith("exported "))
                reported = std::max(reported, line.mid(9).toLong());
        leftovers += HiddenNames(exports).size();
        for (const QString &name : QDir(exports).entryList(QDir::Files)) {
            ASSERT_TRUE(name.startsWith("export-")) << name.toStdString();
            ASSERT_EQ(FileBytes(exports + '/' + name), whole)
                << "round " << round << ": " << name.toStdString() << " is not whole";
        }
        ASSERT_GE(QDir(exports).entryList(QDir::Files).size(), reported)
            << "round " << round << ": an export reported done is gone";
    }
    RunOnce({data, "--export", exports});
    EXPECT_EQ(HiddenNames(exports), QStringList());
    EXPECT_EQ(HiddenNames(home.file("Data")), QStringList());
    std::cout << kRounds << " kills, " << reported << " exports reported done, "
              << QDir(exports).entryList(QDir::Files).size() << " in the folder, " << leftovers
              << " temporary files seen after a kill\n";
}

namespace {

// The blocks of the detailed results file: each whole, trial 1, 2, 3... in order; -1 when not.
long CheckedBlocks(const QByteArray &bytes, int round)
{
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n")) {
        ADD_FAILURE() << "round " << round << ": a line cut short";
        return -1;
    }
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    if (lines.size() % 206 != 0) {
        ADD_FAILURE() << "round " << round << ": " << lines.size() << " lines, not whole blocks";
        return -1;
    }
    for (long b = 0; b < lines.size() / 206; ++b) {
        const QByteArray subject = "\"Subject Goalie. Trial " + QByteArray::number(b + 1) + ". ";
        if (!lines[b * 206].startsWith(subject) ||
            !lines[b * 206 + 205].startsWith("\"Save Finished\",\"" + QByteArray::number(b + 1))) {
            ADD_FAILURE() << "round " << round << ": block " << b + 1 << " is not whole";
            return -1;
        }
    }
    return long(lines.size() / 206);
}

} // namespace

// The program killed at any moment of appending the game's results: once the next writer into
// the folder has run, the detailed results file holds whole blocks only, none cut nor glued
// onto another, and the trace file whole records.
TEST(DataFileCrash, AKilledGameLeavesNoPartialOrGluedBlock)
{
    TestHome home;
    const QString support = home.file("Support");
    const QString full = support + "/Full Results.csv";
    QRandomGenerator random(20261231);
    constexpr int kRounds = 120;
    long reported = 0;
    long before = 0;
    int takenBackCut = 0;
    int takenBackWhole = 0;
    for (int round = 0; round < kRounds; ++round) {
        QProcess worker;
        StartWorker(worker, {home.file("Data/unused.csv"), "--game", support}, round);
        reported = std::max(reported, LastReported(KillAfter(worker, random, 30000, round)));
        const QByteArray killed = FileBytes(full);
        // What the next writer into the folder does first.
        RemoveLeftoversIn(support);
        const QByteArray bytes = FileBytes(full);
        // A kill inside the write leaves part of a block; one inside the flush after it a whole
        // block not reported saved. The next writer takes either back.
        if (bytes != killed)
            ++(killed.endsWith("\"\r\n") && killed.count('\n') % 206 == 0 ? takenBackWhole
                                                                          : takenBackCut);
        const long blocks = CheckedBlocks(bytes, round);
        ASSERT_GE(blocks, reported) << "round " << round << ": a block reported saved is gone";
        ASSERT_LE(blocks, std::max(before, reported) + 1) << "round " << round;
        before = blocks;
        for (const QByteArray &record : FileBytes(support + "/phases.fvl").split('\n')) {
            EXPECT_TRUE(record.isEmpty() || (record.startsWith("\"TR") && record.endsWith("\"\r")))
                << "round " << round << ": trace record " << record.data();
        }
    }
    RunOnce({home.file("Data/unused.csv"), "--game", support});
    EXPECT_EQ(CheckedBlocks(FileBytes(full), kRounds), before + 1);
    EXPECT_EQ(HiddenNames(support), QStringList());
    std::cout << kRounds << " kills, " << reported << " blocks reported saved, " << before
              << " in the file; taken back: " << takenBackCut << " cut blocks, " << takenBackWhole
              << " whole blocks not reported saved\n";
}
