// The K-line pattern marker: which bars get "雨打浮萍", which pairs it examines, and the names and
// spans of the table that the chart's marks show.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "BaseObject/StkHisData.h"
#include "analysis/market/KPatternMarker.h"
#include "analysis/market/KPatternTable.h"

namespace {

using OpenClose = std::pair<float, float>;

// Makes a history out of open and close alone. High and low are the ends of the body, so the bars
// have no shadows, and the remaining fields stay zero.
CStkHisData Bars(const std::vector<OpenClose>& bars)
{
    std::vector<tagHISDATA> records;
    for (const auto& [open, close] : bars) {
        tagHISDATA bar{};
        bar.fOpen = open;
        bar.fClose = close;
        bar.fHigh = std::max(open, close);
        bar.fLow = std::min(open, close);
        records.push_back(bar);
    }
    CStkHisData data;
    data.Append(records.data(), static_cast<int>(records.size()));
    return data;
}

std::vector<int> Marks(const std::vector<OpenClose>& bars, std::vector<int> marks = {})
{
    // Gives the marker one mark for each bar, as it writes through a bare pointer. Marks passed in
    // are kept and missing ones start at 0.
    marks.resize(bars.size(), 0);
    CKPatternMarker().FindPatterns(Bars(bars), marks.data());
    return marks;
}

// A bar that neither rises nor falls, used as filler at positions that must not match.
constexpr OpenClose kFlat{10, 10};
constexpr OpenClose kUp{10, 12};
// Fits behind kUp: it opens at 11, inside the body from 10 to 12, and closes at 9, below the open
// of 10.
constexpr OpenClose kDown{11, 9};

}  // namespace

TEST(KPatternMarker, MarksARisingBarFollowedByOneClosingBelowItsOpen)
{
    constexpr int R = kRainOnDuckweed;
    // The equalities show that the limits are strict: the second bar must open above the first's
    // open and below its close, and close below the first's open. In the seven-bar case bars 3 and
    // 4 would match too, but after the mark at bar 2 the search resumes with bar 4 as the first of
    // a pair, so the next mark is at bar 6.
    struct {
        const char* what;
        std::vector<OpenClose> bars;
        std::vector<int> marks;
    } const cases[] = {
        {"two bars are too few", {kUp, kDown}, {0, 0}},
        {"bar 0 starts no pair", {kUp, kDown, kFlat}, {0, 0, 0}},
        {"bars 1 and 2", {kFlat, kUp, kDown}, {0, 0, R}},
        {"after a mark at bar 2 the next pair is bars 4 and 5", {kFlat, kUp, kDown, kUp, kDown, kUp, kDown},
         {0, 0, R, 0, 0, 0, R}},
        {"a close equal to the next open", {kFlat, {10, 11}, {11, 9}}, {0, 0, 0}},
        {"the second bar opening at the first's open", {kFlat, kUp, {10, 9}}, {0, 0, 0}},
        {"the second bar closing at the first's open", {kFlat, kUp, {11, 10}}, {0, 0, 0}},
        {"a falling first bar", {kFlat, {12, 10}, {11, 9}}, {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(Marks(c.bars), c.marks) << c.what;
}

TEST(KPatternMarker, AnExistingMarkIsKeptAndStartsNoPair)
{
    // Unmarked, these bars would get kRainOnDuckweed at bar 2. A 3 on the first bar of the pair
    // prevents that, and a 7 on the second is not overwritten.
    const std::vector<OpenClose> bars{kFlat, kUp, kDown, kFlat};
    EXPECT_EQ(Marks(bars, {0, 3, 0, 0}), (std::vector<int>{0, 3, 0, 0}));
    EXPECT_EQ(Marks(bars, {0, 0, 7, 0}), (std::vector<int>{0, 0, 7, 0}));
}

TEST(KPatternMarker, TheTableNamesEveryPatternAndItsSpan)
{
    const CKPatternMarker marker;
    // Patterns are numbered from 1, and the number is also the index into g_KPatternTable. Number
    // 4 spans three bars, the others two.
    for (int k = 1; k <= CKPattern::kPatternCount; ++k) {
        EXPECT_FALSE(marker.GetName(k).empty()) << k;
        EXPECT_EQ(marker.GetBarCount(k), k == 4 ? 3 : 2) << k;
        EXPECT_EQ(g_KPatternTable[k].nKind, 1) << k;
    }
    EXPECT_EQ(marker.GetName(1), "一手遮天");
    EXPECT_EQ(marker.GetName(4), "趁熱打鐵");
    EXPECT_EQ(marker.GetName(kRainOnDuckweed), "雨打浮萍");
    EXPECT_EQ(marker.GetName(71), "螳臂擋車");
    // 0 stands for "no mark" and 72 is one past the last pattern. Such numbers give an empty name
    // and no bars, so a mark can be looked up without a range check first.
    for (const int outside : {0, 72, -1}) {
        EXPECT_EQ(marker.GetName(outside), "") << outside;
        EXPECT_EQ(marker.GetBarCount(outside), 0) << outside;
    }
}
