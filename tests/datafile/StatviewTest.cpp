// The per-subject Statview file, written with its switch turned on: the caller
// (SaveTrialToData) only calls it while G_b_SAVE_STATVIEW_DATA is set.
#include "StatviewFile.h"

#include "ErrorLog.h"
#include "QStringPrinter.h"
#include "TestHome.h"
#include "TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Builds an event as it stands in the trial: type, location, onset and offset in milliseconds from
// the trial onset, and duration.
CodedEvent Event(const char *type, const char *location, long on, long off, float dur)
{
    return {QString::fromLatin1(type), QString::fromLatin1(location), on, off, dur};
}

// Builds an entry of the frame lists, which run parallel to the coded phases and gazes. Type and
// location stay empty; the on and off frames count from the start of the video, not of the trial.
CodedEvent Frames(long on, long off)
{
    return {QString(), QString(), on, off, static_cast<float>(off - on)};
}

// The columns before the Statview cells' own titles; entries 5 to 8 are the condition names.
QStringList ColumnTitles()
{
    return {"Row",  "Media", "Subject", "Subj#", "Trial#",
            "Hand", "Side",  "Light",   "Wind",  "Outcome"};
}

// The cells in order, counted from 0: trial 0 to 12, FV gaze 13 to 16, fixation and gaze counts 17
// and 18, phase 19 to 24, gaze 25 to 32. The tests below pick cells by these indexes. Each title
// is followed by a comma, the last one too.
const QByteArray kHeader =
    "Row,Media,Subject,Subj#,Trial#,Hand,Side,Light,Wind,Outcome,Trial On TC,Trial On Fr,"
    "Trial Duration,FV Location,FV on,FV off,FV dur,Fix Count,Gaze Count,Phase number,Phase,"
    "Phase on,Phase off,Phase Dur,Calc Phase Dur,Gaze Number,Gaze type FV,Gaze type,"
    "Gaze location,Gaze on,Gaze off,Gaze Dur,Gaze Dur Calc,\r\n";

// The five lines of the trial below: 3 phases, 5 gazes, gaze 3 the FV gaze (NTSC).
const QByteArray kTrialLines =
    "12,clip04.avi,S07,3,5,A,B,,,hit,00:01:02:03,1850,1200,Ball*,30,42,,2,5,"
    "1,Prep,1850,1862,,400,1,Fixation,Fixation,Club,1850,1859,,300,\r\n"
    "12,clip04.avi,S07,3,5,A,B,,,hit,00:01:02:03,1850,1200,Ball*,1000,1400,400,2,5,"
    "2,Exec,1862,1874,,400,2,Saccade,Saccade,Ball*,1859,1880,,700,\r\n"
    "12,clip04.avi,S07,3,5,A,B,,,hit,00:01:02:03,1850,1200,,,,,2,5,"
    "3,Follow,1874,1886,,400,3,Fovelle,Fixation,Ball*,1880,1892,,400,\r\n"
    "12,clip04.avi,S07,3,5,A,B,,,hit,00:01:02:03,1850,1200,,,,,2,5,"
    ",,,,,,4,Tracking,Tracking,Club,1892,1898,,200,\r\n"
    "12,clip04.avi,S07,3,5,A,B,,,hit,00:01:02:03,1850,1200,,,,,2,5,"
    ",,,,,,5,Blink,Blink,Head,1898,1901,,100,\r\n";

