/*
 * Drives the store through its public calls: adding, finding, classifying and removing securities,
 * walking blocks and types, running custom indices, and keeping the hot-block list in the
 * registry. The tests share a fixture that builds a fresh store on a temporary install, with TW as
 * market 0, TF as market 1 and the custom index market after them. Classification reads the types
 * and masks present at the time of the add, so tests install those first and add securities
 * afterwards. Raw pointers to blocks and indices are taken before ownership moves into the store
 * and are used afterwards to check the results.
 */
#include "BaseObject/StkData.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "MarketTestSupport.h"
#include "foundation/FileHelpers.h"
#include "platform/sys/RegistryStore.h"

namespace {

class StkDataTest : public ::testing::Test {
protected:
    // Has to be declared before m_store: members are built in this order, and the store's
    // initializer uses the install.
    CTempInstall m_install;
    CTestStore m_store{m_install};
    CStkMarket& TW() { return m_store.Market("TW"); }
};

TEST_F(StkDataTest, AddStkRefusals)
{
    // A mask must cover the whole code: 9901 fits 99## and is refused, while 9901+ has a fifth
    // character and passes.
    TW().m_excludedMasks = {"99##"};
    const struct {
        std::string code, name;
        bool added;
    } cases[] = {
        {std::string(18, '7'), "name", true},      // the longest code symbol.dat keeps
        {std::string(19, '7'), "name", false},     // one byte too long, though the market allows 19
        {"2330", std::string(19, 'n'), true},      // the longest name
        {"2331", std::string(20, 'n'), false},
        {"2332", "一二三四五六七八九", true},        // 18 bytes of code page 950
        {"2333", "一二三四五六七八九十", false},     // 20 bytes
        {"9901", "excluded", false},
        {"9901+", "plus", true},           // longer than the mask
        {"", "empty code", false},         // matches every mask, the exclusion mask too
    };
    // Code and name have separate limits, 18 and 19 bytes. The name is measured in code page 950,
    // where a Chinese character takes two bytes, so nine characters (18) fit and ten (20) do not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code + " / " + c.name);
        const StkHandle stk = m_store->AddStk(&TW(), c.code, c.name, {});
        EXPECT_EQ(stk != nullptr, c.added);
        EXPECT_EQ(m_store->FindStkInMarket(c.code, &TW()) != nullptr, c.added);
    }
    // Four rows pass: the 18-digit code, 2330, 2332 and 9901+. Refused rows must leave no trace in
    // the market or in the store-wide list.
    EXPECT_EQ(TW().GetStkCount(), 4);
    EXPECT_EQ(m_store->GetAllStks().size(), 4u);
    EXPECT_TRUE(TW().IsFilesChanged());
}

TEST_F(StkDataTest, AddStkStopsAtTheMarketLimit)
{
    char code[16];
    for (int i = 0; i < kMaxMarketStks; ++i) {
        std::snprintf(code, sizeof(code), "Z%06d", i);
        // An ASSERT, so that the first refused add ends the test instead of repeating the failure
        // for the rest of the loop.
        ASSERT_NE(m_store->AddStk(&TW(), code, "x", "X"), nullptr) << i;
    }
    EXPECT_EQ(m_store->AddStk(&TW(), "Z999999", "x", "X"), nullptr);
    EXPECT_EQ(TW().GetStkCount(), kMaxMarketStks);
}

TEST_F(StkDataTest, CodesSortWithSlashLastThenPlus)
{
    // The codes go in as the reverse of the expected order, so insertion itself has to sort them.
    // In ASCII '+' comes before '/', which puts 1101+ ahead of 1101/1102, and the bare 1101
    // precedes both as their prefix.
    for (const char* code : {"1101/1102", "1101+", "1101", "1100"}) m_store->AddStk(&TW(), code, code, {});
    std::vector<std::string> codes;
    for (const StkHandle& stk : TW().GetStks()) codes.push_back(stk->GetCode());
    EXPECT_EQ(codes, (std::vector<std::string>{"1100", "1101", "1101+", "1101/1102"}));
    codes.clear();
    for (const StkHandle& stk : m_store->GetAllStks()) codes.push_back(stk->GetCode());
    EXPECT_EQ(codes, (std::vector<std::string>{"1100", "1101", "1101+", "1101/1102"}));
    EXPECT_EQ(m_store->FindStk("1101+", false)->GetCode(), "1101+");
}

