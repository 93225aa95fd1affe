// CSpListRowSource: what a quote list control asks of the window whose securities it shows: row
// i is element i of the array, which the list reorders when it sorts.
#pragma once

#include "BaseObject/StkArray.h"

class CSpListRowSource {
public:
    virtual ~CSpListRowSource() = default;
    virtual StkArray& GetRowStks() = 0;
    // Rows show the quotes computed over a past period, not the real-time ones.
    virtual bool IsHistoryPeriod() const = 0;
    // The rows are shown with the custom indicator column set: removing one of those columns is
    // the source's own business.
    virtual bool ShowsCustomColumnSet() const { return false; }
};
