// Open (warm and with the file out of the page cache, with the bytes it reads), the time until
// a file without an index of its own is indexed whole, a seek at once after opening to a frame
// far ahead of what is indexed, exact seeks to the middles of GOPs, 100 forward and 100
// backward steps, 50 forward steps from a keyframe, 10 s of play at 1x and the peak memory
// with one and two videos open, on one video. Every seek and step is timed until its frame is
// on the screen and checked from the picture's band.
//
//   video_engine_bench --video=FILE [--unchecked] [--gop=N] [--ahead=FRAME]
//                      [google benchmark flags]
//
// --unchecked is for a video made elsewhere, whose pictures carry no band; --gop gives the
// keyframe interval (250 unless given); --ahead the frame the seek after opening asks for.

#include "BenchTimes.h"
#include "FrameBand.h"
#include "MediaGraph.h"
#include "VideoDecoder.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <numeric>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

QString g_video;
bool g_checked = true;
long g_gop = 250;
long g_ahead = 50000;

// Waits until frame n is on the screen.
void Show(benchmark::State &state, MediaGraph &graph, long n)
{
    if (!graph.WaitForFrame(n, 60000))
        state.SkipWithError("the frame never came");
}

// Checks, outside the timing, that the picture on the screen names frame n.
void Check(benchmark::State &state, MediaGraph &graph, long n)
{
    if (!g_checked)
        return;
    VideoWindow *window = graph.window();
    if (ReadFrameBand(window->grab(window->pictureRect()).toImage()) != n)
        state.SkipWithError("a wrong frame was shown");
}

// What the process has read so far: every byte asked of the system, and those that came from
// the disk.
struct BytesRead
{
    double asked = 0;
    double fromDisk = 0;
};

BytesRead ReadSoFar()
{
    BytesRead read;
    std::ifstream io("/proc/self/io");
    std::string key;
    double value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            read.asked = value;
        else if (key == "read_bytes:")
            read.fromDisk = value;
    }
    return read;
}

// Puts the file out of the page cache, as on its first open after a reboot.
void DropFromCache(const QString &path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (file < 0)
        return;
    posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
    ::close(file);
}

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

std::unique_ptr<MediaGraph> Open(benchmark::State &state)
{
    auto graph = std::make_unique<MediaGraph>();
    QString reason;
    if (!graph->RenderFile(g_video, &reason)) {
        state.SkipWithError(qPrintable(reason));
        return nullptr;
    }
    return graph;
}

// Until frame 0 is on the screen; range(0) 1 drops the file from the page cache first.
void BM_Open(benchmark::State &state)
{
    std::vector<double> times;
    BytesRead read;
    for (auto _ : state) {
        if (state.range(0))
            DropFromCache(g_video);
        const BytesRead before = ReadSoFar();
        QElapsedTimer timer;
        timer.start();
        auto graph = Open(state);
        if (!graph)
            return;
        Show(state, *graph, 0);
        times.push_back(Milliseconds(timer));
        const BytesRead after = ReadSoFar();
        read.asked += after.asked - before.asked;
        read.fromDisk += after.fromDisk - before.fromDisk;
        Check(state, *graph, 0);
        state.SetIterationTime(times.back() / 1000);
    }
    Report(state, times);
    const double iterations = double(times.size());
    state.counters["read_MB"] = read.asked / iterations / 1e6;
    state.counters["disk_MB"] = read.fromDisk / iterations / 1e6;
    state.counters["file_MB"] = double(QFile(g_video).size()) / 1e6;
}

// From the open until every frame is indexed, for a container that keeps no index of its own:
// the rest of the file is read in the background while frame 0 is already shown. range(0) 1
// drops the file from the page cache first.
void BM_IndexWhole(benchmark::State &state)
{
    std::vector<double> times;
    long frames = 0;
    for (auto _ : state) {
        if (state.range(0))
            DropFromCache(g_video);
        QElapsedTimer timer;
        timer.start();
        auto graph = Open(state);
        if (!graph)
            return;
        if (!graph->WaitForIndex(600000)) {
            state.SkipWithError("the index never ended");
            return;
        }
        times.push_back(Milliseconds(timer));
        frames = graph->FrameCount();
        state.SetIterationTime(times.back() / 1000);
    }
    Report(state, times);
    state.counters["frames"] = double(frames);
}

