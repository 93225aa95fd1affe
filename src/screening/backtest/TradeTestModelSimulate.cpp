// The bar loop of one security's back-test: exposure per bar; on the bars that hold a signal
// (and the last) the stop rules over the bars since the previous such bar, the forced close,
// the signal's exit and entry with the money rules, and the entry signal's statistics.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "screening/backtest/BackTestOptions.h"
#include "screening/backtest/BackTestUnits.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestModel.h"

namespace {

constexpr int kEnterLong = 2;
constexpr int kExitLong = 4;
constexpr int kEnterShort = 8;
constexpr int kExitShort = 16;
constexpr int kNextBarRule = 5;  // price rules 5-9 take the next bar's price

bool IsNextBarRule(int rule) { return rule >= kNextBarRule; }

int NextEvent(const int* signals, int p, int last)
{
    while (p < last && signals[p] == 0) ++p;
    return p;
}

enum EStopRule { kStopLoss, kStopProfit, kStopPeriod, kStopTrail, kStopSideways, kStopRules };

}  // namespace

struct CTradeTestModel::tagSIM {
    CTradeTestEvl& r;
    const CStkHisData& his;
    const int* S;
    int first;
    int last;
    bool bTradingSystem;
    float m;    // margin fraction
    float lot;  // units a whole lot holds
    std::unique_ptr<CStkHisData> day;  // the daily bars of a test in another period
    int runStart[2] = {-1, -1};
    float lastAmount[2] = {};
    float lastQuantity[2] = {};
    float held[2] = {};  // quantities at the start of the bar
    bool canEnter = true;
    int fillBar = 0;
    // The exposure measures, summed here and stored after the last bar.
    int idleBars = 0;
    int longestIdle = 0;
    float holdingSum = 0;
    float positionSum = 0;
    float maxPosition = 0;

    float C(int i) const { return his[i].fClose; }
    bool DayIsOwn() const { return day == nullptr; }
};

namespace {

float LotOf(const CTradeTestModel& model, const StkHandle& stk)
{
    if (model.m_bFeeByVolume != 0) return static_cast<float>(std::max(model.m_nUnitsPerLot, 1));
    tagSTK_CATEGORY terms;
    if (stk) stk->GetCategoryTerms(terms);
    return static_cast<float>(std::max(terms.nUnit, 1));
}

}  // namespace

void CTradeTestModel::Simulate(const int* signals, int first, int last, bool tradingSystem)
{
    CTradeTestEvl& r = *m_pCurrent;
    tagSIM sim{r, *r.m_pHisData, signals, first, last, tradingSystem, m_fMarginPercent / 100,
               LotOf(*this, r.m_pStk), nullptr};
    if (sim.his.GetKind() != PERIOD_DAY && r.m_pStk) {
        sim.day = r.m_pStk->GetPeriodData(PERIOD_DAY, BackTestBarCount());
        if (sim.day != nullptr && sim.day->IsEmpty()) sim.day.reset();
    }
    r.m_bExitHappened = 0;
    int prev = -1;
    for (int p = first; p <= last; ++p) {
        // The bars up to the next event bar (one with a signal, or the last) hold what they held.
        const int event = NextEvent(signals, p, last);
        TrackExposure(sim, p, event);
        p = event;
        // Entry signals count; the last bar only when it holds one.
        if ((signals[p] & (kEnterLong | kEnterShort)) != 0) r.SetInt(EVL_SIGNALS, r.GetInt(EVL_SIGNALS) + 1);
        sim.canEnter = p < last;
        if (prev >= 0) {
            ScanStops(sim, 0, prev, p);
            ScanStops(sim, 1, prev, p);
        }
        ForceClose(sim, p, p == last);
        if (p < last) {
            sim.fillBar = p;
            SignalExit(sim, p, signals[p]);
            SignalEntry(sim, p, signals[p]);
        }
        prev = p;
    }
    r.SetInt(EVL_IDLE_BARS, r.GetInt(EVL_IDLE_BARS) + sim.idleBars);
    r.SetInt(EVL_LONGEST_IDLE, std::max(r.GetInt(EVL_LONGEST_IDLE), sim.longestIdle));
    r.SetFloat(EVL_AVG_HOLDING, r.GetFloat(EVL_AVG_HOLDING) + sim.holdingSum);
    r.SetFloat(EVL_AVG_POSITION, r.GetFloat(EVL_AVG_POSITION) + sim.positionSum);
    r.SetFloat(EVL_MAX_POSITION, std::max(r.GetFloat(EVL_MAX_POSITION), sim.maxPosition));
    r.SetFloat(EVL_AVG_IDLE, static_cast<float>(r.GetInt(EVL_IDLE_BARS) / std::max(r.m_nIdleRuns, 1)));
}

