/*
 * Builds a histogram of turnover over price rows: for each bar the older rows shrink by a factor
 * and the bar's own turnover is added, with m_fTotal scaled and raised alongside. CalcFormula sets
 * everything up itself and ComputeMoving writes results as the bars pass; the panel instead sets
 * bars and capital, calls SetRange, then Compute, and queries the final state. SetRange has to
 * come after SetBars and before a computation, since base, step and row count come from it. Both
 * paths share BarChips, AddChips and Decay, but the panel applies a decay coefficient and can keep
 * snapshots.
 */
#include "Wfl/MovingCost.h"

#include <algorithm>
#include <cmath>

#include "BaseObject/Stk.h"
#include "Wfl/FncIds.h"
#include "Wfl/FncValues.h"
#include "Wfl/KernelConst.h"
#include "foundation/ProgramObject.h"
#include "options/CalcMcParam.h"

namespace {

constexpr double kMinStep = 0.01;
constexpr double kFormulaSpanRound = 1.0;   // a bar's row count: span / step + this
constexpr double kPanelSpanRound = 1.1;
constexpr double kRowRound = 0.9;           // a price's row: (price - base) / step + this
constexpr float kTurnoverCap = 0.99f;       // a turnover above 1 counts as this
constexpr float kPercentMin = 0.0001f;
constexpr float kPercentMax = 99.9999f;
constexpr float kWinnerMax = 0.99999f;
constexpr float kMoveThreshold = 0.001f;
constexpr int kTriangleMinSpan = 5;
constexpr float kCapitalUnit = 100.0f;      // capital in lots, volume in shares

bool TakesPeriod(int id) { return id == FNC_PPART || id == FNC_LWINNER || id == FNC_PWINNER; }

// trunc(x) within 0 .. limit - 1; NaN gives 0.
int TruncWithin(double x, int limit)
{
    if (!(x >= 0))
        return 0;
    return x >= limit - 1 ? limit - 1 : static_cast<int>(x);
}

}  // namespace

// Sized once for the largest grid: SetRange never gives more than kChipRows rows, so row indexes
// below m_nRows stay inside.
CMovingCost::CMovingCost() : m_density(kChipRows, 0.0f) {}

CMovingCost::~CMovingCost() = default;

void CMovingCost::SetBars(const tagHISDATA* bars, int count)
{
    m_pBars = bars;
    m_nBarCount = bars != nullptr ? std::max(count, 0) : 0;
}

void CMovingCost::SetRange(int first, int last)
{
    m_nFirst = std::max(first, 0);
    m_nLast = std::min(last, m_nBarCount - 1);
    // Cleared first, so an empty range leaves a grid without rows and Compute ends as not valid.
    m_nRows = 0;
    if (m_nFirst > m_nLast)
        return;
    float low = m_pBars[m_nFirst].fLow;
    float high = m_pBars[m_nFirst].fHigh;
    for (int i = m_nFirst + 1; i <= m_nLast; ++i) {
        low = std::min(low, m_pBars[i].fLow);
        high = std::max(high, m_pBars[i].fHigh);
    }
    m_fLow = low;
    m_fHigh = high;
    m_fBase = low;
    const double span = static_cast<double>(high) - static_cast<double>(low);
    m_dStep = std::max(span / kChipGridSteps, kMinStep);
    // With a step of 0.01 and prices from 10.00 to 10.05, 5 steps + 2 make 7 rows: 0 to 5 for the
    // prices and one spare above. A flat range gets 2.
    m_nRows = std::max(TruncWithin(span / m_dStep + 2, kChipRows + 1), 2);
}

void CMovingCost::LoadSettings()
{
    const CCalcMcParam defaults;
    const CCalcMcParam* settings = CProgramObject<CCalcMcParam>::Get();
    if (settings == nullptr)
        settings = &defaults;
    m_nShape = settings->m_nCalcType;
    m_fDecayCoef = settings->m_fMovingCoef;
    // The list depends on the snapshot mode, so SetSnapshotMode has to come before this call. An
    // empty list leaves the former periods in place.
    const std::vector<int>& periods = settings->PeriodsOf(m_nSnapshotMode);
    if (periods.empty())
        return;
    m_nPeriodCount = std::min(static_cast<int>(periods.size()), kChipSnapshots);
    std::copy_n(periods.begin(), m_nPeriodCount, m_aPeriods.begin());
}

// --- the formula path ---

