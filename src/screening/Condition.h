// CCondition: what one screening or alert condition compares: a formula (kinds 0-3), a stored
// combined condition (4), a financial item (5) or a K-line pattern (6), on which period and with
// which parameter values, and the comparison (CConditionParam, embedded). The formula, pattern
// and combined-condition pointers are weak: the formula library, the pattern store and the
// condition tree own those objects. Its archive record is part of several files. Copyable value;
// the thread that owns the condition uses it.
#pragma once

#include <string>

#include "foundation/BaseObject.h"
#include "screening/ConditionKind.h"
#include "screening/ConditionParam.h"
#include "screening/ParamValues.h"

class CCombineCondition;
class CFormula;
class CPattern;
struct tagCONDITION_LOOKUPS;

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
    // Kind 6 on the pattern: its name and its three values (the match degree first).
    void SetPattern(CPattern* pattern);
    void SetParams(int count, const float* values);
    // The name of the formula's output line that the comparison selects; with nameIfEmpty the
    // formula's name when that line has none (or lies beyond the lines). Empty without a formula.
    std::string GetLineName(bool nameIfEmpty) const;
    // "組合條件_name", "模式匹配_name", or "kind_formula(values)"; empty for a financial item and
    // for a formula kind without its formula. The back-test names its columns with it.
    std::string GetShortName() const;
    // A combined condition's name, a pattern with its match degree, or the comparison's text
    // (CConditionParam::GetText) of a formula or financial condition.
    std::string GetDescription(int bWithCompare, int bWithTitle) const;

    // Finds the object the condition names again by kind (formula kinds 0-3 by name and type,
    // a pattern, a combined condition); false when it is gone. A financial item, an empty or an
    // unknown kind needs nothing.
    bool Bind(const tagCONDITION_LOOKUPS& lookups);

    // Version, period, kind, then by kind the name, the counted values and the comparison (none
    // for a negative kind). Loading leaves the three pointers as they were: the owner of the
    // record binds them (Bind).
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
