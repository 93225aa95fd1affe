/*
 * Tests the standard dialog controls in a dialog built from a resource table that covers their
 * styles. The fixture registers the table, creates the dialog and undoes both in reverse order.
 * User input is played in as Qt events or as changes made on the widget, program input goes
 * through the wrapper classes, and the dialog's list of notifications shows which of them the
 * parent heard of. The last two tests put a C++ object of the program in the place of a control
 * that the template has already made.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>

#include <array>
#include <vector>

#include "UiTestSupport.h"
#include "platform/res/DialogRes.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT IDD_CONTROLS = 29201;
constexpr int IDC_CHECK = 1791;
constexpr int IDC_AUTO = 1792;
// CheckRadioButton and GetCheckedRadioButton work on a range of IDs, so the buttons of a group
// need consecutive numbers.
constexpr int IDC_RADIO_A = 1851;
constexpr int IDC_RADIO_B = 1852;
constexpr int IDC_RADIO_C = 1853;
constexpr int IDC_COMBO = 1881;
constexpr int IDC_LIST = 1882;
constexpr int IDC_NUMBER = 1711;
constexpr int IDC_SPIN = 1831;
constexpr int IDC_NAME = 1712;
constexpr int IDC_CODE = 1713;

constexpr DWORD kVis = WS_VISIBLE | WS_TABSTOP;
// The order of the entries matters. WS_GROUP starts a new group, so 甲 and 乙 belong together and 丙
// stands alone. UDS_AUTOBUDDY takes the control just before the spin, so IDC_NUMBER has to stay
// directly in front of IDC_SPIN.
constexpr auto kItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_CHECK, "核取", 7, 7, 60, 10, kVis | BS_CHECKBOX, 0},
    {WC_BUTTON, IDC_AUTO, "自動", 7, 20, 60, 10, kVis | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_RADIO_A, "甲", 7, 33, 40, 10, kVis | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_RADIO_B, "乙", 50, 33, 40, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_RADIO_C, "丙", 7, 46, 40, 10, kVis | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_COMBOBOX, IDC_COMBO, nullptr, 7, 60, 80, 60, kVis | CBS_DROPDOWNLIST, 0},
    {WC_LISTBOX, IDC_LIST, nullptr, 100, 7, 60, 50, kVis | WS_BORDER | LBS_NOTIFY | LBS_SORT, 0},
    {WC_EDIT, IDC_NUMBER, "0", 100, 60, 40, 12, kVis | WS_BORDER | ES_NUMBER, 0},
    {"msctls_updown32", IDC_SPIN, nullptr, 0, 0, 10, 12, WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, 0},
    {WC_EDIT, IDC_NAME, "", 100, 76, 60, 12, kVis | WS_BORDER, 0},
    {WC_EDIT, IDC_CODE, "", 170, 76, 50, 12, WS_VISIBLE | WS_BORDER | ES_UPPERCASE, 0},
    {WC_BUTTON, IDOK, "確定", 170, 7, 50, 14, kVis | BS_DEFPUSHBUTTON, 0},
});
constexpr auto kDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_CONTROLS, "控制項", 9, "細明體", 0, 0, 230, 100, WS_POPUP | WS_CAPTION, 0, kItems},
});

class CControlsDlg : public CDialog {
public:
    CControlsDlg() : CDialog(IDD_CONTROLS) {}
    std::vector<std::pair<int, UINT>> commands;  // (id, code) of the notifications
    bool refuseSpin = false;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // lParam is the control's handle in a notification and 0 for a menu or accelerator
        // command, so just the former are noted.
        if (lParam != 0)
            commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
    // A nonzero result tells the spin control to drop the step.
    void OnSpinDelta(NMHDR*, LRESULT* pResult) { *pResult = refuseSpin ? TRUE : FALSE; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CControlsDlg, CDialog)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, OnSpinDelta)
END_MESSAGE_MAP()

// A program's button class taking over a template's button.
class CMyButton : public CButton {
public:
    int clicks = 0;

protected:
    // Reached by reflection: the button handles its own BN_CLICKED, and the parent is not told.
    void OnClicked() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMyButton, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before Create, which finds the template by its ID.
        AddDialogResources(kDialogs);
        ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
        dlg.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The window goes first, while the resources it was made from are still registered.
        dlg.DestroyWindow();
        RemoveDialogResources(kDialogs);
        uitest::Settle();
    }
    bool Notified(int id, UINT code) const
    {
        return std::find(dlg.commands.begin(), dlg.commands.end(), std::make_pair(id, code)) != dlg.commands.end();
    }
    static void Click(CWnd* pWnd) { uitest::Click(pWnd->GetWidget()); }
    static void Type(CWnd* pWnd, const QString& text)
    {
        // The key code is that of the upper-case letter, as Qt's key constants are, while the text
        // keeps the case typed. The events are sent straight to the widget and do not depend on
        // the focus.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(pWnd->GetWidget(), &press);
            QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(pWnd->GetWidget(), &release);
        }
    }

    CControlsDlg dlg;
};

TEST_F(ControlsTest, ButtonsCheckAsTheirKindSaysAndTellTheParent)
{
    Click(dlg.GetDlgItem(IDC_CHECK));
    EXPECT_TRUE(Notified(IDC_CHECK, BN_CLICKED));
    // The click is reported, but BS_CHECKBOX leaves the mark to the program, and this dialog does
    // not set it.
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_CHECK), BST_UNCHECKED);  // the program checks a plain check box
    Click(dlg.GetDlgItem(IDC_AUTO));
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_AUTO), BST_CHECKED);

    // Radio buttons exclude each other within their WS_GROUP group only.
    dlg.CheckDlgButton(IDC_RADIO_C, BST_CHECKED);
    Click(dlg.GetDlgItem(IDC_RADIO_A));
    Click(dlg.GetDlgItem(IDC_RADIO_B));
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_RADIO_A, IDC_RADIO_B), IDC_RADIO_B);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RADIO_A), BST_UNCHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_RADIO_C), BST_CHECKED);
    dlg.CheckRadioButton(IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_A);
    EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_RADIO_A, IDC_RADIO_B), IDC_RADIO_A);
}

TEST_F(ControlsTest, ListsSortAndTellOnlyTheUsersChoices)
{
    auto* pCombo = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_COMBO));
    auto* pList = static_cast<CListBox*>(dlg.GetDlgItem(IDC_LIST));
    // The combo box has no sort style, so the entries keep this order and "週線" is found at index
    // 1.
    for (const char* text : {"日線", "週線", "月線"})
        pCombo->SetItemData(pCombo->AddString(text), 8);
    for (const char* text : {"b", "C", "a"})
        pList->AddString(text);
    std::string first;
    pList->GetText(0, first);
    // Sorting ignores case, giving a, b, C; plain byte order would have put C in front.
    EXPECT_EQ(first, "a");
    std::string last;
    pList->GetText(2, last);
    EXPECT_EQ(last, "C");
    EXPECT_EQ(pCombo->GetCurSel(), CB_ERR);

    // Selecting from the program changes the selection but sends no notification, as the two
    // checks below show.
    pCombo->SetCurSel(1);
    pList->SetCurSel(1);
    EXPECT_FALSE(Notified(IDC_COMBO, CBN_SELCHANGE));
    EXPECT_FALSE(Notified(IDC_LIST, LBN_SELCHANGE));
    EXPECT_EQ(pCombo->GetWindowText(), "週線");

    // Changes the Qt widget directly, which counts as the user's choice and is reported.
    qobject_cast<QComboBox*>(pCombo->GetWidget())->setCurrentIndex(2);
    EXPECT_TRUE(Notified(IDC_COMBO, CBN_SELCHANGE));
    EXPECT_EQ(pCombo->GetCurSel(), 2);
    EXPECT_EQ(pCombo->GetItemData(2), 8u);
    auto* list = qobject_cast<QListWidget*>(pList->GetWidget());
    list->setCurrentRow(2);
    EXPECT_TRUE(Notified(IDC_LIST, LBN_SELCHANGE));
    EXPECT_EQ(pList->GetCurSel(), 2);
}

TEST_F(ControlsTest, EditsRefuseWhatTheirStyleOrLimitForbids)
{
    CWnd* pNumber = dlg.GetDlgItem(IDC_NUMBER);
    pNumber->SetWindowText("");
    // The letter is refused and the digits around it are kept, so "12" remains.
    Type(pNumber, QStringLiteral("1a2"));
    EXPECT_EQ(pNumber->GetWindowText(), "12");
    CWnd* pCode = dlg.GetDlgItem(IDC_CODE);
    Type(pCode, QStringLiteral("ma5c"));
    EXPECT_EQ(pCode->GetWindowText(), "MA5C");

    // The limit counts the code page 950 bytes: a Chinese character takes two.
    auto* pName = static_cast<CEdit*>(dlg.GetDlgItem(IDC_NAME));
    // With a limit of 5, "ab" takes 2 bytes and 中 brings it to 4. 文 would make 6, so it is refused
    // as a whole, not cut in half.
    pName->SetLimitText(5);
    pName->SetFocus();
    Type(pName, QStringLiteral("ab"));
    pName->ReplaceSel("中");
    pName->ReplaceSel("文");
    EXPECT_EQ(pName->GetWindowText(), "ab中");
    // The notification may be delivered late, so the test first looks and then waits up to 2000
    // ms.
    EXPECT_TRUE(Notified(IDC_NAME, EN_MAXTEXT) || uitest::PumpUntil([&] { return Notified(IDC_NAME, EN_MAXTEXT); }, 2000));
}

TEST_F(ControlsTest, SpinStepsItsBuddyUnlessTheParentRefuses)
{
    auto* pSpin = static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(IDC_SPIN));
    EXPECT_EQ(pSpin->GetBuddy(), dlg.GetDlgItem(IDC_NUMBER));
    pSpin->SetRange32(0, 2000);
    pSpin->SetPos32(999);
    EXPECT_EQ(dlg.GetDlgItem(IDC_NUMBER)->GetWindowText(), "999");
    pSpin->Step(true);
    // The buddy's text has a thousands separator, since the style does not include
    // UDS_NOTHOUSANDS, while the position stays a plain number.
    EXPECT_EQ(dlg.GetDlgItem(IDC_NUMBER)->GetWindowText(), "1,000");
    EXPECT_EQ(pSpin->GetPos32(), 1000);
    dlg.refuseSpin = true;
    // The refused step must leave the position where it was.
    pSpin->Step(true);
    EXPECT_EQ(pSpin->GetPos32(), 1000);
    // The arrows sit inside the buddy's right edge.
    CRect spin;
    CRect buddy;
    pSpin->GetWindowRect(&spin);
    dlg.GetDlgItem(IDC_NUMBER)->GetWindowRect(&buddy);
    // With UDS_ALIGNRIGHT the edit gives up a strip at its right for the arrows, so its shortened
    // edge meets their left edge.
    EXPECT_EQ(spin.left, buddy.right);
}

TEST_F(ControlsTest, ASpinTakenOverKeepsItsBuddyAndMovesNoOtherWindow)
{
    // The rectangles include the edit that already gave up width for the arrows. Attaching a buddy
    // a second time would shrink it again or move another control.
    std::vector<std::pair<int, CRect>> before;
    for (int id : {IDC_NUMBER, IDC_NAME, IDOK, IDC_LIST}) {
        CRect rc;
        dlg.GetDlgItem(id)->GetWindowRect(&rc);
        before.emplace_back(id, rc);
    }
    CSpinButtonCtrl mine;
    ASSERT_TRUE(mine.SubclassDlgItem(IDC_SPIN, &dlg));
    EXPECT_EQ(mine.GetBuddy(), dlg.GetDlgItem(IDC_NUMBER));
    // The style survives the takeover, yet the search for a buddy must not run again because of
    // it.
    EXPECT_NE(mine.GetStyle() & UDS_AUTOBUDDY, 0u);
    for (const auto& [id, rc] : before) {
        CRect now;
        dlg.GetDlgItem(id)->GetWindowRect(&now);
        // Prints the control's ID on failure, since the loop covers several.
        EXPECT_EQ(now, rc) << id;
    }
    // The window is destroyed while its C++ object, a local variable, still exists.
    mine.DestroyWindow();
}

TEST_F(ControlsTest, ProgramClassTakesOverATemplateControl)
{
    CWnd* pOld = dlg.GetDlgItem(IDOK);
    CRect before;
    pOld->GetWindowRect(&before);
    CMyButton mine;
    ASSERT_TRUE(mine.SubclassDlgItem(IDOK, &dlg));
    // The dialog now finds the program's own object under the ID, in place of the wrapper it
    // returned before.
    EXPECT_EQ(dlg.GetDlgItem(IDOK), &mine);
    EXPECT_EQ(mine.GetWindowText(), "確定");
    CRect after;
    mine.GetWindowRect(&after);
    EXPECT_EQ(after, before);
    // The ID is in the low word of the result; the button is still the default one after the
    // takeover.
    EXPECT_EQ(LOWORD(dlg.GetDefID()), IDOK);
    Click(&mine);
    EXPECT_EQ(mine.clicks, 1);
    // The reflected handler kept the click from the dialog.
    EXPECT_FALSE(Notified(IDOK, BN_CLICKED));
    mine.DestroyWindow();
}

}  // namespace
