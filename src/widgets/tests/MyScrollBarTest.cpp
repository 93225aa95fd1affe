/*
 * Tests CMyScrollBar's geometry, painting, presses and dragging without a parent window or real
 * mouse input: points go straight to its handlers. Positions run from 0 to range minus page, and
 * pixels map to them through the track between the two arrows. tagBAR configures a bar and draws
 * it into a picture, after which the thumb and arrow edges can be read and hit.
 */
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "platform/ui/VirtualKeys.h"
#include "widgets/ChartLook.h"
#include "widgets/MyScrollBar.h"

namespace {

// A vertical bar of the given length, 20 wide, drawn once so that its geometry is known.
struct tagBAR {
    tagBAR(int nLength, int nRange, int nPage, int nPos) : picture(20, std::max(nLength, 1))
    {
        bar.Create(CMyScrollBar::kVertical, CRect(), nullptr);
        bar.SetRect(CRect(0, 0, 20, nLength));
        bar.SetRange(nRange);
        bar.SetPage(nPage);
        // Last, because SetPos holds the position within the range and page set so far.
        bar.SetPos(nPos);
        bar.Draw(&picture.dc());
    }
    CMyScrollBar bar;
    wtest::CPicture picture;
};

}  // namespace

TEST(MyScrollBar, TheThumbIsPlacedFromTheFarEndInTheTrack)
{
    struct Case {
        const char* name;
        int length, range, page, pos;
        int firstArrowEnd, secondArrowStart, thumbTop, thumbBottom;
    };
    // At length 240 the arrows take 20 each and leave a track of 200, from 20 to 220. A page of 10
    // in 100 is a tenth of it, about 20 pixels; 10 in 1000 would be 2 and grows to 16. At length
    // 30 the arrows share the bar, 15 each, and no track remains.
    const Case cases[] = {
        {"first page", 240, 100, 10, 0, 20, 220, 19, 40},
        {"last page", 240, 100, 10, 90, 20, 220, 199, 220},
        {"small thumb grows to 16", 240, 1000, 10, 0, 20, 220, 20, 36},
        {"page fills the range", 240, 10, 10, 0, 20, 220, 20, 220},
        {"page beyond the range", 240, 5, 10, 0, 20, 220, 20, 220},
        {"too short for arrows", 30, 0, 0, 0, 15, 15, 15, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagBAR b(c.length, c.range, c.page, c.pos);
        EXPECT_EQ(b.bar.GetFirstArrowEnd(), c.firstArrowEnd);
        EXPECT_EQ(b.bar.GetSecondArrowStart(), c.secondArrowStart);
        EXPECT_EQ(b.bar.GetThumbRect(), CRect(0, c.thumbTop, 20, c.thumbBottom));
    }
}

TEST(MyScrollBar, TheThumbIsHatchedEveryOtherLineFromItsSecond)
{
    tagBAR b(240, 100, 10, 0);  // thumb 19 .. 40
    b.picture.Keep("scrollbar");
    const COLORREF frame = ChartLookColor(LOOK_FRAME);
    std::vector<int> lines;
    for (int y = 19; y < 40; ++y) {
        if (b.picture.At(10, y) == frame)
            lines.push_back(y);
    }
    // 19 and 39 are the thumb's edges, its bottom of 40 being exclusive; the hatching runs from 20
    // to 38 in steps of 2.
    EXPECT_EQ(lines, (std::vector<int>{19, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 39}));
    EXPECT_EQ(b.picture.At(10, 100), ChartLookColor(LOOK_BACK));
    EXPECT_EQ(b.picture.At(0, 100), frame);   // its frame
    EXPECT_EQ(b.picture.At(10, 8), frame);    // inside the up arrow
}

TEST(MyScrollBar, PressesStepByArrowsAndPageByTheTrack)
{
    struct Case {
        const char* name;
        int range, page, pos, y;
        BOOL changed;
        int after;
    };
    // The result tells whether the position changed, not whether something was hit. y 10 and 230
    // lie in the arrows. A page up from 5 would be -5 and stops at 0; a page down from 85 would be
    // 95 and stops at 90.
    const Case cases[] = {
        {"up arrow at the top", 100, 10, 0, 10, FALSE, 0},
        {"up arrow", 100, 10, 5, 10, TRUE, 4},
        {"down arrow at the last unit", 100, 1, 99, 230, FALSE, 99},
        {"down arrow", 100, 10, 50, 230, TRUE, 51},
        {"track above the thumb", 100, 10, 50, 30, TRUE, 40},
        {"track above, clamped at 0", 100, 10, 5, 25, TRUE, 0},
        {"track below the thumb", 100, 10, 50, 210, TRUE, 60},
        {"track below, clamped at range - page", 100, 10, 85, 210, TRUE, 90},
        {"on the thumb", 100, 10, 0, 30, FALSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagBAR b(240, c.range, c.page, c.pos);
        EXPECT_EQ(b.bar.HitTest(POINT{10, c.y}), c.changed);
        EXPECT_EQ(b.bar.GetPos(), c.after);
    }
    tagBAR b(240, 100, 10, 0);
    EXPECT_FALSE(b.bar.HitTest(POINT{25, 100}));  // beside the bar
}

TEST(MyScrollBar, TheDraggedThumbHoldsAtTheEnds)
{
    tagBAR b(240, 100, 10, 0);  // 179 pixels of travel for 90 units
    ASSERT_TRUE(b.bar.PtInThumb(POINT{10, 30}));
    b.bar.OnLButtonDown(POINT{10, 30});
    EXPECT_TRUE(b.bar.IsDragging());
    b.bar.OnMouseMove(MK_LBUTTON, POINT{10, 66});
    // Down 36 of about 180 pixels is a fifth of the 90 units.
    EXPECT_EQ(b.bar.GetPos(), 18);
    b.bar.OnMouseMove(MK_LBUTTON, POINT{10, 2000});
    EXPECT_EQ(b.bar.GetPos(), 90);
    b.bar.OnMouseMove(MK_LBUTTON, POINT{10, -500});
    EXPECT_EQ(b.bar.GetPos(), 0);
    b.bar.OnLButtonUp();
    EXPECT_FALSE(b.bar.IsDragging());
    // The button flag is still set, yet nothing moves: OnLButtonUp ended the drag.
    b.bar.OnMouseMove(MK_LBUTTON, POINT{10, 200});
    EXPECT_EQ(b.bar.GetPos(), 0);
}

TEST(MyScrollBar, PositionsStayWithinTheRange)
{
    CMyScrollBar bar;
    bar.SetRange(100);
    bar.SetPage(10);
    EXPECT_EQ(bar.SetPos(-5), 0);
    EXPECT_EQ(bar.SetPos(500), 90);
    EXPECT_FALSE(bar.ScrollBy(1));
    EXPECT_TRUE(bar.ScrollBy(-200));
    EXPECT_EQ(bar.GetPos(), 0);
    bar.SetPos(80);
    bar.SetRange(50);  // fewer units: the position follows
    EXPECT_EQ(bar.GetPos(), 40);
    // Range minus page would be -10 here; the position is held at 0.
    bar.SetRange(0);
    EXPECT_EQ(bar.SetPos(3), 0);
}
