#include "QStringPrinter.h"

#include "AppendFormat.h"
#include "BackupCopy.h"
#include "DataFileStore.h"
#include "TestHome.h"
#include "TextFormat.h"
#include "TrialLine.h"
#include "WriteFault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

CodedEvent Event(const char *type, const char *location, long on, long off, float duration)
{
    return {QString::fromLatin1(type), QString::fromLatin1(location), on, off, duration};
}

// The trial of the data file's own example: phases Prep and Exec, one fixation on a location
// that is no FV location, so no FV gaze.
TrialRecord ExampleTrial()
{
    TrialRecord t;
    t.lRow = 12;
    t.sMedia = QStringLiteral("clip04.avi");
    t.sSubject = QStringLiteral("S07");
    t.lSubjNum = 3;
    t.lTrialNum = 5;
    t.sCond1 = QStringLiteral("A");
    t.sCond2 = QStringLiteral("B");
    t.sOutcome = QStringLiteral("hit");
    t.sTrialOnTC = QStringLiteral("00:01:02:03");
    t.lTrialOnFr = 1850;
    t.lTrialDuration = 1200;
    t.FVGaze = Event("No FV", "", 0, 0, 0);
    t.lFixCount = 1;
    t.lGazeCount = 1;
    t.Motor.append(Event("", "Prep", 0, 600, 600));
    t.Motor.append(Event("", "Exec", 600, 1200, 600));
    t.Gaze.append(Event("Fixation", "Club", -100, 400, 500));
    return t;
}

TaskLayout TwoPhases(bool golf = false)
{
    TaskLayout layout;
    SetGolfLayout(layout, golf ? QStringLiteral("Mini golf") : QStringLiteral("Throw"));
    layout.G_lNumberOfMotorPhases = 2;
    return layout;
}

QString LineOf(const TrialRecord &t, const TaskLayout &layout, long dwell = 0)
{
    return DataLine(TrialLineFields(t, layout, dwell, GazesToWrite(t.Gaze)));
}

} // namespace

TEST(TrialLine, TheExampleLineByteForByteInAnyLocale)
{
    QLocale::setDefault(QLocale(QLocale::German));
    TrialRecord t = ExampleTrial();
    EXPECT_EQ(LineOf(t, TwoPhases()), "12,clip04.avi,S07,3,5,A,B,,,hit,00:01:02:03,1850,1200,,,,0,"
                                      "1,1,Prep,0,600,600,Exec,600,1200,600,Fixation,Club,-100,"
                                      "400,500,");
    t.Gaze[1].sngDur = 33.5f;
    EXPECT_TRUE(LineOf(t, TwoPhases()).endsWith(",33.5,")) << "a point, whatever the locale";
    QLocale::setDefault(QLocale::c());
}

TEST(TrialLine, FVAndGolfColumns)
{
    TrialRecord t = ExampleTrial();
    t.FVGaze = Event("1", "Rim*", 33, 367, 333);
    EXPECT_TRUE(
        LineOf(t, TwoPhases())
            .startsWith(
                "12,clip04.avi,S07,3,5,A,B,,,hit,00:01:02:03,1850,1200,Rim*,33,367,333,1,1,Prep,"));
    EXPECT_TRUE(LineOf(t, TwoPhases(true), 100).contains(",333,1,1,,100,Prep,0,600,600,"))
        << "golf: 19 always empty, 20 the dwell, phases from 21";
}

