#include "quotedriver/StorePeriodKind.h"

#include <gtest/gtest.h>

TEST(StorePeriodKind, EveryPeriodKindAndTheStoredKindItIsBuiltFrom)
{
    const int stored[] = {0, 1, 2, 3, 4, 4, 4, 4, 8, 8, 8, 8, 8, 13, 14};
    for (int kind = 1; kind <= 14; ++kind)
        EXPECT_EQ(GetStorePeriodKind(kind), stored[kind]) << kind;
}
