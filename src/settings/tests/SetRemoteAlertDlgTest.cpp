#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogDriver.h"
#include "OptionTestSupport.h"
#include "res/SettingsDialogRes.h"
#include "settings/SetRemoteAlertDlg.h"

namespace {

using settest::Click;
using settest::RunModal;

struct Sent {
    std::string account;
    std::string password;
    std::string mobile;
    std::string text;
};

// Records what the dialog asks the text-message sender to send.
class SetRemoteAlertDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetRemoteAlertSender([this](const std::string& account, const std::string& password, const std::string& mobile,
                                    const std::string& text) { sent.push_back({account, password, mobile, text}); });
    }
    void TearDown() override { SetRemoteAlertSender({}); }

    tagSMS_OPTIONS settings{"0912000111", "gatepw", "0933000222", "0955000333", 1};
    std::vector<Sent> sent;
};

TEST_F(SetRemoteAlertDlgTest, StartsFromTheSettingsAndGivesTheEditedOnes)
{
    CSetRemoteAlertDlg dlg(settings);
    const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_SMS_SEND_ALERT), BST_CHECKED);
        EXPECT_EQ(settest::Text(d, IDC_SMS_ALERT_TO), "0933000222");
        d.CheckDlgButton(IDC_SMS_SEND_ALERT, BST_UNCHECKED);
        d.SetDlgItemText(IDC_SMS_ALERT_TO, "");
        d.SetDlgItemText(IDC_SMS_ACCOUNT, "0912999999");
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.GetSettings().bSendAlert, 0);
    EXPECT_EQ(dlg.GetSettings().strAlertSendTo, "");
    EXPECT_EQ(dlg.GetSettings().strPhoneNumber, "0912999999");
    EXPECT_EQ(dlg.GetSettings().strPassword, "gatepw");
    EXPECT_EQ(dlg.GetSettings().strSendTo, "0955000333");
    EXPECT_TRUE(sent.empty());
}

TEST_F(SetRemoteAlertDlgTest, TheSwitchNeedsANumber)
{
    CSetRemoteAlertDlg dlg(settings);
    bool focused = false;
    const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
        d.SetDlgItemText(IDC_SMS_ALERT_TO, "");
        Click(d, IDOK);
        focused = CWnd::GetFocus() == d.GetDlgItem(IDC_SMS_ALERT_TO);
    });
    EXPECT_EQ(result, IDCANCEL);  // still open when the hook left it
    EXPECT_EQ(COptionTestBed::Messages(), std::vector<std::string>{"報警接收手機號不能為空"});
    EXPECT_TRUE(focused);
}

TEST_F(SetRemoteAlertDlgTest, TestSendsTheTestMessageWithTheTypedAccount)
{
    CSetRemoteAlertDlg dlg(settings);
    RunModal(dlg, [&](CDialog& d) {
        EXPECT_TRUE(d.GetDlgItem(IDC_SMS_TEST)->IsWindowEnabled());
        d.SetDlgItemText(IDC_SMS_PASSWORD, "typedpw");
        Click(d, IDC_SMS_TEST);
        d.SetDlgItemText(IDC_SMS_ALERT_TO, "");
        Click(d, IDC_SMS_TEST);
    });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].account, "0912000111");
    EXPECT_EQ(sent[0].password, "typedpw");
    EXPECT_EQ(sent[0].mobile, "0933000222");
    EXPECT_EQ(sent[0].text, "價格突破, code88 品種名稱 20.00元 (報警測試)");
    EXPECT_EQ(COptionTestBed::Messages(), std::vector<std::string>{"報警接收手機號不能為空"});
}

TEST_F(SetRemoteAlertDlgTest, WithoutASenderThereIsNoTest)
{
    SetRemoteAlertSender({});
    CSetRemoteAlertDlg dlg(settings);
    RunModal(dlg, [&](CDialog& d) { EXPECT_FALSE(d.GetDlgItem(IDC_SMS_TEST)->IsWindowEnabled()); });
}

}  // namespace
