#include "VideoDecoder.h"

#include "FrameThreads.h"
#include "VideoDemuxer.h"
#include "Wavefronts.h"

extern "C" {
#include <libavutil/display.h>
}

#include <algorithm>
#include <cmath>

namespace {

int QuarterTurns(const AVStream *stream)
{
    const auto *matrix = reinterpret_cast<const int32_t *>(
        av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr));
    if (!matrix)
        return 0;
    // The matrix turns counterclockwise.
    const double degrees = -av_display_rotation_get(matrix);
    if (std::isnan(degrees))
        return 0;
    const long turns = std::lround(degrees / 90);
    return int(((turns % 4) + 4) % 4) * 90;
}

// The frames indexed at least before a file whose container keeps no index of its own is shown:
// frame 0 and about a second more, so that the first steps answer at once.
constexpr long kFirstFrames = 25;

// A decode that begins at a keyframe needs about this many frames more than it produces before
// the first one comes out (frame threads), so a seek pays that on top of the GOP.
constexpr long kSeekOverhead = 8;

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const QString &path, QString *reason,
                                                 std::size_t pictureShare, int64_t firstPartBytes)
{
    auto fail = [&](const QString &why) {
        if (reason)
            *reason = why;
        return std::unique_ptr<VideoDecoder>();
    };
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder);
    const AVCodec *codec = nullptr;
    decoder->m_format = OpenVideoDemuxer(path, &decoder->m_stream, &codec, reason);
    if (!decoder->m_format)
        return nullptr;
    AVFormatContext *format = decoder->m_format.get();

    const AVCodecParameters *stream = format->streams[decoder->m_stream]->codecpar;
    const int threads = FrameThreads(stream, pictureShare);
    // Where the share holds fewer frame threads than there are cores, a stream coded in
    // wavefronts decodes each picture on all of them instead.
    const bool inRows = threads < MostDecoderThreads() && CodedInWavefronts(stream);
    auto openCodec = [&](CodecContextPtr &context) {
        context.reset(avcodec_alloc_context3(codec));
        avcodec_parameters_to_context(context.get(), stream);
        context->thread_count = inRows ? MostDecoderThreads() : threads;
        context->thread_type = inRows ? FF_THREAD_SLICE : FF_THREAD_FRAME | FF_THREAD_SLICE;
        decoder->m_buffers.AttachTo(context.get());
        return avcodec_open2(context.get(), codec, nullptr);
    };
    if (const int result = openCodec(decoder->m_codec); result < 0)
        return fail(AvErrorText(result));
    AVCodecContext *context = decoder->m_codec.get();
    // A second decoder takes over at a seek while the first finishes in the background, where
    // the share has room for the pictures of both.
    const bool spare = (context->active_thread_type & FF_THREAD_FRAME) &&
                       DecoderPictureBytes(stream, threads) <= pictureShare / 2;
    if (spare && openCodec(decoder->m_spare) < 0)
        decoder->m_spare.reset();

    auto index = std::make_shared<FrameIndex>();
    const QString indexFailure =
        BuildFrameIndex(format, decoder->m_stream, path, *index, kFirstFrames, firstPartBytes);
    if (!indexFailure.isEmpty())
        return fail(indexFailure);
    decoder->m_index = index;
    decoder->m_path = path;
    // MPEG-4 part 2 is left out: a packed chunk's held picture would be skipped with the chunk.
    const AVCodecID id = codec->id;
    decoder->m_canSkip = id == AV_CODEC_ID_H264 || id == AV_CODEC_ID_HEVC ||
                         id == AV_CODEC_ID_MPEG1VIDEO || id == AV_CODEC_ID_MPEG2VIDEO;
    decoder->m_rotation = QuarterTurns(format->streams[decoder->m_stream]);
    decoder->m_packet.reset(av_packet_alloc());
    // A file whose first frame can't be decoded is no video to code on. The frame's own size
    // holds where the stream's header said none (a transport stream joined in the middle).
    // The decoder is drained after frame 0's packet instead of being fed one packet for each of
    // its threads first, so the opening reads little more of the file than that frame.
    FramePtr &first = decoder->m_first;
    if (!decoder->Seek(0, false, index->decodeIndex[0]) || decoder->DecodeNext(first) != 0)
        return fail(QStringLiteral("the first frame can't be decoded"));
    index->width = first->width;
    index->height = first->height;
    const int working = context->active_thread_type & FF_THREAD_FRAME ? threads : 1;
    decoder->m_ownPictureBytes = std::size_t(decoder->m_spare ? 2 : 1) *
                                 std::size_t(DecoderPictures(stream, working)) *
                                 FrameBytes(first.get());
    return decoder;
}

