/*
 * Copies five settings from the option store into a plain struct, a snapshot that later option
 * changes do not reach.
 */
#include "screening/tradesys/TradeOptions.h"

#include "settings/OptionSlots.h"

tagTRADE_OPTIONS ReadTradeOptions()
{
    tagTRADE_OPTIONS options;
    options.fBuyFeePercent = GetOptionValue(EOption::BuyFeeRate);
    options.fSellFeePercent = GetOptionValue(EOption::SellFeeRate);
    options.nOpenTradeMode = GetOptionInt(EOption::OpenTradeProfit);
    options.nProfitMethod = GetOptionInt(EOption::TotalProfitMethod);
    options.nSplitMode = GetOptionInt(EOption::ScreenSplitAdjust);
    return options;
}
