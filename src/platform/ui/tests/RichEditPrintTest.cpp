/*
 * Prints a rich edit control through FormatRange and checks both the drawn pixels and the control
 * left behind. The control's RTF is streamed out before and after, so a change of text or colour
 * made by the printing would show as a difference between two strings. One page is drawn into an
 * image first; then the whole text is paged without drawing, where the return value of one call is
 * the start position of the next.
 */
#include "platform/ui/RichEditCtrl.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Wnd.h"

namespace {

DWORD CollectText(DWORD_PTR cookie, BYTE* buffer, LONG count, LONG* done)
{
    // The cookie carries the address of Rtf's local string, so appending here fills that string
    // chunk by chunk. Reporting the full count and returning 0 tells the control to go on.
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), size_t(count));
    *done = count;
    return 0;
}

std::string Rtf(CRichEditCtrl& edit)
{
    std::string text;
    EDITSTREAM es{reinterpret_cast<DWORD_PTR>(&text), 0, CollectText};
    edit.StreamOut(SF_RTF, es);
    return text;
}

int CountInk(const QImage& image, const QRect& area, QRgb color)
{
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence <=. The
    // masks drop the alpha byte of both colours.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
    return n;
}

}  // namespace

TEST(RichEditPrint, PagesOfACopyAreDrawnAndTheControlStaysAsItWas)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 300, 200), &parent, 100));
    std::string text;
    for (int i = 0; i < 40; ++i) text += "第" + std::to_string(i) + "行 line\r\n";
    edit.SetWindowText(text.c_str());
    CHARFORMAT red{sizeof(CHARFORMAT), CFM_COLOR, 0, 0, 0, RGB(200, 0, 0), 0, 0, {}};
    edit.SetSel(0, 3);
    edit.SetSelectionCharFormat(red);
    // Filling and colouring the text are edits themselves, so the flag is cleared here; GetModify
    // at the end then tells of the printing alone.
    edit.SetModify(FALSE);
    const std::string before = Rtf(edit);

    QImage page(200, 150, QImage::Format_RGB32);
    page.fill(Qt::white);
    CDC dc;
    ASSERT_TRUE(dc.CreateImageDC(&page));
    // The return value is the position of the first character that did not fit, which is where a
    // second page would begin.
    const LONG second = edit.FormatRange(&dc, CRect(10, 10, 190, 140), 0, TRUE);
    dc.DeleteDC();
    EXPECT_GT(second, 0);
    EXPECT_LT(second, edit.GetTextLength());
    EXPECT_GT(CountInk(page, QRect(10, 10, 180, 30), qRgb(200, 0, 0)), 0);  // the first line's own colour
    // White counts as the ink here: rows 141 to 149 over 200 columns must give 200 * 9 = 1800
    // white pixels.
    EXPECT_EQ(CountInk(page, QRect(0, 141, 200, 9), qRgb(255, 255, 255)), 200 * 9);  // nothing below the page

    LONG next = 0;
    int pages = 0;
    QImage scratch(200, 150, QImage::Format_RGB32);
    // The limit of 50 pages and the ASSERT_GT on progress both keep a FormatRange that stands
    // still from looping forever.
    while (next < edit.GetTextLength() && pages < 50) {
        CDC measure;
        measure.CreateImageDC(&scratch);
        const LONG after = edit.FormatRange(&measure, CRect(10, 10, 190, 140), next, FALSE, RGB(0, 0, 0));
        ASSERT_GT(after, next);
        next = after;
        ++pages;
    }
    EXPECT_GE(pages, 2);
    EXPECT_EQ(Rtf(edit), before);
    EXPECT_FALSE(edit.GetModify());
    parent.DestroyWindow();
}
