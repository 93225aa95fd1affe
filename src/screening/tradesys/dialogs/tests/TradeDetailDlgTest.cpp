// The trade-detail window offscreen: in trade mode its rows and summary, the copy text, and a
// double-click asking the window openers for the row's day chart at its entry; in both modes
// each row's icon of the shared small images, asked of the list and seen in its picture.
#include "screening/tradesys/dialogs/TradeDetailDlg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/tests/FakeWindowOpeners.h"
#include "foundation/SharedImages.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/tests/GdiTestSupport.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/WndStyles.h"
#include "res/TradeSysDialogRes.h"
#include "screening/tradesys/tests/TradeSysFixtures.h"

// Two series of one formula, with three and two trades, are joined into five rows numbered
// straight on from one series to the next. The double-click is sent as a message, so it passes
// through the window's own message map.
TEST(TradeDetailDlg, RowsSummaryCopyAndChart)
{
    CDayMarket market;
    CTradeSystem formula;
    formula.m_strName = "MACROSS";
    CSeriesOnBars first({10, 11, 12, 13});
    CSeriesOnBars second({20, 21, 22, 23});
    // Both series keep the address of this one local, which is declared before them and therefore
    // outlives them.
    first.m_series.m_pFormula = second.m_series.m_pFormula = &formula;
    first.m_series.SetStock(market.Add("2330", "台積電", {}));
    second.m_series.SetStock(market.Add("2317", "鴻海", {}));
    first.Measure({Trade(TRADE_LONG, 0, 10, 1, 11, SIGNAL_EXIT_LONG), Trade(TRADE_LONG, 1, 11, 2, 12, SIGNAL_EXIT_LONG),
                   Trade(TRADE_SHORT, 2, 12, 3, 13, 0x800)});
    // The second trade here is still open. It becomes row 4: three rows of the first series, then
    // this series' trades at rows 3 and 4.
    second.Measure({Trade(TRADE_LONG, 0, 20, 1, 21, 0x40), OpenTrade(TRADE_SHORT, 2, 22)});

    CFakeWindowOpeners openers;
    CTradeDetailDlg dlg;
    // The series are set before the window is created, and the list is expected to hold their rows
    // as soon as creation returns.
    dlg.SetSeries({&first.m_series, &second.m_series}, 0);
    ASSERT_TRUE(dlg.CreateModeless(FALSE));
    EXPECT_EQ(dlg.GetList().GetItemCount(), 5);
    EXPECT_EQ(dlg.GetList().GetHeaderCtrl()->GetItemCount(), CTradeDetailList::kColumns);
    std::string summary;
    dlg.GetDlgItemText(IDC_TRADE_DETAIL_SUMMARY, summary);
    EXPECT_EQ(summary, dlg.GetRows().GetSummary());
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins with"
    // and a miss gives npos.
    EXPECT_EQ(summary.rfind("交易系統:MACROSS, 股票:2只", 0), 0u) << summary;
    const std::string copy = dlg.GetCopyText();
    EXPECT_EQ(copy.rfind(summary + "\r\n", 0), 0u);
    EXPECT_NE(copy.find("鴻海"), std::string::npos) << copy;

    NMITEMACTIVATE notice{};
    notice.hdr = {dlg.GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_TRADE_DETAIL_LIST), NM_DBLCLK};
    // Rows count from 0, so 4 is the last one, the short opened on 鴻海 at bar 2.
    notice.iItem = 4;
    // SendMessage returns only after the handler has run, so the recorded request can be checked
    // at once.
    dlg.SendMessage(WM_NOTIFY, IDC_TRADE_DETAIL_LIST, reinterpret_cast<LPARAM>(&notice));
    ASSERT_EQ(openers.requests.size(), 1u);
    EXPECT_EQ(openers.requests[0].pStk->GetName(), "鴻海");
    EXPECT_EQ(openers.requests[0].nPeriod, 8);
    // The mark is the date of bar 2, where the open trade was entered. Row 3, of the same
    // security, was entered at bar 0 and would give an earlier date.
    EXPECT_EQ(openers.requests[0].nMarkDate, 20231117);

    // Valid rows are 0 to 4. A row past the end must be ignored, so the count of requests stays at
    // 1.
    notice.iItem = 7;  // no such row
    dlg.SendMessage(WM_NOTIFY, IDC_TRADE_DETAIL_LIST, reinterpret_cast<LPARAM>(&notice));
    EXPECT_EQ(openers.requests.size(), 1u);
    dlg.DestroyModeless();
}

