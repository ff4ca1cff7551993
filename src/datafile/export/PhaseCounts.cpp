/*
 * Counts, for each trial and motor phase, how many gazes of each group begin in that phase, and
 * stores the result with the phase's name in state.G_tPhaseGazeCounts. It reads the trials and
 * their Other counts from the same state, so both must be filled beforehand.
 */
#include "PhaseCounts.h"

#include "GazeGroups.h"

#include <algorithm>

namespace {

void Count(PhaseGazeCounts &counts, GazeGroup group)
{
    switch (group) {
    case GazeGroup::FT:
        ++counts.lFT;
        break;
    case GazeGroup::Saccade:
        ++counts.lSacc;
        break;
    case GazeGroup::Blink:
        ++counts.lBlink;
        break;
    case GazeGroup::Other:
        ++counts.lOther;
        break;
    }
}

} // namespace

void CountGazeTypesPerPhase(ExportState &state, long P)
{
    const long n = state.G_lExportTrialCount;
    // Entry 0 stays an empty list so that trials can be indexed from 1.
    state.G_tPhaseGazeCounts.assign(std::size_t(n) + 1, OneBasedList<PhaseGazeCounts>{});
    for (long i = 1; i <= n; ++i) {
        const TrialRecord &trial = state.G_tFileTrials[std::size_t(i)];
        OneBasedList<PhaseGazeCounts> &counts = state.G_tPhaseGazeCounts[std::size_t(i)];
        // The Other gazes come on top of lGazeCount: 5 and 2 make 7, cut to 6 if the trial holds
        // only 6 slots.
        const long nG =
            std::min(trial.lGazeCount + state.G_lOtherCounts[std::size_t(i)], trial.Gaze.count());
        counts.recreate(std::min(P, trial.Motor.count()));
        for (long p = 1; p <= counts.count(); ++p) {
            const CodedEvent &phase = trial.Motor[p];
            counts[p].sPhase = phase.sLocation;
            for (long g = 1; g <= nG; ++g) {
                const CodedEvent &gaze = trial.Gaze[g];
                if (gaze.lOn < phase.lOn || gaze.lOn >= phase.lOff)
                    continue;
                if (const std::optional<GazeGroup> group = GroupOfType(gaze.sType))
                    Count(counts[p], *group);
            }
        }
    }
}
