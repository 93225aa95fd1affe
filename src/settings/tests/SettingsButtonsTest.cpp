#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DialogDriver.h"
#include "settings/CustomInfoMineDlg.h"
#include "settings/InputDlg.h"
#include "settings/ProxySettingDlg.h"
#include "settings/PwdEditDlg.h"
#include "settings/QueryDlg.h"
#include "settings/SetRemoteAlertDlg.h"
#include "widgets/MyButton.h"
#include "widgets/tests/WidgetTestSupport.h"

namespace {

TEST(SettingsDialogs, AcceptAndCancelShowTheirPictures)
{
    constexpr COLORREF kTick = RGB(0, 128, 0);
    constexpr COLORREF kCross = RGB(200, 0, 0);
    struct Maker {
        std::function<std::unique_ptr<CDialog>()> make;
        int accept;  // the button with the tick
    };
    const Maker makers[] = {
        {[] { return std::make_unique<CInputDlg>(); }, IDOK},
        {[] { return std::make_unique<CQueryDlg>(); }, IDYES},
        {[] { return std::make_unique<CPwdEditDlg>(TRUE); }, IDOK},
        {[] { return std::make_unique<CProxySettingDlg>(tagPROXY_SETTINGS{}); }, IDOK},
        {[] { return std::make_unique<CSetRemoteAlertDlg>(tagSMS_OPTIONS{}); }, IDOK},
        {[] { return std::make_unique<CCustomInfoMineDlg>(); }, IDOK},
    };
    for (const Maker& m : makers) {
        const std::unique_ptr<CDialog> dlg = m.make();
        SCOPED_TRACE(typeid(*dlg).name());
        settest::RunModal(*dlg, [&](CDialog& d) {
            CWnd* pAccept = d.GetDlgItem(m.accept);
            CWnd* pCancel = d.GetDlgItem(IDCANCEL);
            ASSERT_NE(dynamic_cast<CMyButton*>(pAccept), nullptr);
            ASSERT_NE(dynamic_cast<CMyButton*>(pCancel), nullptr);
            const wtest::CPicture accept(*pAccept);
            const wtest::CPicture cancel(*pCancel);
            EXPECT_GT(accept.CountIf([&](COLORREF c) { return c == kTick; }), 20);
            EXPECT_EQ(accept.CountIf([&](COLORREF c) { return c == kCross; }), 0);
            EXPECT_GT(cancel.CountIf([&](COLORREF c) { return c == kCross; }), 20);
        });
    }
}

}  // namespace
