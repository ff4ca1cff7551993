// Files whose container keeps no index of every frame are opened from the index of their first
// part, and the rest is indexed in the background.

#include "FrameConverter.h"
#include "MediaGraph.h"
#include "PacketScan.h"
#include "TestVideos.h"
#include "VideoDecoder.h"
#include "VideoDemuxer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *preset;
    int frames;
};

// Every kind the packet scan indexes, long enough for many keyframes.
const Case kCases[] = {
    {"mpeg4-avi", 300}, {"mpeg4-bframes-avi", 300}, {"mpeg4-packed-avi", 300},
    {"h264-avi", 600},  {"mpeg2-ps", 300},          {"h264-mkv", 300},
    {"h264-ts", 300},   {"h264-ts-cut", 300},       {"mjpeg-avi", 60},
    {"wmv2", 120},
};

FormatContextPtr Demuxer(const QString &path, int *stream)
{
    const AVCodec *codec = nullptr;
    QString reason;
    FormatContextPtr format = OpenVideoDemuxer(path, stream, &codec, &reason);
    EXPECT_TRUE(format) << reason.toStdString();
    return format;
}

// The index one scan of the whole file gives.
FrameIndex WholeIndex(const QString &path)
{
    int stream = -1;
    const FormatContextPtr format = Demuxer(path, &stream);
    FrameIndex index;
    EXPECT_EQ(BuildFrameIndex(format.get(), stream, path, index), QString());
    return index;
}

void ExpectSameIndex(const FrameIndex &index, const FrameIndex &whole)
{
    EXPECT_TRUE(index.complete);
    EXPECT_EQ(index.count(), whole.count());
    EXPECT_EQ(index.packets, whole.packets);
    EXPECT_EQ(index.decodeIndex, whole.decodeIndex);
    EXPECT_EQ(index.startFrame, whole.startFrame);
    EXPECT_EQ(index.startPacket, whole.startPacket);
    EXPECT_DOUBLE_EQ(index.frameDuration, whole.frameDuration);
}

// The frame index a decoded frame's picture shows.
long PictureOf(const AVFrame *frame)
{
    FrameConverter converter;
    return FrameIndexIn(
        converter.Convert(frame, AVRational{1, 1}, QSize(frame->width, frame->height)));
}

} // namespace

// However far the scan has come, every frame of its index is the frame the whole file's index
// names, decoded from the same packets: a frame named once keeps its picture.
TEST(FrameIndexScan, EveryFirstPartIsPartOfTheWholeIndex)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.preset);
        const QString path = TestVideo(c.preset, c.frames);
        const FrameIndex whole = WholeIndex(path);
        ASSERT_GT(whole.count(), 0);

        int stream = -1;
        const FormatContextPtr format = Demuxer(path, &stream);
        PacketScan scan(format.get(), stream);
        long before = 0;
        int parts = 0;
        for (bool more = true; more;) {
            more = scan.ReadOn();
            FrameIndex part;
            ASSERT_EQ(scan.Index(part), QString());
            EXPECT_EQ(part.complete, !more);
            EXPECT_TRUE(part.IsPartOf(whole)) << "at " << part.count() << " frames";
            EXPECT_GE(part.count(), before);
            parts += more && part.count() > before;
            before = part.count();
            if (!more)
                ExpectSameIndex(part, whole);
        }
        EXPECT_GT(parts, 1) << "the index grows in steps";

        // The first part a file is opened from holds the frames asked for, where there are more.
        int again = -1;
        const FormatContextPtr reopened = Demuxer(path, &again);
        FrameIndex first;
        ASSERT_EQ(BuildFrameIndex(reopened.get(), again, path, first, 25), QString());
        EXPECT_TRUE(first.IsPartOf(whole));
        EXPECT_GE(first.count(), std::min(25L, whole.count()));
        EXPECT_EQ(first.complete, first.count() == whole.count());
    }
}