// Frames in the middle of the GOPs after the first, where a seek costs most.
std::vector<long> MiddleFrames(long count)
{
    std::vector<long> frames;
    for (long n = g_gop + g_gop / 2; n < count; n += g_gop)
        frames.push_back(n);
    if (frames.empty())
        frames.push_back(count / 2);
    return frames;
}

// Twenty seeks over the middles, taken from either end in turn, so none goes on from the one
// before. bench/peer_steps.py seeks mpv the same way.
std::vector<long> SeekTargets(long count)
{
    const std::vector<long> middles = MiddleFrames(count);
    const std::size_t m = middles.size();
    std::vector<long> order;
    for (std::size_t i = 0; order.size() < 20; ++i) {
        const std::size_t k = i / 2 % m;
        const long n = middles[i % 2 ? m - 1 - k : k];
        if (order.empty() || order.back() != n || m == 1)
            order.push_back(n);
    }
    return order;
}

void BM_ExactSeek(benchmark::State &state)
{
    std::vector<double> times;
    std::size_t perRun = 0;
    for (auto _ : state) {
        auto graph = Open(state);
        if (!graph)
            return;
        Show(state, *graph, 0);
        // Right after opening the engine is still filling its cache; a second later it waits.
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < state.range(0))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const std::vector<long> targets = SeekTargets(graph->FrameCount());
        perRun = targets.size();
        for (long n : targets) {
            QElapsedTimer timer;
            timer.start();
            graph->SetCurrentPosition(n * graph->AvgTimePerFrame());
            Show(state, *graph, n);
            times.push_back(Milliseconds(timer));
            Check(state, *graph, n);
        }
        state.SetIterationTime(times.back() / 1000);
    }
    Report(state, times, perRun);
}

// The limit the format sets: decoding from the keyframe before the frame up to it.
void BM_DecodeFromKeyframe(benchmark::State &state)
{
    std::vector<double> times;
    for (auto _ : state) {
        QString reason;
        auto decoder = VideoDecoder::Open(g_video, &reason);
        if (!decoder) {
            state.SkipWithError(qPrintable(reason));
            return;
        }
        for (long n : MiddleFrames(decoder->index().count())) {
            QElapsedTimer timer;
            timer.start();
            decoder->SeekToFrame(n);
            FramePtr frame;
            while (decoder->DecodeNext(frame) < n) {
            }
            times.push_back(Milliseconds(timer));
        }
        state.SetIterationTime(times.back() / 1000);
    }
    Report(state, times);
}

// Steps from the frame a seek shows, each timed until its frame is on the screen, with a
// pause before each where a person's pace is measured.
void TimedSteps(benchmark::State &state, long start, long direction, int count, int pauseMs)
{
    std::vector<double> times;
    for (auto _ : state) {
        auto graph = Open(state);
        if (!graph)
            return;
        long n = start < 0 ? MiddleFrames(graph->FrameCount()).front()
                           : std::min(start, graph->FrameCount() / 2);
        graph->SetCurrentPosition(n * graph->AvgTimePerFrame());
        Show(state, *graph, n);
        for (int i = 0; i < count; ++i) {
            if (pauseMs > 0) {
                QElapsedTimer idle;
                idle.start();
                while (idle.elapsed() < pauseMs)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            n += direction;
            QElapsedTimer timer;
            timer.start();
            graph->SetCurrentPosition(n * graph->AvgTimePerFrame());
            Show(state, *graph, n);
            times.push_back(Milliseconds(timer));
            Check(state, *graph, n);
        }
        state.SetIterationTime(std::accumulate(times.end() - count, times.end(), 0.0) / 1000);
    }
    Report(state, times, std::size_t(count));
}

// 100 steps from the middle of a GOP, back to back, or at a person's pace with a pause
// between steps.
void Steps(benchmark::State &state, long direction, int pauseMs)
{
    TimedSteps(state, -1, direction, 100, pauseMs);
}

// 50 steps forward, back to back, from the keyframe of the second GOP, begun as soon as the
// seek there is on the screen: every frame is one more from the keyframe than the one before.
void BM_ForwardStepsFromKeyframe(benchmark::State &state)
{
    TimedSteps(state, g_gop, 1, 50, 0);
}

// A seek at once after opening a file without an index of its own, to a frame far ahead of
// the part indexed: timed until that frame is on the screen.
void BM_SeekAhead(benchmark::State &state)
{
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto graph = Open(state);
        if (!graph)
            return;
        graph->SetCurrentPosition(g_ahead * graph->AvgTimePerFrame());
        if (!graph->WaitForFrame(g_ahead, 600000) || graph->ShownFrame() != g_ahead) {
            state.SkipWithError("the frame sought never came");
            return;
        }
        times.push_back(Milliseconds(timer));
        Check(state, *graph, g_ahead);
        state.SetIterationTime(times.back() / 1000);
    }
    Report(state, times);
}

