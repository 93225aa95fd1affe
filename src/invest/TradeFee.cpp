/*
 * Works out what a trade costs and the price at which a holding breaks even. Futures cost nothing
 * here, a matching item of the fee table comes next, and the installed default percentages are the
 * last resort. The break-even price rests on the same fee calculation, taken as a sale at cost.
 */
#include "invest/TradeFee.h"

#include <atomic>

#include "BaseObject/Stk.h"
#include "foundation/ProgramObject.h"
#include "invest/InvestTypes.h"
#include "trading/broker/Commission.h"

namespace {

std::atomic<DefaultFeeRatesSource> g_defaultRates{nullptr};

double ItemFee(const CCommissionItem& item, double price, double quantity)
{
    // Rates are percentages: 1000 at 10 with tax 0.1 and commission 0.3 gives 40, before transfer
    // fee and surcharge.
    double fee = quantity * price * (static_cast<double>(item.m_fTax) + item.m_fCommission) / 100;
    double transfer = quantity * item.m_fTransferFee / 100;
    // A transfer fee of a fraction of a unit is charged as one unit.
    if (transfer > 0.001 && transfer < 1) transfer = 1;
    fee += transfer + item.m_fSurcharge;
    return item.m_fMinCommission > fee ? item.m_fMinCommission : fee;
}

}  // namespace

void SetDefaultFeeRatesSource(DefaultFeeRatesSource source) { g_defaultRates.store(source); }

float CalcTradeFee(const StkHandle& stk, float price, int quantity, int type)
{
    if (stk && (stk->GetFlags() & STK_FLAG_FUTURES)) return 0;
    const CCommission* fees = CProgramObject<CCommission>::Get();
    // The fee table is asked with 1 for a buy and 2 for a sell, one below the transaction type.
    if (const CCommissionItem* item = stk && fees ? fees->FindItem(stk, type - 1) : nullptr)
        return static_cast<float>(ItemFee(*item, price, quantity));
    const DefaultFeeRatesSource source = g_defaultRates.load();
    const tagDEFAULT_FEE_RATES rates = source ? source() : tagDEFAULT_FEE_RATES{};
    const double rate = type == kInvestBuy ? rates.fBuy : rates.fSell;
    return static_cast<float>(static_cast<double>(quantity) * price * rate / 100);
}

float CalcBreakEvenPrice(const StkHandle& stk, float cost, int quantity)
{
    if (quantity <= 0) return 0;
    // The fee is spread over the shares: 100 at cost 10 with a fee of 5 break even at 10.05.
    return static_cast<float>((static_cast<double>(cost) * quantity + CalcTradeFee(stk, cost, quantity, kInvestSell)) / quantity);
}
