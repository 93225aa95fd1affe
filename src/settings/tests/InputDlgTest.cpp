/*
 * Exercises the one-line input dialog as a plain prompt, as a password prompt and as a checked
 * name entry. Each test sets the dialog up, types and clicks inside the RunModal callback, and
 * then compares the result, the text and the recorded messages. RunModal empties the message
 * record first, so messages belong to the latest run.
 */
#include <gtest/gtest.h>

#include <string>

#include "DialogDriver.h"
#include "OptionTestSupport.h"
#include "platform/ui/Edit.h"
#include "res/SettingsDialogRes.h"
#include "settings/InputDlg.h"

namespace {

using settest::Click;
using settest::RunModal;
using settest::Text;

TEST(InputDlg, ShowsTitlePromptAndTextAndGivesTheEditedText)
{
    CInputDlg dlg;
    dlg.SetTitle("修改公式組名稱");
    dlg.SetPrompt("修公式組名 [趨勢] 為:");
    dlg.SetText("趨勢");
    std::string title;
    std::string prompt;
    std::string shown;
    // Starts as neither expected value, so a 0 afterwards must have been read from the control.
    TCHAR mask = '?';
    // What the window shows is copied out inside the callback, while its controls exist.
    const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
        d.GetWindowText(title);
        prompt = Text(d, IDC_INPUT_PROMPT);
        shown = Text(d, IDC_INPUT_TEXT);
        mask = dynamic_cast<CEdit&>(*d.GetDlgItem(IDC_INPUT_TEXT)).GetPasswordChar();
        d.SetDlgItemText(IDC_INPUT_TEXT, "趨勢指標");
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(title, "修改公式組名稱");
    EXPECT_EQ(prompt, "修公式組名 [趨勢] 為:");
    EXPECT_EQ(shown, "趨勢");
    EXPECT_EQ(mask, 0);
    EXPECT_EQ(dlg.GetText(), "趨勢指標");
    // Text typed in plain mode is not given out as a password.
    EXPECT_EQ(dlg.GetPassword(), "");
}

// The start-up password prompt: answered through the modal hook as the user would.
TEST(InputDlg, PasswordModeMasksAndGivesThePassword)
{
    CInputDlg dlg(TRUE);
    dlg.SetTitle("輸入密碼");
    dlg.SetPrompt("請輸入軟體執行密碼");
    TCHAR mask = 0;
    const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
        mask = dynamic_cast<CEdit&>(*d.GetDlgItem(IDC_INPUT_TEXT)).GetPasswordChar();
        d.SetDlgItemText(IDC_INPUT_TEXT, "s3cret 密");
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(mask, '*');
    EXPECT_EQ(dlg.GetPassword(), "s3cret 密");
    EXPECT_TRUE(COptionTestBed::Messages().empty());
}

TEST(InputDlg, CancelGivesCancel)
{
    CInputDlg dlg;
    EXPECT_EQ(RunModal(dlg, [](CDialog& d) { Click(d, IDCANCEL); }), IDCANCEL);
}

TEST(InputDlg, NameCheckingRefusesWhatCannotNameAFile)
{
    struct Case {
        const char* text;
        bool check;
        const char* message;  // null: accepted
    };
    // The empty text and the one with a slash appear twice, refused with the check on and accepted
    // with it off. A leading blank is refused, though the same name without it passes.
    const Case cases[] = {
        {"", true, "請輸入一個字符串"},
        {"a/b", true, "名稱不合法"},
        {" 新組", true, "名稱不合法"},
        {"組\xF0\x9F\x98\x80", true, "名稱不合法"},  // code page 950 has no emoji
        {"新組", true, nullptr},
        {"", false, nullptr},
        {"a/b", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.check ? " checked" : ""));
        CInputDlg dlg;
        dlg.SetNameCheck(c.check);
        // Gives the box an earlier text, so the empty cases test a box the user has cleared.
        dlg.SetText("舊組");
        bool focused = false;
        const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
            d.SetDlgItemText(IDC_INPUT_TEXT, c.text);
            Click(d, IDOK);
            // Has to be read here, after the click and before the window goes. A refusal must put
            // the user back in the text box.
            focused = CWnd::GetFocus() == d.GetDlgItem(IDC_INPUT_TEXT);
        });
        if (c.message == nullptr) {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(dlg.GetText(), c.text);
            EXPECT_TRUE(COptionTestBed::Messages().empty());
        } else {
            EXPECT_EQ(result, IDCANCEL);  // still open when the hook left it
            EXPECT_EQ(COptionTestBed::Messages(), std::vector<std::string>{c.message});
            EXPECT_TRUE(focused);
        }
    }
}

}  // namespace