TEST(TrialLine, GazesUpToTheLastThatHoldsCodedData)
{
    const struct
    {
        const char *name;
        std::vector<CodedEvent> gazes;
        long written;
    } cases[] = {
        {"no gaze", {}, 0},
        {"a gaze the chooser only typed", {Event("Fixation", "", 0, 0, 0)}, 0},
        {"an incomplete gaze between complete ones",
         {Event("Fixation", "Club", 0, 400, 400), Event("Fixation", "", 500, 0, 0),
          Event("Tracking", "Ball", 700, 900, 200)},
         3},
        {"an empty gaze after the last coded one",
         {Event("Fixation", "Club", 0, 400, 400), Event("Fixation", "", 0, 0, 0)},
         1},
        // The chooser fills a location as it opens on the gaze after the last one.
        {"a gaze the chooser typed and located",
         {Event("Fixation", "Club", 0, 400, 400), Event("Fixation", "Rim*", 0, 0, 0)},
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TrialRecord t = ExampleTrial();
        t.Gaze.clear();
        for (const CodedEvent &g : c.gazes)
            t.Gaze.append(g);
        EXPECT_EQ(GazesToWrite(t.Gaze), c.written);
        EXPECT_EQ(TrialLineFields(t, TwoPhases(), 0, c.written).size(), 19 + 8 + 5 * c.written);
    }
}

class DataFileStoreTest : public ::testing::Test
{
protected:
    void TearDown() override { SetWriteFaultHook({}); }
    QString Path(const char *name) { return home.file(QString::fromLatin1(name)); }
    TestHome home;
};

TEST_F(DataFileStoreTest, AnAppendAfterALineCutShortStartsALineOfItsOwn)
{
    const QString data = Path("trials.csv");
    WriteBytes(data, "Row,Media,\r\n1,a.avi");
    EXPECT_TRUE(EndsWithoutLineEnd(data));
    ASSERT_TRUE(AppendTrialLine(data, QStringLiteral("2,b.avi,")));
    EXPECT_EQ(FileBytes(data), "Row,Media,\r\n1,a.avi\r\n2,b.avi,\r\n");
    EXPECT_FALSE(EndsWithoutLineEnd(data));
    ASSERT_TRUE(AppendTrialLine(data, QStringLiteral("3,c.avi,")));
    EXPECT_EQ(FileBytes(data), "Row,Media,\r\n1,a.avi\r\n2,b.avi,\r\n3,c.avi,\r\n");
}

TEST_F(DataFileStoreTest, AFullDiskLeavesTheFileAsItWas)
{
    const QString data = Path("trials.csv");
    WriteBytes(data, "Row,Media,\r\n1,a.avi,\r\n");
    SetWriteFaultHook([](const QString &) { return QStringLiteral("No space left on device"); });
    const FileResult appended = AppendTrialLine(data, QStringLiteral("2,b.avi,"));
    EXPECT_FALSE(appended);
    EXPECT_EQ(appended.reason, "No space left on device");
    EXPECT_EQ(FileBytes(data), "Row,Media,\r\n1,a.avi,\r\n");

    const QStringList lines = {"Row,Media,", "1,z.avi,"};
    const FileResult rewritten = RewriteDataFile(data, lines, RewriteNamesFor(data, Path("temp")));
    EXPECT_FALSE(rewritten);
    EXPECT_EQ(FileBytes(data), "Row,Media,\r\n1,a.avi,\r\n");
}

TEST_F(DataFileStoreTest, RewriteNamesComeFromTheFilesStem)
{
    const RewriteNames names = RewriteNamesFor("/study/v1.2/trials.csv", "/tmp/FVL");
    EXPECT_EQ(names.newVersion, "/study/v1.2/trials-1.csv");
    EXPECT_EQ(names.backup, "/study/v1.2/trialsBackup-1.csv");
    EXPECT_EQ(names.tempCopy, "/tmp/FVL/trials.csv");
    EXPECT_EQ(names.tempBackup, "/tmp/FVL/trialsBackup-1.csv");
    EXPECT_EQ(RewriteNamesFor("/study/a.b.csv", "/t").newVersion, "/study/a.b-1.csv");
}

TEST_F(DataFileStoreTest, ARewriteKeepsThePreviousVersionInTheTemporaryFolder)
{
    const QString data = Path("trials.csv");
    WriteBytes(data, "Row,Media,\r\n1,a.avi,\r\n");
    const RewriteNames names = RewriteNamesFor(data, Path("temp"));
    ASSERT_TRUE(RewriteDataFile(data, {"Row,Media,", "1,b.avi,"}, names));
    EXPECT_EQ(FileBytes(data), "Row,Media,\r\n1,b.avi,\r\n");
    EXPECT_EQ(FileBytes(names.tempCopy), "Row,Media,\r\n1,b.avi,\r\n");
    EXPECT_EQ(FileBytes(names.tempBackup), "Row,Media,\r\n1,a.avi,\r\n");
    EXPECT_FALSE(QFileInfo::exists(names.newVersion));
    EXPECT_FALSE(QFileInfo::exists(names.backup));
}

// Where the previous version can't be copied into the temporary folder (a full disk there), it
// stays beside the data file instead of going altogether.
TEST_F(DataFileStoreTest, APreviousVersionThatCantBeCopiedStaysBesideTheDataFile)
{
    const QString data = Path("trials.csv");
    WriteBytes(data, "Row,Media,\r\n1,a.avi,\r\n");
    const RewriteNames names = RewriteNamesFor(data, Path("temp"));
    SetWriteFaultHook([&](const QString &path) -> std::optional<QString> {
        if (QFileInfo(path).absolutePath() == QFileInfo(names.tempBackup).absolutePath())
            return QStringLiteral("No space left on device");
        return std::nullopt;
    });
    const FileResult rewritten = RewriteDataFile(data, {"Row,Media,", "1,b.avi,"}, names);
    SetWriteFaultHook(nullptr);
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(FileBytes(data), "Row,Media,\r\n1,b.avi,\r\n");
    EXPECT_FALSE(QFileInfo::exists(names.tempBackup));
    EXPECT_EQ(FileBytes(names.backup), "Row,Media,\r\n1,a.avi,\r\n");
}

TEST_F(DataFileStoreTest, ARewriteThatWouldNotReadBackIsRefused)
{
    const QString data = Path("trials.csv");
    WriteBytes(data, "Row,Media,\r\n1,a.avi,\r\n");
    const RewriteNames names = RewriteNamesFor(data, Path("temp"));
    // The data file's code page has no such character: it would come back as "?".
    const FileResult rewritten =
        RewriteDataFile(data, {"Row,Media,", QString::fromUtf8("1,\u4e2d.avi,")}, names);
    EXPECT_FALSE(rewritten);
    EXPECT_TRUE(rewritten.reason.contains("line 1")) << rewritten.reason.toStdString();
    EXPECT_EQ(FileBytes(data), "Row,Media,\r\n1,a.avi,\r\n");

    // The rename over the data file fails: the old file stays, byte for byte.
    SetWriteFaultHook([&](const QString &path) -> std::optional<QString> {
        if (path == data)
            return QStringLiteral("Device or resource busy");
        return std::nullopt;
    });
    EXPECT_FALSE(RewriteDataFile(data, {"Row,Media,", "1,b.avi,"}, names));
    EXPECT_EQ(FileBytes(data), "Row,Media,\r\n1,a.avi,\r\n");
}

// A file keeps its own encoding, byte-order mark and line end through appends and rewrites, so
// it always reads back as one text; a character its encoding has no code for is refused,
// never written as "?".
TEST_F(DataFileStoreTest, AppendsAndRewritesKeepTheFilesEncodingAndLineEnd)
{
    const QByteArray bom = "\xEF\xBB\xBF";
    const QString lukasz = QString::fromUtf8("2,\u0141ukasz,");
    const QString muller = QString::fromUtf8("2,M\u00fcller,");
    const struct
    {
        const char *what;
        QByteArray before;
        QString line;
        QByteArray added; // empty: refused
    } cases[] = {
        {"UTF-8 with BOM, CR LF", bom + "Row,Subject,\r\n1,M\xC3\xBCller,\r\n", lukasz,
         "2,\xC5\x81ukasz,\r\n"},
        {"UTF-8 without BOM, LF", "Row,Subject,\n1,M\xC3\xBCller,\n", lukasz, "2,\xC5\x81ukasz,\n"},
        {"UTF-8 with BOM and only ASCII", bom + "Row,Subject,\n", muller, "2,M\xC3\xBCller,\n"},
        {"Windows-1252, CR LF", "Row,Subject,\r\n1,M\xFCller,\r\n", muller, "2,M\xFCller,\r\n"},
        {"Windows-1252, LF", "Row,Subject,\n1,M\xFCller,\n", muller, "2,M\xFCller,\n"},
        {"ASCII, LF", "Row,Subject,\n", muller, "2,M\xFCller,\n"},
        {"a new file", "", muller, "2,M\xFCller,\r\n"},
        {"Windows-1252 has no \u0141", "Row,Subject,\r\n1,M\xFCller,\r\n", lukasz, ""},
        {"a cut-short LF line", "Row,Subject,\n1,x,", muller, "\n2,M\xFCller,\n"},
    };
    const QString data = Path("trials.csv");
    const RewriteNames names = RewriteNamesFor(data, Path("temp"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(data);
        if (!c.before.isEmpty())
            WriteBytes(data, c.before);

        const FileResult appended = AppendTrialLine(data, c.line);
        EXPECT_EQ(bool(appended), !c.added.isEmpty()) << appended.reason.toStdString();
        EXPECT_EQ(FileBytes(data), c.before + c.added);
        if (c.added.isEmpty()) {
            EXPECT_TRUE(appended.reason.contains("\u0141")) << appended.reason.toStdString();
            EXPECT_FALSE(RewriteDataFile(data, {"Row,Subject,", c.line}, names));
            EXPECT_EQ(FileBytes(data), c.before);
            continue;
        }

        // The rewrite writes the same bytes the appends made.
        const QByteArray appendedBytes = FileBytes(data);
        const QStringList lines = *ReadTextLines(data);
        if (!c.before.isEmpty()) {
            EXPECT_EQ(lines.first(), "Row,Subject,") << "the byte-order mark is no text";
        }
        ASSERT_TRUE(RewriteDataFile(data, lines, names));
        const QByteArray start = c.before.startsWith(bom) ? bom : QByteArray();
        EXPECT_EQ(FileBytes(data), start + EncodeLines(lines, TextFormatOf(appendedBytes)));
        EXPECT_EQ(*ReadTextLines(data), lines);
        EXPECT_EQ(ReadTextLines(data)->last(), c.line);
    }
}

namespace {

// A data file whose only character past ASCII lies far from both its ends, where a look at
// its first and last lines can't see it.
QByteArray FileWithOneNameInTheMiddle(const QByteArray &name)
{
    QByteArray bytes = "Row,Subject,\r\n";
    for (int k = 1; k <= 400; ++k)
        bytes += QByteArray::number(k) + (k == 200 ? "," + name + ",\r\n" : ",S01,\r\n");
    return bytes;
}

} // namespace

// The encoding a saved line takes is the whole file's, however the save came to know it: read
// from the file, remembered from the data log's load, or remembered and then out of date
// because another program changed the file.
TEST_F(DataFileStoreTest, ALineTakesTheEncodingOfTheWholeFile)
{
    const QByteArray cp1252 = FileWithOneNameInTheMiddle("M\xFCller");
    const QByteArray utf8 = FileWithOneNameInTheMiddle("M\xC3\xBCller");
    const QString line = QString::fromUtf8("401,J\u00fcrgen,");
    const struct
    {
        const char *what;
        QByteArray loaded; // what the data log read, if anything
        QByteArray file;   // what the file holds at the save
        QByteArray added;
    } cases[] = {
        {"Windows-1252, not loaded", "", cp1252, "401,J\xFCrgen,\r\n"},
        {"UTF-8, not loaded", "", utf8, "401,J\xC3\xBCrgen,\r\n"},
        {"Windows-1252, loaded", cp1252, cp1252, "401,J\xFCrgen,\r\n"},
        {"UTF-8, loaded", utf8, utf8, "401,J\xC3\xBCrgen,\r\n"},
        {"loaded as Windows-1252, then made UTF-8", cp1252, utf8, "401,J\xC3\xBCrgen,\r\n"},
        {"loaded as UTF-8, then made Windows-1252", utf8, cp1252, "401,J\xFCrgen,\r\n"},
    };
    const QString data = Path("trials.csv");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(data);
        if (!c.loaded.isEmpty()) {
            WriteBytes(data, c.loaded);
            ASSERT_TRUE(ReadDataFileText(data));
        }
        WriteBytes(data, c.file);
        ASSERT_TRUE(AppendTrialLine(data, line));
        EXPECT_EQ(FileBytes(data), c.file + c.added);
    }
}

// What is remembered of a file follows the program's own appends: an ASCII file takes the
// encoding of its first line that is not ASCII.
TEST_F(DataFileStoreTest, AnAppendedLineDecidesTheEncodingOfAnAsciiFile)
{
    const QString data = Path("trials.csv");
    WriteBytes(data, "Row,Subject,\r\n1,S01,\r\n");
    ASSERT_TRUE(ReadDataFileText(data));
    ASSERT_TRUE(AppendTrialLine(data, QString::fromUtf8("2,M\u00fcller,")));
    const FileResult refused = AppendTrialLine(data, QString::fromUtf8("3,\u0141ukasz,"));
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.reason.contains("Windows-1252")) << refused.reason.toStdString();
    EXPECT_EQ(FileBytes(data), "Row,Subject,\r\n1,S01,\r\n2,M\xFCller,\r\n");
}