std::shared_ptr<const FrameIndex> VideoDecoder::latestIndex() const
{
    // Without a scan the index in use never changes.
    return m_scan ? m_scan->latest() : m_index;
}

void VideoDecoder::IndexTheRest(std::function<void()> grown)
{
    if (!m_index->complete)
        m_scan = std::make_unique<FrameIndexScan>(m_path, m_stream, m_index, std::move(grown));
}

void VideoDecoder::StopIndexing()
{
    if (m_scan)
        m_scan->Stop();
}

bool VideoDecoder::TakeLatestIndex()
{
    if (!m_scan)
        return false;
    std::shared_ptr<const FrameIndex> latest = m_scan->latest();
    if (latest == m_index)
        return false;
    // The packets sent so far carry the frames the index before gave them.
    if (m_positioned) {
        const FrameIndex &before = *m_index;
        const long sent = std::min(m_cursor, long(before.packets.size()) - 1);
        bool renamed = m_draining;
        for (long p = 0; p <= sent && !renamed; ++p)
            renamed = before.packets[std::size_t(p)].presentation !=
                      latest->packets[std::size_t(p)].presentation;
        m_positioned = !renamed;
    }
    m_index = std::move(latest);
    return true;
}

QSize VideoDecoder::shownSize() const
{
    const QSize coded(m_index->width, m_index->height);
    return m_rotation % 180 ? coded.transposed() : coded;
}

AVRational VideoDecoder::sampleAspectRatio() const
{
    return av_guess_sample_aspect_ratio(m_format.get(), m_format->streams[m_stream], nullptr);
}

bool VideoDecoder::ReachesByDecodingOn(long n) const
{
    // Pictures before the target of a fast seek that nothing refers to are never decoded: a
    // frame there, asked for before that target came, has to be sought afresh.
    if (!m_positioned || m_draining || n <= m_lastOutput || n < m_validFrom || n < m_skipBefore)
        return false;
    const long start = m_index->startFrame[std::size_t(n)];
    return start <= m_lastOutput + 1 || n - m_lastOutput <= n - start + kSeekOverhead;
}

VideoDecoder::~VideoDecoder()
{
    if (m_flushing.joinable())
        m_flushing.join();
}

// A flush waits until the frame threads have finished every picture they began, a frame's time
// and more after a seek. The spare decoder, flushed in the background meanwhile, takes over at
// once.
void VideoDecoder::Restart()
{
    if (m_flushing.joinable())
        m_flushing.join();
    if (!m_spare) {
        avcodec_flush_buffers(m_codec.get());
        return;
    }
    std::swap(m_codec, m_spare);
    m_flushing = std::thread([codec = m_spare.get()] { avcodec_flush_buffers(codec); });
}

bool VideoDecoder::Seek(long n, bool fast, long drainAfter)
{
    // The frame before n comes out too: a step back from a frame sought then costs no decode
    // from the keyframe.
    m_skipBefore = fast && m_canSkip ? n - 1 : -1;
    m_drainAfter = drainAfter;
    const long start = m_index->startFrame[std::size_t(n)];
    const long target = m_index->startPacket[std::size_t(n)];
    const IndexedPacket &key = m_index->packets[std::size_t(target)];
    Restart();
    m_positioned = false;
    m_draining = false;
    m_lastOutput = -1;
    m_validFrom = start;
    av_packet_unref(m_packet.get());

    // Skip packets until the keyframe itself arrives: the demuxer's own seek may land earlier
    // (or, in some containers, elsewhere), so only an exact match counts. An mp4's demuxer
    // seeks by its sample tables and lands on the keyframe itself. Elsewhere the seek aims at
    // the keyframe before, so that a demuxer that splits its stream into pictures itself (MPEG
    // program streams) has found its step again when the keyframe comes.
    auto matches = [&](const AVPacket *packet) {
        return (key.pos < 0 || packet->pos == key.pos) && packet->dts == key.dts &&
               packet->size == key.size;
    };
    const bool bySamples = std::string_view(m_format->iformat->name).substr(0, 4) == "mov,";
    long aim = target;
    while (!bySamples && aim > 0 &&
           !(m_index->packets[std::size_t(aim - 1)].key &&
             m_index->packets[std::size_t(aim - 1)].dts != AV_NOPTS_VALUE))
        --aim;
    const IndexedPacket &before =
        !bySamples && aim > 0 ? m_index->packets[std::size_t(aim - 1)] : key;
    const int64_t seekTo = before.dts != AV_NOPTS_VALUE ? before.dts : before.pts;
    if (target > 0 && seekTo != AV_NOPTS_VALUE &&
        av_seek_frame(m_format.get(), m_stream, seekTo, AVSEEK_FLAG_BACKWARD) >= 0) {
        while (av_read_frame(m_format.get(), m_packet.get()) >= 0) {
            if (m_packet->stream_index == m_stream) {
                if (matches(m_packet.get())) {
                    m_cursor = target;
                    m_positioned = true;
                    return SendPending();
                }
                if (m_packet->dts != AV_NOPTS_VALUE && key.dts != AV_NOPTS_VALUE &&
                    m_packet->dts > key.dts)
                    break;
            }
            av_packet_unref(m_packet.get());
        }
        av_packet_unref(m_packet.get());
    }
    // From the first packet, counting packets up to the keyframe.
    if (avformat_seek_file(m_format.get(), -1, INT64_MIN, INT64_MIN, INT64_MIN, 0) < 0 &&
        av_seek_frame(m_format.get(), -1, 0, AVSEEK_FLAG_BYTE) < 0)
        return false;
    m_cursor = -1;
    while (m_cursor < target) {
        if (av_read_frame(m_format.get(), m_packet.get()) < 0)
            return false;
        if (m_packet->stream_index == m_stream && ++m_cursor == target)
            break;
        av_packet_unref(m_packet.get());
    }
    m_positioned = true;
    return SendPending();
}

