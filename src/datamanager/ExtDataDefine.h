// CExtDataDefine: what an extended-data column computes: a formula's output line with its
// parameter values. The formula belongs to the program's library (not owned).
#pragma once

#include <string>

#include "screening/ParamValues.h"

class CFormula;

constexpr const char* kNoDefinitionTitle = "未設定";

class CExtDataDefine {
public:
    virtual ~CExtDataDefine() = default;

    // "NAME(p1,p2)" and ".LINE" when the line has a name; "未設定" without a formula.
    std::string GetTitle() const;
    void SetParams(int count, const float* values);

    CFormula* m_pFormula = nullptr;
    int m_nLine = 0;
    int m_nParamCount = 0;
    float m_fParams[kParamValueSlots] = {};
};
