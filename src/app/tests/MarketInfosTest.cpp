#include "app/MarketInfos.h"

#include <gtest/gtest.h>

namespace {

TEST(MarketInfos, BuiltEmptyAndHoldRowsByValue)
{
    EXPECT_TRUE(MarketInfos.empty());
    EXPECT_TRUE(BuiltinMarkets.empty());

    tagMARKET_INFO row;
    EXPECT_EQ(row.nSessionCount, 0);
    EXPECT_EQ(row.nCloseTime[5], 0);
    row.strCode = "TW";
    row.nOpenTime[0] = 900;
    BuiltinMarkets[row.strCode] = row;
    row.strCode = "TO";
    EXPECT_EQ(BuiltinMarkets.at("TW").strCode, "TW");
    EXPECT_EQ(BuiltinMarkets.at("TW").nOpenTime[0], 900);
    BuiltinMarkets.clear();
}

}  // namespace
