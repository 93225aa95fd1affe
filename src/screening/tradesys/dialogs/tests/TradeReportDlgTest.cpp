// The report window offscreen: its text, and the box and button kept at their margins as the
// window is resized.
#include "screening/tradesys/dialogs/TradeReportDlg.h"

#include <gtest/gtest.h>

#include "platform/ui/DialogDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/TradeSysDialogRes.h"

namespace {

// GetWindowRect gives screen coordinates; they are turned into the dialog's client coordinates so
// that they compare directly with the sizes sent.
RECT ChildRect(CDialog& dlg, int id)
{
    RECT r{};
    dlg.GetDlgItem(id)->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    return r;
}

}  // namespace

TEST(TradeReportDlg, TextAndMarginsAtEverySize)
{
    std::string shown;
    std::vector<std::pair<RECT, RECT>> places;  // box, button
    // The hook works on the dialog while DoModal is running and ends it with IDCANCEL, the value
    // DoModal then returns.
    CDialog::SetModalHook([&](CDialog& dialog) {
        auto* dlg = dynamic_cast<CTradeReportDlg*>(&dialog);
        if (!dlg)
            return;
        dlg->GetDlgItemText(IDC_TRADE_REPORT_TEXT, shown);
        for (const SIZE size : {SIZE{500, 400}, SIZE{300, 200}}) {
            // The message carries the client size itself, so the layout code runs for exactly this
            // size before the children are measured.
            dlg->SendMessage(WM_SIZE, 0, MAKELPARAM(size.cx, size.cy));
            places.emplace_back(ChildRect(*dlg, IDC_TRADE_REPORT_TEXT), ChildRect(*dlg, IDCANCEL));
        }
        dlg->EndDialog(IDCANCEL);
    });
    CTradeReportDlg dlg;
    dlg.m_strText = "交易系統測試報告\r\n測試";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Cleared because the hook refers to locals of this test.
    CDialog::SetModalHook({});
    EXPECT_EQ(shown, dlg.m_strText);
    // Also fails when the hook met a dialog of another type and recorded nothing.
    ASSERT_EQ(places.size(), 2u);
    const SIZE sizes[] = {{500, 400}, {300, 200}};
    for (size_t i = 0; i < places.size(); ++i) {
        const auto& [box, button] = places[i];
        EXPECT_EQ(box.left, 1);
        EXPECT_EQ(box.top, 1);
        EXPECT_EQ(box.right, sizes[i].cx - 1);
        // At 500 by 400 the box ends at 499, 365 and the button at 490, 395.
        EXPECT_EQ(box.bottom, sizes[i].cy - 35);
        EXPECT_EQ(button.right, sizes[i].cx - 10);
        EXPECT_EQ(button.bottom, sizes[i].cy - 5);
    }
}
