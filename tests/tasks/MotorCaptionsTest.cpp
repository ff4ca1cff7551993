#include "QStringPrinter.h"

#include "MotorCaptions.h"

#include <gtest/gtest.h>

TEST(MotorCaptions, NameIsJoinedAndCutByItsWidth)
{
    const struct
    {
        const char *name;
        const char *stem;
    } cases[] = {
        {"Backswing", "Backswing"},        // score 1: w and i cancel
        {"Ball Release", "BallRelease"},   // score -1
        {"Take Off Phase", "TakeOffPhas"}, // 11 positions examined, score 3
        {"Arm swing", "armswing"},         // position 9 past the end counts: score 4
        {"MMWW", "mmww"},                  // score 8
        {"Phase 1", "Phase1"},             // P, 1 and the empty 7th position: score 3
        {"ball release", "BallRelease"},   // every word upper-cased
        {"release", "release"},            // no space: taken unchanged
        {"backswinging", "backswingin"},   // low score, cut to 11
        {"Wind up", "WindUp"},             // score exactly 3
        {"Maximum Wind Up", "maximumw"},   // score 4, cut to 8 in lower case
        {"a  bit", "ABit"},                // every space dropped
        {" lead", "Lead"},
        {"12345678901", "12345678"}, // digits count as capitals
        {"Hit", "Hit"},
        {"HIT", "HIT"}, // score exactly 3
        {"HITS", "hits"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MotorCaptionStem(c.name), c.stem) << c.name;
}
