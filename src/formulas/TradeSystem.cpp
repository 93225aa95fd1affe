/*
 * Stores and copies what a trading system adds to its base formula, with the base part handled
 * first in both.
 */
#include "formulas/TradeSystem.h"

#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CTradeSystem, CFormula, 1)

CTradeSystem::CTradeSystem() { m_nType = FML_TRADESYSTEM; }

void CTradeSystem::Serialize(CArchive& ar)
{
    CFormula::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kKindVersion;
        for (int i = 0; i < kSignalCount; ++i)
            ar << m_nPriceRule[i] << m_crSignal[i];
    } else {
        UINT version = 0;
        ar >> version;
        for (int i = 0; i < kSignalCount; ++i)
            ar >> m_nPriceRule[i] >> m_crSignal[i];
    }
    // The stop rules come last in both directions and carry their own version word.
    m_StopSet.Serialize(ar);
}

void CTradeSystem::CopyFrom(const CFormula& src)
{
    CFormula::CopyFrom(src);
    const auto* other = dynamic_cast<const CTradeSystem*>(&src);
    // The base copy has already run, so a source of another class still gives its common part.
    if (other == nullptr || other == this || src.m_nType != m_nType)
        return;
    for (int i = 0; i < kSignalCount; ++i) {
        m_nPriceRule[i] = other->m_nPriceRule[i];
        m_crSignal[i] = other->m_crSignal[i];
    }
    m_StopSet.Copy(other->m_StopSet);
}
