/*
 * Checks dialogs built from templates: their controls and layout, the exchange and range check of
 * their data, and where the focus and the keys go while one is modal. The fixture registers the
 * template tables before a case and removes them afterwards, so a dialog can be created by number
 * in between. Modal cases set a hook that acts as the user while DoModal runs; the hook must end
 * the dialog, and it copies what it sees into locals because the window is gone when DoModal
 * returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <array>

#include "UiTestSupport.h"
#include "platform/res/DialogRes.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/Button.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Static.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT IDD_TEST = 29001;
constexpr int IDC_NAME = 1711;
constexpr int IDC_COUNT = 1712;
constexpr int IDC_CHECK = 1792;
constexpr int IDC_LABEL = 1901;

// Positions and sizes are in dialog units, not pixels. The edit's text "預設" is there to be
// overwritten: the first exchange replaces it with the empty m_name.
constexpr auto kItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_LABEL, "名稱:", 7, 9, 30, 8, WS_VISIBLE, 0},
    {WC_EDIT, IDC_NAME, "預設", 40, 7, 80, 12, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0},
    {WC_EDIT, IDC_COUNT, "1", 40, 23, 40, 12, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0},
    {WC_BUTTON, IDC_CHECK, "忽略", 7, 40, 60, 10, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDOK, "確定", 70, 58, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 126, 58, 50, 14, WS_VISIBLE | WS_TABSTOP, 0},
});
constexpr auto kDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_TEST, "測試", 9, "細明體", 0, 0, 184, 78, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, kItems},
});

// The number must differ from IDD_TEST, as the fixture registers both tables at the same time.
constexpr UINT IDD_RADIOS = 29002;
constexpr int IDC_RADIO_A = 1721;
constexpr int IDC_RADIO_B = 1722;
// WS_GROUP on the first radio button opens the group and on OK opens the next one, so the second
// button belongs with the first. Only the first is a tab stop, and it is the one that CRadiosDlg
// disables.
constexpr auto kRadioItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_RADIO_A, "甲", 7, 7, 60, 10, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_RADIO_B, "乙", 7, 20, 60, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 70, 40, 50, 14, WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0},
});
constexpr auto kRadioDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_RADIOS, "選項", 9, "細明體", 0, 0, 130, 60, WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, kRadioItems},
});

// Disables its first radio button, none checked, while it initialises.
class CRadiosDlg : public CDialog {
public:
    CRadiosDlg() : CDialog(IDD_RADIOS) {}

protected:
    BOOL OnInitDialog() override
    {
        // The base class goes first, so the dialog's own setup is done before a control is
        // changed.
        CDialog::OnInitDialog();
        GetDlgItem(IDC_RADIO_A)->EnableWindow(FALSE);
        // TRUE leaves it to the dialog to choose the control that gets the focus, which here has
        // to cope with a disabled first one.
        return TRUE;
    }
};

class CCountDlg : public CDialog {
public:
    explicit CCountDlg(CWnd* pParent = nullptr) : CDialog(IDD_TEST, pParent) {}
    std::string m_name;
    // Differs from the "1" in the template, so a 5 in the control proves that the member was
    // written to it.
    int m_count = 5;
    int m_changes = 0;

protected:
    // Runs in both directions, to the controls when the dialog opens and back on OK. The range
    // check must directly follow the exchange of its own field, because a failure puts the focus
    // on the control exchanged last.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_NAME, m_name);
        DDX_Text(pDX, IDC_COUNT, m_count);
        DDV_MinMaxInt(pDX, m_count, 1, 100);
    }
    // Counts notifications and not keys; setting the text from code may add to it, so a test
    // compares with the count it took before.
    void OnNameChange() { ++m_changes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountDlg, CDialog)
    ON_EN_CHANGE(IDC_NAME, OnNameChange)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables must be registered before a dialog is created, as Create and DoModal look the
        // template up by its number.
        AddDialogResources(kDialogs);
        AddDialogResources(kRadioDialogs);
        GetRecordingUiSink().Clear();
    }
    void TearDown() override
    {
        // The hooks refer to locals of the case that set them, so none may be left behind for the
        // next one.
        CDialog::SetModalHook({});
        RemoveDialogResources(kDialogs);
        RemoveDialogResources(kRadioDialogs);
        uitest::Settle();
    }
};

TEST_F(DialogTest, TemplateDialogHasItsControlsAtTheirIdsWithTheirTexts)
{
    CCountDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    EXPECT_EQ(dlg.GetWindowText(), "測試");
    EXPECT_EQ(dlg.GetDlgItem(IDC_LABEL)->GetWindowText(), "名稱:");
    EXPECT_NE(dynamic_cast<CStatic*>(dlg.GetDlgItem(IDC_LABEL)), nullptr);
    EXPECT_NE(dynamic_cast<CEdit*>(dlg.GetDlgItem(IDC_NAME)), nullptr);
    EXPECT_NE(dynamic_cast<CButton*>(dlg.GetDlgItem(IDOK)), nullptr);
    // OnInitDialog exchanged the members into the controls.
    EXPECT_EQ(dlg.GetDlgItem(IDC_NAME)->GetWindowText(), "");
    EXPECT_EQ(dlg.GetDlgItemInt(IDC_COUNT), 5u);
    // The low word holds the button's number; the high word only says that there is a default
    // button.
    EXPECT_EQ(LOWORD(dlg.GetDefID()), IDOK);
    // Dialog units follow the font: x = 40 units is ten average characters.
    CRect rc;
    dlg.GetDlgItem(IDC_NAME)->GetWindowRect(&rc);
    // MapDialogRect works in client coordinates, so the control's screen rectangle is brought
    // there before the two are compared.
    dlg.ScreenToClient(&rc);
    // The right and bottom edges come from the template: 40 + 80 = 120 and 7 + 12 = 19. A
    // horizontal unit is a quarter of the average character width.
    CRect dlu(40, 7, 120, 19);
    dlg.MapDialogRect(&dlu);
    EXPECT_EQ(rc, dlu);
    // Guards against a mapping that does nothing, with which the comparison above could pass for
    // pixels as well.
    EXPECT_GT(dlu.left, 40);
    dlg.DestroyWindow();
}

TEST_F(DialogTest, TemplateNoTableHoldsMakesNoDialog)
{
    constexpr UINT kNobody = 29999;
    CDialog dlg(kNobody);
    EXPECT_FALSE(dlg.Create(kNobody));
    // DoModal reports the missing template with -1, which cannot be confused with IDOK or
    // IDCANCEL.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

TEST_F(DialogTest, TypingIntoAnEditSendsEnChange)
{
    CCountDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    dlg.ShowWindow(SW_SHOW);
    QWidget* edit = dlg.GetDlgItem(IDC_NAME)->GetWidget();
    // Opening the dialog may already have changed the text, so only the difference counts.
    const int before = dlg.m_changes;
    for (const char* key : {"a", "b"}) {
        // The letter is turned into Qt's key code by its distance from 'a': "b" gives Qt::Key_A +
        // 1. The text is passed as well, since that is what the edit inserts.
        QKeyEvent press(QEvent::KeyPress, key[0] - 'a' + Qt::Key_A, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, key[0] - 'a' + Qt::Key_A, Qt::NoModifier, QString::fromLatin1(key));
        QApplication::sendEvent(edit, &release);
    }
    EXPECT_EQ(dlg.m_changes, before + 2);
    EXPECT_EQ(dlg.GetDlgItem(IDC_NAME)->GetWindowText(), "ab");
    dlg.DestroyWindow();
}

TEST_F(DialogTest, RangeCheckRefusesZeroAndKeepsTheDialogOpen)
{
    CCountDlg dlg;
    bool bStayedOpen = false;
    bool bFocused = false;
    CDialog::SetModalHook([&](CDialog& d) {
        // 0 lies just below the lower limit of 1, so the OK that follows must fail in the range
        // check.
        d.SetDlgItemText(IDC_COUNT, "0");
        d.SendMessage(WM_COMMAND, IDOK);
        // Read here, between the two OKs, since only now can it be seen that the refused one left
        // the dialog open.
        bStayedOpen = ::IsWindow(d.GetSafeHwnd()) && d.IsWindowVisible();
        bFocused = CWnd::GetFocus() == d.GetDlgItem(IDC_COUNT);
        // A value within the range lets the second OK through; without it DoModal would not
        // return.
        d.SetDlgItemText(IDC_COUNT, "7");
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(bStayedOpen);
    EXPECT_TRUE(bFocused);
    EXPECT_EQ(dlg.m_count, 7);
    const auto calls = GetRecordingUiSink().Calls();
    // One message for two OKs shows that the accepted value raised none. The recording sink takes
    // the message, so no box waits for an answer.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "請輸入介於 1 和 100 之間的整數。");
}

TEST_F(DialogTest, AModalDialogGivesTheFocusBackToTheWindowThatHadIt)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(40, 40, 340, 240), nullptr, 0));
    CEdit first;
    CEdit second;
    ASSERT_TRUE(first.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 110, 30), &owner, 1));
    ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 40, 110, 60), &owner, 2));
    owner.SetActiveWindow();
    // The second edit is chosen because focus on the first control could also come from a plain
    // activation of the owner.
    second.SetFocus();
    uitest::Settle();
    ASSERT_EQ(CWnd::GetFocus(), &second);
    CCountDlg dlg(&owner);
    CDialog::SetModalHook([](CDialog& d) {
        // Takes the focus into the dialog, so that there is something to give back when it ends.
        d.GetDlgItem(IDC_NAME)->SetFocus();
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    uitest::Settle();
    // The keys typed next go where they went before the dialog, not to the owner's first control.
    EXPECT_EQ(CWnd::GetFocus(), &second);
    owner.DestroyWindow();
}

TEST_F(DialogTest, KeysThatReachTheDisabledOwnerGoToTheModalDialog)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(40, 40, 340, 240), nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 110, 30), &owner, 1));
    owner.SetActiveWindow();
    edit.SetFocus();
    uitest::Settle();
    CCountDlg dlg(&owner);
    std::string typed;
    bool bOwnerDisabled = false;
    CDialog::SetModalHook([&](CDialog& d) {
        // Typed while the window manager still has the owner active.
        QApplication::setActiveWindow(owner.GetWidget());
        // The dialog's control is given the focus while the owner counts as the active window, the
        // state in which keys can still arrive at the owner.
        d.GetDlgItem(IDC_NAME)->SetFocus();
        bOwnerDisabled = !owner.IsWindowEnabled();
        for (const char ch : {'a', 'b'}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (ch - 'a'), Qt::NoModifier, QString(QChar(ch)));
            // The keys are delivered to the owner's edit, and yet they have to turn up in the
            // dialog.
            QApplication::sendEvent(edit.GetWidget(), &press);
        }
        typed = d.GetDlgItem(IDC_NAME)->GetWindowText();
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bOwnerDisabled);
    EXPECT_EQ(typed, "ab");
    // The keys must be moved and not copied, so the edit they were sent to stays empty.
    EXPECT_EQ(edit.GetWindowText(), "");
    owner.DestroyWindow();
}

// The window manager may activate the dialog after Qt has forgotten the control the dialog put
// the focus on while it opened: the keys typed meanwhile still go to that control.
TEST_F(DialogTest, KeysTypedBeforeTheDialogIsActiveGoToTheControlItFocused)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(40, 40, 340, 240), nullptr, 0));
    owner.SetActiveWindow();
    uitest::Settle();
    CCountDlg dlg(&owner);
    std::string typed;
    CDialog::SetModalHook([&](CDialog& d) {
        QApplication::setActiveWindow(owner.GetWidget());
        d.GetDlgItem(IDC_NAME)->SetFocus();
        // What Qt knows of the dialog's focus is gone until it is active.
        d.GetDlgItem(IDC_NAME)->GetWidget()->clearFocus();
        // Makes sure that the case is really set up: if Qt still knew a focus widget, the keys
        // would find their way without the remembered control.
        ASSERT_EQ(d.GetWidget()->focusWidget(), nullptr);
        for (const char ch : {'t', 'j', 'd'}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (ch - 'a'), Qt::NoModifier, QString(QChar(ch)));
            // Sent to the owner's window itself and not to a control in it, so nothing but the
            // dialog's own memory leads to the edit.
            QApplication::sendEvent(owner.GetWidget(), &press);
        }
        typed = d.GetDlgItem(IDC_NAME)->GetWindowText();
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(typed, "tjd");
    owner.DestroyWindow();
}

TEST_F(DialogTest, ADialogThatDisablesItsFirstRadioButtonStillOpens)
{
    // Create is enough here, as the first control is looked for while the dialog initialises.
    CRadiosDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_RADIOS));  // the search for the checked button came back forever
    EXPECT_FALSE(dlg.GetDlgItem(IDC_RADIO_A)->IsWindowEnabled());
    dlg.DestroyWindow();
}

}  // namespace
