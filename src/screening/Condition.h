// CCondition: what one screening or alert condition compares: a formula (kinds 0-3), a stored
// combined condition (4), a financial item (5) or a K-line pattern (6), on which period and with
// which parameter values, and the comparison (CConditionParam, embedded). The formula, pattern
// and combined-condition pointers are weak: the formula library, the pattern store and the
// condition tree own those objects. Its archive record is part of several files. Copyable value;
// the thread that owns the condition uses it.
#pragma once

#include <string>

#include "foundation/BaseObject.h"
#include "screening/ConditionParam.h"
#include "screening/ParamValues.h"

class CCombineCondition;
class CFormula;
class CPattern;

enum : int {
    COND_NONE = -1,
    COND_COMBINED = 4,
    COND_FINANCE = 5,
    COND_PATTERN = 6,
};

class CCondition : public CBaseObject {
    DECLARE_SERIAL(CCondition)
public:
    static constexpr UINT kVersion = 0x101;

    CCondition() = default;
    CCondition(const CCondition& other) : CBaseObject() { Copy(other); }
    CCondition& operator=(const CCondition& other)
    {
        Copy(other);
        return *this;
    }
    ~CCondition() override = default;

    void Copy(const CCondition& other);
    // Kind = the formula's type, its name and parameter defaults, the period; the comparison stays.
    void SetFormula(CFormula* formula, int period);
    void SetParams(int count, const float* values);
    // The name of the formula's output line that the comparison selects; with nameIfEmpty the
    // formula's name when that line has none (or lies beyond the lines). Empty without a formula.
    std::string GetLineName(bool nameIfEmpty) const;
    // The display text of a formula condition: "(period)kind:name(params)" and what it tests (the
    // line of an indicator, any or one signal of a trading system, the formula's title with
    // bWithTitle); a combined condition's name. The comparison's own words come with the
    // condition editor, so bWithCompare adds nothing yet.
    std::string GetDescription(int bWithCompare, int bWithTitle) const;

    // Version, period, kind, then by kind the name, the counted values and the comparison (none
    // for a negative kind). Loading leaves the three pointers as they were: the owner of the
    // record binds them.
    void Serialize(CArchive& ar) override;

    int m_nKind = COND_NONE;
    std::string m_strText;  // formula, combined condition or pattern name, by kind
    CFormula* m_pFormula = nullptr;
    CPattern* m_pPattern = nullptr;
    CCombineCondition* m_pCombined = nullptr;
    int m_nPeriod = 8;
    int m_nParamCount = 0;
    float m_fParams[kParamValueSlots] = {};
    CConditionParam m_CondParam;

private:
    void StoreRecord(CArchive& ar);
    void LoadRecord(CArchive& ar);
};
