#pragma once

#include "GameSamples.h"
#include "GameTrialTable.h"
#include "GameTrialValues.h"
#include "TrialRecord.h"

// Turns one played trial's glove samples into its movement measures: the phase labels, the
// step lengths, the movement onset and end, RT, MT, total response time and the speed verdict,
// and writes the trial-onset frame and motor phases 1 to 5 of the live trial. Every search
// stays inside the sample record.
void GameMovementVariablesFind(GameTrialValues &values, GameSamples &samples,
                               const GameTrialTable &table, TrialRecord &trial);

// The step from sample i - 1 to sample i, in pixels to one decimal; -1 when either sample has
// a zero coordinate.
void StepLengths(const SampleArray<long> &x, const SampleArray<long> &y, SampleArray<float> &steps);
