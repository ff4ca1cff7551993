#include "TextFile.h"
#include "Cp1252.h"
#include "FileAppend.h"
#include "TestHome.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

TEST(TextFile, LinesEndAtCrLfLoneCrAndLoneLf)
{
    const struct
    {
        const char *text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n", {""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(TextFile, WindowsCodePageIsWrittenAndBothEncodingsAreRead)
{
    const QString text = QStringLiteral("Caf\u00e9 \u20ac5 \u2013 na\u00efve");
    const QByteArray cp1252 = EncodeCp1252(text);
    EXPECT_EQ(cp1252, QByteArray("Caf\xe9 \x80"
                                 "5 \x96 na\xefve"));
    EXPECT_EQ(DecodeFileText(cp1252), text);
    EXPECT_EQ(DecodeFileText(text.toUtf8()), text);
    EXPECT_FALSE(IsCp1252Representable(QStringLiteral("\u0416ump")));
    EXPECT_EQ(FirstNonCp1252Character(QStringLiteral("ab\u0416c")), QChar(0x0416));
    EXPECT_EQ(EncodeLinesCrLf({"x", "", "y"}), QByteArray("x\r\n\r\ny\r\n"));
}

// The five bytes Windows-1252 leaves undefined come back as themselves, as Windows does: a
// name holding one must not make the file impossible to write again.
TEST(TextFile, TheFiveUndefinedBytesReadAndWriteBackAsThemselves)
{
    for (const char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        const QByteArray bytes = QByteArray("Subject ") + byte + "\xe9";
        SCOPED_TRACE(QByteArray(1, byte).toHex().constData());
        const QString text = DecodeFileText(bytes);
        EXPECT_EQ(text.at(8).unicode(), static_cast<unsigned char>(byte));
        EXPECT_TRUE(IsCp1252Representable(text));
        EXPECT_EQ(EncodeCp1252(text), bytes);
    }
    // The other C1 controls still have no byte: 0x80..0x9F hold printable characters there.
    EXPECT_FALSE(IsCp1252Representable(QString(QChar(0x80))));
    EXPECT_FALSE(IsCp1252Representable(QString(QChar(0x9F))));
}

TEST(TextFile, AtomicWriteKeepsTheBackupAndReplacesTheTarget)
{
    TestHome home;
    const QString target = home.file("f.txt");
    const QString backup = home.file("f-bak.txt");

    ASSERT_TRUE(WriteFileAtomically(target, "one", backup));
    EXPECT_FALSE(QFileInfo::exists(backup)) << "a first write has nothing to back up";
    ASSERT_TRUE(WriteFileAtomically(target, "two", backup));
    ASSERT_TRUE(WriteFileAtomically(target, "three", backup));
    EXPECT_EQ(FileBytes(target), "three");
    EXPECT_EQ(FileBytes(backup), "two");
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no temporary file is left behind";
}

TEST(TextFile, FailedWritesLeaveTheTargetByteForByte)
{
    TestHome home;
    const QString target = home.file("f.txt");
    WriteBytes(target, "old\r\n");

    // The target's folder turned into a file makes the write itself fail.
    const QString inFile = home.file("f.txt/inner.txt");
    FileResult result = WriteFileAtomically(inFile, "new");
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_EQ(FileBytes(target), "old\r\n");

    SetWriteFaultHook([&](const QString &path) -> std::optional<QString> {
        if (path.endsWith("bak.txt"))
            return QStringLiteral("disk full");
        return std::nullopt;
    });
    result = WriteFileAtomically(target, "new", home.file("bak.txt"));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, "disk full");
    EXPECT_EQ(FileBytes(target), "old\r\n");
}

TEST(TextFile, AMissingFileHasNoLines)
{
    TestHome home;
    EXPECT_FALSE(ReadTextLines(home.file("missing.txt")));
}

namespace {

// The names of a folder, hidden ones and links too, without "." and "..".
QStringList NamesIn(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A process id above any the system hands out, so that nothing runs under it.
constexpr qint64 kEndedProcess = 2147483647;

} // namespace

// A link planted where a temporary or backup file goes must never make a write go through it:
// the file it points to keeps its bytes, and the link is not followed.
TEST(TextFile, WritesNeverGoThroughAPlantedLink)
{
    const struct
    {
        const char *what;
        const char *planted;
    } cases[] = {
        {"the temporary name of earlier versions", ".f.txt.tmp"},
        {"the backup", "f-bak.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestHome home;
        const QString victim = home.file("outside/victim.txt");
        WriteBytes(victim, "precious");
        const QString target = home.file("f.txt");
        WriteBytes(target, "old");
        ASSERT_TRUE(QFile::link(victim, home.file(QString::fromLatin1(c.planted))));

        ASSERT_TRUE(WriteFileAtomically(target, "new", home.file("f-bak.txt")));
        EXPECT_EQ(FileBytes(victim), "precious");
        EXPECT_EQ(FileBytes(target), "new");
        EXPECT_EQ(FileBytes(home.file("f-bak.txt")), "old");
    }
}

TEST(TextFile, TemporaryFilesAreNewUniqueBesideTheTargetAndNeverLeftBehind)
{
    TestHome home;
    const QString target = home.file("f.txt");
    QStringList temporaries;
    SetWriteFaultHook([&](const QString &path) -> std::optional<QString> {
        if (path != target)
            temporaries << path;
        return std::nullopt;
    });
    ASSERT_TRUE(WriteFileAtomically(target, "one"));
    ASSERT_TRUE(WriteFileAtomically(target, "two"));
    ASSERT_EQ(temporaries.size(), 2);
    EXPECT_NE(temporaries[0], temporaries[1]) << "two writers never share a temporary file";
    for (const QString &temporary : temporaries)
        EXPECT_EQ(QFileInfo(temporary).absolutePath(), QFileInfo(target).absolutePath());

    // A write that fails removes its temporary file; so does a fault at the backup.
    SetWriteFaultHook([&](const QString &path) -> std::optional<QString> {
        return path.endsWith("bak.txt") ? std::optional<QString>("disk full") : std::nullopt;
    });
    EXPECT_FALSE(WriteFileAtomically(target, "three", home.file("bak.txt")));
    SetWriteFaultHook(nullptr);
    EXPECT_EQ(NamesIn(home.path()), QStringList({"f.txt"}));
    EXPECT_EQ(FileBytes(target), "two");
}

// A save killed part way may leave its temporary file: the next write into the folder removes
// it, whatever its target, but never one a running copy of the program is still writing, nor a
// file that only looks like one.
TEST(TextFile, AKilledWritersTemporaryFileGoesAtTheNextWriteIntoTheFolder)
{
    TestHome home;
    const QString ended = QStringLiteral(".fovelle-%1-0badf00d.tmp").arg(kEndedProcess);
    const QString running = QStringLiteral(".fovelle-%1-0badf00d.tmp").arg(::getppid());
    const QString users = QStringLiteral(".fovelle-notes.tmp");
    const struct
    {
        const char *writer;
        std::function<FileResult(const QString &)> write;
    } writers[] = {
        {"a whole-file write",
         [](const QString &path) {
             return WriteFileAtomically(path, "x");
         }},
        {"a new file",
         [](const QString &path) {
             return WriteNewFile(path, "x");
         }},
        {"an append",
         [](const QString &path) {
             return AppendToFile(path, "x\r\n");
         }},
    };
    for (const auto &w : writers) {
        SCOPED_TRACE(w.writer);
        const QString folder = home.file(QString::fromLatin1(w.writer));
        for (const QString &name : {ended, running, users})
            WriteBytes(folder + QLatin1Char('/') + name, "half a file");
        ASSERT_TRUE(w.write(folder + QStringLiteral("/data.csv")));
        EXPECT_EQ(NamesIn(folder), QStringList({running, users, "data.csv"}));
    }
}

// Every writer's temporary name fits the folder whatever the target's: a name of 255 bytes,
// the most the file system takes, is written by each.
TEST(TextFile, ANameOfTheLongestLengthIsWrittenByEveryWriter)
{
    TestHome home;
    const QString name = QString(251, QLatin1Char('n')) + QStringLiteral(".csv");
    ASSERT_EQ(QFile::encodeName(name).size(), 255);
    const QString target = home.file(name);
    ASSERT_TRUE(WriteNewFile(target, "one\r\n"));
    ASSERT_TRUE(AppendToFile(target, "two\r\n"));
    ASSERT_TRUE(AppendLines(target, {"three"}));
    ASSERT_TRUE(WriteFileAtomically(target, FileBytes(target) + "four\r\n"));
    EXPECT_EQ(FileBytes(target), "one\r\ntwo\r\nthree\r\nfour\r\n");
    EXPECT_EQ(NamesIn(home.path()), QStringList({name}));
}

// A FIFO or a device where a file is read would block the program or never end: only a regular
// file is read.
TEST(TextFile, OnlyARegularFileIsRead)
{
    TestHome home;
    const QString fifo = home.file("data.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString reason;
    EXPECT_FALSE(ReadFileText(fifo, &reason));
    EXPECT_EQ(reason, "the name is not a regular file");
    EXPECT_FALSE(ReadTextLines(QStringLiteral("/dev/zero"), &reason));
    EXPECT_FALSE(TextFormatOfFile(home.path(), &reason));
    EXPECT_EQ(reason, "the name is a folder");
}

// The message names the file that failed: where the old backup can't be removed, it is the
// backup, not the file being saved.
TEST(TextFile, ABackupThatCantBeRemovedIsNamed)
{
    TestHome home;
    const QString target = home.file("Info.fvl");
    const QString backup = home.file("InfoBAK.fvl");
    WriteBytes(target, "old");
    ASSERT_TRUE(QDir().mkpath(backup + QStringLiteral("/inside")));
    const FileResult result = WriteFileAtomically(target, "new", backup);
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.reason.startsWith(QStringLiteral("the old backup ") + backup +
                                         QStringLiteral(" can't be removed: ")))
        << result.reason.toStdString();
    EXPECT_EQ(FileBytes(target), "old");
}

TEST(TextFile, ANewFileNeverReplacesAnything)
{
    TestHome home;
    const QString victim = home.file("victim.txt");
    WriteBytes(victim, "precious");
    QDir(home.path()).mkdir("folder");
    QFile::link(victim, home.file("link"));
    QFile::link(home.file("nowhere"), home.file("dangling"));

    for (const char *name : {"victim.txt", "folder", "link", "dangling"}) {
        SCOPED_TRACE(name);
        const FileResult result = WriteNewFile(home.file(QString::fromLatin1(name)), "new");
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.reason.isEmpty());
    }
    EXPECT_EQ(FileBytes(victim), "precious");
    EXPECT_FALSE(QFileInfo::exists(home.file("nowhere")));

    SetWriteFaultHook([](const QString &) { return std::optional<QString>("disk full"); });
    const FileResult full = WriteNewFile(home.file("new.csv"), "header\r\n");
    SetWriteFaultHook(nullptr);
    EXPECT_EQ(full.reason, "disk full");
    EXPECT_EQ(NamesIn(home.path()), QStringList({"dangling", "folder", "link", "victim.txt"}))
        << "a failed write leaves no file, not even an empty one";

    ASSERT_TRUE(WriteNewFile(home.file("new.csv"), "header\r\n"));
    EXPECT_EQ(FileBytes(home.file("new.csv")), "header\r\n");
    EXPECT_EQ(NamesIn(home.path()).size(), 5) << "no temporary file is left behind";
}
