/*
 * Copies, describes, binds and stores a list of conditions that the group owns. Copying and
 * loading both create new CCondition objects and hand them to the array. Binding comes after
 * loading and may shrink the group, so an index taken before it may no longer fit.
 */
#include "screening/ConditionGroup.h"

#include <memory>

#include "foundation/StdStringHelpers.h"
#include "platform/base/Archive.h"
#include "platform/res/ResString.h"

IMPLEMENT_SERIAL(CConditionGroup, CBaseArray, 1)

namespace {

constexpr UINT IDS_GROUP_WINDOW = 64812;  // "向前%d-%d週期之間 "

}  // namespace

void CConditionGroup::Copy(const CConditionGroup& other)
{
    if (&other == this)
        return;
    m_bMatchAll = other.m_bMatchAll;
    m_strName = other.m_strName;
    m_nWindowFrom = other.m_nWindowFrom;
    m_nWindowTo = other.m_nWindowTo;
    DeleteAll();
    for (int i = 0; i < other.GetSize(); ++i)
        if (const CCondition* condition = other.GetCondition(i))
            Add(new CCondition(*condition));
}

std::string CConditionGroup::GetDescription() const
{
    std::string text;
    if (m_nWindowFrom > 0 || m_nWindowTo > 0)
        text = FormatStdString(LoadResString(IDS_GROUP_WINDOW).c_str(), m_nWindowFrom, m_nWindowTo);
    return text + (m_bMatchAll ? "下列條件同時成立" : "下列條件之一成立");
}

int CConditionGroup::BindConditions(const tagCONDITION_LOOKUPS& lookups)
{
    // Runs from the end because a deletion moves later entries down: after deleting entry 1 of
    // three, the old entry 2 sits at 1 and has already been bound.
    for (int i = GetSize() - 1; i >= 0; --i) {
        CCondition* condition = GetCondition(i);
        if (condition == nullptr || !condition->Bind(lookups))
            DeleteAt(i);
    }
    return GetSize();
}

void CConditionGroup::Serialize(CArchive& ar)
{
    CBaseArray::Serialize(ar);
    if (ar.IsStoring()) {
        // Null slots are left out of the count as well as the records, so three slots with one
        // null store 2 and loading reads exactly two.
        int count = 0;
        for (int i = 0; i < GetSize(); ++i)
            count += GetCondition(i) != nullptr ? 1 : 0;
        ar << kVersion << m_strName << m_bMatchAll << m_nWindowFrom << m_nWindowTo << count;
        for (int i = 0; i < GetSize(); ++i)
            if (CCondition* condition = GetCondition(i))
                condition->Serialize(ar);
        return;
    }
    UINT version = 0;
    int count = 0;
    ar >> version >> m_strName >> m_bMatchAll >> m_nWindowFrom >> m_nWindowTo >> count;
    // A damaged count ends at the end of the data: every record takes bytes.
    for (int i = 0; i < count; ++i) {
        // The unique_ptr frees the condition if reading its record throws; ownership passes to the
        // group only once the record is complete.
        auto condition = std::make_unique<CCondition>();
        condition->Serialize(ar);
        Add(condition.release());
    }
}
