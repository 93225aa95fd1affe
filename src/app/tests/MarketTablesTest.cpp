#include "app/MarketTables.h"

#include "InstallationTest.h"

namespace {

TEST(MarketTables, TypeMaskGivesTheFirstMatchingSubType)
{
    const std::string sh =
        "#@####,0;0000##,0;000300,0;0001##,0;0009##,0;8#####,0;9#####,2;580###,5;58####,6;5#####,3;"
        "0#####,4;1#####,4;7#####,6;2#####,6;6#####,1;";
    struct Case { std::string mask; const char* code; int subTypes; int expected; };
    const std::string hk = "@@@****,0;0###,1;10##,1;8###,2;25##,3;29##,4;9###,4;14##,5;40##,6;******,1";
    const Case cases[] = {
        {sh, "600000", 7, 1},     // 6#####
        {sh, "000001", 7, 0},     // 0000##
        {sh, "1A0001", 7, 0},     // #@####
        {sh, "900901", 7, 2},
        {sh, "580001", 7, 5},     // 580### before 58####
        {sh, "581001", 7, 6},
        {sh, "500001", 7, 3},
        {sh, "010001", 7, 4},
        {sh, "60000", 7, 1},      // a shorter code matches a longer pattern
        {sh, "6000001", 7, -1},   // no pattern is long enough
        {sh, "ABCDEF", 7, -1},
        {hk, "HSI", 7, 0},
        {hk, "0005", 7, 1},
        {hk, "2828", 7, 1},       // ******
        {hk, "8001", 7, 2},
        {kCustomIndexTypeMask, "IA01", 2, 1},
        {kCustomIndexTypeMask, "AB01", 2, 0},
        {kCustomIndexTypeMask, "I101", 2, -1},
        {"US**,0;@@US,0;******,1", "EURJPY", 1, 0},  // index 1 is outside one sub-type: sub-type 0
        {"", "2330", 1, -1},
        {",3;****,2", "2330", 3, 2},  // an empty pattern never matches
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetTypeMaskSubType(c.mask, c.code, c.subTypes), c.expected) << c.mask << " " << c.code;
}

class MarketTablesTest : public CInstallationTest {};

TEST_F(MarketTablesTest, DefaultRowsAndBuiltinDefinitions)
{
    g_nTimeZoneHours = -5;
    InitMarketTables(Markets());
    g_nTimeZoneHours = 8;
    ASSERT_EQ(Markets().Infos.size(), static_cast<size_t>(kMaxMarkets));
    const tagMARKET_INFO& row = Markets().Infos[59];
    EXPECT_EQ(row.nTimeZone, -5);
    EXPECT_EQ(row.nSessionCount, 6);
    EXPECT_EQ(row.nOpenTime[1], 1300);
    EXPECT_EQ(row.nCloseTime[1], 1500);
    EXPECT_EQ(row.nOpenTime[2], 0);
    EXPECT_EQ(row.strName, "未知市場");
    EXPECT_EQ(row.nBidCallNum, 3);
    EXPECT_EQ(row.nNameLen, 18);

    EXPECT_EQ(Markets().BuiltinMarkets.size(), 21u);
    const tagMARKET_INFO& sq = Markets().BuiltinMarkets.at("SQ");
    EXPECT_EQ(sq.nSessionCount, 6);
    EXPECT_EQ(sq.nOpenTime[3], 1420);
    EXPECT_EQ(sq.nCloseTime[3], 1500);
    EXPECT_EQ(sq.nOpenTime[4], 0);
    EXPECT_EQ(sq.strTypeMask, "au****,1;******,0");
    EXPECT_EQ(Markets().BuiltinMarkets.at("HK").strMainIndex, "HSI");
    EXPECT_EQ(Markets().BuiltinMarkets.at("CX").strShortName, "CME");
    EXPECT_EQ(Markets().BuiltinMarkets.at("CB").nTimeZone, -6);
    EXPECT_EQ(Markets().BuiltinMarkets.at("WP").nCloseTime[0], 24);
    EXPECT_EQ(Markets().BuiltinMarkets.at("NM").nBidCallNum, 0);
    EXPECT_EQ(Markets().BuiltinMarkets.at("SG").strName, "SGX新加坡期貨");
    EXPECT_EQ(Markets().BuiltinMarkets.at("SG").strForbiden, "");

    EXPECT_EQ(GetBuiltinSessionLimit("SH", 6), 2);
    EXPECT_EQ(GetBuiltinSessionLimit("SQ", 6), 4);
    EXPECT_EQ(GetBuiltinSessionLimit("ZZ", 6), 3);
    EXPECT_EQ(GetBuiltinSessionLimit("JP", 2), 2);

    InitMarketCodeList(Markets());
    EXPECT_EQ(Markets().MainMarketCodes, "TW;TO;TF;OP;SF;WH;ID");
    EXPECT_EQ(Markets().MainMarketCodeArray.size(), 7u);
}

}  // namespace