int CMovingCost::CalcFormula(tagFNC_CALC* calc, std::shared_ptr<CStk> stk, bool argIsSeries)
{
    m_nMode = calc->nFuncId;
    m_pOut = calc->pOut;
    SetBars(calc->pBars, calc->nBarCount);
    if (m_pOut == nullptr || m_nBarCount < 1)
        return -1;
    m_nPeriod = 0;
    if (TakesPeriod(m_nMode)) {
        m_nPeriod = calc->pX != nullptr ? IntArg(*calc->pX) : 0;
        if (m_nPeriod < 1 || m_nPeriod >= m_nBarCount)
            return -1;
    }
    m_spStk = std::move(stk);
    m_fCapital = m_spStk != nullptr ? m_spStk->GetCapital(false) : 0.0f;
    // Written as a negation so that NaN is refused too; Turnover and CalcPart divide by the
    // capital.
    if (!(m_fCapital > 0))
        return -1;
    if (m_nMode == FNC_PPART)
        return CalcPart(*calc, m_nPeriod);

    const bool ownArgument = m_nMode == FNC_COST || m_nMode == FNC_WINNER;
    const float* argument = ownArgument ? calc->pX : calc->pY;
    if (argument == nullptr || (argIsSeries && calc->nFirst < 0))
        return -1;
    // A null m_pArgument is how HasArgumentAt and ArgumentAt know that one number serves every
    // bar.
    m_pArgument = argIsSeries ? argument : nullptr;
    m_fArgument = argIsSeries ? 0.0f : *argument;
    m_nArgFirst = argIsSeries ? calc->nFirst : 0;
    SetRange(0, m_nBarCount - 1);
    ComputeMoving(m_nPeriod);
    if (ownArgument)
        return m_nArgFirst;
    return std::max(m_nArgFirst, m_nPeriod);
}

// The share of the chips that no bar of the last n traded away.
int CMovingCost::CalcPart(const tagFNC_CALC& calc, int n)
{
    const float c = m_fCapital * kCapitalUnit;
    // First pass: each slot holds the share its own bar left untraded. The second pass goes
    // backwards because the product for bar i reads slots i - n + 1 to i, which must not hold
    // products yet. With n = 2 and turnovers 0.1 and 0.2 the result is 0.9 x 0.8 = 0.72.
    for (int i = 0; i < m_nBarCount; ++i)
        calc.pOut[i] = 1.0f - m_pBars[i].fVolume / c;
    for (int i = m_nBarCount - 1; i >= n; --i) {
        float kept = 1.0f;
        for (int k = i - n + 1; k <= i; ++k)
            kept *= calc.pOut[k];
        calc.pOut[i] = kept;
    }
    return n;
}

void CMovingCost::ComputeMoving(int n)
{
    std::fill_n(m_density.begin(), m_nRows, 0.0f);
    m_fTotal = 0;
    // The range starts inverted, so the first bar's minimum and maximum set both ends.
    m_nLowest = m_nRows - 1;
    m_nHighest = 0;
    if (m_nMode == FNC_LWINNER)
        m_barChips.resize(static_cast<size_t>(m_nBarCount));
    for (int i = m_nFirst; i <= m_nLast; ++i) {
        const tagBAR_CHIPS chips = BarChips(m_pBars[i], kFormulaSpanRound);
        // Decay runs before the bar's rows widen the range, as only the old range holds chips.
        // Turnovers 0.1 then 0.2 leave a total of 0.1 x 0.8 + 0.2 = 0.28.
        if (i > m_nFirst)
            Decay(1.0f - chips.fTurnover, m_nLowest, m_nHighest);
        m_nLowest = std::min(m_nLowest, chips.nRow);
        m_nHighest = std::max(m_nHighest, chips.nRow + chips.nSpan - 1);
        AddChips(chips, m_pBars[i]);
        if (m_nMode == FNC_LWINNER)
            m_barChips[static_cast<size_t>(i)] = chips;
        // PWINNER writes n bars ahead, so it ends once i + n would pass the last bar: with 10 bars
        // and n = 3, bar 6 writes slot 9 and bar 7 stops.
        if (m_nMode == FNC_PWINNER && i > m_nLast - n)
            break;
        WriteOutput(i, n);
    }
}

void CMovingCost::WriteOutput(int i, int n)
{
    switch (m_nMode) {
    case FNC_COST:
        if (HasArgumentAt(i))
            m_pOut[i] = GetCostAtPercent(ArgumentAt(i));
        break;
    case FNC_WINNER:
        if (HasArgumentAt(i))
            m_pOut[i] = GetWinnerRatio(ArgumentAt(i));
        break;
    case FNC_PWINNER:
        if (HasArgumentAt(i + n))
            m_pOut[i + n] = GetWinnerRatio(ArgumentAt(i + n));
        break;
    default:  // LWINNER
        if (i < n - 1)
            break;
        if (HasArgumentAt(i))
            m_pOut[i] = GetWinnerRatio(ArgumentAt(i));
        // Bar i - n + 1 leaves only after the result is written, so each result covers n bars and
        // the next bar finds n - 1.
        RemoveBarChips(i - n + 1, n);
        break;
    }
}

