// The block analysis's computation: the statistics over hand values (missing ones first and
// later), the top count, the column moves, the value texts, the sorts, the histograms, the
// cancel and the compile errors, each through the manager's public calls.
#include <gtest/gtest.h>

#include "BlockAnaTestSupport.h"
#include "platform/res/ResString.h"

using blkanatest::kNo;

namespace {

// Gives the tests the shared fixture's manager, block list and fake data. Deriving a class here
// keeps the suite's name local to this source.
class BlockAnaCalcTest : public blkanatest::CBlockAnaTest {};

}  // namespace

// Runs one column over one block for each case. `kNo` is compared as an ordinary float here, so it
// must stay equal to itself; a NaN would fail each row that expects a missing result.
TEST_F(BlockAnaCalcTest, EveryStatisticSkipsTheMissingValues)
{
    // A weight is dropped together with its missing value: in the float-weighted case the 5 is
    // ignored and (10*1 + 20*3) / (1 + 3) = 17.5. Weights that sum to zero give 0, not a missing
    // value. Variance divides by the member count: for {1, 3} the mean is 2 and (1 + 1) / 2 = 1.
    struct {
        const char* name;
        int statistic;
        std::vector<float> values;
        std::vector<float> weights;
        float expected;
    } const cases[] = {
        {"sum, missing first", BLKANA_SUM, {kNo, 2, 3}, {}, 5},
        {"mean, missing first", BLKANA_MEAN, {kNo, 2, 4}, {}, 3},
        {"mean, missing later", BLKANA_MEAN, {2, kNo, 4}, {}, 3},
        {"float-weighted mean", BLKANA_FLOAT_WEIGHTED, {kNo, 10, 20}, {5, 1, 3}, 17.5f},
        {"share-weighted mean", BLKANA_SHARE_WEIGHTED, {10, 20, kNo}, {1, 3, 5}, 17.5f},
        {"weights summing to nothing", BLKANA_FLOAT_WEIGHTED, {10, 20}, {0, 0}, 0},
        {"largest", BLKANA_MAX, {kNo, 2, 3}, {}, 3},
        {"smallest, missing first", BLKANA_MIN, {kNo, 2, 3}, {}, 2},
        {"smallest, missing later", BLKANA_MIN, {4, kNo, 3}, {}, 3},
        {"median of three left after a missing one", BLKANA_MEDIAN, {9, 7, 5, kNo}, {}, 7},
        {"median of four", BLKANA_MEDIAN, {4, 1, 3, 2}, {}, 2.5f},
        {"variance", BLKANA_VARIANCE, {1, 3}, {}, 1},
        {"variance, missing first", BLKANA_VARIANCE, {kNo, 1, 3}, {}, 1},
        {"deviation", BLKANA_DEVIATION, {1, 5}, {}, 2},
        {"an unknown statistic", 9, {1, 3}, {}, kNo},
        {"all missing", BLKANA_MEAN, {kNo, kNo}, {}, kNo},
        {"all missing, smallest", BLKANA_MIN, {kNo}, {}, kNo},
        {"no members", BLKANA_SUM, {}, {}, kNo},
    };
    // Each case starts from an empty manager and an empty block list, so row 0 and column 0 are
    // always the ones just added.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_manage.DeleteAll();
        m_blocks.clear();
        AddColumn(c.name, c.statistic);
        AddBlock("B", c.values, c.weights);
        m_manage.BuildTables(Blocks());
        // The two arguments are the first and the last column, both included, so 0, 0 computes a
        // single column.
        ASSERT_TRUE(m_manage.Calculate(0, 0));
        EXPECT_FLOAT_EQ(BlockValue(0, 0), c.expected);
    }
}

TEST_F(BlockAnaCalcTest, TheTopCountTakesTheLargestMembersOnly)
{
    // The last argument is the top count of five. A block with fewer members uses them all, (1 + 2
    // + 6) / 3 = 3, while the twelve-member block averages 12, 11, 10, 9 and 8 to 10.
    AddColumn("前5均漲幅", BLKANA_MEAN, "X:DYNAINFO(7);", 5);
    AddBlock("three", {1, 2, 6});
    AddBlock("twelve", {1, 12, 2, 11, 3, 10, 4, 9, 5, 8, 6, 7});
    AddBlock("five of seven valued", {kNo, 1, 2, 3, 4, 5, kNo, 9});
    m_manage.BuildTables(Blocks());
    ASSERT_TRUE(m_manage.Calculate(0, 0));
    EXPECT_FLOAT_EQ(BlockValue(0, 0), 3);
    EXPECT_FLOAT_EQ(BlockValue(1, 0), 10);
    // Missing members take no place among the five: 23 / 5 = 4.6.
    EXPECT_FLOAT_EQ(BlockValue(2, 0), 4.6f);  // 9, 5, 4, 3, 2
}

