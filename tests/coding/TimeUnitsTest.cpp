/*
 * Checks how video frames become milliseconds, for times within a trial and for durations. A trial
 * onset is converted first, and event times are then taken relative to that value in milliseconds.
 * Times pass through the NTSC snap, which pulls values one off the x00, x33, x67 grid back onto
 * it, while durations come straight from the frame difference. Expected values are exact, so the
 * order of rounding, subtracting and snapping matters.
 */
#include "TimeUnits.h"

#include <gtest/gtest.h>

namespace {

const QString kNtsc = QStringLiteral("NTSC");
const QString kPal = QStringLiteral("PAL");

} // namespace

TEST(FrameMs, NtscIsTheSinglePrecisionValueAndPalIs40)
{
    ASSERT_TRUE(FrameMs(kNtsc));
    EXPECT_EQ(*FrameMs(kNtsc), 33.33333206176758);
    // The two differ by about 0.0000013 ms a frame, too little to see in short trials but enough
    // to change a rounded result after 200000 frames.
    EXPECT_NE(*FrameMs(kNtsc), 100.0 / 3.0);
    EXPECT_EQ(FrameMs(kPal), 40.0);
    // The name must match exactly: lower case or a leading blank makes the standard unknown.
    for (const char *other : {"ERROR", "", "ntsc", "pal", " NTSC"})
        EXPECT_FALSE(FrameMs(QString::fromLatin1(other))) << other;
}

