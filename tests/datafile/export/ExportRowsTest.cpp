/*
 * Checks where a trial's cells land in the exported lines and header under the time order, reverse
 * order and phase relative layouts. TwoGazes builds a trial, Export puts a header row before the
 * trials and runs ExportLayout, and CellsOf cuts a result line into cells that are compared by
 * index. Thirteen cells describing the trial come first; FV cells, counts, phases and gaze blocks
 * follow in widths that depend on the layout, so the tests add up those widths to find a cell.
 */
#include "ExportRows.h"
#include "ExportConversion.h"
#include "ExportFixture.h"
#include "ExportLayout.h"
#include "ExportReader.h"

#include <gtest/gtest.h>

namespace {

const QStringList kPhases = {QStringLiteral("Backswing")};

// One Fixation and one Saccade: two gaze slots in every layout.
TrialCells TwoGazes()
{
    TrialCells t;
    t.fvLocation = "Ball";
    // The FV times repeat those of the first gaze, -33 to 100. The reverse layout takes its FV
    // phase names from the gaze slot with the same times, so changing one pair without the other
    // would empty those names.
    t.fvOn = "-33";
    t.fvOff = "100";
    t.fvDur = "133.5";
    t.fixCount = "1";
    t.gazeCount = "2";
    t.phases = {{"Backswing", "0", "400", "400"}};
    t.gazes = {{"Fixation", "Ball", "-33", "100", "133.5"},
               {"Saccade", "Hand", "100", "200", "100"}};
    return t;
}

ExportLayoutResult Export(const std::vector<TrialCells> &trials, const ExportSettings &s)
{
    // ExportLayout takes one list with the header first, so the trials have to be added after it.
    std::vector<QStringList> rows = {HeaderFields(s, 2)};
    for (const TrialCells &t : trials)
        rows.push_back(Fields(t, s.G_bGolfTask));
    return ExportLayout(rows, s);
}

TEST(ExportRows, EachLayoutHasItsCellsAtTheirIndexes)
{
    const TrialCells t = TwoGazes();
    const QStringList time = CellsOf(Export({t}, SettingsFor(kTimeOrder, kPhases)).lines[0]);
    // 13 trial cells, 4 FV cells, 6 counts, 4 cells for the phase, 5 for each of the two gazes and
    // the closing empty cell: 13 + 4 + 6 + 4 + 10 + 1 = 38.
    ASSERT_EQ(time.size(), 38);
    EXPECT_EQ(time.mid(13, 10),
              (QStringList{"Ball", "-33", "100", "133.5", "2", "1", "1", "0", "0", "0"}));
    EXPECT_EQ(time.mid(23, 4), (QStringList{"Backswing", "0", "400", "400"}));
    EXPECT_EQ(time.mid(27, 5), (QStringList{"Fixation", "Ball", "-33", "100", "133.5"}));
    EXPECT_EQ(time.mid(32, 5), (QStringList{"Saccade", "Hand", "100", "200", "100"}));
    EXPECT_EQ(time[37], "");

    const QStringList reverse = CellsOf(Export({t}, SettingsFor(kReverseOrder, kPhases)).lines[0]);
    // Reverse order adds an onset and an offset phase to the FV and gaze blocks, and four counts
    // to the phase: 13 + 6 + 6 + 8 + 2 * 7 + 1 = 48.
    ASSERT_EQ(reverse.size(), 48);
    // The FV gaze begins before the phase, so its onset phase has no name.
    EXPECT_EQ(reverse.mid(13, 12), (QStringList{"Ball", "", "Backswing", "-33", "100", "133.5", "2",
                                                "1", "1", "0", "0", "0"}));
    EXPECT_EQ(reverse.mid(25, 8),
              (QStringList{"Backswing", "0", "400", "400", "0", "1", "0", "0"}));
    EXPECT_EQ(reverse.mid(33, 7),
              (QStringList{"Fixation", "Ball", "", "Backswing", "-33", "100", "133.5"}));
    EXPECT_EQ(reverse.mid(40, 7),
              (QStringList{"Saccade", "Hand", "Backswing", "Backswing", "100", "200", "100"}));
    EXPECT_EQ(reverse[47], "");

    const QStringList relative =
        CellsOf(Export({t}, SettingsFor(kPhaseRelative, kPhases)).lines[0]);
    // This layout has two counts where the regroupings have six, and no closing empty cell: 13 + 4
    // + 2 + 4 + 2 * 5 = 33. Its counts also stand the other way round, fixations (1) before gazes
    // (2).
    ASSERT_EQ(relative.size(), 33);
    EXPECT_EQ(relative.mid(0, 13), (QStringList{"1", "clip.avi", "Ann", "3", "1", "Left", "Fast",
                                                "", "", "In", "00:00:01:00", "30", "1200"}));
    EXPECT_EQ(relative.mid(13, 6), (QStringList{"Ball", "-33", "100", "133.5", "1", "2"}));
    EXPECT_EQ(relative.mid(28, 5), (QStringList{"Saccade", "Hand", "100", "200", "100"}));
}

TEST(ExportRows, ATrialWithoutFVHasEmptyFVCellsAndADurationOfZero)
{
    // Zero and a negative duration both mean that there is no FV. The location and times are
    // blanked although the trial still holds Ball, -33 and 100, and -5 is written as 0.
    for (const QString &dur : {QStringLiteral("0"), QStringLiteral("-5")}) {
        TrialCells t = TwoGazes();
        t.fvDur = dur;
        const QStringList time = CellsOf(Export({t}, SettingsFor(kTimeOrder, kPhases)).lines[0]);
        EXPECT_EQ(time.mid(13, 4), (QStringList{"", "", "", "0"}));
        const QStringList relative =
            CellsOf(Export({t}, SettingsFor(kPhaseRelative, kPhases)).lines[0]);
        EXPECT_EQ(relative.mid(13, 4), (QStringList{"", "", "", "0"}));
        const QStringList reverse =
            CellsOf(Export({t}, SettingsFor(kReverseOrder, kPhases)).lines[0]);
        // 14 and 15 name the phases of the slot with the FV times, whatever the duration.
        EXPECT_EQ(reverse.mid(13, 6), (QStringList{"", "", "Backswing", "", "", "0"}));
    }
}

TEST(ExportRows, ShortTrialsGetEmptyBlocksSoEveryLineHasTheHeadersLength)
{
    TrialCells shorter = TwoGazes();
    shorter.row = 2;
    // The gaze has a location and times but no type, and the second slot has no gaze at all. Both
    // have to come out as blocks of empty cells, or the later cells of this line would no longer
    // stand under their titles.
    shorter.gazes = {{"", "Hand", "5", "10", "5"}};
    shorter.gazeCount = "1";
    for (const long code : {long(kTimeOrder), long(kReverseOrder), long(kPhaseRelative)}) {
        const ExportLayoutResult r = Export({TwoGazes(), shorter}, SettingsFor(code, kPhases));
        const qsizetype width = CellsOf(r.lines[0]).size();
        EXPECT_EQ(CellsOf(r.lines[1]).size(), width) << code;
        // An untyped gaze is an empty block even with times.
        EXPECT_FALSE(r.lines[1].contains(QStringLiteral(",Hand,"))) << code;
        // The regroupings end in an empty cell followed by a comma, hence two commas in a row. The
        // phase relative layout has no such cell, so its lines are left out of these checks.
        if (code != kPhaseRelative) {
            EXPECT_TRUE(r.lines[0].endsWith(QStringLiteral(",,"))) << code;
            EXPECT_TRUE(r.header.endsWith(QStringLiteral(",,"))) << code;
            EXPECT_EQ(CellsOf(r.header).size(), width) << code;
        }
    }
}

// The options table keeps a hidden code 3, and the settings of an older version may hold any
// code: each that is no regrouping writes the file's own layout, as Format 2 without a phase.
TEST(ExportRows, ACodeOfNoLayoutWritesTheFilesOwn)
{
    const ExportLayoutResult own = Export({TwoGazes()}, SettingsFor(kPhaseRelative, kPhases));
    for (const long code : {0L, 1L, 3L, 6L}) {
        const ExportLayoutResult r = Export({TwoGazes()}, SettingsFor(code, kPhases));
        EXPECT_EQ(r.lines, own.lines) << code;
        EXPECT_EQ(r.header, own.header) << code;
    }
}

TEST(ExportRows, NoPhasesAndNoGazesStillGiveTheCountCellsAndTheLastEmptyCell)
{
    TrialCells t;
    const ExportSettings s = SettingsFor(kReverseOrder, {});
    const ExportLayoutResult r = ExportLayout({HeaderFields(s, 1), Fields(t)}, s);
    // The header was made with one gaze slot, but no trial has a gaze, so no gaze block is
    // written: 19 cells up to the FV duration, 6 counts and the empty cell make 26.
    EXPECT_EQ(CellsOf(r.lines[0]).size(), 19 + 6 + 1);
    EXPECT_TRUE(r.header.endsWith(QStringLiteral("Other total (ms),,")));
}

TEST(ExportRows, TheFirearmsTaskNamesGazePhasesByItsOwnRule)
{
    QStringList names;
    for (int p = 1; p <= 8; ++p)
        names << QStringLiteral("P%1").arg(p);
    ExportSettings s = SettingsFor(kReverseOrder, names);
    TrialCells t;
    // Phase p + 1 runs from 100 * p to 100 * p + 100, so the gaze from 150 to 790 begins in P2 and
    // ends in P8.
    for (int p = 0; p < 8; ++p)
        t.phases.push_back({names[p], QString::number(100 * p), QString::number(100 * p + 100),
                            QStringLiteral("100")});
    t.gazes = {{"Fixation", "Ball", "150", "790", "640"}};
    t.gazeCount = "1";
    std::vector<QStringList> rows = {HeaderFields(s, 1), Fields(t)};
    const long gazeBlock = 19 + 6 + 8 * 8;
    EXPECT_EQ(CellsOf(ExportLayout(rows, s).lines[0]).mid(gazeBlock, 4),
              (QStringList{"Fixation", "Ball", "P2", "P8"}));
    // The same rows are laid out again with just the task name changed, so the phase names are
    // worked out during the layout. The onset in P2 now falls among the three skipped phases and
    // stays empty, and the offset in P8 falls back to P7.
    s.task.Name = QStringLiteral("Firearms attack");
    EXPECT_EQ(CellsOf(ExportLayout(rows, s).lines[0]).mid(gazeBlock, 4),
              (QStringList{"Fixation", "Ball", "", "P7"}));
}

TEST(ExportRows, AGolfTasksDwellStandsBeforeThePhasesUnderItsOwnTitle)
{
    const struct
    {
        long code;
        // A golf task puts two cells before the phases, an empty one and the dwell. In time order
        // the phases would begin at 23, so 23 is empty, 24 holds the dwell and Backswing moves to
        // 25.
        long dwellCell;
        const char *dwell;
    } cases[] = {{kTimeOrder, 24, "233"}, {kReverseOrder, 26, "233"}, {kPhaseRelative, 20, "0"}};
    for (const auto &c : cases) {
        ExportSettings s = SettingsFor(c.code, kPhases, 1);
        MakeGolf(s);
        TrialCells t = TwoGazes();
        t.dwell = "233";
        const ExportLayoutResult r = Export({t}, s);
        const QStringList cells = CellsOf(r.lines[0]);
        const QStringList titles = CellsOf(r.header);
        EXPECT_EQ(cells.mid(c.dwellCell - 1, 3), (QStringList{"", c.dwell, "Backswing"})) << c.code;
        EXPECT_EQ(titles.mid(c.dwellCell - 1, 3), (QStringList{"", "FV Dwell", "Backswing"}))
            << c.code;
    }
}

TEST(ExportRows, TheProposedNameCarriesTheFormatAndThePhase)
{
    // The phase is part of the name for the phase relative layout alone; the other two calls also
    // pass 2 and it is dropped.
    EXPECT_EQ(ProposedExportName("/s/Pilot.csv", kPhaseRelative, 2, 2), "/s/Pilot_f2_ph2.csv");
    EXPECT_EQ(ProposedExportName("/s/Pilot.csv", kReverseOrder, 3, 2), "/s/Pilot_f3.csv");
    EXPECT_EQ(ProposedExportName("/s/Pilot.csv", kTimeOrder, 4, 2), "/s/Pilot_f4.csv");
    // Four characters come off the end whatever the extension is. That removes .csv whole, but of
    // .data it leaves the dot, which gives Pilot._f4.csv.
    EXPECT_EQ(ProposedExportName("/s/Pilot.data", kTimeOrder, 4, 0), "/s/Pilot._f4.csv");
}

} // namespace
