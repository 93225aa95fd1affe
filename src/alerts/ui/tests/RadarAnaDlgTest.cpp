/*
 * Checks the radar analysis dialog from the hits and quotes to the texts it shows: counts per
 * security and kind, the hits filtered by kind, the blocks leading the rise, and the copy texts.
 * Tests put hits into m_market, or give securities change rates and group them into blocks of a
 * category. Where no window is needed they call CountHits or FindLeadingBlocks directly; otherwise
 * CreateModeless fills the tables. Results are read back as cell texts, where column 0 of the
 * statistics is the name, column 1 the total and column 2 + kind the count of that kind.
 */
#include "alerts/ui/RadarAnaDlg.h"

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "RadarWindowTest.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ComboBoxDefs.h"
#include "res/RadarRes.h"
#include "settings/OptionSlots.h"

namespace {

class RadarAnaDlgTest : public RadarWindowTest {
protected:
    RadarAnaDlgTest()
    {
        // A limit above the number of risers used in these tests, so that it cuts nothing off
        // unless a test lowers it.
        SetOptionValue(EOption::LeadingRisers, 100);
        CStkData& store = m_store.m_store;
        // Category types start at a fixed index in the store, so the places before it are filled
        // with system types; otherwise the category added next would land too low.
        while (store.GetTypeCount() < store.GetFirstCategoryTypeIndex())
            store.AddType(std::make_unique<CStkType>("其他", STK_TYPE_SYSTEM));
        m_category = store.AddType(std::make_unique<CStkType>("類股", STK_TYPE_CATEGORY));
    }
    // The window is closed here, before the base fixture's store and hit sets go away.
    ~RadarAnaDlgTest() override { m_dlg.DestroyModeless(); }

    // The store owns the block through its type. Blocks go into whichever category m_category
    // points at when this is called.
    CStkBlock* Category(const std::string& name, const std::vector<StkHandle>& members)
    {
        CStkBlock* block = m_category->AppendBlock(std::make_unique<CStkBlock>(name, STK_TYPE_CATEGORY));
        for (const StkHandle& stk : members) block->AddStk(stk, false);
        return block;
    }
    // Risers TW1001.. with rises count, count - 1, ... 1.
    std::vector<StkHandle> Risers(int count, int first = 1001)
    {
        std::vector<StkHandle> stks;
        for (int i = 0; i < count; ++i)
            stks.push_back(Quoted("TW" + std::to_string(first + i), 10, static_cast<float>(count - i), "漲" + std::to_string(i + 1)));
        return stks;
    }
    std::vector<std::string> BlockRows() const
    {
        std::vector<std::string> rows;
        for (int i = 0; i < static_cast<int>(m_dlg.GetLeadingBlocks().size()); ++i)
            rows.push_back(m_dlg.BlockText(i, 0));
        return rows;
    }

