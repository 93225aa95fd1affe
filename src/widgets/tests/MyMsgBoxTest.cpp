/*
 * Covers CMyMsgBox as a list of aligned lines, as a modal box, as an edit box and as a modeless
 * box. Alignment is checked through GetLines without showing anything. Since DoModal blocks its
 * caller, the modal tests install a CModalHookScope first, whose callback reads the dialog while
 * it is up and leaves the results in locals for checking afterwards. The modeless box deletes
 * itself, which CCountedBox reports to a counter outside it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "res/WidgetDialogRes.h"
#include "widgets/MyMsgBox.h"

namespace {

constexpr const char* kColon = "：";

// A modeless box that tells the test when it is deleted.
class CCountedBox : public CMyMsgBox {
public:
    // Holds a reference, so the counter must outlive the box.
    explicit CCountedBox(int& deleted) : m_deleted(deleted) {}
    ~CCountedBox() override { ++m_deleted; }

private:
    int& m_deleted;
};

std::string ItemText(CDialog& dlg, int nID)
{
    std::string text;
    dlg.GetDlgItemText(nID, text);
    return text;
}

bool IsItemVisible(CDialog& dlg, int nID)
{
    CWnd* pItem = dlg.GetDlgItem(nID);
    return pItem != nullptr && pItem->IsWindowVisible();
}

}  // namespace

TEST(MyMsgBox, LabelsArePaddedInFrontToTheLongestInCp950Bytes)
{
    struct Case {
        const char* name;
        std::vector<std::string> added;
        std::vector<std::string> lines;
    };
    // A Chinese character takes two bytes in code page 950, so 交易所 is 6 long. A gap is filled with
    // ordinary spaces and then one full-width space for its last two bytes: ABC lacks 3 and gets
    // one plus one, the empty label lacks 6 and gets four plus one. A line without the colon stays
    // as it is.
    const Case cases[] = {
        // 6 and 4 bytes: two bytes short is the full-width space alone.
        {"two short", {"交易所：TAIFEX", "合約：TXF"}, {"交易所：TAIFEX", "　合約：TXF"}},
        // One byte short still takes the whole full-width space.
        {"one short", {"交易所：1", "ABCDE：2"}, {"交易所：1", "　ABCDE：2"}},
        {"three short", {"交易所：1", "ABC：2"}, {"交易所：1", " 　ABC：2"}},
        // A longer label later pads the earlier lines, whose padding counts as label.
        {"longer later", {"合約：1", "交易所：2", "委託價格：3"}, {"　　合約：1", "　交易所：2", "委託價格：3"}},
        {"no colon", {"交易所：1", "請確認"}, {"交易所：1", "請確認"}},
        {"colon first", {"交易所：1", "：2"}, {"交易所：1", "    　：2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMyMsgBox box;
        for (const std::string& line : c.added)
            box.AddMessage(line, kColon);
        EXPECT_EQ(box.GetLines(), c.lines);
    }
}

TEST(MyMsgBox, SetMessageReplacesEveryLineUnaligned)
{
    CMyMsgBox box;
    box.AddMessage("交易所：TAIFEX", kColon);
    box.AddMessage("合約：TXF", kColon);
    box.SetMessage("合約：MXF");
    EXPECT_EQ(box.GetLines(), std::vector<std::string>{"合約：MXF"});
}

TEST(MyMsgBox, AModalConfirmationShowsItsLinesAndTitle)
{
    for (const int answer : {IDOK, IDCANCEL}) {
        std::string shown;
        std::string caption;
        wtest::CModalHookScope hook([&](CDialog& dlg) {
            shown = ItemText(dlg, IDC_MSGBOX_TEXT);
            dlg.GetWindowText(caption);
            EXPECT_TRUE(IsItemVisible(dlg, IDC_MSGBOX_TEXT));
            EXPECT_FALSE(IsItemVisible(dlg, IDC_MSGBOX_EDIT));
            // The command's low word carries the button's id and its high word is 0, a click;
            // ending the box this way makes DoModal return that id.
            dlg.SendMessage(WM_COMMAND, static_cast<WPARAM>(answer));
        });
        CMyMsgBox box;
        box.m_strTitle = "委託下單確認";
        box.AddMessage("交易所：TAIFEX", kColon);
        box.AddMessage("合約：TXF", kColon);
        EXPECT_EQ(box.DoModal(), answer);
        EXPECT_EQ(shown, "交易所：TAIFEX\n　合約：TXF\n");
        EXPECT_EQ(caption, "委託下單確認");
    }
}

TEST(MyMsgBox, EditModeShowsTheLongTextAt600By400)
{
    std::string longText;
    for (int i = 0; i < 200; ++i)
        longText += "日結對帳單第 " + std::to_string(i) + " 行\r\n";
    CRect client;
    std::string edited;
    // Both flags start opposite to what is expected, so the test fails if the callback never runs.
    bool bTextShown = true;
    bool bEditShown = false;
    wtest::CModalHookScope hook([&](CDialog& dlg) {
        dlg.GetClientRect(&client);
        edited = ItemText(dlg, IDC_MSGBOX_EDIT);
        bTextShown = IsItemVisible(dlg, IDC_MSGBOX_TEXT) || IsItemVisible(dlg, IDC_MSGBOX_ICON);
        bEditShown = IsItemVisible(dlg, IDC_MSGBOX_EDIT);
    });
    CMyMsgBox box;
    box.m_bEditMode = true;
    box.m_strEditText = longText;
    box.DoModal();
    // The layer sizes a top-level window's inside; the window manager adds its frame.
    EXPECT_EQ(client.Size(), CSize(600, 400));
    EXPECT_EQ(edited, longText);
    EXPECT_TRUE(bEditShown);
    EXPECT_FALSE(bTextShown);
}

TEST(MyMsgBox, AModelessBoxGoesWithItsWindowHoweverItIsEnded)
{
    // Two command ids and one message share the array; IDOK is 1 and IDCANCEL 2, so neither is
    // mistaken for WM_CLOSE below.
    const UINT messages[] = {IDOK, IDCANCEL, WM_CLOSE};
    for (const UINT how : messages) {
        SCOPED_TRACE(how);
        int deleted = 0;
        auto* pBox = new CCountedBox(deleted);
        pBox->m_strTitle = "錯誤";
        pBox->SetMessage("下單失敗");
        ASSERT_TRUE(pBox->ShowModeless());
        // Kept because pBox dangles once the waiting messages are dispatched.
        const HWND hWnd = pBox->GetSafeHwnd();
        EXPECT_TRUE(pBox->IsWindowVisible());
        EXPECT_EQ(ItemText(*pBox, IDC_MSGBOX_TEXT), "下單失敗\n");
        if (how == WM_CLOSE)
            pBox->SendMessage(WM_CLOSE);
        else
            pBox->SendMessage(WM_COMMAND, how);
        EXPECT_EQ(deleted, 0);  // not from inside its own button
        ::DispatchWaitingMessages();
        EXPECT_EQ(deleted, 1);
        EXPECT_FALSE(::IsWindow(hWnd));
    }
}
