/*
 * Finds when the glove started and stopped moving in one trial and derives the reaction, movement
 * and total response times. GameMovementVariablesFind runs the steps in a fixed order: sample
 * indexes around the stamps, step lengths, onset, end, then durations and motor phases, with the
 * trial values carrying results from one to the next. sMToffMethod holds the outcome of the end
 * search and selects which time and index become the movement's end.
 */
#include "MovementAnalysis.h"

#include "ErrorLog.h"
#include "GameScoring.h"
#include "Rounding.h"
#include "TrialOrder.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long kLabelWindow = 30;
constexpr float kStill = 3;
constexpr double kFrameMs = 100.0 / 3.0;

std::size_t At(long k)
{
    return std::size_t(k);
}

// Turns a distance between video frames into milliseconds at 30 frames a second: frames 10 and 16
// are 6 apart, so 200 ms.
long Ms(long a, long b)
{
    return RoundToLong(double(a - b) * kFrameMs);
}

// The highest recorded sample at or before the time.
long LastSampleAtOrBefore(const GameSamples &samples, long time, long fallback)
{
    // Unrecorded samples hold 0, which would pass as earlier than the time asked for, so they are
    // skipped. With samples at 5000 and 5008, a time of 5006 finds the first.
    for (long k = kLastSample; k >= 0; --k) {
        const long t = samples.G_lMouseTime[At(k)];
        if (t != 0 && t <= time)
            return k;
    }
    return fallback;
}

void PlacePhaseLabels(const GameTrialValues &values, GameSamples &samples)
{
    struct Label
    {
        const char *text;
        long time;
        long after; // how far past the time the window reaches
    };
    const Label labels[] = {
        {"Trial_On", values.lTrialOn, kLabelWindow},
        {"Prep_On", values.lPrepOn, kLabelWindow},
        {"Body_On", values.lBodyOn, kLabelWindow},
        {"Shot_On", values.lShotOn, kLabelWindow},
        {"RT_On", values.lRTon, 0},
        {"Tr_Off", values.lTRoff, kLabelWindow},
    };
    // 0 stands for not placed yet. A label put at sample 0 stores 0 too, but the scan ends there.
    long placed[6] = {};
    for (long k = kLastSample; k >= 0; --k) {
        const long t = samples.G_lMouseTime[At(k)];
        if (t == 0)
            continue;
        for (int l = 0; l < 6; ++l) {
            const Label &label = labels[l];
            // Scanning from the end puts a label on the latest sample in its window. For a Shot_On
            // stamp of 5000 and samples at 5024 and 5032, it lands on 5024, as the window closes
            // at 5030. RT_On has no room after its stamp, so it cannot mark a sample later than
            // the event.
            if (placed[l] != 0 || t <= label.time - kLabelWindow || t > label.time + label.after)
                continue;
            placed[l] = k;
            // When two labels fall on one sample, the later one in the list replaces the other.
            samples.G_sGamePhases[At(k)] = QString::fromLatin1(label.text);
            if (l == 0)
                ReportError(QStringLiteral("lTrialOn=%1. G_lMouseTime(m)=%2. m=%3")
                                .arg(values.lTrialOn)
                                .arg(t)
                                .arg(k));
        }
    }
}

// A step of -1, which StepLengths writes where a coordinate is missing, also passes as still.
bool StillAt(const SampleArray<float> &steps, long k)
{
    return steps[At(k)] <= kStill;
}

// The onset search: the first step at or above a threshold that falls from 20, then back from
// it to the end of the last run of three still steps. Returns the candidate, -1 for none.
long FindMovementOnset(GameTrialValues &values)
{
    const SampleArray<float> &S = values.sngDiffPos2D;
    const long first = values.lRTonMinus400Idx;
    const long last = std::min(values.lMToffPlus200Idx + 6, kLastSample);
    long candidate = -1;
    // Thresholds run from 20 down to 4 pixels, so a fast burst is tried first and a slower
    // movement only if that fails. When no step in the window reaches 4, the candidate stays -1
    // and the trial counts as one without movement.
    for (float threshold = 20;; --threshold) {
        for (long k = std::max(first, 0L); k <= last; ++k) {
            if (S[At(k)] >= threshold) {
                candidate = k;
                break;
            }
        }
        if (candidate > first) {
            // Stopping at 2 keeps m - 2 inside the record; the walk may go back past the window's
            // start. With steps 1, 2, 0, 5, 9, 21 at samples 10 to 15, the candidate is 15, the
            // still run is 10 to 12 and the onset is 13.
            for (long m = candidate; m >= 2; --m) {
                if (StillAt(S, m) && StillAt(S, m - 1) && StillAt(S, m - 2)) {
                    values.lMTonIdx = m + 1;
                    return candidate;
                }
            }
            // Moving since the record began: no still run to start from.
            values.lMTonIdx = last;
            return candidate;
        }
        if (threshold - 1 <= kStill) {
            values.lMTonIdx = last;
            return candidate;
        }
    }
}