// Holds one complete trial and the paths of a temporary home. The tests change single fields of
// it, save, and compare the bytes of the subject's file and of the error log. The expected lines
// above depend on the values set here, so the two have to change together.
class StatviewTest : public ::testing::Test
{
protected:
    StatviewTest()
        : paths(MakeProgramPaths(home.file("program"), home.file("cache/FVL")))
    {
        QDir().mkpath(paths.G_sAppPathData);
        // The error log settings are shared by the whole process: they are pointed at this test's
        // own file here and put back to their defaults in the destructor.
        ErrorLog().G_sAppPathDebugFilename = paths.G_sAppPathDebugFilename;
        ErrorLog().G_b_SAVE_ERROR_MESSAGES_TO_FILE = true;

        // Nineteen cells come before the phases, and three phases of four columns put the first
        // gaze at 19 + 3 * 4 = 31.
        layout.G_lFirstMotorColumn = 19;
        layout.G_lNumberOfMotorPhases = 3;
        layout.G_lFirstGazeColumn = 31;
        layout.G_sColumnTitles = ColumnTitles();

        // Trial onset at frame 1850 (NTSC): G_lTrOnMs 61667; times are ms from it.
        TrialRecord &t = hand.G_CurrentTrial;
        t.lRow = 12;
        t.sMedia = "clip04.avi";
        t.sSubject = "S07";
        t.lSubjNum = 3;
        t.lTrialNum = 5;
        t.sCond1 = "A";
        t.sCond2 = "B";
        t.sOutcome = "hit";
        t.sTrialOnTC = "00:01:02:03";
        t.lTrialOnFr = 1850;
        t.lTrialDuration = 1200;
        // The same onset, offset and location as the third gaze below, which G_lFVGazeIndex names.
        t.FVGaze = Event("3", "Ball*", 1000, 1400, 400);
        t.lFixCount = 2;
        t.lGazeCount = 5;
        t.Motor.append(Event("", "Prep", 0, 400, 400));
        t.Motor.append(Event("", "Exec", 400, 800, 400));
        t.Motor.append(Event("", "Follow", 800, 1200, 400));
        t.Gaze.append(Event("Fixation", "Club", 0, 300, 300));
        t.Gaze.append(Event("Saccade", "Ball*", 300, 1000, 700));
        t.Gaze.append(Event("Fixation", "Ball*", 1000, 1400, 400));
        t.Gaze.append(Event("Tracking", "Club", 1400, 1600, 200));
        t.Gaze.append(Event("Blink", "Head", 1600, 1700, 100));
        // The frames match the times above at 30 frames per second: "Prep" lasts 400 ms, which is
        // 12 frames, so it runs from 1850 to 1862.
        for (const auto &[on, off] : {std::pair{1850L, 1862L}, {1862L, 1874L}, {1874L, 1886L}})
            hand.G_arrMotorFr.append(Frames(on, off));
        for (const auto &[on, off] : {std::pair{1850L, 1859L},
                                      {1859L, 1880L},
                                      {1880L, 1892L},
                                      {1892L, 1898L},
                                      {1898L, 1901L}})
            hand.G_arrGazeFr.append(Frames(on, off));
        hand.G_lTrOnMs = 61667;
        hand.G_lTrOnFr = 1850;
        hand.G_lTrOffFr = 1886;
        // Counted from 1, like the gazes themselves: this is the fixation on "Ball*" from 1000 to
        // 1400 ms.
        hand.G_lFVGazeIndex = 3;
    }
    ~StatviewTest() override { ErrorLog() = ErrorLogSettings{}; }

    // Saves the trial as it stands in the fixture at the time of the call, so a test changes its
    // fields first. State 3 stands for the game video, for which nothing is written.
    FileResult Save(const QString &standard = QStringLiteral("NTSC"), long state = 1)
    {
        return SaveTrialToStatviewData_VideoFrames({hand, layout, paths, standard, state});
    }
    QString SubjectFile(const QString &subject = QStringLiteral("S07")) const
    {
        return QDir(paths.G_sAppPathData).filePath("D-SV_" + subject + ".csv");
    }
    // Hidden files are listed too, so that a leftover temporary file with a leading dot would show
    // up.
    QStringList DataFolderFiles() const
    {
        return QDir(paths.G_sAppPathData).entryList(QDir::Files | QDir::Hidden);
    }
    QByteArray ErrorLogBytes() const { return FileBytes(paths.G_sAppPathDebugFilename); }

    // Must be declared before paths, whose initialiser already asks it for file names.
    TestHome home;
    ProgramPaths paths;
    TaskLayout layout;
    TrialInHand hand;
};

// A line's cells: the text between its commas, with the empty text after the last one.
QStringList Cells(const QByteArray &line)
{
    // Empty cells are kept by split, and the comma after the last cell adds one more empty text:
    // 33 cells give 34 entries.
    return QString::fromLatin1(line).split(',');
}

