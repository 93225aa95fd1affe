// The multi-line text dialog run modally offscreen: an edited text comes back on OK only, and a
// formula's usage is shown read-only under the formula's name and kind.
#include "analysis/market/InputTextsDlg.h"

#include <gtest/gtest.h>

#include <functional>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "formulas/Indicator.h"
#include "platform/ui/EditDefs.h"
#include "res/FormulaDialogRes.h"

TEST(InputTextsDlg, TheTextComesBackOnOkOnly)
{
    // A fresh dialog for each button, so that the text accepted with OK cannot carry over into the
    // Cancel case.
    for (const int button : {IDOK, IDCANCEL}) {
        CInputTextsDlg dialog;
        dialog.SetTitle("用法註釋");
        dialog.SetText("第一行\r\n第二行");
        // RunModal calls the function while the dialog is open and returns the code the dialog
        // ended with. The function must therefore end the dialog itself, or the modal loop would
        // go on.
        EXPECT_EQ(dlgtest::RunModal(dialog,
                                    [&](CDialog& d) {
                                        std::string caption;
                                        d.GetWindowText(caption);
                                        EXPECT_EQ(caption, "用法註釋");
                                        EXPECT_EQ(dlgtest::Text(d, IDC_INPUT_TEXTS_EDIT), "第一行\r\n第二行");
                                        // The edit is made before either button, so Cancel has a
                                        // change to throw away.
                                        d.SetDlgItemText(IDC_INPUT_TEXTS_EDIT, "新的\r\n說明");
                                        // A WM_COMMAND with the button's id acts as a click on it
                                        // and is handled before SendMessage returns.
                                        d.SendMessage(WM_COMMAND, button);
                                    }),
                  button);
        // Read after the window has closed, so the answer comes from what the dialog object stored
        // and not from the edit box.
        EXPECT_EQ(dialog.GetText(), button == IDOK ? "新的\r\n說明" : "第一行\r\n第二行");
    }
}

TEST(InputTextsDlg, AnEmptyTextComesBackEmpty)
{
    CInputTextsDlg dialog;
    // Starting from a text that is not empty shows that the empty result was taken from the box,
    // and is neither an untouched default nor a refusal to store nothing.
    dialog.SetText("舊的");
    EXPECT_EQ(dlgtest::RunModal(dialog,
                                [](CDialog& d) {
                                    d.SetDlgItemText(IDC_INPUT_TEXTS_EDIT, "");
                                    d.SendMessage(WM_COMMAND, IDOK);
                                }),
              IDOK);
    EXPECT_EQ(dialog.GetText(), "");
}

// Title, buttons and editing of the view-only forms.
TEST(InputTextsDlg, ViewOnlyFormsOfferOnlyClose)
{
    // The type is left at its default here and set to 1 for the second formula; the title's middle
    // part follows it: "技術指標" for the first, "條件選股" for the second.
    CIndicator kd;
    kd.m_strName = "KD";
    kd.m_strUsage = "黃金交叉買進";
    CIndicator abc;
    abc.m_strName = "ABC";
    abc.m_nType = 1;
    abc.m_strUsage = "選出突破";
    // Each case fills the dialog in its own way through show. View-only and read-only are
    // separate: the rows with FALSE have an edit box that accepts typing, yet still offer no OK
    // and hand nothing back.
    struct {
        std::function<void(CInputTextsDlg&)> show;
        BOOL readOnly;
        const char* title;
        const char* text;
    } const cases[] = {
        {[&](CInputTextsDlg& d) { d.ShowFormulaUsage(kd); }, TRUE, "KD技術指標用法", "黃金交叉買進"},
        {[&](CInputTextsDlg& d) { d.ShowFormulaUsage(abc); }, FALSE, "ABC條件選股用法", "選出突破"},
        {[](CInputTextsDlg& d) { d.ShowReport("收益\r\n10%"); }, FALSE, "測試報告", "收益\r\n10%"},
    };
    for (const auto& c : cases) {
        CInputTextsDlg dialog;
        c.show(dialog);
        // Set after show, so the case's value is the one that counts, and before RunModal, because
        // the edit box's style is checked as soon as the window is up.
        dialog.m_bReadOnly = c.readOnly;
        EXPECT_EQ(dlgtest::RunModal(dialog,
                                    [&](CDialog& d) {
                                        EXPECT_EQ(d.GetWindowText(), c.title);
                                        EXPECT_EQ(dlgtest::Text(d, IDC_INPUT_TEXTS_EDIT), c.text);
                                        // Both sides are reduced to a bool first: the style test
                                        // yields the ES_READONLY bit, not 1, and would not equal
                                        // TRUE as it stands.
                                        EXPECT_EQ((d.GetDlgItem(IDC_INPUT_TEXTS_EDIT)->GetStyle() & ES_READONLY) != 0, c.readOnly != FALSE);
                                        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowVisible());
                                        EXPECT_TRUE(d.GetDlgItem(IDCANCEL)->IsWindowVisible());
                                        EXPECT_EQ(dlgtest::Text(d, IDCANCEL), "關閉");
                                        // ES_READONLY stops typing but not a text set by the
                                        // program, so the box's content changes in each case and
                                        // the check after closing has something to catch.
                                        d.SetDlgItemText(IDC_INPUT_TEXTS_EDIT, "改過");
                                        d.SendMessage(WM_COMMAND, IDCANCEL);
                                    }),
                  IDCANCEL)
            << c.title;
        EXPECT_EQ(dialog.GetText(), c.text) << "nothing comes back: " << c.title;
    }
}

// The edit box fills the window; the buttons keep their distance from the bottom right corner.
TEST(InputTextsDlg, ResizingKeepsTheButtonsAtTheCorner)
{
    // The constructor's flag makes the view-only form here, without any of the show methods.
    for (const BOOL viewOnly : {FALSE, TRUE}) {
        CInputTextsDlg dialog(viewOnly, nullptr);
        dlgtest::RunModal(dialog, [&](CDialog& d) {
            // SWP_NOMOVE makes the two zeros meaningless; only the size changes. 700 by 500 is the
            // outer size, so the expected places are worked out from the client rectangle. The
            // layout has followed by the time the call returns.
            d.SetWindowPos(nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
            CRect client;
            d.GetClientRect(&client);
            // GetWindowRect answers in screen coordinates; they are turned into the dialog's own
            // so that they can be compared with the client rectangle.
            auto placeOf = [&](int id) {
                CRect rect;
                d.GetDlgItem(id)->GetWindowRect(&rect);
                d.ScreenToClient(&rect);
                return rect;
            };
            const CRect cancel = placeOf(IDCANCEL);
            const CRect ok = placeOf(IDOK);
            EXPECT_EQ(client.right - cancel.right, 10);
            EXPECT_EQ(client.bottom - cancel.bottom, 5);
            // One pixel is left free at the left, top and right, and a strip of 34 at the bottom
            // holds the buttons.
            EXPECT_EQ(placeOf(IDC_INPUT_TEXTS_EDIT), CRect(1, 1, client.right - 1, client.bottom - 34));
            if (viewOnly) {
                // A hidden OK has no place worth checking; Cancel must sit in the corner in both
                // forms.
                EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowVisible());
            } else {
                EXPECT_EQ(cancel.left - ok.right, 10);
                EXPECT_EQ(ok.top, cancel.top);
            }
            // Ends the modal run directly, since no button is pressed in this test.
            d.EndDialog(IDCANCEL);
        });
    }
}
