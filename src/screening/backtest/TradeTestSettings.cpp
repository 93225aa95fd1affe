/*
 * Holds a back-test's settings, giving them defaults and moving them to and from an archive. Store
 * and Load walk the same sections in the same order: header, condition, times, money and fees,
 * stops and market, optimisation, securities. The stream has no field names, so a field added or
 * moved on one side must be matched on the other, with a version test where older files lack it.
 * Bind then connects the conditions to their lookups and fills the run parameters.
 */
#include "screening/backtest/TradeTestSettings.h"

#include <algorithm>
#include <ctime>

#include "BaseObject/StkData.h"
#include "platform/base/Archive.h"
#include "screening/ConditionLookups.h"
#include "settings/OptionSlots.h"

namespace {

// The first versions whose files hold these fields; a new field needs its own number and a test in
// Load.
constexpr UINT kFeesPerLotVersion = 0x101;
constexpr UINT kNegativeFundsVersion = 0x102;
constexpr int kRankByCondition = 1;

// The zeroed month means January, so the start is 1 January 1996, one second past midnight.
time32_t DefaultStartTime()
{
    std::tm day{};
    day.tm_year = 1996 - 1900;
    day.tm_mday = 1;
    day.tm_sec = 1;
    day.tm_isdst = -1;
    return MkTime32(&day);
}

}  // namespace

CTradeTestSettings::CTradeTestSettings()
    : m_tStartTime(DefaultStartTime()), m_tEndTime(Time32Now()),
      m_fBuyFeePercent(GetOptionValue(EOption::BuyFeeRate)), m_fSellFeePercent(GetOptionValue(EOption::SellFeeRate))
{
    const CStkData* store = GetStkData();
    // Without a store, or when it does not find the default security, the list starts empty and
    // the count is 0.
    if (StkHandle stk = store != nullptr ? store->FindStkById(kDefaultSecurity) : nullptr) m_aStks.push_back(stk);
    m_nSecurityCount = static_cast<int>(m_aStks.size());
}

void CTradeTestSettings::Store(CArchive& ar, bool withOptimisation)
{
    ar << kVersion << m_nReserved1 << m_strName << m_nReserved2;
    for (const int reserved : m_nReserved3)
        ar << reserved;
    // The condition goes before the optimisation section, whose number of ranges follows from the
    // condition's parameter count.
    m_Condition.Serialize(ar);
    ar << m_tStartTime << m_tEndTime;
    StoreMoneyAndFees(ar);
    StoreStopsAndMarket(ar);
    StoreOptimisation(ar, withOptimisation);
    ar << static_cast<int>(m_aStks.size());
    SerializeStkArray(m_aStks, ar, false);
}

void CTradeTestSettings::Load(CArchive& ar)
{
    UINT version = 0;
    ar >> version >> m_nReserved1 >> m_strName >> m_nReserved2;
    for (int& reserved : m_nReserved3)
        ar >> reserved;
    m_Condition.Serialize(ar);
    ar >> m_tStartTime >> m_tEndTime;
    LoadMoneyAndFees(ar, version);
    LoadStopsAndMarket(ar);
    LoadOptimisation(ar);
    ar >> m_nSecurityCount;
    // A negative or too large count from the file becomes 0 in the member; the list itself is read
    // by the call below.
    if (m_nSecurityCount < 0 || m_nSecurityCount > kMaxStoredStkCount) m_nSecurityCount = 0;
    m_aStks.clear();
    SerializeStkArray(m_aStks, ar, version < kVersion);
}

void CTradeTestSettings::StoreMoneyAndFees(CArchive& ar) const
{
    ar << m_nEndCloseMode << m_fMaxSharePerSecurity << m_nMoneyMode << m_fMoneyValue << m_nRepeatMode
       << m_fRepeatPercent << m_bIgnoreRepeats << m_nRepeatBars << m_bOneWay << m_bLongTest;
    ar << m_nLongEntryPrice << m_nLongExitPrice << m_nShortEntryPrice << m_nShortExitPrice;
    ar << m_bFeeByVolume << m_fBuyFeePercent << m_fSellFeePercent << m_fFeePerLot << m_nUnitsPerLot
       << m_bCloseOnNegativeFunds;
    ar << m_bFuturesMode << m_nPointValue << m_nContractValue;
    ar << m_nSlippageKind << m_fSlippageFixed << m_fSlippagePercent << m_bAllowOddLots;
}