TEST_F(StkDataTest, LabelsFindTheRightMarket)
{
    const StkHandle tw = m_store->AddStk(&TW(), "X001", "futures on TW", {});
    const StkHandle tf = m_store->AddStk(&m_store.Market("TF"), "X001", "futures on TF", {});
    const StkHandle txf = m_store->AddStk(&m_store.Market("TF"), "TXF1", "台指期", {});
    ASSERT_TRUE(tw && tf && txf);
    EXPECT_EQ(m_store->GetAllStks().size(), 3u);
    // The code alone is ambiguous here, since both markets hold X001; either answer is accepted. A
    // caller that needs a certain market has to use the label, which is the market code followed
    // by the security code.
    const StkHandle byCode = m_store->FindStk("X001", false);
    EXPECT_TRUE(byCode == tw || byCode == tf);
    EXPECT_EQ(m_store->FindStkById("TWX001"), tw);
    EXPECT_EQ(m_store->FindStkById("TFX001"), tf);
    // The longer form puts IF in front and a dot between market and code. The next check replaces
    // the dot with x and must find nothing, so the separator is compared and not just skipped.
    EXPECT_EQ(m_store->FindStkById("IFTF.TXF1"), txf);
    EXPECT_EQ(m_store->FindStkById("IFTFxTXF1"), nullptr);
    // The flag decides whether a label is accepted besides a plain code: the same text finds the
    // security with true and nothing with false.
    EXPECT_EQ(m_store->FindStk("TFTXF1", true), txf);
    EXPECT_EQ(m_store->FindStk("TFTXF1", false), nullptr);
    EXPECT_EQ(m_store->FindStkByName("台指期", nullptr), txf);
    EXPECT_EQ(tf->GetStkLabel(), "TFX001");
}

