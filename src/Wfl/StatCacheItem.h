// CStatCacheItem: stored records a run keeps under a text key and data kind, so that several
// functions of one run load them once: whether they are loaded, the records and the key of the
// stored range they came from. Owned (shared) by the runner's cache for one run.
#pragma once

#include <vector>

#include "Wfl/FncDataProvider.h"
#include "Wfl/OrderStat.h"

class CStatCacheItem {
public:
    bool m_bLoaded = false;
    std::vector<tagORDER_STAT> m_records;
    tagSTORED_RANGE m_range;
};
