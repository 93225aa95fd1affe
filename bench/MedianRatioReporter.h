// CMedianRatioReporter: the console report, then for every benchmark the medians over its
// repetitions of the counters ours_ms and anchor_ms (bench/PairedRun.h) and the ratio of those
// medians. It reads the repetitions where Google Benchmark hands them over and the median
// aggregate where only aggregates are reported (--benchmark_report_aggregates_only), so the ratio
// printed is one of medians of the same run either way. For the benchmarks of RunPairedWithCpu it
// prints the processor time of both sides too, and the range of the repetitions' own ratios.
// RunBenchmarksWithRatios is a main's tail.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class CMedianRatioReporter : public benchmark::ConsoleReporter {
public:
    // note: a line printed under the figures (what the ratio means, the goal); may be empty.
    explicit CMedianRatioReporter(std::string note = {}) : m_note(std::move(note)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = NameOf(run);
            tagFigures& f = Figures(name);
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") {
                    f.medianOurs = Counter(run, "ours_ms");
                    f.medianAnchor = Counter(run, "anchor_ms");
                    f.medianOursCpu = Counter(run, "ours_cpu_ms");
                    f.medianAnchorCpu = Counter(run, "anchor_cpu_ms");
                    f.repetitions = static_cast<int>(run.repetitions);
                } else if (run.aggregate_name == "min") {
                    f.minRatio = Counter(run, "ratio");
                } else if (run.aggregate_name == "max") {
                    f.maxRatio = Counter(run, "ratio");
                }
                continue;
            }
            f.ours.push_back(Counter(run, "ours_ms"));
            f.anchor.push_back(Counter(run, "anchor_ms"));
            f.oursCpu.push_back(Counter(run, "ours_cpu_ms"));
            f.anchorCpu.push_back(Counter(run, "anchor_cpu_ms"));
            f.ratios.push_back(Counter(run, "ratio"));
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-44s %12s %12s %8s %5s\n", "benchmark (medians, ms a pass)", "ours", "anchor", "ratio", "runs");
        for (const std::string& name : m_order) {
            const tagFigures& f = m_figures[name];
            const bool fromRuns = !f.ours.empty();
            const double ours = fromRuns ? Median(f.ours) : f.medianOurs;
            const double anchor = fromRuns ? Median(f.anchor) : f.medianAnchor;
            const int runs = fromRuns ? static_cast<int>(f.ours.size()) : f.repetitions;
            if (ours <= 0)
                continue;
            if (anchor > 0)
                std::printf("%-44s %12.3f %12.3f %8.3f %5d\n", name.c_str(), ours, anchor, ours / anchor, runs);
            else
                std::printf("%-44s %12.3f %12s %8s %5d\n", name.c_str(), ours, "-", "-", runs);
        }
        std::printf("(ratio: the median of ours over the median of the anchor, both of the same run)\n");
        PrintCpuAndSpread();
        if (!m_note.empty())
            std::printf("%s\n", m_note.c_str());
    }

    // The median of ours and of the anchor of one benchmark after the run (0 when not run).
    std::pair<double, double> MediansOf(const std::string& name) const
    {
        const auto it = m_figures.find(name);
        if (it == m_figures.end())
            return {0, 0};
        const tagFigures& f = it->second;
        return f.ours.empty() ? std::make_pair(f.medianOurs, f.medianAnchor) : std::make_pair(Median(f.ours), Median(f.anchor));
    }

private:
    struct tagFigures {
        std::vector<double> ours;
        std::vector<double> anchor;
        std::vector<double> oursCpu;
        std::vector<double> anchorCpu;
        std::vector<double> ratios;  // each repetition's own
        double medianOurs = 0;
        double medianAnchor = 0;
        double medianOursCpu = 0;
        double medianAnchorCpu = 0;
        double minRatio = 0;
        double maxRatio = 0;
        int repetitions = 0;
    };

    // For RunPairedWithCpu's benchmarks: the processor time of both sides, their ratio, and the
    // range of the repetitions' own ratios with its width over the ratio of medians.
    void PrintCpuAndSpread() const
    {
        bool header = false;
        for (const std::string& name : m_order) {
            const tagFigures& f = m_figures.at(name);
            const bool fromRuns = !f.ours.empty();
            const double ours = fromRuns ? Median(f.oursCpu) : f.medianOursCpu;
            const double anchor = fromRuns ? Median(f.anchorCpu) : f.medianAnchorCpu;
            if (ours <= 0 || anchor <= 0) continue;
            if (!header) {
                std::printf("\n%-44s %12s %12s %8s %15s %7s\n", "processor time (medians, ms a pass)", "ours", "anchor",
                            "ratio", "runs' ratios", "spread");
                header = true;
            }
            const double low = fromRuns ? *std::min_element(f.ratios.begin(), f.ratios.end()) : f.minRatio;
            const double high = fromRuns ? *std::max_element(f.ratios.begin(), f.ratios.end()) : f.maxRatio;
            const double wallOurs = fromRuns ? Median(f.ours) : f.medianOurs;
            const double wallAnchor = fromRuns ? Median(f.anchor) : f.medianAnchor;
            const double ratio = wallAnchor > 0 ? wallOurs / wallAnchor : 0;
            char range[32] = "-";
            char spread[16] = "-";
            if (high > 0 && ratio > 0) {
                std::snprintf(range, sizeof range, "%.2f-%.2f", low, high);
                std::snprintf(spread, sizeof spread, "%.0f%%", (high - low) / ratio * 100);
            }
            std::printf("%-44s %12.3f %12.3f %8.3f %15s %7s\n", name.c_str(), ours, anchor, ours / anchor, range,
                        spread);
        }
        if (header)
            std::printf("(processor time of the whole process; spread: the range of the repetitions' ratios of wall "
                        "time over the ratio of medians)\n");
    }

    tagFigures& Figures(const std::string& name)
    {
        if (m_figures.find(name) == m_figures.end())
            m_order.push_back(name);
        return m_figures[name];
    }
    // The benchmark's own name and arguments, without the run's settings (min_time, real_time).
    static std::string NameOf(const Run& run)
    {
        const std::string& args = run.run_name.args;
        return run.run_name.function_name + (args.empty() ? "" : "/" + args);
    }
    static double Counter(const Run& run, const char* key)
    {
        const auto it = run.counters.find(key);
        return it != run.counters.end() ? static_cast<double>(it->second) : 0.0;
    }
    static double Median(std::vector<double> values)
    {
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        const size_t mid = values.size() / 2;
        return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
    }

    std::string m_note;
    std::vector<std::string> m_order;
    std::map<std::string, tagFigures> m_figures;
};

// Initialises Google Benchmark with the arguments left over, runs what they select and prints
// the medians and ratios.
inline int RunBenchmarksWithRatios(int argc, char** argv, const std::string& note = {})
{
    benchmark::Initialize(&argc, argv);
    CMedianRatioReporter reporter(note);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