TEST_F(BlockAnaCalcTest, ASecurityInSeveralBlocksIsEvaluatedOnce)
{
    AddColumn("Sum", BLKANA_SUM);
    CStkBlock* first = AddBlock("first", {1, 2});
    CStkBlock* second = AddBlock("second", {4});
    // The security worth 2 now belongs to both blocks. The table must list it once, yet each block
    // must still count it: 1 + 2 = 3 and 4 + 2 = 6.
    second->AddStk(first->GetStks()[1], false);
    m_manage.BuildTables(Blocks());
    EXPECT_EQ(m_manage.GetStocks().size(), 3u);
    ASSERT_TRUE(m_manage.Calculate(0, 0));
    EXPECT_FLOAT_EQ(BlockValue(0, 0), 3);
    EXPECT_FLOAT_EQ(BlockValue(1, 0), 6);
    // The column's extremes run over the securities' own values 1, 2 and 4, not over the block
    // results 3 and 6.
    EXPECT_FLOAT_EQ(m_manage.GetColumnMax(0), 4);
    EXPECT_FLOAT_EQ(m_manage.GetColumnMin(0), 1);
    m_manage.SelectBlockStocks(second);
    EXPECT_EQ(m_manage.GetBlockStocks().size(), 2u);
}

TEST_F(BlockAnaCalcTest, OnlyFormulasOfTheBarHistoryLoadBars)
{
    // The first column uses the helper's default formula, the second a moving average, which needs
    // earlier closes. Computing them in separate calls shows which one causes the bar request.
    AddColumn("Quote", BLKANA_SUM);
    AddColumn("History", BLKANA_SUM, "X:MA(C,2);");
    AddBlock("B", {5});
    m_manage.BuildTables(Blocks());
    ASSERT_TRUE(m_manage.Calculate(0, 0));
    EXPECT_TRUE(m_data.periodsAsked.empty());
    ASSERT_TRUE(m_manage.Calculate(1, 1));
    // Exactly one request is expected, for the block's single security; asking twice would leave
    // two entries.
    EXPECT_EQ(m_data.periodsAsked, std::vector<int>{8});
    EXPECT_NE(BlockValue(0, 1), kNo);
}

TEST_F(BlockAnaCalcTest, InsertingAndRemovingColumnsMoveTheirValues)
{
    // The factors 1, 2 and 3 give the columns different results (block sums 3, 6 and 9), so a
    // value left in the wrong column is noticed.
    AddColumn("A", BLKANA_SUM, "X:DYNAINFO(7);");
    AddColumn("B", BLKANA_SUM, "X:DYNAINFO(7)*2;");
    AddColumn("C", BLKANA_SUM, "X:DYNAINFO(7)*3;");
    AddBlock("B", {1, 2});
    m_manage.BuildTables(Blocks());
    ASSERT_TRUE(m_manage.Calculate(0, 2));
    // Collects the four places where a column's result is kept: the block's row, the first
    // security, and the column's largest and smallest value. An insert or a removal has to shift
    // all four together.
    const auto all = [&](int column) {
        return std::vector<float>{BlockValue(0, column), m_manage.GetStocks()[0].fValues[static_cast<size_t>(column)],
                                  m_manage.GetColumnMax(column), m_manage.GetColumnMin(column)};
    };
    const std::vector<float> a = all(0), b = all(1), c = all(2);

    // The new definition is handed over by `unique_ptr`, and 1 reports success. Columns from the
    // insert position on move right with their values; the new one starts without any, as nothing
    // is recomputed.
    EXPECT_EQ(m_manage.InsertColumn(0, std::make_unique<CBlockAnaDefine>("New", 0)), 1);
    EXPECT_EQ(m_manage.GetDefine(0)->m_strName, "New");
    EXPECT_EQ(all(0), std::vector<float>(4, kNo));
    EXPECT_EQ(all(1), a);
    EXPECT_EQ(all(2), b);
    EXPECT_EQ(all(3), c);

    // With four columns the valid indices are 0 to 3, so -1 and 4 are refused with 0 and nothing
    // moves.
    EXPECT_EQ(m_manage.RemoveColumn(-1), 0);
    EXPECT_EQ(m_manage.RemoveColumn(4), 0);
    EXPECT_EQ(m_manage.RemoveColumn(0), 1);
    EXPECT_EQ(m_manage.GetSize(), 3);
    EXPECT_EQ(all(0), a);
    EXPECT_EQ(all(2), c);
    // Index 3 lies behind the last column now, but its slot can still be read. It has to be
    // emptied, or a column added there later would show C's old results.
    EXPECT_EQ(all(3), std::vector<float>(4, kNo));
    // Inserting at the index equal to the size is allowed and appends.
    EXPECT_EQ(m_manage.InsertColumn(3, std::make_unique<CBlockAnaDefine>("End", 0)), 1);
    EXPECT_EQ(all(2), c);
    EXPECT_EQ(all(3), std::vector<float>(4, kNo));

    while (m_manage.GetSize() < kBlockAnaMaxColumns) m_manage.Add(new CBlockAnaDefine("More", 0));
    // At the limit an insert returns 0 and leaves the size as it is.
    EXPECT_EQ(m_manage.InsertColumn(0, std::make_unique<CBlockAnaDefine>("31st", 0)), 0);
    EXPECT_EQ(m_manage.GetSize(), kBlockAnaMaxColumns);
}

