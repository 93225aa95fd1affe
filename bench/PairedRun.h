// RunPaired: one benchmark that times the program's code and its anchor alternately, a pass of
// each in every iteration (A, B, A, B ...), so that a change of the machine's load falls on both
// alike. The counters ours_ms and anchor_ms hold the mean milliseconds of one pass of each in this
// repetition; CMedianRatioReporter prints their medians over the repetitions and their ratio.
// A pass of each runs first untimed, so that what the first pass builds (caches, the fonts'
// glyphs) does not weigh on a run of few iterations.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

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
