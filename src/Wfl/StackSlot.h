// tagSTACK_SLOT: one slot of a runner's value stack. Its kind (a value-type bit) says which field
// holds the value; the slot owns its series, which stays allocated from run to run and is only
// resized to the bar count. Owned by the runner's stack.
#pragma once

#include <memory>
#include <string>

#include "Wfl/DataArray.h"
#include "Wfl/ValueType.h"

struct tagSTACK_SLOT {
    int nKind = VT_NUMBER;   // VT_NONE: an omitted argument; VT_ARRAY: fValue is a symbol index
    std::unique_ptr<CDataArray> pSeries;
    float fValue = 0.0f;
    std::string strText;
};
