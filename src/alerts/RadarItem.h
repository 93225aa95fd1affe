// CRadarItem: one hit of the movement radar: the security, its event kind (ERadarKind), the
// tick's time and the value recorded for the kind. Stores nothing through Serialize: the hit
// files write hits field by field. Owned by its rule set or by the strength tracker.
#pragma once

#include "BaseObject/StkArray.h"
#include "foundation/BaseObject.h"
#include "platform/base/Clock.h"

class CRadarItem : public CBaseObject {
public:
    CRadarItem() = default;
    CRadarItem(StkHandle stk, time32_t time, int kind, float value)
        : m_pStk(std::move(stk)), m_nKind(kind), m_tTime(time), m_fValue(value)
    {
    }

    StkHandle m_pStk;  // empty when no security matches
    int m_nKind = 0;
    time32_t m_tTime = 0;
    float m_fValue = 0;
};