// Another copy of the program can add a line between a save's look at the file and its append:
// the file is then not what was remembered of it plus this save's line, so neither its
// encoding nor the state before the save is carried over (the grid and the copy go by the
// latter).
TEST_F(DataFileStoreTest, ALineAddedByAnotherCopyDuringASaveIsNotTakenForKnown)
{
    const QString data = Path("trials.csv");
    WriteBytes(data, "Row,Subject,\r\n1,S01,\r\n");
    ASSERT_TRUE(ReadDataFileText(data));
    SetWriteFaultHook([&](const QString &path) -> std::optional<QString> {
        SetWriteFaultHook(nullptr);
        QFile other(path);
        if (other.open(QIODevice::Append))
            other.write("2,M\xC3\xBCller,\r\n");
        return std::nullopt;
    });
    std::optional<FileState> before;
    ASSERT_TRUE(AppendTrialLine(data, QStringLiteral("3,S03,"), &before));
    SetWriteFaultHook(nullptr);
    EXPECT_FALSE(before);
    ASSERT_TRUE(AppendTrialLine(data, QString::fromUtf8("4,J\u00fcrgen,")));
    EXPECT_EQ(FileBytes(data),
              "Row,Subject,\r\n1,S01,\r\n2,M\xC3\xBCller,\r\n3,S03,\r\n4,J\xC3\xBCrgen,\r\n")
        << "the file is UTF-8 since the other copy's line";
}