// The chips of bar j, decayed by the n - 1 bars after it, leave the distribution.
void CMovingCost::RemoveBarChips(int j, int n)
{
    const tagBAR_CHIPS& chips = m_barChips[static_cast<size_t>(j)];
    float weight = chips.fTurnover;
    for (int k = j + 1; k < j + n; ++k)
        weight *= 1.0f - m_barChips[static_cast<size_t>(k)].fTurnover;
    // Taken off evenly, which cancels what AddChips put in only for the even shape; m_nShape is 0
    // until LoadSettings sets it.
    const float share = weight / static_cast<float>(chips.nSpan);
    for (int row = chips.nRow; row < chips.nRow + chips.nSpan; ++row)
        m_density[static_cast<size_t>(row)] -= share;
    m_fTotal -= weight;
}

bool CMovingCost::HasArgumentAt(int i) const
{
    return m_pArgument == nullptr || i >= m_nArgFirst;
}

float CMovingCost::ArgumentAt(int i) const
{
    return m_pArgument != nullptr ? m_pArgument[i] : m_fArgument;
}

// --- the grid ---

CMovingCost::tagBAR_CHIPS CMovingCost::BarChips(const tagHISDATA& bar, double spanRound) const
{
    tagBAR_CHIPS chips;
    // The 0.9 rounds almost up: a low 2.05 steps above the base falls in row 2, one 2.15 steps
    // above in row 3.
    chips.nRow = TruncWithin((static_cast<double>(bar.fLow) - m_fBase) / m_dStep + kRowRound, m_nRows);
    const int span = TruncWithin((static_cast<double>(bar.fHigh) - bar.fLow) / m_dStep + spanRound, m_nRows + 1);
    // nRow is at most m_nRows - 1, so the upper bound is at least 1 and the span never leaves the
    // grid. Where there is room, a bar 2.95 steps high spans 3 rows with the formula's rounding
    // and 4 with the panel's.
    chips.nSpan = std::clamp(span, 1, m_nRows - chips.nRow);
    chips.fTurnover = Turnover(bar.fVolume);
    return chips;
}

float CMovingCost::Turnover(float volume) const
{
    const float turnover = volume / (m_fCapital * kCapitalUnit);
    // With a decay coefficient of 1, the cap leaves 1% of the older chips after a bar that trades
    // more than the whole capital, where the factor 1 - turnover would turn negative.
    return turnover > 1.0f ? kTurnoverCap : turnover;
}

int CMovingCost::RowOfPrice(float price) const
{
    return TruncWithin((static_cast<double>(price) - m_fBase) / m_dStep + kRowRound, m_nRows);
}

void CMovingCost::Decay(float factor, int from, int to)
{
    for (int row = from; row <= to; ++row)
        m_density[static_cast<size_t>(row)] *= factor;
    m_fTotal *= factor;
}

void CMovingCost::AddChips(const tagBAR_CHIPS& chips, const tagHISDATA& bar)
{
    if (m_nShape == 1 && chips.nSpan >= kTriangleMinSpan) {
        AddTriangle(chips, bar);
    } else {
        const float share = chips.fTurnover / static_cast<float>(chips.nSpan);
        for (int row = chips.nRow; row < chips.nRow + chips.nSpan; ++row)
            m_density[static_cast<size_t>(row)] += share;
    }
    m_fTotal += chips.fTurnover;
}

// Rising from the bar's low to a peak at its average price and falling to its high.
void CMovingCost::AddTriangle(const tagBAR_CHIPS& chips, const tagHISDATA& bar)
{
    const int g = chips.nRow;
    const int t = g + chips.nSpan - 1;
    const double position = (static_cast<double>(AveragePrice(bar)) - m_fBase) / m_dStep;
    // The peak takes rows p and p + 1, so p stops at t - 1.
    const int p = std::clamp(TruncWithin(position, m_nRows), g, t - 1);
    // With the peak inside the span, this height makes the rows add up to the turnover: 5 rows
    // with p two above g get 0, 0.2, 0.4, 0.4 and 0 of it.
    const float h = 2.0f * chips.fTurnover / static_cast<float>(chips.nSpan);
    // Neither slope divides by zero: its loop is empty when the peak touches that end.
    for (int row = g; row < p; ++row)
        m_density[static_cast<size_t>(row)] += static_cast<float>(row - g) * h / static_cast<float>(p - g);
    m_density[static_cast<size_t>(p)] += h;
    m_density[static_cast<size_t>(p + 1)] += h;
    for (int row = p + 2; row <= t; ++row)
        m_density[static_cast<size_t>(row)] += static_cast<float>(t - row) * h / static_cast<float>(t - p - 1);
}

