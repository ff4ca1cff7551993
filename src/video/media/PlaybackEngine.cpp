#include "PlaybackEngine.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// While playing, the engine looks at the clock at least this often.
constexpr auto kPlayTick = std::chrono::milliseconds(4);

// After a seek the cache is filled only once no other request has come for this long: seeks
// come in runs (a drag of the bar, jumps from mark to mark), and a decode begun between two
// of them makes the second wait for the decoder's threads to finish it.
constexpr auto kSeekSettle = std::chrono::milliseconds(40);

// The converted pictures the engine keeps: the one on show and one each way.
constexpr std::size_t kPictures = 3;

// The cache holds at least the frame on show, the two after it and the one before, whatever
// the budget: a step either way then needs no decode.
constexpr std::size_t kFramesAround = 4;

} // namespace

PlaybackEngine::PlaybackEngine(std::unique_ptr<VideoDecoder> decoder,
                               std::shared_ptr<MediaClock> clock, std::size_t cacheBytes,
                               FrameSink sink, FailureSink failed, GrowthSink grown,
                               PastEndSink pastEnd)
    : m_shownVideoSize(decoder->shownSize())
    , m_frameDuration(decoder->index().frameDuration)
    , m_decoder(std::move(decoder))
    , m_clock(std::move(clock))
    , m_sink(std::move(sink))
    , m_failed(std::move(failed))
    , m_grown(std::move(grown))
    , m_pastEnd(std::move(pastEnd))
    , m_budget(cacheBytes)
    , m_cache(cacheBytes)
{
    Rebudget();
    if (FramePtr first = m_decoder->TakeFirstFrame())
        m_cache.insert(0, std::move(first), 0);
    m_decoder->IndexTheRest([this] { IndexGrown(); });
    m_thread = std::thread([this] { Work(); });
}

PlaybackEngine::~PlaybackEngine()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        ++m_generation;
    }
    m_wake.notify_all();
    m_thread.join();
    // Before anything the scan tells of its growth goes away.
    m_decoder->StopIndexing();
}

void PlaybackEngine::IndexGrown()
{
    {
        std::lock_guard lock(m_mutex);
        m_indexGrown = true;
    }
    m_wake.notify_all();
    if (m_grown)
        m_grown();
}

// The last frame of the newest index: a request may name any frame indexed, and the engine
// takes that index into use before it serves the request.
long PlaybackEngine::LastFrame() const
{
    return m_decoder->latestIndex()->count() - 1;
}

void PlaybackEngine::Changed()
{
    ++m_generation;
    m_wake.notify_all();
}

// A frame that can't be decoded is never named as shown: the position goes back to the frame
// on the screen.
void PlaybackEngine::Failed(long frame, unsigned generation)
{
    {
        std::lock_guard lock(m_mutex);
        if (generation != m_generation || m_request.target != frame)
            return;
        if (m_shownIndex >= 0)
            m_request.target = m_shownIndex;
    }
    m_failed(frame, generation);
}

void PlaybackEngine::SetTarget(long frame)
{
    std::lock_guard lock(m_mutex);
    m_request.target = indexing() ? std::max(frame, 0L) : std::clamp(frame, 0L, LastFrame());
    m_request.playFrom = m_request.target;
    m_request.playSince = m_clock->seconds();
    Changed();
}

long PlaybackEngine::target() const
{
    std::lock_guard lock(m_mutex);
    return m_request.target;
}

unsigned PlaybackEngine::Run()
{
    std::lock_guard lock(m_mutex);
    if (m_request.playing)
        return m_playGeneration;
    m_request.playing = true;
    m_request.playFrom = m_request.target;
    m_request.playSince = m_clock->seconds();
    Changed();
    m_playGeneration = m_generation;
    return m_playGeneration;
}

void PlaybackEngine::Pause(long frameOnScreen)
{
    std::lock_guard lock(m_mutex);
    if (m_request.playing)
        m_request.target = std::clamp(frameOnScreen, 0L, LastFrame());
    m_request.playing = false;
    Changed();
}

bool PlaybackEngine::playing() const
{
    std::lock_guard lock(m_mutex);
    return m_request.playing;
}