// Sends the packet in hand, stamped with its frame's index; empty packets are passed over.
bool VideoDecoder::SendPending()
{
    const IndexedPacket &entry = m_index->packets[std::size_t(m_cursor)];
    if (!entry.hasData) {
        av_packet_unref(m_packet.get());
        return true;
    }
    // A packet decoded for its references only, or one whose picture the decoder drops, comes
    // out below every index and is dropped.
    m_packet->pts = entry.presentation;
    m_packet->dts = m_cursor;
    m_codec->skip_frame = entry.presentation >= 0 && entry.presentation < m_skipBefore
                              ? AVDISCARD_NONREF
                              : AVDISCARD_DEFAULT;
    const int result = avcodec_send_packet(m_codec.get(), m_packet.get());
    if (result == AVERROR(EAGAIN))
        return true; // kept in hand; sent again after the next frame is taken
    av_packet_unref(m_packet.get());
    if (m_cursor == m_drainAfter) {
        m_draining = true;
        avcodec_send_packet(m_codec.get(), nullptr);
    }
    return result >= 0 || result == AVERROR_INVALIDDATA;
}

bool VideoDecoder::ReadNextPacket()
{
    while (true) {
        const int result = av_read_frame(m_format.get(), m_packet.get());
        if (result < 0) {
            m_draining = true;
            avcodec_send_packet(m_codec.get(), nullptr);
            return false;
        }
        if (m_packet->stream_index == m_stream) {
            if (++m_cursor >= long(m_index->packets.size())) {
                av_packet_unref(m_packet.get());
                m_draining = true;
                avcodec_send_packet(m_codec.get(), nullptr);
                return false;
            }
            return true;
        }
        av_packet_unref(m_packet.get());
    }
}

long VideoDecoder::DecodeNext(FramePtr &frame)
{
    if (!m_positioned)
        return -1;
    if (!frame)
        frame.reset(av_frame_alloc());
    while (true) {
        const int result = avcodec_receive_frame(m_codec.get(), frame.get());
        if (result >= 0) {
            const long n = frame->pts;
            if (n < m_validFrom || n >= m_index->count() || n <= m_lastOutput) {
                av_frame_unref(frame.get());
                continue; // a leading frame of an open GOP, decoded without its references
            }
            m_lastOutput = n;
            if (m_packet->data && !SendPending())
                return -1;
            return n;
        }
        if (result == AVERROR_EOF) {
            m_positioned = false;
            return -1;
        }
        // Any other error belongs to one packet that failed (frame threads report it late); the
        // decoder goes on with the next.
        if (result != AVERROR(EAGAIN))
            continue;
        if (m_packet->data) {
            if (!SendPending())
                return -1;
            if (m_packet->data)
                continue; // still refused: the decoder must give a frame first
        } else if (m_draining) {
            m_positioned = false;
            return -1;
        }
        if (!m_draining && ReadNextPacket() && !SendPending())
            return -1;
    }
}
