// CPatternMethod: a pattern method. No pattern-method file is laid out yet, so it holds nothing;
// it is registered so that archives can name it.
#pragma once

#include "foundation/BaseObject.h"

class CPatternMethod : public CBaseObject {
    DECLARE_SERIAL(CPatternMethod)

public:
    CPatternMethod() = default;
    ~CPatternMethod() override = default;
};