void PlaybackEngine::SetRate(double rate)
{
    std::lock_guard lock(m_mutex);
    if (m_request.playing) {
        // Go on from the frame the clock has reached, at the new rate.
        const double now = m_clock->seconds();
        m_request.playFrom = ClockFrame(m_request, now);
        m_request.playSince = now;
    }
    m_request.rate = rate;
    Changed();
}

double PlaybackEngine::rate() const
{
    std::lock_guard lock(m_mutex);
    return m_request.rate;
}

void PlaybackEngine::SetDisplaySize(QSize size)
{
    std::lock_guard lock(m_mutex);
    if (m_request.size == size)
        return;
    m_request.size = size;
    Changed();
}

void PlaybackEngine::Work()
{
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        const Request request = m_request;
        const unsigned generation = m_generation;
        m_indexGrown = false;
        lock.unlock();
        m_decoder->TakeLatestIndex();
        const Step step =
            request.playing ? Playing(request, generation) : Paused(request, generation);
        lock.lock();
        if (m_quit || generation != m_generation || step == Step::Busy)
            continue;
        const auto changed = [&] {
            return m_quit || generation != m_generation || m_indexGrown;
        };
        if (step == Step::Tick)
            m_wake.wait_for(lock, kPlayTick, changed);
        else
            m_wake.wait(lock, changed);
    }
}

// A fast decode (a seek, as against a step) skips the pictures on the way that nothing refers
// to; they are decoded later, when the cache is filled around the new position.
const AVFrame *PlaybackEngine::Obtain(long n, long position, unsigned generation, bool fast)
{
    if (const AVFrame *cached = m_cache.get(n))
        return cached;
    if (!m_decoder->ReachesByDecodingOn(n) && !m_decoder->SeekToFrame(n, fast))
        return nullptr;
    while (true) {
        FramePtr frame;
        const long k = m_decoder->DecodeNext(frame);
        if (k < 0)
            return nullptr;
        ++m_decoded;
        if (k == n) {
            m_cache.insert(k, FramePtr(av_frame_clone(frame.get())), position);
            if (!m_cache.contains(n)) {
                m_uncached = std::move(frame);
                return m_uncached.get();
            }
            return m_cache.get(n);
        }
        m_cache.insert(k, std::move(frame), position);
        // A new request stops a decode that no longer leads to it; one still ahead on the same
        // way goes on from here next time.
        if (k > n || generation != m_generation)
            return nullptr;
    }
}

QImage PlaybackEngine::Picture(long n, const AVFrame *frame, QSize size)
{
    if (size == m_picturesSize) {
        if (const auto ready = m_pictures.find(n); ready != m_pictures.end())
            return ready->second;
    }
    if (m_converting.valid() && m_convertingIndex == n && m_convertingSize == size)
        return m_converting.get();
    const QSize area = size.isEmpty() ? m_decoder->shownSize() : size;
    return m_converter.Convert(frame, m_decoder->sampleAspectRatio(), area, m_decoder->rotation());
}

// What the budget leaves the cache, for pictures converted at the window's present size.
void PlaybackEngine::Rebudget()
{
    const QSize area = m_picturesSize.isEmpty() ? m_decoder->shownSize() : m_picturesSize;
    const FrameIndex &index = m_decoder->index();
    const QSize picture = FittedSize(QSize(index.width, index.height),
                                     m_decoder->sampleAspectRatio(), area, m_decoder->rotation());
    const std::size_t held = m_decoder->ownPictureBytes() + kPictures *
                                                                std::size_t(picture.width()) *
                                                                std::size_t(picture.height()) * 4;
    const std::size_t least = m_shown ? kFramesAround * FrameBytes(m_shown.get()) : 0;
    m_cache.setBudget(std::max(held < m_budget ? m_budget - held : 0, least), m_shownIndex);
    // The buffers the cache gives up are freed, not kept for frames it has no room for.
    m_decoder->KeepPictureMemory(m_decoder->ownPictureBytes() + m_cache.budget());
}

void PlaybackEngine::Keep(long n, const QImage &picture)
{
    m_pictures[n] = picture;
    CountPictures();
}

