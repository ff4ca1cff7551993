#include "MediaGraph.h"
#include "ErrorLog.h"
#include "FakeClock.h"
#include "TestHome.h"
#include "TestVideos.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <tuple>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

namespace {

long FrameOnScreen(MediaGraph &graph)
{
    return FrameIndexIn(graph.window()->grab().toImage());
}

long Frame(MediaGraph &graph)
{
    return std::lround(graph.CurrentPosition() / graph.AvgTimePerFrame());
}

void Step(MediaGraph &graph, long frames)
{
    graph.SetCurrentPosition((Frame(graph) + frames) * graph.AvgTimePerFrame());
}

// Shows frame n and checks that the screen shows it too.
void ExpectShows(MediaGraph &graph, long n, const std::string &where)
{
    ASSERT_TRUE(graph.WaitForFrame(n, 20000))
        << where << ": frame " << n << " never came, " << graph.ShownFrame() << " is shown";
    EXPECT_EQ(FrameOnScreen(graph), n) << where;
    EXPECT_EQ(Frame(graph), n) << where;
}

// Shows frame n, whose picture is the written frame picture.
void ExpectShowsPicture(MediaGraph &graph, long n, long picture)
{
    ASSERT_TRUE(graph.WaitForFrame(n, 20000)) << n;
    EXPECT_EQ(FrameOnScreen(graph), picture) << n;
    EXPECT_EQ(Frame(graph), n);
}

struct Case
{
    const char *preset;
    int frames;
    QSize size;
};

const Case kCases[] = {
    {"h264-mp4", 300, QSize(640, 360)},
    {"h264-mp4-60fps", 120, QSize(640, 360)},
    {"mpeg4-avi", 60, {}},
    {"mpeg4-bframes-avi", 90, {}},
    {"h264-mov-offset", 60, {}},
    {"mjpeg-avi", 40, {}},
    {"wmv2", 60, {}},
    {"qt", 60, {}},
    {"vfr-mp4", 90, {}},
    {"h264-23976", 60, {}},
    {"mpeg4-packed-avi", 90, {}},
    {"h264-avi", 90, {}},
    {"mpeg2-ps", 90, {}},
    {"h264-mkv", 90, {}},
    {"h264-ts", 90, {}},
};

// Seeks all over the video and steps either way, each frame checked from its picture.
void ExpectEveryFrameNamedShown(const Case &c, std::size_t budget)
{
    MediaGraph graph(std::make_shared<SteadyMediaClock>(), budget);
    QString reason;
    ASSERT_TRUE(graph.RenderFile(TestVideo(c.preset, c.frames, c.size), &reason))
        << reason.toStdString();
    EXPECT_EQ(graph.FrameCount(), c.frames);
    EXPECT_DOUBLE_EQ(graph.Duration(), c.frames * graph.AvgTimePerFrame());
    ExpectShows(graph, 0, "opened");

    const long n = c.frames;
    for (long k : {n / 2, n - 1, 1L, 0L, n / 3, n - 2, 2 * n / 3}) {
        graph.SetCurrentPosition(k * graph.AvgTimePerFrame());
        ExpectShows(graph, k, "seek to " + std::to_string(k));
    }
    graph.SetCurrentPosition(n / 2 * graph.AvgTimePerFrame());
    for (int i = 1; i <= 12; ++i) {
        Step(graph, 1);
        ExpectShows(graph, n / 2 + i, "forward step " + std::to_string(i));
    }
    for (int i = 1; i <= 20; ++i) {
        Step(graph, -1);
        ExpectShows(graph, n / 2 + 12 - i, "backward step " + std::to_string(i));
    }
    graph.SetCurrentPosition(0);
    ExpectShows(graph, 0, "rewound");
    Step(graph, -1);
    ExpectShows(graph, 0, "step back at frame 0");
    graph.SetCurrentPosition(graph.Duration());
    ExpectShows(graph, n - 1, "at the end");
    Step(graph, 1);
    ExpectShows(graph, n - 1, "step at the last frame");
}

} // namespace

TEST(MediaGraph, EveryFormatShowsExactlyTheFrameNamed)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.preset);
        ExpectEveryFrameNamedShown(c, PlaybackEngine::kDefaultCacheBytes);
    }
}

// HEVC with open GOPs, decoded on frame threads and, with a budget that holds only a few of
// them, each picture on many threads at once, in wavefronts.
TEST(MediaGraph, HevcShowsExactlyTheFrameNamedOnFrameThreadsOrInWavefronts)
{
    const Case hevc = {"hevc-mp4-4k", 150, QSize(640, 360)};
    for (const std::size_t budget : {PlaybackEngine::kDefaultCacheBytes, std::size_t(8) << 20}) {
        SCOPED_TRACE(budget);
        ExpectEveryFrameNamedShown(hevc, budget);
    }
}

