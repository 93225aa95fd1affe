// CExtDataRecall: the history recall as the extended-data computation walks it: the program's
// shared document stands behind it (the caller hands one in, as data management lies below the
// document), tests give their own. User-interface thread only.
#pragma once

#include "platform/base/Clock.h"

class CExtDataRecall {
public:
    virtual ~CExtDataRecall() = default;

    // The number of recorded days (the list is scanned first when it was not).
    virtual int GetDayCount() = 0;
    // One recorded day back, the latest on the first step: false when none is left.
    virtual bool StepBack() = 0;
    // The start of the day recalled.
    virtual time32_t GetRecallTime() = 0;
    // Back to live data.
    virtual void Leave() = 0;
};
