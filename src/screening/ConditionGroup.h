// CConditionGroup: conditions (CCondition, owned) joined by AND or OR, each optionally widened to
// a look-back window: with windowTo above 0 a condition holds at bar i when it held at some bar
// from i - windowTo to i - windowFrom. Part of a combined condition (CCombineCondition) and of its
// file. Copyable; the thread that owns the group uses it.
#pragma once

#include <string>

#include "foundation/BaseArray.h"
#include "screening/Condition.h"

class CConditionGroup : public CBaseArray {
    DECLARE_SERIAL(CConditionGroup)
public:
    static constexpr UINT kVersion = 0x100;

    CConditionGroup() = default;
    CConditionGroup(const CConditionGroup& other) : CBaseArray() { Copy(other); }
    CConditionGroup& operator=(const CConditionGroup& other)
    {
        Copy(other);
        return *this;
    }
    ~CConditionGroup() override = default;

    // The join and the window, then a copy of each of the other's conditions in place of ours.
    void Copy(const CConditionGroup& other);
    // Null outside the group.
    CCondition* GetCondition(int i) const { return static_cast<CCondition*>(GetAt(i)); }
    // "向前from-to週期之間 " when a window is set, then whether all conditions or one must hold.
    std::string GetDescription() const;
    // Binds every condition (CCondition::Bind) and deletes those whose object is gone; the rest
    // keep their order. Returns how many are left.
    int BindConditions(const tagCONDITION_LOOKUPS& lookups);

    // Version, name, join, window, the count and each condition record. Loading appends the
    // conditions as stored, unbound.
    void Serialize(CArchive& ar) override;

    std::string m_strName;
    int m_bMatchAll = 1;    // 1: every condition must hold; 0: one suffices
    int m_nWindowFrom = 0;  // look-back window, in bars
    int m_nWindowTo = 0;    // 0: no window
};
