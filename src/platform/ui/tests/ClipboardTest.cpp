/*
 * Exercises the clipboard functions in one process: text, pictures and the chain of viewers.
 * Content goes in between OpenClipboard and CloseClipboard, or through helpers that do it in one
 * call, and comes back as memory handles, strings or bitmaps. The clipboard is shared by the
 * tests, so they put in their own content before they check it. The viewer test uses two small
 * windows that pass messages on to each other, so the newest viewer hears first.
 */
#include "platform/ui/ClipboardApi.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "UiTestSupport.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/ui/GlobalMemory.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/Wnd.h"

using namespace uitest;

namespace {

// A viewer of the chain: counts WM_DRAWCLIPBOARD and passes it on, as viewers must.
class CViewerWnd : public CWnd {
public:
    int nDraws = 0;
    HWND hNext = nullptr;
    // The window leaving the chain and the one after it, in the order the messages came.
    std::vector<std::pair<HWND, HWND>> chainChanges;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DRAWCLIPBOARD) {
            ++nDraws;
            if (hNext != nullptr)
                ::SendMessage(hNext, message, wParam, lParam);
            return 0;
        }
        if (message == WM_CHANGECBCHAIN) {
            chainChanges.emplace_back(reinterpret_cast<HWND>(wParam), reinterpret_cast<HWND>(lParam));
            // If the leaving window is the next one, the link skips over it; otherwise the message
            // has to travel on until it reaches the viewer that holds the link. Example: second
            // points to first, first leaves with nothing after it, and second.hNext becomes null.
            if (reinterpret_cast<HWND>(wParam) == hNext)
                hNext = reinterpret_cast<HWND>(lParam);
            else if (hNext != nullptr)
                ::SendMessage(hNext, message, wParam, lParam);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

void PutUnicodeText(const std::u16string& text)
{
    // Counts the terminating zero and two bytes per unit: the 9 characters of "台積電(2330)" need (9
    // + 1) * 2 = 20 bytes.
    const size_t bytes = (text.size() + 1) * sizeof(char16_t);
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(hMem), text.c_str(), bytes);
    GlobalUnlock(hMem);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    // On success the clipboard owns the block, so it is not freed here.
    EXPECT_NE(SetClipboardData(CF_UNICODETEXT, hMem), nullptr);
    EXPECT_TRUE(CloseClipboard());
}

}  // namespace

TEST(Clipboard, UnicodeTextGoesInAndComesOut)
{
    PutUnicodeText(u"台積電(2330)");
    EXPECT_EQ(GetClipboardText(), "台積電(2330)");
    const UINT formats[] = {CF_UNICODETEXT};
    // The answer is the first listed format that is present.
    EXPECT_EQ(GetPriorityClipboardFormat(formats, 1), static_cast<int>(CF_UNICODETEXT));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));  // one at a time
    HGLOBAL hText = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(hText, nullptr);
    const auto* wide = static_cast<const char16_t*>(GlobalLock(hText));
    EXPECT_EQ(std::u16string(wide), u"台積電(2330)");
    // Nobody put CF_TEXT in; it is made from the Unicode text on request.
    HGLOBAL hNarrow = GetClipboardData(CF_TEXT);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(hNarrow)), "台積電(2330)");
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(GlobalLock(hText), nullptr);  // the clipboard's blocks go at the close
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, GlobalAlloc(GMEM_MOVEABLE, 4)), nullptr);  // not open
}

TEST(Clipboard, PicturesGoInAndComeOutWhole)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap picture;
    picture.CreateCompatibleBitmap(&dc, 30, 20);
    CBitmap* pOld = dc.SelectObject(&picture);
    // The last pixel of the 30 x 20 picture, so a copy that loses a row or column is noticed.
    dc.SetPixel(29, 19, RGB(200, 10, 20));
    // The bitmap has to leave the device context before it is handed to the clipboard.
    dc.SelectObject(pOld);

    EXPECT_FALSE(SetClipboardBitmap(picture));  // not open
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    // An empty bitmap is refused even while the clipboard is open.
    EXPECT_FALSE(SetClipboardBitmap(CBitmap()));
    EXPECT_TRUE(SetClipboardBitmap(picture));
    EXPECT_TRUE(CloseClipboard());

    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    CBitmap copy;
    ASSERT_TRUE(GetClipboardBitmap(&copy));
    BITMAP bm{};
    copy.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 30);
    EXPECT_EQ(bm.bmHeight, 20);
    EXPECT_EQ(copy.GetImage()->pixel(29, 19), qRgb(200, 10, 20));

    SetClipboardText("text");
    // New text replaces the whole content, not just earlier text.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_FALSE(GetClipboardBitmap(&copy));
}

TEST(Clipboard, ViewerChainHearsOfEveryChange)
{
    CViewerWnd first;
    CViewerWnd second;
    ASSERT_TRUE(first.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    ASSERT_TRUE(second.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // The result is the former head of the chain, null for the first viewer, and must be kept for
    // passing messages on.
    first.hNext = SetClipboardViewer(first.GetSafeHwnd());
    EXPECT_EQ(first.hNext, nullptr);
    EXPECT_EQ(first.nDraws, 1);  // told at once
    second.hNext = SetClipboardViewer(second.GetSafeHwnd());
    EXPECT_EQ(second.hNext, first.GetSafeHwnd());
    // Counted after both registrations, because registering itself causes a WM_DRAWCLIPBOARD.
    const int firstBefore = first.nDraws;
    const int secondBefore = second.nDraws;
    SetClipboardText("2317 鴻海");
    ASSERT_TRUE(PumpUntil([&] { return second.nDraws > secondBefore; }));
    EXPECT_GT(first.nDraws, firstBefore);  // passed down the chain
    EXPECT_TRUE(ChangeClipboardChain(first.GetSafeHwnd(), nullptr));
    // second is the head, so it gets the notice and repairs its link.
    ASSERT_EQ(second.chainChanges.size(), 1u);
    EXPECT_EQ(second.hNext, nullptr);
    EXPECT_TRUE(ChangeClipboardChain(second.GetSafeHwnd(), nullptr));
    // A window that has already left cannot be removed again.
    EXPECT_FALSE(ChangeClipboardChain(second.GetSafeHwnd(), nullptr));
}
