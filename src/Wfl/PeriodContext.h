// The period context of a formula run: the user's length of the period when it is a multi-day,
// multi-minute or multi-second period. The runner adds the period's display text.
#pragma once

#include <cstdint>

// The user's period lengths from the option store (read, never written here).
struct tagPERIOD_LENGTHS {
    std::int32_t nMultiDay = 5;
    std::int32_t nMultiMin = 45;
    std::int32_t nMultiSec = 0;
};

// The length setting for period kind 12 (multi-day), 13 (multi-minute), 14 (multi-second);
// 0 for every other kind.
int GetPeriodContextValue(int periodKind, const tagPERIOD_LENGTHS& lengths);
