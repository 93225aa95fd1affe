/*
 * Slides the pattern's closes along the security's closes one bar at a time and correlates the two
 * at each position. It works on plain float arrays copied from the bars, because the kernel wants
 * contiguous closes.
 */
#include "analysis/stats/PatternMatch.h"

#include <algorithm>
#include <vector>

#include "BaseObject/StkHisData.h"
#include "Wfl/SeriesKernels.h"
#include "analysis/stats/Pattern.h"

namespace {

std::vector<float> Closes(const CStkHisData& bars, int first, int count)
{
    std::vector<float> closes(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        closes[static_cast<size_t>(i)] = bars[first + i].fClose;
    return closes;
}

}  // namespace

float MatchPattern(const CPattern& pattern, const CStkHisData& bars, const float* values, std::span<std::uint8_t> marks,
                   int first, int last, int& nLength)
{
    // Set before the early returns, so the caller gets the length even when nothing can be
    // matched.
    nLength = pattern.GetLength();
    const int n = nLength;
    first = std::max(first, 0);
    last = std::min(last, bars.GetCount() - 1);
    // A correlation needs at least two points, and the range must hold one whole stretch.
    if (n < 2 || last - first + 1 < n)
        return 0.0f;
    const std::vector<float> shape = Closes(pattern.m_bars, 0, n);
    // A flat pattern correlates with nothing (the kernel would call it alike to everything).
    if (std::all_of(shape.begin(), shape.end(), [&](float close) { return close == shape.front(); }))
        return 0.0f;
    const std::vector<float> closes = Closes(bars, first, last - first + 1);
    const float required = values[0] / 100.0f;
    float degree = 0.0f;
    for (int end = first + n - 1; end <= last; ++end) {
        // The copied closes begin at bar first, hence the shift: with first = 10 and n = 5 the
        // first end is 14 and the offset 0. Marks, by contrast, are indexed by the bar's own
        // number.
        degree = CalcCorrelation(shape.data(), closes.data() + (end - n + 1 - first), n);
        if (degree >= required && static_cast<size_t>(end) < marks.size())
            marks[static_cast<size_t>(end)] = 1;
    }
    return degree;
}
