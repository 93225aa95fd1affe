// CFormulaType: the formulas of one kind, owned and kept in byte-wise name order, with the
// kind's title and its known groups. Not thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/BaseArray.h"
#include "formulas/Formula.h"

class CFormulaType : public CBaseArray {
    DECLARE_SERIAL(CFormulaType)
public:
    static constexpr UINT kVersion = 256;

    explicit CFormulaType(int kind = FML_INDICATOR);

    // Null outside the array.
    CFormula* GetFormula(int index) const { return static_cast<CFormula*>(GetAt(index)); }
    // The first formula, in the kind's order, whose name equals name ignoring ASCII case.
    CFormula* FindFormula(std::string_view name) const;
    // Where a formula of that name goes: before the first name that is not smaller
    // (byte-wise); found tells whether that name is equal.
    int LowerBound(std::string_view name, bool& found) const;

    // The kind as one object: version, kind, count, then the records. Reading keeps only
    // formulas with code; a record that fails is deleted and reading goes on.
    void Serialize(CArchive& ar) override;

    // A new, empty formula object of a kind; null outside 0..3.
    static CFormula* CreateFormula(int kind);

    int m_nType;
    std::string m_strTitle;
    std::vector<std::string> m_aGroups;  // in the order they were added
};
