#include "FrameIndex.h"

#include "Mpeg4Pictures.h"
#include "PacketScan.h"
#include "SampleTable.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>

namespace {

// The pictures that decode: none before the first keyframe, whose references are missing
// (a recording that starts in the middle of a stream), nor those shown before it but decoded
// after it, which refer to pictures before it too. The rest keep their order, counted from 0.
void KeepDecodable(const std::vector<IndexedPacket> &packets, std::vector<long> &pictures,
                   std::vector<long> &order)
{
    const auto firstKey = std::find_if(packets.begin(), packets.end(),
                                       [](const IndexedPacket &packet) { return packet.key; });
    if (firstKey == packets.end())
        return;
    const long keyPacket = long(firstKey - packets.begin());
    const auto keyPicture = std::find(pictures.begin(), pictures.end(), keyPacket);
    const long keyRank =
        keyPicture == pictures.end() ? -1 : order[std::size_t(keyPicture - pictures.begin())];
    std::vector<std::pair<long, long>> kept; // rank, picture
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i] >= keyPacket && order[i] >= keyRank)
            kept.emplace_back(order[i], pictures[i]);
    }
    std::sort(kept.begin(), kept.end());
    std::vector<std::pair<long, long>> byDecode; // picture, rank
    for (std::size_t rank = 0; rank < kept.size(); ++rank)
        byDecode.emplace_back(kept[rank].second, long(rank));
    std::sort(byDecode.begin(), byDecode.end());
    pictures.clear();
    order.clear();
    for (const auto &[picture, rank] : byDecode) {
        pictures.push_back(picture);
        order.push_back(rank);
    }
}

double NominalFrameDuration(const AVFormatContext *format, const AVStream *stream,
                            const FrameIndex &index)
{
    // AVI's time base can be finer than its frames (H.264 muxed at twice the rate), so there
    // the frame rate is the stream's real one.
    const bool avi = TimestampsAreDecodeOrder(format);
    const AVRational first = avi ? stream->r_frame_rate : stream->avg_frame_rate;
    const AVRational second = avi ? stream->avg_frame_rate : stream->r_frame_rate;
    for (const AVRational rate : {first, second}) {
        if (rate.num > 0 && rate.den > 0)
            return av_q2d(av_inv_q(rate));
    }
    // No declared rate: the typical distance between presentation times.
    std::vector<int64_t> pts;
    for (const IndexedPacket &packet : index.packets) {
        if (packet.presentation >= 0 && packet.pts != AV_NOPTS_VALUE)
            pts.push_back(packet.pts);
    }
    std::sort(pts.begin(), pts.end());
    std::vector<int64_t> steps;
    for (std::size_t i = 1; i < pts.size(); ++i)
        steps.push_back(pts[i] - pts[i - 1]);
    if (steps.empty())
        return 0;
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() / 2), steps.end());
    return double(steps[steps.size() / 2]) * av_q2d(stream->time_base);
}

// The packets of an mp4 or QuickTime track from its sample tables: libavformat's index gives
// each sample's place, size, decoding time and key flag, the track's composition offsets its
// presentation time. Samples the file ends before are no pictures. False where the tables
// don't describe every sample exactly.
bool ReadSampleTables(AVStream *stream, const QString &path, std::vector<IndexedPacket> &packets,
                      FoundPictures &found)
{
    const int count = avformat_index_get_entries_count(stream);
    if (count <= 0)
        return false;
    const auto offsets = ReadCompositionOffsets(path, stream->id, count);
    if (!offsets)
        return false;
    const int64_t fileSize = QFileInfo(path).size();
    packets.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const AVIndexEntry *sample = avformat_index_get_entry(stream, i);
        if (!sample || sample->timestamp == AV_NOPTS_VALUE ||
            (i > 0 && sample->timestamp <= packets.back().dts))
            return false;
        IndexedPacket entry;
        entry.dts = sample->timestamp;
        entry.pts = sample->timestamp + (*offsets)[std::size_t(i)];
        entry.pos = sample->pos;
        entry.size = sample->size;
        entry.key = sample->flags & AVINDEX_KEYFRAME;
        entry.hasData = sample->size > 0 && sample->pos + sample->size <= fileSize;
        if (entry.hasData && !(sample->flags & AVINDEX_DISCARD_FRAME)) {
            found.packets.push_back(i);
            found.types.push_back(0);
            found.places.push_back(std::nullopt);
        }
        packets.push_back(entry);
    }
    return true;
}

// Of the first part of a stream, the pictures shown before every picture from the cut on, and the
// packets before the cut: nothing read later can be shown before them.
void KeepSettled(long cut, std::vector<long> &pictures, std::vector<long> &order,
                 std::vector<IndexedPacket> &packets)
{
    long settled = long(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i] >= cut)
            settled = std::min(settled, order[i]);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (order[i] < settled) {
            pictures[kept] = pictures[i];
            order[kept++] = order[i];
        }
    }
    pictures.resize(kept);
    order.resize(kept);
    packets.resize(std::size_t(cut));
}

bool IsQuickTimeFamily(const AVFormatContext *format)
{
    return std::string_view(format->iformat->name).substr(0, 4) == "mov,";
}

} // namespace

bool TimestampsAreDecodeOrder(const AVFormatContext *format)
{
    return std::string_view(format->iformat->name) == "avi";
}

bool MayReorder(const AVStream *stream)
{
    return stream->codecpar->video_delay > 0;
}

