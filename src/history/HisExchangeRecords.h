// The exchange files of the history store (docs/formats/history-exchange.md): bars of one period
// kind (day -30, five-minute -31, one-minute -33), the extended day data (-34) and the daily
// tables (-50 to -53). Little-endian; labels and names are code page 950; a label is the market
// code and the code, zero-terminated inside its field.
#pragma once

#include <cstddef>

#include "platform/base/WinTypes.h"

constexpr size_t kExchangeLabelBytes = 18;
constexpr size_t kExchangeShortLabelBytes = 12;   // bar and extended-data files below version 512
constexpr UINT kExchangeLongLabelVersion = 512;
constexpr size_t kExchangeNameBytes = 12;         // no terminator when the name fills it
constexpr size_t kExchangeMarketBytes = 2;        // two zero bytes: any market
constexpr ULONGLONG kHisExchangeCountAt = 8;      // block count, written last
constexpr ULONGLONG kExtExchangeCountAt = 12;
constexpr ULONGLONG kDailyExchangeCountAt = 8;
constexpr int kMaxExchangeBars = 500000;          // bars of one block a reader takes
constexpr int kMaxExtExchangeRecords = 10560;     // records of one extended-data block
constexpr int kExtExchangeMaxValues = 13;         // N of an extended-data file: 1 to 13
constexpr size_t kExtDayRecordBytes = 56;         // the stored record: time and 13 floats

#pragma pack(push, 1)

// Bar files: a security's block, its bars (tagHISDATA, wall-clock times) after it.
struct tagHIS_EXCHANGE_BLOCK {
    char szLabel[kExchangeLabelBytes];
    char szName[kExchangeNameBytes];
    int nCount;
};
static_assert(sizeof(tagHIS_EXCHANGE_BLOCK) == 34);
static_assert(offsetof(tagHIS_EXCHANGE_BLOCK, szName) == 18 && offsetof(tagHIS_EXCHANGE_BLOCK, nCount) == 30);

// The extended-data file's head; blocks of label, count and records follow.
struct tagEXT_EXCHANGE_HEAD {
    int nCode;        // -34
    UINT nVersion;    // 512
    int nValues;      // N
    int nBlocks;
};
static_assert(sizeof(tagEXT_EXCHANGE_HEAD) == 16);
static_assert(offsetof(tagEXT_EXCHANGE_HEAD, nValues) == 8 && offsetof(tagEXT_EXCHANGE_HEAD, nBlocks) == 12);

// Daily-table files: a security's block, its records (the table's own size) after it.
struct tagDAILY_EXCHANGE_BLOCK {
    char szLabel[kExchangeShortLabelBytes];
    char szName[kExchangeNameBytes];
    int nCount;
};
static_assert(sizeof(tagDAILY_EXCHANGE_BLOCK) == 28);
static_assert(offsetof(tagDAILY_EXCHANGE_BLOCK, szName) == 12 && offsetof(tagDAILY_EXCHANGE_BLOCK, nCount) == 24);

#pragma pack(pop)
