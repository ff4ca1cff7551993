/*
 * Checks how a data file's text is split into rows, how rows are tested against a task, and how
 * they are read into trial records. ExportRowsFromText makes the rows, with the header as row 0,
 * and ReadDataFileForExport fills an ExportState from them, so the trial in row n has index n and
 * index 0 is no trial. FirstImpossibleGazeCount, FirstUnwritableField and HeaderFitsTask work on
 * the rows alone and need no state. Most tests build their rows with the fixture's helpers; those
 * on quoting, line ends and unwritable fields start from text.
 */
#include "ExportReader.h"
#include "ExportFixture.h"

#include <gtest/gtest.h>

namespace {

const QStringList kPhases = {QStringLiteral("Backswing")};

// Starts from an empty state and does not convert, so the tests see the trials as the cells gave
// them.
ExportState Read(const std::vector<QStringList> &rows, const ExportSettings &s)
{
    ExportState state;
    ReadDataFileForExport(state, rows, s);
    return state;
}

TEST(ExportReader, WholeNumbersRoundHalfToEvenAndAnythingElseReadsZero)
{
    const ExportSettings s = SettingsFor(kTimeOrder, kPhases);
    const struct
    {
        QString cell;
        long value;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {" 7 ", 7}, {"-33", -33}, {"x", 0}, {"", 0}};
    for (const auto &c : cases) {
        TrialCells t;
        QStringList row = Fields(t);
        // Fields 4 and 14 are the trial number and the FV onset. The cell is put into the finished
        // row because TrialCells would write its row number as the trial number.
        row[4] = c.cell;
        row[14] = c.cell;
        const ExportState state = Read({HeaderFields(s, 1), row}, s);
        EXPECT_EQ(state.G_tFileTrials[1].lTrialNum, c.value) << c.cell.toStdString();
        EXPECT_EQ(state.G_tFileTrials[1].FVGaze.lOn, c.value) << c.cell.toStdString();
    }
    // A row cut short leaves every field past its end at 0 or empty.
    const ExportState cut = Read({HeaderFields(s, 1), {"5", "clip.avi"}}, s);
    const TrialRecord &t = cut.G_tFileTrials[1];
    EXPECT_EQ(t.lRow, 5);
    EXPECT_EQ(t.sMedia, "clip.avi");
    EXPECT_EQ(t.lTrialDuration, 0);
    // The phase list is sized by the task and not by the row, so the entry exists and holds
    // default values, while the gaze list stays empty.
    EXPECT_EQ(t.Motor[1], CodedEvent{});
    EXPECT_EQ(t.Gaze.count(), 0);
}

TEST(ExportReader, ReadsFixedFieldsPhasesAndGazesByTheTasksColumns)
{
    const ExportSettings s = SettingsFor(kTimeOrder, kPhases);
    TrialCells t;
    t.fvLocation = "Ball";
    t.fvOn = "-40";
    t.fvOff = "160";
    t.fvDur = "200";
    t.fixCount = "1";
    t.gazeCount = "2";
    t.phases = {{"Backswing", "0", "400", "400"}};
    t.gazes = {{"Fixation", "Ball", "-40", "160", "200"},
               {"Saccade", "Hand", "160", "193", "33.5"}};
    const ExportState state = Read({HeaderFields(s, 2), Fields(t)}, s);

    ASSERT_EQ(state.G_lExportTrialCount, 1);
    EXPECT_EQ(state.G_lExportExtraCols, 4);
    EXPECT_EQ(state.G_sFileTitles.last(), "");
    // Reading only copies the file's titles; the last one is the empty field after the header's
    // closing comma.
    EXPECT_EQ(state.G_sExportTitles, state.G_sFileTitles);
    const TrialRecord &r = state.G_tFileTrials[1];
    EXPECT_EQ(r.sSubject, "Ann");
    EXPECT_EQ(r.sCond1, "Left");
    EXPECT_EQ(r.sTrialOnTC, "00:00:01:00");
    EXPECT_EQ(r.lTrialDuration, 1200);
    EXPECT_EQ(r.FVGaze, (CodedEvent{"", "Ball", -40, 160, 200}));
    // The phase's name is kept in the location field, and its type stays empty.
    EXPECT_EQ(r.Motor[1], (CodedEvent{"", "Backswing", 0, 400, 400}));
    ASSERT_EQ(r.Gaze.count(), 2);
    EXPECT_EQ(r.Gaze[2], (CodedEvent{"Saccade", "Hand", 160, 193, 33.5f}));
    EXPECT_EQ(state.G_tFileTrials[0].Motor.count(), 1);
}

TEST(ExportReader, CountsOtherGazesExactlyAndRoundsTheirRunningTotal)
{
    const ExportSettings s = SettingsFor(kTimeOrder, kPhases);
    // The total is rounded half to even after each gaze, not once at the end. 10.5 becomes 10, and
    // 10 + 10.5 = 20.5 becomes 20, where a single sum would give 21. In the second case 11.5
    // becomes 12, and adding 10 gives 22. "other" and "Other " are not the exact type, so they add
    // to neither count nor total.
    const struct
    {
        std::vector<GazeCells> gazes;
        QString gazeCount;
        long others;
        long totalMs;
        // The gazes kept are the count cell plus the row's "Other" gazes, taken from the front of
        // the row. With an empty cell that is 0 + 1, so the fixation in second place is left out.
        long nG;
    } cases[] = {
        {{{"Other", "", "0", "10", "10.5"}, {"Other", "", "10", "20", "10.5"}}, "0", 2, 20, 2},
        {{{"Other", "", "0", "10", "11.5"}, {"Other", "", "10", "20", "10"}}, "0", 2, 22, 2},
        {{{"other", "", "0", "10", "10"}, {"Other ", "", "10", "20", "10"}}, "2", 0, 0, 2},
        // An empty "Gaze Count": the row's gazes are its "Other" gazes alone.
        {{{"Other", "", "0", "10", "5"}, {"Fixation", "Ball", "10", "200", "190"}}, "", 1, 5, 1},
        // "Other" gazes past the counted ones are still counted and summed.
        {{{"Fixation", "Ball", "0", "200", "200"}, {"Other", "", "200", "210", "10"}},
         "0",
         1,
         10,
         1},
        // A duration that is no number adds nothing, but the gaze counts.
        {{{"Other", "", "0", "10", "x"}}, "0", 1, 0, 1},
        // Nor does one no duration can be: their sum would not even be a number.
        {{{"Other", "", "0", "10", "1e308"}, {"Other", "", "10", "20", "1e308"}}, "0", 2, 0, 2},
        {{{"Other", "", "0", "10", "3000000000"}}, "0", 1, 0, 1},
    };
    for (const auto &c : cases) {
        TrialCells t;
        t.phases = {{"Backswing", "0", "400", "400"}};
        t.gazes = c.gazes;
        t.gazeCount = c.gazeCount;
        const ExportState state = Read({HeaderFields(s, 2), Fields(t)}, s);
        EXPECT_EQ(state.G_lOtherCounts[1], c.others);
        EXPECT_EQ(state.G_lOtherTotalMs[1], c.totalMs);
        EXPECT_EQ(state.G_tFileTrials[1].Gaze.count(), c.nG);
    }
}

// A duration cell beyond the whole numbers' range reads as none: as a single it was infinite,
// and the phase search rounded it to a whole number it has no value for.
TEST(ExportReader, ADurationNoTrialCanLastReadsAsNone)
{
    const ExportSettings s = SettingsFor(kReverseOrder, kPhases);
    // The last value is one past the largest 32-bit whole number, 2147483647, which is still
    // accepted below.
    for (const char *cell : {"1e300", "-1e39", "7777777777777777777777400", "2147483648"}) {
        SCOPED_TRACE(cell);
        TrialCells t;
        t.gazeCount = "1";
        t.phases = {{"Backswing", "0", "400", cell}};
        t.gazes = {{"Fixation", "Ball", "0", "200", cell}};
        const ExportState state = Read({HeaderFields(s, 1), Fields(t)}, s);
        EXPECT_EQ(state.G_tFileTrials[1].Motor[1].sngDur, 0.0f);
        EXPECT_EQ(state.G_tFileTrials[1].Gaze[1].sngDur, 0.0f);
    }
    TrialCells t;
    t.gazeCount = "1";
    t.phases = {{"Backswing", "0", "400", "2147483647"}};
    t.gazes = {{"Fixation", "Ball", "0", "200", "33.5"}};
    const ExportState state = Read({HeaderFields(s, 1), Fields(t)}, s);
    // A float can't hold 2147483647 exactly and rounds it to 2147483648. The literal rounds the
    // same way, so the comparison is exact.
    EXPECT_EQ(state.G_tFileTrials[1].Motor[1].sngDur, 2147483647.0f);
    EXPECT_EQ(state.G_tFileTrials[1].Gaze[1].sngDur, 33.5f);
}

TEST(ExportReader, AGolfRowKeepsItsDwell)
{
    ExportSettings s = SettingsFor(kPhaseRelative, kPhases);
    MakeGolf(s);
    TrialCells t;
    t.dwell = "233";
    t.gazeCount = "1";
    t.phases = {{"Backswing", "0", "400", "400"}};
    t.gazes = {{"Fixation", "Ball", "0", "200", "200"}};
    const ExportState state = Read({HeaderFields(s, 1), Fields(t, true)}, s);
    // A golf row has two more cells before its phases, so the phase and gaze checks below would
    // fail if the columns were not moved by two. The dwell is the cell's own 233, since measuring
    // it again belongs to the conversion.
    const TrialRecord &r = state.G_tFileTrials[1];
    EXPECT_EQ(r.lFVDwell, 233);
    EXPECT_EQ(r.Motor[1].sLocation, "Backswing");
    ASSERT_EQ(r.Gaze.count(), 1);
    EXPECT_EQ(r.Gaze[1].sLocation, "Ball");
}

// The "Gaze Count" cell sizes the row's gaze list: a count beyond the gazes the row has cells
// for is found with its row before anything is read, and the reader never makes room for more
// gazes than the row holds (2147483647 gazes would not fit in memory).
TEST(ExportReader, AGazeCountBeyondTheRowsCellsIsFoundAndNeverAllocated)
{
    const GazeCells fixation = {"Fixation", "Ball", "0", "200", "200"};
    const GazeCells other = {"Other", "", "200", "210", "10"};
    // A count is impossible when it and the row's "Other" gazes together exceed the gazes the row
    // has cells for. "2" with an "Other" and a fixation asks for 3 where 2 are held, so it is
    // reported and 2 are read. A negative count is not reported and reads as no gazes.
    const struct
    {
        QString gazeCount;
        std::vector<GazeCells> gazes;
        bool impossible;
        long nG;
    } cases[] = {
        {"1", {fixation}, false, 1},         {"1", {other, fixation}, false, 2},
        {"-5", {fixation}, false, 0},        {"2", {fixation}, true, 1},
        {"2", {other, fixation}, true, 2},   {"2000000", {}, true, 0},
        {"2147483647", {fixation}, true, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gazeCount.toStdString());
        // Golf moves the first gaze column by two, and the number of gazes a row holds must be
        // worked out from the moved column.
        for (const bool golf : {false, true}) {
            ExportSettings s = SettingsFor(kReverseOrder, kPhases);
            if (golf)
                MakeGolf(s);
            TrialCells t;
            t.phases = {{"Backswing", "0", "400", "400"}};
            t.gazes = c.gazes;
            t.gazeCount = c.gazeCount;
            // A row with an acceptable count comes first, so the row reported must be 2 and not
            // simply the first trial.
            TrialCells fine = t;
            fine.gazeCount = "0";
            const std::vector<QStringList> rows = {HeaderFields(s, 2), Fields(fine, golf),
                                                   Fields(t, golf)};
            const std::optional<ImpossibleGazeCount> found = FirstImpossibleGazeCount(rows, s);
            ASSERT_EQ(found.has_value(), c.impossible);
            if (found) {
                EXPECT_EQ(found->row, 2);
                EXPECT_EQ(found->count, c.gazeCount.toLong());
                EXPECT_EQ(found->held, long(c.gazes.size()));
            }
            // Reading goes on even for a count just reported, and it must stop at the gazes the
            // row holds.
            EXPECT_EQ(Read(rows, s).G_tFileTrials[2].Gaze.count(), c.nG);
        }
    }
}

TEST(ExportReader, BlankLinesAreNoTrialsAndLineEndsDoNotMatter)
{
    const QString text = QStringLiteral("Row,Media,\r\n1,a.avi,\r\n\r\n  \r\n2,b.avi,\r\n");
    QString lf = text;
    lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString &t : {text, lf}) {
        const std::vector<QStringList> rows = ExportRowsFromText(t);
        ASSERT_EQ(rows.size(), 3u);
        // The empty line and the line of two spaces are dropped, so trial 2 follows trial 1
        // directly. The closing comma leaves an empty last field.
        EXPECT_EQ(rows[2], (QStringList{"2", "b.avi", ""}));
    }
}

