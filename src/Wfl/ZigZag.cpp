/*
 * Walks a series once from its first valid bar, follows the running extreme and confirms it as a
 * pivot when values move back from it by the threshold. Pivots are either joined by straight
 * segments in the output or collected in lists, and the pivot reader then turns such a list into
 * values per bar. The walk object holds the last pivot and the candidate bar, while the finder's
 * locals hold the direction and the extreme value, so both sides must change together at a turn.
 * The covariance stands apart and shares nothing with the walk.
 */
#include "Wfl/ZigZag.h"

#include <cstddef>

#include "Wfl/FncIds.h"

namespace {

// Values near zero are read as +-0.001, so relative changes never divide by zero.
float Adjusted(float v)
{
    // Zero falls into the positive case: 0 and 0.0004 become 0.001, while -0.0004 becomes -0.001.
    if (v >= 0.0f && v < 0.001f)
        return 0.001f;
    if (v < 0.0f && v > -0.001f)
        return -0.001f;
    return v;
}

// Whether moving from `from` to `to` (to above from) is a turn.
bool Reaches(float from, float to, float base, float threshold, bool absolute)
{
    if (absolute)
        return to - from >= threshold;
    // The base is the pivot or extreme the move leaves. With a threshold of 5, a rise from 100 to
    // 105 gives 0.05 and just counts; a rise to 104 does not.
    return (to - from) / base >= threshold / 100.0f;
}

// The walk of the finder: the last pivot, the running extremes and the candidate pivot.
class CZigZagWalk {
public:
    CZigZagWalk(float* output, bool direction, CPeakPointArray* peaks, CPeakPointArray* troughs)
        : m_pOut(output), m_bRamp(direction), m_pPeaks(peaks), m_pTroughs(troughs)
    {
    }

    bool PivotMode() const { return m_pPeaks != nullptr || m_pTroughs != nullptr; }

    // A straight segment from (fromIndex, fromValue) to (toIndex, toValue); with the ramp flag
    // it runs from 1 to 0 when the value falls, else from 0 to 1.
    void DrawSegment(int fromIndex, float fromValue, int toIndex, float toValue)
    {
        if (PivotMode())
            return;
        // The ramp replaces both end values and writes the start itself. In line mode the start
        // was already written, by the previous segment or by the finder's first assignment.
        if (m_bRamp) {
            const bool falls = toValue < fromValue;
            fromValue = falls ? 1.0f : 0.0f;
            toValue = falls ? 0.0f : 1.0f;
            m_pOut[fromIndex] = fromValue;
        }
        // Equal indices would divide by zero, so they write just the end. From (2, 10) to (5, 16)
        // the slope is 2: bars 3 and 4 get 12 and 14, bar 5 gets 16.
        if (toIndex > fromIndex) {
            const float slope = (toValue - fromValue) / static_cast<float>(toIndex - fromIndex);
            for (int j = fromIndex + 1; j < toIndex; ++j)
                m_pOut[j] = fromValue + static_cast<float>(j - fromIndex) * slope;
        }
        m_pOut[toIndex] = toValue;
    }

    // A new pivot at the candidate: a peak when the direction turned down, else a trough.
    void Turn(float value, bool isPeak, int current)
    {
        if (PivotMode()) {
            CPeakPointArray* list = isPeak ? m_pPeaks : m_pTroughs;
            if (list != nullptr)
                list->push_back({m_nCandidate, value});
        } else {
            DrawSegment(m_nLast, m_fLast, m_nCandidate, value);
        }
        // The old candidate must be saved as the last pivot before it is overwritten. The
        // confirming bar becomes the first candidate of the opposite extreme, so the caller has to
        // set its new peak or trough from that same bar.
        m_nLast = m_nCandidate;
        m_fLast = value;
        m_nCandidate = current;
    }

    void AppendLast(float value, bool isPeak)
    {
        CPeakPointArray* list = isPeak ? m_pPeaks : m_pTroughs;
        if (list != nullptr)
            list->push_back({m_nCandidate, value});
    }

    float* m_pOut;
    bool m_bRamp;
    CPeakPointArray* m_pPeaks;
    CPeakPointArray* m_pTroughs;
    // The start bar until the first turn, then the latest confirmed pivot.
    int m_nLast = 0;
    float m_fLast = 0.0f;
    // Bar of the running extreme, which no sufficient move back has confirmed yet.
    int m_nCandidate = 0;
};

}  // namespace