void CTradeTestSettings::LoadMoneyAndFees(CArchive& ar, UINT version)
{
    ar >> m_nEndCloseMode >> m_fMaxSharePerSecurity >> m_nMoneyMode >> m_fMoneyValue >> m_nRepeatMode
        >> m_fRepeatPercent >> m_bIgnoreRepeats >> m_nRepeatBars >> m_bOneWay >> m_bLongTest;
    ar >> m_nLongEntryPrice >> m_nLongExitPrice >> m_nShortEntryPrice >> m_nShortExitPrice;
    ar >> m_bFeeByVolume >> m_fBuyFeePercent >> m_fSellFeePercent;
    // Fields an older file lacks are not read and keep their present values: version 0x101
    // supplies the lot fee but not the negative-funds switch. Reading them regardless would shift
    // every later field.
    if (version >= kFeesPerLotVersion) ar >> m_fFeePerLot >> m_nUnitsPerLot;
    if (version >= kNegativeFundsVersion) ar >> m_bCloseOnNegativeFunds;
    ar >> m_bFuturesMode >> m_nPointValue >> m_nContractValue;
    ar >> m_nSlippageKind >> m_fSlippageFixed >> m_fSlippagePercent >> m_bAllowOddLots;
}

void CTradeTestSettings::StoreStopsAndMarket(CArchive& ar)
{
    m_Stops.Serialize(ar);
    ar << m_fPeriodCloseRatio << m_fProfitCloseRatio << m_fLossCloseRatio << m_fTrailCloseRatio
       << m_fSidewaysCloseRatio;
    ar << m_nStopPriceBasis << m_nStopFillTiming << m_nCapital << m_fMarginPercent << m_nMarketModel
       << m_nMaxHoldings << m_nEntryLimitMode << m_nMaxEntries << m_nRankMode << m_nRankOrder;
    // The ranking condition is in the stream only for this mode, so Load can test for it only
    // after reading m_nRankMode.
    if (m_nRankMode == kRankByCondition) m_RankCondition.Serialize(ar);
}

// Brings the margin into 1 to 100 percent after reading; the simulation turns it into a fraction
// and divides by it to size futures entries, so 0 must not get through.
void CTradeTestSettings::LoadStopsAndMarket(CArchive& ar)
{
    m_Stops.Serialize(ar);
    ar >> m_fPeriodCloseRatio >> m_fProfitCloseRatio >> m_fLossCloseRatio >> m_fTrailCloseRatio
        >> m_fSidewaysCloseRatio;
    ar >> m_nStopPriceBasis >> m_nStopFillTiming >> m_nCapital >> m_fMarginPercent >> m_nMarketModel
        >> m_nMaxHoldings >> m_nEntryLimitMode >> m_nMaxEntries >> m_nRankMode >> m_nRankOrder;
    // A NaN fails the first test too and becomes the lower bound.
    if (!(m_fMarginPercent >= 1))
        m_fMarginPercent = 1;
    else if (m_fMarginPercent > 100)
        m_fMarginPercent = 100;
    if (m_nRankMode == kRankByCondition) m_RankCondition.Serialize(ar);
}

// Without optimisation a single 0 is written in place of the switch, and LoadOptimisation stops
// there. Otherwise one flag and four floats follow per parameter.
void CTradeTestSettings::StoreOptimisation(CArchive& ar, bool withOptimisation) const
{
    const int optimise = withOptimisation ? m_bOptimise : 0;
    ar << optimise;
    if (optimise == 0) return;
    for (int i = 0; i < m_Condition.m_nParamCount; ++i) {
        const tagPARAM_RANGE& range = m_Ranges[i];
        ar << m_bOptimiseFlags[i] << range.fValue << range.fMin << range.fMax << range.fStep;
    }
}

void CTradeTestSettings::LoadOptimisation(CArchive& ar)
{
    ar >> m_bOptimise;
    if (m_bOptimise == 0) return;
    // Runs over every slot, not just the stored ones, to clear flags left from earlier settings:
    // with 3 parameters, slots 0 to 2 are read and the rest only zeroed.
    for (int i = 0; i < kParamValueSlots; ++i) {
        m_bOptimiseFlags[i] = 0;
        if (i >= m_Condition.m_nParamCount) continue;
        tagPARAM_RANGE& range = m_Ranges[i];
        ar >> m_bOptimiseFlags[i] >> range.fValue >> range.fMin >> range.fMax >> range.fStep;
    }
}

// The run parameters are copied from the condition after it is bound; for other kinds of condition
// they stay as they were.
void CTradeTestSettings::Bind(const tagCONDITION_LOOKUPS& lookups)
{
    if (IsFormulaCondition(m_Condition.m_nKind) || m_Condition.m_nKind == COND_COMBINED) {
        m_Condition.Bind(lookups);
        std::copy(std::begin(m_Condition.m_fParams), std::end(m_Condition.m_fParams), m_fRunParams);
    }
    if (m_nRankMode == kRankByCondition && IsFormulaCondition(m_RankCondition.m_nKind)) m_RankCondition.Bind(lookups);
}

int CTradeTestSettings::CountOptimiseFlags() const
{
    // Counts over all slots whatever the parameter count, so a stale flag beyond it would be
    // included; any nonzero value counts as one.
    return static_cast<int>(std::count_if(std::begin(m_bOptimiseFlags), std::end(m_bOptimiseFlags),
                                          [](int flag) { return flag != 0; }));
}
