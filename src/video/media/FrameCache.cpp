/*
 * Keeps decoded frames in a map ordered by frame number and evicts by distance from the position
 * the caller passes. m_bytes is the sum of FrameBytes over the map, so insert, drop and clear must
 * change both together.
 */
#include "FrameCache.h"

#include <algorithm>
#include <cstdlib>

const AVFrame *FrameCache::get(long n) const
{
    const auto found = m_frames.find(n);
    return found == m_frames.end() ? nullptr : found->second.get();
}

long FrameCache::capacityFor(const AVFrame *frame) const
{
    const long frames = long(m_budget / std::max<std::size_t>(FrameBytes(frame), 1));
    return frames < 4 ? 4 : frames;
}

std::map<long, FramePtr>::const_iterator FrameCache::farthestFrom(long position) const
{
    // In an ordered map the farthest frame is at one end, so two comparisons do. The map must not
    // be empty. On a tie the later frame goes: at position 10 with frames 4 to 16, that is 16.
    const auto first = m_frames.begin();
    const auto last = std::prev(m_frames.end());
    return std::labs(first->first - position) > std::labs(last->first - position) ? first : last;
}

void FrameCache::drop(std::map<long, FramePtr>::const_iterator frame)
{
    m_bytes -= FrameBytes(frame->second.get());
    m_frames.erase(frame);
}

// Nothing nearer the position is given up for a frame farther from it.
bool FrameCache::nearerThanFarthest(long n, long position) const
{
    // An equal distance does not count as nearer, and an empty cache answers false, which ends
    // makeRoom for a frame larger than the whole budget.
    return !m_frames.empty() &&
           std::labs(n - position) < std::labs(farthestFrom(position)->first - position);
}

bool FrameCache::makeRoom(std::size_t incoming, long n, long position)
{
    while (m_bytes + incoming > m_budget) {
        if (!nearerThanFarthest(n, position))
            return false;
        drop(farthestFrom(position));
    }
    return true;
}

// The frames are of one size, so one frame given up makes room for the next.
bool FrameCache::wouldKeep(long n, const AVFrame *frame, long position) const
{
    return contains(n) || m_bytes + FrameBytes(frame) <= m_budget ||
           nearerThanFarthest(n, position);
}

void FrameCache::insert(long n, FramePtr frame, long position)
{
    if (contains(n))
        return;
    // Measured before the frame is moved into the map.
    const std::size_t size = FrameBytes(frame.get());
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

void FrameCache::setBudget(std::size_t budgetBytes, long position)
{
    m_budget = budgetBytes;
    while (m_bytes > m_budget)
        drop(farthestFrom(position));
}
