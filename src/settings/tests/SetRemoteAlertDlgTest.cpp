/*
 * Runs the dialog for text-message alerts with a recording function in place of the real sender.
 * The fixture installs that function before each test and removes it afterwards, and the dialog's
 * test button goes through it. The tests separate two paths: OK checks and gives back the settings
 * without sending, while the test button sends at once with what the fields hold.
 */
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

// Flat copy of one send request, so the tests can compare the account fields, the receiver and the
// text after the dialog is gone.
struct Sent {
    std::string account;
    std::string password;
    std::string gateway;
    std::string mobile;
    std::string text;
};

// Records what the dialog asks the text-message sender to send.
class SetRemoteAlertDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sender is held outside the fixture while the lambda captures this, so it must not
        // outlive the test object.
        SetRemoteAlertSender([this](const tagSMS_OPTIONS& account, const std::string& mobile, const std::string& text) {
            sent.push_back({account.strPhoneNumber, account.strPassword, account.strGateway, mobile, text});
        });
    }
    // An empty function removes the recorder before the fixture is destroyed; otherwise a later
    // send would write into a dead object.
    void TearDown() override { SetRemoteAlertSender({}); }

    // The alert receiver and the other receiver have different numbers, so mixing up the two
    // fields would show. The 1 turns the alert on.
    tagSMS_OPTIONS settings{"0912000111", "gatepw", "0933000222", "0955000333", 1};
    std::vector<Sent> sent;
};

TEST_F(SetRemoteAlertDlgTest, StartsFromTheSettingsAndGivesTheEditedOnes)
{
    CSetRemoteAlertDlg dlg(settings);
    const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_SMS_SEND_ALERT), BST_CHECKED);
        EXPECT_EQ(settest::Text(d, IDC_SMS_ALERT_TO), "0933000222");
        // With the alert off an empty receiver is allowed, so OK still closes the dialog.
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
    // A value the test leaves alone has to come back unchanged.
    EXPECT_EQ(dlg.GetSettings().strSendTo, "0955000333");
    EXPECT_TRUE(sent.empty());
}

// The start settings have the alert on, so clearing the receiver makes OK refuse, show one message
// and move the focus to the empty field.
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
        d.SetDlgItemText(IDC_SMS_GATEWAY, "sms.example.com:8443");
        // Sends with the password and gateway just typed, although OK has not stored them.
        Click(d, IDC_SMS_TEST);
        d.SetDlgItemText(IDC_SMS_ALERT_TO, "");
        // With the receiver cleared, the second click sends nothing and shows the message instead,
        // so one request and one message remain.
        Click(d, IDC_SMS_TEST);
    });
    ASSERT_EQ(sent.size(), 1u);
    // The account was not typed over, so it comes from the start settings.
    EXPECT_EQ(sent[0].account, "0912000111");
    EXPECT_EQ(sent[0].password, "typedpw");
    EXPECT_EQ(sent[0].gateway, "sms.example.com:8443");
    EXPECT_EQ(sent[0].mobile, "0933000222");
    EXPECT_EQ(sent[0].text, "價格突破, code88 品種名稱 20.00元 (報警測試)");
    EXPECT_EQ(COptionTestBed::Messages(), std::vector<std::string>{"報警接收手機號不能為空"});
}

TEST_F(SetRemoteAlertDlgTest, WithoutASenderThereIsNoTest)
{
    // SetUp has already installed the recorder, so it is taken out before the dialog is built. The
    // test button must then be disabled.
    SetRemoteAlertSender({});
    CSetRemoteAlertDlg dlg(settings);
    RunModal(dlg, [&](CDialog& d) { EXPECT_FALSE(d.GetDlgItem(IDC_SMS_TEST)->IsWindowEnabled()); });
}

// The gateway names a host: anything that could change the address's path or login is
// refused at 確定, and the field gets the focus.
TEST_F(SetRemoteAlertDlgTest, TheGatewayIsAHostWithAnOptionalPort)
{
    // An empty gateway is allowed. An IPv6 address stands in brackets so that its own colons are
    // not taken for the one before the port. The refused entries hold a path, a login, a port that
    // is no number and a blank.
    struct tagCASE {
        const char* gateway;
        bool taken;
    } const kCases[] = {
        {"", true},
        {"sms.example.com", true},
        {"203.0.113.9:8443", true},
        {"[2001:db8::1]:443", true},
        {"sms.example.com/x.php?", false},
        {"user@sms.example.com", false},
        {"sms.example.com:port", false},
        {"sms example.com", false},
    };
    for (const tagCASE& c : kCases) {
        SCOPED_TRACE(c.gateway);
        // The refused cases compare the whole message list, so nothing from the previous gateway
        // may remain.
        GetRecordingUiSink().Clear();
        CSetRemoteAlertDlg dlg(settings);
        bool focused = false;
        const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_SMS_GATEWAY, c.gateway);
            Click(d, IDOK);
            focused = CWnd::GetFocus() == d.GetDlgItem(IDC_SMS_GATEWAY);
        });
        EXPECT_EQ(result, c.taken ? IDOK : IDCANCEL);
        if (c.taken) {
            EXPECT_EQ(dlg.GetSettings().strGateway, c.gateway);
        } else {
            // The expected text comes from the settings class, so this checks which message
            // appears, not its wording.
            EXPECT_EQ(COptionTestBed::Messages(), std::vector<std::string>{CRemoteAlertSettings::kBadGateway});
            EXPECT_TRUE(focused);
        }
    }
}

}  // namespace
