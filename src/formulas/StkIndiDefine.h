// CStkIndiDefine: one column of the indicator report: the title the quote lists show over it,
// the decimals of its values, whether non-zero values are coloured by their sign and whether the
// lists recompute it by themselves. User-interface thread.
#pragma once

#include <string>

#include "foundation/BaseObject.h"

class CStkIndiDefine : public CBaseObject {
public:
    std::string m_strTitle;
    int m_bAutoUpdate = 0;
    int m_nDecimals = 2;
    int m_bSignColor = 0;
};
