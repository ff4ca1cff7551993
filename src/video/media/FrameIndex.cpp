#include "FrameIndex.h"

#include <algorithm>
#include <numeric>

namespace {

bool CarriesPicture(const AVPacket *packet)
{
    return packet->size > 0 && !(packet->flags & AV_PKT_FLAG_DISCARD);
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

} // namespace

char Mpeg4FrameType(const uint8_t *data, int size)
{
    for (int i = 0; i + 4 < size; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1 && data[i + 3] == 0xB6)
            return "IPBS"[data[i + 4] >> 6];
    }
    return 0;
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

QString BuildFrameIndex(AVFormatContext *format, int streamIndex, FrameIndex &index)
{
    AVStream *stream = format->streams[streamIndex];
    const bool mpeg4 = stream->codecpar->codec_id == AV_CODEC_ID_MPEG4;
    const bool decodeOrderOnly = TimestampsAreDecodeOrder(format);
    PacketPtr packet(av_packet_alloc());
    std::vector<long> pictures; // decode indexes of the packets that carry a picture
    std::vector<char> types;
    int result = 0;
    while ((result = av_read_frame(format, packet.get())) >= 0) {
        if (packet->stream_index == streamIndex) {
            IndexedPacket entry;
            entry.dts = packet->dts;
            entry.pts = packet->pts;
            entry.pos = packet->pos;
            entry.key = packet->flags & AV_PKT_FLAG_KEY;
            entry.discard = packet->size > 0 && (packet->flags & AV_PKT_FLAG_DISCARD);
            if (CarriesPicture(packet.get())) {
                pictures.push_back(long(index.packets.size()));
                types.push_back(mpeg4 ? Mpeg4FrameType(packet->data, packet->size) : 0);
            }
            index.packets.push_back(entry);
        }
        av_packet_unref(packet.get());
    }
    if (result != AVERROR_EOF)
        return AvErrorText(result);
    if (pictures.empty())
        return QStringLiteral("the file holds no video frames");

    std::vector<long> order(pictures.size());
    const bool allTimed = std::all_of(pictures.begin(), pictures.end(), [&](long p) {
        return index.packets[std::size_t(p)].pts != AV_NOPTS_VALUE;
    });
    if (allTimed && !decodeOrderOnly) {
        std::vector<long> byTime(pictures.size());
        std::iota(byTime.begin(), byTime.end(), 0);
        std::stable_sort(byTime.begin(), byTime.end(), [&](long a, long b) {
            return index.packets[std::size_t(pictures[std::size_t(a)])].pts <
                   index.packets[std::size_t(pictures[std::size_t(b)])].pts;
        });
        for (std::size_t rank = 0; rank < byTime.size(); ++rank)
            order[std::size_t(byTime[rank])] = long(rank);
    } else if (mpeg4) {
        order = PresentationOrderFromFrameTypes(types);
    } else if (MayReorder(stream)) {
        // Frames shown in another order than decoded, with nothing that says the order: any
        // guess would name frames wrongly.
        return QStringLiteral("the file does not say in which order its frames are shown");
    } else {
        std::iota(order.begin(), order.end(), 0);
    }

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