// While the copy holds what the data file held before a save, the save only adds its line to
// the copy (the copy stays the same file); a copy or data file changed by anything else is
// copied whole again. Either way the copy equals the data file after every save.
TEST_F(DataFileStoreTest, TheCopyFollowsTheDataFileByTheSameAppendWhileInStep)
{
    const QString data = Path("trials.csv");
    ASSERT_TRUE(QDir().mkpath(Path("temp")));
    const QString copy = Path("temp/data.csv");
    WriteBytes(data, "Row,Media,\r\n1,a.avi,\r\n");
    const auto save = [&](const char *line) {
        std::optional<FileState> before;
        ASSERT_TRUE(AppendTrialLine(data, QString::fromLatin1(line), &before));
        ASSERT_TRUE(before);
        ASSERT_TRUE(BringCopyUpToDate(data, *before, copy));
        EXPECT_EQ(FileBytes(copy), FileBytes(data)) << line;
    };
    const auto inode = [&] {
        return FileStateOf(copy).value_or(FileState()).inode;
    };

    // Never copied in this session: copied whole.
    save("2,b.avi,");
    const quint64 copied = inode();
    save("3,c.avi,");
    save("4,d.avi,");
    EXPECT_EQ(inode(), copied) << "copied whole while in step";

    WriteBytes(copy, "Row,Media,\r\n1,x.avi,\r\n2,y.avi,\r\n3,z.avi,\r\n");
    save("5,e.avi,");
    EXPECT_NE(inode(), copied);

    // Another program edits a trial, the file keeping its length.
    QByteArray edited = FileBytes(data);
    edited.replace("3,c.avi", "3,C.avi");
    WriteBytes(data, edited);
    save("6,f.avi,");

    // The data file is rewritten whole: its copy is made by the rewrite.
    const RewriteNames names = RewriteNamesFor(data, Path("temp"));
    ASSERT_TRUE(RewriteDataFile(data, *ReadTextLines(data), names));
    const quint64 rewritten = FileStateOf(names.tempCopy).value_or(FileState()).inode;
    std::optional<FileState> before;
    ASSERT_TRUE(AppendTrialLine(data, QStringLiteral("7,g.avi,"), &before));
    ASSERT_TRUE(BringCopyUpToDate(data, *before, names.tempCopy));
    EXPECT_EQ(FileBytes(names.tempCopy), FileBytes(data));
    EXPECT_EQ(FileStateOf(names.tempCopy).value_or(FileState()).inode, rewritten);
}

