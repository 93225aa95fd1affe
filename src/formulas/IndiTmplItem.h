// CIndiTmplItem: one formula of an indicator template: the pane it runs in (0 the main chart),
// the formula by name and type, and its parameter values. The formula is the library's,
// resolved when the template is read; it is not stored.
#pragma once

#include <string>

#include "foundation/BaseObject.h"
#include "screening/ParamValues.h"

class CFormula;

class CIndiTmplItem : public CBaseObject {
    DECLARE_SERIAL(CIndiTmplItem)
public:
    static constexpr UINT kVersion = 256;

    // Record version (read and ignored), pane, name, type, the counted values; a stored count
    // above 16 is read whole, keeping the first 16.
    void Serialize(CArchive& ar) override;

    int m_nPane = 0;
    std::string m_strName;
    int m_nType = 0;
    CFormula* m_pFormula = nullptr;
    int m_nCount = 0;
    float m_fValues[kParamValueSlots] = {};
    // Set when applying found the formula's parameters changed and took its defaults (not stored).
    bool m_bReset = false;
};
