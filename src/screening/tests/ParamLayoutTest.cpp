// The layout of the parameter value panel: where the guide text's markers place the editors,
// which parameters are listed, the wrap, and the texts without parameters or guide.
#include "screening/ParamLayout.h"

#include <gtest/gtest.h>

namespace {

constexpr tagPARAM_METRICS kMetrics{40, 18, 14, 20, 12, 300};

// Each half-width unit is 6 pixels, as the 12-pixel double-width character.
int Width(const std::string& text) { return CParamLayout::Units(text) * 6; }

tagPARAM_SOURCE Source(int count, const std::string& text)
{
    tagPARAM_SOURCE s;
    s.bHasSource = true;
    s.nCount = count;
    s.strText = text;
    for (int i = 0; i < count; ++i) {
        s.aNames[static_cast<size_t>(i)] = "N" + std::to_string(i + 1);
        s.aMin[static_cast<size_t>(i)] = 1;
        s.aMax[static_cast<size_t>(i)] = 100.5f;
    }
    return s;
}

tagPARAM_LAYOUT LayOut(const tagPARAM_SOURCE& s, int firstVisible = 0, tagPARAM_METRICS m = kMetrics)
{
    return CParamLayout(m, Width).LayOut(s, firstVisible);
}

std::vector<int> Placed(const tagPARAM_LAYOUT& layout)
{
    std::vector<int> params;
    for (const tagPARAM_PLACE& p : layout.places)
        params.push_back(p.nParam);
    return params;
}

}  // namespace

TEST(ParamLayout, MarkersPlaceTheirParametersAndTheRestIsListed)
{
    struct {
        int count;
        const char* text;
        std::vector<int> placed;  // 0-based, in order: the markers', then the listed ones
    } const cases[] = {
        {12, "短Param#1長Param#12\r\n", {0, 11}},
        {16, "Param#0 Param#x Param#20", {0, 0, 15}},
        {4, "週期Param#1 天, 偏移Param#3\r\n", {0, 2, 3}},  // parameter 2 gets no editor
        {3, "", {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Placed(LayOut(Source(c.count, c.text))), c.placed);
    }
    // The marker's digits are not drawn; the text after them is.
    const tagPARAM_LAYOUT layout = LayOut(Source(12, "短Param#1長Param#12天"));
    ASSERT_EQ(layout.texts.size(), 3u);
    EXPECT_EQ(layout.texts[1].strText, "長");
    EXPECT_EQ(layout.texts[1].x, layout.places[0].x + 40 + 14);
    EXPECT_EQ(layout.places[0].y, 0);  // two pixels above the text line
}

TEST(ParamLayout, ListedParametersShowTheirNameAndRange)
{
    tagPARAM_SOURCE s = Source(2, "天數Param#1\r\n");
    s.aMin[1] = -2.5f;
    s.aMax[1] = 1000;
    const tagPARAM_LAYOUT layout = LayOut(s);
    ASSERT_EQ(layout.texts.size(), 3u);
    EXPECT_EQ(layout.texts[1].strText, "N2: ");
    EXPECT_EQ(layout.texts[1].x, 2 * 12 + 2);
    EXPECT_EQ(layout.texts[2].strText, " (-2.5 - 1000)");
    EXPECT_EQ(layout.texts[2].y, 22);  // the second line
    EXPECT_EQ(layout.nTotalLines, 2);
    EXPECT_EQ(layout.nPlaced, 2);
    EXPECT_EQ(layout.ptButton, CPoint(layout.places[1].x + 40 + 14, 22 + 2 * 20));
}

TEST(ParamLayout, WithoutParametersOrGuide)
{
    const tagPARAM_LAYOUT none = LayOut(Source(0, "ignored"));
    ASSERT_EQ(none.texts.size(), 1u);
    EXPECT_EQ(none.texts[0].strText, CParamLayout::kNoParams);
    EXPECT_EQ(none.texts[0].x, 2);
    EXPECT_EQ(none.texts[0].y, 2);
    EXPECT_EQ(none.nTotalLines, 1);
    const tagPARAM_LAYOUT noGuide = LayOut(Source(3, ""));
    EXPECT_EQ(noGuide.texts[0].strText, CParamLayout::kNoGuide);
    EXPECT_EQ(noGuide.nTotalLines, 4);
    EXPECT_TRUE(LayOut(tagPARAM_SOURCE{}).texts.empty());  // nothing shown: nothing drawn
}

TEST(ParamLayout, WrappingNeverCutsACharacter)
{
    // 30 pixels hold five half-width units: two Chinese characters and one unit left over.
    tagPARAM_METRICS narrow = kMetrics;
    narrow.nClientWidth = 2 + 30;
    const tagPARAM_LAYOUT layout = LayOut(Source(1, "一二三四五a\r\n"), 0, narrow);
    std::vector<std::string> lines;
    for (const tagPARAM_TEXT& t : layout.texts)
        lines.push_back(t.strText);
    EXPECT_EQ(lines, (std::vector<std::string>{"一二", "三四", "五a", "N1: ", " (1 - 100.5)"}));
    EXPECT_EQ(CParamLayout::FitBytes("一", 1), 3u);  // a line takes one character at least
    EXPECT_EQ(CParamLayout::FitBytes("ab一", 3), 2u);
}

TEST(ParamLayout, LinesAboveTheFirstVisibleTakeNoRoom)
{
    const tagPARAM_LAYOUT layout = LayOut(Source(3, ""), 2);
    EXPECT_EQ(layout.nTotalLines, 4);
    ASSERT_EQ(layout.places.size(), 3u);
    EXPECT_FALSE(layout.places[0].bVisible);
    EXPECT_TRUE(layout.places[1].bVisible);
    EXPECT_EQ(layout.places[1].y, 0);  // the first visible line is drawn at the top
    ASSERT_FALSE(layout.texts.empty());
    EXPECT_EQ(layout.texts[0].strText, "N2: ");
}
