#include "FrameIndex.h"

#include "Mpeg4Pictures.h"
#include "PictureOrder.h"
#include "SampleTable.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>

namespace {

// A packet cut short (the file ends inside it) has no picture to show.
bool CarriesPicture(const AVPacket *packet)
{
    return packet->size > 0 && !(packet->flags & (AV_PKT_FLAG_DISCARD | AV_PKT_FLAG_CORRUPT));
}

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

bool MayReorder(const AVStream *stream)
{
    return stream->codecpar->video_delay > 0;
}

// AVI keeps no presentation times; what the demuxer reports as pts is a guess from decode
// order, wrong by a frame around B frames.
bool TimestampsAreDecodeOrder(const AVFormatContext *format)
{
    return std::string_view(format->iformat->name) == "avi";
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

// What a look at the packets finds: the packets that carry a picture, and what their bitstream
// tells of the order.
struct Pictures
{
    std::vector<long> packets; // decode indexes
    std::vector<char> types;
    std::vector<std::optional<int64_t>> places;
};

QString ScanPackets(AVFormatContext *format, int streamIndex, FrameIndex &index, Pictures &found)
{
    AVStream *stream = format->streams[streamIndex];
    const AVCodecParameters *codec = stream->codecpar;
    const bool decodeOrderOnly = TimestampsAreDecodeOrder(format);
    // MPEG-4 part 2 pictures are followed as the decoder sees them: a packed chunk holds two,
    // a placeholder none.
    const bool mpeg4 = codec->codec_id == AV_CODEC_ID_MPEG4;
    Mpeg4PictureSequence mpeg4Pictures;
    if (mpeg4 && codec->extradata)
        mpeg4Pictures.ReadHeaders(codec->extradata, codec->extradata_size);
    const std::unique_ptr<PictureOrder> bitstreamOrder =
        MayReorder(stream) || decodeOrderOnly ? PictureOrder::For(codec) : nullptr;

    PacketPtr packet(av_packet_alloc());
    int result = 0;
    while ((result = av_read_frame(format, packet.get())) >= 0) {
        if (packet->stream_index == streamIndex) {
            IndexedPacket entry;
            entry.dts = packet->dts;
            entry.pts = packet->pts;
            entry.pos = packet->pos;
            entry.size = packet->size;
            entry.key = packet->flags & AV_PKT_FLAG_KEY;
            entry.hasData = packet->size > 0 && !(packet->flags & AV_PKT_FLAG_CORRUPT);
            bool picture = CarriesPicture(packet.get());
            char type = 0;
            if (mpeg4 && entry.hasData) {
                // A decode that starts here would miss the picture held from the chunk before.
                entry.key = entry.key && !mpeg4Pictures.holding();
                const auto decoded = mpeg4Pictures.Decode(packet->data, packet->size);
                picture = picture && decoded;
                type = decoded ? decoded->type : 0;
            }
            if (picture) {
                found.packets.push_back(long(index.packets.size()));
                found.types.push_back(type);
                found.places.push_back(bitstreamOrder ? bitstreamOrder->Place(packet.get())
                                                      : std::nullopt);
            }
            index.packets.push_back(entry);
        }
        av_packet_unref(packet.get());
    }
    return result == AVERROR_EOF ? QString() : AvErrorText(result);
}

// The packets of an mp4 or QuickTime track from its sample tables: libavformat's index gives
// each sample's place, size, decoding time and key flag, the track's composition offsets its
// presentation time. Samples the file ends before are no pictures. False where the tables
// don't describe every sample exactly.
bool ReadSampleTables(AVStream *stream, const QString &path, FrameIndex &index, Pictures &found)
{
    const int count = avformat_index_get_entries_count(stream);
    if (count <= 0)
        return false;
    const auto offsets = ReadCompositionOffsets(path, stream->id, count);
    if (!offsets)
        return false;
    const int64_t fileSize = QFileInfo(path).size();
    index.packets.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const AVIndexEntry *sample = avformat_index_get_entry(stream, i);
        if (!sample || sample->timestamp == AV_NOPTS_VALUE ||
            (i > 0 && sample->timestamp <= index.packets.back().dts))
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
        index.packets.push_back(entry);
    }
    return true;
}

bool IsQuickTimeFamily(const AVFormatContext *format)
{
    return std::string_view(format->iformat->name).substr(0, 4) == "mov,";
}

} // namespace

QString BuildFrameIndex(AVFormatContext *format, int streamIndex, const QString &path,
                        FrameIndex &index)
{
    AVStream *stream = format->streams[streamIndex];
    const AVCodecParameters *codec = stream->codecpar;
    const bool decodeOrderOnly = TimestampsAreDecodeOrder(format);
    const bool mpeg4 = codec->codec_id == AV_CODEC_ID_MPEG4;
    Pictures found;
    // MPEG-4 part 2 is scanned: what a sample holds tells which picture it decodes to.
    if (!IsQuickTimeFamily(format) || mpeg4 || !ReadSampleTables(stream, path, index, found)) {
        index.packets.clear();
        found = Pictures();
        if (const QString failure = ScanPackets(format, streamIndex, index, found);
            !failure.isEmpty())
            return failure;
    }
    std::vector<long> &pictures = found.packets;
    const std::vector<char> &types = found.types;
    const std::vector<std::optional<int64_t>> &places = found.places;
    const bool bitstreamOrder = std::any_of(places.begin(), places.end(),
                                            [](const auto &place) { return place.has_value(); });
    if (pictures.empty())
        return QStringLiteral("the file holds no video frames");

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
    if (pictures.empty())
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
