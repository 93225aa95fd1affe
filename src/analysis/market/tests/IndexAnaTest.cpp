// The index contribution computed on a hand-made index of three constituents: contributions in
// points, shares, the per-point figures, the investment shares, the totals and the header lines,
// and what a closed market, an unmoved index and missing prices leave.
#include "analysis/market/IndexAna.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>

#include "analysis/market/tests/IndexAnaTestSupport.h"

using namespace indexanatest;

namespace {

// A node whose block can leave the store, as a user's deletion takes it.
class CLeavingType : public CStkType {
public:
    using CStkType::CStkType;
    using CStkType::ReleaseBlock;
};

// The base class fills the store first, and the constructor then makes index and block the current
// definition, so each test starts with rows for A, B and C and has just to quote prices and
// compute.
class IndexAnaTest : public CIndexAnaTest {
protected:
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return from the function
    // and cannot be used in a constructor.
    IndexAnaTest() { EXPECT_TRUE(m_ana.InsertAfterCurrent(m_index, m_block)); }
    // Rows stand in the block's order, so 0, 1 and 2 are A, B and C. The reference points into the
    // current definition's rows; don't hold it across BuildRows or a change of the current
    // definition.
    const tagINDEXANA_STK& Row(int i) { return (*m_ana.GetCurrentRows())[static_cast<size_t>(i)]; }
    float SumOfContributions()
    {
        float sum = 0;
        for (int i = 0; i < 3; ++i) sum += Row(i).fContribution;
        return sum;
    }

    // Declared in the derived class, so it is built after the store it refers to and destroyed
    // before it.
    CIndexAna m_ana;
};

}  // namespace

TEST_F(IndexAnaTest, ContributionsAddUpToTheIndexChangeAndEachRowGetsItsFigures)
{
    // Basket 14000 -> 14800 while the index moves 8 points: 100 of basket value per point.
    Quote(11, 19, 33, 8008, 8);
    // A gains 1 x 100 = 100, B loses 1 x 200 = 200 and C gains 3 x 300 = 900. Divided by 100 of
    // value per point this gives 1, -2 and 9, which add up to the 8 points of the index.
    m_ana.Compute();
    EXPECT_FLOAT_EQ(SumOfContributions(), 8.0f);
    EXPECT_FLOAT_EQ(Row(0).fContribution, 1.0f);
    EXPECT_FLOAT_EQ(Row(1).fContribution, -2.0f);
    EXPECT_FLOAT_EQ(Row(2).fContribution, 9.0f);
    EXPECT_FLOAT_EQ(Row(0).fWeight, 100.0f);
    EXPECT_FLOAT_EQ(Row(2).fShare, 9900.0f / 14800 * 100);
    EXPECT_FLOAT_EQ(Row(1).fUnitsPerPoint, 0.5f) << "100 of value / weight 200";
    EXPECT_FLOAT_EQ(Row(1).fPointsPerUnit, 2.0f);
    // The investment is 1000 times 10,000. A's share of the basket, 1100 / 14800 or about 7.43%,
    // is some 743,243 of it, which buys about 67,568 shares at 11.
    EXPECT_FLOAT_EQ(Row(0).fInvestShares, 1100.0f / 14800 * 1000 * 10000 / 11);
    EXPECT_EQ(m_ana.GetContributions(), (std::vector<float>{-2, 1, 9})) << "ascending";
    // The amount of 5e5 is shown in units of ten thousand, hence 50; the rate is 8 / 8000.
    EXPECT_EQ(m_ana.GetHeadLine(), "加權指數 最新:8008.00 漲跌:8.00(0.10%) 總額:50(萬)");
    EXPECT_EQ(m_ana.GetTotalsLine(), "頭十位總貢獻值:8.00    末十位總貢獻值:8.00")
        << "fewer than ten constituents: both totals are the whole sum";
}

TEST_F(IndexAnaTest, TopAndBottomTenTakeTheLargestAndSmallestContributions)
{
    // Weight 1 and a previous close of 100 make each added security's gain equal to i. Together
    // with A, B and C there are 25 constituents, enough for the top and bottom ten not to overlap.
    for (int i = 0; i < 22; ++i) {
        StkHandle stk = AddStk("M" + std::to_string(i));
        SetWeight(stk, 1);
        stk->GetReport().fPrevClose = 100;
        stk->GetReport().fLast = 100.0f + static_cast<float>(i);  // contributions rise with i
        m_block->AddStk(stk, true);
    }
    // A, B and C stay at their previous closes and contribute 0. An index change equal to the
    // basket's gain makes one point worth one unit of value, so contributions can be read straight
    // off i.
    Quote(10, 20, 30, 1000, 231);  // the basket gains 231 (0 + 1 + ... + 21)
    // The rows were built when the block had three constituents; they must be rebuilt before
    // Compute can take in the other 22.
    m_ana.BuildRows(0);
    m_ana.Compute();
    // k = 1: the top ten are 12..21, the bottom ten are A, B, C (0) and 0..6.
    EXPECT_EQ(m_ana.GetTotalsLine(), "頭十位總貢獻值:165.00    末十位總貢獻值:21.00");
}

TEST_F(IndexAnaTest, AClosedMarketShowsOnlyTheIndexNameAndLeavesTheTotals)
{
    Quote(11, 19, 33, 8008, 8);
    m_ana.Compute();
    // Kept from an open market, so that the comparison below has a real earlier result to match.
    const std::string totals = m_ana.GetTotalsLine();
    // An index without a last price stands for the closed market. A's new price still counts for
    // the shares: the basket is 1200 + 3800 + 9900 = 14900.
    Quote(12, 19, 33, 0, 0);
    m_ana.Compute();
    EXPECT_EQ(m_ana.GetHeadLine(), "加權指數");
    EXPECT_EQ(m_ana.GetTotalsLine(), totals);
    EXPECT_FLOAT_EQ(Row(0).fShare, 1200.0f / 14900 * 100) << "shares are still recomputed";
}