// The decoder opens on the first part, decodes on into the frames the background scan adds
// without a seek in between, and ends with the index a scan of the whole file gives.
TEST(FrameIndexScan, ADecodeGoesOnIntoTheFramesIndexedLater)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.preset);
        const QString path = TestVideo(c.preset, c.frames);
        QString reason;
        // Shown as soon as its first frames are indexed, however small the file.
        std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(path, &reason, SIZE_MAX, 0);
        ASSERT_TRUE(decoder) << reason.toStdString();
        const long first = decoder->index().count();
        ASSERT_GE(first, 2);
        ASSERT_FALSE(decoder->index().complete);

        // Frame 0's picture: a file cut at its start shows a later one.
        FramePtr frame;
        ASSERT_TRUE(decoder->SeekToFrame(0));
        ASSERT_EQ(decoder->DecodeNext(frame), 0);
        const long offset = PictureOf(frame.get());
        ASSERT_GE(offset, 0);
        // Not so far that the decoder has read every packet of the first part.
        const long decoded = first / 3;
        for (long n = 1; n <= decoded; ++n) {
            ASSERT_EQ(decoder->DecodeNext(frame), n);
            EXPECT_EQ(PictureOf(frame.get()), offset + n);
        }

        std::atomic<int> grown{0};
        decoder->IndexTheRest([&] { ++grown; });
        QElapsedTimer timer;
        timer.start();
        while (decoder->indexing() && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_FALSE(decoder->indexing());
        EXPECT_GT(grown, 0);
        EXPECT_EQ(decoder->index().count(), first) << "taken only when asked";
        ASSERT_TRUE(decoder->TakeLatestIndex());
        EXPECT_FALSE(decoder->TakeLatestIndex());
        ExpectSameIndex(decoder->index(), WholeIndex(path));

        const long count = decoder->index().count();
        for (long n = decoded + 1; n < count; ++n) {
            ASSERT_EQ(decoder->DecodeNext(frame), n);
            EXPECT_EQ(PictureOf(frame.get()), offset + n);
        }
        EXPECT_EQ(decoder->DecodeNext(frame), -1);
        for (const long n : {count - 1, count / 2, first + 1, 1L}) {
            ASSERT_TRUE(decoder->SeekToFrame(n));
            long k = -1;
            while (k < n && (k = decoder->DecodeNext(frame)) >= 0) {
            }
            ASSERT_EQ(k, n);
            EXPECT_EQ(PictureOf(frame.get()), offset + n);
        }
    }
}

namespace {

// More than is read of a file before it is shown: most of its frames are indexed while it is.
constexpr long kLongFrames = 600;
QString LongVideo()
{
    return TestVideo("mpeg2-ps", kLongFrames, QSize(1280, 720));
}

long Frame(MediaGraph &graph)
{
    return std::lround(graph.CurrentPosition() / graph.AvgTimePerFrame());
}

// The frame the window shows once it shows frame n, read from its pixels.
long ShownAt(MediaGraph &graph, long n)
{
    if (!graph.WaitForFrame(n, 20000))
        return -1;
    EXPECT_EQ(Frame(graph), n);
    return FrameIndexIn(graph.window()->grab().toImage());
}

void SeekTo(MediaGraph &graph, long n)
{
    graph.SetCurrentPosition(double(n) * graph.AvgTimePerFrame());
}

} // namespace

