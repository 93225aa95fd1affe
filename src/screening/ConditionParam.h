// CConditionParam: the comparison of a condition (an output line against numbers or other lines),
// stored inside indicator records and condition files. A plain value record; copyable.
#pragma once

#include <string>

#include "platform/base/Object.h"

class CFormula;

// Comparison codes: the tested line against the first operand (0-2, 4, 5), between the first
// and the second (3), or below (6) / above (7) the second for `first` bars and then reaching it.
enum : int {
    CMP_NONE = -1,
    CMP_ABOVE = 0,
    CMP_BELOW = 1,
    CMP_EQUAL = 2,
    CMP_BETWEEN = 3,
    CMP_CROSS_UP = 4,
    CMP_CROSS_DOWN = 5,
    CMP_HOLD_BELOW_THEN_UP = 6,
    CMP_HOLD_ABOVE_THEN_DOWN = 7,
    CMP_CODE_COUNT = 8,
};

class CConditionParam : public CObject {
    DECLARE_SERIAL(CConditionParam)
public:
    static constexpr UINT kVersion = 0x100;

    CConditionParam() = default;
    CConditionParam(const CConditionParam&) = default;
    CConditionParam& operator=(const CConditionParam&) = default;
    ~CConditionParam() override = default;

    // Copies the six fields; nothing for null.
    void Copy(const CConditionParam* other);
    // uint32 version, then the six 32-bit fields in their order; the version read is ignored.
    void Serialize(CArchive& ar) override;

    // The display text of a condition of that kind (0-3 formula kinds, 5 financial item) that
    // this comparison belongs to: "(period)kind:name(values)" and the line, signal or title it
    // tests, or "財務數據:" and the item; with bWithCompare the comparison's words and operands.
    // Empty for a formula kind without a formula and for the other kinds.
    std::string GetText(int kind, int period, const CFormula* formula, int paramCount, const float* params,
                        int bWithCompare, int bWithTitle) const;

    int m_nLine = 0;          // output line index, signal selector or financial item
    int m_nCompare = 0;       // comparison code 0..7; -1 compares nothing
    int m_bFirstIsLine = 0;   // the first operand is an output line index
    float m_fFirst = 0;
    int m_bSecondIsLine = 0;
    float m_fSecond = 0;

private:
    std::string GetHead(int kind, int period, const CFormula* formula, int paramCount, const float* params) const;
    std::string GetTail(int kind, const CFormula* formula, int bWithTitle) const;
    std::string GetCompareText(const CFormula* formula) const;
};
