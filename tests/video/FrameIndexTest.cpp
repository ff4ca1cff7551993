/*
 * Checks the order and the types read from MPEG-4 pictures, using type strings and hand-built
 * bytes instead of video files. Chunks go through an Mpeg4PictureSequence in decoding order, and
 * since it carries state from one chunk to the next, each packed or unpacked case starts with a
 * fresh one.
 */
#include "Mpeg4Pictures.h"

#include <gtest/gtest.h>

TEST(FrameIndex, Mpeg4FramesAreShownInPresentationOrder)
{
    const struct
    {
        std::string types;
        // The place in presentation order of each frame, listed in decoding order. In IPBB the P
        // is decoded second but shown after both B-frames, so its entry is 3.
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
    // The type is in the top two bits after the B6 start code: 0x10 gives 0, an I, and 0x80 gives
    // 2, a B. The last packet has no such start code, hence no picture.
    const std::vector<uint8_t> intra = {0, 0, 1, 0xB0, 1, 0, 0, 1, 0xB6, 0x10};
    const std::vector<uint8_t> bidirectional = {0, 0, 1, 0xB6, 0x80};
    const std::vector<uint8_t> none = {0, 0, 1, 0xB3, 0x40};
    Mpeg4PictureSequence sequence;
    const auto typeOf = [&](const std::vector<uint8_t> &packet) {
        const auto picture = sequence.Decode(packet.data(), int(packet.size()));
        return picture ? picture->type : 0;
    };
    EXPECT_EQ(typeOf(intra), 'I');
    EXPECT_EQ(typeOf(bidirectional), 'B');
    EXPECT_EQ(typeOf(none), 0);
}

namespace {

// A picture header with a 5-bit time field (a layer of 25 ticks a second): type, no whole
// second, marker, time, marker, then whether it is coded, padded with ones.
std::vector<uint8_t> Picture(unsigned type, bool coded)
{
    // The type fills bits 15 and 14, the time bits 11 to 7 and the coded flag bit 5. An uncoded P
    // gives 0x505F, a coded one 0x507F. The positions hold only for a 5-bit time field.
    const unsigned bits =
        type << 14 | 0u << 13 | 1u << 12 | 0u << 7 | 1u << 6 | unsigned(coded) << 5 | 0x1F;
    return {0, 0, 1, 0xB6, uint8_t(bits >> 8), uint8_t(bits), 0x55, 0x55, 0x55, 0x55};
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> joined;
    for (const auto &part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// A video object layer of 25 ticks a second, and the user data of a packed DivX stream.
const std::vector<uint8_t> kLayer = {0, 0, 1, 0x20, 0x00, 0x84, 0x40, 0x06, 0x7F};
const std::vector<uint8_t> kPackedUserData = {0,   0,   1,   0xB2, 'D', 'i', 'v', 'X', '5',
                                              '0', '3', 'b', '1',  '3', '9', '3', 'p'};

} // namespace

TEST(FrameIndex, PackedChunksDecodeToOnePictureEachAsTheDecoderSeesThem)
{
    const auto I = Picture(0, true), P = Picture(1, true), B = Picture(2, true);
    // An uncoded P, the placeholder that lets a held B-frame out.
    const auto N = Picture(1, false);
    // In the first case the chunk of P and B returns P and holds B, and the placeholder then
    // returns B. With two B-frames, the lone B chunk returns the held one and is held in its turn,
    // so holding stays 1 until the placeholder.
    const struct
    {
        const char *name;
        bool packed;
        std::vector<std::vector<uint8_t>> chunks;
        std::string pictures; // what each chunk decodes to, '-' for none
        std::string holding;  // whether a picture is held before each chunk
    } cases[] = {
        {"one B-frame",
         true,
         {Join({kLayer, I}), Join({P, B}), N, Join({P, B}), N},
         "IPBPB",
         "00101"},
        {"two B-frames", true, {Join({kLayer, I}), Join({P, B}), B, N, P}, "IPBBP", "00110"},
        {"a placeholder on its own is no picture", true, {Join({kLayer, I}), N, P}, "I-P", "000"},
        {"unpacked: the second picture is lost",
         false,
         {Join({kLayer, I}), Join({P, B}), N},
         "IP-",
         "000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Mpeg4PictureSequence sequence;
        if (c.packed)
            sequence.ReadHeaders(kPackedUserData.data(), int(kPackedUserData.size()));
        std::string pictures, holding;
        for (const auto &chunk : c.chunks) {
            // Read before Decode, which can change it.
            holding += sequence.holding() ? '1' : '0';
            const auto picture = sequence.Decode(chunk.data(), int(chunk.size()));
            pictures += picture ? picture->type : '-';
        }
        EXPECT_EQ(pictures, c.pictures);
        EXPECT_EQ(holding, c.holding);
        // Two pictures in one chunk don't make a stream packed: the unpacked case has such a chunk
        // and must still report false.
        EXPECT_EQ(sequence.packed(), c.packed);
    }
}
