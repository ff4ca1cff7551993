#include "Mpeg4Pictures.h"

#include "BitReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr uint8_t kLayerFirst = 0x20;
constexpr uint8_t kLayerLast = 0x2F;
constexpr uint8_t kVisualObjectSequence = 0xB0;
constexpr uint8_t kUserData = 0xB2;
constexpr uint8_t kPicture = 0xB6;
// A chunk whose rest is shorter than this holds no further picture for the decoder.
constexpr int kShortestRest = 8;

// Where each start code (00 00 01 xx) of data begins.
std::vector<int> StartCodes(const uint8_t *data, int size)
{
    std::vector<int> starts;
    for (int i = 0; i + 3 < size; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            starts.push_back(i);
            i += 2;
        }
    }
    return starts;
}

// The width of a picture's time field, from a video object layer header (after its start code).
std::optional<int> LayerTimeBits(const uint8_t *data, int size)
{
    BitReader bits(data, size);
    bits.Get(1); // random access
    bits.Get(8); // object type
    unsigned version = 1;
    if (bits.Get(1)) {
        version = bits.Get(4);
        bits.Get(3);
    }
    if (bits.Get(4) == 15) // extended pixel aspect
        bits.Get(16);
    if (bits.Get(1)) { // control parameters
        bits.Get(3);
        if (bits.Get(1)) // buffer parameters
            bits.Get(79);
    }
    const unsigned shape = bits.Get(2);
    if (shape == 3 && version != 1)
        bits.Get(4);
    bits.Get(1); // marker
    const unsigned resolution = bits.Get(16);
    if (bits.ended() || resolution == 0)
        return std::nullopt;
    int width = 1;
    while ((1u << width) < resolution)
        ++width;
    return width;
}

// Whether user data names a packed DivX stream, as libavcodec reads it.
bool NamesPackedStream(const uint8_t *data, int size)
{
    char text[256] = {};
    std::memcpy(text, data, std::size_t(std::clamp(size, 0, int(sizeof text) - 1)));
    int version = 0;
    int build = 0;
    char last = 0;
    int fields = std::sscanf(text, "DivX%dBuild%d%c", &version, &build, &last);
    if (fields < 2)
        fields = std::sscanf(text, "DivX%db%d%c", &version, &build, &last);
    return fields == 3 && last == 'p';
}

} // namespace

void Mpeg4PictureSequence::ReadHeaders(const uint8_t *data, int size)
{
    const std::vector<int> starts = StartCodes(data, size);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int body = starts[i] + 4;
        const int end = i + 1 < starts.size() ? starts[i + 1] : size;
        if (body > size)
            break;
        const uint8_t code = data[starts[i] + 3];
        if (code >= kLayerFirst && code <= kLayerLast) {
            if (const auto bits = LayerTimeBits(data + body, end - body))
                m_timeBits = *bits;
        } else if (code == kUserData && NamesPackedStream(data + body, end - body)) {
            m_packed = true;
        }
    }
}

std::vector<Mpeg4Picture> Mpeg4PictureSequence::Pictures(const uint8_t *data, int size)
{
    std::vector<Mpeg4Picture> pictures;
    for (const int start : StartCodes(data, size)) {
        if (start + 4 >= size || data[start + 3] != kPicture)
            continue;
        BitReader bits(data + start + 4, size - start - 4);
        Mpeg4Picture picture;
        picture.type = "IPBS"[bits.Get(2)];
        while (bits.Get(1) && !bits.ended()) {
        }
        bits.Get(1); // marker
        bits.Get(m_timeBits);
        bits.Get(1); // marker
        picture.coded = bits.Get(1) == 1 || bits.ended();
        pictures.push_back(picture);
    }
    return pictures;
}

std::optional<Mpeg4Picture> Mpeg4PictureSequence::Decode(const uint8_t *data, int size)
{
    ReadHeaders(data, size);
    const std::vector<Mpeg4Picture> pictures = Pictures(data, size);
    const std::vector<int> starts = StartCodes(data, size);
    // A held picture is dropped when a new sequence begins.
    if (m_held && !starts.empty() && data[starts.front() + 3] == kVisualObjectSequence)
        m_held.reset();

    std::optional<Mpeg4Picture> decoded;
    std::size_t next = 1; // the packet's picture the decoder may hold next
    int rest = 0;         // the bytes from that picture on
    if (m_held) {
        decoded = m_held;
        next = 0;
        rest = size;
    } else if (!pictures.empty()) {
        decoded = pictures.front();
        int second = size;
        int seen = 0;
        for (const int start : starts) {
            if (start + 3 < size && data[start + 3] == kPicture && seen++ == 1) {
                second = start;
                break;
            }
        }
        rest = size - second;
    }
    m_held.reset();
    // Only an I or B picture is held back, and only in a stream that says it is packed.
    if (m_packed && next < pictures.size() && rest >= kShortestRest &&
        (pictures[next].type == 'I' || pictures[next].type == 'B'))
        m_held = pictures[next];
    if (decoded && !decoded->coded)
        return std::nullopt;
    return decoded;
}

std::vector<long> PresentationOrderFromFrameTypes(const std::vector<char> &types)
{
    std::vector<long> order(types.size(), -1);
    long next = 0;
    long pending = -1;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] == 'B') {
            order[i] = next++;
            continue;
        }
        if (pending >= 0)
            order[std::size_t(pending)] = next++;
        pending = long(i);
    }
    if (pending >= 0)
        order[std::size_t(pending)] = next++;
    return order;
}
