// The drawing settings sheet, offscreen: the anchors page's rows, slope and bar limits; the
// parameters page's ratio rows, switch labels by kind, defaults and colour.
#include <QColorDialog>
#include <gtest/gtest.h>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "DrawingTestSupport.h"
#include "drawing/DrawPropSheet.h"
#include "drawing/PageDrawProp1.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/InPlaceEdit.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/VirtualKeys.h"
#include "res/DrawingDialogRes.h"

namespace {

// Works the two settings pages inside a modal sheet and then checks the drawing they edit. The
// anchors page is put alone into a plain property sheet with made-up day bars, while the
// parameters page runs in the full CDrawPropSheet. Typed values are checked on the drawing after
// OK has closed the sheet, whereas a chosen colour is kept even after Cancel. Bar numbers in the
// fields count from 1 and positions in the drawing from 0, so bar 7 on screen is position 6.
constexpr time32_t kMonday = 1718582400;  // 2024-06-17 08:00 in Taipei

// Bar i falls i calendar days after the first, weekends included, so bar number 2 is 18 June.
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
    // The sheet's button is pressed after work returns, even when an ASSERT has cut work short, so
    // the modal run still ends.
    dlgtest::RunModal(sheet, [&](CDialog&) {
        work(page);
        sheet.PressButton(button);
    });
}

// Sets the text without focus or key events; the tests count on the page updating its other fields
// at once.
void Type(CPageDrawProp1& page, int id, const char* text)
{
    page.SetDlgItemText(id, text);
}

TEST(DrawPropAnchorsTest, AOneAnchorKindShowsOneRowAndTakesItForTheSecond)
{
    CDrawObject golden(DRAW_GOLDEN_A);
    // Two anchors are stored although the kind uses one, so the second can be seen to follow the
    // first.
    golden.m_nPoints = 2;
    golden.m_fPos[0] = 4, golden.m_fPrice[0] = 50;
    golden.m_fPos[1] = 9, golden.m_fPrice[1] = 10;
    CPageDrawProp1 page;
    page.SetDrawObject(&golden);
    page.SetHisData(DayBars(30));
    RunAnchors(page, [](CPageDrawProp1& p) {
        EXPECT_EQ(p.m_nCount, 1);
        // Position 4 is shown as bar 5.
        EXPECT_EQ(dlgtest::Text(p, IDC_DRAW_ANCHOR_BAR), "5");
        // A row takes two control numbers, bar and then value, so +2 is the bar field of the
        // second row. The slope needs two anchors and is hidden as well.
        EXPECT_FALSE(p.GetDlgItem(IDC_DRAW_ANCHOR_BAR + 2)->IsWindowVisible());
        EXPECT_FALSE(p.GetDlgItem(IDC_DRAW_ANCHOR_SLOPE)->IsWindowVisible());
        Type(p, IDC_DRAW_ANCHOR_BAR, "7");
        Type(p, IDC_DRAW_ANCHOR_BAR + 1, "60.5");
    });
    EXPECT_EQ(golden.m_fPos[0], 6.0f);
    // The second anchor takes over the single row: position 9 becomes 6 and price 10 becomes 60.5.
    EXPECT_EQ(golden.m_fPos[1], 6.0f);
    EXPECT_EQ(golden.m_fPrice[1], 60.5f);
}

TEST(DrawPropAnchorsTest, TheSlopeFollowsTheAnchorsAndATypedSlopeMovesTheSecondValue)
{
    const struct {
        const char *bar1, *value1, *bar2, *value2, *slope;
    } cases[] = {{"5", "100", "5", "120", "0.000000"}, {"10", "100", "20", "120", "2.000000"}};
    // With both anchors on bar 5 there is no distance to divide by, and the slope shows as 0. From
    // bar 10 to bar 20 it is (120 - 100) / 10 = 2.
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
        // The anchors are 10 bars apart, so slope 3 puts the second value at 100 + 3 * 10 = 130;
        // the first value and both bars stay put.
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
        // There are 30 bars, so 31 is the first number without a time to show.
        Type(p, IDC_DRAW_ANCHOR_BAR + 2, "31");
        EXPECT_EQ(dlgtest::Text(p, IDC_DRAW_ANCHOR_TIME), "定位點對應時間: 超出數據範圍");
        // The cut is seen in the stored position: 1530 is lowered to 1030, which is 1029 counted
        // from 0.
        Type(p, IDC_DRAW_ANCHOR_BAR + 2, "1530");
    });
    EXPECT_EQ(segment.m_fPos[0], 1.0f);
    EXPECT_EQ(segment.m_fPos[1], 1029.0f);  // bar number 1030 = the last bar (30) + 1000
}