// Splits a file into lines without their line ends. It expects CR LF throughout, since one byte is
// cut off each line unchecked.
QList<QByteArray> FileLines(const QString &path)
{
    QList<QByteArray> lines = FileBytes(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        line.chop(1); // the CR
    return lines;
}

// The trial gets as many lines as the larger of its two counts: five gazes against three phases,
// so the phase cells of lines four and five are empty. Line one gives the FV gaze in frames from
// the trial onset, 1000 ms being 30 and 1400 ms being 42, and line two gives it in milliseconds.
TEST_F(StatviewTest, ThreePhasesAndFiveGazesWriteTheHeaderAndFiveLinesByteForByte)
{
    const FileResult result = Save();
    ASSERT_TRUE(result) << result.reason.toStdString();
    EXPECT_EQ(FileBytes(SubjectFile()), kHeader + kTrialLines);
    EXPECT_EQ(DataFolderFiles(), QStringList{"D-SV_S07.csv"}) << "no temporary file is left";
    EXPECT_TRUE(ErrorLogBytes().isEmpty()) << ErrorLogBytes().toStdString();

    for (const QByteArray &line : FileLines(SubjectFile()))
        EXPECT_EQ(Cells(line).size(), 33 + 1) << "33 cells, each followed by a comma";
}

TEST_F(StatviewTest, LaterTrialsOfTheSubjectAppendWithoutAHeader)
{
    ASSERT_TRUE(Save());
    hand.G_CurrentTrial.lRow = 13;
    ASSERT_TRUE(Save());
    QByteArray second = kTrialLines;
    // This catches lines two to five; the first line has no line end before it and is changed
    // separately.
    second.replace("\n12,", "\n13,");
    second.replace(0, 3, "13,");
    EXPECT_EQ(FileBytes(SubjectFile()), kHeader + kTrialLines + second);
}

TEST_F(StatviewTest, AnEmptyFileOrOneWhoseFirstLineIsNotRowGetsTheHeaderAppended)
{
    WriteBytes(SubjectFile(), "");
    ASSERT_TRUE(Save());
    EXPECT_EQ(FileBytes(SubjectFile()), kHeader + kTrialLines);

    // What the file already holds is kept, and the header goes after it. The test for a header
    // looks at the first line, not at whether the file is empty.
    WriteBytes(SubjectFile(), "notes\r\n");
    ASSERT_TRUE(Save());
    EXPECT_EQ(FileBytes(SubjectFile()), "notes\r\n" + kHeader + kTrialLines);
}

TEST_F(StatviewTest, ALastLineCutOffBeforeItsLineEndIsEndedBeforeTheAppend)
{
    WriteBytes(SubjectFile(), kHeader + "12,clip04.avi,S0");
    ASSERT_TRUE(Save());
    EXPECT_EQ(FileBytes(SubjectFile()), kHeader + "12,clip04.avi,S0\r\n" + kTrialLines);

    // Here the cut fell between CR and LF, so just the LF may be added; a full line end would
    // leave two CRs.
    WriteBytes(SubjectFile(), kHeader + "12,clip04.avi,S0\r");
    ASSERT_TRUE(Save());
    EXPECT_EQ(FileBytes(SubjectFile()), kHeader + "12,clip04.avi,S0\r\n" + kTrialLines);
}

TEST_F(StatviewTest, WithoutAnFVGazeLinesOneAndTwoCarryTheNoFVBlock)
{
    // A trial without an FV gaze says so in two places, the event's type and the index -1, and
    // both have to be set.
    hand.G_CurrentTrial.FVGaze = Event("No FV", "", 0, 0, 0);
    hand.G_lFVGazeIndex = -1;
    ASSERT_TRUE(Save());
    const QList<QByteArray> lines = FileLines(SubjectFile());
    ASSERT_EQ(lines.size(), 6);
    for (int r = 1; r <= 5; ++r) {
        const QStringList cells = Cells(lines[r]);
        const QStringList fvBlock = cells.mid(13, 4);
        // Lines one and two are the ones that otherwise carry the FV gaze in frames and in
        // milliseconds. Without one, their duration cell reads 0 and the other cells of the block
        // stay empty.
        EXPECT_EQ(fvBlock, (r <= 2 ? QStringList{"", "", "", "0"} : QStringList{"", "", "", ""}))
            << "line " << r;
        EXPECT_EQ(cells[26], cells[27]) << "no gaze is the FV gaze: the type is repeated";
        EXPECT_NE(cells[26], "Fovelle");
    }
}

TEST_F(StatviewTest, FVOnsetsInFramesFollowTheVideoStandard)
{
    ASSERT_TRUE(Save(QStringLiteral("PAL")));
    const QStringList line1 = Cells(FileLines(SubjectFile())[1]);
    // A PAL frame lasts 40 ms: 1000 / 40 = 25 and 1400 / 40 = 35.
    EXPECT_EQ(line1.mid(13, 4), (QStringList{"Ball*", "25", "35", ""}));

    // No frame duration: the frame cells stay empty and the division is reported.
    QFile::remove(SubjectFile());
    // The save still succeeds, because the lost conversion costs just the two frame cells; line
    // two needs no frame duration. The PAL file was removed first, since the new lines would
    // otherwise be appended to it and lines[1] would still be the PAL one.
    ASSERT_TRUE(Save(QStringLiteral("ERROR")));
    const QList<QByteArray> lines = FileLines(SubjectFile());
    EXPECT_EQ(Cells(lines[1]).mid(13, 4), (QStringList{"Ball*", "", "", ""}));
    EXPECT_EQ(Cells(lines[2]).mid(13, 4), (QStringList{"Ball*", "1000", "1400", "400"}));
    EXPECT_TRUE(ErrorLogBytes().startsWith(
        "Error. Save Trial To Statview Data TC on/off. Err.Number=11. Division by zero. "))
        << ErrorLogBytes().toStdString();
}

TEST_F(StatviewTest, AGolfTaskWritesThirtyFiveCellsWithTheDwellAndTheWholeTitleList)
{
    // Two more cells precede the phases: cell 19, which has neither title nor value, and cell 20
    // with the dwell. That moves the first phase cell from 19 to 21 and makes 35 cells in a line.
    layout.G_lFirstMotorColumn = 21;
    layout.G_bGolfTask = true;
    layout.G_bDoFVDwellTime = true;
    hand.G_lFVDwell = 850;
    ASSERT_TRUE(Save());
    const QList<QByteArray> lines = FileLines(SubjectFile());
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0] + "\r\n",
              "Row,Media,Subject,Subj#,Trial#,Hand,Side,Light,Wind,Outcome,Trial On TC,"
              "Trial On Fr,Trial Duration,FV Location,FV on,FV off,FV dur,Fix Count,Gaze Count,,"
              "FV Dwell,Phase number,Phase,Phase on,Phase off,Phase Dur,Calc Phase Dur,"
              "Gaze Number,Gaze type FV,Gaze type,Gaze location,Gaze on,Gaze off,Gaze Dur,"
              "Gaze Dur Calc,\r\n");
    EXPECT_EQ(lines[1], "12,clip04.avi,S07,3,5,A,B,,,hit,00:01:02:03,1850,1200,Ball*,30,42,,2,5,,"
                        "850,1,Prep,1850,1862,,400,1,Fixation,Fixation,Club,1850,1859,,300,");
    for (const QByteArray &line : lines)
        EXPECT_EQ(Cells(line).size(), 35 + 1);
}

