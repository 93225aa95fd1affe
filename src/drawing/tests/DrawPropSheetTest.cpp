// The drawing settings sheet, offscreen: the anchors page's rows, slope and bar limits.
#include <gtest/gtest.h>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "DrawingTestSupport.h"
#include "drawing/PageDrawProp1.h"
#include "platform/ui/PropertySheet.h"
#include "res/DrawingDialogRes.h"

namespace {

constexpr time32_t kMonday = 1718582400;  // 2024-06-17 08:00 in Taipei

CStkHisData DayBars(int count)
{
    CStkHisData bars(count, 8);
    for (int i = 0; i < count; ++i)
        bars.GetData()[i].time = kMonday + i * 86400;
    return bars;
}

// Shows the anchors page alone in a sheet; work runs on it, then the sheet's button is pressed.
void RunAnchors(CPageDrawProp1& page, const std::function<void(CPageDrawProp1&)>& work, int button = PSBTN_OK)
{
    CPropertySheet sheet("畫線設定-");
    sheet.AddPage(&page);
    dlgtest::RunModal(sheet, [&](CDialog&) {
        work(page);
        sheet.PressButton(button);
    });
}

void Type(CPageDrawProp1& page, int id, const char* text)
{
    page.SetDlgItemText(id, text);
}

TEST(DrawPropAnchorsTest, AOneAnchorKindShowsOneRowAndTakesItForTheSecond)
{
    CDrawObject golden(DRAW_GOLDEN_A);
    golden.m_nPoints = 2;
    golden.m_fPos[0] = 4, golden.m_fPrice[0] = 50;
    golden.m_fPos[1] = 9, golden.m_fPrice[1] = 10;
    CPageDrawProp1 page;
    page.SetDrawObject(&golden);
    page.SetHisData(DayBars(30));
    RunAnchors(page, [](CPageDrawProp1& p) {
        EXPECT_EQ(p.m_nCount, 1);
        EXPECT_EQ(dlgtest::Text(p, IDC_DRAW_ANCHOR_BAR), "5");
        EXPECT_FALSE(p.GetDlgItem(IDC_DRAW_ANCHOR_BAR + 2)->IsWindowVisible());
        EXPECT_FALSE(p.GetDlgItem(IDC_DRAW_ANCHOR_SLOPE)->IsWindowVisible());
        Type(p, IDC_DRAW_ANCHOR_BAR, "7");
        Type(p, IDC_DRAW_ANCHOR_BAR + 1, "60.5");
    });
    EXPECT_EQ(golden.m_fPos[0], 6.0f);
    EXPECT_EQ(golden.m_fPos[1], 6.0f);
    EXPECT_EQ(golden.m_fPrice[1], 60.5f);
}

TEST(DrawPropAnchorsTest, TheSlopeFollowsTheAnchorsAndATypedSlopeMovesTheSecondValue)
{
    const struct {
        const char *bar1, *value1, *bar2, *value2, *slope;
    } cases[] = {{"5", "100", "5", "120", "0.000000"}, {"10", "100", "20", "120", "2.000000"}};
    for (const auto& c : cases) {
        CDrawObject segment(DRAW_SEGMENT);
        segment.m_nPoints = 2;
        CPageDrawProp1 page;
        page.SetDrawObject(&segment);
        page.SetHisData(DayBars(30));
        RunAnchors(page, [&](CPageDrawProp1& p) {
            Type(p, IDC_DRAW_ANCHOR_BAR, c.bar1);
            Type(p, IDC_DRAW_ANCHOR_BAR + 1, c.value1);
            Type(p, IDC_DRAW_ANCHOR_BAR + 2, c.bar2);
            Type(p, IDC_DRAW_ANCHOR_BAR + 3, c.value2);
            EXPECT_EQ(dlgtest::Text(p, IDC_DRAW_ANCHOR_SLOPE), c.slope) << c.bar1;
        }, PSBTN_CANCEL);
    }
    CDrawObject segment(DRAW_SEGMENT);
    segment.m_nPoints = 2;
    segment.m_fPos[0] = 9, segment.m_fPrice[0] = 100;
    segment.m_fPos[1] = 19, segment.m_fPrice[1] = 120;
    CPageDrawProp1 page;
    page.SetDrawObject(&segment);
    page.SetHisData(DayBars(30));
    RunAnchors(page, [](CPageDrawProp1& p) {
        EXPECT_EQ(dlgtest::Text(p, IDC_DRAW_ANCHOR_SLOPE), "2.000000");
        Type(p, IDC_DRAW_ANCHOR_SLOPE, "3");
        EXPECT_EQ(dlgtest::Text(p, IDC_DRAW_ANCHOR_BAR + 3), "130.000000");
    });
    EXPECT_EQ(segment.m_fPrice[1], 130.0f);
}

TEST(DrawPropAnchorsTest, ABarPastTheBarsIsToldAndCutToAThousandBarsAhead)
{
    CDrawObject segment(DRAW_SEGMENT);
    segment.m_nPoints = 2;
    CPageDrawProp1 page;
    page.SetDrawObject(&segment);
    page.SetHisData(DayBars(30));
    RunAnchors(page, [](CPageDrawProp1& p) {
        Type(p, IDC_DRAW_ANCHOR_BAR, "2");
        EXPECT_EQ(dlgtest::Text(p, IDC_DRAW_ANCHOR_TIME), "定位點對應時間: 2024/06/18");
        Type(p, IDC_DRAW_ANCHOR_BAR + 2, "31");
        EXPECT_EQ(dlgtest::Text(p, IDC_DRAW_ANCHOR_TIME), "定位點對應時間: 超出數據範圍");
        Type(p, IDC_DRAW_ANCHOR_BAR + 2, "1530");
    });
    EXPECT_EQ(segment.m_fPos[0], 1.0f);
    EXPECT_EQ(segment.m_fPos[1], 1029.0f);  // bar number 1030 = the last bar (30) + 1000
}

}  // namespace