TEST_F(StkDataTest, ClassificationSetsFlagsAndSystemBlocks)
{
    auto system = std::make_unique<CStkType>("系統板塊", STK_TYPE_SYSTEM);
    // The first kSystemBlockCount blocks get their own index as kind, so a block number in the
    // table below is both position and kind. The two further blocks have the general system kind
    // and must stay empty.
    for (int i = 0; i < kSystemBlockCount + 2; ++i)
        system->AppendBlock(std::make_unique<CStkBlock>("block " + std::to_string(i), i < kSystemBlockCount ? i : STK_TYPE_SYSTEM));
    // Has to happen before the securities are added, because AddStk places them in the system
    // blocks as it classifies them.
    m_store->SetSystemType(m_store->AddType(std::move(system)));
    const struct {
        const char* code;
        int flags;
        int systemBlock;  // -1: none
    } cases[] = {
        {"1000", STK_FLAG_INDEX, 6},  {"2330", 0, 7},  {"B123", 0, -1}, {"W12345", 0, -1},
        {"F123", 0, 8},  {"X123", STK_FLAG_FUTURES, 11}, {"Y123", STK_FLAG_NO_VOLUME, -1},
        {"O123", STK_FLAG_FUTURES, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const StkHandle stk = m_store->AddStk(&TW(), c.code, c.code, {});
        ASSERT_NE(stk, nullptr);
        EXPECT_EQ(stk->GetFlags(), c.flags);
        // Checks membership in the whole system type, not just the expected block. With -1 the
        // comparison is false for all b, so the security must be in none of them.
        for (int b = 0; b < m_store->GetSystemType()->GetBlockCount(); ++b)
            EXPECT_EQ(m_store->GetSystemType()->GetBlock(b)->FindStk(stk) >= 0, b == c.systemBlock) << b;
    }
    EXPECT_EQ(TW().GetIndexStk()->GetCode(), "1000");
    EXPECT_EQ(TW().GetIndexStk()->GetKind(), STK_KIND_INDEX);
    EXPECT_EQ(TW().GetType()->GetBlock(1)->GetStkCount(), 1);  // 2330
}

TEST_F(StkDataTest, RemovedSecurityStaysValidForItsHolders)
{
    const StkHandle index = m_store->AddStk(&TW(), "1000", "加權指數", {});
    const StkHandle view = index;
    // Adding the index already marked the files as changed. Without this reset the check after the
    // removal would pass even if RemoveStk set nothing.
    TW().SetFilesChanged(false);
    m_store->RemoveStk(index);
    EXPECT_EQ(view->GetName(), "加權指數");
    EXPECT_EQ(m_store->FindStk("1000", false), nullptr);
    EXPECT_EQ(TW().GetStkCount(), 0);
    // Removal must also clear the market's own references: the block that listed the security and
    // the market's index pointer, which was set when 1000 was added.
    EXPECT_EQ(TW().GetType()->GetBlock(0)->GetStkCount(), 0);
    EXPECT_EQ(TW().GetIndexStk(), nullptr);
    EXPECT_TRUE(TW().IsFilesChanged());
    // The store keeps the removed object itself, not a copy, as the comparison with the earlier
    // handle shows.
    ASSERT_EQ(m_store->GetRemovedStks().size(), 1u);
    EXPECT_EQ(m_store->GetRemovedStks()[0], view);
}

TEST_F(StkDataTest, GetOrAddStk)
{
    // The variable works in both directions: it passes the market index in and comes back as 1 for
    // a newly added security or 0 for an existing one. It must therefore be set again before the
    // next call.
    int market = TW().GetMarketIndex();
    const StkHandle stk = m_store->GetOrAddStk(market, "2330", "台積電", false);
    ASSERT_NE(stk, nullptr);
    EXPECT_EQ(market, 1);
    // No short name was passed; it is derived from the name.
    EXPECT_EQ(stk->GetShortName(), "TJD");
    market = TW().GetMarketIndex();
    // With the last argument true an existing security keeps its name; with false, as in the call
    // further down, the new name replaces it.
    EXPECT_EQ(m_store->GetOrAddStk(market, "2330", "台灣積體電路", true), stk);
    EXPECT_EQ(market, 0);
    EXPECT_EQ(stk->GetName(), "台積電");
    market = TW().GetMarketIndex();
    m_store->GetOrAddStk(market, "2330", "台灣積電", false);
    EXPECT_EQ(stk->GetName(), "台灣積電");
    market = m_store->GetMarketCount();  // the custom index market
    EXPECT_EQ(m_store->GetOrAddStk(market, "IA01", "x", false), nullptr);
}

// Types: TW (8 blocks), TF (1), the custom index market (2), then a system type with a hot block.
TEST_F(StkDataTest, NextBlockWalksAndWraps)
{
    auto system = std::make_unique<CStkType>("系統板塊", STK_TYPE_SYSTEM);
    // The pointer stays good after the type is moved into the store: moving a unique_ptr hands
    // over ownership and leaves the object where it is.
    CStkBlock* cold = system->AppendBlock(std::make_unique<CStkBlock>("cold", STK_TYPE_SYSTEM));
    CStkBlock* hot = system->AppendBlock(std::make_unique<CStkBlock>("hot", STK_TYPE_SYSTEM));
    m_store->AddType(std::move(system));
    m_store->SetHotBlock(hot, true, false);
    CStkType* tw = m_store->GetType(0);
    CStkType* tf = m_store->GetType(1);
    CStkType* ui = m_store->GetType(2);
    ASSERT_EQ(tw->GetBlockCount(), 8);
    ASSERT_EQ(tf->GetBlockCount(), 1);
    ASSERT_EQ(ui->GetBlockCount(), 2);
    const struct {
        const CStkBlock* from;
        bool hotOnly, wrap;
        const CStkBlock* next;
    } cases[] = {
        {nullptr, false, false, tw->GetBlock(0)},
        {tw->GetBlock(0), true, false, tw->GetBlock(1)},  // a market's own blocks ignore hotOnly
        {tw->GetBlock(7), false, false, tf->GetBlock(0)},
        {tf->GetBlock(0), false, false, ui->GetBlock(0)},
        {tf->GetBlock(0), true, false, hot},
        {ui->GetBlock(0), false, false, ui->GetBlock(1)},
        {ui->GetBlock(1), false, false, cold},
        {cold, true, false, hot},
        {hot, false, false, tw->GetBlock(0)},  // the last block of the last type wraps
        {hot, true, false, tw->GetBlock(0)},
        {ui->GetBlock(0), false, true, tw->GetBlock(0)},
    };
    // With hotOnly, the step from TF's block passes over the index market's blocks and cold and
    // lands on hot. From hot itself it goes round to TW's first block, which is not marked hot but
    // is a market's own. In the last row wrap returns to the start from the index market's first
    // block, although another block follows it.
    for (size_t i = 0; i < std::size(cases); ++i) {
        CStkType* type = nullptr;
        EXPECT_EQ(m_store->GetNextBlock(cases[i].from, cases[i].hotOnly, cases[i].wrap, &type), cases[i].next) << i;
        // The type handed back must be the one that owns the returned block; resetting it to null
        // before each call keeps an earlier answer from passing.
        EXPECT_EQ(m_store->FindTypeOfBlock(cases[i].next), m_store->IndexOfType(type)) << i;
    }
}

TEST_F(StkDataTest, BlockAndTypeLookups)
{
    CStkType* tw = m_store->GetType(0);
    EXPECT_EQ(m_store->FindBlockByName("股票"), tw->GetBlock(1));
    EXPECT_EQ(tw->FindBlock("票", true), tw->GetBlock(1));
    EXPECT_EQ(tw->FindBlock("股", true), nullptr);  // only after the first character
    EXPECT_EQ(m_store->FindTypeByName("上市"), tw);
    EXPECT_EQ(m_store->FindTypeByName("nothing"), nullptr);
    CStkType* type = nullptr;
    CStkBlock* block = nullptr;
    // A block of a market type is not found by its serial here, while the category block below is.
    EXPECT_TRUE(m_store->FindBlockBySerial(tw->GetBlock(2)->GetSerial(), false, type, block) == false);
    // The category types follow the custom index market's, the system and the custom type.
    m_store->AddType(std::make_unique<CStkType>("系統板塊", STK_TYPE_SYSTEM));
    m_store->AddType(std::make_unique<CStkType>("自選股", STK_TYPE_CUSTOM));
    auto category = std::make_unique<CStkType>("產業", STK_TYPE_CATEGORY);
    CStkBlock* mine = category->AppendBlock(std::make_unique<CStkBlock>("mine", STK_TYPE_CATEGORY));
    // The block needs its serial before the lookup below, and taking it from the store's counter
    // keeps it apart from those handed out before.
    mine->SetSerial(m_store->NextBlockSerial());
    m_store->AddType(std::move(category));
    ASSERT_TRUE(m_store->FindBlockBySerial(mine->GetSerial(), false, type, block));
    EXPECT_EQ(block, mine);
    // Position 5: TW, TF and the index market take 0 to 2, the system type 3 and the custom type
    // 4.
    EXPECT_EQ(type, m_store->GetType(5));
}

TEST_F(StkDataTest, CustomIndicesGetSecuritiesInTheirMarket)
{
    auto index = std::make_unique<CTestCustomIndex>("IA01", "電子指數");
    CTestCustomIndex* added = index.get();
    EXPECT_TRUE(m_store->AddCustomIndex(std::move(index)));
    ASSERT_NE(added->m_pStk, nullptr);
    // The custom index market's number is the count of ordinary markets, one past the last of
    // them.
    EXPECT_EQ(added->m_pStk->GetMarketIndex(), m_store->GetMarketCount());
    EXPECT_EQ(added->m_pStk->GetFlags(), STK_FLAG_INDEX | STK_FLAG_CUSTOM_INDEX | STK_FLAG_FORMULA_INDEX);
    EXPECT_EQ(added->m_pStk->GetName(), "電子指數");
    EXPECT_EQ(added->m_pStk->GetCategoryKey(), 1);
    EXPECT_EQ(m_store->FindCustomIndex(added->m_pStk), added);
    // The description matches on a part of it: the two characters searched for stand in the middle
    // of the index's four.
    EXPECT_EQ(m_store->FindCustomIndexByDescription("子指"), added);
    EXPECT_TRUE(m_store->IsCustomIndexName("IA01"));

    // None of these names gets a security, but the store keeps the index objects, which is why the
    // kept pointer can still be read after the add and why the count ends at 1 + 3 = 4.
    for (const char* name : {"lowercase-too-long-for-any-mask", "..", "a/b"}) {
        auto refused = std::make_unique<CTestCustomIndex>(name, "x");
        CTestCustomIndex* kept = refused.get();
        m_store->AddCustomIndex(std::move(refused));
        EXPECT_EQ(kept->m_pStk, nullptr) << name;
    }
    EXPECT_EQ(m_store->GetCustomIndexCount(), 4);
}

TEST_F(StkDataTest, RemovingACustomIndexDeletesOnlyItsOwnFile)
{
    // The file of a custom index is its name plus .CBK in the block folder, so this one belongs to
    // IA01.
    const std::string file = m_install.BlockFolder() + "IA01.CBK";
    WriteBytes(file, "index");
    const std::string outside = m_install.Path() + "/keep.CBK";
    WriteBytes(outside, "keep");
    auto index = std::make_unique<CTestCustomIndex>("IA01", "電子指數");
    CTestCustomIndex* added = index.get();
    m_store->AddCustomIndex(std::move(index));
    // This name leads out of the block folder, so no file is deleted for it.
    auto escaping = std::make_unique<CTestCustomIndex>("../keep", "x");
    CTestCustomIndex* bad = escaping.get();
    m_store->AddCustomIndex(std::move(escaping));

    const StkHandle stk = added->m_pStk;
    EXPECT_EQ(m_store->RemoveCustomIndex(added), 1);
    EXPECT_FALSE(FileExists(file));
    EXPECT_EQ(m_store->FindStk("IA01", false), nullptr);
    // The result tells whether a file was deleted, not whether the index left the store: it is 0
    // here, yet the index count is 0 afterwards as well.
    EXPECT_EQ(m_store->RemoveCustomIndex(bad), 0);
    EXPECT_TRUE(FileExists(outside));
    EXPECT_EQ(m_store->GetCustomIndexCount(), 0);
}

TEST_F(StkDataTest, CustomIndexUpdates)
{
    auto second = std::make_unique<CTestCustomIndex>("IA01", "a");
    second->m_bSecondUpdate = true;
    auto live = std::make_unique<CTestCustomIndex>("IA02", "b");
    live->m_bRealtime = true;
    CTestCustomIndex* s = second.get();
    CTestCustomIndex* l = live.get();
    m_store->AddCustomIndex(std::move(second));
    m_store->AddCustomIndex(std::move(live));
    // The argument selects the kind of cycle. With false, the index marked for the second update
    // is recalculated and the realtime one is left alone; with true, the realtime one gets an
    // update rather than a recalculation.
    m_store->UpdateCustomIndices(false);
    EXPECT_EQ(s->recalculations, 1);
    EXPECT_EQ(l->recalculations, 0);
    EXPECT_EQ(m_store->GetCustomIndexChanges(), StkArray{s->m_pStk});
    // Set by hand between the cycles, so that a cleared or rebuilt report would show as something
    // other than 12.
    l->m_pStk->GetReport().fLast = 12;
    m_store->UpdateCustomIndices(true);
    EXPECT_EQ(l->recalculations, 0);
    EXPECT_EQ(l->updates, 1);
    EXPECT_EQ(l->m_pStk->GetReport().fLast, 12) << "a quote cycle carries the day forward";
    EXPECT_EQ(m_store->GetCustomIndexChanges(), StkArray{l->m_pStk});
    l->reportsChange = false;
    m_store->UpdateCustomIndices(true);
    EXPECT_TRUE(m_store->GetCustomIndexChanges().empty()) << "the list starts empty every cycle";
}

TEST_F(StkDataTest, AQuoteCycleSkipsAnIndexTheWorkerHoldsAndTakesItNextTime)
{
    auto live = std::make_unique<CTestCustomIndex>("IA02", "b");
    live->m_bRealtime = true;
    CTestCustomIndex* l = live.get();
    m_store->AddCustomIndex(std::move(live));
    {
        // Plays the worker by holding the index's calculation lock during the cycle. The scope
        // ends before the second call, so the lock is free then and the index gets its update.
        std::lock_guard<std::mutex> worker(l->m_calcLock);
        m_store->UpdateCustomIndices(true);
        EXPECT_EQ(l->updates, 0);
    }
    m_store->UpdateCustomIndices(true);
    EXPECT_EQ(l->updates, 1);
}

TEST_F(StkDataTest, NineThousandChangedIndicesOfOneCycleAreAllListed)
{
    // The i / 100 part runs from 0 to 89 and gives the two letters, i % 100 the digits, so no code
    // repeats: the last, 8999, has 89 = 3 * 26 + 11 and becomes DL99.
    std::vector<CTestCustomIndex*> live;
    for (int i = 0; i < 9000; ++i) {
        char code[8];
        // Two letters and two digits, as the custom-index market's codes are.
        std::snprintf(code, sizeof code, "%c%c%02d", 'A' + i / 100 / 26, 'A' + i / 100 % 26, i % 100);
        auto index = std::make_unique<CTestCustomIndex>(code, "q");
        index->m_bRealtime = true;
        live.push_back(index.get());
        m_store->AddCustomIndex(std::move(index));
    }
    // A refused code would leave its index without a security and make the count below misleading,
    // so the last one is checked first.
    ASSERT_NE(live.back()->m_pStk, nullptr);
    m_store->UpdateCustomIndices(true);
    ASSERT_EQ(m_store->GetCustomIndexChanges().size(), 9000u);
    EXPECT_EQ(m_store->GetCustomIndexChanges().back(), live.back()->m_pStk);
}

// Adds a registry store, opened in the temporary install, to the fixture. It has to be open before
// it is handed over, and a failed open ends SetUp before the store receives the pointer.
class HotBlocks : public StkDataTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_registry.Open(m_install.Path()));
        m_store->SetRegistryStore(&m_registry);
    }
    // Reads the registry directly, so a test compares what was really written and not the text the
    // store holds in memory.
    std::string Stored() const
    {
        std::string value;
        m_registry.ReadString(kHotBlockKey, kHotBlockValue, value);
        return value;
    }
    CRegistryStore m_registry;
};

