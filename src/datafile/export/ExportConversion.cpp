/*
 * Turns the file trials held in the state into the export trials that the row builder writes out.
 * A regrouping first counts each trial's gazes per group and keeps the largest count of each group
 * over all trials. Those maxima give the groups' start columns and the number of gaze slots, and
 * only then are copies with empty slots made and filled group by group. The other codes copy the
 * file trials unchanged, and the phase-relative one then measures the FV again on the copies.
 */
#include "ExportConversion.h"

#include "FVMeasure.h"
#include "GazeGroups.h"
#include "GazeRegrouping.h"
#include "PhaseCounts.h"

#include <algorithm>
#include <array>

namespace {

void CountGroups(ExportState &state, long n)
{
    state.G_lSaccadeCounts.assign(std::size_t(n) + 1, 0);
    state.G_lBlinkCounts.assign(std::size_t(n) + 1, 0);
    state.ftCounts.assign(std::size_t(n) + 1, 0);
    std::array<long, 4> maxima{};
    for (long i = 1; i <= n; ++i) {
        const TrialRecord &trial = state.G_tFileTrials[std::size_t(i)];
        // lGazeCount leaves out the "Other" gazes, so they are added back. The second bound keeps
        // the index within the gazes the reader stored: a count of 4 with 2 "Other" gazes but only
        // 5 stored gives 5.
        const long nG =
            std::min(trial.lGazeCount + state.G_lOtherCounts[std::size_t(i)], trial.Gaze.count());
        std::array<long, 4> counts{};
        for (long g = 1; g <= nG; ++g)
            if (const std::optional<GazeGroup> group = GroupOfType(trial.Gaze[g].sType))
                ++counts[std::size_t(*group)];
        for (std::size_t k = 0; k < counts.size(); ++k)
            maxima[k] = std::max(maxima[k], counts[k]);
        state.ftCounts[std::size_t(i)] = counts[std::size_t(GazeGroup::FT)];
        state.G_lSaccadeCounts[std::size_t(i)] = counts[std::size_t(GazeGroup::Saccade)];
        state.G_lBlinkCounts[std::size_t(i)] = counts[std::size_t(GazeGroup::Blink)];
    }
    state.G_lMaxFT = maxima[std::size_t(GazeGroup::FT)];
    state.G_lMaxSaccade = maxima[std::size_t(GazeGroup::Saccade)];
    state.G_lMaxBlink = maxima[std::size_t(GazeGroup::Blink)];
    state.G_lMaxOther = maxima[std::size_t(GazeGroup::Other)];
}

void PlaceGroupColumns(ExportState &state, const ExportSettings &settings)
{
    const bool reverse = settings.G_lExportCode == kReverseOrder;
    // The reverse layout has two phase names more per gaze, and its four gaze counts per motor
    // phase push the first gaze further right.
    const long w = reverse ? 7 : 5;
    const long c0 =
        settings.G_lFirstGazeColumn + (reverse ? 4 * settings.G_lNumberOfMotorPhases : 0);
    state.G_lFTStartCol = c0;
    // Each group is as wide as its largest count. From column 23 with 5 cells a gaze and maxima of
    // 3, 2, 1 and 1, the groups start at 23, 38, 48 and 53. G_lExportExtraCols is not part of
    // these figures; the row builder adds it to its own offsets.
    state.G_lSaccadeStartCol = c0 + w * state.G_lMaxFT;
    state.G_lBlinkStartCol = state.G_lSaccadeStartCol + w * state.G_lMaxSaccade;
    state.G_lOtherStartCol = state.G_lBlinkStartCol + w * state.G_lMaxBlink;
    const long last = state.G_lOtherStartCol + w * state.G_lMaxOther;
    // One title more than the gazes need, to match the empty cell that ends a regrouped line.
    state.G_sExportTitles.resize(std::max(last + 1, 0L));
}

// The fixed fields and the motor phases; the FV gaze's number is not in the file and the gaze
// slots start empty.
TrialRecord RegroupedCopy(const TrialRecord &from, long P, long T)
{
    TrialRecord to = from;
    to.FVGaze.sType.clear();
    to.Gaze.recreate(T);
    to.Motor.resize(P);
    return to;
}

void MeasureFromChosenPhase(ExportState &state, const ExportSettings &settings)
{
    // Without a chosen phase the copies keep the FV read from the file.
    if (settings.G_lExportPhase <= 0)
        return;
    const GolfDwellFlags golf{settings.G_bGolfTask, settings.G_bDoFVDwellTime};
    for (long i = 1; i <= state.G_lExportTrialCount; ++i) {
        TrialRecord &trial = state.G_tExportTrials[std::size_t(i)];
        // "NTSC" snaps the dwell as coding at 30 frames does and leaves whole 40 ms steps alone.
        const FVResult measured = ComputeFVMeasure(trial, settings.task, settings.G_lExportPhase,
                                                   golf, QStringLiteral("NTSC"));
        trial.FVGaze = measured.FVGaze;
        if (measured.G_lFVDwell)
            trial.lFVDwell = *measured.G_lFVDwell;
    }
}

} // namespace

void ConvertTrialsForExport(ExportState &state, const ExportSettings &settings)
{
    const long code = settings.G_lExportCode;
    const long P = settings.G_lNumberOfMotorPhases;
    const long n = state.G_lExportTrialCount;
    const bool regroup = code == kTimeOrder || code == kReverseOrder;

    state.G_lMaxFT = state.G_lMaxSaccade = state.G_lMaxBlink = state.G_lMaxOther = 0;
    state.G_lFTStartCol = state.G_lSaccadeStartCol = state.G_lBlinkStartCol =
        state.G_lOtherStartCol = 0;
    if (!regroup) {
        long T = 0;
        for (long i = 1; i <= n; ++i)
            T = std::max(T, state.G_tFileTrials[std::size_t(i)].Gaze.count());
        state.G_lExportGazeSlots = T;
        // Any other code (the hidden option's 3 among them) exports the file's own layout.
        state.G_tExportTrials = state.G_tFileTrials;
        if (code == kPhaseRelative)
            MeasureFromChosenPhase(state, settings);
        return;
    }

    CountGroups(state, n);
    CountGazeTypesPerPhase(state, P);
    PlaceGroupColumns(state, settings);
    // The sum can exceed every trial's own gaze count: 3 F/T gazes in one trial and 1 F/T with 2
    // saccades in another need 3 + 2 = 5 slots in both.
    const long T = state.G_lMaxFT + state.G_lMaxSaccade + state.G_lMaxBlink + state.G_lMaxOther;
    state.G_lExportGazeSlots = T;
    state.G_tExportTrials.clear();
    state.G_tExportTrials.reserve(std::size_t(n) + 1);
    for (long i = 0; i <= n; ++i)
        state.G_tExportTrials.push_back(RegroupedCopy(state.G_tFileTrials[std::size_t(i)], P, T));
    if (code == kTimeOrder)
        RegroupInTimeOrder(state);
    else
        RegroupInReverseOrder(state);
}
