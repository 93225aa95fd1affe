// CSpotAna: the position analysis. Nothing lays out its analysis yet and its window is offered
// nowhere, so the program's one (CProgramObject<CSpotAna>) is empty; registered for archives.
#pragma once

#include "foundation/BaseObject.h"

class CSpotAna : public CBaseObject {
    DECLARE_SERIAL(CSpotAna)

public:
    CSpotAna() = default;
    ~CSpotAna() override = default;
};