namespace {

// Indexes 0 to 10, just enough to include the highest icon a row can have, 10.
constexpr int kImages = 11;

// The shared small images while it lives: image i is a square of RGB(i, 100, 200).
class CNumberedImages {
public:
    CNumberedImages()
    {
        // One bitmap 176 pixels wide holds all the squares side by side. Image i covers x from 16
        // * i to 16 * i + 15, so image 9 starts at 144.
        CCanvas strip(16 * kImages, 16);
        for (int i = 0; i < kImages; ++i)
            strip.dc().FillSolidRect(16 * i, 0, 16, 16, RGB(i, 100, 200));
        m_list.Create(16, 16, ILC_MASK, kImages, 0);
        // Add cuts the strip into 16-pixel images. The mask colour has red 255, while the squares
        // have red 0 to 10, so no pixel of them becomes transparent.
        m_list.Add(&strip.bitmap(), RGB(255, 0, 255));
        // The shared setting holds a plain pointer to this member, so it must be cleared before
        // the member goes.
        SetSharedSmallImages(&m_list);
    }
    ~CNumberedImages() { SetSharedSmallImages(nullptr); }
    // Copying is barred because a copy's destructor would clear the shared pointer while the first
    // object is still in use.
    CNumberedImages(const CNumberedImages&) = delete;
    CNumberedImages& operator=(const CNumberedImages&) = delete;

private:
    CImageList m_list;
};

// Builds one signal of a given outcome; the signal and entry times are both the first day, as the
// icon tests vary only the three arguments.
tagEXPL_ENTER_DETAIL Signal(int complete, int success, float entryPrice)
{
    tagEXPL_ENTER_DETAIL detail;
    detail.tSignal = detail.tEntry = kDay0;
    detail.nComplete = complete;
    detail.nSuccessFlag = success;
    detail.fEntryPrice = entryPrice;
    return detail;
}

// The images whose colour the row's bounds show, of those the rows can have.
std::vector<int> ImagesShown(CListCtrl& list, const tagWINDOW_PICTURE& picture, int row)
{
    RECT rc{};
    list.GetItemRect(row, &rc, LVIR_BOUNDS);
    std::vector<int> shown;
    // Relies on the three icon constants being consecutive, 8 to 10. The image number is also the
    // red part of its colour, so it is enough to identify the icon.
    for (int image = CTradeDetailList::kImageGain; image <= CTradeDetailList::kImageNeither; ++image) {
        bool seen = false;
        // The row's bounds are clipped to the picture, so no pixel outside it is read, and both
        // loops stop at the first match.
        for (int y = std::max<int>(rc.top, 0); y < std::min<int>(rc.bottom, picture.cy) && !seen; ++y)
            for (int x = std::max<int>(rc.left, 0); x < std::min<int>(rc.right, picture.cx) && !seen; ++x)
                seen = picture.At(x, y) == RGB(image, 100, 200);
        if (seen) shown.push_back(image);
    }
    // A list is returned, not one number, so that a row with no icon and a row with two different
    // ones both fail the comparison.
    return shown;
}

}  // namespace

// Gain 8, loss 9, neither 10: a trade by its profit (an open one has none), a signal by its
// outcome, 10 when incomplete or without an entry price.
TEST(TradeDetailDlg, EachRowShowsTheSharedIconOfItsOutcome)
{
    // Declared first so that the images are in place before a dialog is created and are withdrawn
    // after the last one has gone.
    CNumberedImages images;
    CDayMarket market;
    CTradeSystem formula;
    formula.m_strName = "MACROSS";
    CSeriesOnBars series({10, 11, 10, 10, 12});
    series.m_series.m_pFormula = &formula;
    series.m_series.SetStock(market.Add("2330", "台積電", {}));
    // In order: 11 to 10 loses, 10 to 11 gains, 10 to 10 has no profit, and the last is open. The
    // first trade enters later than the second, so the expected icons also show that rows keep the
    // order given.
    series.Measure({Trade(TRADE_LONG, 1, 11, 2, 10), Trade(TRADE_LONG, 0, 10, 1, 11), Trade(TRADE_LONG, 2, 10, 3, 10),
                    OpenTrade(TRADE_LONG, 4, 12)});
    tagEXPL_RESULT entry;
    entry.spStk = market.Add("2317", "鴻海", {});
    // In order: a success, a failure, an incomplete signal whose success flag must not count, and
    // a success whose price of 0.00005 is small enough to count as no entry price.
    const std::vector<tagEXPL_ENTER_DETAIL> details = {Signal(1, 1, 10), Signal(1, 0, 10), Signal(0, 1, 10),
                                                       Signal(1, 1, 0.00005f)};
    struct tagCASE {
        const char* mode;
        std::vector<int> images;  // per row
    };
    const tagCASE cases[] = {
        {"trade", {CTradeDetailList::kImageLoss, CTradeDetailList::kImageGain, CTradeDetailList::kImageNeither,
                   CTradeDetailList::kImageNeither}},
        {"signal", {CTradeDetailList::kImageGain, CTradeDetailList::kImageLoss, CTradeDetailList::kImageNeither,
                    CTradeDetailList::kImageNeither}},
    };
    for (const tagCASE& c : cases) {
        const bool signalMode = std::string(c.mode) == "signal";
        CTradeDetailDlg dlg;
        dlg.SetSeries({&series.m_series}, 0);
        // The series are set in both modes, so signals must take over from trades already there.
        // The trade rows begin with a loss and the signal rows with a gain, so leftover trades
        // would fail at row 0.
        if (signalMode) dlg.SetSignals(entry, details);
        ASSERT_TRUE(dlg.CreateModeless(FALSE));
        dlg.ShowWindow(SW_SHOW);
        CListCtrl& list = dlg.GetList();
        // Stops the test on a wrong count, since the rows below index the expected images.
        ASSERT_EQ(list.GetItemCount(), static_cast<int>(c.images.size())) << c.mode;
        // The list must have painted before its picture is taken, or there would be no icon pixels
        // to find.
        list.UpdateWindow();
        PumpUiEvents();
        const tagWINDOW_PICTURE picture = CWindowGrab::Grab(list);
        for (int row = 0; row < list.GetItemCount(); ++row) {
            LVITEM item{};
            item.mask = LVIF_IMAGE;
            item.iItem = row;
            ASSERT_TRUE(list.GetItem(&item));
            const int image = c.images[static_cast<size_t>(row)];
            EXPECT_EQ(item.iImage, image) << c.mode << " row " << row;
            // The list's answer alone does not prove the icon was drawn, so the picture must show
            // this image and neither of the other two.
            EXPECT_EQ(ImagesShown(list, picture, row), std::vector<int>{image}) << c.mode << " row " << row;
        }
        dlg.DestroyModeless();
    }
}
