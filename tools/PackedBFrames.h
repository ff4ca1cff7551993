#pragma once

extern "C" {
#include <libavutil/rational.h>
}

#include <cstdint>
#include <vector>

// One chunk of a packed MPEG-4 part 2 stream.
struct PackedChunk
{
    std::vector<uint8_t> data;
    bool key = false;
};

// Packs MPEG-4 part 2 pictures the way DivX and Xvid wrote them for AVI, one chunk per frame
// time with no decoding delay: a reference picture travels with the first B-frame after it, each
// further B-frame takes a chunk of its own, and a chunk holding a picture that is not coded (an
// N-VOP) stands where the reference is shown. Keyframes carry the DivX user data that tells
// decoders the stream is packed.
class BFramePacker
{
public:
    // The encoder's time base, which sets the width of a picture's time field.
    explicit BFramePacker(AVRational timeBase);

    // Takes the next packet in decoding order and returns the chunks it completes.
    std::vector<PackedChunk> Add(const uint8_t *data, int size, bool key);
    // The chunks of the pictures still held.
    std::vector<PackedChunk> Finish();

private:
    std::vector<uint8_t> NotCodedPicture() const;

    int m_timeBits;
    std::vector<uint8_t> m_reference;
    bool m_referenceKey = false;
    std::vector<std::vector<uint8_t>> m_bFrames;
};