// While the rest is indexed, every frame indexed so far answers a seek or a step with its own
// picture, and the duration grows with the frames until it holds them all.
TEST(FrameIndexScan, SeeksAndStepsDuringTheScanShowTheFrameNamed)
{
    MediaGraph graph;
    QString reason;
    ASSERT_TRUE(graph.RenderFile(LongVideo(), &reason)) << reason.toStdString();
    const long first = graph.FrameCount();
    ASSERT_LT(first, kLongFrames) << "opened from its first part";
    ASSERT_GE(first, 25);
    long told = first;
    QObject::connect(&graph, &MediaGraph::durationChanged, [&] {
        EXPECT_GT(graph.FrameCount(), told);
        EXPECT_DOUBLE_EQ(graph.Duration(), graph.FrameCount() * graph.AvgTimePerFrame());
        told = graph.FrameCount();
    });

    for (const long k : {first - 1, first / 2, 0L, first - 2}) {
        SeekTo(graph, k);
        EXPECT_EQ(ShownAt(graph, k), k) << "seek to " << k;
    }
    // The newest frames as they come, while the scan runs, and the one before each.
    while (graph.Indexing()) {
        const long last = graph.FrameCount() - 1;
        SeekTo(graph, last);
        EXPECT_EQ(ShownAt(graph, last), last);
        SeekTo(graph, last - 1);
        EXPECT_EQ(ShownAt(graph, last - 1), last - 1);
    }
    ASSERT_TRUE(graph.WaitForIndex(20000));
    EXPECT_EQ(graph.FrameCount(), kLongFrames);
    EXPECT_EQ(told, kLongFrames) << "the last growth is told";
    for (const long k : {kLongFrames - 1, first, first + 1, 1L}) {
        SeekTo(graph, k);
        EXPECT_EQ(ShownAt(graph, k), k) << "seek to " << k;
    }
    SeekTo(graph, kLongFrames + 10);
    EXPECT_EQ(ShownAt(graph, kLongFrames - 1), kLongFrames - 1);
}

// A video closed, or another opened in its place, while its scan runs: the scan stops with it,
// and nothing of it reaches the video after.
TEST(FrameIndexScan, ClosingOrOpeningAnotherDuringTheScanStopsIt)
{
    const QString path = LongVideo();
    const QString other = TestVideo("h264-avi", 90);
    QString reason;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto graph = std::make_unique<MediaGraph>();
        ASSERT_TRUE(graph->RenderFile(path, &reason)) << reason.toStdString();
        if (i % 2)
            SeekTo(*graph, graph->FrameCount() - 1);
        ASSERT_TRUE(graph->RenderFile(other, &reason)) << reason.toStdString();
        EXPECT_EQ(ShownAt(*graph, 0), 0);
        EXPECT_EQ(graph->FrameCount(), 90);
        SeekTo(*graph, 60);
        EXPECT_EQ(ShownAt(*graph, 60), 60);
        EXPECT_EQ(graph->FrameCount(), 90);

        ASSERT_TRUE(graph->RenderFile(path, &reason)) << reason.toStdString();
        if (i % 2)
            QCoreApplication::processEvents();
        graph.reset();
    }
}

namespace {

// Long enough in each container without an index of every frame that the frames near its end
// are indexed well after it is shown.
struct LongCase
{
    const char *preset;
    int frames;
};
const LongCase kLongCases[] = {
    {"h264-mkv-10mbit", 600}, {"h264-ts-10mbit", 600}, {"h264-avi-10mbit", 600}};

} // namespace

// A seek made at once after opening, to a frame the index has not reached yet, is held, and
// its frame is shown once the index reaches it: the position names that frame all along, not
// the last frame indexed when the seek came. A frame past the end goes to the last frame and
// says so.
TEST(FrameIndexScan, ASeekAheadOfTheIndexShowsTheFrameOnceIndexed)
{
    for (const LongCase &c : kLongCases) {
        SCOPED_TRACE(c.preset);
        const QString path = TestVideo(c.preset, c.frames, QSize(640, 360));
        for (const long target : {long(c.frames) - 3, long(c.frames) + 40}) {
            SCOPED_TRACE(target);
            MediaGraph graph;
            std::vector<std::pair<long, long>> beyond;
            QObject::connect(&graph, &MediaGraph::frameBeyondEnd,
                             [&](long frame, long last) { beyond.emplace_back(frame, last); });
            QString reason;
            ASSERT_TRUE(graph.RenderFile(path, &reason)) << reason.toStdString();
            ASSERT_LT(graph.FrameCount(), c.frames - 3) << "opened from its first part";
            SeekTo(graph, target);
            EXPECT_EQ(Frame(graph), target) << "the position is the frame sought";
            const long shown = std::min(target, long(c.frames) - 1);
            EXPECT_EQ(ShownAt(graph, shown), shown);
            if (target == shown)
                EXPECT_TRUE(beyond.empty());
            else
                EXPECT_EQ(beyond, (std::vector<std::pair<long, long>>{{target, shown}}));
        }
    }
}
