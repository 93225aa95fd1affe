// CPatternMethodItem: one item of a pattern method; empty like CPatternMethod, registered for
// archives.
#pragma once

#include "foundation/BaseObject.h"

class CPatternMethodItem : public CBaseObject {
    DECLARE_SERIAL(CPatternMethodItem)

public:
    CPatternMethodItem() = default;
    ~CPatternMethodItem() override = default;
};