void CTradeTestModel::TrackExposure(tagSIM& sim, int from, int to)
{
    CTradeTestEvl& r = sim.r;
    sim.held[0] = WholeUnits(r.m_fQuantity[0]);
    sim.held[1] = WholeUnits(r.m_fQuantity[1]);
    const float held = sim.held[0] + sim.held[1];
    if (held == 0) {
        sim.idleBars += to - from + 1;
        r.m_nIdleRun += to - from + 1;
        sim.longestIdle = std::max(sim.longestIdle, r.m_nIdleRun);
        return;
    }
    float holdingSum = sim.holdingSum;
    float positionSum = sim.positionSum;
    float maxPosition = sim.maxPosition;
    const float funds = m_fFunds;
    for (int p = from; p <= to; ++p) {
        holdingSum += held;
        const float value = held * sim.C(p);
        const float share = value / (value + funds) * 100;
        positionSum += share;
        maxPosition = std::max(maxPosition, share);
    }
    sim.holdingSum = holdingSum;
    sim.positionSum = positionSum;
    sim.maxPosition = maxPosition;
}

namespace {

// One side's stop rules walking the bars since the previous event bar; the loss and profit
// levels follow from the entry price.
struct tagSTOP_SCAN {
    const CStopSet& s;
    bool bShort;
    bool bClose;  // the rules test the close, else the high and low
    float L0;     // entry price
    int E;        // entry bar
    float lossLevel;
    float profitLevel;
    unsigned armed = 0;  // bit per rule
    float peak;          // the trailing rule's best price since the entry
    int sincePeak = 0;
    float extreme;       // the sideways rule's
    float level = 0;     // where a fill at the stop level goes

    tagSTOP_SCAN(const CTradeTestModel& m, bool isShort, float entry, int entryBar)
        : s(m.m_Stops), bShort(isShort), bClose(m.m_nStopPriceBasis == 0), L0(entry), E(entryBar),
          lossLevel(entry * (1 - (isShort ? -1.0f : 1.0f) * m.m_Stops.m_fStopLoss)),
          profitLevel(entry * (1 + (isShort ? -1.0f : 1.0f) * m.m_Stops.m_fTakeProfit)), peak(entry), extreme(entry)
    {
        Arm(kStopLoss, s.m_bStopLoss);
        Arm(kStopProfit, s.m_bTakeProfit);
        Arm(kStopPeriod, s.m_nReserved1);  // the period rule's switch, its bars in m_nReserved2
        Arm(kStopTrail, s.m_bRetreat);
        Arm(kStopSideways, s.m_bSideways);
    }
    void Arm(int rule, int on)
    {
        if (on != 0) armed |= 1u << rule;
    }
    bool Armed(int rule) const { return (armed & (1u << rule)) != 0; }
    // A rule fires once per scan.
    int Fire(int rule, float at)
    {
        armed &= ~(1u << rule);
        level = at;
        return rule;
    }
    // Long: at or below the level; short: at or above. The close basis fills at the close.
    bool Adverse(const tagHISDATA& bar, float at)
    {
        const float x = bClose ? bar.fClose : bShort ? bar.fHigh : bar.fLow;
        return bShort ? x >= at : x <= at;
    }
    bool Favourable(const tagHISDATA& bar, float at)
    {
        const float x = bClose ? bar.fClose : bShort ? bar.fLow : bar.fHigh;
        return bShort ? x <= at : x >= at;
    }
    // The rule that fires on bar b, or -1; the trailing rule wins over one before it. The period
    // and trailing rules have no level of their own: they fill at the close.
    int Test(const tagHISDATA& bar, int b)
    {
        int fired = -1;
        if (Armed(kStopLoss) && Adverse(bar, lossLevel)) fired = Fire(kStopLoss, bClose ? bar.fClose : lossLevel);
        if (fired < 0 && Armed(kStopProfit) && Favourable(bar, profitLevel))
            fired = Fire(kStopProfit, bClose ? bar.fClose : profitLevel);
        if (fired < 0 && Armed(kStopPeriod) && b - E == s.m_nReserved2) fired = Fire(kStopPeriod, bar.fClose);
        if (Armed(kStopTrail) && Trails(bar)) fired = Fire(kStopTrail, bar.fClose);
        if (fired < 0 && Armed(kStopSideways) && Sideways(bar, b)) fired = Fire(kStopSideways, bar.fClose);
        return fired;
    }
    // Written without branches or a division: whether a bar sets a new best price is a coin toss.
    bool Trails(const tagHISDATA& bar)
    {
        ++sincePeak;
        const float hi = bClose ? bar.fClose : bar.fHigh;
        const float lo = bClose ? bar.fClose : bar.fLow;
        const bool behind = bShort ? lo > peak : hi < peak;
        // The retreat against the best price, as a fraction of it, without dividing by it.
        const float retreat = bShort ? hi - peak : peak - lo;
        const bool fires = behind & (sincePeak <= s.m_nRetreatBars) & (retreat >= s.m_fRetreat * peak);
        peak = behind ? peak : (bShort ? lo : hi);
        sincePeak = behind ? sincePeak : 0;
        return fires;
    }
    // Judged once, at the rule's bar, whatever it finds.
    bool Sideways(const tagHISDATA& bar, int b)
    {
        const float x = bClose ? bar.fClose : (bShort ? bar.fLow : bar.fHigh);
        extreme = bShort ? std::min(extreme, x) : std::max(extreme, x);
        if (b - E != s.m_nSidewaysBars) return false;
        armed &= ~(1u << kStopSideways);
        return bShort ? extreme >= L0 * (1 - s.m_fSideways) : extreme <= L0 * (1 + s.m_fSideways);
    }
};

// The largest and smallest floating profit of one side over the bars added since the last flush.
struct tagFLOATING {
    bool bShort;
    float L0;
    float maxProfit;
    float maxLoss;
    float high = -FLT_MAX;
    float low = FLT_MAX;

