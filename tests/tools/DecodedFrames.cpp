/*
 * Decodes the best video stream of a file and hands its pictures, converted to RGB32, to a
 * callback. DecodeFrames opens the container and the codec, then feeds the packets of the chosen
 * stream to a Decoder, whose Send passes the frames that come out through Visit. At the end of the
 * file it sends a null packet to get the frames still held back. A failure ends the run with its
 * text, after the frames already decoded have been visited. The FFmpeg objects are owned by
 * unique_ptrs with the small deleters defined first.
 */
#include "DecodedFrames.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <QFile>

#include <memory>

namespace {

struct InputCloser
{
    // The FFmpeg function takes the address of the pointer and clears it; here that is the
    // operator's own copy.
    void operator()(AVFormatContext *format) const { avformat_close_input(&format); }
};
struct CodecCloser
{
    void operator()(AVCodecContext *codec) const { avcodec_free_context(&codec); }
};
struct FrameFreer
{
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
};
struct PacketFreer
{
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
struct ScalerFreer
{
    void operator()(SwsContext *scaler) const { sws_freeContext(scaler); }
};

QString Failure(const char *what, int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(code, text, sizeof text);
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QLatin1String(text));
}

// swscale wants full-range 4:2:0 named as plain 4:2:0 with the range set apart.
AVPixelFormat WithoutRange(AVPixelFormat format, bool *fullRange)
{
    *fullRange = true;
    // These YUVJ formats carry full range in their name. For other formats the default clears the
    // flag again, and the caller goes by color_range.
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    default:
        *fullRange = false;
        return format;
    }
}

class Decoder
{
public:
    Decoder(AVCodecContext *codec, AVStream *stream,
            const std::function<void(const DecodedFrame &)> &visit)
        : m_codec(codec)
        , m_stream(stream)
        , m_visit(visit)
        , m_frame(av_frame_alloc())
    {}

    // Sends a packet, or the end of the stream for nullptr, and hands on every frame ready.
    int Send(const AVPacket *packet)
    {
        int code = avcodec_send_packet(m_codec, packet);
        if (code < 0)
            return code;
        // Ready frames are all taken out after each packet, since avcodec_send_packet can refuse
        // input while output waits to be read.
        while ((code = avcodec_receive_frame(m_codec, m_frame.get())) >= 0) {
            Visit();
            av_frame_unref(m_frame.get());
        }
        // EAGAIN means more input is needed and EOF that the decoder is drained; both are normal
        // ends of the loop and become 0.
        return code == AVERROR(EAGAIN) || code == AVERROR_EOF ? 0 : code;
    }

private:
    void Visit()
    {
        const int width = m_frame->width;
        const int height = m_frame->height;
        bool fullRange = false;
        const AVPixelFormat source = WithoutRange(AVPixelFormat(m_frame->format), &fullRange);
        fullRange = fullRange || m_frame->color_range == AVCOL_RANGE_JPEG;
        // sws_getCachedContext reuses the old scaler if the parameters still match and frees it
        // otherwise, so ownership is released first; keeping it could free the scaler twice.
        m_scaler.reset(sws_getCachedContext(m_scaler.release(), width, height, source, width,
                                            height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr,
                                            nullptr, nullptr));
        const int *coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
        // The target is written in full range. Brightness stays 0, and 1 << 16 is 1.0 in the 16.16
        // fixed-point form used for contrast and saturation.
        sws_setColorspaceDetails(m_scaler.get(), coefficients, fullRange, coefficients, 1, 0,
                                 1 << 16, 1 << 16);
        // A new image per frame, so a visitor may keep the picture after the next frame is
        // decoded.
        QImage picture(width, height, QImage::Format_RGB32);
        uint8_t *target[] = {picture.bits()};
        const int targetLine[] = {int(picture.bytesPerLine())};
        sws_scale(m_scaler.get(), m_frame->data, m_frame->linesize, 0, height, target, targetLine);
        // The timestamp counts units of the stream's time base: 50 units of 1/25 second give 2.0.
        // A frame without one gets -1.
        const int64_t pts = m_frame->best_effort_timestamp;
        m_visit({picture, m_frame->pict_type,
                 pts == AV_NOPTS_VALUE ? -1.0 : pts * av_q2d(m_stream->time_base)});
    }

    AVCodecContext *m_codec;
    AVStream *m_stream;
    // Held by reference, so the visitor has to outlive the Decoder, as do the borrowed codec and
    // stream.
    const std::function<void(const DecodedFrame &)> &m_visit;
    std::unique_ptr<AVFrame, FrameFreer> m_frame;
    std::unique_ptr<SwsContext, ScalerFreer> m_scaler;
};

} // namespace

QString DecodeFrames(const QString &path, const std::function<void(const DecodedFrame &)> &visit)
{
    AVFormatContext *opened = nullptr;
    int code = avformat_open_input(&opened, QFile::encodeName(path).constData(), nullptr, nullptr);
    if (code < 0)
        return Failure("opening", code);
    // Ownership starts after a successful open; when the open fails there is nothing left to
    // close.
    std::unique_ptr<AVFormatContext, InputCloser> format(opened);
    if ((code = avformat_find_stream_info(format.get(), nullptr)) < 0)
        return Failure("reading stream info", code);
    const AVCodec *decoder = nullptr;
    const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index < 0)
        return Failure("finding the video", index);
    AVStream *stream = format->streams[index];
    std::unique_ptr<AVCodecContext, CodecCloser> codec(avcodec_alloc_context3(decoder));
    if ((code = avcodec_parameters_to_context(codec.get(), stream->codecpar)) < 0 ||
        (code = avcodec_open2(codec.get(), decoder, nullptr)) < 0)
        return Failure("opening the decoder", code);

    Decoder decoding(codec.get(), stream, visit);
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    while ((code = av_read_frame(format.get(), packet.get())) >= 0) {
        // Packets of other streams are skipped, and code then keeps the non-negative result of the
        // read.
        if (packet->stream_index == index)
            code = decoding.Send(packet.get());
        av_packet_unref(packet.get());
        if (code < 0)
            return Failure("decoding", code);
    }
    if (code != AVERROR_EOF)
        return Failure("reading", code);
    if ((code = decoding.Send(nullptr)) < 0)
        return Failure("draining the decoder", code);
    return QString();
}
