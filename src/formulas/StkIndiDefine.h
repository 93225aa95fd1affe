// CStkIndiDefine: one column of the indicator report: the condition naming its formula, output
// line, period and parameter values (owned), the title the quote lists show over it, the decimals
// of its values, whether non-zero values are coloured by their sign and whether the lists
// recompute it by themselves. User-interface thread.
#pragma once

#include <string>

#include "foundation/BaseObject.h"
#include "screening/Condition.h"

class CStkIndiDefine : public CBaseObject {
    DECLARE_SERIAL(CStkIndiDefine)
public:
    static constexpr UINT kVersion = 258;
    static constexpr const char* kFieldsMark = ";;;";  // after the title: the fields follow

    // The title with the mark, version 258, the three fields, the condition. Reading takes the
    // fields only after a title holding the mark, and drops every mark from the title.
    void Serialize(CArchive& ar) override;

    CCondition m_Condition;
    std::string m_strTitle;
    int m_bAutoUpdate = 0;
    int m_nDecimals = 2;
    int m_bSignColor = 0;
};