TEST_F(IndexAnaTest, AnUnmovedIndexKeepsThePreviousContributionsButRecomputesShares)
{
    Quote(11, 19, 33, 8008, 8);
    m_ana.Compute();
    // The basket has gained 900 but the index change is 0, so value per point would mean dividing
    // by zero. The figures that depend on it stay as the first Compute left them, and A keeps 1
    // point even though its price went on to 12.
    Quote(12, 19, 33, 8000, 0);
    m_ana.Compute();
    EXPECT_FLOAT_EQ(Row(0).fContribution, 1.0f);
    EXPECT_FLOAT_EQ(Row(1).fPointsPerUnit, 2.0f);
    EXPECT_EQ(m_ana.GetContributions(), (std::vector<float>{-2, 1, 9}));
    EXPECT_FLOAT_EQ(Row(0).fShare, 1200.0f / 14900 * 100);
}

TEST_F(IndexAnaTest, EqualWeightingGivesEachPriceItsShareOfThePrices)
{
    Quote(11, 19, 33, 8008, 8);
    // With weight 1 for each constituent the basket is the plain sum of prices, 60 before and 11 +
    // 19 + 33 = 63 now. The gain of 3 spread over 8 points still makes the contributions add up to
    // 8.
    m_ana.SetMode(CIndexAna::kWeightEqual);
    m_ana.Compute();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Row(i).fWeight, 1.0f);
        EXPECT_FLOAT_EQ(Row(i).fShare, Row(i).fPrice / 63.0f * 100);
    }
    EXPECT_FLOAT_EQ(SumOfContributions(), 8.0f);
}

TEST_F(IndexAnaTest, AConstituentWithoutALastPriceIsValuedAtItsPreviousCloseAndContributesNothing)
{
    // A's missing price must not count as a fall to zero. Valued at 10 it adds no gain, the basket
    // rises by 700, and B and C alone share the 8 points at 87.5 per point.
    Quote(0, 19, 33, 8008, 8);
    m_ana.Compute();
    EXPECT_FLOAT_EQ(Row(0).fPrice, 10.0f);
    EXPECT_FLOAT_EQ(Row(0).fContribution, 0.0f);
    EXPECT_FLOAT_EQ(SumOfContributions(), 8.0f);
}

TEST_F(IndexAnaTest, AConstituentWithoutWeightHasNoPerPointFigures)
{
    // The weight changes after the rows were built, so Compute has to read it afresh. B's units
    // per point would divide by this zero; the row gets 0 there and FLT_MIN for the inverse.
    SetWeight(Member(1), 0);
    Quote(11, 19, 33, 8008, 8);
    m_ana.Compute();
    EXPECT_FLOAT_EQ(Row(1).fUnitsPerPoint, 0.0f);
    EXPECT_FLOAT_EQ(Row(1).fPointsPerUnit, FLT_MIN);
    EXPECT_FLOAT_EQ(Row(1).fInvestShares, 0.0f);
}

TEST_F(IndexAnaTest, ABlockThatLeftTheStoreBuildsAndComputesNothing)
{
    // The cast relies on AddType handing back the very object it was given, which is a
    // CLeavingType.
    auto* own = static_cast<CLeavingType*>(m_store.AddType(std::make_unique<CLeavingType>("概念", STK_TYPE_CATEGORY)));
    CStkBlock* block = own->AddBlock("AI");
    block->AddStk(Member(0), false);
    m_ana.ReplaceCurrent(m_index, block);
    // Checked before the block goes, since rows that were empty all along would prove nothing at
    // the end.
    ASSERT_EQ(m_ana.GetCurrentRows()->size(), 1u);
    Quote(11, 19, 33, 8008, 8);
    // The released block lives on in this pointer until the test ends, so the definition's pointer
    // does not dangle. What is tested is a block the store no longer has, not one already
    // destroyed.
    std::unique_ptr<CStkBlock> gone(own->ReleaseBlock(block));
    m_ana.BuildRows(0);
    m_ana.Compute();
    EXPECT_TRUE(m_ana.GetCurrentRows()->empty());
    EXPECT_EQ(m_ana.GetHeadLine(), "");
}

TEST_F(IndexAnaTest, DefinitionsAreInsertedAfterTheCurrentOneAndTheCurrentMovesBackWhenTheLastGoes)
{
    StkHandle other = AddStk("IDX2");
    EXPECT_TRUE(m_ana.InsertAfterCurrent(other, m_block));
    EXPECT_EQ(m_ana.GetCurrent(), 1);
    // Going back to 0 tells "after the current one" from "at the end": the new definition lands at
    // position 1 and pushes the earlier IDX2 to position 2.
    m_ana.SetCurrent(0);
    EXPECT_TRUE(m_ana.InsertAfterCurrent(other, m_block));
    EXPECT_EQ(m_ana.GetCurrent(), 1);
    EXPECT_EQ(m_ana.GetDefine(1).rows.size(), 3u) << "its rows are built";
    // Position 2 is the last of three. Removing it leaves two definitions, so the current one has
    // to step back to 1.
    m_ana.SetCurrent(2);
    m_ana.RemoveCurrent();
    EXPECT_EQ(m_ana.GetCurrent(), 1);
    while (m_ana.GetCount() < CIndexAna::kMaxDefines) EXPECT_TRUE(m_ana.InsertAfterCurrent(other, m_block));
    // At the limit the insertion is refused and reported by the return value; no older definition
    // makes room for it.
    EXPECT_FALSE(m_ana.InsertAfterCurrent(other, m_block));
}
