/*
 * Tests an armed price command against one value, taken from a security's current report or from a
 * copied quote; both ways end in IsTriggeredAt.
 */
#include "trading/orderlink/TradeCommand.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkReport.h"
#include "trading/orderlink/TcQuote.h"

IMPLEMENT_DYNAMIC(CTradeCommand, CObject)

namespace {

// The integer words hold times and counters, never a price to compare with.
bool IsPriceField(int field)
{
    return field >= 0 && field < kReportWords && !IsReportIntField(field);
}

}  // namespace

bool CTradeCommand::IsTriggered(const std::shared_ptr<CStk>& stk) const
{
    if (!stk || !IsPriceField(dynaIndex))
        return false;
    return IsTriggeredAt(GetReportFloat(stk->CopyReport(), dynaIndex));
}

bool CTradeCommand::IsTriggered(const tagTC_QUOTE& quote) const
{
    return IsTriggeredAt(quote.Field(dynaIndex));
}

bool CTradeCommand::IsTriggeredAt(float value) const
{
    // Written as !(value > 0) so that NaN is turned away as well; a zero would otherwise meet an
    // at-or-below trigger of 17500.
    if (cmpDirect == TC_CMP_SOURCE_FILLED || stat != TC_STAT_ARMED || !(value > 0))
        return false;
    if (cmpDirect == TC_CMP_AT_OR_ABOVE)
        return trigerPrice <= value;
    // The trigger price itself counts: 17500 fires at 17500 and 17499 but not at 17501.
    if (cmpDirect == TC_CMP_AT_OR_BELOW)
        return trigerPrice >= value;
    return false;
}
