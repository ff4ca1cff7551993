#pragma once

#include "FfmpegPointers.h"

#include <atomic>
#include <cstddef>
#include <mutex>

// The memory the decoder draws its pictures from. Each buffer is reused once its frame is
// gone, and is allocated on huge pages where the system offers them: a cache of 1080p frames
// fills hundreds of megabytes, and with ordinary pages the first fill costs more in page
// faults than the decoding itself.
class FrameBufferPool
{
public:
    FrameBufferPool() = default;
    FrameBufferPool(const FrameBufferPool &) = delete;
    FrameBufferPool &operator=(const FrameBufferPool &) = delete;
    ~FrameBufferPool();

    // Makes the codec take its picture buffers from this pool (from its own threads too).
    void AttachTo(AVCodecContext *codec);
    // The memory the pool has taken: a buffer is only made when none is free, so this is the
    // most pictures that were in use at once, wherever they were held.
    std::size_t bytes() const { return m_bytes; }

private:
    static int GetBuffer(AVCodecContext *codec, AVFrame *frame, int flags);
    static AVBufferRef *Allocate(void *pool, std::size_t size);
    AVBufferRef *Buffer(std::size_t size);

    std::mutex m_mutex;
    AVBufferPool *m_pool = nullptr;
    std::size_t m_size = 0;
    std::atomic<std::size_t> m_bytes{0};
};

// The memory a frame's picture takes.
std::size_t FrameBytes(const AVFrame *frame);