    tagFLOATING(bool isShort, float entry, float profit, float loss)
        : bShort(isShort), L0(entry), maxProfit(profit), maxLoss(loss)
    {
    }
    void Add(const tagHISDATA& bar)
    {
        high = std::max(high, bar.fHigh);
        low = std::min(low, bar.fLow);
    }
    // The bars added were held at quantity J.
    void Flush(float J)
    {
        if (high < low) return;
        const float best = bShort ? (L0 - low) * J : (high - L0) * J;
        const float worst = bShort ? (L0 - high) * J : (low - L0) * J;
        maxProfit = std::max(maxProfit, best);
        maxLoss = std::min(maxLoss, worst);
        high = -FLT_MAX;
        low = FLT_MAX;
    }
};

constexpr int kStopReason[kStopRules] = {kTradeLossStop, kTradeProfitStop, kTradePeriodStop, kTradeTrailStop,
                                         kTradeSidewaysStop};

float CloseRatio(const CTradeTestModel& model, int rule)
{
    const float ratios[kStopRules] = {model.m_fLossCloseRatio, model.m_fProfitCloseRatio, model.m_fPeriodCloseRatio,
                                      model.m_fTrailCloseRatio, model.m_fSidewaysCloseRatio};
    return ratios[rule];
}

}  // namespace