TEST_F(StatviewTest, NothingIsWrittenInTheGameVideoOrWithoutAPhaseOrAFullyCodedGaze)
{
    EXPECT_TRUE(Save(QStringLiteral("NTSC"), 3));
    EXPECT_TRUE(DataFolderFiles().isEmpty());

    // Works on a copy, so that the gazes in the fixture stay complete for the case without phases
    // below.
    TrialInHand noGaze = hand;
    // The gaze list counts from 1. A gaze without a location is not fully coded, so clearing the
    // locations leaves no gaze to write although the list still has five.
    for (long j = 1; j <= noGaze.G_CurrentTrial.Gaze.count(); ++j)
        noGaze.G_CurrentTrial.Gaze[j].sLocation.clear();
    EXPECT_TRUE(SaveTrialToStatviewData_VideoFrames({noGaze, layout, paths, "NTSC", 1}));
    EXPECT_TRUE(DataFolderFiles().isEmpty()) << "not even a header";

    // The gazes are complete here; a layout with no phases is enough to write nothing. None of
    // these three cases counts as an error: the save reports success and the log stays empty.
    layout.G_lNumberOfMotorPhases = 0;
    EXPECT_TRUE(Save());
    EXPECT_TRUE(DataFolderFiles().isEmpty());
    EXPECT_TRUE(ErrorLogBytes().isEmpty());
}