float CMovingCost::AveragePrice(const tagHISDATA& bar) const
{
    if (m_spStk == nullptr || !m_spStk->HasAvgPrice() || !(bar.fVolume > 0))
        return (bar.fOpen + bar.fHigh + bar.fLow + bar.fClose) / 4;
    const float unit = m_spStk->GetKind() == STK_KIND_BOND ? 1000.0f : 100.0f;
    return bar.fAmount / bar.fVolume / unit;
}

// --- the panel path ---

void CMovingCost::Compute()
{
    std::fill_n(m_density.begin(), m_nRows, 0.0f);
    m_lastChips = tagBAR_CHIPS{0, 0, 0.0f};
    m_before.clear();
    PlanSnapshots();
    if (m_fCapital == 0) {
        m_bValid = false;
        return;
    }
    m_fTotal = 0;
    m_nLowest = 0;
    m_nHighest = m_nRows - 1;
    m_fLastMoveShare = 0;
    m_bValid = m_nLast >= m_nFirst && m_nRows > 0;
    for (int i = m_nFirst; m_bValid && i <= m_nLast; ++i) {
        const tagBAR_CHIPS chips = BarChips(m_pBars[i], kPanelSpanRound);
        // Measured before this bar's decay and chips, so it sees the distribution as the previous
        // bar left it.
        if (i == m_nLast && i >= 1 && std::fabs(m_pBars[i].fClose - m_pBars[i - 1].fClose) > kMoveThreshold)
            m_fLastMoveShare = LastMoveShare(i, chips.fTurnover);
        float factor = 1.0f;
        if (i > m_nFirst) {
            factor = 1.0f - chips.fTurnover * m_fDecayCoef;
            Decay(factor, 0, m_nRows - 1);
        }
        if (i == m_nLast) {
            // Copied between the decay and the bar's own chips, so that the bar on show can be
            // told from the older ones.
            m_before.assign(m_density.begin(), m_density.begin() + m_nRows);
            m_lastChips = chips;
        }
        AddChips(chips, m_pBars[i]);
        TakeSnapshots(i, factor);
    }
    FinishSnapshots();
}

float CMovingCost::LastMoveShare(int i, float turnover) const
{
    const int from = RowOfPrice(m_pBars[i - 1].fClose);
    const int to = RowOfPrice(m_pBars[i].fClose);
    float sum = 0;
    for (int row = std::min(from, to); row <= std::max(from, to); ++row)
        sum += m_density[static_cast<size_t>(row)];
    if (m_fTotal == 0 || turnover == 0)
        return 0;
    // Chips passed relative to chips traded: 0.03 of a total 0.6 is 0.05, and with a turnover of
    // 0.05 the share is 1.
    const float share = sum / m_fTotal / turnover;
    return m_pBars[i - 1].fClose > m_pBars[i].fClose ? -share : share;
}

void CMovingCost::PlanSnapshots()
{
    const bool taking = m_nSnapshotMode == 1 || m_nSnapshotMode == 2;
    m_snapshots.assign(taking ? static_cast<size_t>(m_nPeriodCount) : 0, std::vector<float>(static_cast<size_t>(m_nRows), 0.0f));
    m_nNextSnapshot = 0;
    for (int j = 0; j < m_nPeriodCount; ++j) {
        // The periods have to ascend, since snapshots are taken from the highest index down: with
        // the last bar 100 and periods 5, 10, 20 the bars are 95, 90, 80, and m_nNextSnapshot ends
        // at 2. A bar before m_nFirst is never met and its snapshot stays zero.
        m_aSnapshotBars[static_cast<size_t>(j)] = m_nLast - m_aPeriods[static_cast<size_t>(j)];
        if (m_aSnapshotBars[static_cast<size_t>(j)] >= m_nFirst)
            m_nNextSnapshot = j;
    }
}

