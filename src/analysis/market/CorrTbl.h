// CCorrTbl: one correlation table: for a base security, the securities whose correlation value
// with it met a condition when the table was saved, each with that value, highest first. It is
// kept in "<label>.CTB" of the correlation folder (docs/formats/correlation.md), and only for a
// base security whose label is a plain file name. A table belongs to whoever made it: the chart
// view keeps the one of its security, the table window its own copy. User-interface thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "analysis/market/CorrValue.h"

struct CORRTBL_ITEM {
    StkHandle spStk;
    float fValue = kCorrNoValue;
};

#pragma pack(push, 1)
// A record of a ".CTB" file.
struct tagCORRTBL_RECORD {
    char szKey[18];
    float fValue;
};
// A record of the older ".CTB" form, told by a file length that is not a multiple of 22.
struct tagCORRTBL_RECORD_OLD {
    char szKey[12];
    float fValue;
};
#pragma pack(pop)
static_assert(sizeof(tagCORRTBL_RECORD) == 22 && offsetof(tagCORRTBL_RECORD, fValue) == 18);
static_assert(sizeof(tagCORRTBL_RECORD_OLD) == 16 && offsetof(tagCORRTBL_RECORD_OLD, fValue) == 12);

class CCorrTbl {
public:
    static constexpr const char* kExtension = "CTB";

    CCorrTbl() = default;
    virtual ~CCorrTbl() = default;

    // Empties the entries and reads the base security's file: entries in file order, securities
    // the store does not know left out. 1 when the file was read; 0 without a base security, a
    // file name for it or a readable file.
    int Load();
    // Replaces the base security's file by the entries. 0 without entries, a base security or a
    // file name for it; 0 after the write-error message when the file cannot be written; else 1.
    int Save();
    // Highest value first, entries without a value last; equal values in any order.
    void Sort();
    void CopyFrom(const CCorrTbl& other);

    // "<correlation folder><label>.CTB"; empty without a base security, when its label is no
    // plain file name, or before the program's paths are built.
    std::string GetFilePath() const;
    int GetCount() const { return static_cast<int>(m_aItems.size()); }

    StkHandle m_spStk;  // the base security
    std::vector<CORRTBL_ITEM> m_aItems;
};
