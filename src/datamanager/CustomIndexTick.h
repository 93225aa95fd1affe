// What one computation of a custom index's value gives (value, cumulative volume and amount,
// rising and falling members), and the 110-byte stored tick made of it at a time of its
// trading hours. Stateless.
#pragma once

#include "platform/base/Clock.h"
#include "storage/compress/StgRecords.h"

class CStk;
struct tagTRADE_TIME;

struct CustomIndexSums {
    double value = 0;
    double volume = 0;
    double amount = 0;
    int rising = 0;
    int falling = 0;
};

// The tick's time for now: at most the last close; between two trading periods the close of
// the earlier one.
time32_t CustomIndexTickTime(const tagTRADE_TIME& hours, time32_t now);
// Every field zero but the stamp (t in seconds UTC, the tick store's zone), the price decimals
// (the security's own, else its price decimals), the price, volume and amount rounded, and the
// counts as int16 at offsets 30 and 32.
stg::struTICK MakeCustomIndexTick(const CStk& stk, time32_t t, const CustomIndexSums& sums);
