/*
 * Walks an ISO media file's nested boxes down to one track's sample table and expands its
 * run-length coded composition offsets into one value per sample. Each step narrows the byte
 * range: a box found in its parent becomes the parent of the next search. Everything shares one
 * open file and moves its position, so each read seeks first. A missing box, short read or count
 * that disagrees ends in no result instead of a partial one.
 */
#include "SampleTable.h"

#include <QFile>
#include <QtEndian>

#include <array>

namespace {

// Packs the letters big-endian, as the type field is read from the file: "moov" gives 0x6d6f6f76.
constexpr uint32_t Tag(const char (&name)[5])
{
    return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 |
           uint32_t(uint8_t(name[2])) << 8 | uint32_t(uint8_t(name[3]));
}

struct Box
{
    uint32_t type = 0;
    int64_t body = 0; // where its contents start
    int64_t end = 0;
};

// The boxes from `from` to `to`, read one header at a time.
std::vector<Box> Boxes(QFile &file, int64_t from, int64_t to)
{
    std::vector<Box> boxes;
    for (int64_t at = from; at + 8 <= to;) {
        if (!file.seek(at))
            break;
        // Sixteen bytes cover the long header too; near the end of the file the eight of a short
        // one are enough.
        const QByteArray header = file.read(16);
        if (header.size() < 8)
            break;
        const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
        int64_t size = qFromBigEndian<uint32_t>(bytes);
        Box box{qFromBigEndian<uint32_t>(bytes + 4), at + 8, 0};
        // A 32-bit size of 1 means the real size follows in 64 bits, moving the contents to 16
        // bytes in; 0 means the box runs to the end of its parent.
        if (size == 1 && header.size() == 16) {
            size = int64_t(qFromBigEndian<quint64>(bytes + 8));
            box.body = at + 16;
        } else if (size == 0) {
            size = to - at;
        }
        // A size smaller than its own header would keep the walk from advancing. The boxes found
        // before a bad one are still returned.
        if (size < box.body - at || at + size > to)
            break;
        box.end = at + size;
        boxes.push_back(box);
        at = box.end;
    }
    return boxes;
}

std::optional<Box> Find(QFile &file, const Box &parent, uint32_t type)
{
    for (const Box &box : Boxes(file, parent.body, parent.end)) {
        if (box.type == type)
            return box;
    }
    return std::nullopt;
}

// May come back empty or short, so callers check the size before reading fields.
QByteArray Contents(QFile &file, const Box &box)
{
    return file.seek(box.body) ? file.read(box.end - box.body) : QByteArray();
}

std::optional<int> TrackId(QFile &file, const Box &track)
{
    const auto header = Find(file, track, Tag("tkhd"));
    if (!header)
        return std::nullopt;
    const QByteArray bytes = Contents(file, *header);
    // Version 1 stores its two times in 64 bits, so the id follows 4 + 8 + 8 bytes instead of 4 +
    // 4 + 4.
    const int at = !bytes.isEmpty() && bytes[0] == 1 ? 20 : 12;
    if (bytes.size() < at + 4)
        return std::nullopt;
    return int(qFromBigEndian<uint32_t>(bytes.constData() + at));
}

} // namespace

std::optional<std::vector<int64_t>> ReadCompositionOffsets(const QString &path, int trackId,
                                                           int64_t sampleCount)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const Box whole{0, 0, file.size()};
    const auto movie = Find(file, whole, Tag("moov"));
    if (!movie || Find(file, *movie, Tag("mvex")))
        return std::nullopt;
    for (const Box &track : Boxes(file, movie->body, movie->end)) {
        // An unreadable id compares unequal to any number, so that track is passed over.
        if (track.type != Tag("trak") || TrackId(file, track) != trackId)
            continue;
        std::optional<Box> table = Find(file, track, Tag("mdia"));
        if (table)
            table = Find(file, *table, Tag("minf"));
        if (table)
            table = Find(file, *table, Tag("stbl"));
        if (!table)
            return std::nullopt;
        const auto sizes = Find(file, *table, Tag("stsz"));
        QByteArray sizeBytes;
        if (sizes && file.seek(sizes->body))
            sizeBytes = file.read(12);
        // Equality also proves sampleCount lies within 32 unsigned bits, before it sizes the
        // vector.
        if (sizeBytes.size() < 12 ||
            int64_t(qFromBigEndian<uint32_t>(sizeBytes.constData() + 8)) != sampleCount)
            return std::nullopt;
        std::vector<int64_t> offsets;
        offsets.reserve(std::size_t(sampleCount));
        const auto composition = Find(file, *table, Tag("ctts"));
        // Without this box, samples are presented at their decoding times.
        if (!composition) {
            offsets.assign(std::size_t(sampleCount), 0);
            return offsets;
        }
        const QByteArray bytes = Contents(file, *composition);
        if (bytes.size() < 8)
            return std::nullopt;
        const int64_t entries = qFromBigEndian<uint32_t>(bytes.constData() + 4);
        if (bytes.size() < 8 + entries * 8)
            return std::nullopt;
        for (int64_t i = 0; i < entries; ++i) {
            const char *entry = bytes.constData() + 8 + i * 8;
            const int64_t count = qFromBigEndian<uint32_t>(entry);
            // Read signed, as libavformat does, whatever the box's version says.
            const int64_t offset = qFromBigEndian<qint32>(entry + 4);
            // Checked before inserting, so a bad run can't grow the vector: with 5 samples and 2
            // filled, a run of 4 exceeds the 3 left.
            if (count > sampleCount - int64_t(offsets.size()))
                return std::nullopt;
            offsets.insert(offsets.end(), std::size_t(count), offset);
        }
        if (int64_t(offsets.size()) != sampleCount)
            return std::nullopt;
        return offsets;
    }
    return std::nullopt;
}