TEST(RoundGenericMS, NtscSnapsTheLastTwoDigitsOntoTheFrameGrid)
{
    // Only near misses move: 34 goes to 33, 66 to 67, 99 to 100 and 101 to 100, while 2, 10 and
    // 12345 stay. Negative values mirror this, except that -1 stays although 1 becomes 0.
    const struct
    {
        long ms;
        long snapped;
    } cases[] = {
        {0, 0},
        {1, 0},
        {2, 2},
        {10, 10},
        {33, 33},
        {34, 33},
        {66, 67},
        {67, 67},
        {99, 100},
        {100, 100},
        {101, 100},
        {134, 133},
        {166, 167},
        {199, 200},
        {1134, 1133},
        {2066, 2067},
        {2999, 3000},
        {1001, 1000},
        {3333, 3333},
        {3367, 3367},
        {12345, 12345},
        {99999, 100000},
        {-34, -33},
        {-66, -67},
        {-166, -167},
        {-101, -100},
        {-1, -1},
        {-2, -2},
        {-33, -33},
        {-1034, -1033},
        // Left open by the rule: a negative x99 moves away from zero as a positive one does.
        {-99, -100},
        {-199, -200},
        {-2999, -3000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RoundGenericMS(c.ms, kNtsc), c.snapped) << c.ms;
}

TEST(RoundGenericMS, PalPassesEveryValueAndOtherStandardsGiveZero)
{
    for (long ms : {0L, 1L, 34L, 66L, 99L, 1134L, -34L, -101L, 2147483599L}) {
        EXPECT_EQ(RoundGenericMS(ms, kPal), ms) << ms;
        EXPECT_EQ(RoundGenericMS(ms, QStringLiteral("ERROR")), 0) << ms;
        EXPECT_EQ(RoundGenericMS(ms, QString()), 0) << ms;
    }
}

TEST(RoundGenericMS, LargestWholeNumbersStayInThirtyTwoBits)
{
    // The highest value ending in 99 that fits 32 bits, so the step up by one still fits. The
    // maximum itself ends in 47 and isn't moved.
    EXPECT_EQ(RoundGenericMS(2147483599L, kNtsc), 2147483600L);
    EXPECT_EQ(RoundGenericMS(2147483647L, kNtsc), 2147483647L);
    EXPECT_EQ(RoundGenericMS(-2147483599L, kNtsc), -2147483600L);
}

TEST(TrialTimes, NtscOnsetAtFrame100)
{
    const std::optional<long> onsetMs = TrialOnsetMs(100, kNtsc);
    // An assertion that stops the test, since the optional is dereferenced below.
    ASSERT_EQ(onsetMs, 3333);
    const struct
    {
        double frame;
        long ms;
    } cases[] = {{100, 0}, {101, 33}, {102, 67}, {103, 100}, {98, -67}, {99, -33}, {130, 1000}};
    // Frame 101 is 3367 ms, 34 after the onset, which snaps to 33. Frame 98 is 3267 ms, 66 before
    // it, which snaps to -67.
    for (const auto &c : cases)
        EXPECT_EQ(EventTimeMs(c.frame, *onsetMs, kNtsc), c.ms) << "frame " << c.frame;
}

TEST(TrialTimes, MotorPhasesFromAnOnsetAtFrame30)
{
    // NTSC: phase 1 on at 30, its offset at 34, phase 2's offset at 35.
    const std::optional<long> ntscOnset = TrialOnsetMs(30, kNtsc);
    ASSERT_EQ(ntscOnset, 1000);
    EXPECT_EQ(EventTimeMs(30, *ntscOnset, kNtsc), 0);
    EXPECT_EQ(EventTimeMs(34, *ntscOnset, kNtsc), 133);
    EXPECT_EQ(EventTimeMs(35, *ntscOnset, kNtsc), 167);

    // PAL: trial onset at 25, a phase offset at 27.
    const std::optional<long> palOnset = TrialOnsetMs(25, kPal);
    ASSERT_EQ(palOnset, 1000);
    EXPECT_EQ(EventTimeMs(27, *palOnset, kPal), 80);
    EXPECT_EQ(TrialOnsetMs(100, kPal), 4000);
    EXPECT_EQ(EventTimeMs(101, 4000, kPal), 40);
}

TEST(TrialTimes, GazeOffsetPressStoresTheFrameAfterTheOneOnScreen)
{
    const long ntscOnset = *TrialOnsetMs(30, kNtsc);
    EXPECT_EQ(EventTimeMs(40, ntscOnset, kNtsc), 333);
    const long offFrame = GazeOffsetFrame(45);
    EXPECT_EQ(offFrame, 46);
    // Frame 46 is 1533 ms, less the onset of 1000. The frame on screen, 45, would have given 500.
    EXPECT_EQ(EventTimeMs(offFrame, ntscOnset, kNtsc), 533);

    const long palOnset = *TrialOnsetMs(25, kPal);
    EXPECT_EQ(GazeOffsetFrame(30), 31);
    EXPECT_EQ(EventTimeMs(GazeOffsetFrame(30), palOnset, kPal), 240);
}

TEST(TrialTimes, FramesAndFrameProductsRoundHalfToEven)
{
    // The frame is rounded before one is added: 44.5 goes to the even 44 and gives 45, 45.5 goes
    // to 46 and gives 47.
    EXPECT_EQ(GazeOffsetFrame(45.4), 46);
    EXPECT_EQ(GazeOffsetFrame(44.5), 45);
    EXPECT_EQ(GazeOffsetFrame(45.5), 47);
    // PAL: 1/16 frame is 2.5 ms and 3/16 frame 7.5 ms.
    EXPECT_EQ(TrialOnsetMs(0.0625, kPal), 2);
    // Sixteenths are exact in binary, so the product is a true tie and 7.5 goes to the even 8.
    EXPECT_EQ(TrialOnsetMs(0.1875, kPal), 8);
    EXPECT_EQ(EventTimeMs(0.0625, 0, kPal), 2);
}

TEST(TrialTimes, RebasedOffsetIsSnappedBeforeTheOnsetIsTakenOff)
{
    // Whole NTSC frames land on x00, x33 or x67, where snapping twice changes nothing.
    for (double F : {31.0, 34.0, 35.0, 101.0, 1000.0})
        EXPECT_EQ(RebasedOffsetMs(F, 1000, kNtsc), EventTimeMs(F, 1000, kNtsc)) << F;
    EXPECT_EQ(RebasedOffsetMs(27, 1000, kPal), 80);

    // A video time of 2001 ms against the onset of frame 58 (1933): snapped first it is 2000,
    // 67 ms on; taken off at once it is 68 ms, which the snap leaves alone.
    ASSERT_EQ(TrialOnsetMs(58, kNtsc), 1933);
    // About frame 60.03. Dividing by the same frame length that the conversion multiplies by
    // brings the product back to 2001.
    const double F = 2001 / *FrameMs(kNtsc);
    EXPECT_EQ(RebasedOffsetMs(F, 1933, kNtsc), 67);
    EXPECT_EQ(EventTimeMs(F, 1933, kNtsc), 68);
}

TEST(TrialTimes, NothingIsConvertedWithoutAKnownStandard)
{
    for (const QString &standard : {QStringLiteral("ERROR"), QString()}) {
        // These give an empty optional, not the 0 that RoundGenericMS returns for the same
        // standards, so a caller can tell failure from a time of zero.
        EXPECT_FALSE(TrialOnsetMs(30, standard));
        EXPECT_FALSE(EventTimeMs(34, 1000, standard));
        EXPECT_FALSE(RebasedOffsetMs(34, 1000, standard));
        EXPECT_FALSE(DurationMs(30, 34, standard));
        EXPECT_FALSE(GazeDurationMs(30, 34, standard));
    }
}

TEST(Durations, AreTakenFromFramesAndNeverSnapped)
{
    const struct
    {
        const char *standard;
        long on;
        long off;
        long motorMs;
        // A gaze that ends before it starts lasts 0, while a motor phase keeps the negative value:
        // 34 to 30 gives -133 and 0.
        long gazeMs;
    } cases[] = {
        {"NTSC", 30, 34, 133, 133},
        {"NTSC", 30, 32, 67, 67},
        {"NTSC", 30, 31, 33, 33},
        {"NTSC", 30, 30, 0, 0},
        {"NTSC", 0, 3, 100, 100},
        {"NTSC", 34, 30, -133, 0},
        {"NTSC", 46, 40, -200, 0},
        {"PAL", 25, 28, 120, 120},
        {"PAL", 28, 25, -120, 0},
        // The single-precision frame: 100/3 ms would give 6666667.
        {"NTSC", 0, 200000, 6666666, 6666666},
    };
    for (const auto &c : cases) {
        const QString standard = QString::fromLatin1(c.standard);
        // The longest case also shows that nothing is snapped: 6666666 ends in 66, which the NTSC
        // snap would turn into 6666667.
        EXPECT_EQ(DurationMs(c.on, c.off, standard), c.motorMs)
            << c.standard << " " << c.on << ".." << c.off;
        EXPECT_EQ(GazeDurationMs(c.on, c.off, standard), c.gazeMs)
            << c.standard << " " << c.on << ".." << c.off;
    }
}