void CTradeTestModel::ScanStops(tagSIM& sim, int side, int prev, int p)
{
    CTradeTestEvl& r = sim.r;
    float J = sim.held[side];
    if (J == 0) return;
    tagSTOP_SCAN scan(*this, side == 1, r.m_fEntryPrice[side], r.m_nEntryBar[side]);
    // The floating profit of a bar grows with its high (a short's: falls with its low), so the
    // extremes of a stretch held at one quantity give the stretch's largest and smallest.
    tagFLOATING floating(side == 1, scan.L0, r.GetFloat(EVL_MAX_FLOAT_PROFIT), r.GetFloat(EVL_MAX_FLOAT_LOSS));
    for (int b = prev + 1; b <= p && J != 0; ++b) {
        const tagHISDATA& bar = sim.his[b];
        floating.Add(bar);
        if (scan.armed == 0) continue;
        const int rule = scan.Test(bar, b);
        if (rule < 0) continue;
        floating.Flush(J);
        const float quantity = std::min(Truncated(J * CloseRatio(*this, rule) + 0.5f), J);
        if (!(quantity > 0)) continue;
        int tradeBar = b;
        float price = bar.fClose;
        if (m_nStopFillTiming == 2 && b + 1 < sim.his.GetCount()) {
            tradeBar = b + 1;
            price = sim.his[b + 1].fOpen;
        } else if (m_nStopFillTiming == 1) {
            price = scan.level;
        }
        r.m_nTradeBar = tradeBar;
        AddTrade(sim.his[tradeBar].time, side * kTradeShortSide + kStopReason[rule], price, quantity);
        J = WholeUnits(r.m_fQuantity[side]);
        sim.runStart[side] = -1;
        if (b == p) sim.canEnter = false;
    }
    floating.Flush(J);
    r.SetFloat(EVL_MAX_FLOAT_PROFIT, floating.maxProfit);
    r.SetFloat(EVL_MAX_FLOAT_LOSS, floating.maxLoss);
}

void CTradeTestModel::ForceClose(tagSIM& sim, int p, bool last)
{
    CTradeTestEvl& r = sim.r;
    bool force = last;
    if (!force && m_bFuturesMode != 0 && m_bCloseOnNegativeFunds != 0) {
        const float P = m_fLastFillPrice;
        const float equity = m_fFunds + (1 - sim.m) * (P - r.m_fAvgPrice[0]) * sim.held[0]
                           - (1 + sim.m) * (P - r.m_fAvgPrice[1]) * sim.held[1];
        force = equity < 0;
    }
    if (!force) return;
    for (int side = 0; side < 2; ++side) {
        const float quantity = WholeUnits(r.m_fQuantity[side]);
        if (!(quantity > 0)) continue;
        r.m_nTradeBar = p;
        AddTrade(sim.his[p].time, side * kTradeShortSide + kTradeForcedClose, sim.C(p), quantity);
        sim.runStart[side] = -1;
    }
}

void CTradeTestModel::SignalExit(tagSIM& sim, int p, int signal)
{
    if (!sim.bTradingSystem || (signal & (kExitLong | kExitShort)) == 0) return;
    const int side = (signal & kExitShort) != 0 ? 1 : 0;
    const int rule = side == 1 ? m_nShortExitPrice : m_nLongExitPrice;
    const float price = sim.his.GetValue(sim.fillBar, rule);
    if (IsNextBarRule(rule)) sim.fillBar = p + 1;
    const float quantity = WholeUnits(sim.r.m_fQuantity[side]);
    if (!(quantity > 0)) return;
    sim.runStart[side] = -1;
    sim.r.m_nTradeBar = sim.fillBar;
    AddTrade(sim.his[sim.fillBar].time, side * kTradeShortSide + kTradeClose, price, quantity);
}

void CTradeTestModel::SignalEntry(tagSIM& sim, int p, int signal)
{
    if ((signal & (kEnterLong | kEnterShort)) == 0) return;
    const int side = (signal & kEnterShort) != 0 ? 1 : 0;
    CountSignal(sim, p, side);
    bool repeated = false;
    if (sim.runStart[side] >= 0) {
        if (m_nRepeatMode == 0) return;
        if (m_nMoneyMode == 0 && m_Condition.m_nKind != COND_TRADESYSTEM) return;
        repeated = true;
        if (m_bIgnoreRepeats != 0 && p - sim.runStart[side] < m_nRepeatBars) return;
    }
    if (!sim.canEnter) return;
    const int rule = side == 1 ? m_nShortEntryPrice : m_nLongEntryPrice;
    const float price = sim.his.GetValue(sim.fillBar, rule);
    if (IsNextBarRule(rule)) ++sim.fillBar;
    // No fill after the test's last bar, and no price to divide by.
    if (sim.fillBar > sim.last || !(price > 0)) return;
    if (sim.runStart[side] == -1) sim.runStart[side] = p;
    float quantity = EntryQuantity(sim, side, price, repeated);
    if (quantity > 0 && m_bAllowOddLots == 0 && sim.lot > 1) quantity -= std::fmod(quantity, sim.lot);
    if (!(quantity > 0)) return;
    CTradeTestEvl& r = sim.r;
    r.m_nEntryBar[side] = sim.fillBar;
    r.m_fEntryPrice[side] = price;
    r.m_nTradeBar = sim.fillBar;
    AddTrade(sim.his[sim.fillBar].time, side * kTradeShortSide + kTradeOpen, price, quantity);
}

