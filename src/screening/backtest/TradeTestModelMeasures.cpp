// The measures the model derives once a security's run, or the combined evaluation, is done.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestModel.h"

namespace {

// Turns the sums and counters gathered during a run into rates, averages and yearly figures.
// FinishMeasures sets the net profit and the test days first, then passes the evaluation through
// the Finish helpers, which read and write its fields in place; later ones use what earlier ones
// wrote, so their order matters. CombineResults sorts the trade list, folds the securities'
// evaluations into the combined one and finishes that in the same way.
constexpr float kNoValue = FLT_MIN;  // values at or below it count as none
constexpr int kSecondsPerDay = 86400;
constexpr double kDaysPerYear = 365.0;

// Does not test the divisor: callers make sure that whole is not zero.
float Ratio(double part, double whole) { return static_cast<float>(part / whole); }

float Percent(double part, double whole) { return static_cast<float>(part / whole * 100); }

// The yearly rate of a total return in percent; a total loss of all (or more) is -100 % a
// year rather than no number.
float AnnualRate(float totalPercent, double years)
{
    // A return of 21 % over 2 years gives 1.21 to the power 0.5 = 1.1, so 10 % a year. Below one
    // year the rate is projected upwards: 10 % in 0.2 years becomes 1.1 to the power 5, about 61
    // %.
    const double base = 1 + totalPercent / 100.0;
    if (base <= 0) return -100;
    return static_cast<float>((std::pow(base, 1 / years) - 1) * 100);
}

float AbsRatio(float average, float averageLoss)
{
    // The average loss is normally negative, so the sign is dropped: 6 against -3 gives 2. Without
    // a loss to divide by the ratio is 0.
    return std::fabs(averageLoss) > kNoValue ? std::fabs(average / averageLoss) : 0.0f;
}

void FinishCounts(CTradeTestEvl& e)
{
    const int trades = e.GetInt(EVL_TRADES);
    const int wins = e.GetInt(EVL_WINS);
    const int losses = e.GetInt(EVL_LOSSES);
    // A group without trades is skipped and its fields keep the values they had.
    if (trades > 0) {
        e.SetFloat(EVL_WIN_RATE, Percent(wins, trades));
        e.SetFloat(EVL_AVG_NET, Ratio(e.GetFloat(EVL_NET_PROFIT), trades));
        e.SetFloat(EVL_AVG_HOLD_BARS, Ratio(e.m_nHoldBars, trades));
    }
    if (wins > 0) {
        e.SetFloat(EVL_AVG_PROFIT, Ratio(e.GetFloat(EVL_TOTAL_PROFIT), wins));
        e.SetFloat(EVL_AVG_WIN_HOLD_BARS, Ratio(e.m_nWinHoldBars, wins));
    }
    if (losses > 0) {
        e.SetFloat(EVL_AVG_LOSS, Ratio(e.GetFloat(EVL_TOTAL_LOSS), losses));
        e.SetFloat(EVL_AVG_LOSS_HOLD_BARS, Ratio(e.m_nLossHoldBars, losses));
    }
    // Losses are summed as negative amounts, so subtracting them adds the sizes. A profit of 300
    // and a loss of -100 give a net of 200 over a spread of 400, a factor of 0.5.
    const double spread = static_cast<double>(e.GetFloat(EVL_TOTAL_PROFIT)) - e.GetFloat(EVL_TOTAL_LOSS);
    if (spread > kNoValue) e.SetFloat(EVL_PROFIT_FACTOR, Ratio(e.GetFloat(EVL_NET_PROFIT), spread));
}

void FinishYears(CTradeTestEvl& e, float effectiveRate)
{
    const double years = e.GetInt(EVL_TEST_DAYS) / kDaysPerYear;
    // The test days are whole days, so a test shorter than one day has 0 years and gets no yearly
    // figures.
    if (!(years > kNoValue)) return;
    e.SetFloat(EVL_TRADES_PER_YEAR, static_cast<float>(e.GetInt(EVL_TRADES) / years));
    e.SetFloat(EVL_SIGNALS_PER_YEAR, static_cast<float>(e.GetInt(EVL_SIGNALS) / years));
    e.SetFloat(EVL_ANNUAL_RETURN, AnnualRate(e.GetFloat(EVL_NET_PROFIT_RATE), years));
    // The same bound of 1 as in FinishMeasures, which passes a rate of 0 when the effective
    // investment does not exceed it.
    if (e.GetFloat(EVL_EFFECTIVE_INVESTMENT) > 1) e.SetFloat(EVL_EFFECTIVE_ANNUAL_RETURN, AnnualRate(effectiveRate, years));
    e.SetFloat(EVL_HOLD_ANNUAL_RETURN, AnnualRate(e.GetFloat(EVL_HOLD_RETURN), years));
}

void FinishExposure(CTradeTestEvl& e)
{
    const int bars = e.GetInt(EVL_TEST_BARS);
    if (bars <= 0) return;
    e.SetFloat(EVL_IDLE_RATIO, Percent(e.GetInt(EVL_IDLE_BARS), bars));
    // Until here this field and the next hold sums over the bars; the average replaces the sum in
    // the same field. Finishing an evaluation twice would divide twice.
    e.SetFloat(EVL_AVG_POSITION, Ratio(e.GetFloat(EVL_AVG_POSITION), bars));
    e.SetFloat(EVL_AVG_HOLDING, Ratio(e.GetFloat(EVL_AVG_HOLDING), bars));
}

void FinishSignals(CTradeTestEvl& e)
{
    const int signals = e.GetInt(EVL_SIGNALS);
    if (signals <= 0) return;
    // All five rates share the number of signals as divisor: 12 successes in 40 signals give 30 %.
    e.SetFloat(EVL_SUCCESS_RATE, Percent(e.m_nSuccessCount, signals));
    e.SetFloat(EVL_WIN_5_DAYS, Percent(e.m_nWin5Days, signals));
    e.SetFloat(EVL_WIN_10_DAYS, Percent(e.m_nWin10Days, signals));
    e.SetFloat(EVL_WIN_20_DAYS, Percent(e.m_nWin20Days, signals));
    e.SetFloat(EVL_WIN_TARGET_DAYS, Percent(e.m_nWinTargetDays, signals));
}

// Measure sum / count, 0 without any.
float PerCount(const CTradeTestEvl& e, int sum, int count)
{
    // sum is the index of a measure, while count is the number to divide by.
    return count > 0 ? Ratio(e.GetFloat(sum), count) : 0.0f;
}

void FinishSides(CTradeTestEvl& e)
{
    // Uses the averages that FinishCounts has stored, so it must run after it.
    e.SetFloat(EVL_PROFIT_LOSS_RATIO, AbsRatio(e.GetFloat(EVL_AVG_PROFIT), e.GetFloat(EVL_AVG_LOSS)));
    const int longTrades = e.GetInt(EVL_LONG_TRADES);
    const int longWins = e.GetInt(EVL_LONG_WINS);
    const int shortTrades = e.GetInt(EVL_SHORT_TRADES);
    const int shortWins = e.GetInt(EVL_SHORT_WINS);
    e.SetFloat(EVL_LONG_WIN_RATE, longTrades > 0 ? Percent(longWins, longTrades) : 0.0f);
    e.SetFloat(EVL_SHORT_WIN_RATE, shortTrades > 0 ? Percent(shortWins, shortTrades) : 0.0f);
    e.SetFloat(EVL_LONG_AVG_PROFIT, PerCount(e, EVL_LONG_PROFIT_SUM, longWins));
    // Every trade not counted as a win is in this divisor: 10 trades with 6 wins and a loss sum of
    // -80 give an average of -20.
    e.SetFloat(EVL_LONG_AVG_LOSS, PerCount(e, EVL_LONG_LOSS_SUM, longTrades - longWins));
    e.SetFloat(EVL_SHORT_AVG_PROFIT, PerCount(e, EVL_SHORT_PROFIT_SUM, shortWins));
    e.SetFloat(EVL_SHORT_AVG_LOSS, PerCount(e, EVL_SHORT_LOSS_SUM, shortTrades - shortWins));
    // Reads back the averages set just above; moved up, it would work on old values.
    e.SetFloat(EVL_LONG_PROFIT_LOSS_RATIO, AbsRatio(e.GetFloat(EVL_LONG_AVG_PROFIT), e.GetFloat(EVL_LONG_AVG_LOSS)));
    e.SetFloat(EVL_SHORT_PROFIT_LOSS_RATIO, AbsRatio(e.GetFloat(EVL_SHORT_AVG_PROFIT), e.GetFloat(EVL_SHORT_AVG_LOSS)));
}

}  // namespace

