/*
 * Checks how a glove position becomes a zone, then a hit or miss, and at last a verdict.
 * CornerZone sorts a point, Target compares one sample's zone with the wanted corner, and
 * ScoreGameTrial turns the corner and speed flags and the glove's end sample into texts and
 * counts. The scoring tests fill in those inputs by hand, so they don't depend on Target having
 * run.
 */
#include "GameScoring.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

TEST(GameScoring, CornerZonesAreTestedInOrder)
{
    struct Case
    {
        long x, y, zone;
    };
    // The points straddle the limits. A higher x is further left: 211 and up belong to zones 1 and
    // 3, 210 and below to 2 and 4, and y 158 begins the lower zones. Only the outer band of a
    // quadrant counts, so (211, 80) is in zone 1 but (211, 81) gives -1.
    const Case cases[] = {
        {340, 157, 1}, {340, 158, 3}, {211, 81, -1}, {211, 80, 1},  {210, 80, 2},   {80, 157, 2},
        {80, 158, 4},  {81, 157, -1}, {210, 234, 4}, {211, 234, 3}, {339, 233, -1}, {0, 0, 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CornerZone(c.x, c.y), c.zone) << c.x << ", " << c.y;
}

TEST(GameScoring, TargetRecordsTheZoneAndTheTimeOfAHit)
{
    GameSamples samples;
    samples.G_lMouseX[5] = 350;
    samples.G_lMouseY[5] = 250;
    samples.G_lMouseTime[5] = 5000;
    samples.G_lJoyCallTime[6] = 999; // below 1000: not a callback time
    samples.G_lMouseX[6] = 200;
    samples.G_lMouseY[6] = 150;
    GameTrialValues values;
    // With target 3, sample 5 at (350, 250) is in zone 3 and hits, while sample 6 at (200, 150) is
    // in no zone and misses.
    values.lTargetNum = 3;
    EXPECT_TRUE(Target(values, samples, 5));
    EXPECT_EQ(values.lWhereOnNet, 3);
    EXPECT_TRUE(values.bCornerCorrect);
    EXPECT_EQ(values.lMToff2_GloveAtTarget, 5000);
    EXPECT_EQ(values.sCornersMT, " 3 3");

    samples.G_lJoyCallTime[5] = 7000;
    EXPECT_TRUE(Target(values, samples, 5));
    EXPECT_EQ(values.lMToff2_GloveAtTarget, 7000) << "the callback's time where it has one";

    EXPECT_FALSE(Target(values, samples, 6));
    EXPECT_EQ(values.lWhereOnNet, -1);
    EXPECT_FALSE(values.bCornerCorrect);
    EXPECT_EQ(values.sCornersMT, " 3 -1");
    EXPECT_EQ(values.lMToff2_GloveAtTarget, 7000) << "a miss keeps the last hit's time";
}

TEST(GameScoring, EveryOutcomeText)
{
    // Target corner 3 (bottom, left); the glove ends at one of four points.
    const long topLeft[2] = {300, 100}, bottomLeft[2] = {300, 200}, topRight[2] = {100, 100},
               bottomRight[2] = {100, 200};
    struct Case
    {
        bool corner, speed;
        long trt;
        const long *end;
        const char *result, *speedAcc, *full, *height, *side;
    };
    // Only a right corner in good time is a save. The second row ends in the opposite quadrant,
    // yet side and height are Correct, because a corner hit outweighs the end point. The wording
    // differs by speed group, such as "height and side" after a guess but "side and height"
    // otherwise, and must match exactly.
    const Case cases[] = {
        {true, true, 0, bottomLeft, "SAVE", "Guess", "Guess. SAVE", "Correct", "Correct"},
        {true, true, 300, topRight, "SAVE", "OK", "SAVE", "Correct", "Correct"},
        {false, true, 0, bottomLeft, "GOAL", "Guess", "GUESS. Side & Height correct. GOAL",
         "Correct", "Correct"},
        {false, true, 0, topLeft, "GOAL", "Guess", "GUESS. Wrong height. GOAL", "Incorrect",
         "Correct"},
        {false, true, 0, bottomRight, "GOAL", "Guess", "GUESS. Wrong side. GOAL", "Correct",
         "Incorrect"},
        {false, true, 0, topRight, "GOAL", "Guess", "GUESS. Wrong height and side. GOAL",
         "Incorrect", "Incorrect"},
        {false, true, 300, bottomLeft, "GOAL", "OK", "Side & Height OK. GOAL", "Correct",
         "Correct"},
        {false, true, 300, topLeft, "GOAL", "OK", "Wrong height. GOAL", "Incorrect", "Correct"},
        {false, true, 300, bottomRight, "GOAL", "OK", "Wrong side. GOAL", "Correct", "Incorrect"},
        {false, true, 300, topRight, "GOAL", "OK", "Wrong side and height. GOAL", "Incorrect",
         "Incorrect"},
        {true, false, 400, bottomLeft, "GOAL", "Too Slow", "Too slow. GOAL", "Correct", "Correct"},
        {false, false, 400, topLeft, "GOAL", "Too Slow", "Too slow. Wrong Height. GOAL",
         "Incorrect", "Correct"},
        {false, false, 400, bottomRight, "GOAL", "Too Slow", "Too slow. Wrong side. GOAL",
         "Correct", "Incorrect"},
        {false, false, 400, topRight, "GOAL", "Too Slow", "Too slow. Wrong side and height. GOAL",
         "Incorrect", "Incorrect"},
    };
    // Kept outside the loop so the counts add up over the cases: 2 saves and 12 goals.
    GameCounters counters;
    long saves = 0;
    for (const Case &c : cases) {
        GameSamples samples;
        samples.G_lMouseX[40] = c.end[0];
        samples.G_lMouseY[40] = c.end[1];
        GameTrialValues values;
        values.lTargetNum = 3;
        // The end point is read at this index, so it must match the sample filled above.
        values.lMToffIdx = 40;
        values.bCornerCorrect = c.corner;
        values.bSpeedOK = c.speed;
        values.lTRT = c.trt;
        ScoreGameTrial(values, samples, counters);
        EXPECT_EQ(values.Result, c.result) << c.full;
        EXPECT_EQ(values.sSpeedAcc, c.speedAcc) << c.full;
        EXPECT_EQ(values.sLblFull, c.full);
        EXPECT_EQ(values.sHeightAcc, c.height) << c.full;
        EXPECT_EQ(values.sSideAcc, c.side) << c.full;
        saves += values.Result == "SAVE";
    }
    EXPECT_EQ(counters.G_lGameTrials, 14);
    EXPECT_EQ(counters.G_lGameSaves, saves);
    EXPECT_EQ(counters.G_lGameGoals, 14 - saves);
}

TEST(GameScoring, TheCornersSeenAtTheEndAreTheGlovesQuadrant)
{
    GameSamples samples;
    // Just inside the bottom-left quadrant, but too near the middle for CornerZone, which would
    // give -1. The end text uses the plain quadrant, 3.
    samples.G_lMouseX[7] = 211;
    samples.G_lMouseY[7] = 158;
    GameTrialValues values;
    values.lTargetNum = 1;
    values.lMToffIdx = 7;
    GameCounters counters;
    ScoreGameTrial(values, samples, counters);
    EXPECT_EQ(values.sCorners, " 1 3");
    values.lTargetNum = 0;
    values.lMToffIdx = 300; // no sample: the glove counts as at the top-right corner
    ScoreGameTrial(values, samples, counters);
    EXPECT_EQ(values.sCorners, " 0 2");
    EXPECT_EQ(values.sHeightAcc, "Incorrect");
}