void CMovingCost::TakeSnapshots(int i, float factor)
{
    if (m_snapshots.empty())
        return;
    // Snapshots already taken decay along with the live rows. This precedes the copy below, whose
    // rows have already been through this bar's decay.
    for (int j = m_nNextSnapshot + 1; j < m_nPeriodCount; ++j)
        for (float& w : m_snapshots[static_cast<size_t>(j)])
            w *= factor;
    // Equal periods share one bar: each takes its copy.
    while (m_nNextSnapshot >= 0 && m_aSnapshotBars[static_cast<size_t>(m_nNextSnapshot)] == i) {
        std::copy_n(m_density.begin(), m_nRows, m_snapshots[static_cast<size_t>(m_nNextSnapshot)].begin());
        --m_nNextSnapshot;
    }
}

// In mode 2 a snapshot becomes the chips of its last period j bars.
void CMovingCost::FinishSnapshots()
{
    if (m_nSnapshotMode != 2)
        return;
    for (size_t j = 0; j < m_snapshots.size(); ++j) {
        if (m_aSnapshotBars[j] < m_nFirst)
            continue;
        std::vector<float>& snapshot = m_snapshots[j];
        // Both hold the same decayed old chips, so the difference is what came after: with a
        // period of 5 and last bar 100, bars 96 to 100.
        for (int row = 0; row < m_nRows; ++row)
            snapshot[static_cast<size_t>(row)] = m_density[static_cast<size_t>(row)] - snapshot[static_cast<size_t>(row)];
    }
}

// --- queries ---

float CMovingCost::GetMaxDensity() const
{
    if (m_nRows < 1)
        return 0;
    float top = m_density[0];
    for (int row = m_nLowest; row <= m_nHighest; ++row)
        top = std::max(top, m_density[static_cast<size_t>(row)]);
    return top;
}

float CMovingCost::GetCostAtPercent(float percent) const
{
    const float p = std::clamp(percent, kPercentMin, kPercentMax);
    float sum = 0;
    double d = 0;
    if (p > 50) {
        const float c = (100 - p) / 100 * m_fTotal;
        d = m_nLowest - 1;
        for (int row = m_nHighest; row >= m_nLowest; --row) {
            const float w = m_density[static_cast<size_t>(row)];
            sum += w;
            if (sum > c) {
                d = w < kFloatMin ? row : row + static_cast<double>(sum - c) / w;
                break;
            }
        }
    } else {
        const float c = p / 100 * m_fTotal;
        d = m_nHighest + 1;
        for (int row = m_nLowest; row <= m_nHighest; ++row) {
            const float w = m_density[static_cast<size_t>(row)];
            sum += w;
            if (sum > c) {
                // Interpolates within the row: with 0.1 in row 0, 0.2 in row 1 and a target of
                // 0.25, the sum 0.3 passes it at row 1, so d = 1 - 0.05 / 0.2 = 0.75.
                d = w < kFloatMin ? row : row - static_cast<double>(sum - c) / w;
                break;
            }
        }
    }
    return static_cast<float>(m_fBase + m_dStep * d);
}

float CMovingCost::GetWinnerRatio(float price) const
{
    if (m_fTotal < kFloatMin)
        return 1;
    if (price < m_fBase)
        return 0;
    const double position = (static_cast<double>(price) - m_fBase) / m_dStep;
    if (position >= m_nHighest)
        return 1;
    if (!(position >= m_nLowest))
        return 0;
    const int n = static_cast<int>(position);
    float sum = 0;
    for (int row = m_nLowest; row <= n; ++row)
        sum += m_density[static_cast<size_t>(row)];
    // Below the top row the ratio stays under 1, even if rounding makes the sum reach the total.
    return std::min(sum / m_fTotal, kWinnerMax);
}

float CMovingCost::GetDensityBefore(int row) const
{
    return row >= 0 && row < static_cast<int>(m_before.size()) ? m_before[static_cast<size_t>(row)] : 0.0f;
}

const float* CMovingCost::GetSpanDensities(int j) const
{
    if (j < 0 || j >= static_cast<int>(m_snapshots.size()) || m_aSnapshotBars[static_cast<size_t>(j)] < m_nFirst)
        return nullptr;
    return m_snapshots[static_cast<size_t>(j)].data();
}

float CMovingCost::GetSpanShare(int j) const
{
    if (j < 0 || j >= static_cast<int>(m_snapshots.size()) || m_aSnapshotBars[static_cast<size_t>(j)] < m_nFirst)
        return 0;
    // In mode 1 this is the share of the chips held since the snapshot bar or longer, in mode 2
    // that of the newer ones.
    float part = 0;
    float all = 0;
    for (int row = 0; row < m_nRows; ++row) {
        part += m_snapshots[static_cast<size_t>(j)][static_cast<size_t>(row)];
        all += m_density[static_cast<size_t>(row)];
    }
    return all < kFloatMin ? 0 : part / all;
}
