#pragma once

#include "GameSamples.h"
#include "GameTrialValues.h"

#include <QString>

// The session's counts of trials, saves and goals.
struct GameCounters
{
    long G_lGameTrials = 0;
    long G_lGameSaves = 0;
    long G_lGameGoals = 0;
    float G_sngGamePercentage = 0;
};

// The goal is 420 x 314 surface pixels. Corners 1 to 4 are top and bottom of the side with the
// larger x ("Left") and of the other side ("Right"); each has an L-shaped zone 80 pixels deep
// along its two edges.
long CornerZone(long x, long y);
QString CornerHeight(long corner); // "Top", "Bottom", or empty outside 1..4
QString CornerSide(long corner);   // "Left", "Right", or empty outside 1..4

// Tests the glove at sample k against the corner zones: true on a hit, which also sets the time
// the glove reached the target. Always sets lWhereOnNet, bCornerCorrect and sCornersMT.
bool Target(GameTrialValues &values, const GameSamples &samples, long k);

// Scores the trial as a save or a goal with its side, height and speed texts, and counts it.
// The glove's end is the sample at lMToffIdx.
void ScoreGameTrial(GameTrialValues &values, const GameSamples &samples, GameCounters &counters);
