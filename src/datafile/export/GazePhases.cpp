/*
 * Finds the motor phase in which each gaze begins and ends. The task name picks the range of
 * phases searched and the fallback; each gaze's onset and offset then go through the same search,
 * and the results are stored as text in the pair of lists that belongs to the rule. The FV phase
 * numbers are picked up in the same loop and turned into names at the end.
 */
#include "GazePhases.h"

#include "Rounding.h"

#include <algorithm>
#include <optional>

namespace {

// From the threshold on, a search gives the fallback phase; a rule without its threshold
// phase has none.
struct Fallback
{
    bool active = false;
    long threshold = 0;
    long phase = 0;
};

class PhaseSearch
{
public:
    PhaseSearch(const OneBasedList<CodedEvent> &Motor, long P)
        : m_Motor(Motor)
        , m_phases(std::min(P, Motor.count()))
    {}

    bool has(long p) const { return p >= 1 && p <= m_phases; }
    long offset(long p) const { return m_Motor[p].lOff; }

    Fallback fallback(long thresholdPhase, long phase) const
    {
        return has(thresholdPhase) ? Fallback{true, offset(thresholdPhase), phase} : Fallback{};
    }

    // Tests the phases in ascending order, so the lowest of several overlapping ones wins. The
    // fallback is tested inside the loop: a time at or past the threshold is settled at the first
    // lasting phase, unless that phase holds it, and a range without a lasting phase gives
    // nothing. With phases [0,100), [100,200) and [200,300) and the general rule, 350 gives phase
    // 3 while p is still 1.
    std::optional<long> find(long t, long a, long b, const Fallback &fallback) const
    {
        for (long p = a; p <= b; ++p) {
            if (!has(p))
                continue;
            const CodedEvent &phase = m_Motor[p];
            const bool lasts = RoundToLong(phase.sngDur) >= 1;
            if (lasts && phase.lOn <= t && t < phase.lOff)
                return p;
            if (lasts && fallback.active && t >= fallback.threshold)
                return fallback.phase;
        }
        return std::nullopt;
    }

private:
    const OneBasedList<CodedEvent> &m_Motor;
    long m_phases;
};

QString PhaseName(const OneBasedList<CodedEvent> &Motor, long p)
{
    return p >= 1 && p <= Motor.count() ? Motor[p].sLocation : QString();
}

} // namespace

bool IsFirearmsAttack(const QString &taskName)
{
    return taskName == QLatin1String("Firearms attack");
}

GazePhases ResolveGazePhases(const TrialRecord &trial, long T, long P, const QString &taskName)
{
    const PhaseSearch search(trial.Motor, P);
    const bool firearms = IsFirearmsAttack(taskName);
    const Fallback general = search.fallback(P, P);
    const Fallback seventh = search.fallback(7, P - 1);

    GazePhases result;
    // One more than T because slots count from 1; a negative T still leaves index 0.
    const qsizetype length = std::max(T, 0L) + 1;
    result.G_sGazeOnsetPhase.resize(length);
    result.G_sGazeOffsetPhase.resize(length);
    result.G_sGazeOnsetPhaseFirearms.resize(length);
    result.G_sGazeOffsetPhaseFirearms.resize(length);
    long fvOnset = 0;
    long fvOffset = 0;
    const QString zero = QStringLiteral("0");

    for (long s = 1; s <= std::min(T, trial.Gaze.count()); ++s) {
        const CodedEvent &gaze = trial.Gaze[s];
        if (gaze.sType.isEmpty())
            continue;
        // The FV gaze is known only by its times. If several slots share them, the last one with a
        // phase found decides.
        const bool isFV = gaze.lOn == trial.FVGaze.lOn && gaze.lOff == trial.FVGaze.lOff;
        const std::optional<long> on =
            firearms ? search.find(gaze.lOn, 4, 7, seventh) : search.find(gaze.lOn, 1, P, general);
        // Phases exclude their own offset, so a gaze from 40 to 100 with phases [0,100) and
        // [100,200) begins in 1 and ends in 2.
        const std::optional<long> off = firearms ? search.find(gaze.lOff, 4, P, seventh)
                                                 : search.find(gaze.lOff, 1, P, general);
        if (isFV && on)
            fvOnset = *on;
        if (isFV && off)
            fvOffset = *off;
        const QString onText = on ? QString::number(*on) : zero;
        const QString offText = off ? QString::number(*off) : zero;
        result.G_sGazeOnsetPhase[s] = firearms ? zero : onText;
        result.G_sGazeOffsetPhase[s] = firearms ? zero : offText;
        result.G_sGazeOnsetPhaseFirearms[s] = firearms ? onText : zero;
        result.G_sGazeOffsetPhaseFirearms[s] = firearms ? offText : zero;
    }
    // A number still at 0 gives an empty name.
    result.G_sFVOnsetPhase = PhaseName(trial.Motor, fvOnset);
    result.G_sFVOffsetPhase = PhaseName(trial.Motor, fvOffset);
    return result;
}
