#pragma once

#include "FrameCache.h"
#include "FrameConverter.h"
#include "MediaClock.h"
#include "VideoDecoder.h"

#include <QImage>
#include <QSize>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

// Decodes and shows the frames of one video on a thread of its own. The user-interface thread
// only states what it wants (a frame, play, pause, a rate, a size) and never waits for a
// decode: a burst of requests merges into the last one. While paused the engine fills its
// cache around the position, so a step either way is usually a frame already decoded. While the
// rest of a file is still being indexed, the engine takes each larger index between requests.
//
// One memory budget holds every picture of the video: the decoder's own (its frame threads'
// and those the stream refers back to), the pictures converted for the window, and the cache,
// which gets the rest.
class PlaybackEngine
{
public:
    // Receives each frame to show, on the engine's thread, with the request it was shown for.
    using FrameSink = std::function<void(long frame, const QImage &image, unsigned request)>;
    // Told, on the engine's thread, of a frame asked for that can't be decoded.
    using FailureSink = std::function<void(long frame, unsigned request)>;
    // Told, on the indexing thread, that a larger index of the file is ready.
    using GrowthSink = std::function<void()>;
    // Told, on the engine's thread, that a frame asked for lies past the end of the file once it
    // is indexed whole: the last frame is the target in its place.
    using PastEndSink = std::function<void(long frame, long last)>;

    static constexpr std::size_t kDefaultCacheBytes = 256u << 20;
    // The part of the budget the decoder's own pictures may take (VideoDecoder::Open).
    static constexpr std::size_t DecoderShare(std::size_t budget) { return budget / 2; }

    PlaybackEngine(std::unique_ptr<VideoDecoder> decoder, std::shared_ptr<MediaClock> clock,
                   std::size_t cacheBytes, FrameSink sink, FailureSink failed,
                   GrowthSink grown = {}, PastEndSink pastEnd = {});
    ~PlaybackEngine();

    // The newest index of the file, for any thread.
    std::shared_ptr<const FrameIndex> index() const { return m_decoder->latestIndex(); }
    // Whether the rest of the file is still being indexed.
    bool indexing() const { return m_decoder->indexing(); }
    QSize shownSize() const { return m_shownVideoSize; }

    // A frame past those indexed so far is waited for while the rest of the file is indexed.
    void SetTarget(long frame);
    long target() const;
    // The newest request: a request a sink was told of is no longer served once this moved on.
    unsigned request() const { return m_generation; }
    // Plays from the target; returns the request the play is, which every frame it shows
    // carries (or a later request, made during the play).
    unsigned Run();
    void Pause(long frameOnScreen);
    bool playing() const;
    void SetRate(double rate);
    double rate() const;
    void SetDisplaySize(QSize size);
    // Frames decoded so far and frames skipped at play because they were late.
    long decodedFrames() const { return m_decoded; }
    // The memory the decoded and the converted pictures take: within the budget.
    std::size_t pictureMemory() const { return m_decoder->pictureMemory() + m_convertedBytes; }

private:
    enum class Step { Busy, Tick, Idle };
    struct Request
    {
        long target = 0;
        bool playing = false;
        double rate = 1;
        long playFrom = 0;
        double playSince = 0;
        QSize size;
    };

    void Work();
    Step Paused(const Request &request, unsigned generation);
    Step PastTheIndex(long n, unsigned generation);
    Step Playing(const Request &request, unsigned generation);
    long ClockFrame(const Request &request, double now) const;
    Step Prefetch(long position, unsigned generation);
    long CacheCentre(long position) const;
    const AVFrame *Obtain(long n, long position, unsigned generation, bool fast = false);
    void Show(long n, const AVFrame *frame, QSize size, unsigned generation);
    QImage Picture(long n, const AVFrame *frame, QSize size);
    bool PrepareNeighbours(long position);
    void ConvertApart(long n, const AVFrame *frame);
    void Keep(long n, const QImage &picture);
    void CountPictures();
    void Rebudget();
    void Changed();
    void Failed(long frame, unsigned generation);
    void IndexGrown();
    long LastFrame() const;

    const QSize m_shownVideoSize;
    const double m_frameDuration; // the same in every index of the file
    std::unique_ptr<VideoDecoder> m_decoder;
    std::shared_ptr<MediaClock> m_clock;
    FrameSink m_sink;
    FailureSink m_failed;
    GrowthSink m_grown;
    PastEndSink m_pastEnd;
    const std::size_t m_budget;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    Request m_request;
    std::atomic<unsigned> m_generation{0};
    unsigned m_playGeneration = 0; // the request that began the play under way
    bool m_quit = false;
    bool m_indexGrown = false;

    // The engine thread's own.
    FrameCache m_cache;
    FrameConverter m_converter;
    FramePtr m_shown; // the frame on show, kept for a new window size whatever the cache drops
    long m_shownIndex = -1;
    QSize m_shownSize;
    // The frame on show and the next and the previous one, converted for the window: a step
    // then only hands over a picture.
    std::map<long, QImage> m_pictures;
    QSize m_picturesSize;
    // Of the last step, a jump counting as forward: that neighbour is prepared first. While the
    // steps go one frame at a time, the cache leans their way.
    long m_direction = 1;
    bool m_stepping = false;
    FramePtr m_uncached; // a frame asked for that the budget has no room for, until shown
    std::chrono::steady_clock::time_point m_settledAt; // the cache is filled from then on
    std::atomic<long> m_decoded{0};
    std::atomic<std::size_t> m_convertedBytes{0};
    // A neighbour converted on a thread of its own while the engine decodes on: while steps
    // follow each other as fast as frames decode, the decode is then the only wait. Declared
    // after its converter, so that the conversion ends before the converter goes.
    FrameConverter m_apartConverter;
    std::future<QImage> m_converting;
    long m_convertingIndex = -1;
    QSize m_convertingSize;

    std::thread m_thread;
};
