/*
 * Runs the proxy dialog modally with a lambda in the user's place, then compares the return code
 * and the settings the dialog gives back. The lambda works on the live controls, while the results
 * are read after the run has ended. A dialog that the lambda leaves open ends with IDCANCEL, which
 * is how a refused OK shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogDriver.h"
#include "OptionTestSupport.h"
#include "platform/ui/Edit.h"
#include "res/SettingsDialogRes.h"
#include "settings/ProxySettingDlg.h"

namespace {

using settest::Click;
using settest::RunModal;
using settest::Text;

// The index is the type number expected in nType, so the order matters and each type below
// kTypeCount needs an entry.
constexpr int kTypeButtons[] = {IDC_PROXY_NONE, IDC_PROXY_SOCKS4, IDC_PROXY_SOCKS4A, IDC_PROXY_SOCKS5, IDC_PROXY_HTTP};

const tagPROXY_SETTINGS kStart{tagPROXY_SETTINGS::kSocks5, "10.0.0.8", 1080, "trader", "pw1"};

TEST(ProxySettingDlg, StartsFromTheGivenSettingsAndGivesTheEditedOnes)
{
    CProxySettingDlg dlg(kStart);
    std::vector<std::string> shown;
    int checked = 0;
    TCHAR mask = 0;
    const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
        checked = d.GetCheckedRadioButton(IDC_PROXY_NONE, IDC_PROXY_HTTP);
        for (int id : {IDC_PROXY_HOST, IDC_PROXY_PORT, IDC_PROXY_USER, IDC_PROXY_PASSWORD}) shown.push_back(Text(d, id));
        // The cast to a reference throws when the control is not a CEdit, so a wrong control class
        // fails the test instead of giving a null pointer.
        mask = dynamic_cast<CEdit&>(*d.GetDlgItem(IDC_PROXY_PASSWORD)).GetPasswordChar();
        Click(d, IDC_PROXY_HTTP);
        d.SetDlgItemText(IDC_PROXY_HOST, "proxy.example.tw");
        // The highest port taken: 99999 passes here and 100000 is refused further down.
        d.SetDlgItemText(IDC_PROXY_PORT, "99999");
        d.SetDlgItemText(IDC_PROXY_USER, "user2");
        d.SetDlgItemText(IDC_PROXY_PASSWORD, "pw2");
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(checked, IDC_PROXY_SOCKS5);
    EXPECT_EQ(shown, (std::vector<std::string>{"10.0.0.8", "1080", "trader", "pw1"}));
    EXPECT_EQ(mask, '*');
    EXPECT_EQ(dlg.GetSettings(), (tagPROXY_SETTINGS{tagPROXY_SETTINGS::kHttp11, "proxy.example.tw", 99999, "user2", "pw2"}));
}

TEST(ProxySettingDlg, EachTypeButtonGivesItsNumber)
{
    for (int type = 0; type < tagPROXY_SETTINGS::kTypeCount; ++type) {
        CProxySettingDlg dlg(kStart);
        RunModal(dlg, [&](CDialog& d) {
            Click(d, kTypeButtons[type]);
            Click(d, IDOK);
        });
        EXPECT_EQ(dlg.GetSettings().nType, type);
    }
}

TEST(ProxySettingDlg, RefusesPortsOutsideTheRange)
{
    // One value above the limit, one negative and one with a trailing letter, which must not pass
    // as its leading digits 80.
    for (const char* port : {"100000", "-1", "80a"}) {
        SCOPED_TRACE(port);
        CProxySettingDlg dlg(kStart);
        const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_PROXY_PORT, port);
            Click(d, IDOK);
        });
        EXPECT_EQ(result, IDCANCEL);  // still open when the hook left it
        // Exactly one message per pass, so the record has to start empty for each port.
        EXPECT_EQ(COptionTestBed::Messages().size(), 1u);
    }
}

TEST(ProxySettingDlg, AnUnknownTypeStartsWithoutProxy)
{
    tagPROXY_SETTINGS odd = kStart;
    // No button belongs to 7. The start settings hold SOCKS5, so a checked "none" button can only
    // come from the fallback.
    odd.nType = 7;
    CProxySettingDlg dlg(odd);
    int checked = 0;
    RunModal(dlg, [&](CDialog& d) { checked = d.GetCheckedRadioButton(IDC_PROXY_NONE, IDC_PROXY_HTTP); });
    EXPECT_EQ(checked, IDC_PROXY_NONE);
}

}  // namespace
