/*
 * Passes hand-made measurement results to FVBoxes and compares the four texts it returns, once for
 * a found gaze and once for none.
 */
#include "FVBoxTexts.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Number and type are fixed at 2, as the boxes checked here depend on the times and the location.
FVResult Found(long on, long off, float dur, const char *location)
{
    FVResult result;
    result.G_lFVGazeIndex = 2;
    result.FVGaze = {QStringLiteral("2"), QString::fromLatin1(location), on, off, dur};
    return result;
}

void ExpectBoxes(const FVBoxTexts &boxes, const char *onset, const char *offset,
                 const char *duration, const char *location)
{
    EXPECT_EQ(boxes.onset, QString::fromLatin1(onset));
    EXPECT_EQ(boxes.offset, QString::fromLatin1(offset));
    EXPECT_EQ(boxes.duration, QString::fromLatin1(duration));
    EXPECT_EQ(boxes.location, QString::fromLatin1(location));
}

} // namespace

TEST(FVBoxes, FoundGazeShowsItsTimesInMsAndItsLocation)
{
    ExpectBoxes(FVBoxes(Found(333, 533, 200, "Ball*")), "Onset: 333 ms", "Offset: 533 ms",
                "Duration: 200 ms", "Ball*");
    ExpectBoxes(FVBoxes(Found(-200, 0, 200, "Rim*")), "Onset: -200 ms", "Offset: 0 ms",
                "Duration: 200 ms", "Rim*");
    // The duration keeps its fraction and is not recomputed from the times, which would give 134.
    ExpectBoxes(FVBoxes(Found(0, 134, 133.5f, "Ball*")), "Onset: 0 ms", "Offset: 134 ms",
                "Duration: 133.5 ms", "Ball*");
}

// The missing gaze is told by its record; its zero times leave onset and offset empty and not "0
// ms".
TEST(FVBoxes, NoFVShowsOnlyAZeroDurationWithoutUnit)
{
    FVResult none;
    none.FVGaze = {QStringLiteral("No FV"), QString(), 0, 0, 0};
    ExpectBoxes(FVBoxes(none), "", "", "Duration: 0", "");
}
