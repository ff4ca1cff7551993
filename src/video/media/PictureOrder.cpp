/*
 * Gives each picture a sortable 64-bit number, with the run it belongs to in the high bits and its
 * place within that run in the low 32. The run counter and the H.264 parser carry over from packet
 * to packet, so one object must see the packets of one stream in decode order, each once.
 */
#include "PictureOrder.h"

#include <algorithm>

namespace {

constexpr uint8_t kMpeg2Picture = 0x00;
constexpr uint8_t kMpeg2Group = 0xB8;
constexpr int kRunShift = 32;

} // namespace

std::unique_ptr<PictureOrder> PictureOrder::For(const AVCodecParameters *codec)
{
    switch (codec->codec_id) {
    case AV_CODEC_ID_H264: {
        std::unique_ptr<PictureOrder> order(new PictureOrder(codec->codec_id));
        order->m_parser = av_parser_init(AV_CODEC_ID_H264);
        order->m_context.reset(avcodec_alloc_context3(nullptr));
        if (!order->m_parser || !order->m_context ||
            avcodec_parameters_to_context(order->m_context.get(), codec) < 0)
            return nullptr;
        // Each packet is taken as one whole picture, so the parser reports on the packet just
        // given instead of searching for where a frame ends.
        order->m_parser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
        return order;
    }
    case AV_CODEC_ID_MPEG1VIDEO:
    case AV_CODEC_ID_MPEG2VIDEO:
        return std::unique_ptr<PictureOrder>(new PictureOrder(codec->codec_id));
    default:
        return nullptr;
    }
}

PictureOrder::PictureOrder(AVCodecID codec)
    : m_codec(codec)
{}

PictureOrder::~PictureOrder()
{
    if (m_parser)
        av_parser_close(m_parser);
}

std::optional<int64_t> PictureOrder::Place(const AVPacket *packet)
{
    return m_codec == AV_CODEC_ID_H264 ? H264Place(packet) : Mpeg2Place(packet);
}

// The parser's picture number is the picture order count, which starts again at an IDR
// picture: a keyframe numbered no higher than a picture before it begins a new run.
std::optional<int64_t> PictureOrder::H264Place(const AVPacket *packet)
{
    uint8_t *out = nullptr;
    int outSize = 0;
    av_parser_parse2(m_parser, m_context.get(), &out, &outSize, packet->data, packet->size,
                     AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
    if (outSize <= 0 || m_parser->pict_type == AV_PICTURE_TYPE_NONE)
        return std::nullopt;
    const int64_t number = m_parser->output_picture_number;
    // The first picture opens run 0, keyframe or not. After the numbers 0, 8, 4, a keyframe
    // numbered 0 is not above 8, so run 1 begins and it sorts after all three.
    if (m_run < 0 || (m_parser->key_frame == 1 && number <= m_runHighest)) {
        ++m_run;
        m_runHighest = number;
    }
    m_runHighest = std::max(m_runHighest, number);
    return (m_run << kRunShift) + number;
}

// An MPEG-2 picture's temporal reference counts the pictures shown since its group began.
std::optional<int64_t> PictureOrder::Mpeg2Place(const AVPacket *packet)
{
    const uint8_t *data = packet->data;
    // The bound keeps data[i + 5], the last byte read below, inside the packet.
    for (int i = 0; i + 5 < packet->size; ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1)
            continue;
        const uint8_t code = data[i + 3];
        if (code == kMpeg2Group) {
            ++m_run;
        } else if (code == kMpeg2Picture) {
            // Ten bits, high byte first: 0x01 then 0x40 gives 4 | 1 = 5.
            const int temporalReference = data[i + 4] << 2 | data[i + 5] >> 6;
            return (std::max<int64_t>(m_run, 0) << kRunShift) + temporalReference;
        }
        i += 2;
    }
    return std::nullopt;
}
