/*
 * Plays made-up glove movements through GameMovementVariablesFind and checks the indices, times,
 * labels and motor phases it writes. Analyse takes stamps and samples from a GlovePath, loads the
 * trial table from a file and passes both on with a five-phase record. Stamps and samples lie on
 * the same grid of 8 ms, so an expected duration is a difference of sample numbers times 8.
 * Scoring comes last, because ScoreGameTrial is given the values that the analysis has filled in.
 */
#include "MovementAnalysis.h"
#include "GameScoring.h"
#include "GameTrialPlan.h"
#include "GlovePath.h"
#include "QStringPrinter.h"
#include "TestHome.h"

#include <gtest/gtest.h>

namespace {

// The trial table's rows 1 to 16 with row 3's target corner 3.
GameTrialTable Table()
{
    // The table is written and parsed again on every call, so no test sees changes made to another
    // test's table.
    TestHome home;
    WriteBytes(home.file("t.csv"), GameTableText().toLatin1());
    GameTrialTable table;
    mOpenPhaseFile(home.file("t.csv"), table);
    return table;
}

TrialRecord FivePhaseTrial()
{
    TrialRecord trial;
    // The tests address the phases as 1 to 5, so the count given here is also the last index in
    // use.
    trial.Motor.resize(5);
    return trial;
}

// Analyse fills this by position, so values must stay ahead of samples. The trial is left out
// there and falls back to its five phases.
struct Analysed
{
    GameTrialValues values;
    GameSamples samples;
    TrialRecord trial = FivePhaseTrial();
};

Analysed Analyse(const GlovePath &path, long row = 3)
{
    Analysed a{GlovePath::Stamps(row), path.Samples()};
    GameMovementVariablesFind(a.values, a.samples, Table(), a.trial);
    return a;
}

} // namespace

TEST(MovementAnalysis, EachWayOfEndingAMovement)
{
    struct Case
    {
        const char *what;
        GlovePath path;
        const char *method;
        // Durations are in ms: the reach starts at 90, ten samples after RT_On, which gives 80,
        // and ends at 97, which gives 7 * 8 = 56. A trial without movement has onset index -1, but
        // its end index is that of Tr_Off.
        long onsetIdx, endIdx, rt, mt;
        const char *result;
        const char *full;
    };
    // The reach toward corner 3 enters its bottom band at sample 97; the sideways move stops
    // at sample 99 outside every zone; the glove that rests in corner 3 never moves.
    const Case cases[] = {
        {"reach", {210, 157, 90, 15, 10, 9}, "GloveAtTarget", 90, 97, 80, 56, "SAVE", "SAVE"},
        {"stop",
         {210, 157, 90, 10, 0, 10},
         "EndMovement",
         90,
         99,
         80,
         72,
         "GOAL",
         "Wrong height. GOAL"},
        {"rest", {345, 247, 90, 0, 0, 0}, "NoMovement", -1, 120, 0, 0, "SAVE", "Guess. SAVE"},
    };
    for (const Case &c : cases) {
        Analysed a = Analyse(c.path);
        const GameTrialValues &v = a.values;
        EXPECT_EQ(v.sMToffMethod, c.method) << c.what;
        EXPECT_EQ(v.lTargetNum, 3) << c.what;
        EXPECT_EQ(v.lRTonIdx, 80) << c.what;
        EXPECT_EQ(v.lTRoffIdx, 120) << c.what;
        EXPECT_EQ(v.lRTonMinus400Idx, 30) << c.what;
        EXPECT_EQ(v.lMToffPlus200Idx, 145) << c.what;
        EXPECT_EQ(v.lMTonIdx, c.onsetIdx) << c.what;
        EXPECT_EQ(v.lMToffIdx, c.endIdx) << c.what;
        EXPECT_EQ(v.lRTdur, c.rt) << c.what;
        EXPECT_EQ(v.lMTdur, c.mt) << c.what;
        EXPECT_EQ(v.lTRT, c.onsetIdx == -1 ? 0 : c.rt + c.mt) << c.what;
        // The 40 samples from RT_On to Tr_Off last 320 ms, the same for all cases because the
        // stamps do not depend on the path.
        EXPECT_EQ(v.lPuckFlight, 320) << c.what;
        EXPECT_TRUE(v.bSpeedOK) << c.what;
        if (c.onsetIdx == -1) {
            EXPECT_EQ(v.lMTon, -1);
            EXPECT_EQ(v.lMToff, -1);
        } else {
            EXPECT_EQ(v.lMTon, GlovePath::Time(c.onsetIdx)) << c.what;
            EXPECT_EQ(v.lMToff, GlovePath::Time(c.endIdx)) << c.what;
        }
        GameCounters counters;
        ScoreGameTrial(a.values, a.samples, counters);
        EXPECT_EQ(a.values.Result, c.result) << c.what;
        EXPECT_EQ(a.values.sLblFull, c.full) << c.what;
        EXPECT_EQ(counters.G_lGameTrials, 1);
    }
}

