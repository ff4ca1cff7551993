#include "PlaybackEngine.h"
#include "FakeClock.h"
#include "TestVideos.h"

#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// An engine on a test video, told what the sinks receive.
struct Engine
{
    explicit Engine(std::size_t budget)
    {
        QString reason;
        auto decoder = VideoDecoder::Open(TestVideo("h264-mp4", 300, QSize(640, 360)), &reason,
                                          PlaybackEngine::DecoderShare(budget));
        EXPECT_TRUE(decoder) << reason.toStdString();
        if (decoder)
            engine = std::make_unique<PlaybackEngine>(
                std::move(decoder), clock, budget,
                [this](long frame, const QImage &, unsigned) { shown = frame; },
                [](long, unsigned) {});
    }

    // Waits until frame n is shown and the engine has nothing more to decode around it, and
    // notes the most memory its pictures took meanwhile.
    bool Settle(long n)
    {
        QElapsedTimer timer;
        timer.start();
        long decoded = -1;
        QElapsedTimer still;
        still.start();
        while (timer.elapsed() < 20000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            most = std::max(most, engine->pictureMemory());
            if (shown != n || engine->decodedFrames() != decoded) {
                decoded = engine->decodedFrames();
                still.restart();
            } else if (still.elapsed() > 300) {
                return true;
            }
        }
        return false;
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::atomic<long> shown{-1};
    std::unique_ptr<PlaybackEngine> engine;
    std::size_t most = 0;
};

} // namespace

// Whatever is asked of it, every picture the engine's video has decoded or converted, in the
// decoder, the cache or for the window, stays within the one budget, in a window that grows
// too, and what the budget leaves the cache still serves a step either way without a decode.
TEST(PlaybackEngine, EveryPictureOfTheVideoStaysWithinTheBudget)
{
    const std::size_t budget = 24u << 20;
    Engine video(budget);
    ASSERT_TRUE(video.engine);
    PlaybackEngine &engine = *video.engine;
    engine.SetDisplaySize(QSize(640, 360));
    ASSERT_TRUE(video.Settle(0));
    for (long n : {150L, 40L, 299L, 120L, 119L, 118L, 200L, 201L}) {
        engine.SetTarget(n);
        ASSERT_TRUE(video.Settle(n)) << n;
    }
    const long decoded = engine.decodedFrames();
    engine.SetTarget(200);
    ASSERT_TRUE(video.Settle(200));
    engine.SetTarget(201);
    ASSERT_TRUE(video.Settle(201));
    EXPECT_EQ(engine.decodedFrames(), decoded) << "a step within the cache decodes nothing";

    engine.Run();
    for (int i = 0; i < 30; ++i) {
        video.clock->advance(0.04);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    engine.Pause(video.shown);
    ASSERT_TRUE(video.Settle(video.shown));
    EXPECT_LE(video.most, budget) << "in a window of the video's size";

    engine.SetDisplaySize(QSize(1280, 720));
    for (long n : {video.shown.load(), 60L, 61L, 250L}) {
        engine.SetTarget(n);
        ASSERT_TRUE(video.Settle(n)) << n;
    }
    EXPECT_LE(video.most, budget) << "in a window four times as large";
}

// Steps forward, one frame at a time, each decode the frame they reach about once: the cache
// gives up the frames passed, never those the next steps need, and nothing behind the position
// sends the decoder back to its keyframe. With a budget below what the decoder itself holds the
// cache is at its least, a few frames, as a 4K video's is.
TEST(PlaybackEngine, ForwardStepsDecodeEachFrameOnceWhateverTheBudget)
{
    constexpr long kSteps = 16;
    // What the prefetch may decode ahead of the last step: at most what the larger cache holds.
    constexpr long kAhead = 40;
    for (const std::size_t budget : {std::size_t(4) << 20, std::size_t(24) << 20}) {
        for (const long start : {0L, 120L}) {
            SCOPED_TRACE(testing::Message() << (budget >> 20) << " MB from frame " << start);
            Engine video(budget);
            ASSERT_TRUE(video.engine);
            PlaybackEngine &engine = *video.engine;
            engine.SetDisplaySize(QSize(640, 360));
            engine.SetTarget(start);
            ASSERT_TRUE(video.Settle(start));
            const long before = engine.decodedFrames();
            for (long n = start + 1; n <= start + kSteps; ++n) {
                engine.SetTarget(n);
                ASSERT_TRUE(video.Settle(n)) << n;
            }
            EXPECT_LE(engine.decodedFrames() - before, kSteps + kAhead);
        }
    }
}

// Steps forward as fast as the frames come, the window's size changing now and then: every
// picture handed over is the frame it is named for, at the size of the window asked for when
// it was shown, whatever was converted ahead for the size before.
TEST(PlaybackEngine, StepsForwardHandOverEachFrameAtTheWindowsSizeOfTheMoment)
{
    QString reason;
    auto decoder =
        VideoDecoder::Open(TestVideo("h264-mp4", 300, QSize(640, 360)), &reason,
                           PlaybackEngine::DecoderShare(PlaybackEngine::kDefaultCacheBytes));
    ASSERT_TRUE(decoder) << reason.toStdString();
    struct Shown
    {
        long frame;
        long pictured;
        QSize size;
    };
    std::mutex mutex;
    std::vector<Shown> shown;
    std::atomic<long> last{-1};
    PlaybackEngine engine(
        std::move(decoder), std::make_shared<FakeClock>(), PlaybackEngine::kDefaultCacheBytes,
        [&](long frame, const QImage &picture, unsigned) {
            {
                std::lock_guard lock(mutex);
                shown.push_back({frame, FrameIndexIn(picture), picture.size()});
            }
            last = frame;
        },
        [](long, unsigned) {});
    const QSize sizes[] = {QSize(640, 360), QSize(320, 180), QSize(480, 270)};
    const auto waitFor = [&](long n) {
        QElapsedTimer timer;
        timer.start();
        while (last != n && timer.elapsed() < 20000)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        return last == n;
    };
    engine.SetDisplaySize(sizes[0]);
    engine.SetTarget(100);
    ASSERT_TRUE(waitFor(100));
    for (long n = 101; n <= 160; ++n) {
        const QSize size = sizes[(n - 101) / 7 % 3];
        engine.SetDisplaySize(size);
        engine.SetTarget(n);
        ASSERT_TRUE(waitFor(n)) << n;
        std::lock_guard lock(mutex);
        EXPECT_EQ(shown.back().pictured, n);
        EXPECT_EQ(shown.back().size, size) << n;
    }
    std::lock_guard lock(mutex);
    for (const Shown &s : shown)
        EXPECT_EQ(s.pictured, s.frame);
}
