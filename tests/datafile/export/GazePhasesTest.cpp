/*
 * Checks how a gaze's onset and offset are matched to the phases of a trial, by a general rule and
 * by a separate one for the firearms task. WithPhases builds the phases, PhasesOf adds one gaze
 * and reads the result from the pair of lists that the task's rule fills. Results are phase
 * numbers as text, where "0" means that no phase was found; the FV results are phase names
 * instead.
 */
#include "GazePhases.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TrialRecord WithPhases(const std::vector<std::pair<long, long>> &phases)
{
    TrialRecord t;
    for (const auto &[on, off] : phases)
        t.Motor.append(CodedEvent{QString(), QStringLiteral("P%1").arg(t.Motor.count() + 1), on,
                                  off, float(off - on)});
    return t;
}

struct Onset
{
    QString on, off;
};

// The trial is taken by value, so the gaze added here doesn't stay in the caller's trial and the
// gaze under test is in slot 1 on each call.
Onset PhasesOf(TrialRecord t, long on, long off, const QString &task = QStringLiteral("Serve"))
{
    t.Gaze.append(CodedEvent{QStringLiteral("Fixation"), QStringLiteral("Ball"), on, off, 1});
    const GazePhases p = ResolveGazePhases(t, 1, t.Motor.count(), task);
    // The task name decides both the rule that runs and the lists that hold its result. Reading
    // the other pair would give "0" whatever the times are.
    return IsFirearmsAttack(task)
               ? Onset{p.G_sGazeOnsetPhaseFirearms[1], p.G_sGazeOffsetPhaseFirearms[1]}
               : Onset{p.G_sGazeOnsetPhase[1], p.G_sGazeOffsetPhase[1]};
}

TEST(GazePhases, TheGeneralRuleFindsThePhaseOrFallsBackToTheLast)
{
    const TrialRecord t = WithPhases({{0, 200}, {200, 500}, {500, 800}});
    const struct
    {
        long on, off;
        const char *onPhase;
        // A phase includes its onset but not its offset: 200 belongs to phase 2 and 500 to phase
        // 3. At 800 the last phase is already over, so the fallback gives 3, as it does for 820. A
        // time before the first phase, such as -40, gets "0".
        const char *offPhase;
    } cases[] = {{100, 600, "1", "3"},
                 {200, 500, "2", "3"},
                 {650, 800, "3", "3"},
                 {820, 900, "3", "3"},
                 {-40, 150, "0", "1"}};
    for (const auto &c : cases) {
        const Onset o = PhasesOf(t, c.on, c.off);
        EXPECT_EQ(o.on, c.onPhase) << c.on;
        EXPECT_EQ(o.off, c.offPhase) << c.off;
    }
    // In a gap between phases; in a phase that lasts no whole ms.
    EXPECT_EQ(PhasesOf(WithPhases({{0, 200}, {300, 500}}), 250, 400).on, "0");
    TrialRecord uncoded = WithPhases({{0, 200}, {200, 400}});
    // Phases count from 1, so this is P2, which covers both 300 and 350. With a duration of 0.4 ms
    // it is treated as not coded, and the onset finds nothing.
    uncoded.Motor[2].sngDur = 0.4f;
    EXPECT_EQ(PhasesOf(uncoded, 300, 350).on, "0");
}

TEST(GazePhases, TheFirearmsRuleSkipsTheFirstThreePhasesAndFallsBackToTheSeventh)
{
    const TrialRecord eight = WithPhases({{0, 100},
                                          {100, 200},
                                          {200, 300},
                                          {300, 400},
                                          {400, 500},
                                          {500, 600},
                                          {600, 700},
                                          {700, 800}});
    const QString firearms = QStringLiteral("Firearms attack");
    // 790 lies in phase 8, which this rule doesn't look at, so the result is the fallback, 7.
    EXPECT_EQ(PhasesOf(eight, 750, 790, firearms).off, "7");
    EXPECT_EQ(PhasesOf(eight, 150, 450, firearms).on, "0");
    EXPECT_EQ(PhasesOf(eight, 150, 450, firearms).off, "5");
    // Another spelling runs the general rule, whose pair then holds the result.
    EXPECT_EQ(PhasesOf(eight, 750, 790, QStringLiteral("firearms attack")).off, "8");
    EXPECT_EQ(PhasesOf(eight, 150, 450, QStringLiteral("Firearms attack ")).on, "2");

    // With fewer than seven phases a missing phase neither matches nor gives a fallback.
    const TrialRecord five = WithPhases({{0, 100}, {100, 200}, {200, 300}, {300, 400}, {400, 500}});
    EXPECT_EQ(PhasesOf(five, 450, 480, firearms).on, "5");
    // 900 is past the last phase, where the rule would fall back to the seventh. This trial has
    // five, so the result stays "0".
    EXPECT_EQ(PhasesOf(five, 450, 900, firearms).off, "0");
    EXPECT_EQ(PhasesOf(WithPhases({{0, 100}}), 50, 60, firearms).on, "0");
}

TEST(GazePhases, EachRuleLeavesZerosInTheOtherRulesListsAndEmptySlotsEmpty)
{
    TrialRecord t = WithPhases({{0, 200}, {200, 500}});
    t.FVGaze = CodedEvent{QString(), QStringLiteral("Ball"), 100, 300, 200};
    t.Gaze.append(CodedEvent{QStringLiteral("Saccade"), QString(), 0, 50, 50});
    t.Gaze.append(CodedEvent{});
    t.Gaze.append(CodedEvent{QStringLiteral("Fixation"), QStringLiteral("Ball"), 100, 300, 200});
    const GazePhases p = ResolveGazePhases(t, 3, 2, QStringLiteral("Serve"));
    // Index 0 is unused and slot 2 holds an empty gaze, so both stay empty. Slot 3 runs from 100
    // to 300 over phases of 0 to 200 and 200 to 500, which gives 1 and 2.
    EXPECT_EQ(p.G_sGazeOnsetPhase, (QStringList{"", "1", "", "1"}));
    EXPECT_EQ(p.G_sGazeOffsetPhase, (QStringList{"", "1", "", "2"}));
    EXPECT_EQ(p.G_sGazeOnsetPhaseFirearms, (QStringList{"", "0", "", "0"}));
    EXPECT_EQ(p.G_sFVOnsetPhase, "P1");
    EXPECT_EQ(p.G_sFVOffsetPhase, "P2");

    // The FV phases are those of the gaze slot with the same onset and offset. Slot 3 matched at
    // 100 to 300; one millisecond more leaves no slot that matches, and both names become empty.
    t.FVGaze.lOff = 301;
    const GazePhases noFV = ResolveGazePhases(t, 3, 2, QStringLiteral("Serve"));
    EXPECT_EQ(noFV.G_sFVOnsetPhase, "");
    EXPECT_EQ(noFV.G_sFVOffsetPhase, "");
}

} // namespace
