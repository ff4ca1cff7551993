/*
 * Encodes numbered test pictures with libavcodec and muxes them into the file a preset describes.
 * WriteTestVideo drives it all: it opens encoder and muxer, then paints, sends and drains frame by
 * frame. Packets go through one callback, either straight to the container or through
 * PackedWriter, which regroups and retimes them. The end has a fixed order: flush the encoder,
 * flush the packer, write the trailer, close the file, and only then cut it. Failures are thrown
 * as std::runtime_error, and the smart pointers release what was opened so far.
 */
#include "TestVideoWriter.h"

#include "FrameBand.h"
#include "PackedBFrames.h"
#include "TestPicture.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

// Libav calls report failure as a negative code; zero and positive results pass as success.
void Check(int code, const std::string &what)
{
    if (code >= 0)
        return;
    char text[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(code, text, sizeof text);
    throw std::runtime_error(what + ": " + text);
}

// Returns the pointer it was given, so an allocation can be checked inside the expression that
// hands it to its owner.
template<typename T> T *Require(T *object, const std::string &what)
{
    if (!object)
        throw std::runtime_error(what);
    return object;
}

// Runs on early failures too, when pb may still be null, which avio_closep accepts. Formats
// flagged AVFMT_NOFILE do their own input and output, so there is no pb to close.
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
    // Frames per cycle divided by seconds per cycle: durations of 3000 and 6000 on a 1/90000 clock
    // give 2 * 90000 / 9000, or 20 frames per second.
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
    // global_quality is in lambda units, hence the factor. WriteTestVideo copies the value to each
    // frame as well.
    if (preset.quantiser > 0) {
        codec->flags |= AV_CODEC_FLAG_QSCALE;
        codec->global_quality = FF_QP2LAMBDA * preset.quantiser;
    }
    if (globalHeader)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Packed streams name their maker in the DivX user data only.
    if (preset.packedBFrames)
        codec->flags |= AV_CODEC_FLAG_BITEXACT;

    AVDictionary *options = nullptr;
    for (const auto &[key, value] : preset.encoderOptions)
        av_dict_set(&options, key.c_str(), value.c_str(), 0);
    // avcodec_open2 leaves the entries it did not recognise in the dictionary, so a misspelt
    // option shows up as a leftover. The count is taken and the dictionary freed before either
    // error can throw.
    const int opened = avcodec_open2(codec.get(), encoder, &options);
    const bool unused = av_dict_count(options) > 0;
    av_dict_free(&options);
    Check(opened, "opening encoder " + preset.encoder);
    if (unused)
        throw std::runtime_error("encoder " + preset.encoder + " ignored an option");
    return codec;
}

using PacketWriter = std::function<void(AVPacket *packet)>;

