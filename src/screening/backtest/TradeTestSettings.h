// CTradeTestSettings: everything that describes one back-test and that its files store: the
// entry condition, the period, money and repeat rules, the trading way and fees, the stop
// rules, the whole-market fields, the optimisation ranges and the securities. Members are
// the model's (CTradeTestModel derives from it); fields the run does not apply are kept so
// that files written elsewhere survive a load and a save. The stored form is in
// docs/formats/backtest.md. A copyable value; its owner's thread uses it.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "formulas/StopSet.h"
#include "platform/base/Clock.h"
#include "screening/Condition.h"
#include "screening/backtest/TradeTestRecords.h"

class CArchive;
struct tagCONDITION_LOOKUPS;

class CTradeTestSettings {
public:
    static constexpr UINT kVersion = 0x103;
    static constexpr int kMaxOptimised = 4;
    static constexpr const char* kDefaultSecurity = "SZ000001";

    // The defaults; the fee rates are the system options', the end time is now and the
    // security list holds kDefaultSecurity when the market store knows it.
    CTradeTestSettings();

    // The stored form; withOptimisation false writes the optimise switch as 0 and no ranges.
    void Store(CArchive& ar, bool withOptimisation);
    // Reads the stored form over these settings (fields a version lacks keep their values);
    // the security list is emptied first and unknown securities are skipped. Binds nothing.
    void Load(CArchive& ar);
    // The condition's formula (kinds 0-3) or combined condition (4) and the rank condition's
    // formula found again; the run parameters become the condition's values.
    void Bind(const tagCONDITION_LOOKUPS& lookups);
    // The number of parameters whose optimise flag is set.
    int CountOptimiseFlags() const;

    int m_nReserved1 = 0;
    std::string m_strName = "Default";
    int m_nReserved2 = 0;
    int m_nReserved3[10] = {};
    CCondition m_Condition;
    time32_t m_tStartTime = 0;
    time32_t m_tEndTime = 0;
    int m_nEndCloseMode = 0;             // 0 count, 1 do not count, 2 half the forced close's profit
    float m_fMaxSharePerSecurity = 1.0f; // fraction of the assets
    int m_nMoneyMode = 0;                // 0 all funds, 1 a percentage, 2 an amount, 3 a share count
    float m_fMoneyValue = 30;
    int m_nRepeatMode = 0;               // 0 none, 1 the same, 2 decreasing, 3 increasing
    float m_fRepeatPercent = 50;
    int m_bIgnoreRepeats = 0;
    int m_nRepeatBars = 10;
    int m_bOneWay = 1;
    int m_bLongTest = 1;
    int m_nLongEntryPrice = 4;           // price rules 0-9 (rules 5-9 the next bar's)
    int m_nLongExitPrice = 4;
    int m_nShortEntryPrice = 4;
    int m_nShortExitPrice = 4;
    int m_bFeeByVolume = 0;
    float m_fBuyFeePercent = 0;
    float m_fSellFeePercent = 0;
    float m_fFeePerLot = 10;
    int m_nUnitsPerLot = 5;
    int m_bFuturesMode = 0;
    float m_fMarginPercent = 100;        // 1..100
    int m_bCloseOnNegativeFunds = 1;
    int m_nPointValue = 100;
    int m_nContractValue = 10000;
    int m_nSlippageKind = 1;
    float m_fSlippageFixed = 0;
    float m_fSlippagePercent = 0;
    int m_bAllowOddLots = 0;
    CStopSet m_Stops;
    float m_fPeriodCloseRatio = 1.0f;
    float m_fProfitCloseRatio = 1.0f;
    float m_fLossCloseRatio = 1.0f;
    float m_fTrailCloseRatio = 1.0f;
    float m_fSidewaysCloseRatio = 1.0f;
    int m_nStopPriceBasis = 1;           // 0 the close, 1 the high and low
    int m_nStopFillTiming = 0;           // 0 the close, 1 the stop level, 2 the next open
    int m_nCapital = 1000000;
    int m_nMarketModel = 0;              // 0 each security alone, 1 the whole market
    int m_nMaxHoldings = 30;
    int m_nEntryLimitMode = 1;
    int m_nMaxEntries = 10;
    int m_nRankMode = 0;
    int m_nRankOrder = 0;
    CCondition m_RankCondition;          // stored only while m_nRankMode is 1
    int m_bOptimise = 0;
    int m_bOptimiseFlags[kParamValueSlots] = {};
    tagPARAM_RANGE m_Ranges[kParamValueSlots];
    float m_fRunParams[kParamValueSlots] = {};
    int m_nSecurityCount = 0;            // as stored beside the list
    StkArray m_aStks;

private:
    void StoreMoneyAndFees(CArchive& ar) const;
    void LoadMoneyAndFees(CArchive& ar, UINT version);
    void StoreStopsAndMarket(CArchive& ar);
    void LoadStopsAndMarket(CArchive& ar);
    void StoreOptimisation(CArchive& ar, bool withOptimisation) const;
    void LoadOptimisation(CArchive& ar);
};
