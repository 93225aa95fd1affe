// The block-membership analyses without a window, over the fixture store: the cross cells, the
// relation table, the hot-spot slots and their sort, and the sample rows with their ratios.
#include "analysis/market/dialogs/BlockAnaModel.h"

#include <gtest/gtest.h>

#include "BlockAnaDlgTestSupport.h"

namespace {

class BlockAnaModelTest : public blkanadlgtest::CBlockAnaDlgTest {
protected:
    StkArray Stks(const std::vector<int>& ids)
    {
        StkArray stks;
        for (int i : ids) stks.push_back(Stk(i));
        return stks;
    }
    CBlockAnaModel m_model;
};

}  // namespace

TEST_F(BlockAnaModelTest, CrossCellsCountTheSharedMembersOfTheColumnBlock)
{
    CStkBlock* thirty = AddBlock(m_concept, "30", {});
    thirty->AddStk(Stk(1), true);
    for (int i = 100; i < 129; ++i) thirty->AddStk(Stk(i), true);
    ASSERT_TRUE(m_model.SetRowBlocks({m_a}));
    ASSERT_TRUE(m_model.SetColumnBlocks({m_b, thirty, m_e}));
    m_model.RunCross();
    EXPECT_EQ(m_model.CrossCellText(0, 1), "2/4=50%");
    EXPECT_EQ(m_model.CrossCellText(0, 2), "1/30=3.3%");
    EXPECT_EQ(m_model.CrossCellText(0, 3), "0/0=0.0%");
    EXPECT_EQ(m_model.CrossCellText(0, 4), "");
    EXPECT_EQ(m_model.CrossCellStks(0, 1), Stks({2, 3}));
}

TEST_F(BlockAnaModelTest, CrossBlocksBeyondTheCapAreLeftOut)
{
    std::vector<CStkBlock*> many(CBlockAnaModel::kMaxCrossBlocks + 1, m_a);
    EXPECT_FALSE(m_model.SetColumnBlocks(many));
    EXPECT_EQ(m_model.GetColumnBlocks().size(), static_cast<size_t>(CBlockAnaModel::kMaxCrossBlocks));
}

TEST_F(BlockAnaModelTest, RelationsFollowTheOrderOfTheTickedBlocks)
{
    struct {
        const char* name;
        int relation;
        std::vector<CStkBlock*> blocks;
        std::vector<int> expected;
    } const cases[] = {
        {"intersection", CBlockAnaModel::kIntersection, {m_a, m_b}, {2, 3}},
        {"union without duplicates", CBlockAnaModel::kUnion, {m_a, m_b}, {1, 2, 3, 4, 5}},
        {"difference, A first", CBlockAnaModel::kDifference, {m_a, m_b}, {1}},
        {"difference, B first", CBlockAnaModel::kDifference, {m_b, m_a}, {4, 5}},
        {"no block", CBlockAnaModel::kUnion, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_model.RunRelation(c.relation, c.blocks);
        EXPECT_EQ(m_model.GetRelation(), Stks(c.expected));
    }
}

TEST_F(BlockAnaModelTest, SavingTheRelationAddsOnlyTheMissingSecurities)
{
    m_model.RunRelation(CBlockAnaModel::kUnion, {m_a, m_b});
    EXPECT_EQ(m_model.AddRelationTo(*m_d), 4);  // D held 1 and 6
    EXPECT_EQ(m_d->GetStkCount(), 6);
}

TEST_F(BlockAnaModelTest, HotSpotsFillTheSlotsOfTheQuotedMembersOnly)
{
    Stk(2)->GetReport().fChangeRate = 1.5f;
    Stk(3)->GetReport().fChangeRate = 4.25f;
    Stk(2)->GetReport().fAmount = 90000;
    Stk(3)->GetReport().fAmount = 30000;
    CStkBlock* two = AddBlock(m_concept, "two", {2, 3});
    CStkBlock* low = AddBlock(m_concept, "low", {2});
    m_model.RunHotSpot({low, two});
    m_model.SortHotSpots(1);
    EXPECT_EQ(m_model.GetHotSpots()[0].pBlock, two);
    const tagRDFX_ITEM& row = m_model.GetHotSpots()[0];
    EXPECT_EQ(row.nSize, 2);
    EXPECT_EQ(m_model.HotSpotCellText(0, 0), "two");
    EXPECT_EQ(m_model.HotSpotCellText(0, 1), "股3(4.25%)");
    EXPECT_EQ(m_model.HotSpotCellText(0, 2), "股2(1.50%)");
    EXPECT_EQ(m_model.HotSpotCellText(0, 3), "");
    EXPECT_EQ(m_model.HotSpotCellText(0, 4), "股2(9)");
    EXPECT_EQ(m_model.HotSpotCellText(0, 5), "股3(3)");
    EXPECT_EQ(m_model.HotSpotCellText(0, 6), "");
    EXPECT_FALSE(row.spStks[2]);
    EXPECT_EQ(row.fValues[5], 0.0f);

    m_model.SortHotSpots(0);
    EXPECT_EQ(m_model.GetHotSpots()[0].pBlock, low);
}

TEST_F(BlockAnaModelTest, OneSampleInThreeBlocksGivesThreeRows)
{
    AddBlock(m_concept, "F", {1});
    m_model.GetSamples() = Stks({1});
    m_model.RunSampleAnalysis(*m_store);
    ASSERT_EQ(m_model.GetSampleRows().size(), 3u);  // A, D, F
    for (const tagYBGFX_ITEM& row : m_model.GetSampleRows()) EXPECT_EQ(row.nSelected, 1);
}

TEST_F(BlockAnaModelTest, SampleRatiosWeighByFinanceValueOne)
{
    // Block B = {2, 3, 4, 5}: prices 2..5, shares 20..50; samples 2 and 4.
    m_model.GetSamples() = Stks({2, 4});
    m_model.RunSampleAnalysis(*m_store);
    const auto& rows = m_model.GetSampleRows();
    const auto b = std::find_if(rows.begin(), rows.end(), [this](const tagYBGFX_ITEM& r) { return r.pBlock == m_b; });
    ASSERT_NE(b, rows.end());
    const int row = static_cast<int>(b - rows.begin());
    // Values 2·20 + 4·40 = 200 of 40 + 90 + 160 + 250 = 540; shares 60 of 140.
    const std::vector<std::string> expected = {"B", "2", "4", "50.0%", "37.0%", "42.9%", "37.0%", "42.9%"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(m_model.SampleCellText(row, c), expected[static_cast<size_t>(c)]) << c;
}

TEST_F(BlockAnaModelTest, SamplesAndRowsPointAtEachOther)
{
    m_model.GetSamples() = Stks({1, 4});
    m_model.RunSampleAnalysis(*m_store);  // A (1), D (1), B (4)
    m_model.SortSampleRows(0);
    ASSERT_EQ(m_model.GetSampleRows().size(), 3u);
    EXPECT_EQ(m_model.SamplesInRows({1}), (std::vector<bool>{false, true}));     // B holds 4
    EXPECT_EQ(m_model.SamplesInRows({0, 2}), (std::vector<bool>{true, false}));  // A and D hold 1
    m_model.HighlightRows(Stks({1}));
    std::vector<int> highlighted;
    for (const tagYBGFX_ITEM& row : m_model.GetSampleRows()) highlighted.push_back(row.bHighlighted);
    EXPECT_EQ(highlighted, (std::vector<int>{1, 0, 1}));
}
