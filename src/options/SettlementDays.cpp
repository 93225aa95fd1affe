/*
 * Lists a security's settlement times, preferring the dates of its product's rates and otherwise
 * computing one day per month from a rule chosen by market code. The rule works on calendar days
 * without a time zone; LocalMidnight turns each into a local time at the end.
 */
#include "options/SettlementDays.h"

#include <chrono>
#include <ctime>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarketBase.h"
#include "foundation/ProgramObject.h"
#include "options/OptionsData.h"

namespace {

using namespace std::chrono;

constexpr int kFirstYear = 1998;
constexpr int kLastYear = 2037;

enum class Rule { None, ThirdWednesday, SecondToLastWeekday };

Rule RuleOf(const CStk& stk)
{
    const CStkMarketBase* market = stk.GetMarket();
    const std::string code = market != nullptr ? market->GetMarketCode() : std::string();
    if (code == "TF" || code == "OP")
        return Rule::ThirdWednesday;
    if (code == "SF")
        return Rule::SecondToLastWeekday;
    return Rule::None;
}

bool IsWeekday(sys_days day)
{
    const weekday wd{day};
    return wd != Saturday && wd != Sunday;
}

// The weekday rule walks back from the month's end: June 2024 ends on Sunday the 30th, so Friday
// the 28th counts first and Thursday the 27th is returned.
sys_days SettlementDay(year_month ym, Rule rule)
{
    if (rule == Rule::ThirdWednesday)
        return sys_days(ym / Wednesday[3]);
    sys_days day = sys_days(ym / last);
    int weekdays = 0;
    while (true) {
        if (IsWeekday(day) && ++weekdays == 2)
            return day;
        day -= days(1);
    }
}

time32_t LocalMidnight(sys_days day)
{
    const year_month_day ymd{day};
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0.
    tm.tm_year = static_cast<int>(ymd.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    // A negative flag leaves it to the library to decide whether daylight saving applies that day.
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

}  // namespace

std::vector<time32_t> BuildSettlementDays(const CStk& stk)
{
    tagOPTION_PRODUCT_RATES rates;
    // A product found without dates of its own still falls through to the rule.
    if (const COptionsData* options = CProgramObject<COptionsData>::Get();
        options && options->FindRatesOf(stk, rates) && !rates.settlementDates.empty())
        return rates.SettlementTimes();
    const Rule rule = RuleOf(stk);
    std::vector<time32_t> list;
    if (rule == Rule::None)
        return list;
    for (year_month ym = year(kFirstYear) / January; ym <= year(kLastYear) / December; ym += months(1)) {
        const time32_t t = LocalMidnight(SettlementDay(ym, rule));
        if (t > 0)
            list.push_back(t);
    }
    return list;
}