void BM_ForwardSteps(benchmark::State &state)
{
    Steps(state, +1, int(state.range(0)));
}

void BM_BackwardSteps(benchmark::State &state)
{
    Steps(state, -1, int(state.range(0)));
}

// Ten seconds of play at 1x: every frame the clock passes must reach the screen.
void BM_PlayAt1x(benchmark::State &state)
{
    for (auto _ : state) {
        auto graph = Open(state);
        if (!graph)
            return;
        Show(state, *graph, 0);
        // A person presses play after looking at the first frame, not within a frame's time of
        // the open, which leaves the decoder drained after frame 0.
        QElapsedTimer look;
        look.start();
        while (look.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const long before = graph->FramesShown();
        QElapsedTimer timer;
        timer.start();
        graph->Run();
        while (timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        graph->Pause();
        const long shown = graph->FramesShown() - before;
        const long passed = graph->ShownFrame();
        state.counters["frames_passed"] = double(passed);
        state.counters["frames_dropped"] = double(passed - shown);
        state.SetIterationTime(timer.elapsed() / 1000.0);
    }
}

// The peak resident memory of the process with range(0) videos open, each sought to every
// GOP middle and stepped back and forth, its cache filled. Run it in a process of its own.
void BM_PeakMemory(benchmark::State &state)
{
    for (auto _ : state) {
        std::vector<std::unique_ptr<MediaGraph>> graphs;
        for (long i = 0; i < state.range(0); ++i) {
            graphs.push_back(Open(state));
            if (!graphs.back())
                return;
        }
        for (long n : MiddleFrames(graphs.front()->FrameCount())) {
            for (auto &graph : graphs) {
                for (long k : {n, n - 1, n + 1, n - 20}) {
                    graph->SetCurrentPosition(k * graph->AvgTimePerFrame());
                    Show(state, *graph, k);
                }
            }
            QElapsedTimer idle;
            idle.start();
            while (idle.elapsed() < 1500)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        state.SetIterationTime(1);
    }
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
    state.counters["cache_MB"] = double(PlaybackEngine::kDefaultCacheBytes) / (1 << 20);
}

BENCHMARK(BM_Open)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexWhole)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemory)->Arg(1)->Arg(2)->UseManualTime()->Iterations(1);
BENCHMARK(BM_PlayAt1x)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactSeek)
    ->Arg(0)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeFromKeyframe)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForwardSteps)
    ->Arg(0)
    ->Arg(40)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ForwardStepsFromKeyframe)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeekAhead)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackwardSteps)
    ->Arg(0)
    ->Arg(40)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--video=", 8) == 0)
            g_video = QString::fromLocal8Bit(argv[i] + 8);
        else if (std::strcmp(argv[i], "--unchecked") == 0)
            g_checked = false;
        else if (std::strncmp(argv[i], "--gop=", 6) == 0)
            g_gop = std::max(1L, std::atol(argv[i] + 6));
        else if (std::strncmp(argv[i], "--ahead=", 8) == 0)
            g_ahead = std::atol(argv[i] + 8);
    }
    if (g_video.isEmpty()) {
        std::fprintf(stderr,
                     "usage: %s --video=FILE [--unchecked] [--gop=N] [--ahead=FRAME] "
                     "[benchmark flags]\n",
                     argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
