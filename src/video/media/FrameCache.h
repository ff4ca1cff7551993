#pragma once

#include "FfmpegPointers.h"
#include "FrameBufferPool.h"

#include <cstddef>
#include <map>

// Decoded frames around the position, within a memory budget: when a frame doesn't fit, the
// frames farthest from the position go first. Frames stay in the decoder's own format and
// share its buffers, so keeping one costs no copy.
class FrameCache
{
public:
    explicit FrameCache(std::size_t budgetBytes)
        : m_budget(budgetBytes)
    {}

    bool contains(long n) const { return m_frames.count(n) != 0; }
    const AVFrame *get(long n) const;
    void insert(long n, FramePtr frame, long position);
    // Whether insert would keep a frame of this size at n: a decode for the cache is wasted
    // on a frame it would give up at once.
    bool wouldKeep(long n, const AVFrame *frame, long position) const;
    void clear();
    // A new budget; the frames farthest from the position go until the rest fit in it.
    void setBudget(std::size_t budgetBytes, long position);

    std::size_t bytes() const { return m_bytes; }
    std::size_t budget() const { return m_budget; }
    // How many frames of this size the budget holds (at least a few).
    long capacityFor(const AVFrame *frame) const;

private:
    std::map<long, FramePtr>::const_iterator farthestFrom(long position) const;
    void drop(std::map<long, FramePtr>::const_iterator frame);
    // Whether a frame at n would stay in place of the frame farthest from the position.
    bool nearerThanFarthest(long n, long position) const;
    bool makeRoom(std::size_t incoming, long n, long position);

    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::map<long, FramePtr> m_frames;
};