TEST_F(BlockAnaCalcTest, ValuesAreWrittenByTheColumnsFormat)
{
    m_manage.BuildDefaults();
    // Format 2 rounds to a whole number, so 1234.75 becomes 1235. A missing value clears the text,
    // whereas an unknown format leaves it untouched; starting from "kept" tells the two apart.
    struct {
        int format;
        float value;
        const char* text;
    } const cases[] = {
        {0, 1234.5f, "1234.50"}, {1, 1234.5f, "1234.500"}, {2, 1234.75f, "1235"},
        {3, 1234.5f, "1234.500000"}, {4, 1234.5f, "1234.50"}, {0, kNo, ""},
        {9, 1234.5f, "kept"}, {-1, 1234.5f, "kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        m_manage.GetDefine(0)->m_nFormat = c.format;
        std::string text = "kept";
        m_manage.FormatValue(text, 0, c.value);
        EXPECT_EQ(text, c.text);
    }
    // The defaults make six columns, 0 to 5, so 6 is the first index out of range, and the
    // caller's text must survive.
    std::string text = "kept";
    m_manage.FormatValue(text, 6, 1.0f);  // no such column
    EXPECT_EQ(text, "kept");
}

TEST_F(BlockAnaCalcTest, BlocksSortByNameCountOrColumnWithMissingValuesLast)
{
    AddColumn("Sum", BLKANA_SUM);
    AddBlock("乙", {1, 2, 3});
    AddBlock("A", {kNo});
    AddBlock("B", {10, 20});
    m_manage.BuildTables(Blocks());
    ASSERT_TRUE(m_manage.Calculate(0, 0));
    // Key 0 sorts by name ascending, key 1 by member count descending, and key 2 and up by column
    // key - 2, descending. For key 2 the sums are 30 for B and 6 for 乙, and A has none, so it goes
    // last.
    struct {
        int key;
        std::vector<std::string> names;
    } const cases[] = {
        {0, {"A", "B", "乙"}},
        {1, {"乙", "B", "A"}},
        {2, {"B", "乙", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The sort reorders the manager's own rows, so each case starts from the order the
        // previous one left.
        m_manage.SortBlocks(c.key);
        std::vector<std::string> names;
        for (const auto& row : m_manage.GetBlocks()) names.push_back(row.pBlock->GetName());
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(BlockAnaCalcTest, TheHistogramsCountEveryValueInItsBin)
{
    // The bins are listed as pairs of index and count. For 1, 51 and 101 the width is (101 - 1) /
    // 100 = 1, so 51 falls in bin 50; 101 would come out as 100 and is kept in the last bin, 99.
    // Equal values leave no width at all and share bin 0.
    struct {
        const char* name;
        std::vector<float> all;  // the first block's values; the second block has none
        std::vector<std::pair<int, int>> allBins;
        std::vector<std::pair<int, int>> blockBins;
    } const cases[] = {
        {"equal values", {7, 7, 7}, {{0, 3}}, {{0, 3}}},
        {"a spread, the largest in the last bin", {1, 51, 101, kNo}, {{0, 1}, {50, 1}, {99, 1}}, {{0, 1}, {50, 1}, {99, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_manage.DeleteAll();
        m_blocks.clear();
        AddColumn("V", BLKANA_SUM);
        CStkBlock* block = AddBlock("one", c.all);
        AddBlock("empty", {kNo});
        m_manage.BuildTables(Blocks());
        ASSERT_TRUE(m_manage.Calculate(0, 0));
        // Choosing the block comes before preparing the distribution, because the block's
        // histogram is taken from the chosen securities.
        m_manage.SelectBlockStocks(block);
        m_manage.SortBlockStocks();
        m_manage.PrepareDistribution();
        const tagBLKANA_DISTRIBUTION& d = m_manage.GetDistribution();
        // Spreads the short pairs over full arrays of zeros, so the comparison also proves that
        // all other bins are empty.
        std::array<int, kBlockAnaBins> all{}, inBlock{};
        for (const auto& [bin, n] : c.allBins) all[static_cast<size_t>(bin)] = n;
        for (const auto& [bin, n] : c.blockBins) inBlock[static_cast<size_t>(bin)] = n;
        EXPECT_EQ(d.nAll, all);
        EXPECT_EQ(d.nBlock, inBlock);
        // The peak is the count of the fullest bin: three where the equal values share one,
        // otherwise one.
        EXPECT_EQ(d.nAllPeak, c.allBins.size() == 1 ? 3 : 1);
        EXPECT_EQ(d.nBlockPeak, d.nAllPeak);
        m_manage.SelectBlockStocks(m_blocks[1].get());
        m_manage.PrepareDistribution();
        EXPECT_EQ(m_manage.GetDistribution().nBlockPeak, 1);  // no value: the peak stays 1
    }
}

TEST_F(BlockAnaCalcTest, ACancelLeavesEveryBlockValueAsItWas)
{
    AddColumn("Sum", BLKANA_SUM);
    AddColumn("Max", BLKANA_MAX);
    AddBlock("B", {1, 2, 3});
    m_manage.BuildTables(Blocks());
    ASSERT_TRUE(m_manage.Calculate(0, 1));
    EXPECT_EQ(GetRecordingUiSink().ProgressPos(), 2 * 3);  // every security of every column counted
    // With every price at 50 a recomputation would give a sum of 150 and a largest value of 50, so
    // the old 6 and 3 prove that no block result was replaced.
    for (const StkHandle& stk : m_stocks) stk->GetReport().fLast = 50;
    // Drops the first run's records, so that the first and last calls checked below belong to the
    // cancelled run.
    GetRecordingUiSink().Clear();
    GetRecordingUiSink().SetCancelled(true);
    EXPECT_FALSE(m_manage.Calculate(0, 1));
    EXPECT_FLOAT_EQ(BlockValue(0, 0), 6);
    EXPECT_FLOAT_EQ(BlockValue(0, 1), 3);
    // Both columns use the same formula, so they would differ here if the run had stopped after
    // evaluating only the first one.
    EXPECT_FLOAT_EQ(m_manage.GetStocks()[0].fValues[1], m_manage.GetStocks()[0].fValues[0]);  // nothing evaluated
    const auto calls = GetRecordingUiSink().Calls();
    // `front` and `back` on an empty vector are undefined, so the test stops here if nothing was
    // recorded.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().kind, CRecordingUiSink::Kind::BeginProgress);
    EXPECT_EQ(calls.front().text, CBlockAnaManage::kProgressText);
    EXPECT_EQ(calls.front().upper, 2 * 3);
    // A cancelled run must still close the progress it began.
    EXPECT_EQ(calls.back().kind, CRecordingUiSink::Kind::EndProgress);
}

TEST_F(BlockAnaCalcTest, ACompileErrorIsToldAndTheColumnStays)
{
    // The formula breaks off after the plus sign. The message is read before any calculation, so
    // it comes from adding the column.
    AddColumn("Bad", BLKANA_SUM, "X:(1+;");
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    bool known = false;
    // Accepts any one of the error texts in this range of resource ids, so the test doesn't depend
    // on which error the compiler picks.
    for (UINT e = 1; e < 200 && !known; ++e) known = boxes[0] == LoadResString(64100 + e);
    EXPECT_TRUE(known) << boxes[0];
    ASSERT_EQ(m_manage.GetSize(), 1);
    EXPECT_NE(m_manage.GetDefine(0)->m_pIndicator, nullptr);
    AddBlock("B", {1});
    m_manage.BuildTables(Blocks());
    // A column that failed to compile doesn't fail the run: the call succeeds and the block simply
    // gets no value.
    EXPECT_TRUE(m_manage.Calculate(0, 0));
    EXPECT_EQ(BlockValue(0, 0), kNo);
}