TEST(MovementAnalysis, StepLengthsAndPhaseLabelsGoIntoTheSampleRecord)
{
    // Two steps of (3, 4) give a length of exactly 5 at sample 90, the first that moves.
    Analysed a = Analyse({210, 157, 90, 3, 4, 2});
    EXPECT_FLOAT_EQ(a.values.sngDiffPos2D[90], 5.0f);
    EXPECT_FLOAT_EQ(a.values.sngDiffPos2D[89], 0.0f);
    EXPECT_FLOAT_EQ(a.values.sngDiffPos2D[190], -1.0f) << "into the first unrecorded sample";
    EXPECT_FLOAT_EQ(a.values.sngDiffPos2D[0], 0.0f);
    // Each label on the latest sample of its window; RT_On's window ends at its stamp.
    EXPECT_EQ(a.samples.G_sGamePhases[8], "Trial_On");
    // Prep_On is stamped at sample 40 and its label stands at 43, 24 ms later; the other labels
    // follow their stamps by the same three samples, except RT_On.
    EXPECT_EQ(a.samples.G_sGamePhases[43], "Prep_On");
    EXPECT_EQ(a.samples.G_sGamePhases[55], "Body_On");
    EXPECT_EQ(a.samples.G_sGamePhases[73], "Shot_On");
    EXPECT_EQ(a.samples.G_sGamePhases[80], "RT_On");
    EXPECT_EQ(a.samples.G_sGamePhases[123], "Tr_Off");
}

TEST(MovementAnalysis, CallbackStepLengthsAreRecordedForTheFile)
{
    GlovePath path;
    Analysed a{GlovePath::Stamps(3), path.Samples()};
    // GlovePath fills the timer samples only, so two neighbouring callback samples are set by
    // hand, (6, 8) apart, for a length of 10.
    a.samples.G_lJoyCallX[70] = 210;
    a.samples.G_lJoyCallY[70] = 157;
    a.samples.G_lJoyCallX[71] = 216;
    a.samples.G_lJoyCallY[71] = 165;
    GameMovementVariablesFind(a.values, a.samples, Table(), a.trial);
    EXPECT_FLOAT_EQ(a.samples.G_sngJoyCall2D[71], 10.0f);
    // A step needs a callback sample at both ends: 70 has none before it and 72 has none itself,
    // so both read -1.
    EXPECT_FLOAT_EQ(a.samples.G_sngJoyCall2D[70], -1.0f);
    EXPECT_FLOAT_EQ(a.samples.G_sngJoyCall2D[72], -1.0f);
}

TEST(MovementAnalysis, AGloveMovingFromTheStartOfTheWindowEndsTheSearchAtItsEnd)
{
    // Moving by 5 px from sample 1 on: every threshold finds the window's first sample.
    const Analysed a = Analyse({100, 100, 1, 4, 3, 188});
    // The onset reported is sample 151, well after Tr_Off at 120, and its time is still taken from
    // the grid: 100000 + 8 * 151 = 101208.
    EXPECT_EQ(a.values.lMTonIdx, 151);
    EXPECT_EQ(a.values.lMTon, GlovePath::Time(151));
}

