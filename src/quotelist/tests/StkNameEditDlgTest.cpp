// The security name dialog: lengths in stored bytes and the shortcut that follows the name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/DialogDefs.h"
#include "quotelist/StkNameEditDlg.h"
#include "res/QuoteListRes.h"

namespace {

// Runs the name dialog modally through a callback that fills the fields and clicks the buttons,
// then checks its result, its message boxes and its shortcut field. Messages picks the message box
// texts out of the calls kept by the recording sink, in their order. That sink is shared, so it
// must be cleared before each case whose messages are checked.
std::vector<std::string> Messages()
{
    std::vector<std::string> texts;
    for (const auto& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
    return texts;
}

TEST(StkNameEditDlg, OkTakesCodesAndNamesUpToTheirLargestLengthInStoredBytes)
{
    struct Case { std::string code, name; bool accepted; };
    // The cases sit on both sides of each limit: six characters of code pass and seven fail, four
    // Chinese characters of name pass and five fail at two bytes each. Empty fields are refused as
    // well.
    const Case cases[] = {
        {"123456", "台積電", true},
        {"1234567", "台積電", false},
        {"", "台積電", false},
        {"2330", "", false},
        {"2330", "台灣積體", true},    // eight bytes
        {"2330", "台灣積體電", false}, // ten bytes
    };
    for (const Case& c : cases) {
        GetRecordingUiSink().Clear();
        CStkNameEditDlg dialog;
        const INT_PTR result = dlgtest::RunModal(dialog, [&](CDialog& d) {
            d.SetDlgItemText(IDC_STK_EDIT_CODE, c.code.c_str());
            d.SetDlgItemText(IDC_STK_EDIT_NAME, c.name.c_str());
            dlgtest::Click(d, IDOK);
            // Without this cancel a refused dialog would have nothing left to close it.
            if (!Messages().empty()) dlgtest::Click(d, IDCANCEL);  // refused: the dialog stayed open
        });
        EXPECT_EQ(result == IDOK, c.accepted) << c.code << " " << c.name;
        EXPECT_EQ(Messages(), c.accepted ? std::vector<std::string>{} : std::vector<std::string>{"代碼或名稱長度不對"})
            << c.code << " " << c.name;
        if (c.accepted) EXPECT_EQ(dialog.m_strCode, c.code);
    }
}

TEST(StkNameEditDlg, EveryChangeOfTheNameRenewsTheShortcut)
{
    CStkNameEditDlg dialog;
    // A preset shortcut, so the first result "T" shows that typing a name replaces what was there.
    dialog.m_strShortCode = "OLD";
    std::vector<std::string> shortcuts;
    dlgtest::RunModal(dialog, [&](CDialog& d) {
        for (const char* name : {"台", "台積", "台積電", ""}) {
            d.SetDlgItemText(IDC_STK_EDIT_NAME, name);
            // Read straight after each change, so the shortcut must be renewed during
            // SetDlgItemText itself; the empty name at the end must clear it.
            shortcuts.push_back(dlgtest::Text(d, IDC_STK_EDIT_SHORT));
        }
        dlgtest::Click(d, IDCANCEL);
    });
    EXPECT_EQ(shortcuts, (std::vector<std::string>{"T", "TJ", "TJD", ""}));
}

}  // namespace
