#include "PacketScan.h"

namespace {

// No picture is shown before more than this many pictures decoded ahead of it (H.264 and HEVC
// allow 16 to be held back for reordering): the pictures shown before every one of the last
// this many and one read are shown before every picture read later too.
constexpr std::size_t kReorderDepth = 16;

// A packet cut short (the file ends inside it) has no picture to show.
bool CarriesPicture(const AVPacket *packet)
{
    return packet->size > 0 && !(packet->flags & (AV_PKT_FLAG_DISCARD | AV_PKT_FLAG_CORRUPT));
}

} // namespace

PacketScan::PacketScan(AVFormatContext *format, int stream)
    : m_format(format)
    , m_stream(stream)
    , m_packet(av_packet_alloc())
{
    const AVStream *video = format->streams[stream];
    const AVCodecParameters *codec = video->codecpar;
    m_mpeg4 = codec->codec_id == AV_CODEC_ID_MPEG4;
    if (m_mpeg4 && codec->extradata)
        m_mpeg4Pictures.ReadHeaders(codec->extradata, codec->extradata_size);
    if (MayReorder(video) || TimestampsAreDecodeOrder(format))
        m_bitstreamOrder = PictureOrder::For(codec);
}

bool PacketScan::ReadOn()
{
    AVPacket *packet = m_packet.get();
    while ((m_result = av_read_frame(m_format, packet)) >= 0) {
        if (packet->stream_index != m_stream) {
            av_packet_unref(packet);
            continue;
        }
        IndexedPacket entry;
        entry.dts = packet->dts;
        entry.pts = packet->pts;
        entry.pos = packet->pos;
        entry.size = packet->size;
        entry.key = packet->flags & AV_PKT_FLAG_KEY;
        entry.hasData = packet->size > 0 && !(packet->flags & AV_PKT_FLAG_CORRUPT);
        bool picture = CarriesPicture(packet);
        char type = 0;
        if (m_mpeg4 && entry.hasData) {
            // A decode that starts here would miss the picture held from the chunk before.
            entry.key = entry.key && !m_mpeg4Pictures.holding();
            const auto decoded = m_mpeg4Pictures.Decode(packet->data, packet->size);
            picture = picture && decoded;
            type = decoded ? decoded->type : 0;
        }
        if (picture) {
            m_found.packets.push_back(long(m_packets.size()));
            m_found.types.push_back(type);
            m_found.places.push_back(m_bitstreamOrder ? m_bitstreamOrder->Place(packet)
                                                      : std::nullopt);
        }
        m_keyRead = m_keyRead || entry.key;
        m_packets.push_back(entry);
        av_packet_unref(packet);
        return true;
    }
    return false;
}

QString PacketScan::Index(FrameIndex &index) const
{
    const bool ended = m_result == AVERROR_EOF;
    if (m_result < 0 && !ended)
        return AvErrorText(m_result);
    const std::size_t pictures = m_found.packets.size();
    // Which pictures decode is known from the first keyframe on.
    if (!ended && (!m_keyRead || pictures <= kReorderDepth)) {
        index = FrameIndex();
        index.complete = false;
        return QString();
    }
    const std::optional<long> cut =
        ended ? std::nullopt : std::optional<long>(m_found.packets[pictures - kReorderDepth - 1]);
    return ArrangeFrames(m_format, m_stream, m_packets, m_found, cut, index);
}