TEST(MediaGraph, ABurstOfStepsCountsFromTheTargetAndShowsItsEnd)
{
    MediaGraph graph;
    QString reason;
    ASSERT_TRUE(graph.RenderFile(TestVideo("h264-mp4", 300, QSize(640, 360)), &reason));
    ExpectShows(graph, 0, "opened");
    for (int i = 0; i < 40; ++i)
        Step(graph, 1);
    EXPECT_EQ(Frame(graph), 40);
    ExpectShows(graph, 40, "after the burst");
    for (int i = 0; i < 25; ++i)
        Step(graph, -1);
    ExpectShows(graph, 15, "after the burst back");
}

TEST(MediaGraph, PlayFollowsTheClockAndPauseKeepsTheFrameOnScreen)
{
    auto clock = std::make_shared<FakeClock>();
    MediaGraph graph(clock);
    QString reason;
    ASSERT_TRUE(graph.RenderFile(TestVideo("mpeg4-avi", 60, {}), &reason));
    ExpectShows(graph, 0, "opened");
    ASSERT_DOUBLE_EQ(graph.AvgTimePerFrame(), 0.04);

    graph.Run();
    EXPECT_TRUE(graph.Running());
    clock->advance(0.5);
    ASSERT_TRUE(graph.WaitForFrame(12, 20000));
    clock->advance(0.5);
    ASSERT_TRUE(graph.WaitForFrame(25, 20000));
    EXPECT_DOUBLE_EQ(graph.CurrentPosition(), 25 * 0.04);
    graph.Pause();
    EXPECT_FALSE(graph.Running());
    ExpectShows(graph, 25, "paused");

    ASSERT_TRUE(graph.SetRate(2));
    graph.Run();
    clock->advance(0.3);
    ASSERT_TRUE(graph.WaitForFrame(40, 20000));
    clock->advance(10);
    ASSERT_TRUE(graph.WaitForFrame(59, 20000)) << "play stops on the last frame";
    graph.Pause();
    ExpectShows(graph, 59, "paused at the end");
    EXPECT_FALSE(graph.SetRate(0));
    EXPECT_DOUBLE_EQ(graph.Rate(), 2);
}

// Play pressed just after a seek, before the sought frame is on the screen: the position is
// where play began, never the frame shown before the seek (a replay would take that one for
// its offset reached, and a pause would go back to it).
TEST(MediaGraph, PlayBegunBeforeASeekIsShownStartsFromTheFrameSought)
{
    auto clock = std::make_shared<FakeClock>();
    MediaGraph graph(clock);
    QString reason;
    ASSERT_TRUE(graph.RenderFile(TestVideo("h264-mp4", 300, QSize(320, 180)), &reason));
    graph.SetCurrentPosition(280 * graph.AvgTimePerFrame());
    ExpectShows(graph, 280, "before the seek");

    graph.SetCurrentPosition(95 * graph.AvgTimePerFrame());
    graph.Run();
    EXPECT_EQ(Frame(graph), 95);
    graph.Pause();
    EXPECT_EQ(Frame(graph), 95);
    ExpectShows(graph, 95, "paused at once");
}

TEST(MediaGraph, WhatIsNoVideoIsRefusedWithItsReason)
{
    TestHome home;
    const QString video = TestVideo("h264-mp4", 30, QSize(320, 240));
    const QByteArray bytes = FileBytes(video);

    WriteBytes(home.file("text.avi"), "this is not a video at all\r\n");
    WriteBytes(home.file("cut.mp4"), bytes.left(bytes.size() / 3));
    WriteBytes(home.file("list.m3u8"), "#EXTM3U\n#EXTINF:1,\nclip.mp4\n#EXT-X-ENDLIST\n");
    WriteBytes(home.file("list.avi"), "ffconcat version 1.0\nfile 'clip.mp4'\n");
    WriteBytes(home.file("clip.mp4"), bytes);
    for (const char *name : {"text.avi", "cut.mp4", "list.m3u8", "list.avi", "missing.mp4"}) {
        MediaGraph graph;
        QString reason;
        EXPECT_FALSE(graph.RenderFile(home.file(name), &reason)) << name;
        EXPECT_FALSE(reason.isEmpty()) << name;
        // Only the recording that was never finished is called incomplete.
        EXPECT_EQ(reason.contains("looks incomplete"), std::string(name) == "cut.mp4")
            << name << ": " << reason.toStdString();
        EXPECT_EQ(graph.window(), nullptr) << name;
        EXPECT_EQ(graph.FrameCount(), 0) << name;
    }
}

