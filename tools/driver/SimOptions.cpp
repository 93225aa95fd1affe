/*
 * Lists the option contracts of a date and values them from their future's price. Contracts fills
 * in the product row, month, settlement day, strike and moneyness, and the other methods rely on
 * those fields as they stand. Prices come from Value: PrevClose feeds it the earlier close,
 * QuoteAt the future's open, high, low and latest price. Volumes and open interest use draws keyed
 * by seed, contract and trading day, so nothing needs to be stored.
 */
#include "SimOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "SimCalendar.h"
#include "SimRandom.h"
#include "SimSecurities.h"
#include "Wfl/OptionModel.h"
#include "options/OptionRatesFile.h"

namespace {

constexpr char kFirstCallMonth = 'A';
constexpr char kFirstPutMonth = 'M';
constexpr int kWednesday = 3;
constexpr int kMultiplier = 50;            // NT$ a point
constexpr double kVolumeSpread = 0.03;     // log-moneyness at which volume falls to 1/e^0.5
constexpr double kInterestSpread = 0.05;
constexpr double kLaterMonthShare = 0.25;  // of the nearest month's volume and open interest

int NextMonth(int yyyymm)
{
    return yyyymm % 100 == 12 ? (yyyymm / 100 + 1) * 100 + 1 : yyyymm + 1;
}

const tagSIM_OPTION_PRODUCT& ProductOf(const tagSIM_CONTRACT& contract)
{
    return GetSimOptionProducts()[static_cast<std::size_t>(contract.nProduct)];
}

double MonthShare(const tagSIM_CONTRACT& contract)
{
    return std::pow(kLaterMonthShare, contract.nMonthIndex);
}

std::uint64_t KeyOf(std::uint64_t seed, const tagSIM_CONTRACT& contract, int date, CSimRandom::Stream stream)
{
    const std::uint64_t id = CSimRandom::HashText(std::string(ProductOf(contract).market) + contract.strCode);
    return CSimRandom::Key(seed, id, static_cast<std::uint64_t>(CSimCalendar::TradingOrdinal(date)), stream, 0);
}

}  // namespace

// The day falls from 15 to 21, so adding to the yyyymmdd number cannot leave the month. June 2024
// starts on a Saturday (6): (3 - 6 + 7) % 7 = 4, and 1 + 4 + 14 is the 19th.
int CSimOptions::SettlementDate(int yyyymm)
{
    const int first = yyyymm * 100 + 1;
    const int weekday = CSimCalendar::Weekday(CSimCalendar::DaysOf(first));
    return first + (kWednesday - weekday + 7) % 7 + 14;
}

std::vector<int> CSimOptions::ListedMonths(int date, int count)
{
    int month = date / 100;
    // The settlement day itself still lists its month: 20240619 starts at 202406, 20240620 at
    // 202407.
    if (date > SettlementDate(month)) month = NextMonth(month);
    std::vector<int> months;
    for (int i = 0; i < count; ++i, month = NextMonth(month)) months.push_back(month);
    return months;
}

// The futures exchange's steps: 0.1 point below 10, 0.5 below 50, 1 below 500, 5 below 1000,
// 10 from there.
int CSimOptions::Tick(int cents)
{
    if (cents < 1000) return 10;
    if (cents < 5000) return 50;
    if (cents < 50000) return 100;
    if (cents < 100000) return 500;
    return 1000;
}

// The product's text is a two-character market followed by the code. The result is -1 when the
// market lacks the future; Contracts leaves such products out, so its contracts give a valid row.
int CSimOptions::UnderlyingOf(const tagSIM_CONTRACT& contract) const
{
    const std::string label = ProductOf(contract).underlying;
    return m_market.Find(label.substr(0, 2), label.substr(2));
}

std::vector<tagSIM_CONTRACT> CSimOptions::Contracts(int date) const
{
    std::vector<tagSIM_CONTRACT> contracts;
    const std::vector<tagSIM_OPTION_PRODUCT>& products = GetSimOptionProducts();
    for (std::size_t p = 0; p < products.size(); ++p) {
        const tagSIM_OPTION_PRODUCT& product = products[p];
        tagSIM_CONTRACT contract;
        contract.nProduct = static_cast<int>(p);
        const int future = UnderlyingOf(contract);
        if (future < 0) continue;
        const double reference = m_market.PrevClose(future, date) / 100.0;
        // Taken from the previous close, so the strikes hold for the whole day. With a step of
        // 100, 20130 points centre on 20100.
        const int center = static_cast<int>(std::lround(reference / product.nStrikeStep)) * product.nStrikeStep;
        const std::vector<int> months = ListedMonths(date, product.nMonths);
        for (std::size_t m = 0; m < months.size(); ++m) {
            contract.nMonth = months[m];
            contract.nMonthIndex = static_cast<int>(m);
            contract.nSettlement = SettlementDate(months[m]);
            const int monthNumber = months[m] % 100;
            for (int k = -product.nStrikesEachSide; k <= product.nStrikesEachSide; ++k) {
                contract.nStrike = center + k * product.nStrikeStep;
                // The logarithm needs a strike above zero, so the strikes below the centre must
                // not reach down to it.
                contract.fMoneyness = std::log(contract.nStrike / reference);
                for (const bool call : {true, false}) {
                    contract.bCall = call;
                    // January to December give A to L for calls and M to X for puts, so May is E
                    // or Q.
                    const char letter = static_cast<char>((call ? kFirstCallMonth : kFirstPutMonth) + monthNumber - 1);
                    contract.strCode = std::string(product.code) + std::to_string(contract.nStrike) + letter +
                                       std::to_string(months[m] / 100 % 10);
                    char month[8];
                    std::snprintf(month, sizeof month, "%02d", monthNumber);
                    contract.strName = std::string(product.contractName) + month + "月" + std::to_string(contract.nStrike) +
                                       (call ? "買權" : "賣權");
                    contracts.push_back(contract);
                }
            }
        }
    }
    return contracts;
}

