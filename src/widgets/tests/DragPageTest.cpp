#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "widgets/DragPage.h"

namespace {

// Tab 2 stands from x 100 to 160 with its top at y 200; the drag's x is the position's.
class CTestTabs : public CDragPageTarget {
public:
    CRect GetDragItemRect(int nTab) const override { return nTab == 2 ? CRect(100, 200, 160, 220) : CRect(); }
    int GetDragX(CPoint position) const override { return position.x; }
};

CRect MarkRect(CDragPage& mark)
{
    CRect rect;
    mark.GetMarkWnd()->GetWindowRect(&rect);
    return rect;
}

TEST(DragPage, TheMarkStandsAboveTheTabWithinItsEdges)
{
    const CTestTabs tabs;
    CDragPage mark;
    mark.SetTab(2);
    const struct {
        int dragX;
        int anchorX;
    } cases[] = {{130, 130}, {50, 100}, {300, 160}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dragX);
        mark.SetPosition(c.dragX, 0);
        mark.Draw(tabs);
        ASSERT_NE(mark.GetMarkWnd(), nullptr);
        EXPECT_TRUE(mark.GetMarkWnd()->IsWindowVisible());
        // The anchor is 5 pixels above the tab; the triangle's box starts 2 above it, 3 to its left.
        EXPECT_EQ(MarkRect(mark), CRect(c.anchorX - 3, 193, c.anchorX + 4, 200));
    }
    const wtest::CPicture picture(*mark.GetMarkWnd(), wtest::CPicture::Painted{});
    EXPECT_EQ(picture.CountIf([](COLORREF c) { return c == RGB(0, 0, 0); }), 49);
}

TEST(DragPage, TabZeroOrAMissingTabHidesTheMark)
{
    const CTestTabs tabs;
    CDragPage mark;
    mark.SetTab(0);
    mark.Draw(tabs);
    EXPECT_EQ(mark.GetMarkWnd(), nullptr);  // nothing shown yet, nothing made
    mark.SetTab(2);
    mark.Draw(tabs);
    ASSERT_TRUE(mark.GetMarkWnd()->IsWindowVisible());
    mark.SetTab(0);
    mark.Draw(tabs);
    EXPECT_FALSE(mark.GetMarkWnd()->IsWindowVisible());
    mark.SetTab(2);
    mark.Draw(tabs);
    mark.SetTab(5);
    mark.Draw(tabs);
    EXPECT_FALSE(mark.GetMarkWnd()->IsWindowVisible());
}

}  // namespace