TEST_F(HotBlocks, MarkedTwiceStandsTwice)
{
    CStkBlock* stocks = m_store->GetType(0)->GetBlock(1);
    m_store->SetHotBlock(stocks, true, true);
    m_store->SetHotBlock(stocks, true, true);
    EXPECT_EQ(m_store->GetHotBlocks().size(), 2u);
    EXPECT_EQ(m_store->GetHotBlockText(), "30,股票;30,股票;");
    EXPECT_EQ(Stored(), "30,股票;30,股票;");
    // One call takes away one of the two entries, but the block's own hot flag goes off at once.
    // The list and the flag can therefore disagree after a double marking.
    m_store->SetHotBlock(stocks, false, true);
    EXPECT_EQ(m_store->GetHotBlocks().size(), 1u);
    EXPECT_EQ(Stored(), "30,股票;");
    EXPECT_FALSE(stocks->IsHot());
    CStkBlock* bonds = m_store->GetType(0)->GetBlock(2);
    m_store->SetHotBlock(bonds, false, true);  // not in the text: the text stays
    EXPECT_EQ(Stored(), "30,股票;");
    // A null block has to be tolerated; returning normally is all that is checked.
    m_store->SetHotBlock(nullptr, true, true);
}

TEST_F(HotBlocks, LoadedFromTheRegistry)
{
    m_store->LoadHotBlocks();  // a missing value is written
    EXPECT_TRUE(m_registry.GetValueType(kHotBlockKey, kHotBlockValue) != REG_NONE);
    // Three kinds of entry: one naming an existing block, one whose block does not exist, and one
    // without a comma. The first alone becomes a hot block, but the text is kept whole, so the
    // unresolved entries survive loading.
    m_registry.WriteString(kHotBlockKey, kHotBlockValue, "30,債券;30,gone;malformed;");
    m_store->LoadHotBlocks();
    ASSERT_EQ(m_store->GetHotBlocks().size(), 1u);
    EXPECT_EQ(m_store->GetHotBlocks()[0]->GetName(), "債券");
    EXPECT_TRUE(m_store->GetHotBlocks()[0]->IsHot());
    EXPECT_EQ(m_store->GetHotBlockText(), "30,債券;30,gone;malformed;");
}

}  // namespace