void FindMovementEnd(GameTrialValues &values, const GameSamples &samples)
{
    const SampleArray<float> &S = values.sngDiffPos2D;
    // Target overwrites the corner fields on each call, so the loop must stop at the first hit for
    // that corner to be scored. A sample at (0, 0) is taken as the end of the record.
    for (long k = values.lMTonIdx; k <= kLastSample; ++k) {
        if (samples.G_lMouseX[At(k)] == 0 && samples.G_lMouseY[At(k)] == 0) {
            values.lMToff2_GloveAtTarget = -1;
            break;
        }
        if (Target(values, samples, k)) {
            values.lGloveAtTargetIdx = k;
            values.sMToffMethod = QStringLiteral("GloveAtTarget");
            break;
        }
    }
    // Runs after a hit as well, but the hit keeps its place in sMToffMethod. The end is the sample
    // before three still steps: a glove moving up to sample 16 and still at 17 to 19 ends at 16.
    for (long m = values.lMTonIdx; m <= kLastSample - 2; ++m) {
        if (StillAt(S, m) && StillAt(S, m + 1) && StillAt(S, m + 2)) {
            values.lEndMvmtIdx = std::max(m - 1, 0L);
            values.lMToff3_EndMvmt = samples.SampleTime(values.lEndMvmtIdx);
            if (values.sMToffMethod != QLatin1String("GloveAtTarget"))
                values.sMToffMethod = QStringLiteral("EndMovement");
            break;
        }
    }
}

void WriteMotorPhases(const GameTrialValues &v, TrialRecord &trial)
{
    PhaseTimeOffsets rtOn{};
    PhaseTimeOffsets trOff{};
    FillPhaseTimeOffsets(rtOn, trOff);
    const long A = v.lTrialRow >= 0 && v.lTrialRow <= 16 ? rtOn[At(v.lTrialRow)] : 0;
    const bool none = v.sMToffMethod == QLatin1String("NoMovement");
    struct Phase
    {
        long on;
        long off;
        long dur;
    };
    // Times count from Prep_On. Phases 1 to 3 and the start of phase 4 come from frame numbers,
    // with the row's offset A added at RT_On; the end of phase 4 and all of phase 5 come from
    // clock stamps. Durations are computed on their own, so they can differ from off minus on.
    // Without a movement, its times are -1 and its durations 0.
    const Phase phases[5] = {
        {0, Ms(v.lBodyOnFrame, v.lPrepOnFrame), Ms(v.lBodyOnFrame, v.lPrepOnFrame)},
        {Ms(v.lBodyOnFrame, v.lPrepOnFrame), Ms(v.lShotOnFrame, v.lPrepOnFrame),
         Ms(v.lShotOnFrame, v.lBodyOnFrame)},
        {Ms(v.lShotOnFrame, v.lPrepOnFrame), Ms(v.lRTonFrame, v.lPrepOnFrame) + A,
         Ms(v.lRTonFrame, v.lShotOnFrame) + A},
        {Ms(v.lRTonFrame, v.lPrepOnFrame) + A, none ? -1 : v.lMTon - v.lPrepOn,
         none ? 0 : v.lRTdur},
        {none ? -1 : v.lMTon - v.lPrepOn, none ? -1 : v.lMToff - v.lPrepOn, none ? 0 : v.lMTdur},
    };
    trial.lTrialOnFr = v.lPrepOnFrame;
    // A task of fewer phases keeps what it has; the movement phases are dropped from its row.
    for (long p = 1; p <= std::min(5L, trial.Motor.count()); ++p) {
        CodedEvent &event = trial.Motor[p];
        event.lOn = phases[p - 1].on;
        event.lOff = phases[p - 1].off;
        event.sngDur = float(phases[p - 1].dur);
    }
}

} // namespace

void StepLengths(const SampleArray<long> &x, const SampleArray<long> &y, SampleArray<float> &steps)
{
    // Element 0 has no earlier sample and is left untouched. From (100, 100) to (103, 104) the
    // step is 5.0.
    for (std::size_t i = 0; i < kSampleCount - 1; ++i) {
        if (x[i] == 0 || y[i] == 0 || x[i + 1] == 0 || y[i + 1] == 0) {
            // -1 lies below every onset threshold, so a gap in the record cannot look like a jump.
            steps[i + 1] = -1;
            continue;
        }
        const double dx = double(x[i] - x[i + 1]);
        const double dy = double(y[i] - y[i + 1]);
        steps[i + 1] = float(RoundHalfEven(std::sqrt(dx * dx + dy * dy), 1));
    }
}

