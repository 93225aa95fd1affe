/*
 * Checks the price edits, coloured labels and radio buttons as children of a real dialog, and the
 * plain calculations without any window. The fixture creates, shows and activates the dialog
 * first, because the focus tests move the focus with GotoDlgCtrl. Drawing is checked on pictures
 * taken of a control, and focus messages through the list the host dialog keeps. Messages are
 * pumped before that list is read, so that waiting ones are counted too.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetTestSupport.h"
#include "platform/ui/VirtualKeys.h"
#include "widgets/BPriceEdit.h"
#include "widgets/ColorRadio.h"
#include "widgets/ColorStatic.h"
#include "widgets/Label.h"
#include "widgets/PriceEdit.h"
#include "widgets/WidgetMessages.h"

namespace {

// A dialog that records the radio buttons' focus messages.
class CFocusHost : public CDialog {
public:
    CFocusHost() : CDialog(wtest::IDD_TOOL) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Noted before the base class handles it, so the list keeps the order of arrival. The test
        // reads wParam as the button's control ID.
        if (message == WM_COLORRADIO_FOCUS || message == WM_COLORRADIO_KILLFOCUS)
            seen.emplace_back(message, wParam);
        return CDialog::WindowProc(message, wParam, lParam);
    }
    std::vector<std::pair<UINT, WPARAM>> seen;
};

class OrderControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(wtest::IDD_TOOL));
        host.ShowWindow(SW_SHOW);
        host.SetActiveWindow();
        PumpUiEvents();
    }

    // Declared before the host, so the templates are destroyed after the dialog made from them.
    wtest::CTestTemplates templates;
    CFocusHost host;
};

}  // namespace

TEST(PriceEdit, TheLastThreeDigitsAreSelected)
{
    struct Case {
        const char* text;
        int start;
    };
    // Digits are counted from the right and the point is skipped: in "1234.5" they are 5, 4 and 3,
    // and the 3 is at offset 2. With three digits or fewer the selection starts at 0.
    for (const Case& c : {Case{"12.34", 1}, Case{"123", 0}, Case{"5", 0}, Case{"1234.5", 2}, Case{"", 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CPriceEdit::LowDigitsStart(c.text), c.start);
    }
}

TEST_F(OrderControlsTest, ThePriceEditSelectsItsLowDigitsWhenItGetsTheFocus)
{
    CPriceEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, CRect(10, 60, 110, 80), &host, 1501));
    for (const auto& [text, selected] : {std::pair{"12.34", "2.34"}, std::pair{"1234.5", "34.5"}, std::pair{"123", "123"}}) {
        SCOPED_TRACE(text);
        // From the second round on the edit still has the focus; moving it to the OK button first
        // makes the next GotoDlgCtrl a real change of focus.
        host.GotoDlgCtrl(host.GetDlgItem(IDOK));
        edit.SetWindowText(text);
        host.GotoDlgCtrl(&edit);
        int start = 0;
        int end = 0;
        edit.GetSel(start, end);
        EXPECT_EQ(std::string(text).substr(static_cast<size_t>(start), static_cast<size_t>(end - start)), selected);
    }
}

TEST_F(OrderControlsTest, TheBorderedPriceEditDrawsItsFramesInside)
{
    CBPriceEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 60, 110, 84), &host, 1502));
    const wtest::CPicture picture(edit);
    picture.Keep("price-edit-border");
    // The control is 24 rows high, so row 22 mirrors row 1: the outer frame has one colour at the
    // top and left and another at the bottom, with a second frame inside it at row 2. COLORREF has
    // blue in the high byte, so 0x646F71 is red 0x71, green 0x6F, blue 0x64.
    EXPECT_EQ(picture.At(5, 1), COLORREF{0x646F71});
    EXPECT_EQ(picture.At(1, 5), COLORREF{0x646F71});
    EXPECT_EQ(picture.At(5, 22), COLORREF{0xE2EFF1});
    EXPECT_EQ(picture.At(5, 2), COLORREF{0x99A8AC});
}

TEST(ColorStatic, AValueIsColouredByItsReference)
{
    struct Case {
        const char* reference;
        COLORREF text;
        COLORREF back;
    };
    // The comparison is by number, not by text: "10.50" equals "10.5". With a reference the
    // background turns black; without one both constructor colours stay.
    const Case cases[] = {
        {"10", CColorStatic::kUp, RGB(0, 0, 0)},
        {"11", CColorStatic::kDown, RGB(0, 0, 0)},
        {"10.50", CColorStatic::kEqual, RGB(0, 0, 0)},
        {"", RGB(1, 2, 3), RGB(4, 5, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        CColorStatic label(RGB(1, 2, 3), RGB(4, 5, 6));
        label.SetValueText("10.5", 0, c.reference);
        EXPECT_EQ(label.GetTextColor(), c.text);
        EXPECT_EQ(label.GetBkColor(), c.back);
        std::string text;
        label.GetText(text);
        EXPECT_EQ(text, "10.5");
    }
    CColorStatic plain;
    EXPECT_EQ(plain.GetBkColor(), RGB(255, 255, 255));
}

TEST_F(OrderControlsTest, ALabelShowsANewTextOnlyAtItsNextRepaint)
{
    CColorStatic label(RGB(255, 255, 255), RGB(0, 0, 0));
    ASSERT_TRUE(label.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 60, 110, 80), &host, 1503));
    label.SetValueText("10.5", 0, "10");
    const wtest::CPicture first(label, wtest::CPicture::Painted{});
    // A range around the rising colour instead of the exact value, so that blended pixels at the
    // edges of the digits can count.
    const auto up = [](COLORREF c) { return GetRValue(c) > 120 && GetBValue(c) > 50 && GetGValue(c) < 60; };
    EXPECT_GT(first.CountIf(up), 0);
    EXPECT_EQ(first.At(1, 1), RGB(0, 0, 0));
    label.SetWindowText("99.9");
    std::string text;
    label.GetText(text);
    EXPECT_EQ(text, "99.9");
    CRect invalid;
    // The new text can be read back at once, yet setting it marks no area for repaint, so the old
    // value stays on screen until something else invalidates the label.
    EXPECT_FALSE(label.GetUpdateRect(&invalid));  // nothing repainted yet

    CLabel message;
    ASSERT_TRUE(message.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 90, 200, 110), &host, 1504));
    message.SetTextColor(RGB(255, 0, 0));
    message.SetText("編譯成功");
    const wtest::CPicture shown(message, wtest::CPicture::Painted{});
    shown.Keep("label");
    EXPECT_GT(shown.CountIf(wtest::IsRed), 0);
}

TEST_F(OrderControlsTest, RadioButtonsTellTheirParentOfTheFocus)
{
    CColorRadio buy;
    CColorRadio sell;
    ASSERT_TRUE(buy.Create("買", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON, CRect(10, 60, 60, 80), &host, 1601));
    ASSERT_TRUE(sell.Create("賣", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON, CRect(70, 60, 120, 80), &host, 1602));
    buy.SetBkColor(0xCED7FF);
    host.GotoDlgCtrl(&buy);
    PumpUiEvents();
    // Drops what the first focus change produced, so only the move from buy to sell is compared.
    host.seen.clear();
    host.GotoDlgCtrl(&sell);
    // Waiting messages are handled before the check, in case a notification was posted and not
    // sent. The loss has to come before the gain.
    PumpUiEvents();
    ::DispatchWaitingMessages();
    EXPECT_EQ(host.seen, (std::vector<std::pair<UINT, WPARAM>>{{WM_COLORRADIO_KILLFOCUS, 1601}, {WM_COLORRADIO_FOCUS, 1602}}));
}
