/*
 * Runs the password dialog in its two forms, with and without the account name, for new and
 * existing accounts. Each test configures the dialog first, fills and confirms it inside the modal
 * run, and reads name and password afterwards. The dialog never receives the old password itself:
 * a callback judges what was typed. A refusal leaves the dialog open, which ends the run with
 * IDCANCEL.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogDriver.h"
#include "OptionTestSupport.h"
#include "platform/ui/EditDefs.h"
#include "res/SettingsDialogRes.h"
#include "settings/PwdEditDlg.h"

namespace {

using settest::Click;
using settest::RunModal;

struct Typed {
    const char* name;
    const char* oldPassword;
    const char* newPassword;
    const char* confirm;
};

// Replaces the text of all four fields, including a name set before the run. Text set from code is
// not cut to the edit's length limit, so overlong entries reach the check behind OK.
void Type(CDialog& d, const Typed& typed)
{
    d.SetDlgItemText(IDC_PWD_NAME, typed.name);
    d.SetDlgItemText(IDC_PWD_OLD, typed.oldPassword);
    d.SetDlgItemText(IDC_PWD_NEW, typed.newPassword);
    d.SetDlgItemText(IDC_PWD_CONFIRM, typed.confirm);
}

// The account's password is "old1"; the check is all the dialog learns of it.
bool IsOld1(const std::string& password)
{
    return password == "old1";
}

// Each refused case breaks one rule and expects that rule's message and the focus on the field to
// correct.
TEST(PwdEditDlg, RefusesWhatTheAccountCannotTake)
{
    struct Case {
        const char* name;
        BOOL isNew;
        bool isProtected;
        Typed typed;
        const char* message;  // null: accepted
        int focus;            // the control that gets the focus after a refusal
    };
    // A name of blanks counts as empty. Lengths are in bytes, two for a Chinese character: eight
    // characters make 16 and exceed the 15 allowed, and 17 digits exceed the 16 of a password. An
    // empty new password is accepted and removes the protection.
    const Case cases[] = {
        {"empty name", TRUE, false, {"  ", "", "pw", "pw"}, "帳戶名不能為空", IDC_PWD_NAME},
        {"not a file name", TRUE, false, {"a:b", "", "pw", "pw"}, "帳戶名中含非法字符", IDC_PWD_NAME},
        {"wrong old password", FALSE, true, {"帳戶一", "old2", "pw", "pw"}, "密碼錯誤!", IDC_PWD_OLD},
        {"confirmation differs", TRUE, false, {"帳戶一", "", "pw1", "pw2"}, "兩次輸入的密碼不一致", IDC_PWD_NEW},
        {"name too long", TRUE, false, {"一二三四五六七八", "", "", ""}, "最多只能輸入 15 個字元。", IDC_PWD_NAME},
        {"password too long", TRUE, false, {"a", "", "12345678901234567", "12345678901234567"},
         "最多只能輸入 16 個字元。", IDC_PWD_NEW},
        {"right old password", FALSE, true, {"帳戶一", "old1", "new", "new"}, nullptr, 0},
        {"unprotected account", FALSE, false, {"帳戶一", "", "new", "new"}, nullptr, 0},
        {"password removed", FALSE, true, {"帳戶一", "old1", "", ""}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPwdEditDlg dlg(c.isNew);
        dlg.SetAccountForm(true);
        dlg.SetName("帳戶一");
        // Without a check the old password is not judged, which is why the unprotected account
        // passes with that field empty.
        if (c.isProtected) dlg.SetOldPasswordCheck(IsOld1);
        bool focused = false;
        const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
            Type(d, c.typed);
            Click(d, IDOK);
            // The focus has to be read while the window still exists. For accepted cases the focus
            // id is 0 and the outcome is not used.
            focused = CWnd::GetFocus() == d.GetDlgItem(c.focus);
        });
        if (c.message == nullptr) {
            EXPECT_EQ(result, IDOK);
            EXPECT_TRUE(COptionTestBed::Messages().empty());
            EXPECT_EQ(dlg.GetPassword(), c.typed.newPassword);
        } else {
            EXPECT_EQ(result, IDCANCEL);  // still open when the hook left it
            // Comparing the whole list also proves that only one message was shown for the
            // refusal.
            EXPECT_EQ(COptionTestBed::Messages(), std::vector<std::string>{c.message});
            EXPECT_TRUE(focused);
        }
    }
}

TEST(PwdEditDlg, TheFormDecidesTitleRowsAndFocus)
{
    struct Case {
        BOOL isNew;
        bool account;
        const char* title;
        bool nameShown;
        bool oldShown;
        int focus;
    };
    // The account form decides whether the name rows show, and an existing password whether the
    // old-password rows do. Focus is not simply on the first visible field: an existing account
    // shows its name but starts at the old password.
    const Case cases[] = {
        {TRUE, true, "新建帳戶", true, false, IDC_PWD_NAME},
        {FALSE, true, "設定密碼", true, true, IDC_PWD_OLD},
        {TRUE, false, "新建帳戶", false, false, IDC_PWD_NEW},
        {FALSE, false, "設定密碼", false, true, IDC_PWD_OLD},
    };
    for (const Case& c : cases) {
        // Two rows share each title, so the suffix tells them apart in a failure report.
        SCOPED_TRACE(c.title + std::string(c.account ? " account" : " prompt"));
        CPwdEditDlg dlg(c.isNew);
        dlg.SetAccountForm(c.account);
        dlg.SetPrompt("設定軟體執行密碼，軟體啟動須輸入該密碼");
        RunModal(dlg, [&](CDialog& d) {
            std::string title;
            d.GetWindowText(title);
            EXPECT_EQ(title, c.title);
            EXPECT_EQ(settest::Text(d, IDC_PWD_PROMPT), "設定軟體執行密碼，軟體啟動須輸入該密碼");
            // Visibility is asked inside the run, while the dialog itself is on screen. The
            // comparison with FALSE turns the BOOL into the bool of the table.
            EXPECT_EQ(d.GetDlgItem(IDC_PWD_NAME)->IsWindowVisible() != FALSE, c.nameShown);
            EXPECT_EQ(d.GetDlgItem(IDC_PWD_NAME_LABEL)->IsWindowVisible() != FALSE, c.nameShown);
            EXPECT_EQ(d.GetDlgItem(IDC_PWD_OLD)->IsWindowVisible() != FALSE, c.oldShown);
            EXPECT_EQ(d.GetDlgItem(IDC_PWD_OLD_LABEL)->IsWindowVisible() != FALSE, c.oldShown);
            EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.focus));
        });
    }
}

TEST(PwdEditDlg, NamesAreTrimmedAndTextsLimited)
{
    CPwdEditDlg dlg(TRUE);
    dlg.SetAccountForm(true);
    const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
        EXPECT_EQ(d.SendDlgItemMessage(IDC_PWD_NAME, EM_GETLIMITTEXT), CAccountPassword::kMaxName);
        for (int id : {IDC_PWD_OLD, IDC_PWD_NEW, IDC_PWD_CONFIRM})
            EXPECT_EQ(d.SendDlgItemMessage(id, EM_GETLIMITTEXT), CAccountPassword::kMaxPassword);
        // Fifteen bytes once the blanks are gone; passwords keep theirs.
        Type(d, {"  一二三四五六七a  ", "", " 1234567890123456", " 1234567890123456"});
        // The leading blank counts: with 16 digits it makes 17 bytes, one over the limit, so this
        // OK is refused although the trimmed name fits.
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(COptionTestBed::Messages(), std::vector<std::string>{"最多只能輸入 16 個字元。"});

    // The same dialog object runs again, and the fields are filled anew. A blank and 15 digits
    // make exactly 16 bytes and pass.
    const INT_PTR second = RunModal(dlg, [&](CDialog& d) {
        Type(d, {"  一二三四五六七a  ", "", " 234567890123456", " 234567890123456"});
        Click(d, IDOK);
    });
    EXPECT_EQ(second, IDOK);
    EXPECT_EQ(dlg.GetName(), "一二三四五六七a");
    // The name lost its blanks, while the password keeps its leading one, since a blank is a valid
    // part of it.
    EXPECT_EQ(dlg.GetPassword(), " 234567890123456");
}

TEST(PwdEditDlg, TheCheckSeesOnlyTheOldPassword)
{
    std::vector<std::string> asked;
    CPwdEditDlg dlg(FALSE);
    dlg.SetAccountForm(true);
    dlg.SetName("帳戶一");
    // Accepts everything and records what it was asked, so the list shows both the argument and
    // the number of calls: one call, with neither the new password nor the name.
    dlg.SetOldPasswordCheck([&](const std::string& password) {
        asked.push_back(password);
        return true;
    });
    RunModal(dlg, [&](CDialog& d) {
        Type(d, {"帳戶二", "old1", "new", "new"});
        Click(d, IDOK);
    });
    EXPECT_EQ(asked, std::vector<std::string>{"old1"});
    EXPECT_EQ(dlg.GetName(), "帳戶二");
}

}  // namespace