TEST_F(StatviewTest, TheGazesTheCallerWroteCanBeGivenInsteadOfTheFullyCodedCount)
{
    // The trial still has five fully coded gazes; the count given here takes precedence over them.
    ASSERT_TRUE(SaveTrialToStatviewData_VideoFrames(
        {.trial = hand, .layout = layout, .paths = paths, .G_sNTSC_or_PAL = "NTSC", .gazes = 2}));
    const QList<QByteArray> lines = FileLines(SubjectFile());
    ASSERT_EQ(lines.size(), 1 + 3) << "three phases, two gazes: three lines";
    // Line three has a phase but no third gaze, so its eight gaze cells, 25 to 32, are empty.
    EXPECT_EQ(Cells(lines[3]).mid(25, 8), QStringList(8, QString()));
}

TEST_F(StatviewTest, TheFileNameKeepsTheSubjectInsideTheDataFolder)
{
    const QString data = QDir(paths.G_sAppPathData).absolutePath();
    // The subject becomes part of a file name, so path separators of either kind, "..", line
    // breaks and null characters are refused on any platform. Spaces and accented letters are
    // kept, and an empty subject is allowed and leaves the bare prefix.
    const struct
    {
        QString subject;
        std::optional<QString> file; // nothing: refused
    } cases[] = {
        {"S07", data + "/D-SV_S07.csv"},
        {"", data + "/D-SV_.csv"},
        {"Caf\u00e9 2", data + "/D-SV_Caf\u00e9 2.csv"},
        {"../x", std::nullopt},
        {"..", std::nullopt},
        {"a/b", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"a\\b", std::nullopt},
        {"..\\..\\x", std::nullopt},
        {"a\nb", std::nullopt},
        {QString("a") + QChar(0) + "b", std::nullopt},
    };
    for (const auto &c : cases) {
        QString reason;
        const std::optional<QString> path =
            StatviewFilePath(paths.G_sAppPathData, c.subject, &reason);
        EXPECT_EQ(path, c.file) << c.subject.toStdString();
        if (!c.file) {
            // The reason has to quote the subject, so that the user can tell which entry to
            // correct.
            EXPECT_TRUE(reason.contains(c.subject)) << reason.toStdString();
        }
    }
}

TEST_F(StatviewTest, ASubjectThatCantBeAFileNameIsReportedAndNothingIsWritten)
{
    // The three subjects hold a step up to the parent folder, a slash and a backslash.
    for (const char *subject : {"../x", "a/b", "a\\b"}) {
        hand.G_CurrentTrial.sSubject = QString::fromLatin1(subject);
        const FileResult result = Save();
        EXPECT_FALSE(result) << subject;
        EXPECT_TRUE(result.reason.contains(QString::fromLatin1(subject)))
            << result.reason.toStdString();
    }
    EXPECT_TRUE(DataFolderFiles().isEmpty());
    // Looks outside the listing above as well: a file one level above the data folder, and the
    // folder that "a/b" would have needed if it had been taken as a path.
    EXPECT_FALSE(QFileInfo::exists(home.file("program/x.csv")));
    EXPECT_FALSE(QFileInfo::exists(home.file("program/Data/D-SV_a")));
    const QList<QByteArray> reports = FileLines(paths.G_sAppPathDebugFilename);
    // Each refused save adds exactly one line to the error log.
    ASSERT_EQ(reports.size(), 3);
    for (const QByteArray &report : reports)
        EXPECT_TRUE(report.startsWith("Error. Save Trial To Statview Data 2 lLoops=5. "
                                      "Err.Number=52. The subject "))
            << report.toStdString();
}

