#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// One picture header (VOP) of an MPEG-4 part 2 packet.
struct Mpeg4Picture
{
    char type = 0;     // 'I', 'P', 'B' or 'S'
    bool coded = true; // false for a placeholder that shows no picture of its own (an N-VOP)
};

// Follows an MPEG-4 part 2 stream packet by packet the way libavcodec's decoder does, and says
// which picture each packet decodes to. DivX and Xvid "packed" streams keep a B-frame in the
// chunk of the reference before it; the decoder holds it back and decodes it in place of the
// next chunk, whose own picture it then holds in turn (or drops, for the placeholder that ends a
// packed run).
class Mpeg4PictureSequence
{
public:
    // The stream's global headers, when the container keeps them apart from the packets.
    void ReadHeaders(const uint8_t *data, int size);
    // The picture the decoder makes of the next packet, or nothing for a packet without one.
    std::optional<Mpeg4Picture> Decode(const uint8_t *data, int size);
    // Whether a picture of an earlier packet is waiting: decoding can't start afresh here.
    bool holding() const { return m_held.has_value(); }
    bool packed() const { return m_packed; }

    // The picture headers of a packet, in order.
    std::vector<Mpeg4Picture> Pictures(const uint8_t *data, int size);

private:
    int m_timeBits = 4; // what libavcodec assumes before a layer header says otherwise
    bool m_packed = false;
    std::optional<Mpeg4Picture> m_held;
};

// The presentation order of MPEG-4 part 2 frames from their coding types, for containers that
// keep only decode order: an I or P frame is shown after the B frames that follow it.
std::vector<long> PresentationOrderFromFrameTypes(const std::vector<char> &types);
