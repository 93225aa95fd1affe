// tagSPLITDATA: one ex-rights event of a security (20 bytes), kept newest first; tagSPLIT_RECORD:
// its stored form.
#pragma once

#include <cstddef>

#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

#pragma pack(push, 1)
struct tagSPLITDATA {
    time32_t time;             // the ex-rights date, UTC seconds
    float fBonusShares;        // bonus shares per share
    float fEmployeeShares;     // employee-bonus shares per share
    float fSubscriptionPrice;
    float fCashDividend;       // per share
};
#pragma pack(pop)

static_assert(sizeof(tagSPLITDATA) == 20);
static_assert(offsetof(tagSPLITDATA, fBonusShares) == 4 && offsetof(tagSPLITDATA, fEmployeeShares) == 8
              && offsetof(tagSPLITDATA, fSubscriptionPrice) == 12 && offsetof(tagSPLITDATA, fCashDividend) == 16);

// One ex-rights record of "split.qdb" (28 bytes): the time as the storage engine's microsecond
// count and the four terms as scaled integers.
#pragma pack(push, 1)
struct tagSPLIT_RECORD {
    ULONGLONG time;
    LONG nBonusShares;         // bonus shares per share x 100,000
    LONG nEmployeeShares;      // employee-bonus shares per share x 10,000
    LONG nSubscriptionPrice;   // x 100
    LONG nCashDividend;        // per share x 10,000
    LONG nReserved;            // written as 0, never read
};
#pragma pack(pop)

static_assert(sizeof(tagSPLIT_RECORD) == 28);
static_assert(offsetof(tagSPLIT_RECORD, nBonusShares) == 8 && offsetof(tagSPLIT_RECORD, nEmployeeShares) == 12
              && offsetof(tagSPLIT_RECORD, nSubscriptionPrice) == 16 && offsetof(tagSPLIT_RECORD, nCashDividend) == 20
              && offsetof(tagSPLIT_RECORD, nReserved) == 24);
