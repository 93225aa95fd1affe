// RunPaired: one benchmark that times the program's code and its anchor alternately, a pass of
// each in every iteration (A, B, A, B ...), so that a change of the machine's load falls on both
// alike. The counters ours_ms and anchor_ms hold the mean milliseconds of one pass of each in this
// repetition; CMedianRatioReporter prints their medians over the repetitions and their ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

// A pass of each runs first untimed, so that what the first pass builds (caches, fonts' glyphs)
// does not weigh on a run of few iterations. prepare, untimed, starts every iteration (the next
// batch of changes, say).
template <typename Ours, typename Anchor, typename Prepare>
void RunPaired(benchmark::State& state, Ours&& ours, Anchor&& anchor, Prepare&& prepare)
{
    using Clock = std::chrono::steady_clock;
    prepare();
    ours();
    anchor();
    double oursSeconds = 0;
    double anchorSeconds = 0;
    for (auto _ : state) {
        prepare();
        Clock::time_point start = Clock::now();
        ours();
        oursSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        anchor();
        anchorSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const auto passes = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = oursSeconds * 1000 / passes;
    state.counters["anchor_ms"] = anchorSeconds * 1000 / passes;
}

template <typename Ours, typename Anchor>
void RunPaired(benchmark::State& state, Ours&& ours, Anchor&& anchor)
{
    RunPaired(state, ours, anchor, [] {});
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
