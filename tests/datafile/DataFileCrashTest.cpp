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

} // namespace

// A save killed at any moment leaves the data file either as it was or with the new trial,
// every line complete, and never without a trial it reported saved.
TEST(DataFileCrash, KilledMidSaveTheFileIsTheOldOrTheNewVersion)
{
    TestHome home;
    const QString data = home.file("trials.csv");
    const QString temp = home.file("temp");
    QDir().mkpath(temp);
    WriteBytes(data, "Row,Media,\r\n");

    long reported = 0;
    long before = 0;
    int kills = 0;
    QRandomGenerator random(20261226);
    for (int round = 0; round < 300; ++round) {
        QProcess worker;
        worker.start(QStringLiteral(DATAFILE_CRASH_WORKER), {data, temp});
        ASSERT_TRUE(worker.waitForStarted());
        QThread::usleep(random.bounded(500, 20000));
        ::kill(pid_t(worker.processId()), SIGKILL);
        worker.waitForFinished();
        ++kills;
        reported = std::max(reported, LastReported(worker.readAllStandardOutput()));

        const QByteArray bytes = FileBytes(data);
        ASSERT_TRUE(bytes.endsWith("\r\n")) << "round " << round << ": a line cut short";
        const long trials = long(bytes.count("\r\n")) - 1;
        QByteArray expected = "Row,Media,\r\n";
        for (long k = 1; k <= trials; ++k)
            expected += QByteArray::number(k) + ",trial-" + QByteArray::number(k) + ",\r\n";
        ASSERT_EQ(bytes, expected) << "round " << round;
        ASSERT_GE(trials, reported) << "round " << round << ": a trial reported saved is gone";
        // The save the kill came into may have finished without being reported: one more.
        ASSERT_LE(trials, std::max(before, reported) + 1) << "round " << round;
        before = trials;
    }
    EXPECT_EQ(kills, 300);
    std::cout << kills << " kills, " << reported << " trials reported saved, " << before
              << " in the file\n";
}