void GameMovementVariablesFind(GameTrialValues &v, GameSamples &samples,
                               const GameTrialTable &table, TrialRecord &trial)
{
    // Nothing found for an earlier trial stands in for this one.
    v.lRTonIdx = v.lTRoffIdx = v.lRTonMinus400Idx = v.lMToffPlus200Idx = 0;
    v.lMTonIdx = v.lMToffIdx = v.lGloveAtTargetIdx = v.lEndMvmtIdx = 0;
    v.lMTon = 0;
    v.lWhereOnNet = -1;
    v.bCornerCorrect = false;
    v.sCornersMT.clear();

    v.sMToffMethod = QStringLiteral("Not Initialized");
    if (v.lTrialRow >= 0 && std::size_t(v.lTrialRow) < table.size()) {
        const QString corner = table[At(v.lTrialRow)].sConditions.value(2);
        if (!corner.isEmpty() && corner[0].isDigit())
            v.lTargetNum = corner[0].digitValue();
        else
            ReportError(QStringLiteral("Main|GameMovementVariablesFind Error. Number: 0. trial "
                                       "row %1 names no target corner.")
                            .arg(v.lTrialRow));
    }

    v.lRTonIdx = LastSampleAtOrBefore(samples, v.lRTon, 0);
    v.lTRoffIdx = LastSampleAtOrBefore(samples, v.lTRoff, 0);
    // The two loops here set the bounds of the onset search, from 400 ms before RT_On to 200 ms
    // after the puck arrives. Starting early lets an anticipating movement be found; its lRTdur is
    // negative, so an onset at 4900 with lRTon 5000 gives -100.
    for (long k = v.lRTonIdx; k >= 1; --k) {
        if (samples.G_lMouseTime[At(k)] <= v.lRTon - 400) {
            v.lRTonMinus400Idx = k;
            break;
        }
    }
    for (long k = v.lTRoffIdx; k <= kLastSample; ++k) {
        if (samples.G_lMouseTime[At(k)] >= v.lTRoff + 200) {
            v.lMToffPlus200Idx = k;
            break;
        }
    }

    PlacePhaseLabels(v, samples);
    // Must come before FindMovementOnset, which reads these steps; the callback's steps on the
    // next line play no part in the searches.
    StepLengths(samples.G_lMouseX, samples.G_lMouseY, v.sngDiffPos2D);
    StepLengths(samples.G_lJoyCallX, samples.G_lJoyCallY, samples.G_sngJoyCall2D);

    const long candidate = FindMovementOnset(v);
    if (candidate > -1) {
        v.lMTon = samples.SampleTime(v.lMTonIdx);
        v.lRTdur = v.lMTon - v.lRTon;
    } else {
        v.lMTon = -1;
        v.lMTonIdx = -1;
        v.lRTdur = 0;
        v.lMTdur = 0;
    }

    v.lMToff2_GloveAtTarget = -1;
    v.lMToff3_EndMvmt = -1;
    if (v.lMTon != -1) {
        FindMovementEnd(v, samples);
    } else {
        // Where the glove rested when the puck arrived decides the corner. A hit here also writes
        // lMToff2_GloveAtTarget, so that is set back to -1 afterwards.
        Target(v, samples, v.lTRoffIdx);
        v.sMToffMethod = QStringLiteral("NoMovement");
        v.lMToff = -1;
        v.lMToff2_GloveAtTarget = -1;
    }

    if (v.sMToffMethod == QLatin1String("GloveAtTarget")) {
        v.lMToff = v.lMToff2_GloveAtTarget;
        v.lMToffIdx = v.lGloveAtTargetIdx;
        v.lMTdur = v.lMToff2_GloveAtTarget - v.lMTon;
    } else if (v.sMToffMethod == QLatin1String("EndMovement")) {
        v.lMToff = v.lMToff3_EndMvmt;
        v.lMToffIdx = v.lEndMvmtIdx;
        v.lMTdur = v.lMToff3_EndMvmt - v.lMTon;
    } else if (v.sMToffMethod == QLatin1String("NoMovement")) {
        // The glove's end is where it rested when the puck arrived.
        v.lMTon = -1;
        v.lMToffIdx = v.lTRoffIdx;
        v.lMTdur = 0;
    } else {
        // A movement with no end found ends when the puck arrives.
        v.lMToff = v.lTRoff;
        // lMTon cancels out here, so lTRT equals lPuckFlight and the trial passes as in time. No
        // corner was hit, so it is still scored as a goal.
        v.lMToffIdx = v.lTRoffIdx;
        v.lMTdur = v.lMToff - v.lMTon;
    }

    v.lTRT = v.sMToffMethod == QLatin1String("NoMovement") ? 0 : v.lRTdur + v.lMTdur;
    v.lPuckFlight = v.lTRoff - v.lRTon;
    // With lRTon 5000, lMTon 5240, the target reached at 5480 and lTRoff 5500, lTRT is 240 + 240 =
    // 480 against a flight of 500: in time. Equal times also pass.
    v.bSpeedOK = v.lTRT <= v.lPuckFlight;
    WriteMotorPhases(v, trial);
}
