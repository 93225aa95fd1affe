/*
 * Builds a market profile: price rows that collect a letter for each time period that traded
 * there, plus a share of the volume. Build picks the bars of the session, finds their price range,
 * lays out equal rows and fills them, then FindValueArea marks the busiest row and widens around
 * it. Row numbers come from RowOf throughout, so the range and the bars agree on the grid.
 */
#include "analysis/stats/MarketProfile.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "analysis/stats/PriceStep.h"
#include "platform/base/Clock.h"

namespace {

// A price on a row's edge can divide to just under a whole number: 0.7f / 0.1f is about 6.9999998,
// which floor would put in row 6 instead of 7.
constexpr double kRowSlack = 1e-4;

bool IsShorterThanDay(int kind)
{
    return kind < PERIOD_DAY || kind == PERIOD_MULTI_MIN || kind == PERIOD_MULTI_SEC;
}

// A damaged bar (a price that is not a number) takes no row.
bool HasPrices(const tagHISDATA& bar)
{
    return std::isfinite(bar.fLow) && std::isfinite(bar.fHigh);
}

// The local calendar day of a time, as days since 1900 (-1 when it cannot be had).
long LocalDay(time32_t t)
{
    std::tm local{};
    if (!LocalTime32(t, &local))
        return -1;
    // Serves only to tell days apart: 400 exceeds any day of the year, so years never overlap.
    // 2013-12-31 gives 45564 and 2014-01-01 gives 45600.
    return local.tm_year * 400L + local.tm_yday;
}

}  // namespace

char CMarketProfile::PeriodLetter(int nPeriod)
{
    // The second modulo brings negative periods into range, since % keeps the sign in C++.
    const int i = ((nPeriod % kMaxPeriods) + kMaxPeriods) % kMaxPeriods;
    return static_cast<char>(i < 26 ? 'A' + i : 'a' + (i - 26));
}

void CMarketProfile::ChooseSession(const CStkHisData& bars, int nBar)
{
    m_nLastBar = nBar;
    m_nFirstBar = nBar;
    m_bIntraday = IsShorterThanDay(bars.GetKind());
    if (m_bIntraday) {
        const long day = LocalDay(bars[nBar].time);
        while (m_nFirstBar > 0 && LocalDay(bars[m_nFirstBar - 1].time) == day)
            --m_nFirstBar;
    } else {
        m_nFirstBar = std::max(0, nBar - kMaxPeriods + 1);
    }
}

int CMarketProfile::PeriodOf(const CStkHisData& bars, int nBar) const
{
    if (!m_bIntraday)
        return nBar - m_nFirstBar;
    // Counted from the session's first bar, not from the clock; a bar timed before it falls into
    // period 0.
    return std::max(0, (bars[nBar].time - bars[m_nFirstBar].time) / kPeriodSeconds);
}

int CMarketProfile::RowOf(float price) const
{
    return static_cast<int>(std::floor(price / static_cast<double>(m_fStep) + kRowSlack));
}

void CMarketProfile::Build(const CStkHisData& bars, int nBar, float fStep, float fMinStep)
{
    m_rows.clear();
    m_nPoc = m_nValueLow = m_nValueHigh = -1;
    m_nPeriods = 0;
    m_nFirstBar = 0;
    m_nLastBar = -1;
    // Provisional when no step is given; it stays if there are no usable bars, otherwise the real
    // range replaces it.
    m_fStep = fStep > 0.0f ? fStep : NicePriceStep(0.0f, kRowDivisions, fMinStep);
    if (bars.GetCount() <= 0)
        return;
    ChooseSession(bars, nBar < 0 || nBar >= bars.GetCount() ? bars.GetCount() - 1 : nBar);
    // The rows span what every bar spans, also a damaged one whose high lies under its low.
    bool priced = false;
    float low = 0.0f;
    float high = 0.0f;
    for (int i = m_nFirstBar; i <= m_nLastBar; ++i) {
        if (!HasPrices(bars[i]))
            continue;
        // A bar with low 10 and high 9 widens the range to 9..10.
        low = std::min({priced ? low : bars[i].fLow, bars[i].fLow, bars[i].fHigh});
        high = std::max({priced ? high : bars[i].fHigh, bars[i].fLow, bars[i].fHigh});
        priced = true;
    }
    if (!priced)
        return;
    if (fStep <= 0.0f)
        m_fStep = NicePriceStep(high - low, kRowDivisions, fMinStep);
    m_nLowRow = RowOf(low);
    const int rows = RowOf(high) - m_nLowRow + 1;
    m_rows.resize(rows);
    // Multiplying for each row keeps rounding errors from adding up.
    for (int r = 0; r < rows; ++r)
        m_rows[r] = {static_cast<float>((m_nLowRow + r) * static_cast<double>(m_fStep)), {}, 0.0f};
    for (int i = m_nFirstBar; i <= m_nLastBar; ++i) {
        const tagHISDATA& bar = bars[i];
        if (!HasPrices(bar))
            continue;
        const int period = PeriodOf(bars, i);
        m_nPeriods = std::max(m_nPeriods, period + 1);
        const char letter = PeriodLetter(period);
        const int from = RowOf(std::min(bar.fLow, bar.fHigh)) - m_nLowRow;
        const int to = RowOf(std::max(bar.fLow, bar.fHigh)) - m_nLowRow;
        for (int r = from; r <= to; ++r) {
            // Looking at the last letter alone is enough while bars come in time order.
            tagPROFILE_ROW& row = m_rows[r];
            // One letter per period and row: later bars of the same half hour add nothing.
            if (row.strLetters.empty() || row.strLetters.back() != letter)
                row.strLetters += letter;
            // Volume is spread evenly: 1200 over four rows adds 300 to each.
            row.fVolume += bar.fVolume / static_cast<float>(to - from + 1);
        }
    }
    FindValueArea();
}

void CMarketProfile::FindValueArea()
{
    size_t total = 0;
    m_nPoc = 0;
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        total += m_rows[r].strLetters.size();
        const tagPROFILE_ROW& best = m_rows[m_nPoc];
        const tagPROFILE_ROW& row = m_rows[r];
        // Equal letters are decided by volume; if that ties too, the lower row stays.
        if (row.strLetters.size() > best.strLetters.size()
            || (row.strLetters.size() == best.strLetters.size() && row.fVolume > best.fVolume))
            m_nPoc = r;
    }
    m_nValueLow = m_nValueHigh = m_nPoc;
    size_t inside = m_rows[m_nPoc].strLetters.size();
    const int last = static_cast<int>(m_rows.size()) - 1;
    // If the percentage were 70, letter counts 1, 3, 5, 4, 2 (total 15) would start at 5, take 4
    // above, then 3 below, and stop at 12, as 1200 is not under 1050.
    while (inside * 100 < total * kValueAreaPercent && (m_nValueLow > 0 || m_nValueHigh < last)) {
        const size_t below = m_nValueLow > 0 ? m_rows[m_nValueLow - 1].strLetters.size() : 0;
        const size_t above = m_nValueHigh < last ? m_rows[m_nValueHigh + 1].strLetters.size() : 0;
        // Ties go upwards. The loop condition leaves at least one side open, so the other branch
        // never steps below row 0.
        if (m_nValueHigh < last && (above >= below || m_nValueLow == 0))
            inside += m_rows[++m_nValueHigh].strLetters.size();
        else
            inside += m_rows[--m_nValueLow].strLetters.size();
    }
}