TEST(ExportReader, AFieldInDoubleQuotesIsOneField)
{
    const ExportSettings s = SettingsFor(kTimeOrder, kPhases);
    // The quoted comma must not split the media name, or the 7 would move out of the subject
    // number's column. A doubled quote inside quotes stands for one quote character.
    const std::vector<QStringList> rows = ExportRowsFromText(
        HeaderFields(s, 1).join(',') + QStringLiteral("\n3,\"clip, take 2.avi\",\"A\"\"n\",7,\n"));
    const ExportState state = [&] {
        ExportState st;
        ReadDataFileForExport(st, rows, s);
        return st;
    }();
    const TrialRecord &t = state.G_tFileTrials[1];
    EXPECT_EQ(t.sMedia, "clip, take 2.avi");
    EXPECT_EQ(t.sSubject, "A\"n");
    EXPECT_EQ(t.lSubjNum, 7);
}

TEST(ExportReader, AFieldThatWouldSplitItsLineOrBecomeAQuestionMarkIsFound)
{
    const struct
    {
        QString text;
        // The row counts from the header as 0 and skips blank lines: the name that can't be
        // written is on the text's fourth line but in row 2. -1 means that nothing was found.
        long row;
        QString what;
    } cases[] = {
        {"Row,Media,\n1,a.avi,\n", -1, ""},
        {"Row,Media,\n1,\"a, b.avi\",\n", 1,
         "a comma (,), which would split its line in the export file"},
        {"Row,\"Me\ndia\",\n1,a.avi,\n", 0,
         "a line break, which would split its line in the export file"},
        // A UTF-8 data file holds the character well: it is the export that can't.
        {QStringLiteral("Row,Media,\n\n1,a.avi,\n2,\u0100nna,\n"), 2,
         QStringLiteral(
             "the character \"\u0100\", which the export's code page, Windows-1252, can't hold")},
        {QStringLiteral("Row,Media,\n1,\u0081\u008d\u008f\u0090\u009d.avi,\n"), -1, ""},
    };
    for (const auto &c : cases) {
        const std::optional<UnwritableField> found =
            FirstUnwritableField(ExportRowsFromText(c.text));
        EXPECT_EQ(found ? found->row : -1, c.row) << c.text.toStdString();
        EXPECT_EQ(found ? found->what : QString(), c.what);
    }
}