void CTradeTestModel::FinishMeasures(CTradeTestEvl* evl) const
{
    if (evl == nullptr) return;
    CTradeTestEvl& e = *evl;
    // The loss total carries its minus sign, so the sum is the net result.
    const float net = e.GetFloat(EVL_TOTAL_PROFIT) + e.GetFloat(EVL_TOTAL_LOSS);
    e.SetFloat(EVL_NET_PROFIT, net);
    if (e.GetFloat(EVL_INVESTMENT) > 1) e.SetFloat(EVL_NET_PROFIT_RATE, Percent(net, e.GetFloat(EVL_INVESTMENT)));
    const float effective = e.GetFloat(EVL_EFFECTIVE_INVESTMENT);
    const float effectiveRate = effective > 1 ? Percent(net, effective) : 0.0f;
    // Whole days, rounded down: 36 hours count as 1. FinishYears depends on this value.
    e.SetInt(EVL_TEST_DAYS, (e.m_tEndTime - e.m_tStartTime) / kSecondsPerDay);
    FinishCounts(e);
    FinishYears(e, effectiveRate);
    FinishExposure(e);
    FinishSignals(e);
    FinishSides(e);
}

namespace {

// Stable by time. A run books each security's trades in rising time, so the list is a few
// sorted stretches: they are merged pairwise, which is what a stable sort gives, in fewer passes.
void SortTrades(std::vector<SYSTRADE_ITEM>& trades)
{
    const auto earlier = [](const SYSTRADE_ITEM& a, const SYSTRADE_ITEM& b) { return CompareTradeTime(a, b) < 0; };
    std::vector<size_t> bounds{0};
    // A new stretch starts only where a trade is strictly earlier than the one before. Times 1 5 9
    // 2 6 3 give the bounds 0, 3, 5, 6; an empty list gives 0, 0 and needs no pass.
    for (size_t i = 1; i < trades.size(); ++i)
        if (earlier(trades[i], trades[i - 1])) bounds.push_back(i);
    bounds.push_back(trades.size());
    while (bounds.size() > 2) {
        std::vector<size_t> merged{0};
        for (size_t k = 0; k + 1 < bounds.size(); k += 2) {
            // An odd stretch at the end is merged with an empty range and carried over. The bounds
            // 0, 3, 5, 6 become 0, 5, 6 and, after the next pass, 0, 6.
            const size_t end = k + 2 < bounds.size() ? bounds[k + 2] : bounds[k + 1];
            std::inplace_merge(trades.begin() + static_cast<std::ptrdiff_t>(bounds[k]),
                               trades.begin() + static_cast<std::ptrdiff_t>(bounds[k + 1]),
                               trades.begin() + static_cast<std::ptrdiff_t>(end), earlier);
            merged.push_back(end);
        }
        bounds.swap(merged);
    }
}

}  // namespace

void CTradeTestModel::CombineResults()
{
    // Comes before the early return, so the trades are sorted even when there is no combined
    // evaluation.
    SortTrades(m_aTrades);
    CTradeTestEvl* overall = GetOverallResult();
    if (overall == nullptr) return;
    // Item 0 is the combined evaluation itself, so the securities start at 1; the flag tells
    // Combine which is the first.
    for (int i = 1; i < GetSize(); ++i)
        if (const CTradeTestEvl* security = GetEvl(i)) overall->Combine(*security, i == 1);
    FinishMeasures(overall);
}
