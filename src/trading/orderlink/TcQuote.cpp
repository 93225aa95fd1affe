/*
 * Takes three prices out of a security's report and later answers for them by field number.
 */
#include "trading/orderlink/TcQuote.h"

#include <limits>

#include "BaseObject/Stk.h"
#include "BaseObject/StkReport.h"

namespace {

constexpr int kLastField = 7;
constexpr int kBuy1Field = 28;
constexpr int kSell1Field = 34;

}  // namespace

tagTC_QUOTE tagTC_QUOTE::Of(const StkHandle& stk)
{
    // One copy of the report serves all three prices, so they are not read from different updates.
    const tagSTK_REPORT report = stk->CopyReport();
    return {stk, stk->GetCode(), GetReportFloat(report, kLastField), GetReportFloat(report, kBuy1Field),
            GetReportFloat(report, kSell1Field)};
}

float tagTC_QUOTE::Field(int dynaIndex) const
{
    switch (dynaIndex) {
    case kLastField:
        return fLast;
    case kBuy1Field:
        return fBuy1;
    case kSell1Field:
        return fSell1;
    default:
        // NaN fails the greater-than-zero test in CTradeCommand::IsTriggeredAt, so a command on a
        // field not copied does not trigger.
        return std::numeric_limits<float>::quiet_NaN();
    }
}