// A FIFO named as the data file would block the program at its first read, before any writer
// could refuse it: the save, the data log's read and the copy all refuse it at once.
TEST_F(DataFileStoreTest, AFifoNamedAsTheDataFileIsNeverRead)
{
    const QString data = Path("trials.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(data).constData(), 0600), 0);
    const QString notRegular = QStringLiteral("the name is not a regular file");
    for (const char *line : {"2,b.avi,", "2,b\xc3\xa9.avi,"}) {
        const FileResult appended = AppendTrialLine(data, QString::fromUtf8(line));
        EXPECT_FALSE(appended) << line;
        EXPECT_EQ(appended.reason, notRegular) << line;
    }
    QString reason;
    EXPECT_FALSE(ReadDataFileText(data, &reason));
    EXPECT_EQ(reason, notRegular);
    const FileResult copied = CopyWhole(data, Path("copy.csv"));
    EXPECT_FALSE(copied);
    EXPECT_EQ(copied.reason, notRegular);
    EXPECT_FALSE(QFileInfo::exists(Path("copy.csv")));
}

TEST_F(DataFileStoreTest, OnlyALastLineWithoutItsLineEndIsTold)
{
    const QString data = Path("trials.csv");
    EXPECT_FALSE(EndsWithoutLineEnd(data)) << "no file";
    const struct
    {
        QByteArray bytes;
        bool cut;
    } cases[] = {{"", false},
                 {"Row,Media,\r\n", false},
                 {"Row,Media,\n", false},
                 {"Row,Media,\r\n1,a.avi,\r", true},
                 {"Row,Media,\n1,a.avi,", true},
                 {"\xef\xbb\xbfRow,M\xc3\xa9\x64ia", true}};
    for (const auto &c : cases) {
        WriteBytes(data, c.bytes);
        EXPECT_EQ(EndsWithoutLineEnd(data), c.cut) << c.bytes.toStdString();
    }
}
