// CTableCacheItem: the decoded records of one stored table of a key (and the table's field
// records where it has them), with the key of the stored range they came from. A runner keeps
// them from run to run until the stored range changes or another security is bound.
#pragma once

#include <vector>

#include "Wfl/FncDataProvider.h"
#include "history/HisDataBuf.h"
#include "storage/compress/RecFld.h"

class CTableCacheItem {
public:
    bool m_bLoaded = false;
    tagSTORED_RANGE m_range;
    CHisDataBuf m_records;
    std::vector<stg::struRECFLD> m_fields;
};
