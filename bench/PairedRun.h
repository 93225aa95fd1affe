// RunPaired: one benchmark that times the program's code and its anchor alternately, a pass of
// each in every iteration (A, B, A, B ...), so that a change of the machine's load falls on both
// alike. The counters ours_ms and anchor_ms hold the mean milliseconds of one pass of each in this
// repetition; CMedianRatioReporter prints their medians over the repetitions and their ratio.
// A pass of each runs first untimed, so that what the first pass builds (caches, the fonts'
// glyphs) does not weigh on a run of few iterations.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace bench {

// prepare, untimed, starts every iteration (the next batch of changes, say); reset, untimed,
// follows every pass of either side (queues emptied, say).
template <typename Ours, typename Anchor, typename Prepare, typename Reset>
void RunPaired(benchmark::State& state, Ours&& ours, Anchor&& anchor, Prepare&& prepare, Reset&& reset)
{
    using Clock = std::chrono::steady_clock;
    const auto timed = [](auto& pass) {
        const Clock::time_point start = Clock::now();
        pass();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    prepare();
    ours();
    reset();
    anchor();
    reset();
    double oursSeconds = 0;
    double anchorSeconds = 0;
    for (auto _ : state) {
        prepare();
        oursSeconds += timed(ours);
        reset();
        anchorSeconds += timed(anchor);
        reset();
    }
    const auto passes = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursSeconds * 1000 / passes;
    state.counters["anchor_ms"] = anchorSeconds * 1000 / passes;
}

template <typename Ours, typename Anchor, typename Prepare>
void RunPaired(benchmark::State& state, Ours&& ours, Anchor&& anchor, Prepare&& prepare)
{
    RunPaired(state, ours, anchor, prepare, [] {});
}

template <typename Ours, typename Anchor>
void RunPaired(benchmark::State& state, Ours&& ours, Anchor&& anchor)
{
    RunPaired(state, ours, anchor, [] {}, [] {});
}

// RunPaired for work that waits for the disk: besides the wall time it takes the processor time of
// the whole process (every thread) for each pass, ours_cpu_ms and anchor_cpu_ms, so that a busy
// disk can neither hide nor fake a gain; and the repetition's own ratio of wall times, ratio,
// whose spread over the repetitions CMedianRatioReporter prints (with the min and max statistics
// that AddRatioSpread registers, it is there with --benchmark_report_aggregates_only too).
template <typename Ours, typename Anchor, typename Prepare, typename Reset>
void RunPairedWithCpu(benchmark::State& state, Ours&& ours, Anchor&& anchor, Prepare&& prepare, Reset&& reset)
{
    using Clock = std::chrono::steady_clock;
    struct tagTIMES {
        double wall = 0;
        double cpu = 0;
    };
    const auto timed = [](auto& pass, tagTIMES& times) {
        const std::clock_t cpu = std::clock();
        const Clock::time_point start = Clock::now();
        pass();
        times.wall += std::chrono::duration<double>(Clock::now() - start).count();
        times.cpu += static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    };
    prepare();
    ours();
    reset();
    anchor();
    reset();
    tagTIMES oursTimes, anchorTimes;
    for (auto _ : state) {
        prepare();
        timed(ours, oursTimes);
        reset();
        timed(anchor, anchorTimes);
        reset();
    }
    const auto passes = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursTimes.wall * 1000 / passes;
    state.counters["anchor_ms"] = anchorTimes.wall * 1000 / passes;
    state.counters["ours_cpu_ms"] = oursTimes.cpu * 1000 / passes;
    state.counters["anchor_cpu_ms"] = anchorTimes.cpu * 1000 / passes;
    state.counters["ratio"] = anchorTimes.wall > 0 ? oursTimes.wall / anchorTimes.wall : 0;
}

template <typename Ours, typename Anchor>
void RunPairedWithCpu(benchmark::State& state, Ours&& ours, Anchor&& anchor)
{
    RunPairedWithCpu(state, ours, anchor, [] {}, [] {});
}

// The min and max statistics of every counter, for the spread of the repetitions' ratios.
inline benchmark::internal::Benchmark* AddRatioSpread(benchmark::internal::Benchmark* b)
{
    const auto low = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    const auto high = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    return b->ComputeStatistics("min", low)->ComputeStatistics("max", high);
}

// The same for code without an anchor: ours_ms alone.
template <typename Ours>
void RunAlone(benchmark::State& state, Ours&& ours)
{
    using Clock = std::chrono::steady_clock;
    ours();
    double seconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        ours();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["ours_ms"] = seconds * 1000 / static_cast<double>(state.iterations());
}

}  // namespace bench
