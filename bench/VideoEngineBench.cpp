// Open, exact seek to a middle frame, 100 forward and 100 backward steps on one video, each
// step timed until its frame is on the screen and checked from the picture's band.
//
//   video_engine_bench --video=FILE [google benchmark flags]

#include "BenchTimes.h"
#include "FrameBand.h"
#include "MediaGraph.h"
#include "VideoDecoder.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace {

QString g_video;

// Waits until frame n is on the screen.
void Show(benchmark::State &state, MediaGraph &graph, long n)
{
    if (!graph.WaitForFrame(n, 60000))
        state.SkipWithError("the frame never came");
}

// Checks, outside the timing, that the picture on the screen names frame n.
void Check(benchmark::State &state, MediaGraph &graph, long n)
{
    VideoWindow *window = graph.window();
    if (ReadFrameBand(window->grab(window->pictureRect()).toImage()) != n)
        state.SkipWithError("a wrong frame was shown");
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

void BM_Open(benchmark::State &state)
{
    std::vector<double> times;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto graph = Open(state);
        if (!graph)
            return;
        Show(state, *graph, 0);
        times.push_back(Milliseconds(timer));
        Check(state, *graph, 0);
        state.SetIterationTime(times.back() / 1000);
    }
    Report(state, times);
}

// Frames in the middle of the GOPs after the first, where a seek costs most.
std::vector<long> MiddleFrames(long count)
{
    std::vector<long> frames;
    for (long n = 375; n < count; n += 250)
        frames.push_back(n);
    if (frames.empty())
        frames.push_back(count / 2);
    return frames;
}

void BM_ExactSeek(benchmark::State &state)
{
    std::vector<double> times;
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
        for (long n : MiddleFrames(graph->FrameCount())) {
            QElapsedTimer timer;
            timer.start();
            graph->SetCurrentPosition(n * graph->AvgTimePerFrame());
            Show(state, *graph, n);
            times.push_back(Milliseconds(timer));
            Check(state, *graph, n);
        }
        state.SetIterationTime(times.back() / 1000);
    }
    Report(state, times);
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

// 100 steps from the middle of a GOP, back to back, or at a person's pace with a pause
// between steps.
void Steps(benchmark::State &state, long direction, int pauseMs)
{
    std::vector<double> times;
    for (auto _ : state) {
        auto graph = Open(state);
        if (!graph)
            return;
        long n = MiddleFrames(graph->FrameCount()).front();
        graph->SetCurrentPosition(n * graph->AvgTimePerFrame());
        Show(state, *graph, n);
        for (int i = 0; i < 100; ++i) {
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
        state.SetIterationTime(std::accumulate(times.end() - 100, times.end(), 0.0) / 1000);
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

// Three seconds of play at 1x: every frame the clock passes must reach the screen.
void BM_PlayAt1x(benchmark::State &state)
{
    for (auto _ : state) {
        auto graph = Open(state);
        if (!graph)
            return;
        Show(state, *graph, 0);
        const long before = graph->FramesShown();
        QElapsedTimer timer;
        timer.start();
        graph->Run();
        while (timer.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        graph->Pause();
        const long shown = graph->FramesShown() - before;
        const long passed = graph->ShownFrame();
        state.counters["frames_passed"] = double(passed);
        state.counters["frames_dropped"] = double(passed - shown);
        state.SetIterationTime(timer.elapsed() / 1000.0);
    }
}

BENCHMARK(BM_Open)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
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
    }
    if (g_video.isEmpty()) {
        std::fprintf(stderr, "usage: %s --video=FILE [benchmark flags]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
