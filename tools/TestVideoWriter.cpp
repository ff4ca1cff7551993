#include "TestVideoWriter.h"

#include "TestPicture.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <map>
#include <memory>
#include <stdexcept>

namespace {

void Check(int code, const std::string &what)
{
    if (code >= 0)
        return;
    char text[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(code, text, sizeof text);
    throw std::runtime_error(what + ": " + text);
}

template<typename T> T *Require(T *object, const std::string &what)
{
    if (!object)
        throw std::runtime_error(what);
    return object;
}

struct OutputCloser
{
    void operator()(AVFormatContext *format) const
    {
        if (!(format->oformat->flags & AVFMT_NOFILE))
            avio_closep(&format->pb);
        avformat_free_context(format);
    }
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

// Encoders size their level and rate control by the frame rate, so a video without a fixed rate
// tells them its average.
AVRational AverageFrameRate(const TestVideoPreset &preset)
{
    int64_t cycle = 0;
    for (const int64_t duration : preset.frameDurations)
        cycle += duration;
    AVRational rate;
    av_reduce(&rate.num, &rate.den, int64_t(preset.frameDurations.size()) * preset.timeBase.den,
              cycle * preset.timeBase.num, INT32_MAX);
    return rate;
}

std::unique_ptr<AVCodecContext, CodecCloser> OpenEncoder(const TestVideoPreset &preset, int width,
                                                         int height, bool globalHeader)
{
    const AVCodec *encoder = Require(avcodec_find_encoder_by_name(preset.encoder.c_str()),
                                     "no encoder " + preset.encoder);
    std::unique_ptr<AVCodecContext, CodecCloser> codec(
        Require(avcodec_alloc_context3(encoder), "out of memory"));
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = preset.pixelFormat;
    if (preset.pixelFormat == AV_PIX_FMT_YUVJ420P)
        codec->color_range = AVCOL_RANGE_JPEG;
    codec->time_base = preset.timeBase;
    codec->framerate = preset.frameRate.num > 0 ? preset.frameRate : AverageFrameRate(preset);
    codec->gop_size = preset.gopSize;
    codec->max_b_frames = preset.maxBFrames;
    if (preset.quantiser > 0) {
        codec->flags |= AV_CODEC_FLAG_QSCALE;
        codec->global_quality = FF_QP2LAMBDA * preset.quantiser;
    }
    if (globalHeader)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    AVDictionary *options = nullptr;
    for (const auto &[key, value] : preset.encoderOptions)
        av_dict_set(&options, key.c_str(), value.c_str(), 0);
    const int opened = avcodec_open2(codec.get(), encoder, &options);
    const bool unused = av_dict_count(options) > 0;
    av_dict_free(&options);
    Check(opened, "opening encoder " + preset.encoder);
    if (unused)
        throw std::runtime_error("encoder " + preset.encoder + " ignored an option");
    return codec;
}

// Writes every packet the encoder has ready. The encoder leaves packet durations open, so each
// packet gets the duration of the frame with its presentation time.
void WriteReadyPackets(AVCodecContext *codec, AVFormatContext *format, AVStream *stream,
                       const std::map<int64_t, int64_t> &durations)
{
    std::unique_ptr<AVPacket, PacketFreer> packet(Require(av_packet_alloc(), "out of memory"));
    for (;;) {
        const int received = avcodec_receive_packet(codec, packet.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        Check(received, "encoding");
        const auto duration = durations.find(packet->pts);
        if (duration == durations.end())
            throw std::runtime_error("encoder made a packet for no frame");
        packet->duration = duration->second;
        av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        Check(av_interleaved_write_frame(format, packet.get()), "writing a packet");
    }
}

} // namespace

void WriteTestVideo(const TestVideoPreset &preset, long frames, int width, int height,
                    const std::string &path)
{
    AVFormatContext *allocated = nullptr;
    Check(avformat_alloc_output_context2(&allocated, nullptr, preset.muxer.c_str(), path.c_str()),
          "no container " + preset.muxer);
    std::unique_ptr<AVFormatContext, OutputCloser> format(allocated);
    const auto codec =
        OpenEncoder(preset, width, height, format->oformat->flags & AVFMT_GLOBALHEADER);

    AVStream *stream = Require(avformat_new_stream(format.get(), nullptr), "out of memory");
    Check(avcodec_parameters_from_context(stream->codecpar, codec.get()), "stream parameters");
    stream->time_base = codec->time_base;
    stream->avg_frame_rate = preset.frameRate;
    if (!(format->oformat->flags & AVFMT_NOFILE))
        Check(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), "creating " + path);
    Check(avformat_write_header(format.get(), nullptr), "writing the header");

    std::unique_ptr<AVFrame, FrameFreer> frame(Require(av_frame_alloc(), "out of memory"));
    frame->format = codec->pix_fmt;
    frame->width = width;
    frame->height = height;
    frame->color_range = codec->color_range;
    Check(av_frame_get_buffer(frame.get(), 0), "frame buffer");

    std::map<int64_t, int64_t> durations;
    int64_t pts = preset.startPts;
    for (long index = 0; index < frames; ++index) {
        Check(av_frame_make_writable(frame.get()), "frame buffer");
        PaintTestPicture(frame.get(), index);
        const int64_t duration = preset.frameDurations[index % preset.frameDurations.size()];
        frame->pts = pts;
        frame->quality = codec->global_quality;
        durations[pts] = duration;
        pts += duration;
        Check(avcodec_send_frame(codec.get(), frame.get()), "encoding");
        WriteReadyPackets(codec.get(), format.get(), stream, durations);
    }
    Check(avcodec_send_frame(codec.get(), nullptr), "flushing the encoder");
    WriteReadyPackets(codec.get(), format.get(), stream, durations);
    Check(av_write_trailer(format.get()), "writing the trailer");
}
