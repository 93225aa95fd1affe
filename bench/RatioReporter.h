// CRatioReporter: the console report, then one benchmark's time (adjusted real time, in the
// benchmark's unit) beside its anchor's and their ratio, written by a printf format that takes
// the three numbers in that order.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CRatioReporter : public benchmark::ConsoleReporter {
public:
    CRatioReporter(std::string measured, std::string anchor, const char* format)
        : m_measured(std::move(measured)), m_anchor(std::move(anchor)), m_format(format)
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double measured = m_times[m_measured];
        const double anchor = m_times[m_anchor];
        if (measured > 0 && anchor > 0)
            std::printf(m_format, measured, anchor, measured / anchor);
    }

private:
    std::string m_measured;
    std::string m_anchor;
    const char* m_format;
    std::map<std::string, double> m_times;
};
