#include "GazeRegrouping.h"

#include "GazeGroups.h"

#include <algorithm>
#include <array>

namespace {

// The slots before each group's block.
std::array<long, 4> BlockOffsets(const ExportState &state)
{
    return {0, state.G_lMaxFT, state.G_lMaxFT + state.G_lMaxSaccade,
            state.G_lMaxFT + state.G_lMaxSaccade + state.G_lMaxBlink};
}

long GazesRead(const ExportState &state, long i)
{
    const TrialRecord &trial = state.G_tFileTrials[std::size_t(i)];
    return std::min(trial.lGazeCount + state.G_lOtherCounts[std::size_t(i)], trial.Gaze.count());
}

// A slot takes the gaze's five fields, nothing else of the event.
void PutInSlot(OneBasedList<CodedEvent> &places, long s, const CodedEvent &gaze)
{
    if (s < 1 || s > places.count())
        return;
    places[s] = CodedEvent{gaze.sType, gaze.sLocation, gaze.lOn, gaze.lOff, gaze.sngDur};
}

} // namespace

void RegroupInTimeOrder(ExportState &state)
{
    const std::array<long, 4> offsets = BlockOffsets(state);
    for (long i = 1; i <= state.G_lExportTrialCount; ++i) {
        std::array<long, 4> next = {offsets[0] + 1, offsets[1] + 1, offsets[2] + 1, offsets[3] + 1};
        const OneBasedList<CodedEvent> &gazes = state.G_tFileTrials[std::size_t(i)].Gaze;
        OneBasedList<CodedEvent> &places = state.G_tExportTrials[std::size_t(i)].Gaze;
        for (long j = 1; j <= GazesRead(state, i); ++j) {
            if (const std::optional<GazeGroup> group = GroupOfType(gazes[j].sType))
                PutInSlot(places, next[std::size_t(*group)]++, gazes[j]);
        }
    }
}

void RegroupInReverseOrder(ExportState &state)
{
    const std::array<long, 4> offsets = BlockOffsets(state);
    for (long i = 1; i <= state.G_lExportTrialCount; ++i) {
        const std::size_t t = std::size_t(i);
        // Each group's counter starts at the trial's own count, so the block's first slot
        // takes the group's last gaze and any empty slots end the block.
        std::array<long, 4> next = {
            offsets[0] + state.ftCounts[t], offsets[1] + state.G_lSaccadeCounts[t],
            offsets[2] + state.G_lBlinkCounts[t], offsets[3] + state.G_lOtherCounts[t]};
        const OneBasedList<CodedEvent> &gazes = state.G_tFileTrials[t].Gaze;
        OneBasedList<CodedEvent> &places = state.G_tExportTrials[t].Gaze;
        for (long g = 1; g <= GazesRead(state, i); ++g) {
            if (const std::optional<GazeGroup> group = GroupOfType(gazes[g].sType))
                PutInSlot(places, next[std::size_t(*group)]--, gazes[g]);
        }
    }
}
