/*
 * Checks rounding and the conversions between numbers and text against exact expected results.
 * Halves go to the even neighbour, also when text is read as a whole number, and text that isn't
 * wholly a number must give no value rather than 0.
 */
#include "NumberText.h"
#include "Rounding.h"

#include <gtest/gtest.h>

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const struct
    {
        double value;
        // For -0.5 a negative zero passes too, since it compares equal to 0.
        double whole;
    } cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},   {12.5, 12},  {13.5, 14},
                 {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
    for (const auto &c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.whole) << c.value;
    EXPECT_EQ(RoundHalfEven(29.965, 2), 29.96);
    EXPECT_EQ(RoundHalfEven(25.0, 2), 25.0);
    EXPECT_EQ(RoundToLong(3333.5), 3334);
    EXPECT_EQ(RoundToLong(3334.5), 3334);
}

TEST(NumberText, DefaultConversionDropsTrailingZerosAndUsesAPoint)
{
    EXPECT_EQ(SingleToText(33.333332f), "33.33333");
    EXPECT_EQ(SingleToText(29.97f), "29.97");
    EXPECT_EQ(SingleToText(12.5f), "12.5");
    EXPECT_EQ(SingleToText(25.0f), "25");
    EXPECT_EQ(SingleToText(-0.25f), "-0.25");
    EXPECT_EQ(DoubleToText(100.0 / 3.0), "33.3333333333333");
    // As a double the sum is 0.30000000000000004; at 15 significant digits that is 0.3.
    EXPECT_EQ(DoubleToText(0.1 + 0.2), "0.3");
    EXPECT_EQ(WholeToText(-42), "-42");
}

TEST(NumberText, OnlyPlainNumbersAreNumbers)
{
    const struct
    {
        const char *text;
        // Empty means refused, unlike ".5", which rounds to 0. 99999999999 is refused even where
        // long has 64 bits.
        std::optional<long> whole;
    } cases[] = {{"3", 3},     {" 12 ", 12},        {"-7", -7},    {"+4", 4},   {"2.5", 2},
                 {"3.5", 4},   {"abc", {}},         {"", {}},      {"1,5", {}}, {"3a", {}},
                 {"0x10", {}}, {"99999999999", {}}, {"1e3", 1000}, {".5", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(TextToWhole(QString::fromLatin1(c.text)), c.whole) << c.text;
}
