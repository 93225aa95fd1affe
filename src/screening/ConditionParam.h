// CConditionParam: the comparison of a condition (an output line against numbers or other lines),
// stored inside indicator records and condition files. A plain value record; copyable.
#pragma once

#include "platform/base/Object.h"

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

    int m_nLine = 0;          // output line index, signal selector or financial item
    int m_nCompare = 0;       // comparison code 0..7; -1 compares nothing
    int m_bFirstIsLine = 0;   // the first operand is an output line index
    float m_fFirst = 0;
    int m_bSecondIsLine = 0;
    float m_fSecond = 0;
};
