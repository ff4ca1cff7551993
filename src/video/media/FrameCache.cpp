#include "FrameCache.h"

extern "C" {
#include <libavutil/imgutils.h>
}

#include <cstdlib>

const AVFrame *FrameCache::get(long n) const
{
    const auto found = m_frames.find(n);
    return found == m_frames.end() ? nullptr : found->second.get();
}

std::size_t FrameCache::SizeOf(const AVFrame *frame)
{
    const int size =
        av_image_get_buffer_size(AVPixelFormat(frame->format), frame->width, frame->height, 1);
    return size > 0 ? std::size_t(size) : 1;
}

long FrameCache::capacityFor(const AVFrame *frame) const
{
    const long frames = long(m_budget / SizeOf(frame));
    return frames < 4 ? 4 : frames;
}

bool FrameCache::makeRoom(std::size_t incoming, long n, long position)
{
    while (m_bytes + incoming > m_budget) {
        if (m_frames.empty())
            return false;
        const auto first = m_frames.begin();
        const auto last = std::prev(m_frames.end());
        const auto farthest =
            std::labs(first->first - position) > std::labs(last->first - position) ? first : last;
        // Nothing nearer the position is given up for a frame farther from it.
        if (std::labs(n - position) >= std::labs(farthest->first - position))
            return false;
        m_bytes -= SizeOf(farthest->second.get());
        m_frames.erase(farthest);
    }
    return true;
}

void FrameCache::insert(long n, FramePtr frame, long position)
{
    if (contains(n))
        return;
    const std::size_t size = SizeOf(frame.get());
    if (!makeRoom(size, n, position))
        return;
    m_bytes += size;
    m_frames.emplace(n, std::move(frame));
}

void FrameCache::clear()
{
    m_frames.clear();
    m_bytes = 0;
}
