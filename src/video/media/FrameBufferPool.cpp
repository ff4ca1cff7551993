#include "FrameBufferPool.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <sys/mman.h>
#include <vector>

namespace {

constexpr std::size_t kHugePage = 2u << 20;

// Only the whole huge pages of a buffer are asked for: rounding the buffer up to them would
// make every frame take up to a huge page more than it holds.
uint8_t *AllocateOnHugePages(std::size_t size)
{
    void *memory = nullptr;
    if (posix_memalign(&memory, kHugePage, size) != 0)
        return nullptr;
    if (const std::size_t whole = size / kHugePage * kHugePage; whole > 0)
        madvise(memory, whole, MADV_HUGEPAGE);
    return static_cast<uint8_t *>(memory);
}

} // namespace

struct FrameBufferPool::Shelf
{
    std::mutex mutex;
    std::size_t size = 0; // of every buffer kept
    std::vector<uint8_t *> kept;
    std::size_t bytes = 0; // in use and kept
    std::size_t keep = SIZE_MAX;

    void FreeKeptBeyond(std::size_t most)
    {
        while (bytes > most && !kept.empty()) {
            std::free(kept.back());
            kept.pop_back();
            bytes -= size;
        }
    }
};

// One buffer out, and the shelf it goes back to.
struct FrameBufferPool::Lease
{
    std::shared_ptr<Shelf> shelf;
    std::size_t size;
};

std::size_t FrameBytes(const AVFrame *frame)
{
    std::size_t bytes = 0;
    for (const AVBufferRef *buffer : frame->buf) {
        if (buffer)
            bytes += buffer->size;
    }
    return bytes;
}

FrameBufferPool::FrameBufferPool()
    : m_shelf(std::make_shared<Shelf>())
{}

FrameBufferPool::~FrameBufferPool()
{
    // Frames still in use keep their buffers, freed as they are given back.
    Keep(0);
}

std::size_t FrameBufferPool::bytes() const
{
    std::lock_guard lock(m_shelf->mutex);
    return m_shelf->bytes;
}

void FrameBufferPool::Keep(std::size_t bytes)
{
    std::lock_guard lock(m_shelf->mutex);
    m_shelf->keep = bytes;
    m_shelf->FreeKeptBeyond(bytes);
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

AVBufferRef *FrameBufferPool::Buffer(std::size_t size)
{
    Shelf &shelf = *m_shelf;
    std::lock_guard lock(shelf.mutex);
    if (shelf.size != size) {
        // The buffers of the size before are freed as they are given back.
        shelf.FreeKeptBeyond(0);
        shelf.size = size;
    }
    uint8_t *data = nullptr;
    if (!shelf.kept.empty()) {
        data = shelf.kept.back();
        shelf.kept.pop_back();
    } else if ((data = AllocateOnHugePages(size))) {
        shelf.bytes += size;
    } else {
        return nullptr;
    }
    auto lease = std::make_unique<Lease>(Lease{m_shelf, size});
    AVBufferRef *buffer = av_buffer_create(data, size, &FrameBufferPool::Release, lease.get(), 0);
    if (!buffer) {
        shelf.kept.push_back(data);
        return nullptr;
    }
    lease.release();
    return buffer;
}

void FrameBufferPool::Release(void *opaque, uint8_t *data)
{
    // The lease goes after the lock: it may hold the last reference to the shelf.
    const std::unique_ptr<Lease> lease(static_cast<Lease *>(opaque));
    Shelf &shelf = *lease->shelf;
    std::lock_guard lock(shelf.mutex);
    if (lease->size == shelf.size && shelf.bytes <= shelf.keep) {
        shelf.kept.push_back(data);
        return;
    }
    std::free(data);
    shelf.bytes -= lease->size;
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