bool FrameIndex::IsPartOf(const FrameIndex &other) const
{
    auto starts = [](const auto &part, const auto &whole, auto same) {
        return part.size() <= whole.size() &&
               std::equal(part.begin(), part.end(), whole.begin(), same);
    };
    // The frames a packet decodes to are compared frame by frame.
    auto samePacket = [](IndexedPacket a, IndexedPacket b) {
        a.presentation = b.presentation = -1;
        return a == b;
    };
    return starts(decodeIndex, other.decodeIndex, std::equal_to<>()) &&
           starts(startFrame, other.startFrame, std::equal_to<>()) &&
           starts(startPacket, other.startPacket, std::equal_to<>()) &&
           starts(packets, other.packets, samePacket);
}

QString ArrangeFrames(const AVFormatContext *format, int streamIndex,
                      std::vector<IndexedPacket> packets, FoundPictures found,
                      std::optional<long> cut, FrameIndex &index)
{
    const AVStream *stream = format->streams[streamIndex];
    const AVCodecParameters *codec = stream->codecpar;
    const bool decodeOrderOnly = TimestampsAreDecodeOrder(format);
    const bool mpeg4 = codec->codec_id == AV_CODEC_ID_MPEG4;
    index = FrameIndex();
    index.packets = std::move(packets);
    index.complete = !cut;
    std::vector<long> &pictures = found.packets;
    const std::vector<char> &types = found.types;
    const std::vector<std::optional<int64_t>> &places = found.places;
    const bool bitstreamOrder = std::any_of(places.begin(), places.end(),
                                            [](const auto &place) { return place.has_value(); });
    if (pictures.empty())
        return cut ? QString() : QStringLiteral("the file holds no video frames");

    // Each picture's rank among the pictures shown, from whatever tells the order.
    auto ranksBy = [&](auto less) {
        std::vector<long> byOrder(pictures.size());
        std::iota(byOrder.begin(), byOrder.end(), 0);
        std::stable_sort(byOrder.begin(), byOrder.end(), less);
        std::vector<long> ranks(pictures.size());
        for (std::size_t rank = 0; rank < byOrder.size(); ++rank)
            ranks[std::size_t(byOrder[rank])] = long(rank);
        return ranks;
    };
    const auto pts = [&](long picture) {
        return index.packets[std::size_t(pictures[std::size_t(picture)])].pts;
    };
    std::vector<long> order(pictures.size());
    const bool allTimed = std::all_of(pictures.begin(), pictures.end(), [&](long p) {
        return index.packets[std::size_t(p)].pts != AV_NOPTS_VALUE;
    });
    const bool allPlaced = bitstreamOrder && std::all_of(places.begin(), places.end(),
                                                         [](const auto &place) { return place; });
    if (allTimed && !decodeOrderOnly) {
        order = ranksBy([&](long a, long b) { return pts(a) < pts(b); });
    } else if (mpeg4) {
        order = PresentationOrderFromFrameTypes(types);
    } else if (allPlaced) {
        order = ranksBy(
            [&](long a, long b) { return *places[std::size_t(a)] < *places[std::size_t(b)]; });
    } else if (MayReorder(stream)) {
        // Frames shown in another order than decoded, with nothing that says the order: any
        // guess would name frames wrongly.
        return QStringLiteral("the file does not say in which order its frames are shown");
    } else {
        std::iota(order.begin(), order.end(), 0);
    }
    KeepDecodable(index.packets, pictures, order);
    if (cut)
        KeepSettled(*cut, pictures, order, index.packets);
    else if (pictures.empty())
        return QStringLiteral(
            "the file looks incomplete: none of its pictures can be decoded, as when the start "
            "of a recording is missing");

    index.decodeIndex.assign(pictures.size(), -1);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        index.packets[std::size_t(pictures[i])].presentation = order[i];
        index.decodeIndex[std::size_t(order[i])] = pictures[i];
    }
    index.startFrame.assign(pictures.size(), 0);
    index.startPacket.assign(pictures.size(), 0);
    long lastKey = 0;
    for (long n = 0; n < index.count(); ++n) {
        if (index.packets[std::size_t(index.decodeIndex[std::size_t(n)])].key)
            lastKey = n;
        index.startFrame[std::size_t(n)] = lastKey;
        // The keyframe of frames that follow an edit list's start may itself be one of the
        // packets decoded for reference only: decoding starts at the last key packet before.
        long packet = index.decodeIndex[std::size_t(lastKey)];
        while (packet > 0 && !index.packets[std::size_t(packet)].key)
            --packet;
        index.startPacket[std::size_t(n)] = packet;
    }
    index.frameDuration = NominalFrameDuration(format, stream, index);
    index.width = stream->codecpar->width;
    index.height = stream->codecpar->height;
    return QString();
}

QString BuildFrameIndex(AVFormatContext *format, int streamIndex, const QString &path,
                        FrameIndex &index, long frames, int64_t bytes)
{
    AVStream *stream = format->streams[streamIndex];
    // MPEG-4 part 2 is scanned: what a sample holds tells which picture it decodes to.
    if (IsQuickTimeFamily(format) && stream->codecpar->codec_id != AV_CODEC_ID_MPEG4) {
        std::vector<IndexedPacket> packets;
        FoundPictures found;
        if (ReadSampleTables(stream, path, packets, found))
            return ArrangeFrames(format, streamIndex, std::move(packets), std::move(found),
                                 std::nullopt, index);
    }
    PacketScan scan(format, streamIndex);
    while (scan.ReadOn()) {
        if (frames == LONG_MAX || avio_tell(format->pb) < bytes)
            continue;
        if (const QString failure = scan.Index(index);
            !failure.isEmpty() || index.count() >= frames)
            return failure;
    }
    return scan.Index(index);
}
