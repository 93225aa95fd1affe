/*
 * Fills the pen, colour and period boxes and checks their entries, their selection and how they
 * paint an item. Painting is tested without opening a list: the fixture builds a DRAWITEMSTRUCT
 * and sends it to the host window, the parent of each control, with a memory picture as the
 * target. Several boxes are filled twice, because some ignore a second fill while the period box's
 * FillRange appends to what is there. Selections are made and read by value, and a value that is
 * not in the list must leave the selection alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "formulas/Formula.h"
#include "platform/gdi/SysColor.h"
#include "widgets/ColorListBox.h"
#include "widgets/ColorPickerCB.h"
#include "widgets/ComboBoxPeriod.h"
#include "widgets/PenStyleCB.h"
#include "widgets/PenThickCB.h"

namespace {

// CBS_OWNERDRAWFIXED makes the parent receive WM_DRAWITEM, and CBS_HASSTRINGS keeps the item texts
// in the box, where Texts can read them.
constexpr DWORD kOwnerCombo = WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;

class PickersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.MoveWindow(100, 100, 300, 300);
    }
    // An item drawn as the box draws it, into a picture.
    void DrawItem(CWnd& ctrl, UINT ctlType, int nItem, UINT state, wtest::CPicture& picture, DWORD_PTR data = 0)
    {
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ctlType;
        dis.CtlID = static_cast<UINT>(ctrl.GetDlgCtrlID());
        // -1 becomes the largest UINT, the item number Windows uses when there is no item to draw.
        dis.itemID = static_cast<UINT>(nItem);
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = state;
        dis.hwndItem = ctrl.GetSafeHwnd();
        dis.hDC = picture.dc().GetSafeHdc();
        // A fixed item rectangle; the pictures passed in are made 100 x 16 to match it.
        dis.rcItem = RECT{0, 0, 100, 16};
        dis.itemData = data;
        // Sent to the parent, as Windows does for owner-drawn controls, so the path from there to
        // the control's own drawing is tested as well.
        host.SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    }

    wtest::CRecordingWnd host{0};
};

std::vector<std::string> Texts(CComboBox& box)
{
    std::vector<std::string> texts;
    for (int i = 0; i < box.GetCount(); ++i) {
        std::string text;
        box.GetLBText(i, text);
        texts.push_back(text);
    }
    return texts;
}

}  // namespace

TEST_F(PickersTest, PenBoxesFillOnceAndAnswerByValue)
{
    CPenThickCB widths;
    ASSERT_TRUE(widths.Create(kOwnerCombo, CRect(0, 0, 100, 200), &host, 1401));
    widths.FillWidths(RGB(0, 0, 0), RGB(255, 255, 255));
    // The second fill must change neither the entries nor the colours: the count stays 10, and the
    // item drawn below still has the first pair.
    widths.FillWidths(RGB(0, 0, 255), RGB(255, 0, 0));
    EXPECT_EQ(widths.GetCount(), 10);
    EXPECT_EQ(widths.GetCurWidth(), 1);
    // Widths start at 1, so width 7 is item 6. Width 11 is not offered: the call returns -1 and 7
    // stays selected.
    EXPECT_EQ(widths.SelectWidth(7), 6);
    EXPECT_EQ(widths.SelectWidth(11), -1);
    EXPECT_EQ(widths.GetCurWidth(), 7);
    // The selected item shows the first colours: white line on black.
    wtest::CPicture selected(100, 16);
    DrawItem(widths, ODT_COMBOBOX, 2, ODS_SELECTED, selected);
    selected.Keep("pen-width-3");
    EXPECT_EQ(selected.At(1, 1), RGB(0, 0, 0));
    // Three pixels thick at the middle row, from 5 to 95 with the pen's round ends.
    EXPECT_EQ(selected.InkBox([](COLORREF c) { return c == RGB(255, 255, 255); }), CRect(4, 7, 96, 10));

    CPenStyleCB styles;
    ASSERT_TRUE(styles.Create(kOwnerCombo, CRect(0, 0, 100, 200), &host, 1402));
    EXPECT_EQ(styles.GetCurStyle(), 1);  // nothing selected yet
    styles.FillStyles(RGB(255, 255, 255), RGB(0, 0, 0));
    EXPECT_EQ(Texts(styles), (std::vector<std::string>{"SOLID", "DASH", "DOT", "DASHDOT", "DASHDOTDOT"}));
    // The entries stand in the order of the PS_ constants, so PS_DOT, which is 2, is also item 2.
    EXPECT_EQ(styles.SelectStyle(PS_DOT), 2);
    EXPECT_EQ(styles.GetCurStyle(), PS_DOT);
    // The closed box's own part (item -1) is only its back colour.
    wtest::CPicture edit(100, 16);
    DrawItem(styles, ODT_COMBOBOX, -1, 0, edit);
    EXPECT_EQ(edit.CountIf([](COLORREF c) { return c != GetSysColor(COLOR_WINDOW); }), 0);
}

TEST_F(PickersTest, ColourItemsArePaintedInTheirColours)
{
    CColorListBox colours;
    ASSERT_TRUE(colours.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(0, 0, 100, 200), &host, 1403));
    EXPECT_EQ(colours.AddColor("紅色", RGB(255, 0, 0)), 0);
    EXPECT_EQ(colours.AddColor("藍色", RGB(0, 0, 255)), 1);
    wtest::CPicture picture(100, 16);
    // The structure is made by hand, so the item's colour has to be passed along as its data.
    DrawItem(colours, ODT_LISTBOX, 1, 0, picture, RGB(0, 0, 255));
    picture.Keep("colour-list-blue");
    EXPECT_EQ(picture.At(90, 2), RGB(0, 0, 255));
    EXPECT_GT(picture.CountIf(wtest::IsDark), 0);  // its name
}

TEST_F(PickersTest, TheColourPickerTakesItsListOnce)
{
    struct Case {
        int palette;
        int count;
        COLORREF first;
    };
    // Palette -3 gives the same list as palette 0.
    for (const Case& c : {Case{0, 40, RGB(0, 0, 0)}, Case{-3, 40, RGB(0, 0, 0)}, Case{1, 20, RGB(255, 255, 255)}}) {
        SCOPED_TRACE(c.palette);
        CColorPickerCB picker;
        ASSERT_TRUE(picker.Create(kOwnerCombo, CRect(0, 0, 100, 200), &host, 1404));
        picker.Fill(c.palette);
        // Asks for the other palette, so a refill would show as a count of 20 instead of 40, or
        // the reverse.
        picker.Fill(c.palette == 1 ? 0 : 1);
        EXPECT_EQ(picker.GetCount(), c.count);
        EXPECT_EQ(picker.GetSelectedColor(), c.first);
        EXPECT_TRUE(picker.SetSelectedColor(RGB(255, 0, 0)));
        EXPECT_EQ(picker.GetSelectedColor(), RGB(255, 0, 0));
        // A colour that is not in the list is refused.
        EXPECT_FALSE(picker.SetSelectedColor(RGB(1, 2, 3)));
    }
}

TEST_F(PickersTest, ThePeriodBoxOffersWhatTheFormulaAllows)
{
    CComboBoxPeriod box;
    ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &host, 1405));
    // Made by code, it lists every kind and shows the day.
    EXPECT_EQ(box.GetCount(), 13);
    EXPECT_EQ(box.GetCurPeriod(), 8);

    CFormula formula;
    // Bit n hides period n. Six of the 13 kinds go, which leaves the seven texts below.
    formula.m_wExcludedPeriods = 0xFC;  // bits 2 to 7: the tick and minute kinds
    formula.m_nDefaultPeriod = 9;
    box.FillForFormula(&formula, TRUE);
    EXPECT_EQ(Texts(box), (std::vector<std::string>{"日線", "周線", "月線", "年線", "多日線", "多分鐘線", "多秒線"}));
    EXPECT_EQ(box.GetCurPeriod(), 9);
    // The periods run from 2 to 14, so these are the nearest values outside; the selection must
    // stay at 9.
    for (const int outside : {1, 15}) {
        box.SetCurPeriod(outside);
        EXPECT_EQ(box.GetCurPeriod(), 9);
    }
    box.FillMasked(0);
    EXPECT_EQ(box.GetCount(), 13);
    box.FillMasked(0x7FFC);  // bits 2 to 14
    EXPECT_EQ(box.GetCount(), 0);
    // With nothing to select, the answer falls back to 8, the day.
    EXPECT_EQ(box.GetCurPeriod(), 8);
    box.FillAll(4);
    EXPECT_EQ(box.GetCurPeriod(), 4);
    box.FillRange();
    EXPECT_EQ(box.GetCount(), 26);  // it does not empty the box first
    box.SetCurPeriod(4);
    // The 13 periods are now listed twice. Period 4 is item 2 of the first run and item 13 + 2 =
    // 15 of the second.
    EXPECT_EQ(box.GetCurSel(), 15);  // the last of the two
}