// Moneyness was fixed against the previous close, so the volatility does not move with the future
// during the day.
double CSimOptions::Volatility(const tagSIM_CONTRACT& contract) const
{
    const tagSIM_OPTION_PRODUCT& product = ProductOf(contract);
    return product.fVolatility + contract.nMonthIndex * product.fVolatilityStep +
           product.fSmile * contract.fMoneyness * contract.fMoneyness;
}

// The model takes points and calendar days, so cents are divided by 100 and weekends count; past
// settlement the days stay at 0.
int CSimOptions::Value(const tagSIM_CONTRACT& contract, int date, int futureCents) const
{
    const tagSIM_OPTION_PRODUCT& product = ProductOf(contract);
    const int days = static_cast<int>(CSimCalendar::DaysOf(contract.nSettlement) - CSimCalendar::DaysOf(date));
    const double points = CalcOptionValue(OPT_VALUE, OPTION_ON_FUTURES + (contract.bCall ? 0 : 1), std::max(days, 0),
                                          futureCents / 100.0, contract.nStrike, product.fRate, Volatility(contract), 0);
    const double cents = std::isfinite(points) ? points * 100 : 0;
    // The step comes from the unrounded value: 4987 cents has step 50 and rounds to 5000; 3 cents
    // rounds to 0 and is raised to 10.
    const int tick = Tick(static_cast<int>(std::lround(cents)));
    return std::max(tick, static_cast<int>(std::lround(cents / tick)) * tick);
}

int CSimOptions::PrevClose(const tagSIM_CONTRACT& contract, int date) const
{
    const int before = CSimCalendar::PreviousTradingDay(date);
    return Value(contract, before, m_market.Close(UnderlyingOf(contract), before));
}

std::int64_t CSimOptions::DayVolume(const tagSIM_CONTRACT& contract, int date) const
{
    const double m = contract.fMoneyness / kVolumeSpread;
    const double noise = CSimRandom::Normal(KeyOf(m_seed, contract, date, CSimRandom::optionVolume));
    // 0.045 is half of 0.3 squared, which keeps the mean of the random factor at 1 for a standard
    // normal draw. A moneyness of 0.06 is 2 spreads, leaving exp(-2), about 0.135.
    const double volume = ProductOf(contract).nAtmVolume * MonthShare(contract) * std::exp(-m * m / 2) *
                          std::exp(0.3 * noise - 0.045);
    return std::max<std::int64_t>(1, std::llround(volume));
}

int CSimOptions::OpenInterest(const tagSIM_CONTRACT& contract, int date) const
{
    const double m = contract.fMoneyness / kInterestSpread;
    const double noise = CSimRandom::Uniform(KeyOf(m_seed, contract, date, CSimRandom::optionOpenInterest));
    const double interest = ProductOf(contract).nAtmOpenInterest * MonthShare(contract) * std::exp(-m * m / 2) *
                            (0.9 + 0.2 * noise);
    return std::max(1, static_cast<int>(std::lround(interest)));
}

tagSIM_QUOTE CSimOptions::QuoteAt(const tagSIM_CONTRACT& contract, int date, int second,
                                  const tagSIM_QUOTE& future) const
{
    const int row = UnderlyingOf(contract);
    const int length = CSimMarket::SessionMinutes(m_market.Security(row)) * 60;
    const int yesterday = OpenInterest(contract, CSimCalendar::PreviousTradingDay(date));
    const int s = std::clamp(second, 0, length);
    tagSIM_QUOTE quote;
    // A straight line from yesterday's figure to today's: 1000 to 1300 is 1150 at half the
    // session. The product is taken in 64 bits so that it cannot overflow an int before the
    // division.
    quote.nOpenInterest =
        yesterday + static_cast<int>(static_cast<std::int64_t>(OpenInterest(contract, date) - yesterday) * s / length);
    // Until the future trades, only the open interest is filled in.
    if (!future.bTraded) return quote;
    const std::int64_t futureDay = std::max<std::int64_t>(1, m_market.DayBar(row, date).nVolume);
    const bool call = contract.bCall;
    quote.bTraded = true;
    quote.nOpen = Value(contract, date, future.nOpen);
    quote.nLast = Value(contract, date, future.nLast);
    // A call is worth more the higher the future, a put the lower.
    quote.nHigh = Value(contract, date, call ? future.nHigh : future.nLow);
    quote.nLow = Value(contract, date, call ? future.nLow : future.nHigh);
    // The day's volume builds up in step with the future's: 400 lots a day with 30000 of 120000
    // futures traded gives 100. At least 1, so a traded quote has a volume.
    quote.nVolume = std::max<std::int64_t>(1, DayVolume(contract, date) * future.nVolume / futureDay);
    quote.nAmount = quote.nVolume * quote.nLast * kMultiplier / 100;
    // Buying the future goes with buying calls and selling puts, so a put swaps the future's two
    // sides, here and in bBuy below.
    const std::int64_t futureOuter = call ? future.nOuter : future.nVolume - future.nOuter;
    quote.nOuter = std::clamp<std::int64_t>(quote.nVolume * futureOuter / std::max<std::int64_t>(1, future.nVolume), 0,
                                            quote.nVolume);
    quote.nInner = quote.nVolume - quote.nOuter;
    quote.nTradeSecond = future.nTradeSecond;
    quote.bBuy = call == future.bBuy;
    return quote;
}
