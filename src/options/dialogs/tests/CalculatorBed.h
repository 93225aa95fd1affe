// What the investment calculator's tests share: a store over a temporary installation with two
// listed stocks of two decimals (2330 at 100, 1101 at 40) and a futures contract of none (TXF1 at
// 17000), a fee table whose only items are 2330's (a minimum commission of 20 on buying, tax
// 0.3 % on selling) and default rates of 0.1425 % and 0.4425 %.
#pragma once

#include "BaseObject/Stk.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "foundation/ProgramObject.h"
#include "invest/TradeFee.h"
#include "trading/broker/Commission.h"

class CCalculatorBed {
public:
    CCalculatorBed()
    {
        CStkMarket& tw = m_store.Market("TW");
        m_2330 = Add(tw, "2330", "台積電", 100, 2);
        m_1101 = Add(tw, "1101", "台泥", 40, 2);
        m_future = Add(m_store.Market("TF"), "TXF1", "台指期", 17000, 0);
        m_future->AddFlags(STK_FLAG_FUTURES);
        AddFee("23", kFeeBuy, 0, 0.1425f, 20);
        AddFee("23", kFeeSell, 0.3f, 0.1425f, 20);
        SetDefaultFeeRatesSource([] { return tagDEFAULT_FEE_RATES{0.1425f, 0.4425f}; });
    }
    ~CCalculatorBed() { SetDefaultFeeRatesSource(nullptr); }
    CCalculatorBed(const CCalculatorBed&) = delete;
    CCalculatorBed& operator=(const CCalculatorBed&) = delete;

    CTempInstall m_install;
    CTestStore m_store{m_install};
    CInstalledObject<CCommission> m_fees;
    StkHandle m_2330, m_1101, m_future;

private:
    StkHandle Add(CStkMarket& market, const char* code, const char* name, float last, int decimals)
    {
        StkHandle stk = m_store->AddStk(&market, code, name, {});
        stk->SetOwnDecimals(decimals);
        stk->GetReport().fLast = last;
        return stk;
    }
    void AddFee(const char* prefix, int direction, float tax, float commission, float minimum)
    {
        auto* item = new CCommissionItem;
        item->m_nMarket = 0;
        item->m_strPrefix = prefix;
        item->m_nDirection = direction;
        item->m_fTax = tax;
        item->m_fCommission = commission;
        item->m_fMinCommission = minimum;
        m_fees->Add(item);
    }
};
