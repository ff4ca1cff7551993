#include "FileAppend.h"
#include "TestHome.h"
#include "WriteFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QStringList NamesIn(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Files can't grow past a size while it is in force: the write that reaches it is cut short
// and the next one fails, as on a full disk, without needing one.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

TEST(FileAppend, CreatesExtendsAndStartsTheBlockOnALineOfItsOwn)
{
    const struct
    {
        const char *before;
        const char *lineEnd;
        const char *after;
    } cases[] = {
        {nullptr, "\r\n", "b\r\n"},  {"", "\r\n", "b\r\n"},         {"a\r\n", "\r\n", "a\r\nb\r\n"},
        {"a", "\r\n", "a\r\nb\r\n"}, {"a\r", "\r\n", "a\r\nb\r\n"}, {"a", "\n", "a\nb\r\n"},
        {"a\n", "\n", "a\nb\r\n"},   {"a", "", "ab\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before ? c.before : "(no file)");
        TestHome home;
        const QString target = home.file("log.txt");
        if (c.before)
            WriteBytes(target, c.before);
        ASSERT_TRUE(AppendToFile(target, "b\r\n", c.lineEnd));
        EXPECT_EQ(FileBytes(target), c.after);
    }
}

// Nothing but a regular file is written: a planted link is not followed, whether it points at a
// file or nowhere, and a FIFO neither blocks the program nor is written to.
TEST(FileAppend, OnlyARegularFileIsWritten)
{
    TestHome home;
    const QString victim = home.file("victim.txt");
    WriteBytes(victim, "precious");
    ASSERT_TRUE(QFile::link(victim, home.file("link")));
    ASSERT_TRUE(QFile::link(home.file("nowhere"), home.file("dangling")));
    ASSERT_TRUE(QDir(home.path()).mkdir("folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(home.file("fifo")).constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(home.file("read fifo")).constData(), 0600), 0);
    // A FIFO with a reader opens; it is still refused, not written to.
    const int reader = ::open(QFile::encodeName(home.file("read fifo")).constData(),
                              O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);

    for (const char *name : {"link", "dangling", "folder", "fifo", "read fifo"}) {
        SCOPED_TRACE(name);
        const FileResult result = AppendToFile(home.file(QString::fromLatin1(name)), "new\r\n");
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.reason.isEmpty());
    }
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing went into the FIFO";
    ::close(reader);
    EXPECT_EQ(FileBytes(victim), "precious");
    EXPECT_FALSE(QFileInfo::exists(home.file("nowhere")));
    EXPECT_EQ(AppendToFile(home.file("link"), "x").reason,
              "the name is a link, which is never followed");
}

// A full disk can take part of a block: the part is taken back, so the file never ends in half
// a block nor has the next block glued onto a cut line; a file the append created goes again.
TEST(FileAppend, ABlockCutShortIsTakenBack)
{
    TestHome home;
    const QString target = home.file("results.csv");
    WriteBytes(target, "old\r\n");
    const QByteArray block = "line one of the block\r\nline two\r\n";
    {
        const FileSizeLimit limit(12);
        const FileResult cut = AppendToFile(target, block);
        EXPECT_FALSE(cut);
        EXPECT_FALSE(cut.reason.isEmpty());
        EXPECT_FALSE(AppendToFile(home.file("new.csv"), block));
    }
    EXPECT_EQ(FileBytes(target), "old\r\n");
    EXPECT_EQ(NamesIn(home.path()), QStringList({"results.csv"}))
        << "a create that fails leaves no empty file";

    ASSERT_TRUE(AppendToFile(target, "next\r\n"));
    EXPECT_EQ(FileBytes(target), "old\r\nnext\r\n");

    SetWriteFaultHook([](const QString &) { return std::optional<QString>("disk full"); });
    EXPECT_EQ(AppendToFile(target, "more\r\n").reason, "disk full");
    SetWriteFaultHook(nullptr);
    EXPECT_EQ(FileBytes(target), "old\r\nnext\r\n");
}

namespace {

// A process id above any the system hands out, so that nothing runs under it.
constexpr qint64 kEndedProcess = 2147483647;

struct stat StatOf(const QString &path)
{
    struct stat s
    {};
    ::stat(QFile::encodeName(path).constData(), &s);
    return s;
}

// The record a writer of the process pid leaves while it appends to target: "<old length>
// <block length>" and the file's identity.
QString PlantMarker(const TestHome &home, qint64 pid, const QString &target, const char *lengths)
{
    const struct stat file = StatOf(target);
    const QString marker = home.file(QStringLiteral(".fovelle-%1-0badf00d.append").arg(pid));
    WriteBytes(marker, QByteArray(lengths) + ' ' + QByteArray::number(quint64(file.st_dev)) + ' ' +
                           QByteArray::number(quint64(file.st_ino)) + ' ' +
                           QFile::encodeName(QFileInfo(target).fileName()));
    return marker;
}

} // namespace

// A kill between a block's first and last byte leaves part of it: the record the append left
// beside the file has the next writer into the folder take that part back, or remove a file
// the append was creating. A file that is no longer the one recorded, or that holds the whole
// block or more (a marker that outlived its finished append, or waited behind a reused process
// id while later trials were saved), is left alone.
TEST(FileAppend, TheNextWriterTakesBackTheBlockOfAKilledAppend)
{
    const struct
    {
        const char *what;
        const char *length; // the old length on record, and the block's
        bool sameFile;
        const char *after; // nullptr: the file is gone
    } cases[] = {
        {"a block cut by a kill", "5 20", true, "old\r\n"},
        {"a file the append was creating", "-1 20", true, nullptr},
        {"a file replaced since", "5 20", false, "old\r\nhalf a blo"},
        {"a whole block, its marker outliving it", "5 10", true, "old\r\nhalf a blo"},
        {"a file grown past the block since", "5 4", true, "old\r\nhalf a blo"},
        {"a file created whole", "-1 15", true, "old\r\nhalf a blo"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestHome home;
        const QString target = home.file("Full Results.csv");
        WriteBytes(target, "old\r\nhalf a blo");
        const struct stat file = StatOf(target);
        const QByteArray record =
            QByteArray(c.length) + ' ' + QByteArray::number(quint64(file.st_dev)) + ' ' +
            QByteArray::number(quint64(file.st_ino) + (c.sameFile ? 0 : 1)) + " Full Results.csv";
        const QString marker =
            home.file(QStringLiteral(".fovelle-%1-0badf00d.append").arg(kEndedProcess));
        WriteBytes(marker, record);

        ASSERT_TRUE(AppendToFile(home.file("phases.fvl"), "trace\r\n"));
        if (c.after)
            EXPECT_EQ(FileBytes(target), c.after);
        else
            EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_FALSE(QFileInfo::exists(marker));
    }
}

// While an append is being written its record names a running process: nobody takes it back.
// A FIFO planted under a killed writer's name is removed without being read.
TEST(FileAppend, ARunningWritersBlockIsLeftAlone)
{
    TestHome home;
    const QString target = home.file("Full Results.csv");
    WriteBytes(target, "old\r\nnew block\r\n");
    const QString marker = PlantMarker(home, ::getppid(), target, "5 11");
    // Nor does a FIFO under a killed writer's name block the next writer.
    const QString fifo =
        home.file(QStringLiteral(".fovelle-%1-0badf00d.append").arg(kEndedProcess));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(AppendToFile(home.file("phases.fvl"), "trace\r\n"));
    EXPECT_EQ(FileBytes(target), "old\r\nnew block\r\n");
    EXPECT_TRUE(QFileInfo::exists(marker));
    EXPECT_EQ(NamesIn(home.path()).size(), 3) << "an append leaves no record of its own";
}

// Two copies of the program may append to one file: while one is writing its block, the other
// waits for it and puts its own block after it, so a block cut short is taken back to a length
// that keeps the other copy's block, and a line end is only added to the line that is last.
// A copy that holds the file for good doesn't hang the other: its append fails and says why.
TEST(FileAppend, AnAppendWaitsForAnotherCopysAppend)
{
    TestHome home;
    const QString target = home.file("data.csv");
    WriteBytes(target, "old\r\n");
    const int other = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_APPEND);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    FileResult appended = FileResult::Failed(QStringLiteral("not run"));
    std::thread mine([&] { appended = AppendToFile(target, "mine\r\n"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(FileBytes(target), "old\r\n") << "written while another copy was writing";
    ASSERT_EQ(::write(other, "theirs", 6), 6);
    ::flock(other, LOCK_UN);
    mine.join();
    EXPECT_TRUE(appended) << appended.reason.toStdString();
    EXPECT_EQ(FileBytes(target), "old\r\ntheirs\r\nmine\r\n");

    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    EXPECT_EQ(AppendToFile(target, "late\r\n").reason, "another program is writing to it");
    ::close(other);
    EXPECT_EQ(FileBytes(target), "old\r\ntheirs\r\nmine\r\n");
}

// A killed writer's part block is taken back only while nobody appends to the file: the end
// of a file another copy is writing to is on the move. The record waits for the next writer.
TEST(FileAppend, AKilledAppendIsTakenBackOnceNoOtherCopyWrites)
{
    TestHome home;
    const QString target = home.file("Full Results.csv");
    WriteBytes(target, "old\r\nhalf a blo");
    const QString marker = PlantMarker(home, kEndedProcess, target, "5 20");
    const int other = ::open(QFile::encodeName(target).constData(), O_WRONLY);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    ASSERT_TRUE(AppendToFile(home.file("phases.fvl"), "trace\r\n"));
    EXPECT_EQ(FileBytes(target), "old\r\nhalf a blo");
    EXPECT_TRUE(QFileInfo::exists(marker));

    ::close(other);
    ASSERT_TRUE(AppendToFile(home.file("phases.fvl"), "trace\r\n"));
    EXPECT_EQ(FileBytes(target), "old\r\n");
    EXPECT_FALSE(QFileInfo::exists(marker));
}

// A rewrite puts a new version in the file's place, or the next writer removes a killed
// append's file, while an append waits for the file: the block goes into the file the name
// holds, never into the version replaced, where a saved trial would be lost.
TEST(FileAppend, AnAppendWaitingForTheFileGoesIntoItsNewVersion)
{
    TestHome home;
    const QString target = home.file("data.csv");
    WriteBytes(target, "old\r\n");
    const int replaced = ::open(QFile::encodeName(target).constData(), O_RDONLY);
    ASSERT_GE(replaced, 0);
    ASSERT_EQ(::flock(replaced, LOCK_EX), 0);

    FileResult appended = FileResult::Failed(QStringLiteral("not run"));
    std::thread mine([&] { appended = AppendToFile(target, "mine\r\n"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    WriteBytes(home.file("new.csv"), "old\r\nnew\r\n");
    ASSERT_TRUE(QFile::remove(target));
    ASSERT_TRUE(QFile::rename(home.file("new.csv"), target));
    ::flock(replaced, LOCK_UN);
    mine.join();
    EXPECT_TRUE(appended) << appended.reason.toStdString();
    EXPECT_EQ(FileBytes(target), "old\r\nnew\r\nmine\r\n");
    char held[16] = {};
    EXPECT_EQ(::pread(replaced, held, sizeof held, 0), 5) << "the version replaced is as it was";
    ::close(replaced);
}
