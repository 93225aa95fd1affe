/*
 * Checks how a market configuration is loaded from XML text and queried afterwards, and how prices
 * are packed into integers or written as fractions. The MarketConfig tests load one fixture file
 * and read the fields, lookups and derived maps of the resulting MKTCFG_V6. The MarketConfigText
 * tests feed short inline documents to Load, for encodings, defaults and damaged input. The
 * PriceFormat tests need no market: they work on plain numbers or on a CMktClassCfg prepared with
 * SetFormat.
 */
#include "BaseObject/MktCfgV6.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "BaseObject/PriceFormat.h"
#include "app/MarketInfo.h"
#include "platform/base/CodePage.h"

namespace {

using namespace std::chrono;

// Binary mode keeps the bytes as they are, since Load has to work out the encoding from them. A
// file that cannot be opened yields an empty string, which Load refuses, so a wrong path shows up
// as a failure in SetUp.
std::string ReadFixture(const std::string& name)
{
    std::ifstream in(std::string(LANWISP_TEST_DATA) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test gets its own freshly loaded m_cfg, so nothing one test does to it reaches another.
class MarketConfig : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no check runs against a
    // configuration that did not load.
    void SetUp() override { ASSERT_TRUE(m_cfg.Load(ReadFixture("mkt_TF.xml"))); }
    MKTCFG_V6 m_cfg;
};

TEST_F(MarketConfig, GeneralFromABig5File)
{
    EXPECT_EQ(m_cfg.m_version, "6.0.3");
    EXPECT_EQ(m_cfg.m_code, "TF");
    EXPECT_EQ(m_cfg.m_name, "台灣期貨交易所");
    EXPECT_EQ(m_cfg.m_shortName, "期");
    EXPECT_EQ(m_cfg.m_mainIndex, "TXF1");
    EXPECT_EQ(m_cfg.m_custom, 0);
    EXPECT_EQ(m_cfg.m_static, 1);
    EXPECT_EQ(m_cfg.m_settlePrice, 1);
    EXPECT_EQ(m_cfg.m_classify, "TAVI-GF");
    EXPECT_EQ(m_cfg.m_depth, 5);
    ASSERT_EQ(m_cfg.m_groups.size(), 2u);
    EXPECT_EQ(m_cfg.m_groups[1].nId, 2);
    EXPECT_EQ(m_cfg.m_groups[1].strName, "價差");
}

TEST_F(MarketConfig, Sessions)
{
    ASSERT_EQ(m_cfg.m_sessions.size(), 4u);
    const CTradeSession* night = m_cfg.FindSession(2);
    ASSERT_NE(night, nullptr);
    ASSERT_TRUE(night->IsTwoSegment());
    // An end earlier than the start means the segment runs past midnight: 15:00 to 05:00 is
    // fourteen hours.
    EXPECT_EQ(night->m_lists[0].definitions[0], std::make_pair(TimeOfDay(hours{15}), TimeOfDay(hours{5})));
    EXPECT_EQ(night->m_lists[1].definitions[0].second, hours{13} + minutes{45});
    EXPECT_EQ(night->m_t1OpenClose, 1);
    EXPECT_EQ(night->m_clearJob, hours{14} + minutes{50});
    EXPECT_EQ(night->m_closeJob, hours{13} + minutes{50});
    EXPECT_EQ(night->m_timeZone, 8);
    const CTradeSession* us = m_cfg.FindSession(4);
    ASSERT_NE(us, nullptr);
    EXPECT_EQ(us->m_dst, 1);
    EXPECT_EQ(us->m_dstAdj, 2);
    EXPECT_FALSE(us->IsTwoSegment());
    // An id that no session carries gives null, so a caller has to test the pointer.
    EXPECT_EQ(m_cfg.FindSession(9), nullptr);
    EXPECT_EQ(m_cfg.m_sessionIds, (std::set<BYTE>{1, 2, 3, 4}));

    // night points to a const session, so Build works on a copy and the loaded one stays as it
    // was.
    CTradeSession day = *night;
    day.Build(20240102, 0, 20240103);
    // 15:00-05:00 gives 840 minutes and 08:45-13:45 another 300, together 1140.
    EXPECT_EQ(day.m_minuteSlots.size(), 1140u);
    EXPECT_EQ(day.m_tradeTime.nSegments, 2);
}

TEST_F(MarketConfig, BlocksAndClasses)
{
    ASSERT_EQ(m_cfg.m_blocks.size(), 5u);
    const CMktBlockCfg& tx = m_cfg.m_blocks[0];
    EXPECT_EQ(tx.m_name, "台指期貨");
    EXPECT_EQ(tx.m_typeClassify, "TXF");
    EXPECT_EQ(tx.m_hotContractDist, 1);
    ASSERT_EQ(tx.m_classes.size(), 2u);
    const CMktClassCfg& future = tx.m_classes[0];
    EXPECT_EQ(future.m_kind, 7);
    EXPECT_EQ(future.m_specialSessionId, 3);
    EXPECT_EQ(future.m_specialWeekdays, (std::set<BYTE>{3}));
    // Session 3 applies on the weekdays in m_specialWeekdays. The Tuesday before keeps session 2,
    // and date 0, which has no weekday, falls back to session 2 as well.
    EXPECT_EQ(future.GetSessionId(20240103), 3);  // a Wednesday
    EXPECT_EQ(future.GetSessionId(20240102), 2);
    EXPECT_EQ(future.GetSessionId(0), 2);
    EXPECT_EQ(tx.m_classes[1].m_kind, 7);

    const CMktBlockCfg& bonds = m_cfg.m_blocks[2];
    ASSERT_EQ(bonds.m_classes.size(), 2u);  // the class with a bad expression is left out
    const CMktClassCfg& zb = bonds.m_classes[0];
    EXPECT_EQ(zb.m_id, 5);
    EXPECT_EQ(zb.m_fractional, 1);
    EXPECT_EQ(zb.m_denominator, 32);
    EXPECT_EQ(zb.m_subStep, 1);
    EXPECT_EQ(zb.m_numeratorText, "0.5");
    EXPECT_EQ(zb.m_strikeEnlarge, 1);
    EXPECT_EQ(zb.m_decimals, 2);
    const CMktClassCfg& zn = bonds.m_classes[1];
    EXPECT_EQ(zn.m_id, 7);
    // Flag 0 with denominator 1 is the state SetFormat leaves after refusing a format: the class
    // is kept and treated as decimal.
    EXPECT_EQ(zn.m_fractional, 0);
    EXPECT_EQ(zn.m_denominator, 1);
    EXPECT_EQ(zn.m_kind, 4);
    // Neither problem makes Load fail. Each leaves one entry, in this order: the pattern with the
    // unbalanced parenthesis, then the refused price format.
    ASSERT_EQ(m_cfg.GetLoadErrors().size(), 2u);
    EXPECT_NE(m_cfg.GetLoadErrors()[0].find("ZB("), std::string::npos);
    EXPECT_NE(m_cfg.GetLoadErrors()[1].find("0.3/32"), std::string::npos);

    EXPECT_EQ(m_cfg.m_blocks[3].m_classes[0].m_strikeEnlarge, 10);
    EXPECT_EQ(m_cfg.m_blocks[3].m_classes[1].m_kind, 8);
    const CMktClassCfg& stock = m_cfg.m_blocks[4].m_classes[0];
    EXPECT_TRUE(stock.m_specialWeekdays.empty());  // "1" has no "@"
    EXPECT_EQ(stock.m_specialSessionId, 0);
    EXPECT_EQ(stock.GetSessionId(20240103), 1);
    EXPECT_EQ(m_cfg.m_blocks[4].m_defaultStrikeDecimal, 2);
}

TEST_F(MarketConfig, Maps)
{
    // The values are indices into m_blocks, so they depend on the order of the blocks in the file.
    EXPECT_EQ(m_cfg.m_commoMap, (std::map<std::string, int>{{"TX", 0}, {"SP", 1}, {"ZB", 2}, {"TXO", 3}, {"2", 4}}));
    EXPECT_EQ(m_cfg.m_sectorMap, (std::map<int, std::string>{{1, "TX"}, {3, "SP"}, {7, "ZB"}, {8, "TXO"}}));

    // Group 1 blocks by group, sector and id; the spread block of group 2 is not a category.
    EXPECT_EQ(m_cfg.MakeCategoryBlocks(), (std::vector<int>{0, 2, 4, 3}));
    // The inverse of the list above, from block index to position: block 4 comes third in {0, 2,
    // 4, 3} and so maps to 2.
    EXPECT_EQ(m_cfg.m_positionMap, (std::map<int, int>{{0, 0}, {2, 1}, {4, 2}, {3, 3}}));
}

TEST_F(MarketConfig, FindClass)
{
    struct Case {
        const char* code;
        const char* commo;
        // The index of the block in m_blocks, then the id of the class, not its index: {2, 7} is
        // the second class of block 2.
        ClassBinding binding;
    };
    // A given commodity limits the search to its block, so TXFA4 finds nothing under ZB, and an
    // unknown commodity does not widen the search again. The pattern has to cover the whole code:
    // TXFA4X is not bound under TX.
    const Case cases[] = {
        {"TXFA4", "", {0, 1}},       {"TXFA4/TXFB4", "", {0, 2}}, {"SPX", "", {1, 1}},
        {"ZBH4", "", {2, 5}},        {"ZNH4", "", {2, 7}},        {"ZB(", "", {4, 1}},
        {"TXO17000C4", "", {3, 1}},  {"XYZ", "", {4, 1}},         {"XYZ", "TXO", {3, 2}},
        {"ABC", "2", {4, 1}},        {"TXFA4", "ZB", kNoClass},   {"XYZ", "NONE", kNoClass},
        {"TXFA4X", "TX", kNoClass},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_cfg.FindClass(c.code, c.commo), c.binding) << c.code << " " << c.commo;
    ASSERT_NE(m_cfg.GetClass({2, 7}), nullptr);
    EXPECT_EQ(m_cfg.GetClass({2, 7})->m_name, "10年債");
    EXPECT_EQ(m_cfg.GetClass({2, 6}), nullptr);
    EXPECT_EQ(m_cfg.GetClass(kNoClass), nullptr);
}

TEST_F(MarketConfig, CopiesIntoTheDefinitionRow)
{
    tagMARKET_INFO row;
    // Values unlike the file's show that the copy overwrites what the row already held.
    row.strCode = "XX";
    row.nBidCallNum = 3;
    m_cfg.CopyToMarketInfo(row);
    EXPECT_EQ(row.strCode, "TF");
    EXPECT_EQ(row.strName, "台灣期貨交易所");
    EXPECT_EQ(row.strShortName, "期");
    EXPECT_EQ(row.strMainIndex, "TXF1");
    EXPECT_EQ(row.nBidCallNum, 5);
}

// Blocks a and b share group, sector and id, so of these only index 1 is kept. Block c, at index
// 2, sorts before it because its id 1 is lower than 4, which gives {2, 1}.
TEST(MarketConfigText, LaterBlockOfOneKeyWins)
{
    MKTCFG_V6 cfg;
    ASSERT_TRUE(cfg.Load("<root><block_list>"
                         "<block id='4' name='a' sector='2' group='1'/>"
                         "<block id='4' name='b' sector='2' group='1'/>"
                         "<block id='1' name='c' sector='2' group='1'/>"
                         "</block_list></root>"));
    EXPECT_EQ(cfg.MakeCategoryBlocks(), (std::vector<int>{2, 1}));
    EXPECT_EQ(cfg.m_positionMap, (std::map<int, int>{{2, 0}, {1, 1}}));
    // The text has no general element, so this is the default depth and not a value read.
    EXPECT_EQ(cfg.m_depth, 5);
}

TEST(MarketConfigText, EncodingsAndDamage)
{
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><general label=\"TW\" name=\"臺灣證券交易所\"/></root>";
    MKTCFG_V6 cfg;
    ASSERT_TRUE(cfg.Load(utf8));
    EXPECT_EQ(cfg.m_name, "臺灣證券交易所");
    // Undeclared bytes that are not UTF-8 are the code page 950 the Windows program writes.
    ASSERT_TRUE(cfg.Load(Utf8ToCp950("<root><general name=\"臺灣證券交易所\"/></root>")));
    EXPECT_EQ(cfg.m_name, "臺灣證券交易所");
    // This document has no label, and the TW of the load before is gone: Load starts from a
    // cleared state.
    EXPECT_EQ(cfg.m_code, "");
    ASSERT_TRUE(cfg.Load("\xEF\xBB\xBF" + utf8));
    EXPECT_EQ(cfg.m_code, "TW");
    EXPECT_EQ(cfg.m_name, "臺灣證券交易所");

    EXPECT_FALSE(cfg.Load("<root><general"));
    // A failed load leaves the configuration empty instead of keeping the last good one.
    EXPECT_TRUE(cfg.m_blocks.empty());
    EXPECT_TRUE(cfg.m_name.empty());
    EXPECT_FALSE(cfg.Load(""));
    EXPECT_FALSE(cfg.Load("<other/>"));
    // Three loads in a row have failed, yet there is one entry, because each Load drops the errors
    // of the one before.
    EXPECT_EQ(cfg.GetLoadErrors().size(), 1u);
}

// Session 5 has no first list, so its trade_t1 is dropped and t1_openclose falls to 0. In session
// 6 the trailing semicolon adds no third segment.
TEST(MarketConfigText, SessionAttributes)
{
    MKTCFG_V6 cfg;
    ASSERT_TRUE(cfg.Load("<root><openclose_list>"
                         "<openclose id='5' trade_t0='' trade_t1='8:45-13:45' t1_openclose='1'/>"
                         "<openclose id='6' trade_t0='9:00-11:30;13:00-15:00;' trade_t1='' t1_openclose='3' dst='EUR'"
                         " dst_open_shift_extra='30' timezone='-5'/>"
                         "</openclose_list></root>"));
    ASSERT_EQ(cfg.m_sessions.size(), 2u);
    EXPECT_EQ(cfg.m_sessions[0].m_lists.size(), 1u);  // the second list needs a first
    EXPECT_TRUE(cfg.m_sessions[0].m_lists[0].definitions.empty());
    EXPECT_EQ(cfg.m_sessions[0].m_t1OpenClose, 0);
    EXPECT_EQ(cfg.m_sessions[0].m_timeZone, 0);
    const CTradeSession& europe = cfg.m_sessions[1];
    EXPECT_EQ(europe.m_lists[0].definitions.size(), 2u);
    EXPECT_EQ(europe.m_t1OpenClose, 0);
    EXPECT_EQ(europe.m_dst, 2);
    EXPECT_EQ(europe.m_dstOpenShiftExtra, 30);
    EXPECT_EQ(europe.m_timeZone, -5);
}

TEST(PriceFormat, EncodePrice)
{
    struct Case {
        double price;
        BYTE code;
        LONG encoded;
    };
    // The numerator follows the whole part: 101.75 is 101 and 24/32, so 10124, or 101 and 3/4, so
    // 1013. With 0 as the second argument the price is decimal: 12.25 is 122.5 tenths, rounded
    // away from zero to 123. A price too large for the result stops at the highest 32-bit value.
    const Case cases[] = {
        {101.75, MakePriceCode(2, 5), 10124},    {101.75, MakePriceCode(3, 5), 101240},
        {-101.75, MakePriceCode(2, 5), -10124},  {101.765625, MakePriceCode(3, 5), 101244},
        {101.765625, MakePriceCode(2, 5), 10124}, {101.75, MakePriceCode(2, 2), 1013},
        {101.5625, MakePriceCode(2, 4), 10109},  {12.25, MakePriceCode(1, 0), 123},
        {-12.25, MakePriceCode(1, 0), -123},     {612.5, MakePriceCode(2, 0), 61250},
        {1e12, MakePriceCode(2, 0), 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodePrice(c.price, c.code), c.encoded) << c.price << " " << int(c.code);
}

TEST(PriceFormat, FractionalTexts)
{
    CMktClassCfg whole32;
    ASSERT_TRUE(whole32.SetFormat("1/32"));
    CMktClassCfg half32;
    ASSERT_TRUE(half32.SetFormat("0.5/32"));
    CMktClassCfg quarters;
    ASSERT_TRUE(quarters.SetFormat("1/4"));
    struct Case {
        const CMktClassCfg* cls;
        double price;
        int gap;
        const char* text;
    };
    // 101.765625 is 101 and 24.5/32. Formats with half steps pad the numerator, hence the blank
    // before 0.5/32. A whole part of 0 is left out and its sign moves to the fraction, while a
    // price that rounds to zero loses the sign. A gap of 20 is cut down.
    const Case cases[] = {
        {&whole32, 101.5, 1, "101 16/32"},   {&whole32, -101.5, 1, "-101 16/32"},
        {&whole32, 101.75, 1, "101 24/32"},  {&whole32, 101.0, 1, "101"},
        {&whole32, -101.0, 1, "-101"},       {&whole32, 0.5, 1, "16/32"},
        {&whole32, -0.5, 1, "-16/32"},       {&whole32, 101.5, 0, "10116/32"},
        {&whole32, 101.5, 20, "101        16/32"}, {&whole32, -0.0001, 1, "0"},
        {&half32, 101.765625, 1, "101 24.5/32"}, {&half32, 0.015625, 1, " 0.5/32"},
        {&half32, -101.765625, 2, "-101  24.5/32"}, {&quarters, 101.75, 1, "101 3/4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFracPrice(*c.cls, c.price, c.gap), c.text) << c.price;
}

TEST(PriceFormat, WholeAndFractionParts)
{
    CMktClassCfg whole32;
    ASSERT_TRUE(whole32.SetFormat("1/32"));
    const CMktClassCfg decimal;
    EXPECT_EQ(GetPriceIntPart(-101.75), -101.0f);
    // A price this close to the next whole number counts as that number. GetPriceFracPart gives 0
    // for it, so the two parts still add up to 3.
    EXPECT_EQ(GetPriceIntPart(2.9999), 3.0f);
    EXPECT_EQ(GetPriceFracPart(whole32, 101.75), 24.0f);
    EXPECT_EQ(GetPriceFracPart(whole32, -101.75), -24.0f);
    EXPECT_EQ(GetPriceFracPart(decimal, 101.75), 0.75f);
    EXPECT_EQ(GetPriceFracPart(decimal, 2.9999), 0.0f);
}

TEST(PriceFormat, Formats)
{
    CMktClassCfg cls;
    const std::pair<const char*, int> subSteps[] = {{"1/32", 0}, {"0.5/32", 1}, {"0.25/32", 2}, {"0.125/32", 3}};
    for (const auto& [text, subStep] : subSteps) {
        ASSERT_TRUE(cls.SetFormat(text));
        EXPECT_EQ(cls.m_subStep, subStep);
        EXPECT_EQ(cls.m_fractional, 1);
    }
    // cls still holds the 0.125/32 format at this point, so the checks show that a refusal clears
    // the old format.
    for (const char* refused : {"0.3/32", "1/0", "1/x"}) {
        EXPECT_FALSE(cls.SetFormat(refused));
        EXPECT_EQ(cls.m_fractional, 0);
        EXPECT_EQ(cls.m_denominator, 1);
        EXPECT_TRUE(cls.m_numeratorText.empty());
    }
    EXPECT_TRUE(cls.SetFormat(""));
    EXPECT_EQ(cls.m_fractional, 0);
    EXPECT_EQ(CMktClassCfg::KindFromTypeText("選擇權"), 10);
    EXPECT_EQ(CMktClassCfg::KindFromTypeText("WARRANT"), 11);
    EXPECT_EQ(CMktClassCfg::KindFromTypeText("現貨"), 9);
    EXPECT_EQ(CMktClassCfg::KindFromTypeText(""), 8);
}

}  // namespace
