#include "BaseObject/StkMarket.h"

#include <gtest/gtest.h>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "BaseObject/TradeDayTime.h"
#include "BaseObject/TradeSession.h"
#include "MarketTestSupport.h"
#include "platform/base/CodePage.h"

namespace {

constexpr int kToday = 20240306;  // a Wednesday

TEST(StkMarket, NewMarketHasTwoEmptySessionsAndTodaysTradingDate)
{
    CFixedClock clock(MakeTime(kToday, 101500));
    CStkData store;
    CStkMarket market(store);
    EXPECT_EQ(market.GetTradeTime()->nSegments, 2);
    EXPECT_EQ(market.GetTradeTime()->wHhmm[0][0], 0);
    EXPECT_EQ(market.GetTradeDate(), MakeTime(kToday, 0));
    EXPECT_FALSE(market.IsTaviFormat());
    EXPECT_EQ(market.GetConfig(), nullptr);
    EXPECT_EQ(market.m_nNoConfig, 1);
}

TEST(StkMarket, ExcludedCodes)
{
    CStkData store;
    CStkMarket market(store);
    EXPECT_FALSE(market.IsExcludedCode("2330"));
    market.m_excludedMasks = {"00##", "@@"};
    EXPECT_TRUE(market.IsExcludedCode("0050"));
    EXPECT_FALSE(market.IsExcludedCode("00501"));  // the mask is shorter than the code
    EXPECT_TRUE(market.IsExcludedCode("AB"));
    EXPECT_FALSE(market.IsExcludedCode("A1"));
}

TEST(StkMarket, CfgStrings)
{
    CStkData store;
    CStkMarket market(store);
    EXPECT_EQ(market.GetCfgString(7), "");
    market.SetCfgString(7, "a");
    market.SetCfgString(7, "b");
    EXPECT_EQ(market.GetCfgString(7), "b");
}

TEST(StkMarket, TradeDateFollowsNightHours)
{
    CStkData store;
    CStkMarket market(store);
    tagTRADE_TIME& hours = *market.GetTradeTime();
    hours.nSegments = 1;
    hours.wHhmm[0][0] = 1500;
    hours.wHhmm[0][1] = 500;
    ASSERT_TRUE(market.SetTradeDate(MakeTime(kToday, 13000)));
    EXPECT_EQ(market.GetTradeDate(), MakeTime(kToday - 1, 0));
    EXPECT_EQ(hours.tTimes[0][0], MakeTime(kToday - 1, 150000));
    ASSERT_TRUE(market.SetTradeDate(MakeTime(kToday, 160000)));
    EXPECT_EQ(market.GetTradeDate(), MakeTime(kToday, 0));
    EXPECT_FALSE(market.SetTradeDate(-5));
    EXPECT_EQ(market.GetTradeDate(), MakeTime(kToday, 0));
}

TEST(StkMarket, OldTradingDaysArePurgedAfter120Hours)
{
    CStkData store;
    CStkMarket market(store);
    auto config = std::make_shared<MKTCFG_V6>();
    for (int date : {20240229, 20240301, 20240305})
        config->m_tradeDays[{1, date}] = std::make_shared<CTradeSession>();
    market.SetConfig(config);
    market.PurgeOldTradeDays(kToday);
    EXPECT_EQ(config->m_tradeDays.size(), 2u);
    EXPECT_EQ(config->m_tradeDays.count({1, 20240229}), 0u);
    EXPECT_TRUE(market.IsFilesChanged());
}

TEST(StkMarket, EntrustsOfTheIndexSecurities)
{
    CTestHisLink link;
    CStkData store;
    CStkMarket market(store);
    market.InitEntrusts();
    ASSERT_NE(market.GetMarketEntrust(), nullptr);
    ASSERT_NE(market.GetMarketEntrustRecord(), nullptr);
    market.ReleaseEntrusts(false);
    EXPECT_EQ(market.GetMarketEntrust(), nullptr);
    EXPECT_NE(market.GetMarketEntrustRecord(), nullptr);
    market.ReleaseEntrusts(true);
    EXPECT_EQ(market.GetMarketEntrustRecord(), nullptr);
}

class MarketOfStore : public ::testing::Test {
protected:
    CTempInstall m_install;
    CTestStore m_store{m_install};
    CStkMarket& TW() { return m_store.Market("TW"); }
    StkHandle Add(const char* code, float change, float last, float limitUp = 0, float limitDown = 0)
    {
        StkHandle stk = m_store->AddStk(&TW(), code, code, {});
        tagSTK_REPORT& r = stk->GetReport();
        r.fChange = change;
        r.fLast = last;
        r.fLimitUp = limitUp;
        r.fLimitDown = limitDown;
        return stk;
    }
};

TEST_F(MarketOfStore, StatisticsCountTheSecondBlock)
{
    Add("1000", 5, 100);  // the index, in block 0
    Add("1101", 1, 11, 11);         // limit-up rise
    Add("1102", 1, 10, 11);         // rise
    Add("1103", -1, 9, 0, 9);       // limit-down fall
    Add("1104", 0, 10);             // unchanged
    Add("1105", 0, 0);              // untraded
    Add("B001", 1, 10);             // a rise of another block
    tagSTK_REPORT quote{};
    quote.fBidVolumeSum = 30;
    quote.fAskVolumeSum = 10;
    TW().CalcMarketStats(&quote);
    const float expected[6] = {2, 1, 1, 1, 1, 1};  // words 25, 26, 27, 31, 32, 33
    const float got[6] = {quote.fBuyVolume[0], quote.fBuyVolume[1], quote.fBuyVolume[2],
                          quote.fSellVolume[0], quote.fSellVolume[1], quote.fSellVolume[2]};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], expected[i]) << i;
    EXPECT_FLOAT_EQ(quote.fBidAskDiff, 20);
    EXPECT_FLOAT_EQ(quote.fBidAskRatio, 50);
    const CStkBlock::Stats& stocks = TW().GetType()->GetBlock(1)->GetStats();
    EXPECT_EQ(stocks.wRise, 2);
    EXPECT_EQ(stocks.wFall, 1);
    EXPECT_EQ(stocks.wUnchanged, 1);
    EXPECT_EQ(stocks.wUntraded, 1);
    EXPECT_EQ(TW().GetType()->GetBlock(2)->GetStats().wRise, 1);
    TW().CalcMarketStats(nullptr);
}

