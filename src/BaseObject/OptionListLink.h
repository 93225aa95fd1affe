// COptionListLink: what the market data model asks of the option data (COptionsData of the
// options folder): register and drop option contracts (kind 10) as the store files and removes
// them, reload the option rates from their file, and clear the per-contract totals after a
// market reset and after a history save. The option data installs itself for its lifetime;
// without it nothing is told. User-interface thread only, except ClearTotals (any thread).
#pragma once

#include <string>

#include "BaseObject/StkArray.h"

class COptionListLink {
public:
    virtual ~COptionListLink() = default;
    virtual void AddStk(const StkHandle& stk) = 0;
    virtual void RemoveStk(const StkHandle& stk) = 0;
    virtual void ClearTotals() = 0;
    // path: the data folder's "rates.xml".
    virtual bool LoadOptionRates(const std::string& path) = 0;
};

// Null until one is set; the caller keeps it alive while it is set.
COptionListLink* GetOptionListLink();
void SetOptionListLink(COptionListLink* link);
