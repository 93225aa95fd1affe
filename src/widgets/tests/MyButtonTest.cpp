/*
 * Paints a live CMyButton into a CPicture and judges it by the colours and extents of its pixels.
 * The fixture shows a host dialog and prepares a font; a test then calls Make, sends messages or
 * changes state, and takes a picture of the button. InkBox, InkRows and CountIf take a colour
 * predicate, so the caption is found as dark, red, grey or white ink and compared with Content.
 * The loops that make several buttons destroy each window before the next, because the fixture has
 * a single button object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "WidgetTestSupport.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/Dialog.h"
#include "res/WidgetPictures.h"
#include "widgets/MyButton.h"

namespace {

constexpr int IDC_BUTTON = 1771;

bool IsWhite(COLORREF c)
{
    return GetRValue(c) >= 250 && GetGValue(c) >= 250 && GetBValue(c) >= 250;
}

// Equal channels strictly between 60 and 200: RGB(128, 128, 128) counts, while black, white and
// RGB(200, 200, 200) do not.
bool IsGrey(COLORREF c)
{
    return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c) && GetRValue(c) > 60 && GetRValue(c) < 200;
}

// A CMyButton of the given size and caption in a dialog, in the dialogs' font.
class MyButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Create(wtest::IDD_TOOL));
        host.ShowWindow(SW_SHOW);
        font.CreatePointFont(90, "細明體");
    }
    void Make(const char* caption, int cx, int cy)
    {
        // Right and bottom are exclusive, so the window is exactly cx by cy. On failure
        // ASSERT_TRUE leaves only Make; the calling test goes on.
        ASSERT_TRUE(button.Create(caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(4, 4, 4 + cx, 4 + cy), &host, IDC_BUTTON));
        button.SetFont(&font);
    }
    // The content: inside the border.
    CRect Content() const
    {
        CRect rect;
        button.GetClientRect(&rect);
        rect.DeflateRect(2, 2);
        return rect;
    }

    // Destroyed in reverse order: the button goes before the font and the host window it uses.
    wtest::CTestTemplates templates;
    CDialog host{wtest::IDD_TOOL};
    CFont font;
    CMyButton button;
};

}  // namespace

TEST_F(MyButtonTest, UnderTheMouseTheCaptionIsRedWithTheHandCursor)
{
    Make("確定", 80, 24);
    const wtest::CPicture plain(button);
    EXPECT_GT(plain.CountIf(wtest::IsDark), 0);
    EXPECT_EQ(plain.CountIf(wtest::IsRed), 0);

    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
    const wtest::CPicture hot(button);
    hot.Keep("button-hot");
    EXPECT_GT(hot.CountIf(wtest::IsRed), 0);
    EXPECT_EQ(hot.CountIf(wtest::IsDark), 0);
    ::SetCursor(nullptr);
    // The cursor was cleared just before, so a hand seen afterwards has to come from this message.
    // HTCLIENT says the pointer is over the client area.
    EXPECT_TRUE(button.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(button.GetSafeHwnd()),
                                   MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_HAND));

    button.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(wtest::CPicture(button).CountIf(wtest::IsRed), 0);
}

TEST_F(MyButtonTest, CaptionsAreLaidOutByTheirLineFeeds)
{
    struct Case {
        const char* caption;
        int cx;
        int cy;
        size_t lines;
        bool bFullTooltip;  // the tooltip is the caption (it does not fit on its line)
    };
    // The tooltip is expected only for a caption that is a single line and too long; the last case
    // has a first line just as unfit but also a line feed, and gets none.
    const Case cases[] = {
        {"確定", 80, 24, 1, false},
        {"這是一段放不下的很長的按鈕文字", 80, 24, 1, true},
        {"第一行\n第二行", 80, 48, 2, false},
        {"這是一段放不下的很長的第一行\n第二行", 80, 48, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        Make(c.caption, c.cx, c.cy);
        button.EnableFullTextTooltip(TRUE);
        const wtest::CPicture picture(button);
        // The index comes from the address of c, so the loop must take the cases by reference; a
        // copy would give a meaningless number.
        picture.Keep(std::string("button-caption-") + std::to_string(&c - cases));
        const CRect content = Content();
        const CRect ink = picture.InkBox(wtest::IsDark);
        EXPECT_EQ(picture.InkRows(wtest::IsDark).size(), c.lines);
        EXPECT_GE(ink.left, content.left);
        EXPECT_LE(ink.right, content.right);
        EXPECT_EQ(button.GetTooltip(), c.bFullTooltip ? std::string(c.caption) : std::string());
        if (c.lines == 1) {
            // One line sits in the middle, with no room to spare when it is cut.
            EXPECT_LE(std::abs((ink.top - content.top) - (content.bottom - ink.bottom)), 2);
            EXPECT_LE(std::abs((ink.left - content.left) - (content.right - ink.right)), 2);
        } else {
            // Several lines start at the top.
            EXPECT_LT(ink.top - content.top, content.bottom - ink.bottom);
        }
        if (c.bFullTooltip) {
            // A cut line ends in dots: the last ink columns are low.
            CRect tail(ink.right - 6, ink.top, ink.right, ink.bottom);
            const CRect tailInk = [&] {
                // The box starts inside out, top at the tail's bottom and bottom at its top, so
                // the first dark pixel sets both. With dark pixels in rows 15 and 16 only, it ends
                // as 15 to 17, a height of 2.
                CRect box(tail.right, tail.bottom, tail.left, tail.top);
                for (int y = tail.top; y < tail.bottom; ++y)
                    for (int x = tail.left; x < tail.right; ++x)
                        if (wtest::IsDark(picture.At(x, y))) box.top = std::min<LONG>(box.top, y), box.bottom = std::max<LONG>(box.bottom, y + 1);
                return box;
            }();
            EXPECT_LE(tailInk.Height(), 3);
        }
        button.DestroyWindow();
    }
}

TEST_F(MyButtonTest, ADisabledCaptionIsEmbossed)
{
    Make("確定", 80, 24);
    button.EnableWindow(FALSE);
    const wtest::CPicture picture(button);
    picture.Keep("button-disabled");
    CRect content = Content();
    content.DeflateRect(1, 1);
    EXPECT_EQ(picture.CountIf(wtest::IsDark, content), 0);
    const auto isFace = [](COLORREF c) { return c == GetSysColor(COLOR_BTNFACE); };
    // Everything but face and white counts as grey here, blended edge pixels included; the IsGrey
    // count below then asks for real mid-grey.
    const CRect grey = picture.InkBox([&](COLORREF c) { return !isFace(c) && !IsWhite(c); }, content);
    const CRect white = picture.InkBox(IsWhite, content);
    ASSERT_FALSE(grey.IsRectEmpty());
    ASSERT_FALSE(white.IsRectEmpty());
    EXPECT_GT(picture.CountIf(IsGrey, content), 0);
    // The white copy lies one pixel right of and below the grey caption.
    EXPECT_GT(white.left, grey.left);
    EXPECT_GT(white.top, grey.top);
    // These limit the offset to one pixel; the two checks above would also accept a larger one.
    EXPECT_LE(white.right, grey.right + 1);
    EXPECT_LE(white.bottom, grey.bottom + 1);
}

TEST_F(MyButtonTest, OkAndCancelShowTheirPictures)
{
    struct Case {
        const char* caption;
        UINT nBitmap;
        COLORREF mark;
    };
    for (const Case& c : {Case{"確定", IDB_BUTTON_OK, RGB(0, 128, 0)}, Case{"取消", IDB_BUTTON_CANCEL, RGB(200, 0, 0)}}) {
        SCOPED_TRACE(c.caption);
        Make(c.caption, 80, 24);
        button.SetImage(c.nBitmap);
        EXPECT_EQ(button.GetImageSize(), CSize(16, 16));
        const wtest::CPicture picture(button);
        picture.Keep(std::string("button-picture-") + std::to_string(c.nBitmap));
        // Matches the mark's colour exactly, so pixels blended or tinted while drawing would not
        // count.
        const CRect mark = picture.InkBox([&](COLORREF p) { return p == c.mark; });
        const CRect text = picture.InkBox(wtest::IsDark);
        EXPECT_GE(mark.Width(), 10);
        EXPECT_GE(mark.Height(), 10);
        // The picture stands left of the caption, both within the content, the mask colour left out.
        EXPECT_LT(mark.right, text.left);
        EXPECT_GE(mark.left, Content().left);
        EXPECT_EQ(picture.CountIf([](COLORREF p) { return p == RGB(255, 0, 255); }), 0);
        button.DestroyWindow();
    }
}