TEST(MediaGraph, ANameThatLooksLikeAnAddressIsALocalFile)
{
    TestHome home;
    const QString video = TestVideo("mpeg4-avi", 30, {});
    ASSERT_TRUE(QDir(home.path()).mkpath("http:"));
    ASSERT_TRUE(QFile::copy(video, home.file("http:/clip.avi")));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(home.path());

    MediaGraph present;
    QString reason;
    EXPECT_TRUE(present.RenderFile("http://clip.avi", &reason)) << reason.toStdString();
    MediaGraph missing;
    EXPECT_FALSE(missing.RenderFile("http://127.0.0.1/none.avi", &reason));
    QDir::setCurrent(previous);
}

TEST(MediaGraph, AFileCutAfterAKeyframeStartsAtItsFirstKeptFrame)
{
    // The cut keeps source frames 39..299: their first keyframe lies before the cut, and is
    // decoded for its references only.
    MediaGraph graph;
    QString reason;
    ASSERT_TRUE(graph.RenderFile(TestVideo("h264-mp4-cut", 300, QSize(320, 240)), &reason))
        << reason.toStdString();
    ASSERT_EQ(graph.FrameCount(), 261);
    for (long k : {0L, 1L, 130L, 260L, 211L, 210L, 5L}) {
        graph.SetCurrentPosition(k * graph.AvgTimePerFrame());
        ASSERT_TRUE(graph.WaitForFrame(k, 20000)) << k;
        EXPECT_EQ(FrameOnScreen(graph), k + 39) << k;
    }
    for (long k = 4; k >= 0; --k) {
        Step(graph, -1);
        ASSERT_TRUE(graph.WaitForFrame(k, 20000)) << k;
        EXPECT_EQ(FrameOnScreen(graph), k + 39) << k;
    }
}

// Recordings cut short at either end: only the frames that decode are counted, from the first
// one left, and each shows its own picture.
TEST(MediaGraph, ACutFileCountsTheFramesThatDecode)
{
    for (const char *preset : {"h264-mp4-truncated", "h264-ts-cut"}) {
        SCOPED_TRACE(preset);
        constexpr int kWritten = 300;
        MediaGraph graph;
        QString reason;
        ASSERT_TRUE(graph.RenderFile(TestVideo(preset, kWritten), &reason)) << reason.toStdString();
        ASSERT_TRUE(graph.WaitForFrame(0, 20000));
        const long first = FrameOnScreen(graph);
        ASSERT_GE(first, 0) << "frame 0 shows a picture";
        EXPECT_EQ(graph.window()->pictureSize(), QSize(320, 240));
        const long count = graph.FrameCount();
        EXPECT_LT(first + count, kWritten + 1);
        EXPECT_GT(count, kWritten / 2);
        for (long k : {count - 1, count / 2, 1L, count - 2, count - 3, 0L}) {
            graph.SetCurrentPosition(k * graph.AvgTimePerFrame());
            ExpectShowsPicture(graph, k, first + k);
        }
        graph.SetCurrentPosition((count + 5) * graph.AvgTimePerFrame());
        ExpectShowsPicture(graph, count - 1, first + count - 1);
    }
}

