/*
 * Opens three edit dialogs in turn and checks by pixel colour that OK draws a green tick and
 * Cancel a red cross. Each button paints itself into a memory bitmap, whose pixels are then
 * counted, so nothing depends on what the screen shows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BaseObject/dialogs/MarketEditDlg.h"
#include "BaseObject/dialogs/SplitEditDlg.h"
#include "BaseObject/dialogs/SplitExtDlg.h"
#include "DialogTestSupport.h"
#include "platform/gdi/DC.h"
#include "platform/ui/MFCButton.h"
#include "widgets/MyButton.h"

namespace {

// Pixels of colour c in what the button draws.
int CountInButton(CWnd& button, COLORREF c)
{
    CRect rect;
    button.GetClientRect(&rect);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height());
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // WM_PRINTCLIENT makes the button paint into the given device context instead of its window.
    button.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), PRF_CLIENT);
    int n = 0;
    for (int y = 0; y < rect.Height(); ++y)
        for (int x = 0; x < rect.Width(); ++x) n += dc.GetPixel(x, y) == c ? 1 : 0;
    // The bitmap is destroyed before dc, so it must be deselected first.
    dc.SelectObject(pOld);
    return n;
}

}  // namespace

TEST(ButtonPictures, OkAndCancelShowTheirPictures)
{
    constexpr COLORREF kTick = RGB(0, 128, 0);
    constexpr COLORREF kCross = RGB(200, 0, 0);
    CMarketInfos markets;
    markets.Infos.resize(2);
    markets.Infos[0].nSessionCount = 1;
    markets.MarketCount = 1;
    // Factories, so that each dialog is built inside the loop and destroyed before the next one
    // starts.
    const std::function<std::unique_ptr<CDialog>()> makers[] = {
        [] { return std::make_unique<CSplitEditDlg>(); },
        [] { return std::make_unique<CSplitExtDlg>(); },
        [&] { return std::make_unique<CMarketEditDlg>(markets, 0); },
    };
    for (const auto& make : makers) {
        const std::unique_ptr<CDialog> dlg = make();
        dlgtest::RunModal(*dlg, [&](CDialog& d) {
            CWnd* pOk = d.GetDlgItem(IDOK);
            CWnd* pCancel = d.GetDlgItem(IDCANCEL);
            ASSERT_NE(dynamic_cast<CMyButton*>(pOk), nullptr);
            ASSERT_NE(dynamic_cast<CMyButton*>(pCancel), nullptr);
            // A count above 20 asks for a real picture; a few stray pixels of that colour do not
            // pass.
            EXPECT_GT(CountInButton(*pOk, kTick), 20);
            EXPECT_EQ(CountInButton(*pOk, kCross), 0);
            EXPECT_GT(CountInButton(*pCancel, kCross), 20);
            EXPECT_EQ(CountInButton(*pCancel, kTick), 0);
            EXPECT_EQ(LOWORD(d.GetDefID()), IDOK);
        });
    }
}