void PlaybackEngine::CountPictures()
{
    std::size_t bytes = 0;
    for (const auto &kept : m_pictures)
        bytes += std::size_t(kept.second.sizeInBytes());
    m_convertedBytes = bytes;
}

void PlaybackEngine::Show(long n, const AVFrame *frame, QSize size, unsigned generation)
{
    if (frame != m_shown.get())
        m_shown.reset(av_frame_clone(frame));
    if (m_shownIndex >= 0 && n != m_shownIndex) {
        m_direction = n == m_shownIndex - 1 ? -1 : 1;
        m_stepping = std::labs(n - m_shownIndex) == 1;
    }
    m_shownIndex = n;
    m_shownSize = size;
    if (size != m_picturesSize) {
        m_pictures.clear();
        m_picturesSize = size;
        Rebudget();
    }
    // The picture shown before stays when it is a neighbour now.
    std::erase_if(m_pictures, [&](const auto &entry) { return std::labs(entry.first - n) > 1; });
    CountPictures();
    const QImage picture = Picture(n, m_shown.get(), size);
    Keep(n, picture);
    m_sink(n, picture, generation);
}

// Converts the frames one step away, when they are decoded and not converted yet; the next
// frame of steps forward beside the decode. True when a conversion finished: the next one may
// begin.
bool PlaybackEngine::PrepareNeighbours(long position)
{
    if (m_converting.valid()) {
        if (m_converting.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        const long k = m_convertingIndex;
        QImage picture = m_converting.get();
        // Of no use once the window's size changed or the position moved away from it.
        if (m_convertingSize == m_picturesSize && std::labs(k - position) <= 1)
            Keep(k, picture);
        return true;
    }
    for (long k : {position + m_direction, position - m_direction}) {
        const AVFrame *frame = m_cache.get(k);
        if (frame && !m_pictures.count(k)) {
            // Steps forward come as fast as the frames decode; any other step finds its
            // frames decoded, and a conversion beside a decode from a keyframe would only
            // slow that.
            if (m_stepping && m_direction > 0 && k == position + 1) {
                ConvertApart(k, frame);
                return false;
            }
            Keep(k, Picture(k, frame, m_shownSize));
            return true;
        }
    }
    return false;
}

void PlaybackEngine::ConvertApart(long n, const AVFrame *frame)
{
    const QSize area = m_shownSize.isEmpty() ? m_decoder->shownSize() : m_shownSize;
    m_convertingIndex = n;
    m_convertingSize = m_shownSize;
    m_converting = std::async(std::launch::async, [this, frame = FramePtr(av_frame_clone(frame)),
                                                   aspect = m_decoder->sampleAspectRatio(), area,
                                                   rotation = m_decoder->rotation()] {
        return m_apartConverter.Convert(frame.get(), aspect, area, rotation);
    });
}

PlaybackEngine::Step PlaybackEngine::Paused(const Request &request, unsigned generation)
{
    const long n = request.target;
    if (n >= m_decoder->index().count())
        return PastTheIndex(n, generation);
    if (n != m_shownIndex || request.size != m_shownSize) {
        const bool jump = m_shownIndex >= 0 && std::labs(n - m_shownIndex) > 1;
        const AVFrame *frame = n == m_shownIndex && m_shown ? m_shown.get()
                                                            : Obtain(n, CacheCentre(n), generation,
                                                                     jump || m_shownIndex < 0);
        if (frame) {
            Show(n, frame, request.size, generation);
            // A step ends a run of seeks: the frames after it are wanted at once.
            m_settledAt = jump ? std::chrono::steady_clock::now() + kSeekSettle
                               : std::chrono::steady_clock::time_point();
        } else if (generation == m_generation) {
            Failed(n, generation);
            return Step::Idle; // wait for another request
        }
        return Step::Busy;
    }
    return Prefetch(n, generation);
}

// A frame not indexed yet: the engine waits for the index to reach it, with the frame before
// left on the screen. Once the whole file is indexed without it, the last frame takes its place
// and the end is told.
PlaybackEngine::Step PlaybackEngine::PastTheIndex(long n, unsigned generation)
{
    if (m_decoder->indexing())
        return Step::Idle;
    // The scan may have ended since the index in use was taken.
    m_decoder->TakeLatestIndex();
    const long last = m_decoder->index().count() - 1;
    if (n <= last)
        return Step::Busy;
    {
        std::lock_guard lock(m_mutex);
        if (generation != m_generation)
            return Step::Busy;
        m_request.target = last;
        m_request.playFrom = last;
    }
    if (m_pastEnd)
        m_pastEnd(n, last);
    return Step::Busy;
}

// The frame the cache is kept around: the position after a jump; while the steps go one way,
// a frame on that way, so that the cache holds mostly the frames still to come and gives up
// those passed first.
long PlaybackEngine::CacheCentre(long position) const
{
    if (!m_shown || !m_stepping)
        return position;
    const long lean = m_cache.capacityFor(m_shown.get()) / 2 - 3;
    return m_direction < 0 ? position - std::max(0L, lean) : position + std::max(2L, lean);
}

// One piece of the work that makes the next steps instant: the next two frames; after a jump or
// while the steps go back, the frame before (which needs a decode from an earlier keyframe,
// unless the seek brought it); then, unless the steps go back, more ahead. While the steps go
// forward, nothing behind the position is decoded: that would send the decoder back to a
// keyframe and make the next step wait for it. Only frames the cache keeps are decoded.
// At frame 0, with nothing before it, the cache is filled all the way ahead: that also grows
// the decoder's buffers to what the cache holds while nobody waits, so the first seek pays no
// fresh memory.
PlaybackEngine::Step PlaybackEngine::Prefetch(long position, unsigned generation)
{
    if (!m_shown)
        return Step::Idle;
    if (std::chrono::steady_clock::now() < m_settledAt)
        return Step::Tick;
    if (PrepareNeighbours(position))
        return Step::Busy;
    const long capacity = m_cache.capacityFor(m_shown.get());
    const long centre = CacheCentre(position);
    const long last = m_decoder->index().count() - 1;
    // The first frame of the range not in the cache, where the cache would keep it.
    auto missing = [&](long from, long to) {
        for (long k = std::max(from, 0L); k <= std::min(to, last); ++k) {
            if (!m_cache.contains(k))
                return m_cache.wouldKeep(k, m_shown.get(), centre) ? k : -1L;
        }
        return -1L;
    };
    const bool back = m_direction < 0;
    long wanted = missing(position + 1, position + 2);
    if (wanted < 0 && (back || !m_stepping))
        wanted = missing(position - 1, position - 1);
    if (wanted < 0 && !back) {
        const long ahead = position == 0 || m_stepping ? capacity - 4 : capacity / 2 - 2;
        wanted = missing(position + 3, position + std::max(2L, ahead));
    }
    if (wanted < 0)
        return Step::Idle;
    if (!Obtain(wanted, centre, generation))
        return generation == m_generation ? Step::Idle : Step::Busy;
    // A frame the budget has no room for after all is not asked for again.
    return m_cache.contains(wanted) ? Step::Busy : Step::Idle;
}

// The frame the play clock has reached: a frame is due once the clock reaches its start.
long PlaybackEngine::ClockFrame(const Request &request, double now) const
{
    if (m_frameDuration <= 0)
        return request.playFrom;
    const double frames = (now - request.playSince) * request.rate / m_frameDuration;
    return request.playFrom + long(std::floor(frames + 1e-9));
}

PlaybackEngine::Step PlaybackEngine::Playing(const Request &request, unsigned generation)
{
    const long last = m_decoder->index().count() - 1;
    const long due = ClockFrame(request, m_clock->seconds());
    // A play begun past the frames indexed so far waits for them, as a seek there does.
    if (request.playFrom > last && m_decoder->indexing())
        return Step::Tick;
    const long n = std::clamp(due, 0L, last);
    if (n != m_shownIndex || request.size != m_shownSize) {
        if (const AVFrame *frame = Obtain(n, n, generation))
            Show(n, frame, request.size, generation);
        else if (generation == m_generation) {
            m_shownIndex = n; // a frame that can't be decoded is passed, not sought again
            m_failed(n, generation);
        }
    }
    if (n < last && !m_cache.contains(n + 1))
        Obtain(n + 1, n, generation);
    return n < last ? Step::Tick : Step::Idle;
}