// A frame whose data is damaged can't be shown: the frame before stays on the screen, the
// position names it, and the failure goes to the error log.
TEST(MediaGraph, AFrameThatCannotBeDecodedIsNeverNamedAsShown)
{
    TestHome home;
    ErrorLog().G_sAppPathDebugFilename = home.file("dbg.fvl");
    const QString path = home.file("damaged.mp4");
    ASSERT_TRUE(QFile::copy(TestVideo("h264-23976", 60, {}), path));
    // A picture no other refers to (its first NAL unit has no reference priority), so only
    // that frame is lost.
    long damaged = -1;
    {
        AVFormatContext *format = nullptr;
        ASSERT_EQ(
            avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr), 0);
        AVPacket *packet = av_packet_alloc();
        std::vector<std::tuple<int64_t, int64_t, int, bool>> packets; // pts, pos, size, unused
        while (av_read_frame(format, packet) >= 0) {
            const bool unreferenced = packet->size > 4 && (packet->data[4] & 0x60) == 0;
            packets.emplace_back(packet->pts, packet->pos, packet->size, unreferenced);
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        avformat_close_input(&format);
        std::sort(packets.begin(), packets.end());
        for (std::size_t k = 10; k < packets.size() && damaged < 0; ++k) {
            if (std::get<3>(packets[k]))
                damaged = long(k);
        }
        ASSERT_GE(damaged, 0);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(std::get<1>(packets[std::size_t(damaged)])));
        file.write(QByteArray(std::get<2>(packets[std::size_t(damaged)]), '\0'));
    }
    const long kDamaged = damaged;
    const QByteArray logged = "Frame " + QByteArray::number(damaged) + " of ";
    MediaGraph graph;
    QString reason;
    ASSERT_TRUE(graph.RenderFile(path, &reason)) << reason.toStdString();
    int told = 0;
    QObject::connect(&graph, &MediaGraph::frameNotDecoded, [&] { ++told; });
    graph.SetCurrentPosition((kDamaged - 1) * graph.AvgTimePerFrame());
    ExpectShows(graph, kDamaged - 1, "before the damage");
    graph.SetCurrentPosition(kDamaged * graph.AvgTimePerFrame());
    QElapsedTimer timer;
    timer.start();
    while (!FileBytes(home.file("dbg.fvl")).contains(logged) && timer.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(FileBytes(home.file("dbg.fvl")).contains(logged));
    ExpectShows(graph, kDamaged - 1, "asked for the damaged frame");
    EXPECT_EQ(told, 1);
    graph.SetCurrentPosition((kDamaged + 1) * graph.AvgTimePerFrame());
    ExpectShows(graph, kDamaged + 1, "after the damage");

    // A seek made before the next failure is told is served, and the failure only logged.
    graph.SetCurrentPosition(kDamaged * graph.AvgTimePerFrame());
    timer.restart();
    while (Frame(graph) != kDamaged + 1 && timer.elapsed() < 20000)
        QThread::msleep(1);
    ASSERT_EQ(Frame(graph), kDamaged + 1) << "the engine went back to the frame on the screen";
    graph.SetCurrentPosition(5 * graph.AvgTimePerFrame());
    ExpectShows(graph, 5, "sought after the failure");
    EXPECT_EQ(told, 1);
}

// A phone's portrait video is coded lying on its side: it is shown upright, and every size
// follows the picture as shown.
TEST(MediaGraph, ATurnedVideoIsShownUpright)
{
    MediaGraph graph;
    QString reason;
    ASSERT_TRUE(graph.RenderFile(TestVideo("h264-mp4-rotated", 60), &reason))
        << reason.toStdString();
    ExpectShows(graph, 0, "opened");
    EXPECT_EQ(graph.VideoWidth(), 240);
    EXPECT_EQ(graph.SourceHeight(), 320);
    EXPECT_EQ(graph.window()->size(), QSize(240, 320));
    EXPECT_EQ(graph.window()->GetMaxIdealImageSize(), QSize(240, 320));
    EXPECT_EQ(graph.DestinationWidth(), 240);
    EXPECT_EQ(graph.DestinationHeight(), 320);
    graph.SetCurrentPosition(37 * graph.AvgTimePerFrame());
    ExpectShows(graph, 37, "seek");
    // In a square window the upright picture fills the height.
    EXPECT_EQ(FittedSize(QSize(320, 240), AVRational{1, 1}, QSize(300, 300), 90), QSize(225, 300));
    EXPECT_EQ(FittedSize(QSize(320, 240), AVRational{1, 1}, QSize(300, 300), 180), QSize(300, 225));
}

namespace {

double BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    double value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    return 0;
}

} // namespace

// An mp4 says where every sample lies and when it is shown: opening reads its index, not its
// frames, and still names every frame exactly.
TEST(MediaGraph, AnMp4IsOpenedFromItsIndexWithoutReadingItsFrames)
{
    const QString video = TestVideo("h264-mp4-10mbit", 600, QSize(640, 360));
    const double size = double(QFileInfo(video).size());
    MediaGraph graph;
    QString reason;
    const double before = BytesReadSoFar();
    ASSERT_TRUE(graph.RenderFile(video, &reason)) << reason.toStdString();
    EXPECT_LT(BytesReadSoFar() - before, size / 5) << "of " << size;
    EXPECT_EQ(graph.FrameCount(), 600);
    for (long k : {599L, 300L, 1L, 0L, 451L}) {
        graph.SetCurrentPosition(k * graph.AvgTimePerFrame());
        ExpectShows(graph, k, "seek to " + std::to_string(k));
    }
}