// Hands on every packet the encoder has ready, with its times in the encoder's time base. The
// encoder leaves packet durations open, so each packet gets the duration of the frame with its
// presentation time.
void WriteReadyPackets(AVCodecContext *codec, const std::map<int64_t, int64_t> &durations,
                       const PacketWriter &write)
{
    std::unique_ptr<AVPacket, PacketFreer> packet(Require(av_packet_alloc(), "out of memory"));
    for (;;) {
        // EAGAIN means the encoder wants another frame first, EOF that it is fully drained. Both
        // end the loop normally, so the same function serves the frame loop and the final flush.
        const int received = avcodec_receive_packet(codec, packet.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        Check(received, "encoding");
        // The lookup has to come before write, which may rescale the packet's times in place.
        const auto duration = durations.find(packet->pts);
        if (duration == durations.end())
            throw std::runtime_error("encoder made a packet for no frame");
        packet->duration = duration->second;
        write(packet.get());
        // The packet object is reused for the next round, so whatever data it still refers to is
        // released here.
        av_packet_unref(packet.get());
    }
}

// The stream's time base is read for each packet because writing the header may replace the one
// WriteTestVideo asked for. av_interleaved_write_frame takes over the packet's reference, so the
// caller must not use its data afterwards.
void WriteToContainer(AVFormatContext *format, AVStream *stream, AVRational timeBase,
                      AVPacket *packet)
{
    av_packet_rescale_ts(packet, timeBase, stream->time_base);
    packet->stream_index = stream->index;
    Check(av_interleaved_write_frame(format, packet), "writing a packet");
}

// Writes packed chunks one frame time apart, as a decoder without delay consumes them.
class PackedWriter
{
public:
    PackedWriter(AVFormatContext *format, AVStream *stream, AVRational timeBase)
        : m_format(format)
        , m_stream(stream)
        , m_timeBase(timeBase)
        , m_packer(timeBase)
    {}
    void Add(const AVPacket *packet)
    {
        // The chunks returned here belong to the group before this packet but get this packet's
        // duration, so the timing relies on all frames lasting equally long.
        Write(m_packer.Add(packet->data, packet->size, packet->flags & AV_PKT_FLAG_KEY),
              packet->duration);
    }
    void Finish(int64_t duration) { Write(m_packer.Finish(), duration); }

private:
    void Write(const std::vector<PackedChunk> &chunks, int64_t duration)
    {
        for (const PackedChunk &chunk : chunks) {
            std::unique_ptr<AVPacket, PacketFreer> packet(
                Require(av_packet_alloc(), "out of memory"));
            // The chunk is copied because the muxer may keep the packet for interleaving after the
            // chunk vector is gone.
            Check(av_new_packet(packet.get(), int(chunk.data.size())), "out of memory");
            std::copy(chunk.data.begin(), chunk.data.end(), packet->data);
            packet->flags = chunk.key ? AV_PKT_FLAG_KEY : 0;
            // Chunks leave in the order they are consumed, so both times are equal. They count up
            // from 0, and the encoder's own timestamps are not used.
            packet->pts = packet->dts = m_next;
            packet->duration = duration;
            m_next += duration;
            WriteToContainer(m_format, m_stream, m_timeBase, packet.get());
        }
    }

    AVFormatContext *m_format;
    AVStream *m_stream;
    AVRational m_timeBase;
    BFramePacker m_packer;
    int64_t m_next = 0;
};

void AddGrain(AVFrame *frame, long index)
{
    constexpr int kSpread = 24;
    // Seeding from the index alone gives a frame the same noise on every run, and different frames
    // different noise. The unsigned arithmetic wraps by design.
    uint32_t state = uint32_t(index) * 2654435761u + 1;
    // Starting below the band keeps the noise off the blocks that carry the index.
    for (int y = FrameBandHeight(frame->height); y < frame->height; ++y) {
        uint8_t *luma = frame->data[0] + ptrdiff_t(y) * frame->linesize[0];
        for (int x = 0; x < frame->width; ++x) {
            state = state * 1664525u + 1013904223u;
            // The top byte of the state gives an offset from -12 to 11: a byte of 200 leaves 8
            // after the remainder and so lowers the sample by 4.
            const int value = luma[x] + int(state >> 24) % kSpread - kSpread / 2;
            luma[x] = uint8_t(std::clamp(value, 0, 255));
        }
    }
}

// Where a sample of a plane turned clockwise for display comes from in the upright picture.
void TurnPlane(const uint8_t *upright, int uprightLinesize, uint8_t *coded, int codedLinesize,
               int codedWidth, int codedHeight, int rotation)
{
    for (int y = 0; y < codedHeight; ++y) {
        for (int x = 0; x < codedWidth; ++x) {
            int ux = x, uy = y;
            // For a 240 x 320 upright picture the coded plane is 320 x 240. Coded sample (0, 0)
            // then comes from upright (239, 0), the top right corner, which is where a clockwise
            // quarter turn puts it.
            if (rotation == 90) {
                ux = codedHeight - 1 - y;
                uy = x;
            } else if (rotation == 180) {
                ux = codedWidth - 1 - x;
                uy = codedHeight - 1 - y;
            } else if (rotation == 270) {
                ux = y;
                uy = codedWidth - 1 - x;
            }
            coded[ptrdiff_t(y) * codedLinesize + x] = upright[ptrdiff_t(uy) * uprightLinesize + ux];
        }
    }
}

// Paints frame index so that it stands upright once turned by rotation degrees clockwise.
void PaintTurned(AVFrame *frame, AVFrame *upright, long index, int rotation)
{
    PaintTestPicture(upright, index);
    for (int plane = 0; plane < 3; ++plane) {
        // Chroma planes have half the size, rounded up; the luma plane keeps its full size with a
        // shift of 0.
        const int shift = plane == 0 ? 0 : 1;
        TurnPlane(upright->data[plane], upright->linesize[plane], frame->data[plane],
                  frame->linesize[plane], (frame->width + shift) >> shift,
                  (frame->height + shift) >> shift, rotation);
    }
}

// Keeps the part of the file the preset names.
void CutFile(const TestVideoPreset &preset, const std::string &path)
{
    if (preset.keepFrom <= 0 && preset.keepTo >= 1)
        return;
    // The whole file is read into memory first, since opening it for output below truncates it.
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    in.close();
    constexpr std::size_t kTransportPacket = 188;
    // The integer division rounds the start down to a whole packet: 0.08 of 1000000 bytes is
    // 80000, which becomes 425 * 188 = 79900. The end is not rounded and may fall inside a packet.
    // keepFrom must not exceed keepTo, as the length is an unsigned difference.
    const std::size_t from =
        std::size_t(double(bytes.size()) * preset.keepFrom) / kTransportPacket * kTransportPacket;
    const std::size_t to = std::size_t(double(bytes.size()) * preset.keepTo);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data() + from, std::streamsize(to - from));
    if (!out)
        throw std::runtime_error("cutting " + path);
}

} // namespace

