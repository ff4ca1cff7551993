#pragma once

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

inline double Milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The timings of one benchmark as its median, mean and worst, in ms; with BENCH_TIMES set in
// the environment every timing is printed too. Where each iteration times `perRun` operations,
// `run_max_ms` is the median over the iterations of each one's worst: the worst of one run, as
// a peer measured once over as many operations gives it, where the worst of all the runs
// together would weigh more operations than the peer's.
inline void Report(benchmark::State &state, std::vector<double> times, std::size_t perRun = 0)
{
    if (times.empty())
        return;
    if (std::getenv("BENCH_TIMES")) {
        for (double t : times)
            std::fprintf(stderr, "%.2f ", t);
        std::fprintf(stderr, "\n");
    }
    if (perRun > 0 && times.size() >= perRun) {
        std::vector<double> worst;
        for (std::size_t run = 0; run + perRun <= times.size(); run += perRun)
            worst.push_back(
                *std::max_element(times.begin() + long(run), times.begin() + long(run + perRun)));
        std::sort(worst.begin(), worst.end());
        state.counters["run_max_ms"] = worst[worst.size() / 2];
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["mean_ms"] =
        std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    state.counters["max_ms"] = times.back();
}