TEST(MovementAnalysis, EveryIndexFoundForAnEarlierTrialIsSearchedAgain)
{
    Analysed first = Analyse({210, 157, 90, 15, 10, 9});
    // A trial with no samples finds nothing and keeps none of the earlier trial's findings.
    GameSamples empty;
    // The copy carries the indices of the reach, such as 80, 120 and 97, so one that was not
    // searched again would show up in place of 0.
    GameTrialValues values = first.values;
    TrialRecord trial = FivePhaseTrial();
    GameMovementVariablesFind(values, empty, Table(), trial);
    EXPECT_EQ(values.sMToffMethod, "NoMovement");
    EXPECT_EQ(values.lRTonIdx, 0);
    EXPECT_EQ(values.lTRoffIdx, 0);
    EXPECT_EQ(values.lMToffIdx, 0);
    EXPECT_EQ(values.lGloveAtTargetIdx, 0);
    // The empty sample at the end index is the goal's top-left pixel, inside corner 2.
    EXPECT_EQ(values.sCornersMT, " 3 2");
}

TEST(MovementAnalysis, MotorPhasesOfTheLiveTrialFromFramesAndClockTimes)
{
    Analysed a = Analyse({210, 157, 90, 10, 0, 10}, 2); // row 2 adds 17 ms to phase 5
    const TrialRecord &t = a.trial;
    EXPECT_EQ(t.lTrialOnFr, 100);
    // Motor times count from Prep_On at sample 40, so the onset at 90 falls at 400 ms and the end
    // at 99 at 472 ms.
    const long mtOn = 90 * 8 - 40 * 8;
    const long mtOff = 99 * 8 - 40 * 8;
    struct Expected
    {
        long on, off;
        float dur;
    };
    // Phases 1 to 3 follow from frames 100, 103, 107 and 110: 3 frames last 100 ms, 7 last 233 and
    // 10 last 333. Phase 4 lasts the reaction time of 80 ms counted from RT_On, not the 50 ms
    // between its own on and off.
    const Expected expected[5] = {
        {0, 100, 100},        {100, 233, 133},   {233, 333 + 17, 100 + 17},
        {333 + 17, mtOn, 80}, {mtOn, mtOff, 72},
    };
    for (long p = 1; p <= 5; ++p) {
        EXPECT_EQ(t.Motor[p].lOn, expected[p - 1].on) << "phase " << p;
        EXPECT_EQ(t.Motor[p].lOff, expected[p - 1].off) << "phase " << p;
        EXPECT_FLOAT_EQ(t.Motor[p].sngDur, expected[p - 1].dur) << "phase " << p;
    }

    // Without an onset phase 4 has no end and phase 5 neither start nor end, all marked by -1.
    Analysed still = Analyse({345, 247, 90, 0, 0, 0});
    EXPECT_EQ(still.trial.Motor[4].lOff, -1);
    EXPECT_EQ(still.trial.Motor[4].sngDur, 0);
    EXPECT_EQ(still.trial.Motor[5].lOn, -1);
    EXPECT_EQ(still.trial.Motor[5].lOff, -1);

    // A task of three phases keeps its three, and nothing is written past them.
    Analysed shorter{GlovePath::Stamps(3), GlovePath{}.Samples()};
    shorter.trial.Motor.resize(3);
    // The analysis has to take the number of phases from the record, since a write to phase 4 or 5
    // would go past the end here.
    GameMovementVariablesFind(shorter.values, shorter.samples, Table(), shorter.trial);
    EXPECT_EQ(shorter.trial.Motor.count(), 3);
    EXPECT_EQ(shorter.trial.Motor[3].lOn, 233);
}