void WriteTestVideo(const TestVideoPreset &preset, long frames, int width, int height,
                    const std::string &path)
{
    if (preset.rotation % 90 != 0)
        throw std::runtime_error("a picture turns by quarter turns only");
    // width and height are the size as displayed; a quarter turn swaps them for the encoder, so
    // 240 x 320 is coded as 320 x 240.
    const bool sideways = preset.rotation % 180 != 0;
    const int codedWidth = sideways ? height : width;
    const int codedHeight = sideways ? width : height;
    AVFormatContext *allocated = nullptr;
    Check(avformat_alloc_output_context2(&allocated, nullptr, preset.muxer.c_str(), path.c_str()),
          "no container " + preset.muxer);
    std::unique_ptr<AVFormatContext, OutputCloser> format(allocated);
    // Whether the container wants the codec headers globally must be known before the encoder
    // opens. The encoder then puts them in its extradata, which the stream parameters below copy.
    const auto codec =
        OpenEncoder(preset, codedWidth, codedHeight, format->oformat->flags & AVFMT_GLOBALHEADER);

    AVStream *stream = Require(avformat_new_stream(format.get(), nullptr), "out of memory");
    Check(avcodec_parameters_from_context(stream->codecpar, codec.get()), "stream parameters");
    stream->time_base = codec->time_base;
    // A variable-rate preset passes 0/1 here, leaving the rate undeclared, although its encoder
    // was told the average.
    stream->avg_frame_rate = preset.frameRate;
    // The display matrix must be attached before the header is written, because the muxer stores
    // it with the track.
    if (preset.rotation != 0) {
        auto *matrix = reinterpret_cast<int32_t *>(
            Require(av_stream_new_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t)),
                    "out of memory"));
        av_display_rotation_set(matrix, preset.rotation);
    }
    // The file is created only after the encoder has opened, so a failure there leaves an existing
    // file at path untouched.
    if (!(format->oformat->flags & AVFMT_NOFILE))
        Check(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), "creating " + path);
    AVDictionary *muxerOptions = nullptr;
    for (const auto &[key, value] : preset.muxerOptions)
        av_dict_set(&muxerOptions, key.c_str(), value.c_str(), 0);
    const int headerWritten = avformat_write_header(format.get(), &muxerOptions);
    const bool unused = av_dict_count(muxerOptions) > 0;
    av_dict_free(&muxerOptions);
    Check(headerWritten, "writing the header");
    if (unused)
        throw std::runtime_error("muxer " + preset.muxer + " ignored an option");

    std::unique_ptr<AVFrame, FrameFreer> frame(Require(av_frame_alloc(), "out of memory"));
    frame->format = codec->pix_fmt;
    frame->width = codedWidth;
    frame->height = codedHeight;
    frame->color_range = codec->color_range;
    Check(av_frame_get_buffer(frame.get(), 0), "frame buffer");
    std::unique_ptr<AVFrame, FrameFreer> upright(Require(av_frame_alloc(), "out of memory"));
    // Without rotation the upright frame stays without buffers and is never painted.
    if (preset.rotation != 0) {
        upright->format = codec->pix_fmt;
        upright->width = width;
        upright->height = height;
        Check(av_frame_get_buffer(upright.get(), 0), "frame buffer");
    }

    // Built for every preset, but when the packets are not packed it receives none and its Finish
    // writes nothing.
    PackedWriter packed(format.get(), stream, codec->time_base);
    const PacketWriter write = [&](AVPacket *packet) {
        if (preset.packedBFrames)
            packed.Add(packet);
        else
            WriteToContainer(format.get(), stream, codec->time_base, packet);
    };
    std::map<int64_t, int64_t> durations;
    int64_t pts = preset.startPts;
    for (long index = 0; index < frames; ++index) {
        // The encoder may still hold a reference to the previous picture, for instance while it
        // waits to code B-frames. This call gives the frame its own buffer in that case, so
        // painting does not alter a picture still in use.
        Check(av_frame_make_writable(frame.get()), "frame buffer");
        if (preset.rotation != 0)
            PaintTurned(frame.get(), upright.get(), index, preset.rotation);
        else
            PaintTestPicture(frame.get(), index);
        if (preset.grain)
            AddGrain(frame.get(), index);
        const int64_t duration = preset.frameDurations[index % preset.frameDurations.size()];
        frame->pts = pts;
        frame->quality = codec->global_quality;
        // Recorded before the frame is sent, because its packet may come out at once or many
        // frames later. With a start of -39 and durations of 1, frame 0 is keyed -39 and frame 39
        // is keyed 0.
        durations[pts] = duration;
        pts += duration;
        Check(avcodec_send_frame(codec.get(), frame.get()), "encoding");
        WriteReadyPackets(codec.get(), durations, write);
    }
    // A null frame tells the encoder that no more input follows, so it releases the pictures it
    // delayed.
    Check(avcodec_send_frame(codec.get(), nullptr), "flushing the encoder");
    WriteReadyPackets(codec.get(), durations, write);
    // The last packed group has no later reference to push it out, and it must be written before
    // the trailer.
    packed.Finish(preset.frameDurations.front());
    Check(av_write_trailer(format.get()), "writing the trailer");
    format.reset(); // closes the file before it is cut
    CutFile(preset, path);
}