TEST_F(MarketOfStore, StatisticsOfASingleBlockTreeAreZero)
{
    CStkMarket& tf = m_store.Market("TF");
    m_store->AddStk(&tf, "X1", "x", {})->GetReport().fChange = 1;
    tagSTK_REPORT quote{};
    tf.CalcMarketStats(&quote);
    EXPECT_EQ(quote.fBuyVolume[0], 0);
    EXPECT_EQ(tf.GetType()->GetBlock(0)->GetStats().wRise, 1);
}

TEST_F(MarketOfStore, NameTable)
{
    Add("1101", 0, 0);
    Add("B001", 0, 0);
    m_store->GetType(0)->GetBlock(2)->AddStk(m_store->FindStk("1101", false), true);  // in two blocks
    const std::string path = m_install.Path() + "/names.txt";
    EXPECT_EQ(TW().ExportNameTable(path), 3);
    EXPECT_EQ(ReadBytes(path), "ZV Name Table\r\nTW\r\n1101\t1101\r\nB001\tB001\r\n1101\t1101\r\n");
    EXPECT_EQ(TW().ExportNameTable(m_install.Path() + "/missing/names.txt"), 0);
}

class ConfiguredMarket : public ::testing::Test {
protected:
    CFixedClock m_clock{MakeTime(kToday, 100000)};
    CFuturesInstall m_install;
    CTestStore m_store{m_install};
    CStkMarket& TF() { return m_store.Market("TF"); }
};

TEST_F(ConfiguredMarket, BuiltFromTheConfiguration)
{
    EXPECT_EQ(TF().GetName(), "台灣期交所");
    EXPECT_EQ(TF().GetShortName(), "期");
    EXPECT_EQ(TF().GetEntrustDepth(), 4);
    EXPECT_EQ(TF().GetMainIndexCode(), "TXF1");
    EXPECT_EQ(m_store.Rows()[1].strName, "台灣期交所");
    CStkType* type = TF().GetType();
    ASSERT_EQ(type, m_store->GetType(1));
    EXPECT_EQ(type->GetKind(), STK_TYPE_MARKET);
    ASSERT_EQ(type->GetBlockCount(), 3);
    EXPECT_EQ(type->GetBlock(0)->GetName(), "台指期貨");
    EXPECT_EQ(type->GetBlock(2)->GetName(), "指數");
    EXPECT_EQ(type->GetBlock(1)->m_nIndexKind, STK_KIND_STOCK);
    // TW's eight blocks took serials 1..8 of the market block counter.
    EXPECT_EQ(type->GetBlock(0)->GetSerial(), 9);
    CStkType* ui = m_store->GetType(2);
    EXPECT_EQ(ui->GetKind(), STK_TYPE_CUSTOM_INDEX);
    ASSERT_EQ(ui->GetBlockCount(), 2);
    EXPECT_EQ(ui->GetBlock(0)->GetKind(), STK_TYPE_CUSTOM_INDEX);
    EXPECT_EQ(ui->GetBlock(1)->GetKind(), STK_TYPE_CUSTOM_INDEX_OTHER);
    EXPECT_EQ(ui->GetBlock(0)->m_nIndexKind, 13);
    EXPECT_EQ(ui->GetBlock(1)->m_nIndexKind, 12);
    EXPECT_EQ(m_store->GetCustomIndexMask(0), "@@##");
    EXPECT_EQ(m_store->GetCustomIndexMarket(), &m_store.Market("UI"));
}

