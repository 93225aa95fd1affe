/*
 * Drives a CZVGrid directly through its mouse methods and checks column layout, check boxes,
 * clicks, painting and scrolling. The fixture owns a real window, a log and the grid: Place sizes
 * the grid to a chosen number of rows, Press sends a button down and up, and the callbacks write
 * what the grid reports into the log. Expected positions are worked out from the grid's own row
 * height and body rectangle, so the tests don't depend on the font's size. Painting is checked by
 * counting or boxing pixels of a picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "platform/gdi/ImageList.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "res/WidgetPictures.h"
#include "widgets/ChartLook.h"
#include "widgets/ZVGrid.h"

namespace {

// The grid's top left corner in its owner. As neither is zero, a rectangle computed without the
// grid's offset fails the comparisons.
constexpr int kX0 = 10;
constexpr int kY0 = 20;

// What the grid told its owner.
struct tagGRID_LOG {
    std::vector<int> clicks;
    std::vector<std::pair<int, BOOL>> checks;
};

// The text encodes its cell, so row 3 gives "31" in column 1; column 2 has one fixed text, wide
// enough to measure its centring.
void RowText(int nRow, int nCol, std::string& text, void*)
{
    text = nCol == 2 ? "1234" : std::to_string(nRow * 10 + nCol);
}
// pUser is the pointer given to SetUserData, so it must be the fixture's log.
void OnClick(int nRow, void* pUser)
{
    static_cast<tagGRID_LOG*>(pUser)->clicks.push_back(nRow);
}
void OnCheck(int nRow, BOOL bChecked, void* pUser)
{
    static_cast<tagGRID_LOG*>(pUser)->checks.emplace_back(nRow, bChecked);
}

// Text counts as any pixel with all three channels above 100; the background and the frame must
// stay darker for the ink boxes to hold.
bool IsText(COLORREF c)
{
    return GetRValue(c) > 100 && GetGValue(c) > 100 && GetBValue(c) > 100;
}
// An exact match: a pixel blended with the background is not counted.
bool IsCheckMark(COLORREF c)
{
    return c == RGB(255, 222, 0);
}

// A chart view stand-in with a grid of three columns of width 100, aligned left, right and centre.
class ZVGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.MoveWindow(100, 100, 400, 300);
        owner.ShowWindow(SW_SHOW);
        PumpUiEvents();  // its own first painting is over
        grid.SetUserData(&log);
        grid.SetTextCallback(RowText);
        grid.SetClickCallback(OnClick);
        grid.SetCheckCallback(OnCheck);
        grid.InsertColumn(0, "代碼", 0, 100);
        grid.InsertColumn(1, "名稱", 1, 100);
        grid.InsertColumn(2, "最新", 2, 100);
    }
    // Lays the grid out with a body of nBodyRows rows and a quarter.
    void Place(int nRows, int nBodyRows)
    {
        grid.SetRowCount(nRows);
        grid.SetRect(kX0, kY0, kX0 + 340, kY0 + 100);
        // The row height is read after a first layout, and the second is sized from it: one row
        // for the header, the body rows, then a quarter row. With a height of 16 and 6 body rows
        // that is 16 + 96 + 4 = 116 pixels.
        const int h = grid.GetRowHeight();
        grid.SetRect(kX0, kY0, kX0 + 340, kY0 + h + nBodyRows * h + h / 4);
    }
    // The middle of a row counted from the top of the body, which is right only while the grid is
    // not scrolled. A row past the last one gives a point below the rows.
    CPoint InRow(int nRow, int x) const
    {
        return CPoint(x, grid.GetBodyRect().top + nRow * grid.GetRowHeight() + grid.GetRowHeight() / 2);
    }
    void Press(CPoint point)
    {
        grid.OnLButtonDown(MK_LBUTTON, point);
        grid.OnLButtonUp(0, point);
    }

    // Message number 0 makes this window record nothing; it only serves as the owner. It is
    // declared before the grid, which takes its address, and so outlives it.
    wtest::CRecordingWnd owner{0};
    tagGRID_LOG log;
    CZVGrid grid{&owner};
};

}  // namespace

TEST_F(ZVGridTest, ColumnsStandSideBySideAndTheirBordersCanBeTaken)
{
    Place(3, 6);
    ASSERT_GT(grid.GetRowHeight(), 8);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grid.GetHeader().GetColumn(i).rect, CRect(kX0 + 100 * i, kY0, kX0 + 100 * (i + 1), kY0 + grid.GetRowHeight()));
    const int y = kY0 + grid.GetRowHeight() / 2;
    for (int x = kX0 + 96; x <= kX0 + 103; ++x) {
        SCOPED_TRACE(x);
        // The border between the first two columns is at kX0 + 100 and is taken from two pixels
        // before it to one pixel after it: offsets 98 to 101 of the 96 to 103 tried.
        const bool bBorder = x >= kX0 + 98 && x <= kX0 + 101;
        EXPECT_EQ(grid.GetCursorKind(POINT{x, y}), bBorder ? 2 : 0);
        grid.OnLButtonDown(MK_LBUTTON, POINT{x, y});
        // The cursor is now asked for at the middle of a column, where it would be 0 without a
        // drag in progress.
        EXPECT_EQ(grid.GetCursorKind(POINT{kX0 + 50, y}), bBorder ? 2 : 0);  // dragging
        EXPECT_EQ(::GetCapture(), bBorder ? owner.GetSafeHwnd() : nullptr);
        grid.OnLButtonUp(0, POINT{x, y});
        EXPECT_EQ(::GetCapture(), nullptr);
    }
}

TEST(ZVGrid, AColumnWithoutWidthTakesThePreviousOneOr100)
{
    CZVGrid grid(nullptr);
    EXPECT_EQ(grid.InsertColumn(0, "a", 0, 0), 0);
    EXPECT_EQ(grid.GetHeader().GetColumn(0).nWidth, 100);
    grid.InsertColumn(1, "b", 0, 60);
    EXPECT_EQ(grid.InsertColumn(2, "c", 0, 0), 2);
    EXPECT_EQ(grid.GetHeader().GetColumn(2).nWidth, 60);
    // Index 9 with three columns present is brought down to 3, the end.
    EXPECT_EQ(grid.InsertColumn(9, "d", 0, 30), 3);  // kept within the columns
}

TEST_F(ZVGridTest, ABarAppearsOnlyWhenTheRowsDoNotFit)
{
    // 7 is the first count that needs a bar and 6 fits exactly. The same grid goes from many rows
    // to few, so the bar must also disappear again and give its 13 pixels back to the body.
    for (const int rows : {10, 7, 6, 0}) {
        SCOPED_TRACE(rows);
        Place(rows, 6);
        EXPECT_EQ(grid.GetVisibleRows(), 6);
        const bool bBar = rows > 6;
        EXPECT_EQ(grid.IsScrollBarShown(), bBar);
        EXPECT_EQ(grid.GetBodyRect().Width(), 340 - (bBar ? 13 : 0));
        if (bBar) {
            EXPECT_EQ(grid.GetScrollBar().GetRect(), CRect(kX0 + 340 - 13, grid.GetBodyRect().top, kX0 + 340, grid.GetGridRect().bottom));
            EXPECT_EQ(grid.GetScrollBar().GetPage(), 6);
        }
    }
}

TEST_F(ZVGridTest, ADraggedBorderKeepsTenPixels)
{
    Place(3, 6);
    const int y = kY0 + grid.GetRowHeight() / 2;
    grid.OnLButtonDown(MK_LBUTTON, POINT{kX0 + 100, y});
    grid.OnMouseMove(MK_LBUTTON, POINT{kX0 + 150, y});
    EXPECT_EQ(grid.GetHeader().GetColumn(0).nWidth, 150);
    EXPECT_EQ(grid.GetHeader().GetColumn(1).rect.left, kX0 + 150);
    grid.OnMouseMove(MK_LBUTTON, POINT{kX0 - 60, y + 200});  // far out of the grid
    // Following the mouse would give a width of -60; it stops at 10. The other two columns keep
    // their 100 and move along, so the last one ends at 10 + 100 + 100 = 210.
    EXPECT_EQ(grid.GetHeader().GetColumn(0).nWidth, 10);
    EXPECT_EQ(grid.GetHeader().GetColumn(2).rect.right, kX0 + 210);
    grid.OnLButtonUp(0, POINT{kX0, y});
    // After the button is up, a move must no longer resize, even with the button flag set.
    grid.OnMouseMove(MK_LBUTTON, POINT{kX0 + 150, y});
    EXPECT_EQ(grid.GetHeader().GetColumn(0).nWidth, 10);
}

TEST_F(ZVGridTest, ChecksToggleOnTheirBoxAndGrowingTheRowsClearsThem)
{
    grid.SetStyle(CZVGrid::STYLE_CHECKS);
    Place(5, 6);
    Press(InRow(1, kX0 + 2));
    Press(InRow(3, kX0 + 2));
    Press(InRow(3, kX0 + 50));  // beside the box: nothing
    // Rows 0 to 4 exist, but the body has room for 6, so this point is inside the body and yet on
    // no row.
    Press(InRow(5, kX0 + 2));   // below the last row: nothing
    EXPECT_EQ(log.checks, (std::vector<std::pair<int, BOOL>>{{1, TRUE}, {3, TRUE}}));
    EXPECT_TRUE(log.clicks.empty());
    EXPECT_TRUE(grid.GetCheck(1));
    EXPECT_FALSE(grid.GetCheck(2));
    // The rows were drawn again into the owner: row 1 shows its check mark.
    CRect box;
    ASSERT_TRUE(grid.GetCellRect(1, 0, 0, box));
    const wtest::CPicture painted(owner, wtest::CPicture::Painted{});
    painted.Keep("grid-checks");
    EXPECT_GT(painted.CountIf(IsCheckMark, CRect(box.left, box.top, box.left + 16, box.bottom)), 0);
    ASSERT_TRUE(grid.GetCellRect(2, 0, 0, box));
    EXPECT_EQ(painted.CountIf(IsCheckMark, CRect(box.left, box.top, box.left + 16, box.bottom)), 0);

    Press(InRow(1, kX0 + 2));
    EXPECT_EQ(log.checks.back(), (std::pair<int, BOOL>{1, FALSE}));
    grid.SetRowCount(4);
    EXPECT_TRUE(grid.GetCheck(3));  // fewer rows keep theirs
    // Row 3 is still checked here, so it is the row that shows that growing from 4 to 8 clears the
    // old checks as well.
    grid.SetRowCount(8);
    for (int row = 0; row < 8; ++row)
        EXPECT_FALSE(grid.GetCheck(row)) << row;
}

TEST_F(ZVGridTest, TheImagePartOfARowIsItsClick)
{
    CBitmap strip;
    ASSERT_TRUE(AfxLoadBitmap(&strip, IDB_BUTTON_OK));
    CImageList images;
    images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1);
    images.Add(&strip, RGB(255, 0, 255));
    grid.SetImageList(&images);
    grid.SetStyle(CZVGrid::STYLE_CHECKS);
    Place(4, 6);
    CRect image;
    ASSERT_TRUE(grid.GetCellRect(2, 0, 1, image));
    EXPECT_EQ(image.Width(), 16);
    CRect text;
    ASSERT_TRUE(grid.GetCellRect(2, 0, 2, text));
    EXPECT_EQ(text.left, image.right);
    // With check boxes on as well, a press on the image must reach the click callback and leave
    // the checks alone.
    Press(image.CenterPoint());
    EXPECT_EQ(log.clicks, std::vector<int>{2});
    EXPECT_TRUE(log.checks.empty());
}

TEST_F(ZVGridTest, CellsArePaintedWithTheirAlignment)
{
    Place(3, 6);
    // The grid draws into this picture directly, at the same coordinates it has in the owner, so
    // the owner's painting plays no part.
    wtest::CPicture picture(400, 300);
    grid.Draw(&picture.dc());
    picture.Keep("grid-cells");
    EXPECT_EQ(picture.At(kX0 + 1, grid.GetBodyRect().top + 2), ChartLookColor(LOOK_BACK));
    EXPECT_EQ(picture.At(kX0, grid.GetBodyRect().top + 2), ChartLookColor(LOOK_FRAME));  // the grid's frame
    for (int col = 0; col < 3; ++col) {
        SCOPED_TRACE(col);
        CRect cell;
        ASSERT_TRUE(grid.GetCellRect(0, col, 2, cell));
        // The ink is searched within the text part only, and two pixels of slack allow for the
        // blank edges of the glyphs.
        const CRect ink = picture.InkBox(IsText, cell);
        ASSERT_FALSE(ink.IsRectEmpty());
        if (col == 0) EXPECT_LE(ink.left - cell.left, 2);
        if (col == 1) EXPECT_LE(cell.right - ink.right, 2);
        if (col == 2) EXPECT_LE(std::abs(ink.CenterPoint().x - cell.CenterPoint().x), 2);
    }
}

TEST_F(ZVGridTest, TheBarScrollsTheRows)
{
    Place(10, 6);
    grid.Redraw();
    CRect cell;
    EXPECT_TRUE(grid.GetCellRect(0, 0, 0, cell));
    const CRect bar = grid.GetScrollBar().GetRect();
    Press(CPoint(bar.CenterPoint().x, bar.bottom - 3));  // the down arrow
    EXPECT_EQ(grid.GetScrollBar().GetPos(), 1);
    EXPECT_FALSE(grid.GetCellRect(0, 0, 0, cell));  // row 0 went above
    // At position 1 the six full rows are 1 to 6, and row 7 is in the quarter row left below them.
    EXPECT_TRUE(grid.GetCellRect(7, 0, 0, cell));   // the row partly shown below is allowed

    // The thumb dragged to the end and beyond holds the last page; the owner held the mouse.
    const CPoint thumb = grid.GetScrollBar().GetThumbRect().CenterPoint();
    grid.OnLButtonDown(MK_LBUTTON, thumb);
    EXPECT_EQ(::GetCapture(), owner.GetSafeHwnd());
    grid.OnMouseMove(MK_LBUTTON, CPoint(thumb.x, thumb.y + 1000));
    // Ten rows less a page of six leave 4 as the last position, however far the mouse goes.
    EXPECT_EQ(grid.GetScrollBar().GetPos(), 4);
    grid.OnLButtonUp(0, thumb);
    EXPECT_EQ(::GetCapture(), nullptr);
}
