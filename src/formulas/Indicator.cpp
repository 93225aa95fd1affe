/*
 * Stores, loads and copies the indicator's own fields on top of what CFormula handles for itself.
 * Serialize writes the current layout but also loads older records, and CopyFrom takes the
 * indicator part only from another indicator of the same type.
 */
#include "formulas/Indicator.h"

#include "formulas/FormulaRecordIO.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CIndicator, CFormula, 1)

CIndicator::CIndicator() { m_nType = FML_INDICATOR; }
CIndicator::~CIndicator() = default;

bool IsMainChartIndicator(const CFormula* formula)
{
    const auto* indicator = dynamic_cast<const CIndicator*>(formula);
    return indicator != nullptr && indicator->m_bOverlay != 0;
}

void CIndicator::Serialize(CArchive& ar)
{
    CFormula::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kKindVersion << m_bOverlay << m_bMainChart << static_cast<int>(m_aAxisLines.size());
        for (float f : m_aAxisLines)
            ar << f;
        ar << m_bHasCondParam;
        if (m_bHasCondParam != 0) {
            // With the flag on but no condition held, a default one is written, because the reader
            // expects a condition whenever the flag is nonzero.
            CConditionParam none;
            (m_pCondParam ? *m_pCondParam : none).Serialize(ar);
        }
        return;
    }
    UINT version = 0;
    ar >> version >> m_bOverlay;
    // Records up to version 256 have no m_bMainChart, so it keeps its present value.
    if (version > 256)
        ar >> m_bMainChart;
    int count = 0;
    ar >> count;
    if (count < 0)
        FormulaRecordIO::ThrowDamaged(ar);
    for (int i = 0; i < count; ++i) {
        float f = 0;
        ar >> f;
        m_aAxisLines.push_back(f);
    }
    ar >> m_bHasCondParam;
    if (m_bHasCondParam != 0) {
        m_pCondParam = std::make_unique<CConditionParam>();
        m_pCondParam->Serialize(ar);
    }
}

void CIndicator::CopyFrom(const CFormula& src)
{
    CFormula::CopyFrom(src);
    const auto* other = dynamic_cast<const CIndicator*>(&src);
    if (other == nullptr || other == this || src.m_nType != m_nType)
        return;
    m_bOverlay = other->m_bOverlay;
    m_bMainChart = other->m_bMainChart;
    m_aAxisLines = other->m_aAxisLines;
    m_bHasCondParam = other->m_bHasCondParam;
    // Each indicator owns its condition, so the copy gets its own object.
    m_pCondParam = other->m_pCondParam ? std::make_unique<CConditionParam>(*other->m_pCondParam) : nullptr;
}
