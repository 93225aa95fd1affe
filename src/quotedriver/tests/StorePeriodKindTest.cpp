/*
 * Pins which stored bar kind each period kind from 0 to 15 is built from, and how kind 13 follows
 * the custom period settings.
 */
#include "quotedriver/StorePeriodKind.h"

#include <gtest/gtest.h>

#include "foundation/CycleHelpers.h"

TEST(StorePeriodKind, EveryPeriodKindAndTheStoredKindItIsBuiltFrom)
{
    const int stored[] = {8, 2, 2, 3, 4, 4, 4, 4, 8, 8, 8, 8, 8, 4, 2, 8};
    for (int kind = 0; kind <= 15; ++kind)
        EXPECT_EQ(GetStorePeriodKind(kind), stored[kind]) << kind;
}

TEST(StorePeriodKind, TheMultiMinutePeriodTakesFiveMinuteBarsWhereTheyFit)
{
    const tagCUSTOM_PERIODS saved = GetCustomPeriods();
    // With unit 0, counts 45 and 10 divide by five and give kind 4, while 7 and 2 do not and give
    // 3; with unit 1 even 7 gives 4.
    const struct {
        int count;
        int unit;
        int stored;
    } cases[] = {{45, 0, 4}, {7, 0, 3}, {7, 1, 4}, {10, 0, 4}, {2, 0, 3}};
    for (const auto& c : cases) {
        tagCUSTOM_PERIODS periods = saved;
        periods.nMultiMinCount = c.count;
        periods.nMultiMinUnit = c.unit;
        SetCustomPeriods(periods);
        EXPECT_EQ(GetStorePeriodKind(13), c.stored) << c.count << " " << c.unit;
        EXPECT_EQ(GetStorePeriodKind(3), 3);
    }
    SetCustomPeriods(saved);
}
