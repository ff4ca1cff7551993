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