// A double click on a cell of the ratio list.
void EditRatioCell(CPageDrawProp2& p, int row, int column)
{
    // Asks for the cell's text area, whose centre is sure to lie in the wanted column.
    CRect cell;
    ASSERT_TRUE(p.m_listRatio.GetSubItemRect(row, column, LVIR_LABEL, cell));
    // The message goes straight to the list, so the point is in the list's own coordinates, with x
    // in the low word and y in the high word.
    p.m_listRatio.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
}

// The sheet opens on the parameters page; work runs on it, then the sheet's button is pressed.
void RunParams(CDrawPropSheet& sheet, const std::function<void(CPageDrawProp2&)>& work, int button = PSBTN_OK)
{
    dlgtest::RunModal(sheet, [&](CDialog&) {
        // The work below uses the controls of this page, so it must be the one that is showing.
        ASSERT_EQ(sheet.GetActivePage(), &sheet.m_page2);
        work(sheet.m_page2);
        sheet.PressButton(button);
    });
}

TEST(DrawPropParamsTest, FewerRatiosLeaveThatManyRowsAndOkStoresThemWithTheirFlags)
{
    CDrawObject golden(DRAW_GOLDEN_A);
    golden.InitRatios();
    ASSERT_EQ(golden.m_nParams, 13);
    CDrawPropSheet sheet("畫線設定-");
    sheet.SetDrawObject(&golden);
    RunParams(sheet, [](CPageDrawProp2& p) {
        EXPECT_EQ(p.m_listRatio.GetItemCount(), 13);
        EXPECT_EQ(p.m_listRatio.GetItemText(0, 0), "1");
        // The list is shortened as soon as the count changes, before OK.
        p.SetDlgItemText(IDC_DRAW_PARAM_COUNT, "5");
        EXPECT_EQ(p.m_listRatio.GetItemCount(), 5);
        EditRatioCell(p, 1, 0);
        EXPECT_EQ(p.m_pEdit, nullptr);  // the row number is not edited
        EditRatioCell(p, 1, 1);
        ASSERT_NE(p.m_pEdit, nullptr);
        // The cell accepts text that is not a number and keeps showing it; OK stores it as 0.
        p.m_pEdit->SetWindowText("abc");
        // Return ends the editing, after which m_pEdit is null again.
        p.m_pEdit->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
        EXPECT_EQ(p.m_pEdit, nullptr);
        EXPECT_EQ(p.m_listRatio.GetItemText(1, 1), "abc");
        EditRatioCell(p, 2, 1);
        ASSERT_NE(p.m_pEdit, nullptr);
        p.m_pEdit->SetWindowText("0.75");  // still being typed when OK is pressed
        // Row 3 maps to flag slot 2 + 3, because the two switches come before the flags.
        p.m_listRatio.SetCheck(3, FALSE);
    });
    EXPECT_EQ(golden.m_nParams, 5);
    // Five flags plus the two switches.
    EXPECT_EQ(golden.m_nIntParams, 7);
    EXPECT_EQ(golden.m_fParams[1], 0.0f);
    EXPECT_EQ(golden.m_fParams[2], 0.75f);
    EXPECT_EQ(golden.m_nIntParam[2 + 3], 0);
    EXPECT_EQ(golden.m_nIntParam[2 + 4], 1);
}

