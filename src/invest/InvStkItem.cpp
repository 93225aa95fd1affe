/*
 * Stores one holding's figures and values it at the current price. Serialize writes a whole record
 * but reads field by field, as older versions hold fewer. Refresh fetches the price and derives
 * market value and open profit; RefreshHigh then measures the drawdown from that same price, so it
 * must run after it.
 */
#include "invest/InvStkItem.h"

#include <cstring>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "invest/InvestLabel.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CInvStkItem, CBaseObject, 1)

void CInvStkItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        SetInvestLabel(m_szLabel, m_stk);
        tagINV_STK_RECORD record{kInvestRecordVersion, {}, m_fCost, m_nQuantity, m_fBreakEven, m_fProfit,
                                 m_timeFirstBuy, m_timeLastTrade, m_nTrades, m_nDirection};
        // The rest of the record's label stays zero, so nothing left behind the terminator is
        // written.
        std::memcpy(record.szLabel, m_szLabel, strnlen(m_szLabel, kInvestLabelBytes));
        ar.Write(&record, sizeof record);
        return;
    }
    UINT version = 0;
    ar >> version;
    CheckInvestRecordVersion(ar, version);
    ReadInvestLabel(ar, version, m_szLabel);
    ar >> m_fCost >> m_nQuantity >> m_fBreakEven >> m_fProfit >> m_timeFirstBuy >> m_timeLastTrade >> m_nTrades;
    // Records from before the direction was stored count as long.
    m_nDirection = kInvestLong;
    if (version >= kInvestFirstDirectionVersion) ar >> m_nDirection;
    m_stk = FindInvestLabelStk(m_szLabel);
}

void CInvStkItem::Clear()
{
    // The security, its label and both trade times are kept.
    m_fCost = 0;
    m_nQuantity = 0;
    m_fBreakEven = 0;
    m_fProfit = 0;
    m_nTrades = 0;
    m_nDirection = kInvestLong;
}

void CInvStkItem::Refresh(BOOL withHigh, BOOL fromLastTrade)
{
    if (!m_stk) return;
    m_fLastPrice = m_stk->GetCurPrice();
    const float rise = m_stk->CopyReport().fChangeRate;
    m_fRisePercent = rise > 0 ? rise : 0;
    const double sign = m_nDirection == kInvestShort ? -1.0 : 1.0;
    m_fMarketValue = static_cast<float>(static_cast<double>(m_nQuantity) * m_fLastPrice);
    // A short gains as the price falls: quantity 100, break-even 50 and last price 45 give -1 *
    // (45 - 50) * 100 = 500.
    m_fOpenProfit = static_cast<float>(sign * (static_cast<double>(m_fLastPrice) - m_fBreakEven) * m_nQuantity);
    if (withHigh) RefreshHigh(fromLastTrade);
}

void CInvStkItem::RefreshHigh(BOOL fromLastTrade)
{
    const bool isShort = m_nDirection == kInvestShort;
    m_timeStart = fromLastTrade ? m_timeLastTrade : m_timeFirstBuy;
    // Stays the measure when there are no day bars, which makes the drawdown 0.
    m_fHighPrice = m_fLastPrice;
    if (std::unique_ptr<CStkHisData> bars = m_stk->GetPeriodData(PERIOD_DAY); bars && bars->GetCount() > 0) {
        float low = 0, high = 0;
        bars->GetMinMax(low, high, bars->FindTime(static_cast<time32_t>(m_timeStart), 0, 0), -1, false);
        m_fHighPrice = isShort ? low : high;
    }
    // No price at all to measure from: no drawdown.
    if (m_fHighPrice == 0) {
        m_fDrawdown = 0;
        return;
    }
    // Long, high 100 and last 80: 20. Short, low 80 and last 100: -25, turned to 25.
    const double drawdown = (static_cast<double>(m_fHighPrice) - m_fLastPrice) / m_fHighPrice * 100;
    m_fDrawdown = static_cast<float>(isShort ? -drawdown : drawdown);
}
