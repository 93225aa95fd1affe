// CBaseObject: root of every persistent data item; serialisable, dynamically creatable, stores
// nothing of its own. Items are owned by their collection (CBaseArray) or by their owner.
#pragma once

#include "platform/base/Object.h"

class CBaseObject : public CObject {
    DECLARE_SERIAL(CBaseObject)
public:
    CBaseObject() = default;
    ~CBaseObject() override = default;

    void Serialize(CArchive& ar) override;
};