TEST(DrawPropParamsTest, ACountPastEighteenKeepsThePageOpen)
{
    CDrawObject golden(DRAW_GOLDEN_A);
    golden.InitRatios();
    CDrawPropSheet sheet("畫線設定-");
    sheet.SetDrawObject(&golden);
    bool stayed = false;
    dlgtest::RunModal(sheet, [&](CDialog&) {
        // One more than the 18 ratios allowed.
        sheet.m_page2.SetDlgItemText(IDC_DRAW_PARAM_COUNT, "19");
        sheet.PressButton(PSBTN_OK);
        // Has to be read while the modal run is still going, since Cancel on the next line closes
        // the sheet.
        stayed = sheet.IsWindowVisible() != FALSE;
        // OK was refused, so without this the modal run would not end.
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(golden.m_nParams, 13);
}

TEST(DrawPropParamsTest, TheSwitchesAreNamedByKind)
{
    const struct {
        int kind;
        const char* first;
        const char* second;  // null: hidden
    } cases[] = {{12, "向左擴展", nullptr}, {28, "8分格線", "3分格線"}, {3, "顯示斜率", "標示中心點"},
                 {4, "顯示斜率", "射線形式"}, {36, "顯示斜率", nullptr}, {6, "向右延長", "向左延長"}};
    for (const auto& c : cases) {
        CDrawObject drawing(c.kind);
        CDrawPropSheet sheet("畫線設定-");
        sheet.SetDrawObject(&drawing);
        RunParams(sheet, [&](CPageDrawProp2& p) {
            EXPECT_EQ(dlgtest::Text(p, IDC_DRAW_PARAM_SWITCH0), c.first) << c.kind;
            // The window call returns an int-like BOOL, so it is turned into a bool before being
            // compared with one.
            EXPECT_EQ(p.GetDlgItem(IDC_DRAW_PARAM_SWITCH1)->IsWindowVisible() != FALSE, c.second != nullptr) << c.kind;
            if (c.second != nullptr)
                EXPECT_EQ(dlgtest::Text(p, IDC_DRAW_PARAM_SWITCH1), c.second) << c.kind;
            // Of the kinds listed, only 12 shows the field for the number of periods.
            EXPECT_EQ(p.GetDlgItem(IDC_DRAW_PARAM_CYCLES)->IsWindowVisible() != FALSE, c.kind == 12) << c.kind;
        }, PSBTN_CANCEL);
    }
}

TEST(DrawPropParamsTest, AChosenColourStaysAfterCancel)
{
    CDrawObject segment(DRAW_SEGMENT);
    segment.m_crColor = RGB(10, 20, 30);
    int colourRuns = 0;
    CDrawPropSheet sheet("畫線設定-");
    sheet.SetDrawObject(&segment);
    dlgtest::RunModal(sheet, [&](CDialog& d) {
        // The callback runs twice: for the sheet, and again for the colour dialog that the click
        // below opens. The cast tells which one is up.
        if (auto* color = dynamic_cast<CColorDialog*>(&d)) {
            ++colourRuns;
            auto* chooser = static_cast<QColorDialog*>(color->GetChooser());
            EXPECT_EQ(chooser->currentColor(), QColor(10, 20, 30));
            chooser->setCurrentColor(QColor(200, 100, 50));
            chooser->accept();
            // Keeps the inner run from going on to click and cancel on the sheet.
            return;
        }
        // Comes back once the colour dialog has closed, so Cancel is pressed after the colour was
        // chosen.
        dlgtest::Click(sheet.m_page2, IDC_DRAW_PARAM_COLOR);
        sheet.PressButton(PSBTN_CANCEL);
    });
    // Without this count, a colour dialog that failed to open would skip the checks inside the
    // callback unnoticed.
    EXPECT_EQ(colourRuns, 1);
    EXPECT_EQ(segment.m_crColor, RGB(200, 100, 50));
}

TEST_F(DrawStoreTest, SavingAsDefaultStoresTheNewPeriodCountInTheKindsDefault)
{
    CDrawObject cycles(DRAW_EQUAL_CYCLES);
    cycles.m_nCycles = 5;
    CDrawPropSheet sheet("畫線設定-");
    sheet.SetDrawObject(&cycles);
    // The store holds the defaults by kind, so the sheet needs it for the save-as-default box.
    sheet.SetStore(&m_drawings);
    RunParams(sheet, [](CPageDrawProp2& p) {
        p.SetDlgItemText(IDC_DRAW_PARAM_CYCLES, "8");
        p.CheckDlgButton(IDC_DRAW_PARAM_SAVE_DEFAULT, BST_CHECKED);
    });
    EXPECT_EQ(cycles.m_nCycles, 8);
    // The store builds new drawings from the saved defaults, so the 8 here comes from the default
    // and not from the edited drawing.
    auto fresh = m_drawings.CreateDrawObject(DRAW_EQUAL_CYCLES);
    EXPECT_EQ(fresh->m_nCycles, 8);
    // Changed defaults have a modified flag of their own, apart from m_bModified for the lists.
    EXPECT_EQ(m_drawings.m_bParamsModified, 1);
}

}  // namespace
