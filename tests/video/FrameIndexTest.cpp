#include "FrameIndex.h"

#include <gtest/gtest.h>

TEST(FrameIndex, Mpeg4FramesAreShownInPresentationOrder)
{
    const struct
    {
        std::string types;
        std::vector<long> order;
    } cases[] = {
        {"IPPP", {0, 1, 2, 3}},
        {"IPBBPBB", {0, 3, 1, 2, 6, 4, 5}},
        {"IPBIBB", {0, 2, 1, 5, 3, 4}},
        {"I", {0}},
        {"IB", {1, 0}},
    };
    for (const auto &c : cases) {
        const std::vector<char> types(c.types.begin(), c.types.end());
        EXPECT_EQ(PresentationOrderFromFrameTypes(types), c.order) << c.types;
    }
}

TEST(FrameIndex, Mpeg4FrameTypeComesFromThePictureHeader)
{
    const uint8_t intra[] = {0, 0, 1, 0xB0, 1, 0, 0, 1, 0xB6, 0x10};
    const uint8_t bidirectional[] = {0, 0, 1, 0xB6, 0x80};
    const uint8_t none[] = {0, 0, 1, 0xB3, 0x40};
    EXPECT_EQ(Mpeg4FrameType(intra, sizeof intra), 'I');
    EXPECT_EQ(Mpeg4FrameType(bidirectional, sizeof bidirectional), 'B');
    EXPECT_EQ(Mpeg4FrameType(none, sizeof none), 0);
}
