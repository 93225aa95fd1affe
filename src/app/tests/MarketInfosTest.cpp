/*
 * Checks that a new CMarketInfos is empty and that its map of built-in markets keeps its own copy
 * of a row.
 */
#include "app/MarketInfos.h"

#include <gtest/gtest.h>

namespace {

TEST(MarketInfos, BuiltEmptyAndHoldRowsByValue)
{
    CMarketInfos markets;
    EXPECT_TRUE(markets.Infos.empty());
    EXPECT_TRUE(markets.BuiltinMarkets.empty());
    EXPECT_EQ(markets.MarketCount, 0);
    EXPECT_EQ(markets.NumOtherMarkets, 0);

    tagMARKET_INFO row;
    EXPECT_EQ(row.nSessionCount, 0);
    EXPECT_EQ(row.nCloseTime[5], 0);
    row.strCode = "TW";
    row.nOpenTime[0] = 900;
    markets.BuiltinMarkets[row.strCode] = row;
    // Changing row after the insertion must not reach the stored entry, still found under TW.
    row.strCode = "TO";
    EXPECT_EQ(markets.BuiltinMarkets.at("TW").strCode, "TW");
    EXPECT_EQ(markets.BuiltinMarkets.at("TW").nOpenTime[0], 900);
}

}  // namespace