TEST_F(StatviewTest, AFailedWriteIsReportedAndLeavesTheFileAsItWas)
{
    const QString file = SubjectFile();
    // The hook is asked for a path about to be written: a text makes that write fail with this
    // reason, nothing lets it go through. It is limited to the subject's file because the error
    // log must still be written.
    SetWriteFaultHook([&](const QString &path) -> std::optional<QString> {
        if (path == file)
            return QStringLiteral("No space left on device");
        return std::nullopt;
    });

    // The subject's first trial: no file is left behind.
    FileResult result = Save();
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.reason.contains("D-SV_S07.csv")) << result.reason.toStdString();
    EXPECT_TRUE(result.reason.contains("No space left on device"));
    EXPECT_FALSE(QFileInfo::exists(file));

    // A later trial: the file keeps its bytes.
    SetWriteFaultHook(nullptr);
    ASSERT_TRUE(Save());
    // The file now holds the header and one trial. A failed append must leave exactly these bytes,
    // not a part of the new lines.
    const QByteArray before = FileBytes(file);
    SetWriteFaultHook([&](const QString &path) -> std::optional<QString> {
        if (path == file)
            return QStringLiteral("No space left on device");
        return std::nullopt;
    });
    hand.G_CurrentTrial.lRow = 13;
    result = Save();
    EXPECT_FALSE(result);
    EXPECT_EQ(FileBytes(file), before);

    const QList<QByteArray> reports = FileLines(paths.G_sAppPathDebugFilename);
    // Two failures, two reports: the successful save between them adds none.
    ASSERT_EQ(reports.size(), 2);
    for (const QByteArray &report : reports) {
        EXPECT_TRUE(report.startsWith("Error. Save Trial To Statview Data lIndx=5. Err.Number=0. "
                                      "The Statview file "))
            << report.toStdString();
        EXPECT_TRUE(report.contains("No space left on device."));
    }
}

TEST_F(StatviewTest, AFolderInThePlaceOfTheFileIsReportedAndLeftAlone)
{
    // A folder now has the name that the subject's file should get, so the file can't be opened
    // for writing.
    QDir().mkpath(SubjectFile());
    const FileResult result = Save();
    EXPECT_FALSE(result);
    EXPECT_TRUE(QFileInfo(SubjectFile()).isDir());
    // Nothing may be left inside the folder either.
    EXPECT_TRUE(QDir(SubjectFile()).isEmpty());
    EXPECT_TRUE(ErrorLogBytes().contains("The Statview file ")) << ErrorLogBytes().toStdString();
}

TEST_F(StatviewTest, FrameListsShorterThanTheCountsAreReportedAndNothingIsWritten)
{
    // The lines take their frames from lists parallel to the coded events, so a list shorter than
    // its count would be read past its end. The lengths are checked before anything is written.
    hand.G_arrGazeFr.resize(3);
    FileResult result = Save();
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.reason.contains("gaze frames hold 3 entries for 5 gazes"))
        << result.reason.toStdString();

    // Back to five entries, so that the phase list, with two entries for three phases, is now the
    // one that is too short.
    hand.G_arrGazeFr.resize(5);
    hand.G_arrMotorFr.resize(2);
    result = Save();
    EXPECT_FALSE(result);
    EXPECT_TRUE(DataFolderFiles().isEmpty());
    EXPECT_EQ(FileLines(paths.G_sAppPathDebugFilename).size(), 2);
}

TEST_F(StatviewTest, TextIsWrittenInTheWindowsCodePage)
{
    hand.G_CurrentTrial.sSubject = QStringLiteral("Ren\u00e9e");
    ASSERT_TRUE(Save());
    const QByteArray bytes = FileBytes(SubjectFile(QStringLiteral("Ren\u00e9e")));
    // In Windows-1252 the accented letter is the single byte E9, where UTF-8 would have two. The
    // literal is split after it because the following "e" is a hexadecimal digit and would be read
    // as part of the escape.
    EXPECT_TRUE(bytes.contains(",Ren\xe9"
                               "e,3,5,"))
        << bytes.toStdString();
}

} // namespace
