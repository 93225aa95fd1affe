// CAlertIntraDay and CAlertIntraDayItem: classes of the program's archive registry that no
// stored file of this version holds; registered so that a stream naming them still reads.
#pragma once

#include "foundation/BaseArray.h"

class CAlertIntraDay : public CBaseArray {
    DECLARE_SERIAL(CAlertIntraDay)
};