namespace {

// Whole units that an amount buys at the price (margin in futures mode, the buy fee on stocks).
float UnitsFor(const CTradeTestModel& model, float amount, float price, float m)
{
    if (model.m_bFuturesMode != 0) return Truncated(amount / price / m);
    return Truncated(amount / ((1 + model.m_fBuyFeePercent / 100) * price));
}

}  // namespace

float CTradeTestModel::EntryQuantity(tagSIM& sim, int side, float price, bool repeated)
{
    const CTradeTestEvl& r = sim.r;
    const float up = 1 + m_fRepeatPercent / 100;
    const float down = 1 - m_fRepeatPercent / 100;
    if (!repeated) {
        float F = m_fFunds;
        if (m_bFuturesMode != 0)
            F += (1 - sim.m) * (price - r.m_fAvgPrice[0]) * sim.held[0]
               - (1 + sim.m) * (price - r.m_fAvgPrice[1]) * sim.held[1];
        float A = F;
        if (m_nMoneyMode == 1) A = std::min(A, F * m_fMoneyValue / 100);
        if (m_nMoneyMode == 2) A = std::min(A, m_fMoneyValue);
        float q = UnitsFor(*this, A, price, sim.m);
        if (m_nMoneyMode == 3) {
            if (m_fMoneyValue < q) q = Truncated(m_fMoneyValue + 0.1f);
            sim.lastQuantity[side] = q;
        } else {
            sim.lastAmount[side] = A;
        }
        return q;
    }
    if (m_nMoneyMode == 3) {
        float q = Truncated(m_fMoneyValue + 0.1f);
        if (m_nRepeatMode == 2) q = Truncated(down * sim.lastQuantity[side]);
        if (m_nRepeatMode == 3) q = Truncated(up * sim.lastQuantity[side]);
        q = std::min(q, UnitsFor(*this, m_fFunds, price, sim.m));
        sim.lastQuantity[side] = q;
        return q;
    }
    float A = sim.lastAmount[side];
    if (m_nRepeatMode == 2) A *= down;
    if (m_nRepeatMode == 3) A *= up;
    A = std::min(A, m_fFunds);
    sim.lastAmount[side] = A;
    return UnitsFor(*this, A, price, sim.m);
}

void CTradeTestModel::CountSignal(tagSIM& sim, int p, int side)
{
    CTradeTestEvl& r = sim.r;
    const CStkHisData& his = sim.his;
    const int count = his.GetCount();
    const float P0 = his.GetValue(p, side == 1 ? m_nShortEntryPrice : m_nLongEntryPrice);
    const int h = std::min(p + m_nTargetPeriod, count - 1);
    const float b = m_fBuyFeePercent / 100;
    const float s = m_fSellFeePercent / 100;
    const float t = m_fTargetProfit / 100;
    // Long: what the entry costs, beaten by a later close after the sell fee; short: what the
    // sale brings, beaten by a later close with the buy-back fee.
    const float base = side == 0 ? (1 + b) * P0 : (1 - b) * P0;
    const auto wins = [&](float close) { return side == 0 ? base < (1 - s) * close : (1 + s) * close < base; };
    const float goal = side == 0 ? (1 + t) * base / (1 - s) : (1 - t) * base / (1 + s);
    for (int k = p + 1; k <= h; ++k) {
        if (side == 0 ? his[k].fHigh > goal : his[k].fLow < goal) {
            ++r.m_nSuccessCount;
            break;
        }
    }
    const CStkHisData& day = sim.DayIsOwn() ? his : *sim.day;
    const int d = sim.DayIsOwn() ? p : day.FindTime(his[p].time, 1, 0);
    int* dayWins[3] = {&r.m_nWin5Days, &r.m_nWin10Days, &r.m_nWin20Days};
    const int days[3] = {5, 10, 20};
    for (int i = 0; i < 3; ++i)
        if (d >= 0 && d + days[i] < day.GetCount() && wins(day[d + days[i]].fClose)) ++*dayWins[i];
    if (p + m_nTargetPeriod < count && wins(his[p + m_nTargetPeriod].fClose)) ++r.m_nWinTargetDays;
}
