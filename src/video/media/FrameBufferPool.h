#pragma once

#include "FfmpegPointers.h"

#include <cstddef>
#include <memory>

// The memory the decoder draws its pictures from. Each buffer is reused once its frame is
// gone, and is allocated on huge pages where the system offers them: a cache of 1080p frames
// fills hundreds of megabytes, and with ordinary pages the first fill costs more in page
// faults than the decoding itself. Buffers given back beyond what the pool is told to keep are
// freed.
class FrameBufferPool
{
public:
    FrameBufferPool();
    FrameBufferPool(const FrameBufferPool &) = delete;
    FrameBufferPool &operator=(const FrameBufferPool &) = delete;
    ~FrameBufferPool();

    // Makes the codec take its picture buffers from this pool (from its own threads too).
    void AttachTo(AVCodecContext *codec);
    // The memory the pool holds: the pictures in use, wherever they are, and the buffers kept.
    std::size_t bytes() const;
    // Buffers given back while the pool holds more than this are freed.
    void Keep(std::size_t bytes);

private:
    struct Shelf;
    struct Lease;
    static int GetBuffer(AVCodecContext *codec, AVFrame *frame, int flags);
    static void Release(void *lease, uint8_t *data);
    AVBufferRef *Buffer(std::size_t size);

    // Shared with the buffers out, which may outlive the pool.
    std::shared_ptr<Shelf> m_shelf;
};

// The memory a frame's picture takes.
std::size_t FrameBytes(const AVFrame *frame);