TEST_F(ConfiguredMarket, AddStkExClassifiesByTheConfiguration)
{
    const struct {
        const char* code;
        const char* commo;
        bool added;
        int category, flags;
    } cases[] = {
        {"TXF1", "TX", true, 0, STK_FLAG_FUTURES},
        {"FIMTX8", "TX", true, 0, STK_FLAG_FUTURES},
        {"TXO18000C4", "TXO", true, 1, STK_FLAG_FUTURES},
        {"IX01", "IDX", true, 2, STK_FLAG_INDEX},
        {"SP1", "SP", false, 0, 0},    // a block that is no category block
        {"TXF2", "TXO", false, 0, 0},  // no class of that block takes the code
        {"ZZZ", "TX", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const StkHandle stk = m_store->AddStkEx(&TF(), c.code, c.code, c.commo, {});
        ASSERT_EQ(stk != nullptr, c.added);
        if (!stk) continue;
        EXPECT_EQ(stk->GetCategoryKey(), c.category);
        EXPECT_EQ(stk->GetFlags(), c.flags);
        EXPECT_GE(TF().GetType()->GetBlock(c.category)->FindStk(stk), 0);
        ASSERT_NE(stk->GetTradeTime(), nullptr);
        EXPECT_EQ(stk->GetTradeTime()->wHhmm[0][0], 845);
    }
    EXPECT_EQ(TF().GetStkCount(), 4);
    EXPECT_EQ(TF().GetIndexStk()->GetCode(), "TXF1");
    EXPECT_EQ(TF().m_nNoConfig, 0);
}

TEST_F(ConfiguredMarket, TransientSecurityIsNotStored)
{
    const StkHandle stk = m_store->AddStkEx(&TF(), "TXF9", "x", {}, {});
    ASSERT_NE(stk, nullptr);
    EXPECT_EQ(TF().GetStkCount(), 0);
    EXPECT_EQ(stk->GetFlags(), STK_FLAG_FUTURES);
    const tagSTK_REPORT& r = stk->GetReport();
    EXPECT_EQ(r.fMinutes, 1.0f);
    EXPECT_EQ(r.fPrevClose, 10.0f);
    EXPECT_EQ(r.time, MakeTime(kToday, 0));
    EXPECT_EQ(r.tickTime, MakeTime(kToday, 134500));
}

TEST_F(ConfiguredMarket, Reclassify)
{
    const StkHandle stk = m_store->AddStkEx(&TF(), "TXF1", "x", "TX", {});
    ASSERT_NE(stk, nullptr);
    EXPECT_FALSE(m_store->ReclassifyStk(stk, "SP"));
    EXPECT_FALSE(m_store->ReclassifyStk(stk, "TXO"));
    auto config = TF().GetConfig();
    config->m_blocks[2].m_classes[0].SetRegex("TXF.+");
    ASSERT_TRUE(m_store->ReclassifyStk(stk, "IDX"));
    EXPECT_EQ(stk->GetCategoryKey(), 2);
    EXPECT_EQ(TF().GetType()->GetBlock(0)->FindStk(stk), -1);
    EXPECT_EQ(TF().GetType()->GetBlock(2)->FindStk(stk), 0);
    EXPECT_EQ(stk->GetKind(), STK_KIND_INDEX);
}

TEST(StoreBuild, RememberedBlockAndUnreadableConfiguration)
{
    CTempInstall install;
    install.WriteConfig("TF", "<root><general label=");
    std::vector<tagMARKET_INFO> rows = StandardRows();
    CStkData store;
    store.SetFolders(install.DataFolder(), install.BlockFolder(), install.Path());
    store.m_rememberedBlocks = {"股票"};
    ASSERT_EQ(store.BuildMarkets(rows, 1), 3);
    EXPECT_EQ(store.GetType(0)->GetCurrentBlock(), store.GetType(0)->GetBlock(1));
    CStkMarket* tf = store.GetMarket(1);
    EXPECT_EQ(tf->GetMarketCode(), "TF");  // the row's code stays
    EXPECT_EQ(rows[1].strCode, "TF");
    ASSERT_NE(tf->GetConfig(), nullptr);
    EXPECT_EQ(tf->GetType()->GetBlockCount(), 0);
    EXPECT_EQ(store.AddStkEx(tf, "TXF1", "x", "TX", {}), nullptr);  // no class in an empty configuration
    EXPECT_EQ(store.GetOtherMarketCount(), 1);
    EXPECT_EQ(store.GetFirstOtherMarketBlock(), nullptr);  // the other market's type has no blocks
}

}  // namespace
