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
// the environment every timing is printed too.
inline void Report(benchmark::State &state, std::vector<double> times)
{
    if (times.empty())
        return;
    if (std::getenv("BENCH_TIMES")) {
        for (double t : times)
            std::fprintf(stderr, "%.2f ", t);
        std::fprintf(stderr, "\n");
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["mean_ms"] =
        std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    state.counters["max_ms"] = times.back();
}
