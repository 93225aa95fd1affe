// tagSPLITDATA: one ex-rights event of a security (20 bytes), kept newest first.
#pragma once

#include <cstddef>

#include "platform/base/Clock.h"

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
