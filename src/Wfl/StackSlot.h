// tagSTACK_SLOT: one slot of a runner's value stack. Its kind (a value-type bit) says which field
// holds the value; the slot owns its series, which stays allocated from run to run and is only
// resized to the bar count. Owned by the runner's stack.
#pragma once

#include <memory>
#include <string>

#include "Wfl/DataArray.h"
#include "Wfl/Smoothing.h"
#include "Wfl/ValueType.h"

struct tagSTACK_SLOT {
    int nKind = VT_NUMBER;   // VT_NONE: an omitted argument; VT_ARRAY: fValue is a symbol index
    std::unique_ptr<CDataArray> pSeries;
    float fValue = 0.0f;
    std::string strText;
    // A series slot read in place instead of through pSeries (a field of the bound bars, or a
    // variable's series): item k at pView[k * nViewStride], valid from nViewFirst to the bar
    // count. Null when pSeries holds the values; the runner copies a view into pSeries before
    // anything but a reading kernel sees the slot.
    const float* pView = nullptr;
    int nViewStride = 1;
    int nViewFirst = -1;
    // A smoothing of the slot's series (own or viewed) still to run: the runner runs it before
    // the slot is read, together with another pending one where there is one.
    bool bDeferred = false;
    tagSMOOTHING smoothing;
};
