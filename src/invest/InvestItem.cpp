/*
 * Stores and loads one transaction and keeps its label and security in step. Storing writes a
 * packed block in the newest layout; loading goes field by field because older versions lack some.
 * The security itself is not stored but found again from the label.
 */
#include "invest/InvestItem.h"

#include <cstring>

#include "invest/InvestLabel.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"

IMPLEMENT_SERIAL(CInvestItem, CBaseObject, 1)

void CInvestItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const tagINVEST_ITEM_RECORD record{kInvestRecordVersion, m_nType, m_time, m_nDirection,
                                           m_fPrice, m_fQuantity, m_fAmount, m_fFee, m_fExtra};
        ar.Write(&record, sizeof record);
        // Must match the test in the loading branch: deposits and withdrawals carry no label, and
        // a mismatch would shift every later read.
        if (m_nType >= kInvestBuy) WriteInvestLabel(ar, m_szLabel);
        return;
    }
    UINT version = 0;
    ar >> version;
    CheckInvestRecordVersion(ar, version);
    ar >> m_nType >> m_time;
    m_nDirection = kInvestLong;
    if (version >= kInvestFirstDirectionVersion) ar >> m_nDirection;
    ar >> m_fPrice >> m_fQuantity >> m_fAmount >> m_fFee >> m_fExtra;
    // Cleared first so that a cash record ends with an empty label, which gives no security below.
    std::memset(m_szLabel, 0, sizeof m_szLabel);
    if (m_nType >= kInvestBuy) ReadInvestLabel(ar, version, m_szLabel);
    m_stk = FindInvestLabelStk(m_szLabel);
}

void CInvestItem::SetStk(const StkHandle& stk)
{
    m_stk = stk;
    SetInvestLabel(m_szLabel, stk);
}

std::string CInvestItem::GetLabel() const
{
    return Cp950ToUtf8(std::string_view(m_szLabel, strnlen(m_szLabel, sizeof m_szLabel)));
}

float CInvestItem::GetKeyNumber() const
{
    switch (m_nType) {
    case kInvestBuy:
    case kInvestSell:
    case kInvestBonus: return m_fQuantity;
    case kInvestDividend: return m_fPrice;
    case kInvestRights: return m_fFee;
    default: return m_fAmount;
    }
}
