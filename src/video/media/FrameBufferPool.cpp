#include "FrameBufferPool.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <cstdlib>
#include <sys/mman.h>

namespace {

constexpr std::size_t kHugePage = 2u << 20;

// Only the whole huge pages of a buffer are asked for: rounding the buffer up to them would
// make every frame take up to a huge page more than it holds.
AVBufferRef *AllocateOnHugePages(std::size_t size)
{
    void *memory = nullptr;
    if (posix_memalign(&memory, kHugePage, size) != 0)
        return nullptr;
    if (const std::size_t whole = size / kHugePage * kHugePage; whole > 0)
        madvise(memory, whole, MADV_HUGEPAGE);
    AVBufferRef *buffer = av_buffer_create(
        static_cast<uint8_t *>(memory), size, [](void *, uint8_t *data) { std::free(data); },
        nullptr, 0);
    if (!buffer)
        std::free(memory);
    return buffer;
}

} // namespace

std::size_t FrameBytes(const AVFrame *frame)
{
    std::size_t bytes = 0;
    for (const AVBufferRef *buffer : frame->buf) {
        if (buffer)
            bytes += buffer->size;
    }
    return bytes;
}

FrameBufferPool::~FrameBufferPool()
{
    // Frames still in use keep their buffers; the pool goes when the last one is returned.
    av_buffer_pool_uninit(&m_pool);
}

void FrameBufferPool::AttachTo(AVCodecContext *codec)
{
    codec->opaque = this;
    codec->get_buffer2 = &FrameBufferPool::GetBuffer;
#if FF_API_THREAD_SAFE_CALLBACKS
    // Older FFmpeg asks to be told that the callback may run on its frame threads; it may.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    codec->thread_safe_callbacks = 1;
#pragma GCC diagnostic pop
#endif
}

// Called from Buffer only, with the pool's lock held.
AVBufferRef *FrameBufferPool::Allocate(void *pool, std::size_t size)
{
    AVBufferRef *buffer = AllocateOnHugePages(size);
    if (buffer)
        static_cast<FrameBufferPool *>(pool)->m_bytes += size;
    return buffer;
}

AVBufferRef *FrameBufferPool::Buffer(std::size_t size)
{
    std::lock_guard lock(m_mutex);
    if (!m_pool || m_size != size) {
        // The buffers of the size before go as their frames are released.
        av_buffer_pool_uninit(&m_pool);
        m_pool = av_buffer_pool_init2(size, this, &FrameBufferPool::Allocate, nullptr);
        m_size = size;
        m_bytes = 0;
    }
    return m_pool ? av_buffer_pool_get(m_pool) : nullptr;
}

int FrameBufferPool::GetBuffer(AVCodecContext *codec, AVFrame *frame, int flags)
{
    const AVPixFmtDescriptor *descriptor = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    if (!(codec->codec->capabilities & AV_CODEC_CAP_DR1) || !descriptor ||
        (descriptor->flags & (AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_HWACCEL)))
        return avcodec_default_get_buffer2(codec, frame, flags);

    int width = frame->width;
    int height = frame->height;
    int alignment[AV_NUM_DATA_POINTERS] = {};
    avcodec_align_dimensions2(codec, &width, &height, alignment);
    int linesizes[4] = {};
    for (bool aligned = false; !aligned;) {
        if (av_image_fill_linesizes(linesizes, AVPixelFormat(frame->format), width) < 0)
            return avcodec_default_get_buffer2(codec, frame, flags);
        aligned = true;
        for (int i = 0; i < 4; ++i)
            aligned = aligned && (alignment[i] == 0 || linesizes[i] % alignment[i] == 0);
        width += width & ~(width - 1);
    }
    const ptrdiff_t strides[4] = {linesizes[0], linesizes[1], linesizes[2], linesizes[3]};
    size_t planes[4] = {};
    if (av_image_fill_plane_sizes(planes, AVPixelFormat(frame->format), height, strides) < 0)
        return avcodec_default_get_buffer2(codec, frame, flags);
    // Room past the last row for the decoders' reads beyond it.
    const std::size_t size = planes[0] + planes[1] + planes[2] + planes[3] + 16 + 64;

    AVBufferRef *buffer = static_cast<FrameBufferPool *>(codec->opaque)->Buffer(size);
    if (!buffer)
        return AVERROR(ENOMEM);
    frame->buf[0] = buffer;
    uint8_t *data = buffer->data;
    for (int i = 0; i < 4 && planes[i] > 0; ++i) {
        frame->data[i] = data;
        frame->linesize[i] = linesizes[i];
        data += planes[i];
    }
    frame->extended_data = frame->data;
    return 0;
}