    CStkType* m_category = nullptr;
    CRadarAnaDlg m_dlg{nullptr};
};

TEST_F(RadarAnaDlgTest, ASecurityWithHitsOfSeveralKindsHasOneRowWhoseTotalIsTheirSum)
{
    const StkHandle a = Quoted("TW2330", 600, 1, "台積電");
    const StkHandle b = Quoted("TW2317", 100, -1, "鴻海");
    for (const int kind : {RADAR_RISE, RADAR_NEW_HIGH, RADAR_RISE}) m_market->AddHit(a, kNow, kind, 1);
    m_market->AddHit(b, kNow, RADAR_FALL, -1);
    ASSERT_TRUE(m_dlg.CreateModeless(TRUE));
    ASSERT_EQ(m_dlg.GetStatistics().size(), 2u);
    // The initial order of the rows is not part of this test, so the row is looked up by name and
    // the other security is at 1 - row.
    const int row = m_dlg.StatText(0, 0) == "台積電" ? 0 : 1;
    EXPECT_EQ(m_dlg.StatText(row, 1), "3");
    EXPECT_EQ(m_dlg.StatText(row, 2 + RADAR_RISE), "2");
    EXPECT_EQ(m_dlg.StatText(row, 2 + RADAR_NEW_HIGH), "1");
    EXPECT_EQ(m_dlg.StatText(1 - row, 2 + RADAR_FALL), "1");
    // The fourth hit is the fall; its value of -1 is shown as a percentage with one decimal.
    EXPECT_EQ(m_dlg.HitText(3, 3), "-1.0%");
    EXPECT_EQ(m_dlg.HitsCopyText().substr(m_dlg.HitsCopyText().size() - 4), "\r\n\r\n");
    const std::string both = m_dlg.StatisticsCopyText();
    // rfind from position 0 can match just at the start, so this tests a prefix.
    EXPECT_EQ(both.rfind("名稱\t總數\t火箭\t大買\t", 0), 0u);
    EXPECT_NE(both.find("\r\n\r\n板塊名稱\t板塊中漲幅前列品種\t\r\n"), std::string::npos);  // the blocks after the counts
}

TEST_F(RadarAnaDlgTest, LeadingBlocksHoldTwoRisersOrMoreUnlessOnlyOneBlockIsFound)
{
    struct tagCASE {
        const char* what;
        std::vector<float> rises;              // of TW1001.., last price 10
        std::vector<std::vector<int>> blocks;  // members by index into the risers
        std::vector<std::string> expected;
    };
    // A block's text is name(risers/members). In the second case B1 has one riser and is dropped
    // because B0 and B2 have two each; in the third the single block stays with one. In the last,
    // the rate of 0 is no rise, so 2 of 3 count.
    const std::vector<tagCASE> cases = {
        {"no riser", {0, -1, -2}, {{0, 1, 2}}, {}},
        {"one leader dropped", {3, 2, 1}, {{0, 1}, {2}, {1, 2}}, {"B0(2/2)", "B2(2/2)"}},
        {"the only block stays", {3, -1}, {{0}}, {"B0(1/1)"}},
        {"rising only", {2, 0, 1}, {{0, 1, 2}}, {"B0(2/3)"}},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        const tagCASE& c = cases[n];
        std::vector<StkHandle> stks;
        // Ten codes are set aside for each case, so no case reuses a security of another.
        for (size_t i = 0; i < c.rises.size(); ++i)
            stks.push_back(Quoted("TW" + std::to_string(2000 + 10 * n + i), 10, c.rises[i]));
        // Each case in a category of its own; the earlier cases' securities rise no more.
        m_category = m_store.m_store.AddType(std::make_unique<CStkType>("類股" + std::to_string(n), STK_TYPE_CATEGORY));
        for (size_t b = 0; b < c.blocks.size(); ++b) {
            std::vector<StkHandle> members;
            for (const int i : c.blocks[b]) members.push_back(stks[static_cast<size_t>(i)]);
            Category("B" + std::to_string(b), members);
        }
        m_dlg.FindLeadingBlocks();
        EXPECT_EQ(BlockRows(), c.expected) << c.what;
        // A rate of 0 takes these securities out of the risers, and with them this case's blocks
        // out of the next search.
        for (const StkHandle& stk : stks) stk->GetReport().fChangeRate = 0;
    }
}

TEST_F(RadarAnaDlgTest, ABlockOfTwentyLeadersNamesFourteenAndOnlyTheOptionsTopRisersCount)
{
    const std::vector<StkHandle> risers = Risers(20);
    Category("電子", risers);
    m_dlg.FindLeadingBlocks();
    ASSERT_EQ(m_dlg.GetLeadingBlocks().size(), 1u);
    EXPECT_EQ(m_dlg.BlockText(0, 0), "電子(20/20)");
    std::string names;
    // The names run from the largest rise down; the remaining six of the twenty are replaced by
    // the dots.
    for (int i = 1; i <= 14; ++i) names += "漲" + std::to_string(i) + ",";
    EXPECT_EQ(m_dlg.BlockText(0, 1), names + "...");

    SetOptionValue(EOption::LeadingRisers, 5);
    // The option is read at each search. With 5, just the five strongest count as risers, while
    // the block still has 20 members.
    m_dlg.FindLeadingBlocks();
    EXPECT_EQ(m_dlg.BlockText(0, 0), "電子(5/20)");
}

TEST_F(RadarAnaDlgTest, ACountColumnSortsLargestFirstAndEqualCountsByLabel)
{
    // Each name equals its label, so the name column shows directly how ties were ordered.
    for (const char* label : {"TW3008", "TO6488", "TW2330", "TW1101"}) Quoted(label, 10, 1, label);
    const auto hit = [this](const char* label, int kind, int times) {
        for (int i = 0; i < times; ++i) m_market->AddHit(m_store.Stk(label), kNow, kind, 1);
    };
    hit("TW3008", RADAR_BIG_BUY, 1);
    hit("TO6488", RADAR_BIG_BUY, 2);
    hit("TW2330", RADAR_BIG_BUY, 1);
    hit("TW1101", RADAR_NEW_LOW, 3);
    m_dlg.CountHits();
    const auto names = [this] {
        std::vector<std::string> rows;
        for (int i = 0; i < static_cast<int>(m_dlg.GetStatistics().size()); ++i) rows.push_back(m_dlg.StatText(i, 0));
        return rows;
    };
    // The counts are 2 for TO6488, 1 each for TW2330 and TW3008, and 0 for TW1101. The tie goes by
    // label, and a security without such hits stays in the table at the end.
    m_dlg.SortStatistics(2 + RADAR_BIG_BUY);
    EXPECT_EQ(names(), (std::vector<std::string>{"TO6488", "TW2330", "TW3008", "TW1101"}));
    // By total, TW1101 leads with its 3 hits of another kind. Column 0 below sorts the names
    // upwards instead of largest first.
    m_dlg.SortStatistics(1);
    EXPECT_EQ(names(), (std::vector<std::string>{"TW1101", "TO6488", "TW2330", "TW3008"}));
    m_dlg.SortStatistics(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"TO6488", "TW1101", "TW2330", "TW3008"}));
}

TEST_F(RadarAnaDlgTest, TheKindBoxFiltersTheHits)
{
    const StkHandle stk = Quoted("TW2330", 600, 1, "台積電");
    for (const int kind : {RADAR_NEW_HIGH, RADAR_RISE, RADAR_NEW_HIGH, RADAR_NEW_LOW}) m_market->AddHit(stk, kNow, kind, 1);
    ASSERT_TRUE(m_dlg.CreateModeless(TRUE));
    auto* kinds = static_cast<CComboBox*>(m_dlg.GetDlgItem(IDC_RADAR_ANA_KIND));
    // One entry for all kinds comes before the 16 kinds, so a kind's index in the box is 1 + kind.
    ASSERT_EQ(kinds->GetCount(), 17);
    EXPECT_EQ(m_dlg.GetFilteredHits().size(), 4u);
    kinds->SetCurSel(1 + RADAR_NEW_HIGH);
    // SetCurSel sends no selection notification of its own, so the test sends the one a user's
    // choice would cause.
    m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RADAR_ANA_KIND, CBN_SELCHANGE), reinterpret_cast<LPARAM>(kinds->GetSafeHwnd()));
    ASSERT_EQ(m_dlg.GetFilteredHits().size(), 2u);
    for (const CRadarItem* hit : m_dlg.GetFilteredHits()) EXPECT_EQ(hit->m_nKind, RADAR_NEW_HIGH);
    EXPECT_EQ(m_dlg.HitText(0, 2), "當日新高");
}

}  // namespace
