// CFmlParamsItem: the parameter values the user last set for one formula on one period kind,
// an element of the parameter sets (CFmlParams). The formula is the library's, resolved when
// the item is made or read; it is not stored.
#pragma once

#include <string>

#include "foundation/BaseObject.h"
#include "screening/ParamValues.h"

class CFormula;

class CFmlParamsItem : public CBaseObject {
    DECLARE_SERIAL(CFmlParamsItem)
public:
    static constexpr UINT kVersion = 256;

    CFmlParamsItem() = default;
    // Takes the formula's type, name and parameter count; the values are set with SetValues.
    CFmlParamsItem(CFormula* formula, int period);

    void SetValues(int count, const float* values);
    // Record version (read and ignored), period, type, name, the counted values. A stored count
    // above 16 is read whole, keeping the first 16.
    void Serialize(CArchive& ar) override;

    int m_nPeriod = 0;
    CFormula* m_pFormula = nullptr;
    int m_nType = 0;
    std::string m_strName;
    int m_nCount = 0;
    float m_fValues[kParamValueSlots] = {};
};
