/*
 * Runs the quote list's sort functions over small security arrays and compares the codes they
 * leave behind with a written-out order. The first part is table driven: each row names a builder,
 * a sort kind, a direction and an index, and one loop builds the array, sorts it in place and
 * reads the codes back. Larger generated arrays then check that the order holds with NaN, ties and
 * many unpriced entries, where a comparison that contradicts itself would show. The ranking sort
 * has its own fixture, in which each security lacks or has a particular value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>

#include "quotelist/SortStockArray.h"
#include "quotelist/tests/QuoteListTestSupport.h"

namespace {

// The array comes from a function, so each row sorts a newly built one and no row sees another's
// result. What index selects depends on the kind: a quote value, a sort value slot, a custom value
// or a finance value. The rows for marks, codes and names pass 0.
struct SortCase {
    const char* name;
    std::function<StkArray()> make;
    int kind;
    int ascending;
    int index;
    std::vector<std::string> expected;
};

// B stands first although it belongs last in both directions, so it has to move. The order B, A, C
// also differs from both sorted results, which lets the kind 8 row show that nothing was sorted.
StkArray ChangeRates()  // B untraded, A +5%, C -2%
{
    StkArray stks = {MakeStk("B"), MakeTradedStk("A", 10.5f), MakeTradedStk("C", 9.8f)};
    return stks;
}

StkArray PrevCloses()  // Z has no previous close but traded
{
    // Z has the highest price of the three, yet must come last both ways. M and N come out in code
    // order both ways.
    StkHandle z = MakeTradedStk("Z", 12);
    z->GetReport().fPrevClose = 0;
    return {z, MakeTradedStk("M", 11), MakeTradedStk("N", 9)};
}

StkArray EqualValues()
{
    // The codes are out of order on purpose: with equal values only the code decides, and it rises
    // even when the values are sorted downwards, giving 1, 2, 3 both times.
    return {MakeTradedStk("3", 11), MakeTradedStk("1", 11), MakeTradedStk("2", 11)};
}

StkArray Marks()  // marks 3, 0, 7 and a second 3
{
    StkArray stks = {MakeStk("M3b"), MakeStk("M0"), MakeStk("M7"), MakeStk("M3a")};
    stks[0]->SetMark(3);
    stks[2]->SetMark(7);
    stks[3]->SetMark(3);
    return stks;
}

StkArray SlashCodes()
{
    // Compared as plain text, A/B would come before AA, because the slash has a lower byte value
    // than the letters. The expected AA, ZZ, A/B therefore needs the slash to be weighed before
    // the text.
    return {MakeStk("A/B"), MakeStk("ZZ"), MakeStk("AA")};
}

StkArray PlusCodes()
{
    // Plain text order would put T0+ first. The expected T1, T0+, T1+ puts the code without a plus
    // first and compares the text only within each group.
    return {MakeStk("T1+"), MakeStk("T1"), MakeStk("T0+")};
}

StkArray SortValues()  // slot 2: F failed, G 1.5, H -4, E failed
{
    StkArray stks = {MakeStk("F"), MakeStk("G"), MakeStk("H"), MakeStk("E")};
    // F and E never get a value in slot 2, which counts as failed. They follow H and G in both
    // directions, ordered E, F by code.
    stks[1]->SetSortValue(2, 1.5f);
    stks[2]->SetSortValue(2, -4);
    return stks;
}

StkArray CustomValues()  // value 4: Q none, R 2, S 7, P none
{
    StkArray stks = {MakeStk("Q"), MakeStk("R"), MakeStk("S"), MakeStk("P")};
    for (int i : {1, 2}) {
        auto values = std::make_shared<StkCustomValues>();
        // FLT_MIN is the smallest positive normal float, not the most negative one. It fills the
        // other places, so only value 4 differs between R and S. Q and P get no value block at
        // all.
        values->fill(FLT_MIN);
        (*values)[4] = i == 1 ? 2.0f : 7.0f;
        stks[static_cast<size_t>(i)]->SetCustomValues(values);
    }
    return stks;
}

StkArray Finance()  // value 3: K 50, J none, L 20, I none
{
    StkArray stks = {MakeStk("K"), MakeStk("J"), MakeStk("L"), MakeStk("I")};
    for (auto [i, value] : {std::pair{0, 50.0f}, std::pair{2, 20.0f}}) {
        tagFINANCE_DATA finance{};
        finance.time = 1700000000;
        // The finance index counts from one: the cases pass 3, which is fValue[2]. Custom values
        // count from zero, so index 4 there is element 4.
        finance.fValue[2] = value;
        stks[static_cast<size_t>(i)]->SetFinance(finance);
    }
    return stks;
}

StkArray Names()
{
    // The codes run against the expected name order, so falling back to the code would give 1, 2,
    // 3 instead of 3, 2, 1.
    return {MakeStk("1", "丁"), MakeStk("2", "乙"), MakeStk("3", "AAA")};
}

StkArray TickTotals()  // inner + outer volume: X 30, Y 5
{
    StkArray stks = {MakeTradedStk("Y", 11), MakeTradedStk("X", 11)};
    stks[0]->GetReport().fInnerVolume = 2;
    stks[0]->GetReport().fOuterVolume = 3;
    stks[1]->GetReport().fInnerVolume = 10;
    stks[1]->GetReport().fOuterVolume = 20;
    return stks;
}

// Two tail rules are at work. Securities without the value stay last in both directions, ordered
// by code, while slash and plus codes are part of the order itself and move to the front when it
// is reversed.
const SortCase kCases[] = {
    {"change up: untraded last", ChangeRates, SORT_BY_QUOTE, 1, 14, {"C", "A", "B"}},
    {"change down: untraded last", ChangeRates, SORT_BY_QUOTE, 0, 14, {"A", "C", "B"}},
    {"no previous close last up", PrevCloses, SORT_BY_QUOTE, 1, 3, {"M", "N", "Z"}},
    {"no previous close last down", PrevCloses, SORT_BY_QUOTE, 0, 3, {"M", "N", "Z"}},
    {"equal values by code up", EqualValues, SORT_BY_QUOTE, 1, 7, {"1", "2", "3"}},
    {"equal values by code down", EqualValues, SORT_BY_QUOTE, 0, 7, {"1", "2", "3"}},
    {"tick total of inner and outer", TickTotals, SORT_BY_QUOTE, 0, 55, {"X", "Y"}},
    {"marks down, unmarked last", Marks, SORT_BY_MARK, 0, 0, {"M7", "M3a", "M3b", "M0"}},
    {"marks up, unmarked last", Marks, SORT_BY_MARK, 1, 0, {"M3a", "M3b", "M7", "M0"}},
    {"slash codes last up", SlashCodes, SORT_BY_CODE, 1, 0, {"AA", "ZZ", "A/B"}},
    {"slash codes first down", SlashCodes, SORT_BY_CODE, 0, 0, {"A/B", "ZZ", "AA"}},
    {"plus after the plain code", PlusCodes, SORT_BY_DISPLAY_CODE, 1, 0, {"T1", "T0+", "T1+"}},
    {"plus first down", PlusCodes, SORT_BY_DISPLAY_CODE, 0, 0, {"T1+", "T0+", "T1"}},
    {"failed sort values last up", SortValues, SORT_BY_SORT_VALUE, 1, 2, {"H", "G", "E", "F"}},
    {"failed sort values last down", SortValues, SORT_BY_SORT_VALUE, 0, 2, {"G", "H", "E", "F"}},
    {"absent custom values last up", CustomValues, SORT_BY_CUSTOM, 1, 4, {"R", "S", "P", "Q"}},
    {"absent custom values last down", CustomValues, SORT_BY_CUSTOM, 0, 4, {"S", "R", "P", "Q"}},
    {"no finance last, by code", Finance, SORT_BY_FINANCE, 1, 3, {"L", "K", "I", "J"}},
    {"no finance last down", Finance, SORT_BY_FINANCE, 0, 3, {"K", "L", "I", "J"}},
    // Names in the byte order of code page 950: 乙 (A441) before 丁 (A442), unlike UTF-8.
    {"names in code page order", Names, SORT_BY_NAME, 1, 0, {"3", "2", "1"}},
    {"kind 8 changes nothing", ChangeRates, 8, 1, 14, {"B", "A", "C"}},
    {"one entry unchanged", [] { return StkArray{MakeStk("ONE")}; }, SORT_BY_CODE, 1, 0, {"ONE"}},
};

}  // namespace

TEST(SortStockArrayTest, EachKindOrdersAsItsRuleSays)
{
    for (const SortCase& c : kCases) {
        StkArray stks = c.make();
        SortStockArray(stks, c.kind, c.ascending, c.index, 0);
        EXPECT_EQ(Codes(stks), c.expected) << c.name;
    }
}

TEST(SortStockArrayTest, SecondQuoteIsReadOnlyWhenAsked)
{
    StkArray stks = {MakeTradedStk("A", 12), MakeTradedStk("B", 11)};
    stks[0]->GetReport2() = stks[0]->GetReport();
    stks[1]->GetReport2() = stks[1]->GetReport();
    // Only the second quote changes. By the first quote A has 12 against B's 11, giving B, A; by
    // the second A has 9 against 11, giving A, B.
    stks[0]->GetReport2().fLast = 9;
    SortStockArray(stks, SORT_BY_QUOTE, 1, 7, 0);
    EXPECT_EQ(Codes(stks), (std::vector<std::string>{"B", "A"}));
    SortStockArray(stks, SORT_BY_QUOTE, 1, 7, 1);
    EXPECT_EQ(Codes(stks), (std::vector<std::string>{"A", "B"}));
}

// Damaged quotes (NaN) and many equal values must not break the sort's ordering.
TEST(SortStockArrayTest, NaNAndTiesKeepAStrictOrder)
{
    // A fixed seed gives the same array on each run. The prices take only the values 10, 11 and
    // 12, so 500 entries produce long runs of ties.
    std::mt19937 random(7);
    StkArray stks;
    for (int i = 0; i < 500; ++i) {
        StkHandle stk = MakeTradedStk("C" + std::to_string(i), 10.0f + static_cast<float>(random() % 3));
        // NaN compares false with every number, so a plain less-than would make it equal to all of
        // them and the equality would no longer carry over from one pair to the next. Entries
        // divisible by 77 are damaged and untraded at once.
        if (i % 7 == 0) stk->GetReport().fChangeRate = std::nanf("");
        if (i % 11 == 0) stk->GetReport().fLast = 0, stk->GetReport().fVolume = 0;
        stks.push_back(stk);
    }
    for (int ascending : {0, 1}) {
        SortStockArray(stks, SORT_BY_QUOTE, ascending, 14, 0);
        ASSERT_EQ(stks.size(), 500u);
        // Untraded securities form the tail.
        const auto firstUntraded = std::find_if(stks.begin(), stks.end(), [](const StkHandle& s) { return s->GetReport().fLast == 0; });
        // Everything from the first untraded entry on must be untraded too, so a single traded one
        // behind it fails. Where the NaN entries land is not checked.
        EXPECT_TRUE(std::all_of(firstUntraded, stks.end(), [](const StkHandle& s) { return s->GetReport().fLast == 0; }));
    }
}

TEST(SortStockArrayTest, CompareIntOrdersExtremesWithoutOverflow)
{
    // Returning a difference would overflow here: INT32_MAX minus -5 does not fit an int.
    int values[] = {INT32_MAX, -5, INT32_MIN, 0, 7};
    std::qsort(values, 5, sizeof(int), CompareInt);
    EXPECT_EQ(std::vector<int>(values, values + 5), (std::vector<int>{INT32_MIN, -5, 0, 7, INT32_MAX}));
}

namespace {

// P1..P3 priced with change percent 3, -1, 2; N has no price; V none traded (no volume) but an
// outer/inner ratio; I traded without inner volume.
StkArray RankingFixture()
{
    StkArray stks = {MakeTradedStk("P1", 10.3f), MakeStk("N"), MakeTradedStk("P2", 9.9f), MakeTradedStk("P3", 10.2f)};
    // The values pair up with the array by position, so N gets 50 and 5. Its ratio of 10 would
    // beat P3's 4, P1's 3 and P2's 1, so only the missing volume can keep it last in kind 9.
    const float outer[] = {30, 50, 10, 40};
    const float inner[] = {10, 5, 10, 10};
    for (size_t i = 0; i < stks.size(); ++i) {
        stks[i]->GetReport().fOuterVolume = outer[i];
        stks[i]->GetReport().fInnerVolume = inner[i];
    }
    // Added after the loop so that its inner volume stays unset. Kind 9 then has nothing to divide
    // by and places it behind P1 to P3, while kind 10 still ranks it, first when descending.
    StkHandle noInner = MakeTradedStk("I", 10.1f);
    noInner->GetReport().fOuterVolume = 90;
    stks.push_back(noInner);
    return stks;
}

}  // namespace

// Each order both ways: the unpriced (kinds 9, 10: without volume, kind 9 also without inner
// volume) stay last whichever way the values go.
TEST(SortStockArrayTest, RankingKindsPutTheSecuritiesWithoutTheirValueLast)
{
    struct {
        int kind;
        bool ascending;
        std::vector<std::string> expected;
    } const cases[] = {
        {0, false, {"P1", "P3", "I", "P2", "N"}}, {0, true, {"P2", "I", "P3", "P1", "N"}},
        {9, false, {"P3", "P1", "P2", "I", "N"}}, {9, true, {"P2", "P1", "P3", "I", "N"}},
        {10, false, {"I", "P3", "P1", "P2", "N"}}, {10, true, {"P2", "P1", "P3", "I", "N"}},
    };
    for (const auto& c : cases) {
        StkArray stks = RankingFixture();
        SortRankingArray(stks, c.kind, c.ascending);
        EXPECT_EQ(Codes(stks), c.expected) << "kind " << c.kind << " ascending " << c.ascending;
    }
    // N stands second in the fixture and last in every ranking above, so a sort that did run would
    // be noticed.
    StkArray stks = RankingFixture();
    SortRankingArray(stks, 13, false);
    EXPECT_EQ(Codes(stks), Codes(RankingFixture())) << "a kind outside 0..12 leaves the order";
}

// Half of a thousand without a price: a strict weak order, so the sort stays in the array and the
// unpriced come after the priced, by code.
TEST(SortStockArrayTest, RankingOfManyUnpricedSecuritiesIsConsistent)
{
    std::mt19937 random(11);
    StkArray stks;
    for (int i = 0; i < 1000; ++i) {
        // 379 and 1000 share no factor, so the codes K1000 to K1999 each occur once, in scattered
        // order: K1000, K1379, K1758, K1137. All have four digits, so text order equals number
        // order.
        const std::string code = "K" + std::to_string(1000 + (i * 379) % 1000);
        stks.push_back(i % 2 ? MakeStk(code) : MakeTradedStk(code, 9.0f + static_cast<float>(random() % 5) / 2));
    }
    for (const bool ascending : {false, true}) {
        SortRankingArray(stks, 0, ascending);
        ASSERT_EQ(stks.size(), 1000u);
        // Odd positions are unpriced, which makes exactly 500, so the boundary is fixed. The size
        // check above must come first, or this iterator could point outside the array.
        const auto unpriced = stks.begin() + 500;
        EXPECT_TRUE(std::all_of(stks.begin(), unpriced, [](const StkHandle& s) { return s->GetReport().fLast > 0; }));
        EXPECT_TRUE(std::is_sorted(unpriced, stks.end(), [](const StkHandle& a, const StkHandle& b) {
            return a->GetCode() < b->GetCode();
        }));
        EXPECT_TRUE(std::is_sorted(stks.begin(), unpriced, [ascending](const StkHandle& a, const StkHandle& b) {
            const float va = a->GetReport().fChangeRate;
            const float vb = b->GetReport().fChangeRate;
            // Five possible prices over 500 securities leave many ties. The direction applies to
            // the change rate only, while equal rates rise by code either way.
            return va != vb ? (ascending ? va < vb : va > vb) : a->GetCode() < b->GetCode();
        }));
    }
}
