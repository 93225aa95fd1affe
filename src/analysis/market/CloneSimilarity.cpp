/*
 * Measures how closely a security's newest bars follow a pattern held as two plain series, closes
 * and volumes. Compare fetches the security's bars, lines both series up at their newest ends and
 * correlates them over the common length; CompareAll does so for a whole list and ranks it. The
 * work buffers are members reused from row to row, so one object cannot run two comparisons at
 * once.
 */
#include "analysis/market/CloneSimilarity.h"

#include <algorithm>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/SeriesKernels.h"
#include "analysis/market/CorrValue.h"
#include "settings/OptionSlots.h"

namespace {

constexpr int kSplitAdjusted = 1;
constexpr int kDefaultMinuteBars = 960;

int BatchMinuteBars()
{
    // Only a negative option falls back to the default; a stored 0 is passed on as 0.
    const int stored = GetOptionInt(EOption::BatchMinuteBars);
    return stored < 0 ? kDefaultMinuteBars : stored;
}

// The field of the last t bars into out, oldest first.
void TailOf(const CStkHisData& bars, float tagHISDATA::*field, int t, std::vector<float>& out)
{
    out.resize(static_cast<size_t>(t));
    // The caller keeps t at or below the bar count, otherwise this would point before the first
    // bar.
    const tagHISDATA* from = bars.GetData() + bars.GetCount() - t;
    for (int i = 0; i < t; ++i)
        out[static_cast<size_t>(i)] = from[i].*field;
}

}  // namespace

CCloneSimilarity::CCloneSimilarity(const CStkHisData& pattern)
    : m_nPeriod(pattern.GetKind()), m_nMinuteBars(pattern.GetKind() > PERIOD_MIN60 ? 0 : BatchMinuteBars())
{
    TailOf(pattern, &tagHISDATA::fClose, pattern.GetCount(), m_closes);
    TailOf(pattern, &tagHISDATA::fVolume, pattern.GetCount(), m_volumes);
}

CCloneSimilarity::~CCloneSimilarity() = default;

const CStkHisData* CCloneSimilarity::LatestBars(CStk& stk, std::unique_ptr<CStkHisData>& built)
{
    if (m_nPeriod == PERIOD_DAY) {
        if (!m_pLatest)
            m_pLatest = std::make_unique<CStkHisData>();
        // A day request that fails here still falls through to GetPeriodData. Bars returned from
        // m_pLatest hold only until the next call refills them, while other bars live as long as
        // the caller's built.
        if (stk.GetLatestDayBars(GetBarCount(), kSplitAdjusted, *m_pLatest))
            return m_pLatest.get();
    }
    built = stk.GetPeriodData(m_nPeriod, m_nMinuteBars, kSplitAdjusted);
    return built.get();
}

bool CCloneSimilarity::Compare(tagCLONE_VALUE& row)
{
    const int n = GetBarCount();
    std::unique_ptr<CStkHisData> built;
    const CStkHisData* bars = row.spStk && n > 0 ? LatestBars(*row.spStk, built) : nullptr;
    const int c = bars ? bars->GetCount() : 0;
    // The half is rounded down: a pattern of 5 bars needs 3, one of 4 bars also needs 3. The test
    // also turns away an empty pattern and missing bars, so bars is not null below.
    if (c <= n / 2)
        return false;
    const int t = std::min(n, c);
    row.tEnd = bars->Last().time;
    // With 60 pattern bars and 100 security bars, t is 60 and the first compared bar is 40. With
    // only 40 security bars, t is 40, the security starts at bar 0 and the pattern at its bar 20
    // (n - t).
    row.tStart = (*bars)[c - t].time;
    // m_y serves both series, so the price similarity has to be taken before the volumes overwrite
    // it.
    TailOf(*bars, &tagHISDATA::fClose, t, m_y);
    row.fPriceSim = Similarity(m_closes.data() + n - t, m_y.data(), t);
    TailOf(*bars, &tagHISDATA::fVolume, t, m_y);
    row.fVolumeSim = Similarity(m_volumes.data() + n - t, m_y.data(), t);
    return true;
}

void CCloneSimilarity::CompareAll(std::vector<tagCLONE_VALUE>& rows, const std::function<void()>& step)
{
    for (tagCLONE_VALUE& row : rows) {
        // The result is not needed: a fresh row that could not be compared stays in the list with
        // zeros, and step still counts it.
        Compare(row);
        if (step)
            step();
    }
    SortRows(rows, kSortByPrice);
}

std::vector<tagCLONE_VALUE> CCloneSimilarity::MakeRows(const std::vector<CStkBlock*>& blocks)
{
    std::vector<tagCLONE_VALUE> rows;
    for (const CStkBlock* block : blocks)
        if (block)
            for (const StkHandle& stk : block->GetStks())
                rows.push_back({stk});
    return rows;
}

void CCloneSimilarity::SortRows(std::vector<tagCLONE_VALUE>& rows, ESortColumn column)
{
    const auto byCode = [](const tagCLONE_VALUE& a, const tagCLONE_VALUE& b) {
        // A row without a security sorts as an empty code, ahead of the others.
        const std::string& x = a.spStk ? a.spStk->GetCode() : std::string();
        const std::string& y = b.spStk ? b.spStk->GetCode() : std::string();
        return x < y;
    };
    const auto byValue = [column](const tagCLONE_VALUE& a, const tagCLONE_VALUE& b) {
        return column == kSortByPrice ? CorrValueBefore(a.fPriceSim, b.fPriceSim)
                                      : CorrValueBefore(a.fVolumeSim, b.fVolumeSim);
    };
    if (column == kSortByCode)
        std::stable_sort(rows.begin(), rows.end(), byCode);
    else
        std::stable_sort(rows.begin(), rows.end(), byValue);
}

float CCloneSimilarity::Similarity(const float* x, const float* y, int t)
{
    // Finding no unequal neighbours means x is constant: 5, 5, 5 stops here, 5, 5, 6 goes on. A
    // single value has no neighbour and stops too. A constant series has no spread, so a
    // correlation with it is undefined.
    if (t <= 0 || std::adjacent_find(x, x + t, std::not_equal_to<float>()) == x + t)
        return kCorrNoValue;
    return CalcCorrelation(x, y, t);
}
