#pragma once

#include <array>
#include <random>

// The rows a session plays, in order, from index 0; kOrderEnd ends the order.
using TrialOrder = std::array<long, 17>;
// Milliseconds added to a trial's phase-5 and phase-6 stamps, by trial row.
using PhaseTimeOffsets = std::array<long, 17>;

inline constexpr long kOrderEnd = 9999;

void FillPhaseTimeOffsets(PhaseTimeOffsets &lRTOnAddMs, PhaseTimeOffsets &lTrOffAddMs);

// Writes the pre-set order of code 1 to 7 and its end mark, leaving later entries as they
// were; any other code writes nothing.
void SetPresetTrialOrder(TrialOrder &lTrialOrder, long code);

// A random permutation of rows 1 to 16 drawn without replacement, then the end mark. The
// generator is the session's own, seeded once, so successive draws are independent.
void SetRandomTrialOrder(TrialOrder &lTrialOrder, std::mt19937 &generator);
