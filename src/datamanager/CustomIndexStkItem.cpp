/*
 * Reads and writes the member records of an index file and weighs each member for its index.
 * Loading leaves only a label, since the security pointer is not set here, so the index must
 * resolve it before CalcWeight can give anything but 0. The record's version decides which layout
 * ReadLabel and Serialize expect.
 */
#include "datamanager/CustomIndexStkItem.h"

#include <algorithm>
#include <iterator>

#include "BaseObject/Stk.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"

IMPLEMENT_SERIAL(CCustomIndexStkItem, CBaseObject, 1)

namespace {

// Members of these weight kinds weigh by their circulating shares (finance value 1).
constexpr int kShareKinds[] = {0, 1, 4};
constexpr int kAmountlessKinds[] = {7, 10};  // security kinds whose amount is no turnover
constexpr int kCustomWeightKind = 3;
constexpr int kFinanceShares = 1;

}  // namespace

void CCustomIndexStkItem::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    UINT version = kCustomIndexItemVersion;
    if (ar.IsStoring()) {
        char label[kStkKeyBytes] = {};
        // Without a security the zeroed buffer goes out as an empty label, so the record keeps its
        // length.
        if (m_pStk) WriteCp950Field(label, m_pStk->GetStkLabel());
        ar << version;
        ar.Write(label, sizeof label);
    } else {
        ar >> version;
        ReadLabel(ar, version);
    }
    // When loading, the version is the file's own: a 0x101 record has no reserved ints, and
    // reading them would swallow its values.
    if (version >= 0x102)
        for (int& reserved : m_nReserved) ar.IsStoring() ? ar << reserved : ar >> reserved;
    for (float& value : m_fValue) ar.IsStoring() ? ar << value : ar >> value;
}

void CCustomIndexStkItem::ReadLabel(CArchive& ar, UINT version)
{
    // Before 0x101 the label was two strings, market and code; from then on it is one fixed-length
    // field.
    if (version < 0x101) {
        std::string market, code;
        ar >> market >> code;
        m_strLabel = market + code;
        return;
    }
    char label[kStkKeyBytes] = {};
    ar.Read(label, version < 0x103 ? kStkShortKeyBytes : kStkKeyBytes);
    m_strLabel = ReadCp950Field(label);
}

void CCustomIndexStkItem::CalcWeight(int kind)
{
    // Without a security the kind is -1, which matches no amountless kind.
    const int stkKind = m_pStk ? m_pStk->GetKind() : -1;
    m_bAmountless = std::find(std::begin(kAmountlessKinds), std::end(kAmountlessKinds), stkKind) != std::end(kAmountlessKinds);
    float& weight = m_fValue[kWeight];
    if (!m_pStk)
        weight = 0;
    else if (std::find(std::begin(kShareKinds), std::end(kShareKinds), kind) != std::end(kShareKinds))
        weight = m_pStk->GetFinanceValue(kFinanceShares);
    else
        weight = kind == kCustomWeightKind ? m_fValue[kCustomWeight] : 1.0f;
}

// The label and the working fields of a recalculation are not copied.
void CCustomIndexStkItem::CopyFrom(const CCustomIndexStkItem& other)
{
    m_pStk = other.m_pStk;
    std::copy(std::begin(other.m_nReserved), std::end(other.m_nReserved), m_nReserved);
    std::copy(std::begin(other.m_fValue), std::end(other.m_fValue), m_fValue);
}

std::string CCustomIndexStkItem::GetCode() const
{
    return m_pStk ? m_pStk->GetCode() : std::string();
}
