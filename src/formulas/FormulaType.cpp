/*
 * Looks up, places and serializes the formulas of one kind. FindFormula scans the list ignoring
 * ASCII case, while LowerBound bisects byte-wise and so depends on the list being sorted. Reading
 * takes the kind from the archive before the records, because it decides which class CreateFormula
 * builds for them.
 */
#include "formulas/FormulaType.h"

#include <memory>

#include "formulas/CandlesForm.h"
#include "formulas/Exploration.h"
#include "formulas/FormulaRecordIO.h"
#include "formulas/Indicator.h"
#include "formulas/TradeSystem.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CFormulaType, CBaseArray, 1)

namespace {

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Only a to z are folded; other bytes, such as those of multi-byte characters, must match
        // exactly.
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace

CFormulaType::CFormulaType(int kind) : m_nType(kind), m_strTitle(FormulaKindTitle(kind)) {}

CFormula* CFormulaType::CreateFormula(int kind)
{
    switch (kind) {
    case FML_INDICATOR: return new CIndicator;
    case FML_EXPLORATION: return new CExploration;
    case FML_TRADESYSTEM: return new CTradeSystem;
    case FML_CANDLESFORM: return new CCandlesForm;
    default: return nullptr;
    }
}

CFormula* CFormulaType::FindFormula(std::string_view name) const
{
    for (int i = 0; i < GetSize(); ++i) {
        CFormula* f = GetFormula(i);
        if (f != nullptr && EqualNoCase(f->m_strName, name))
            return f;
    }
    return nullptr;
}

int CFormulaType::LowerBound(std::string_view name, bool& found) const
{
    int lo = 0, hi = GetSize();
    while (lo < hi) {
        // With names A, C, E and the name D, mid 1 (C) moves lo to 2, then mid 2 (E) moves hi to
        // 2: the result is 2 and found is false.
        const int mid = (lo + hi) / 2;
        const CFormula* f = GetFormula(mid);
        if (f != nullptr && std::string_view(f->m_strName) < name)
            lo = mid + 1;
        else
            hi = mid;
    }
    const CFormula* at = GetFormula(lo);
    found = at != nullptr && at->m_strName == name;
    return lo;
}

void CFormulaType::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_nType << GetSize();
        for (int i = 0; i < GetSize(); ++i)
            GetFormula(i)->Serialize(ar);
        return;
    }
    UINT version = 0;
    int count = 0;
    ar >> version >> m_nType >> count;
    // Checked before the loop, which uses the result of CreateFormula without a null test.
    if (!IsFormulaKind(m_nType) || count < 0)
        FormulaRecordIO::ThrowDamaged(ar);
    m_strTitle = FormulaKindTitle(m_nType);
    for (int i = 0; i < count; ++i) {
        // Owned here until added, so a record that throws or has no code is freed.
        std::unique_ptr<CFormula> f(CreateFormula(m_nType));
        try {
            f->Serialize(ar);
        } catch (const CArchiveException& e) {
            // A damaged record is dropped and reading goes on; the end of the data ends it.
            if (e.m_cause == CArchiveException::endOfFile)
                throw;
            continue;
        }
        if (f->HasCode())
            Add(f.release());
    }
}
