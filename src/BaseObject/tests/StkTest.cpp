/*
 * Drives one CStk at a time through its identity texts, kind, display code, finance record, marks
 * and cached series, and compares each answer with a worked value. A CFakeStkMarket on the stack
 * is what the security finds as its market, so a test puts a category, a code or a configuration
 * into the fake and reads the effect back through the security. OneClassConfig supplies that
 * configuration, and a class binding then ties the security to its one class. The cache tests
 * cover ownership instead: readers get copies, and the auxiliary series fill once until they are
 * cleared.
 */
#include "BaseObject/Stk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/StkHisData.h"
#include "FakeStkMarket.h"

namespace {

// A configuration of one block whose class 1 has the kind.
std::shared_ptr<MKTCFG_V6> OneClassConfig(int kind, const std::string& commo = "TXO", const std::string& classify = "")
{
    // The binding pair (0, 1) used below finds this class: 0 is the position of the block in
    // m_blocks and 1 is the m_id of the class, not its position.
    auto config = std::make_shared<MKTCFG_V6>();
    CMktBlockCfg block;
    block.m_commo = commo;
    block.m_typeClassify = "Z";
    CMktClassCfg cls;
    cls.m_id = 1;
    cls.m_kind = kind;
    cls.m_decimals = 1;
    block.m_classes.push_back(cls);
    config->m_blocks.push_back(block);
    config->m_classify = classify;
    return config;
}

// The rank of the special characters beats the byte order. By bytes "TXFA1/B1" would come before
// "TXFB1", but the slash puts it last; "A/B" and "A/C" share a rank, so their bytes decide. The
// result is exactly -1, 0 or 1.
TEST(CompareStkCode, SlashLastThenPlusThenBytes)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    } const cases[] = {
        {"TXFA1/B1", "TXFB1", 1}, {"TXFB1", "TXFA1/B1", -1}, {"ABC+", "ABD", 1},  {"ABD", "ABC+", -1},
        {"1101", "1101+", -1},    {"1101+", "1101/1102", -1}, {"1101", "1102", -1}, {"2330", "2330", 0},
        {"A/B", "A/C", -1},       {"B+", "A+", 1},            {"", "0", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(CompareStkCode(c.a, c.b), c.order) << c.a << " " << c.b;
}

// Overlong texts are cut, not refused. Of 26 letters the code keeps 20, the name keeps 16 two-byte
// characters (32 bytes), and the short name keeps 7 of 8.
TEST(Stk, IdentityTextsKeepTheirByteLimits)
{
    CStk stk;
    stk.SetCode("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(stk.GetCode(), "ABCDEFGHIJKLMNOPQRST");
    stk.SetName("台灣積體電路製造股份有限公司台積電");  // 17 characters, 34 bytes in code page 950
    EXPECT_EQ(stk.GetName(), "台灣積體電路製造股份有限公司台積");
    stk.SetShortName("TSMCABCD");
    EXPECT_EQ(stk.GetShortName(), "TSMCABC");
}

TEST(Stk, LabelAndMarket)
{
    CStk stk;
    stk.SetCode("2330");
    EXPECT_EQ(stk.GetMarket(), nullptr);
    EXPECT_EQ(stk.GetStkLabel(), "2330");
    CFakeStkMarket market;
    // The security was created before the market and still finds it, so the lookup happens at each
    // call through the market index, here 0.
    EXPECT_EQ(stk.GetMarket(), &market);
    EXPECT_EQ(stk.GetStkLabel(), "TW2330");
    EXPECT_EQ(stk.GetStkLabelString(), "TW2330");
    stk.SetMarketIndex(1);
    EXPECT_EQ(stk.GetMarket(), nullptr);
}

TEST(Stk, AViewKeepsItsHandleAfterTheStoreDropsIt)
{
    CFakeStkMarket market;
    std::vector<std::shared_ptr<CStk>> store{std::make_shared<CStk>()};
    store[0]->SetCode("2330");
    const std::weak_ptr<CStk> watcher = store[0];
    std::shared_ptr<CStk> view = store[0];
    store.clear();
    ASSERT_FALSE(watcher.expired());
    EXPECT_EQ(view->GetCode(), "2330");
    // The security still hands its own handle to the market's services.
    std::unique_ptr<CStkHisData> bars = std::make_unique<CStkHisData>(1, PERIOD_DAY);
    view->FillAuxCache(bars.get());
    EXPECT_EQ(market.auxFilledFor, view);
    // The fake market kept a handle from the fill. It has to go as well, or the watcher would not
    // expire when the view is released.
    market.auxFilledFor.reset();
    view.reset();
    EXPECT_TRUE(watcher.expired());
}

TEST(Stk, KindComesFromTheClassOrTheCategory)
{
    CFakeStkMarket market;
    market.categories[4] = tagSTK_CATEGORY{STK_KIND_WARRANT, 1000, 2};
    CStk stk;
    stk.SetCategoryKey(4);
    EXPECT_EQ(stk.GetKind(), STK_KIND_WARRANT);
    market.config = OneClassConfig(STK_KIND_OPTION);
    // The category key 4 stays set from here on, so the next answers show that a class binding
    // takes precedence over the category.
    stk.SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
    EXPECT_EQ(stk.GetKind(), STK_KIND_OPTION);
    ASSERT_NE(stk.GetClassEntry(), nullptr);
    EXPECT_EQ(stk.GetClassInfo(), &market.config->m_blocks[0].m_classes[0]);
    // There is no block 3. The unresolved binding gives STK_KIND_OTHER and does not fall back to
    // the warrant kind of category 4.
    stk.SetClassBinding(std::make_shared<std::pair<int, int>>(3, 1));
    EXPECT_EQ(stk.GetClassEntry(), nullptr);
    EXPECT_EQ(stk.GetKind(), STK_KIND_OTHER);
}

struct DisplayCase {
    const char* code;
    const char* shown;
};

// The month letter and the last digit move ahead of the strike, and a C or P follows it. Letters A
// to L stay and give C; M to X go back twelve places and give P, so X3 becomes 3L...P. Y lies
// outside both ranges and leaves the code as it is, while a trailing plus is kept at the end.
TEST(Stk, DisplayCodeOfOptions)
{
    CFakeStkMarket market;
    market.code = "OP";
    market.config = OneClassConfig(STK_KIND_OPTION);
    CStk stk;
    stk.AddFlags(STK_FLAG_FUTURES);
    stk.SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
    const DisplayCase cases[] = {
        {"TXO17000X3", "TXO3L17000P"}, {"TXO17000L3", "TXO3L17000C"}, {"TXO9500A4+", "TXO4A9500C+"},
        {"TXO9500M4+", "TXO4A9500P+"}, {"TXO17000Y3", "TXO17000Y3"}, {"TXO1", "TXO1"},
    };
    for (const DisplayCase& c : cases) {
        stk.SetCode(c.code);
        EXPECT_EQ(stk.GetDisplayCode(), c.shown) << c.code;
    }
    // Another market, or a security without class, shows its code.
    stk.SetCode("TXO17000X3");
    market.code = "TF";
    EXPECT_EQ(stk.GetDisplayCode(), "TXO17000X3");
    market.code = "OP";
    stk.SetClassBinding(nullptr);
    EXPECT_EQ(stk.GetDisplayCode(), "TXO17000X3");
}

// The shown text joins the class type "Z", the market code "TF" and "TXF" with the rearranged rest
// of the code. A single character gets "00" in front (A to 00A), a character before two digits
// moves behind them (412 to 124), and 4A2 or an empty rest is left alone.
TEST(Stk, DisplayCodeOfTheFeedFormat)
{
    CFakeStkMarket market;
    market.code = "TF";
    market.config = OneClassConfig(STK_KIND_FUTURE, "TXF", "TAVI-GF");
    CStk stk;
    stk.SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
    const DisplayCase cases[] = {{"TXFA", "ZTFTXF00A"}, {"TXF412", "ZTFTXF124"}, {"TXFA12", "ZTFTXF12A"},
                                 {"TXF4A2", "ZTFTXF4A2"}, {"TXF", "ZTFTXF"}};
    for (const DisplayCase& c : cases) {
        stk.SetCode(c.code);
        EXPECT_EQ(stk.GetDisplayCode(), c.shown) << c.code;
    }
}

// Value ids are not array positions: id 1 reads fValue[0], id 99 reads fValue[55], and id -5 gives
// year and month of the record's time, 202309 for 15 September 2023. Without an own record the ids
// asked here give 0.
TEST(Stk, FinanceValues)
{
    CStk stk;
    EXPECT_FALSE(stk.HasOwnFinance());
    EXPECT_EQ(stk.GetFinanceValue(1), 0);
    EXPECT_EQ(stk.GetFinanceValue(0), 0);
    tagFINANCE_DATA finance{};
    finance.time = MakeTime(20230915, 120000);
    finance.fValue[0] = 25000;
    finance.fValue[55] = 7.5f;
    stk.SetFinance(finance);
    EXPECT_TRUE(stk.HasOwnFinance());
    EXPECT_EQ(stk.GetFinanceValue(1), 25000);
    EXPECT_EQ(stk.GetFinanceValue(-5), 202309);
    EXPECT_EQ(stk.GetFinanceValue(99), 7.5f);
    EXPECT_EQ(kEmptyFinanceData.fValue[0], 0);  // the shared record is never written
    finance.time = 86400;
    stk.SetFinance(finance);
    EXPECT_EQ(stk.GetFinanceValue(0), 0);
}

// The mark shares one word with other bits. Setting it to 0 must clear the mark alone and leave
// kStkDayMarker standing.
TEST(Stk, MarkKeepsTheBitsAboveIt)
{
    CStk stk;
    stk.SetMarkWord(kStkDayMarker);
    stk.SetMark(10);
    EXPECT_EQ(stk.GetMark(), 10);
    EXPECT_EQ(stk.GetMarkWord(), kStkDayMarker | 10);
    stk.SetMark(0);
    EXPECT_EQ(stk.GetMarkWord(), kStkDayMarker);
}

TEST(Stk, CachesHandOutCopies)
{
    CStk stk;
    EXPECT_EQ(stk.GetDayHisData(), nullptr);
    auto bars = std::make_unique<CStkHisData>(3, PERIOD_DAY);
    (*bars)[2].fClose = 42;
    stk.SetDayHisData(std::move(bars));
    std::shared_ptr<CStkHisData> copy = stk.GetDayHisData();
    ASSERT_NE(copy, nullptr);
    (*copy)[2].fClose = 1;
    // A fresh read still gives 42, so the write to the earlier copy did not reach the stored bars.
    EXPECT_EQ((*stk.GetDayHisData())[2].fClose, 42);
    stk.SetDayHisData(nullptr);
    EXPECT_EQ(stk.GetDayHisData(), nullptr);

    stk.SetMin5HisData(std::make_unique<CStkHisData>(2, PERIOD_MIN5));
    EXPECT_EQ(stk.GetMin5HisData()->GetCount(), 2);
}

TEST(Stk, CachesServeReadersOnOtherThreads)
{
    CStk stk;
    std::thread reader([&stk] {
        for (int i = 0; i < 2000; ++i) {
            // The reader may run before the first series is stored, so null is a valid answer.
            // Once there is a series, its copy must hold all four bars even while the other thread
            // replaces it.
            if (const auto bars = stk.GetDayHisData()) {
                EXPECT_EQ(bars->GetCount(), 4);
            }
        }
    });
    for (int i = 0; i < 2000; ++i) stk.SetDayHisData(std::make_unique<CStkHisData>(4, PERIOD_DAY));
    reader.join();
}

TEST(Stk, AuxiliarySeriesFillOnce)
{
    CFakeStkMarket market;
    // Held by a shared_ptr because the fill passes the security's own handle to the market.
    const auto stk = std::make_shared<CStk>();
    const CStkHisData bars(2, PERIOD_DAY);
    EXPECT_EQ(stk->FillAuxCache(&bars), 1);
    EXPECT_TRUE(stk->IsAuxCacheFilled());
    EXPECT_EQ(stk->FillAuxCache(&bars), 0);
    stk->GetAuxSeries(3).nIndex = 7;
    stk->ClearHisCache();
    EXPECT_FALSE(stk->IsAuxCacheFilled());
    EXPECT_EQ(stk->GetAuxSeries(3).nIndex, -1);
    // A series without bars must not mark the cache as filled, or a later call with real bars
    // would return 0 and do nothing.
    const CStkHisData empty;
    EXPECT_EQ(stk->FillAuxCache(&empty), 0);
    EXPECT_FALSE(stk->IsAuxCacheFilled());
}

TEST(Stk, ExtensionMapIsCopiedOut)
{
    CStk stk;
    CStk::ExtMap map;
    map["A1"] = CStk::ExtEntry{2, {9801, 9802}};
    stk.SetExtMap(map);
    CStk::ExtMap out;
    stk.CopyExtMap(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out["A1"].brokers.size(), 2u);
}

// The stored flag of 0 shows through once the security is a future; before that the answer is 1
// whatever was set.
TEST(Stk, AveragePriceFlagCountsForFuturesOnly)
{
    CStk stk;
    stk.SetHasAvgPrice(0);
    EXPECT_EQ(stk.HasAvgPrice(), 1);
    stk.AddFlags(STK_FLAG_FUTURES);
    EXPECT_EQ(stk.HasAvgPrice(), 0);
}

TEST(Stk, FreeEntrustKeepsOrDropsTheLatestRecord)
{
    CStk stk;
    stk.GetEntrust();  // no market: only the latest record
    ASSERT_NE(stk.GetEntrustLatest(), nullptr);
    EXPECT_EQ(stk.GetEntrustLatest()[35], 0);
    stk.FreeEntrust(false);
    EXPECT_NE(stk.GetEntrustLatest(), nullptr);
    stk.FreeEntrust(true);
    EXPECT_EQ(stk.GetEntrustLatest(), nullptr);
}

}  // namespace
