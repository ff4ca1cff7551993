/*
 * Regroups encoder packets into packed chunks. Add holds back a reference picture and collects the
 * B-frames that follow it; the next packet that is not a B-frame closes the group through Finish.
 * The caller must therefore call Finish once more after the last packet, or the final group is
 * lost.
 */
#include "PackedBFrames.h"

extern "C" {
#include <libavutil/common.h>
}

#include <algorithm>
#include <string_view>

namespace {

constexpr uint8_t kPictureStart = 0xB6;
constexpr uint8_t kUserDataStart = 0xB2;
// Build 1393 of DivX 5.03, with the closing "p" that marks a packed stream.
constexpr std::string_view kPackedUserData = "DivX503b1393p";

// Where the first picture header of a packet starts, or size when it has none.
int FirstPicture(const uint8_t *data, int size)
{
    for (int i = 0; i + 3 < size; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1 && data[i + 3] == kPictureStart)
            return i;
    }
    return size;
}

bool IsBFrame(const uint8_t *data, int size)
{
    const int start = FirstPicture(data, size);
    // The top two bits after the start code are the picture type, and 2 means B. A packet without
    // a picture header counts as a reference.
    return start + 4 < size && (data[start + 4] >> 6) == 2;
}

// Collects bits most significant first, so Put(1, 2) appends 0 and then 1.
class BitWriter
{
public:
    void Put(unsigned value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i) {
            if (m_used == 0)
                m_bytes.push_back(0);
            m_bytes.back() |= uint8_t(((value >> i) & 1) << (7 - m_used));
            m_used = (m_used + 1) % 8;
        }
    }
    // A zero bit, then ones up to the byte's end, as before every start code.
    std::vector<uint8_t> Stuffed()
    {
        // On a byte boundary this still adds a whole byte, 0x7F.
        Put(0, 1);
        while (m_used != 0)
            Put(1, 1);
        return m_bytes;
    }

private:
    std::vector<uint8_t> m_bytes;
    int m_used = 0;
};

} // namespace

// The time field must hold values up to den - 1: for 1/25 that is 24, which takes 5 bits. The
// inner max keeps av_log2 away from zero.
BFramePacker::BFramePacker(AVRational timeBase)
    : m_timeBits(std::max(1, av_log2(unsigned(std::max(2, timeBase.den)) - 1) + 1))
{}

std::vector<uint8_t> BFramePacker::NotCodedPicture() const
{
    BitWriter bits;
    for (const unsigned byte : {0u, 0u, 1u, unsigned(kPictureStart)})
        bits.Put(byte, 8);
    bits.Put(1, 2); // a P picture
    bits.Put(0, 1); // no whole second passes
    bits.Put(1, 1); // marker
    bits.Put(0, m_timeBits);
    bits.Put(1, 1); // marker
    bits.Put(0, 1); // not coded
    return bits.Stuffed();
}

std::vector<PackedChunk> BFramePacker::Add(const uint8_t *data, int size, bool key)
{
    if (IsBFrame(data, size)) {
        m_bFrames.emplace_back(data, data + size);
        return {};
    }
    // The held group has to leave before the new reference overwrites it.
    std::vector<PackedChunk> chunks = Finish();
    m_reference.assign(data, data + size);
    m_referenceKey = key;
    if (key) {
        std::vector<uint8_t> userData = {0, 0, 1, kUserDataStart};
        userData.insert(userData.end(), kPackedUserData.begin(), kPackedUserData.end());
        // User data belongs ahead of the picture header, after any stream headers in the packet.
        m_reference.insert(m_reference.begin() + FirstPicture(data, size), userData.begin(),
                           userData.end());
    }
    return chunks;
}

std::vector<PackedChunk> BFramePacker::Finish()
{
    std::vector<PackedChunk> chunks;
    if (m_reference.empty())
        return chunks;
    // A reference R with B-frames B1 and B2 gives R+B1, B2 and the uncoded picture: three chunks
    // for three pictures, so the frame count is kept.
    chunks.push_back({m_reference, m_referenceKey});
    if (!m_bFrames.empty()) {
        std::vector<uint8_t> &first = chunks.front().data;
        first.insert(first.end(), m_bFrames.front().begin(), m_bFrames.front().end());
        for (std::size_t i = 1; i < m_bFrames.size(); ++i)
            chunks.push_back({m_bFrames[i], false});
        chunks.push_back({NotCodedPicture(), false});
    }
    m_reference.clear();
    m_bFrames.clear();
    return chunks;
}
