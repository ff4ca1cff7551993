/*
 * Places the glove on the goal and turns a trial's measures into a save or a goal. Target leaves
 * the corner verdict in the trial values while the movement analysis runs; ScoreGameTrial reads it
 * together with the speed verdict, so it must run after that analysis. Two maps of the goal are in
 * use: L-shaped zones with a gap in the middle decide a hit, while quadrants without a gap supply
 * sCorners and the goal texts.
 */
#include "GameScoring.h"

namespace {

constexpr long kDepth = 80;
constexpr long kMiddleY = 157;
constexpr long kRightHalf = 211; // the half with the larger x starts here
constexpr long kWidth = 420;
constexpr long kHeight = 314;

QString Corners(long target, long found)
{
    return QStringLiteral(" %1 %2").arg(target).arg(found);
}

// Gives a corner for every point, unlike CornerZone: (250, 150) lies in no zone but in quadrant 1.
// Each zone lies inside the quadrant of the same number.
long Quadrant(long x, long y)
{
    const bool left = x >= kRightHalf;
    const bool top = y <= kMiddleY;
    return top ? (left ? 1 : 2) : (left ? 3 : 4);
}

} // namespace

long CornerZone(long x, long y)
{
    const bool leftBand = x >= kWidth - kDepth;
    const bool rightBand = x <= kDepth;
    // The corners are tried in order, which settles the shared line y = 157: (350, 157) meets the
    // tests of corners 1 and 3 and comes out as 1.
    if ((leftBand && y <= kMiddleY) || (x >= kRightHalf && y <= kDepth))
        return 1;
    if ((rightBand && y <= kMiddleY) || (x < kRightHalf && y <= kDepth))
        return 2;
    if ((leftBand && y >= kMiddleY) || (x >= kRightHalf && y >= kHeight - kDepth))
        return 3;
    if ((rightBand && y >= kMiddleY) || (x < kRightHalf && y >= kHeight - kDepth))
        return 4;
    return -1;
}

QString CornerHeight(long corner)
{
    // An unset target of 0 gives an empty text, which never equals that of a quadrant, since those
    // are 1 to 4.
    if (corner < 1 || corner > 4)
        return QString();
    return corner <= 2 ? QStringLiteral("Top") : QStringLiteral("Bottom");
}

QString CornerSide(long corner)
{
    if (corner < 1 || corner > 4)
        return QString();
    return corner % 2 == 1 ? QStringLiteral("Left") : QStringLiteral("Right");
}

bool Target(GameTrialValues &values, const GameSamples &samples, long k)
{
    values.lWhereOnNet = -1;
    values.bCornerCorrect = false;
    bool hit = false;
    if (GameSamples::IsSample(k)) {
        const long zone =
            CornerZone(samples.G_lMouseX[std::size_t(k)], samples.G_lMouseY[std::size_t(k)]);
        // A hit in any corner counts, not just the target. The time is written only on a hit, so
        // the caller sets it to -1 beforehand.
        if (zone != -1) {
            values.lMToff2_GloveAtTarget = samples.SampleTime(k);
            values.lWhereOnNet = zone;
            hit = true;
        }
    }
    // With target 3, a hit in zone 4 returns true but leaves bCornerCorrect false; a miss gives
    // the text " 3 -1".
    values.bCornerCorrect = values.lWhereOnNet == values.lTargetNum;
    values.sCornersMT = Corners(values.lTargetNum, values.lWhereOnNet);
    return hit;
}

void ScoreGameTrial(GameTrialValues &values, const GameSamples &samples, GameCounters &counters)
{
    const long end = values.lMToffIdx;
    const long x = GameSamples::IsSample(end) ? samples.G_lMouseX[std::size_t(end)] : 0;
    const long y = GameSamples::IsSample(end) ? samples.G_lMouseY[std::size_t(end)] : 0;
    const long quadrant = Quadrant(x, y);
    const bool heightMatch = CornerHeight(values.lTargetNum) == CornerHeight(quadrant);
    const bool sideMatch = CornerSide(values.lTargetNum) == CornerSide(quadrant);
    values.sCorners = Corners(values.lTargetNum, quadrant);

    // The analysis sets lTRT to 0 when it finds no movement, so a glove left resting in the target
    // corner is a save labelled as a guess.
    const bool guess = values.lTRT == 0;
    if (values.bCornerCorrect && values.bSpeedOK) {
        values.Result = QStringLiteral("SAVE");
        values.sSpeedAcc = guess ? QStringLiteral("Guess") : QStringLiteral("OK");
        values.sLblFull = guess ? QStringLiteral("Guess. SAVE") : QStringLiteral("SAVE");
        values.sHeightAcc = QStringLiteral("Correct");
        values.sSideAcc = QStringLiteral("Correct");
        ++counters.G_lGameSaves;
    } else {
        // Rows: both match, side only, height only, neither; columns: guess, in time, too slow.
        static const char *const kTexts[4][3] = {
            {"GUESS. Side & Height correct. GOAL", "Side & Height OK. GOAL", "Too slow. GOAL"},
            {"GUESS. Wrong height. GOAL", "Wrong height. GOAL", "Too slow. Wrong Height. GOAL"},
            {"GUESS. Wrong side. GOAL", "Wrong side. GOAL", "Too slow. Wrong side. GOAL"},
            {"GUESS. Wrong height and side. GOAL", "Wrong side and height. GOAL",
             "Too slow. Wrong side and height. GOAL"},
        };
        // Target 1 with the end in quadrant 3 shares Left but not Top, so row 1. Row 0 is still a
        // goal in time when the glove stopped in the right quadrant but outside its zone.
        const int row = sideMatch ? (heightMatch ? 0 : 1) : (heightMatch ? 2 : 3);
        // Too slow outranks a guess.
        const int column = !values.bSpeedOK ? 2 : guess ? 0 : 1;
        values.Result = QStringLiteral("GOAL");
        values.sSpeedAcc = !values.bSpeedOK ? QStringLiteral("Too Slow")
                           : guess          ? QStringLiteral("Guess")
                                            : QStringLiteral("OK");
        values.sLblFull = QString::fromLatin1(kTexts[row][column]);
        values.sHeightAcc = heightMatch ? QStringLiteral("Correct") : QStringLiteral("Incorrect");
        values.sSideAcc = sideMatch ? QStringLiteral("Correct") : QStringLiteral("Incorrect");
        ++counters.G_lGameGoals;
    }
    ++counters.G_lGameTrials;
}
