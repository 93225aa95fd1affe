/*
 * Reads and writes one fee item and tests whether it covers a given trade.
 */
#include "trading/broker/CommissionItem.h"

#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CCommissionItem, CBaseObject, 1)

void CCommissionItem::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_strName << m_nMarket << m_nCodeLength << m_strPrefix << m_nDirection;
        ar << m_fTax << m_fCommission << m_fMinCommission << m_fTransferFee << m_fSurcharge;
        return;
    }
    UINT version = 0;
    // Must mirror the order and types written above, or every later field and item shifts.
    ar >> version >> m_strName >> m_nMarket >> m_nCodeLength >> m_strPrefix >> m_nDirection;
    ar >> m_fTax >> m_fCommission >> m_fMinCommission >> m_fTransferFee >> m_fSurcharge;
}

bool CCommissionItem::AppliesTo(int market, const std::string& code, int direction) const
{
    // A buy item with prefix "60" covers buying "600000", not selling it.
    return m_nMarket == market && (m_nDirection == kFeeBoth || m_nDirection == direction)
        && code.starts_with(m_strPrefix);
}