int CalcZigZag(float* output, const float* x, const float* h, int n, int start, float threshold,
               bool absolute, bool direction, CPeakPointArray* peaks, CPeakPointArray* troughs)
{
    // With start not negative, start >= n also turns away an empty series.
    if (start < 0 || start >= n || x == nullptr)
        return -1;
    CZigZagWalk walk(output, direction, peaks, troughs);
    if (!walk.PivotMode() && output == nullptr)
        return -1;
    auto lowAt = [&](int i) { return Adjusted(x[i]); };
    // Without highs both readers return the same series, so the starting loop below serves both
    // input shapes.
    auto highAt = [&](int i) { return Adjusted(h != nullptr ? h[i] : x[i]); };

    const float first = lowAt(start);
    if (!walk.PivotMode())
        output[start] = first;
    walk.m_nLast = start;
    walk.m_fLast = first;
    // If no value leaves the first one, the candidate stays on the last bar: the tail then draws
    // one flat line, and pivot mode appends nothing.
    walk.m_nCandidate = n - 1;
    float trough = first;
    float peak = first;
    bool down = true;

    int i = start + 1;
    // Until a move from the first value reaches the threshold, both extremes are tracked. The
    // loop's ++i still runs after that bar, so the main loop begins with the next one.
    for (bool started = false; i < n && !started; ++i) {
        const float lo = lowAt(i);
        const float hi = highAt(i);
        const float pivot = walk.m_fLast;
        if (lo < trough) {
            trough = lo;
            walk.m_nCandidate = i;
            down = true;
            started = Reaches(lo, pivot, pivot, threshold, absolute);
        }
        if (hi > peak) {
            peak = hi;
            walk.m_nCandidate = i;
            down = false;
            // The high is tested second, so a bar that sets both extremes leaves the walk going
            // up. The "or" keeps a start that the low has already triggered.
            started = Reaches(pivot, hi, pivot, threshold, absolute) || started;
        }
    }

    // With 100, 88, 95, 100 and 10 percent, bar 1 starts the walk down, and 95 is too small a rise
    // from 88. The 100 on bar 3 confirms the trough at bar 1, and the output becomes 100, 88, 94,
    // 100.
    for (; i < n; ++i) {
        const float lo = lowAt(i);
        const float hi = highAt(i);
        if (h == nullptr) {
            if (down) {
                if (lo < trough) {
                    trough = lo;
                    walk.m_nCandidate = i;
                }
                if (Reaches(trough, lo, trough, threshold, absolute)) {
                    walk.Turn(trough, false, i);
                    down = false;
                    peak = lo;
                }
            } else {
                if (lo > peak) {
                    peak = lo;
                    walk.m_nCandidate = i;
                }
                if (Reaches(lo, peak, peak, threshold, absolute)) {
                    walk.Turn(peak, true, i);
                    down = true;
                    trough = lo;
                }
            }
        } else if (down) {
            // A bar with a new low just extends the fall: its high is not tested, so the same bar
            // cannot be the trough and also confirm it.
            if (!(lo < trough)) {
                if (Reaches(trough, hi, trough, threshold, absolute)) {
                    walk.Turn(trough, false, i);
                    down = false;
                    peak = hi;
                }
            } else {
                trough = lo;
                walk.m_nCandidate = i;
            }
        } else {
            if (!(hi > peak)) {
                if (Reaches(lo, peak, peak, threshold, absolute)) {
                    walk.Turn(peak, true, i);
                    down = true;
                    trough = lo;
                }
            } else {
                peak = hi;
                walk.m_nCandidate = i;
            }
        }
    }

    // The last leg has no confirming move, so it is finished here. A last pivot already on the
    // final bar, as with a single item, needs nothing more.
    if (walk.m_nLast < n - 1) {
        const float extreme = down ? trough : peak;
        const int c = walk.m_nCandidate;
        if (walk.PivotMode()) {
            // The open extreme counts as a pivot unless it lies on the final bar, where no later
            // bar follows it.
            if (c < n - 1)
                walk.AppendLast(extreme, !down);
        } else {
            walk.DrawSegment(walk.m_nLast, walk.m_fLast, c, extreme);
            if (c < n - 1) {
                // After a trough the closing segment ends at the final bar's high, after a peak at
                // its low.
                const float last = (h != nullptr && down) ? highAt(n - 1) : lowAt(n - 1);
                walk.DrawSegment(c, extreme, n - 1, last);
            }
        }
    }
    return start;
}

int CalcPeakTrough(int funcId, float* output, int n, int m, const CPeakPointArray& peaks,
                   const CPeakPointArray& troughs)
{
    bool useTroughs = false;
    bool bars = false;
    switch (funcId) {
    case FNC_PEAK: case FNC_PEAKA: break;
    case FNC_PEAKBARS: case FNC_PEAKBARSA: bars = true; break;
    case FNC_TROUGH: case FNC_TROUGHA: useTroughs = true; break;
    case FNC_TROUGHBARS: case FNC_TROUGHBARSA: useTroughs = true; bars = true; break;
    default: return 0;
    }
    const CPeakPointArray& p = useTroughs ? troughs : peaks;
    const int k = static_cast<int>(p.size());
    if (m < 1 || k < m)
        return -1;
    // A pivot counts from its own bar, not from the later bar that confirmed it. With m = 2, n =
    // 20 and pivots at 3, 8 and 15, bars 8 to 14 read the pivot at 3 and bars 15 to 19 the one at
    // 8; the bar counts are 5 at bar 8 and 7 at bar 15.
    for (int i = m - 1; i < k; ++i) {
        const tagPEAKPOINT& source = p[static_cast<std::size_t>(i - m + 1)];
        const int end = i + 1 < k ? p[static_cast<std::size_t>(i + 1)].nIndex : n;
        for (int j = p[static_cast<std::size_t>(i)].nIndex; j < end && j < n; ++j)
            output[j] = bars ? static_cast<float>(j - source.nIndex) : source.fValue;
    }
    return p[static_cast<std::size_t>(m - 1)].nIndex;
}

float CalcCovariance(const float* x, const float* y, int n)
{
    if (n < 1)
        return 0.0f;
    // The means need a full pass before the products can be summed. For x = 1, 2, 3 and y = 2, 4,
    // 6 they are 2 and 4, the products add up to 4, and the result is 4 / 3.
    float sumX = 0.0f;
    float sumY = 0.0f;
    for (int i = 0; i < n; ++i) {
        sumX += x[i];
        sumY += y[i];
    }
    const float meanX = sumX / static_cast<float>(n);
    const float meanY = sumY / static_cast<float>(n);
    float sum = 0.0f;
    for (int i = 0; i < n; ++i)
        sum += (y[i] - meanY) * (x[i] - meanX);
    return sum / static_cast<float>(n);
}
