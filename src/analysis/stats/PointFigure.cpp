/*
 * Reduces a series of closes to alternating rising and falling columns of boxes. Build first fixes
 * the box size from the closes, then notes the boxes of the first usable close, and finally feeds
 * the later closes to Step in bar order. Step depends on that order, as each close is judged only
 * against the last column.
 */
#include "analysis/stats/PointFigure.h"

#include <algorithm>
#include <cmath>

#include "BaseObject/StkHisData.h"
#include "analysis/stats/PriceStep.h"

namespace {

// Closes that sit on a box line within float noise count as on it.
constexpr double kBoxSlack = 1e-4;

}  // namespace

int CPointFigure::UpBox(float price) const
{
    // A rising price counts only boxes it has fully reached: with a box of 0.5, 10.3 is 20.6 boxes
    // and gives 20, while DownBox gives 21. On a line, 10.5, both give 21.
    return static_cast<int>(std::floor(price / static_cast<double>(m_fBox) + kBoxSlack));
}

int CPointFigure::DownBox(float price) const
{
    return static_cast<int>(std::ceil(price / static_cast<double>(m_fBox) - kBoxSlack));
}

void CPointFigure::Build(const CStkHisData& bars, int nLastBar, float fBox, float fMinBox, int nReversal)
{
    m_columns.clear();
    // A reversal of 0 would let a close in a rising column's own top box start a falling column
    // whose low lies above its high.
    m_nReversal = std::max(1, nReversal);
    const int last = nLastBar < 0 || nLastBar >= bars.GetCount() ? bars.GetCount() - 1 : nLastBar;
    if (last < 0) {
        m_fBox = fBox > 0.0f ? fBox : NicePriceStep(0.0f, kBoxDivisions, fMinBox);
        return;
    }
    // A damaged bar's close (not a number) has no box: it is passed over.
    int start = 0;
    while (start <= last && !std::isfinite(bars[start].fClose))
        ++start;
    float low = start <= last ? bars[start].fClose : 0.0f;
    float high = low;
    for (int i = start + 1; i <= last; ++i) {
        if (std::isfinite(bars[i].fClose)) {
            low = std::min(low, bars[i].fClose);
            high = std::max(high, bars[i].fClose);
        }
    }
    // The automatic size depends on the whole range up to the last bar, so one more bar can change
    // the box and with it every column.
    m_fBox = fBox > 0.0f ? fBox : NicePriceStep(high - low, kBoxDivisions, fMinBox);
    if (start > last)
        return;
    m_nStartBar = start;
    m_nStartUp = UpBox(bars[start].fClose);
    m_nStartDown = DownBox(bars[start].fClose);
    for (int i = start + 1; i <= last; ++i)
        if (std::isfinite(bars[i].fClose))
            Step(i, bars[i].fClose);
}

void CPointFigure::Step(int nBar, float close)
{
    const int up = UpBox(close);
    const int down = DownBox(close);
    if (m_columns.empty()) {
        // Until a close passes the start's boxes there is no direction and no column. The first
        // column is dated back to the start bar, so the bars waited through belong to it.
        if (up > m_nStartUp)
            m_columns.push_back({true, m_nStartUp + 1, up, m_nStartBar, nBar});
        else if (down < m_nStartDown)
            m_columns.push_back({false, down, m_nStartDown - 1, m_nStartBar, nBar});
        return;
    }
    // This reference points into the vector and is invalid after a push_back, so the new column's
    // values are worked out from it beforehand.
    tagPF_COLUMN& column = m_columns.back();
    if (column.bUp && up > column.nHigh) {
        column.nHigh = up;
        column.nLastBar = nBar;
    } else if (column.bUp && down <= column.nHigh - m_nReversal) {
        m_columns.push_back({false, down, column.nHigh - 1, nBar, nBar});
    } else if (!column.bUp && down < column.nLow) {
        column.nLow = down;
        column.nLastBar = nBar;
    } else if (!column.bUp && up >= column.nLow + m_nReversal) {
        m_columns.push_back({true, column.nLow + 1, up, nBar, nBar});
    } else {
        column.nLastBar = nBar;
    }
}

int CPointFigure::ColumnOfBar(int nBar) const
{
    // Columns follow each other in time, so the first one ending at or after the bar is the only
    // candidate. A bar without a usable close just before a turn lies in neither column and gives
    // -1.
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (nBar <= m_columns[i].nLastBar)
            return nBar >= m_columns[i].nFirstBar ? static_cast<int>(i) : -1;
    return -1;
}

int CPointFigure::LowBox() const
{
    int low = 0;
    for (size_t i = 0; i < m_columns.size(); ++i)
        low = i == 0 ? m_columns[i].nLow : std::min(low, m_columns[i].nLow);
    return low;
}

// The empty result of -1 with LowBox's 0 makes high - low + 1 come to zero boxes.
int CPointFigure::HighBox() const
{
    int high = -1;
    for (size_t i = 0; i < m_columns.size(); ++i)
        high = i == 0 ? m_columns[i].nHigh : std::max(high, m_columns[i].nHigh);
    return high;
}
