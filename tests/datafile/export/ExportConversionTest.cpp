/*
 * Checks how trials read from data file rows are laid out for the export: which slot a gaze lands
 * in, where each group's columns start, and which gaze becomes the FV gaze. Most tests describe
 * trials as TrialCells and pass them through Converted, which must read before it converts because
 * both steps work on the same ExportState. The phase count test stops after reading and counts
 * from there. Gazes made by WithGazes begin 10 apart, so a slot's onset tells which gaze it holds.
 */
#include "ExportConversion.h"
#include "ExportFixture.h"
#include "ExportReader.h"
#include "PhaseCounts.h"

#include <gtest/gtest.h>

namespace {

const QStringList kPhases = {QStringLiteral("Backswing")};

// The header is row 0, so the first trial given has index 1 in the result. It carries one gaze
// group whatever the trials hold, so the slot counts expected below come from the rows and not
// from the header.
ExportState Converted(const std::vector<TrialCells> &trials, const ExportSettings &s)
{
    std::vector<QStringList> rows = {HeaderFields(s, 1)};
    for (const TrialCells &t : trials)
        rows.push_back(Fields(t, s.G_bGolfTask));
    ExportState state;
    ReadDataFileForExport(state, rows, s);
    ConvertTrialsForExport(state, s);
    return state;
}

GazeCells Gaze(const QString &type, long on)
{
    return {type, QStringLiteral("Ball"), QString::number(on), QString::number(on + 100),
            QStringLiteral("100")};
}

TrialCells WithGazes(const QStringList &types, const QString &gazeCount)
{
    TrialCells t;
    t.phases = {{"Backswing", "0", "400", "400"}};
    // Raised before use, so gaze n begins at 10 * n and 0 stays free to mean an empty slot.
    long on = 0;
    for (const QString &type : types)
        t.gazes.push_back(Gaze(type, on += 10));
    // The reader adds the row's "Other" gazes to this count, so seven types with one "Other" are
    // passed as "6".
    t.gazeCount = gazeCount;
    return t;
}

// Which gaze of the trial (by its onset, 10 per gaze number) each slot holds; 0 = empty.
std::vector<long> SlotGazes(const ExportState &state, long i)
{
    std::vector<long> placed;
    const OneBasedList<CodedEvent> &Gaze = state.G_tExportTrials[std::size_t(i)].Gaze;
    for (long s = 1; s <= Gaze.count(); ++s)
        placed.push_back(Gaze[s].sType.isEmpty() ? 0 : Gaze[s].lOn / 10);
    return placed;
}

TEST(ExportConversion, TimeOrderPlacesEachGroupsGazesFirstToLast)
{
    // Trial 1 sets the maxima F/T 3, Saccade 1, Blink 2, Other 1.
    const TrialCells widest = WithGazes(
        {"Fixation", "Tracking", "Travel Fixation", "Saccade", "Blink", "Blink", "Other"}, "6");
    // Gazes 2, 4 and 6 fill the three F/T slots and gaze 1 the Saccade slot. Gaze 3 takes the
    // first of two Blink slots and leaves the second empty, and gaze 5 goes to "Other", which
    // gives 2, 4, 6, 1, 3, 0, 5.
    const TrialCells example =
        WithGazes({"Saccade", "Fixation", "Blink", "Tracking", "Other", "Travel Fixation"}, "5");
    const ExportState state = Converted({widest, example}, SettingsFor(kTimeOrder, kPhases));

    EXPECT_EQ(state.G_lExportGazeSlots, 7);
    EXPECT_EQ(SlotGazes(state, 2), (std::vector<long>{2, 4, 6, 1, 3, 0, 5}));
    EXPECT_EQ(state.G_tExportTrials[2].Gaze[1], (CodedEvent{"Fixation", "Ball", 20, 120, 100}));
    EXPECT_EQ(state.G_lSaccadeCounts, (std::vector<long>{0, 1, 1}));
    EXPECT_EQ(state.G_lBlinkCounts, (std::vector<long>{0, 2, 1}));
    // Title columns of each group, five per slot, from the first gaze column.
    EXPECT_EQ(state.G_lFTStartCol, 23);
    // A group starts where the one before it ends: 23 + 3 * 5 = 38, then 38 + 5 = 43, then 43 + 2
    // * 5 = 53.
    EXPECT_EQ(state.G_lSaccadeStartCol, 38);
    EXPECT_EQ(state.G_lBlinkStartCol, 43);
    EXPECT_EQ(state.G_lOtherStartCol, 53);
    EXPECT_EQ(state.G_sExportTitles.size(), 59);
}

TEST(ExportConversion, ReverseOrderPlacesEachGroupsLastGazeFirst)
{
    // Maxima F/T 3, Saccade 2, Blink 1, Other 1.
    const TrialCells widest = WithGazes(
        {"Fixation", "Fixation", "Fixation", "Saccade", "Saccade", "Blink", "Other"}, "6");
    // Gaze 3 comes before gaze 1 in the F/T slots, and their third stays empty because "fixation"
    // in lower case belongs to no group. Unused slots thus lie at the end of a group, not at its
    // start.
    const TrialCells example =
        WithGazes({"Fixation", "Saccade", "Tracking", "Other", "fixation"}, "4");
    const TrialCells interleaved = WithGazes({"Blink", "Fixation", "Tracking"}, "3");
    const ExportState state =
        Converted({widest, example, interleaved}, SettingsFor(kReverseOrder, kPhases));

    EXPECT_EQ(SlotGazes(state, 2), (std::vector<long>{3, 1, 0, 2, 0, 0, 4}));
    EXPECT_EQ(SlotGazes(state, 3), (std::vector<long>{3, 2, 0, 0, 0, 1, 0}));
    EXPECT_EQ(state.G_lFTStartCol, 27);
    // Six slots come before the "Other" group, 3 F/T, 2 Saccade and 1 Blink, and each takes 7
    // columns in this layout against 5 in time order.
    EXPECT_EQ(state.G_lOtherStartCol, 27 + 7 * 6);
}

TEST(ExportConversion, TypesOutsideTheGroupsTakeNoSlot)
{
    for (const long code : {long(kTimeOrder), long(kReverseOrder)}) {
        // Types are matched exactly: another case, a shortened word, a trailing space or an empty
        // cell gives no group. Gaze 5 is the one left to place, so a single slot is enough.
        const TrialCells t = WithGazes({"fixation", "Fix", "Tracking ", "", "Saccade"}, "5");
        const ExportState state = Converted({t}, SettingsFor(code, kPhases));
        EXPECT_EQ(state.G_lExportGazeSlots, 1);
        EXPECT_EQ(SlotGazes(state, 1), (std::vector<long>{5}));
    }
}

TEST(ExportConversion, AStoredOtherCountBeyondTheReadGazesPushesOthersBackOrDropsThem)
{
    // Gaze Count 0 with two "Other" cells reads gazes 1 and 2 only; the stored Other count is
    // 2 while the maximum counts the one among them, so gaze 1's slot lies past the last.
    const TrialCells t = WithGazes({"Other", "Fixation", "Other"}, "0");
    const ExportState state = Converted({t}, SettingsFor(kReverseOrder, kPhases));
    EXPECT_EQ(state.G_lOtherCounts[1], 2);
    EXPECT_EQ(state.G_lExportGazeSlots, 2);
    // The fixation, gaze 2, takes slot 1 and "Other" owns slot 2. Counting down from the stored 2
    // puts gaze 1 in the group's second place, slot 3, which does not exist, so slot 2 stays
    // empty.
    EXPECT_EQ(SlotGazes(state, 1), (std::vector<long>{2, 0}));
}

TEST(ExportConversion, NoTrialsGiveZeroMaximaAndGroupsAtTheFirstGazeColumn)
{
    const ExportState time = Converted({}, SettingsFor(kTimeOrder, kPhases));
    EXPECT_EQ(time.G_lExportGazeSlots, 0);
    EXPECT_EQ(time.G_lOtherStartCol, 23);
    EXPECT_EQ(time.G_tExportTrials.size(), 1u);
    const ExportState reverse = Converted({}, SettingsFor(kReverseOrder, kPhases));
    EXPECT_EQ(reverse.G_lFTStartCol, 27);
}

TEST(PhaseCounts, AGazeCountsInThePhasesItsOnsetLiesIn)
{
    ExportSettings s = SettingsFor(kReverseOrder, {"A", "B", "C"});
    TrialCells t;
    // B overlaps A; C is uncoded.
    t.phases = {{"A", "0", "200", "200"}, {"B", "100", "300", "200"}, {"C", "0", "0", "0"}};
    t.gazes = {{"Fixation", "Ball", "0", "50", "50"},    // A
               {"Saccade", "", "150", "160", "10"},      // A and B
               {"Blink", "", "200", "260", "60"},        // B: A's offset is not in A
               {"Other", "", "300", "310", "10"},        // none
               {"fixation", "Ball", "120", "200", "80"}, // no group
               {"Tracking", "Ball", "-20", "0", "20"}};  // none
    // Five plus the one "Other" makes six, so every gaze above is read.
    t.gazeCount = "5";
    ExportState state;
    ReadDataFileForExport(state, {HeaderFields(s, 6), Fields(t)}, s);
    CountGazeTypesPerPhase(state, 3);
    const OneBasedList<PhaseGazeCounts> &c = state.G_tPhaseGazeCounts[1];
    ASSERT_EQ(c.count(), 3);
    // A phase includes its onset but not its offset: the blink at 200 is outside A (0 to 200) and
    // inside B (100 to 300). C runs from 0 to 0 and so holds nothing, not even the gaze that
    // begins at 0.
    EXPECT_EQ(c[1], (PhaseGazeCounts{"A", 1, 1, 0, 0}));
    EXPECT_EQ(c[2], (PhaseGazeCounts{"B", 0, 1, 1, 0}));
    EXPECT_EQ(c[3], (PhaseGazeCounts{"C", 0, 0, 0, 0}));
}

TEST(ExportConversion, ThePhaseRelativeLayoutMeasuresTheFVFromTheChosenPhase)
{
    ExportSettings s = SettingsFor(kPhaseRelative, {"Backswing", "Impact"}, 1);
    TrialCells t;
    t.fvLocation = "Ball";
    t.fvOn = "300";
    t.fvOff = "450";
    t.fvDur = "150";
    t.fixCount = "9";
    t.gazeCount = "9";
    t.phases = {{"Backswing", "200", "400", "200"}, {"Impact", "400", "500", "100"}};
    t.gazes = {{"Fixation", "Ball", "0", "150", "150"}, {"Fixation", "Ball", "300", "450", "150"}};
    const ExportState state = Converted({t}, s);
    const TrialRecord &r = state.G_tExportTrials[1];
    // Only gaze 1 begins before phase 1's onset; the counts stay the file's.
    EXPECT_EQ(r.FVGaze, (CodedEvent{"1", "Ball", 0, 150, 150}));
    EXPECT_EQ(r.lFixCount, 9);
    EXPECT_EQ(r.lGazeCount, 9);
    // No more slots than the row holds gazes, whatever its gaze count says.
    EXPECT_EQ(state.G_lExportGazeSlots, 2);

    // Phase 2 begins at 400, after both gazes (0 and 300), and the later one is taken. The FV
    // gaze's type field holds the number of the gaze chosen.
    s.G_lExportPhase = 2;
    EXPECT_EQ(Converted({t}, s).G_tExportTrials[1].FVGaze.sType, "2");
    // No phase chosen: the trials as read.
    s.G_lExportPhase = 0;
    EXPECT_EQ(Converted({t}, s).G_tExportTrials[1].FVGaze, (CodedEvent{"", "Ball", 300, 450, 150}));
    // No gaze before the chosen onset.
    t.phases[0].on = "-100";
    s.G_lExportPhase = 1;
    EXPECT_EQ(Converted({t}, s).G_tExportTrials[1].FVGaze, (CodedEvent{"No FV", "", 0, 0, 0}));
}

TEST(ExportConversion, AGolfTasksDwellIsMeasuredAgainAndSnappedAsAt30Frames)
{
    ExportSettings s = SettingsFor(kPhaseRelative, {"Backswing"}, 1);
    MakeGolf(s);
    const struct
    {
        QString fvOff;
        long dwell;
    } cases[] = {{"534", 133}, {"560", 160}, {"300", 0}};
    for (const auto &c : cases) {
        TrialCells t;
        t.dwell = "999";
        t.gazeCount = "1";
        t.phases = {{"Backswing", "200", "400", "200"}};
        // The dwell runs from the phase's offset, 400, to the gaze's offset. 534 gives 134, which
        // snaps to 133, four frames of 1000 / 30 ms; 560 gives 160, which is kept; 300 ends before
        // 400 and gives 0. Neither the duration cell nor the 999 in the file has a part in it.
        t.gazes = {{"Fixation", "Ball", "0", c.fvOff, "300"}};
        EXPECT_EQ(Converted({t}, s).G_tExportTrials[1].lFVDwell, c.dwell) << c.fvOff.toStdString();
    }
}

} // namespace
