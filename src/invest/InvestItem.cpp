#include "invest/InvestItem.h"

float CInvestItem::GetKeyNumber() const
{
    switch (m_nKind) {
    case kBuy:
    case kSell:
    case kBonusShares: return m_fNumber[kQuantity];
    case kDividend: return m_fNumber[kPrice];
    case kRightsShares: return m_fNumber[kRights];
    default: return m_fNumber[kAmount];
    }
}
