// The similarity engine over the store's securities: how many bars it compares, templates
// without a similarity, rows per block member and the orders of the result list's headers.
#include <gtest/gtest.h>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkHisData.h"
#include "CloneTestSupport.h"
#include "analysis/market/CloneSimilarity.h"
#include "analysis/market/CorrValue.h"

using namespace clonetest;

namespace {

// Day bars from day 0 with the closes and the volumes given.
CStkHisData Pattern(const std::vector<float>& closes, const std::vector<float>& volumes)
{
    // The volumes are read at the index of the closes, so they must be at least as many; a shorter
    // vector would be read past its end.
    CStkHisData bars(static_cast<int>(closes.size()), PERIOD_DAY);
    for (int i = 0; i < bars.GetCount(); ++i) {
        bars[i].time = Day(i);
        bars[i].fClose = closes[static_cast<size_t>(i)];
        bars[i].fVolume = volumes[static_cast<size_t>(i)];
    }
    return bars;
}

class CloneSimilarityTest : public CCloneTest {};

TEST_F(CloneSimilarityTest, ASecurityWithMoreThanHalfThePatternIsComparedOnItsOwnBars)
{
    // The pattern's last 11 closes rise, the 9 before them fall: only the last 11 meet a rising
    // security of 11 bars.
    std::vector<float> closes = Rising(9, 50, -1);
    // The pattern runs 50 down to 42, then 10 up to 20. Laid against its first 11 bars instead of
    // the last 11, a rising security would meet the fall and miss a similarity of 1.
    const std::vector<float> last = Rising(11, 10);
    closes.insert(closes.end(), last.begin(), last.end());
    CCloneSimilarity engine(Pattern(closes, Rising(20, 1)));
    struct Case {
        int bars;
        bool compared;
    };
    // Half of the pattern's 20 bars is 10, so 11 bars are just enough and 10 just too few. With 40
    // bars the security is longer than the pattern.
    for (const Case c : {Case{11, true}, Case{10, false}, Case{40, true}, Case{0, false}}) {
        SCOPED_TRACE(c.bars);
        const StkHandle stk = AddStk("S" + std::to_string(c.bars), 5, Rising(c.bars, 3, 0.5f));
        tagCLONE_VALUE row{stk};
        EXPECT_EQ(engine.Compare(row), c.compared);
        if (!c.compared) {
            // A refused row reads as similarity 0, not as the no-value mark, so it sorts above the
            // negative similarities.
            EXPECT_EQ(row.fPriceSim, 0.0f);
            EXPECT_EQ(row.tStart, 0);
            continue;
        }
        // The compared stretch ends at the security's last bar and is t bars long: 11 bars from
        // day 5 give days 5 to 15, 40 bars give t = 20 and days 25 to 44.
        const int t = std::min(c.bars, 20);
        EXPECT_EQ(row.tEnd, Day(5 + c.bars - 1));
        EXPECT_EQ(row.tStart, Day(5 + c.bars - t));
        if (c.bars == 11) {
            EXPECT_NEAR(row.fPriceSim, 1.0f, 1e-5);
        }
        EXPECT_EQ(row.fVolumeSim, 0.0f) << "the security's constant volumes against the pattern's rising ones";
    }
}

// Which side is flat matters. A flat pattern gives no value, while the security's flat volumes
// against a rising pattern give 0, which counts as one; so the first and third cases expect a
// volume similarity.
TEST_F(CloneSimilarityTest, APatternWhoseComparedValuesAreAllEqualHasNoSimilarity)
{
    const StkHandle stk = AddStk("2330", 0, Rising(30, 10));
    struct Case {
        std::vector<float> closes, volumes;
        bool price, volume;  // whether each has a similarity
    };
    const Case cases[] = {
        {std::vector<float>(20, 7.0f), Rising(20, 1), false, true},
        {Rising(20, 1), std::vector<float>(20, 500.0f), true, false},
        {Rising(20, 1), Rising(20, 1), true, true},
    };
    for (const Case& c : cases) {
        CCloneSimilarity engine(Pattern(c.closes, c.volumes));
        tagCLONE_VALUE row{stk};
        ASSERT_TRUE(engine.Compare(row));
        EXPECT_EQ(HasCorrValue(row.fPriceSim), c.price);
        EXPECT_EQ(HasCorrValue(row.fVolumeSim), c.volume);
    }
}

TEST_F(CloneSimilarityTest, EveryBlockMemberHasARowAndTheRowsSortByPrice)
{
    const StkHandle up = AddStk("1101", 0, Rising(30, 10));
    const StkHandle down = AddStk("1102", 0, Rising(30, 80, -1));
    const StkHandle few = AddStk("1103", 0, Rising(5, 10));
    CStkBlock first("甲", 0), second("乙", 0);
    first.AddStk(down, true);
    first.AddStk(few, true);
    second.AddStk(up, true);
    second.AddStk(down, true);
    // Rows follow the blocks in order and the members within them, and a security in two blocks
    // gets two rows: down is both the first and the last of the four.
    std::vector<tagCLONE_VALUE> rows = CCloneSimilarity::MakeRows({&first, &second});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].spStk, down);
    EXPECT_EQ(rows[3].spStk, down);
    CCloneSimilarity engine(Pattern(Rising(20, 1), Rising(20, 1)));
    int steps = 0;
    // The callback runs once per row, the one with too few bars included. CompareAll also leaves
    // the rows sorted by price, highest first: 1, 0, -1, -1.
    engine.CompareAll(rows, [&] { ++steps; });
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(rows[0].spStk, up);
    EXPECT_NEAR(rows[0].fPriceSim, 1.0f, 1e-5);
    EXPECT_EQ(rows[1].spStk, few) << "not compared: 0";
    EXPECT_EQ(rows[2].spStk, down);
    EXPECT_NEAR(rows[3].fPriceSim, -1.0f, 1e-5);
}

TEST_F(CloneSimilarityTest, EachHeaderSortsItsColumn)
{
    const auto row = [](const char* code, float price, float volume) {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(code);
        return tagCLONE_VALUE{stk, price, volume};
    };
    const std::vector<tagCLONE_VALUE> rows = {row("2330", 0.5f, kCorrNoValue), row("1101", kCorrNoValue, 0.9f),
                                              row("2002", 0.8f, -0.2f), row("1216", -0.3f, 0.1f)};
    struct Case {
        CCloneSimilarity::ESortColumn column;
        std::vector<std::string> codes;
    };
    // Codes sort upwards and similarities downwards, with a row lacking the value last: by price
    // 0.8, 0.5, -0.3, then 1101 without one.
    const Case cases[] = {
        {CCloneSimilarity::kSortByCode, {"1101", "1216", "2002", "2330"}},
        {CCloneSimilarity::kSortByPrice, {"2002", "2330", "1216", "1101"}},
        {CCloneSimilarity::kSortByVolume, {"1101", "1216", "2002", "2330"}},
    };
    for (const Case& c : cases) {
        std::vector<tagCLONE_VALUE> sorted = rows;
        CCloneSimilarity::SortRows(sorted, c.column);
        std::vector<std::string> codes;
        for (const tagCLONE_VALUE& r : sorted)
            codes.push_back(r.spStk->GetCode());
        EXPECT_EQ(codes, c.codes) << c.column;
    }
}

}  // namespace
