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
// the header the file was created with (its titles, without the line end).
long CheckedTrials(const QByteArray &bytes, const QByteArray &header, int round)
{
    if (!bytes.endsWith("\r\n")) {
        ADD_FAILURE() << "round " << round << ": a line cut short";
        return -1;
    }
    QList<QByteArray> lines = bytes.split('\n');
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
    return long(lines.size()) - 1;
}

} // namespace

// The program killed at any moment of saving a trial or rewriting its data file: the file is
// either as it was or with the new trial, every line complete, no trial it reported saved is
// missing, and the file opens again.
TEST(DataFileCrash, KilledMidSaveTheFileIsTheOldOrTheNewVersion)
{
    TestHome home;
    const QString data = home.file("Data/trials.csv");
    QByteArray header;
    long reported = 0;
    long before = 0;
    QRandomGenerator random(20261229);
    constexpr int kRounds = 120;
    for (int round = 0; round < kRounds; ++round) {
        QProcess worker;
        worker.start(QStringLiteral(DATAFILE_CRASH_WORKER), {data});
        ASSERT_TRUE(worker.waitForStarted());
        ASSERT_TRUE(worker.waitForReadyRead(60000) && worker.peek(5) == "open\n")
            << "round " << round << ": the data file did not open again: "
            << worker.readAllStandardError().toStdString();
        QThread::usleep(random.bounded(0, 30000));
        ASSERT_EQ(worker.state(), QProcess::Running)
            << "round " << round << ": the save failed with " << worker.exitCode() << ": "
            << worker.readAllStandardError().toStdString();
        ::kill(pid_t(worker.processId()), SIGKILL);
        worker.waitForFinished();
        reported = std::max(reported, LastReported(worker.readAllStandardOutput()));

        const QByteArray bytes = FileBytes(data);
        if (header.isEmpty())
            header = bytes.left(bytes.indexOf("\r\n"));
        const long trials = CheckedTrials(bytes, header, round);
        ASSERT_GE(trials, 0);
        ASSERT_GE(trials, reported) << "round " << round << ": a trial reported saved is gone";
        // The save the kill came into may have finished without being reported: one more.
        ASSERT_LE(trials, std::max(before, reported) + 1) << "round " << round;
        before = trials;
    }

    // One more save and rewrite, not killed: nothing a killed save left stays in the folder.
    QProcess last;
    last.start(QStringLiteral(DATAFILE_CRASH_WORKER), {data, QStringLiteral("--once")});
    ASSERT_TRUE(last.waitForFinished(60000));
    EXPECT_EQ(last.exitCode(), 0) << last.readAllStandardError().toStdString();
    EXPECT_EQ(CheckedTrials(FileBytes(data), header, kRounds), before + 1);
    EXPECT_EQ(QDir(home.file("Data")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("trials.csv")});
    std::cout << kRounds << " kills, " << reported << " trials reported saved, " << before
              << " in the file\n";
}
