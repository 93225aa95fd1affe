/*
 * Runs a two-page property sheet and drives it from a modal hook, which types into the pages,
 * switches tabs and presses the sheet's buttons. Values pass between the controls and the page
 * members in DoDataExchange, which also refuses a count outside 1 to 99; the tests compare the
 * members with what was typed. Each hook finishes with OK or Cancel, and that decides what DoModal
 * returns. The page templates must be registered before the sheet runs.
 */
#include <gtest/gtest.h>

#include <array>

#include <QAbstractButton>

#include "UiTestSupport.h"
#include "platform/res/DialogRes.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/Button.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT IDD_PAGE_ONE = 29101;
constexpr UINT IDD_PAGE_TWO = 29102;
// Both pages use this id for their edit box, so a lookup has to go through the page that is meant.
constexpr int IDC_VALUE = 1711;
constexpr int IDC_PICK = 1712;

constexpr auto kOneItems = std::to_array<tagDLGITEM_RES>({
    {WC_EDIT, IDC_VALUE, "", 10, 10, 60, 12, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0},
    {WC_BUTTON, IDC_PICK, "...", 80, 10, 20, 12, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
});
constexpr auto kTwoItems = std::to_array<tagDLGITEM_RES>({
    {WC_EDIT, IDC_VALUE, "", 10, 10, 100, 12, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0},
});
// The pages differ in size, 180 by 100 and 200 by 80, so neither covers the other and room for
// both takes 200 by 100.
constexpr auto kPages = std::to_array<tagDIALOG_RES>({
    {IDD_PAGE_ONE, "一般", 9, "細明體", 0, 0, 180, 100, WS_CHILD | WS_DISABLED, 0, kOneItems},
    {IDD_PAGE_TWO, "進階", 9, "細明體", 0, 0, 200, 80, WS_CHILD | WS_DISABLED, 0, kTwoItems},
});

class CCountPage : public CPropertyPage {
public:
    CCountPage() : CPropertyPage(IDD_PAGE_ONE) {}
    int m_count = 5;
    int m_applied = 0;
    int m_picks = 0;
    CButton m_pick;
    BOOL OnApply() override
    {
        ++m_applied;
        return CPropertyPage::OnApply();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Binds m_pick to the page's button, which lets a test reach the Qt widget behind it.
        DDX_Control(pDX, IDC_PICK, m_pick);
        DDX_Text(pDX, IDC_VALUE, m_count);
        // Checks the number DDX_Text has just read, so it must come after it: a typed 12 passes, a
        // typed 0 is refused.
        DDV_MinMaxInt(pDX, m_count, 1, 99);
    }
    void OnPick() { ++m_picks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountPage, CPropertyPage)
    ON_BN_CLICKED(IDC_PICK, OnPick)
END_MESSAGE_MAP()

class CNamePage : public CPropertyPage {
public:
    CNamePage() : CPropertyPage(IDD_PAGE_TWO) {}
    std::string m_name = "舊";
    int m_activated = 0;
    BOOL OnSetActive() override
    {
        ++m_activated;
        return CPropertyPage::OnSetActive();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_VALUE, m_name); }
};

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddDialogResources(kPages);
        GetRecordingUiSink().Clear();
        // The order of adding gives the page indexes: one is 0 and two is 1.
        sheet.AddPage(&one);
        sheet.AddPage(&two);
    }
    void TearDown() override
    {
        CDialog::SetModalHook({});
        RemoveDialogResources(kPages);
        uitest::Settle();
    }

    // The sheet is declared after its pages and so destroyed before them; it refers to them by
    // address.
    CCountPage one;
    CNamePage two;
    CPropertySheet sheet{"設定"};
};

TEST_F(PropertySheetTest, ReturnsOkWithThePagesValues)
{
    bool bPageShown = false;
    CDialog::SetModalHook([&](CDialog& d) {
        auto& s = static_cast<CPropertySheet&>(d);
        EXPECT_EQ(s.GetActiveIndex(), 0);
        // The starting value of m_count is already in the control when the hook runs.
        EXPECT_EQ(one.GetDlgItemInt(IDC_VALUE), 5u);
        one.SetDlgItemText(IDC_VALUE, "12");
        // The user clicks the second tab.
        EXPECT_TRUE(s.GetTabControl()->UserSelects(1));
        EXPECT_EQ(s.GetActivePage(), &two);
        bPageShown = two.IsWindowVisible() && !one.IsWindowVisible();
        EXPECT_EQ(two.GetDlgItem(IDC_VALUE)->GetWindowText(), "舊");
        two.SetDlgItemText(IDC_VALUE, "新名稱");
        s.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_TRUE(bPageShown);
    EXPECT_EQ(one.m_count, 12);
    // Page one is applied although page two is the active one when OK is pressed.
    EXPECT_EQ(one.m_applied, 1);
    EXPECT_EQ(two.m_name, "新名稱");
    EXPECT_EQ(two.m_activated, 1);
}

TEST_F(PropertySheetTest, RefusedValueKeepsItsPageAndCancelAppliesNothing)
{
    CDialog::SetModalHook([&](CDialog& d) {
        auto& s = static_cast<CPropertySheet&>(d);
        // 0 is below the minimum of 1, so the page may not be left and the tab selection stays at
        // 0.
        one.SetDlgItemText(IDC_VALUE, "0");
        EXPECT_FALSE(s.GetTabControl()->UserSelects(1));
        EXPECT_EQ(s.GetActiveIndex(), 0);
        EXPECT_EQ(s.GetTabControl()->GetCurSel(), 0);
        // A page gets its window when it is first activated, so after a refused switch page two
        // has none.
        EXPECT_FALSE(::IsWindow(two.GetSafeHwnd()));
        s.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(one.m_applied, 0);
    // One message, from the refused switch. Cancel does not check the bad value again, or there
    // would be two.
    ASSERT_EQ(GetRecordingUiSink().Calls().size(), 1u);
    EXPECT_EQ(GetRecordingUiSink().Calls()[0].text, "請輸入介於 1 和 99 之間的整數。");
}

TEST_F(PropertySheetTest, ApplyIsEnabledWhileAPageIsModified)
{
    CDialog::SetModalHook([&](CDialog& d) {
        CWnd* pApply = d.GetDlgItem(ID_APPLY_NOW);
        ASSERT_NE(pApply, nullptr);
        EXPECT_FALSE(pApply->IsWindowEnabled());
        one.SetModified(TRUE);
        EXPECT_TRUE(pApply->IsWindowEnabled());
        // Apply must store this value without closing the sheet.
        one.SetDlgItemText(IDC_VALUE, "33");
        static_cast<CPropertySheet&>(d).PressButton(PSBTN_APPLYNOW);
        EXPECT_FALSE(pApply->IsWindowEnabled());
        EXPECT_EQ(one.m_count, 33);
        EXPECT_TRUE(::IsWindow(d.GetSafeHwnd()));
        static_cast<CPropertySheet&>(d).PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // The count is 1 from Apply; Cancel adds none, and DoModal still reports IDCANCEL.
    EXPECT_EQ(one.m_applied, 1);
}

TEST_F(PropertySheetTest, BoundButtonClickReachesItsPage)
{
    CDialog::SetModalHook([&](CDialog& d) {
        ASSERT_NE(one.m_pick.GetSafeHwnd(), nullptr);
        // Clicking the Qt widget itself takes the whole way from Qt through the message map to
        // OnPick.
        qobject_cast<QAbstractButton*>(one.m_pick.GetWidget())->click();
        static_cast<CPropertySheet&>(d).PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(one.m_picks, 1);
}

}  // namespace
