// CAlertIntraDayItem: the item class of CAlertIntraDay; stores nothing.
#pragma once

#include "foundation/BaseObject.h"

class CAlertIntraDayItem : public CBaseObject {
    DECLARE_SERIAL(CAlertIntraDayItem)
};