TEST(ExportReader, AHeaderOnlyFileHasNoTrials)
{
    const ExportSettings s = SettingsFor(kReverseOrder, kPhases);
    const ExportState state = Read({HeaderFields(s, 1)}, s);
    EXPECT_EQ(state.G_lExportTrialCount, 0);
    // The one element is index 0, which is no trial.
    EXPECT_EQ(state.G_tFileTrials.size(), 1u);
    EXPECT_EQ(state.G_lExportExtraCols, 6);
}

TEST(ExportReader, AHeaderFitsOnlyTheTaskWhoseColumnsItCarries)
{
    const ExportSettings s = SettingsFor(kTimeOrder, {"Backswing", "Impact"});
    ExportSettings golf = s;
    MakeGolf(golf);
    EXPECT_TRUE(HeaderFitsTask(HeaderFields(s, 1), s));
    EXPECT_TRUE(HeaderFitsTask(HeaderFields(golf, 1), golf));
    // The golf header has an empty title in column 19, where the ordinary task expects its first
    // phase; the check below is the reverse case.
    EXPECT_FALSE(HeaderFitsTask(HeaderFields(golf, 1), s));
    EXPECT_FALSE(HeaderFitsTask(HeaderFields(s, 1), golf));

    QStringList renamed = HeaderFields(s, 1);
    // Column 23 is 19 + 4, the name of the second phase.
    renamed[23] = "Contact";
    EXPECT_FALSE(HeaderFitsTask(renamed, s));
    QStringList noCount = HeaderFields(s, 1);
    // One letter's case differs from "Gaze Count", and that is enough to refuse the header.
    noCount[18] = "Gaze count";
    EXPECT_FALSE(HeaderFitsTask(noCount, s));
    EXPECT_FALSE(HeaderFitsTask({"Row", "Media"}, s));
    const ExportSettings fewer = SettingsFor(kTimeOrder, {"Backswing"});
    // For a task of one phase the gazes begin at column 23, but this header has "Impact" there, so
    // a header with too many phases is refused as well.
    EXPECT_FALSE(HeaderFitsTask(HeaderFields(s, 1), fewer));
}

} // namespace
