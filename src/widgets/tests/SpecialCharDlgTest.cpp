/*
 * Checks the symbol picker in three steps: the table behind its cells, the geometry of its grid,
 * and the answer to a double-click. The dialog tests run DoModal, which returns only once the
 * dialog ends, so their checks and input sit in a hook set up beforehand. Size gives the client
 * area fixed measures, on which the pixel positions rest.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetTestSupport.h"
#include "platform/ui/VirtualKeys.h"
#include "widgets/ChartLook.h"
#include "widgets/SpecialCharDlg.h"

namespace {

TEST(SpecialCharDlg, TheTableIsNinetyStoredSymbolsRowByRow)
{
    // 180 is two for each of the 90 cells, in 9 rows of 10 columns.
    EXPECT_EQ(CSpecialCharDlg::SymbolTable().size(), 180u);
    for (int c = 0; c < CSpecialCharDlg::kColumns; ++c)
        EXPECT_EQ(CSpecialCharDlg::Symbol(0, c), CSpecialCharDlg::Symbol(1, c));
    const struct {
        int row;
        int column;
        const char* symbol;
    } cells[] = {{0, 0, "Ⅰ"}, {1, 9, "Ⅹ"}, {2, 9, "α"}, {3, 5, "ａ"}, {4, 8, "﹌"},
                 {5, 0, "L1"}, {5, 9, "≒"}, {6, 9, "ˇ"}, {7, 9, "●"}, {8, 9, "╳"}};
    for (const auto& cell : cells)
        EXPECT_EQ(CSpecialCharDlg::Symbol(cell.row, cell.column), cell.symbol) << cell.row << "," << cell.column;
}

// The dialog with a client area of 250 x 220 pixels.
void Size(CDialog& d)
{
    CRect window;
    CRect client;
    d.GetWindowRect(&window);
    d.GetClientRect(&client);
    // The frame and caption are added to the wanted client size, since SetWindowPos takes the size
    // of the whole window.
    d.SetWindowPos(nullptr, 0, 0, window.Width() - client.Width() + 250, window.Height() - client.Height() + 220,
                   SWP_NOMOVE | SWP_NOZORDER);
    d.GetClientRect(&client);
    // A failing ASSERT leaves only this function; the caller goes on.
    ASSERT_EQ(client.Size(), CSize(250, 220));
}

TEST(SpecialCharDlg, TheGridTakesTheClientAreaBelowItsTitleRow)
{
    const CSpecialCharDlg::tagGRID grid = CSpecialCharDlg::GridOf(CRect(0, 0, 250, 220));
    // Ten columns of 21 take 210 of 250 pixels and leave 20 on either side. Nine rows and the
    // title row take 210 of 220, so the title starts at 5 and the grid at 5 + 21 = 26.
    EXPECT_EQ(grid.nCell, 21);
    EXPECT_EQ(grid.nLeft, 20);
    EXPECT_EQ(grid.nTop, 26);  // one row of 21 above a grid of 210 x 189

    CSpecialCharDlg dlg;
    wtest::CModalHookScope hook([&](CDialog& d) {
        Size(d);
        d.Invalidate();
        const wtest::CPicture picture(d, wtest::CPicture::Painted{});
        picture.Keep("special-char");
        const auto frame = [](COLORREF c) { return c == ChartLookColor(LOOK_FRAME); };
        // The closing lines lie at x = 20 + 210 = 230 and y = 26 + 189 = 215; the box excludes its
        // right and bottom edge, hence 231 and 216.
        EXPECT_EQ(picture.InkBox(frame), CRect(20, 26, 231, 216));
        // The drawing colour, magenta, and its blends with the black background.
        const auto text = [](COLORREF c) { return GetRValue(c) > 96 && GetGValue(c) < 64 && GetBValue(c) > 96; };
        const CRect title = picture.InkBox(text, CRect(0, 0, 250, 26));
        EXPECT_FALSE(title.IsRectEmpty());
        EXPECT_GE(title.left, 20);
        EXPECT_LE(title.right, 230);
        EXPECT_GT(picture.CountIf(text, CRect(20, 26, 41, 47)), 0) << "the first cell's symbol";
        EXPECT_EQ(picture.At(5, 100), ChartLookColor(LOOK_BACK));
        d.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

TEST(SpecialCharDlg, ADoubleClickPicksItsCellOrNothingAndEndsWithOk)
{
    const struct {
        CPoint point;
        // The first point is (219, 204), inside column 9 of row 8. The last two lie left of 20 and
        // right of 230: the dialog still ends with IDOK, so a caller has to look for an empty
        // symbol.
        const char* symbol;
    } clicks[] = {{{20 + 9 * 21 + 10, 26 + 8 * 21 + 10}, "╳"}, {{20 + 1, 26 + 1}, "Ⅰ"}, {{5, 100}, ""}, {{240, 100}, ""}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.symbol);
        CSpecialCharDlg dlg;
        wtest::CModalHookScope hook([&](CDialog& d) {
            Size(d);
            d.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(click.point.x, click.point.y));
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetSymbol(), click.symbol);
    }
}

}  // namespace
