/*
 * Runs a dialog that stacks three pages at one placeholder and checks which page shows and which
 * hooks run. The dialog and its pages write into one shared log, so a single comparison covers
 * both the calls and their order. OnInitDialog adds the pages, the dialog makes them through
 * CreatePage, and closing or removing deletes them. The fixture clears the log after creation, so
 * each test sees just the calls it causes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "platform/ui/VirtualKeys.h"
#include "widgets/StackedDialog.h"

namespace {

using wtest::IDC_PAGE_EDIT;
using wtest::IDC_PLACE;
using wtest::IDD_PAGE_A;
using wtest::IDD_PAGE_B;
using wtest::IDD_PAGE_C;
using wtest::IDD_STACKED;

using CallLog = std::vector<std::string>;

// A page that writes each call it gets into the dialog's log, with its letter.
class CLoggingPage : public CStackedPage {
public:
    // The letter is the distance from IDD_PAGE_A, so the three page ids have to be consecutive:
    // IDD_PAGE_A + 2 gives 'C'.
    CLoggingPage(UINT nID, CallLog& log) : CStackedPage(nID), m_log(log), m_name(1, static_cast<char>('A' + nID - IDD_PAGE_A)) {}
    ~CLoggingPage() override { m_log.push_back("delete " + m_name); }
    void OnActivatePage() override { m_log.push_back("activate " + m_name); }
    void OnDeactivatePage() override { m_log.push_back("deactivate " + m_name); }
    void OnCreatePage() override { m_log.push_back("create " + m_name); }
    // The hook has to run while the page still has its window; otherwise the entry gets a suffix
    // and the comparison with "destroy A" fails.
    void OnDestroyPage() override { m_log.push_back("destroy " + m_name + (::IsWindow(GetSafeHwnd()) ? "" : " (no window)")); }

private:
    CallLog& m_log;
    std::string m_name;
};

class CWizardDlg : public CStackedDialog {
public:
    explicit CWizardDlg(CallLog& log) : CStackedDialog(IDC_PLACE, IDD_STACKED, 0, nullptr), m_log(log) {}
    // The window goes while this class is still whole. In the base destructor virtual calls no
    // longer reach the overrides here, and m_log would be out of use.
    ~CWizardDlg() override { DestroyModeless(); }

    BOOL OnInitDialog() override
    {
        CStackedDialog::OnInitDialog();
        // The order of adding is the order in which ActivateNextPage walks and closing destroys.
        // The three values are multiples of the id, so a mix-up between pages or between values
        // shows.
        for (const UINT nID : {IDD_PAGE_A, IDD_PAGE_B, IDD_PAGE_C})
            AddPage(nID, nID * 10, nID * 100, nID * 1000);
        return TRUE;
    }
    // The letter of the page shown, '-' when none is.
    char Shown() const
    {
        char shown = '-';
        for (const UINT nID : {IDD_PAGE_A, IDD_PAGE_B, IDD_PAGE_C}) {
            const tagSTACKED_PAGE* pEntry = const_cast<CWizardDlg*>(this)->FindPage(nID);
            // A second visible page turns the letter into '*', so a comparison with a letter also
            // proves that the other pages are hidden.
            if (pEntry != nullptr && pEntry->pPage && pEntry->pPage->IsWindowVisible())
                shown = shown == '-' ? static_cast<char>('A' + nID - IDD_PAGE_A) : '*';
        }
        return shown;
    }

protected:
    // The page made here passes to the dialog, which deletes it; the "delete" entries in the log
    // show when.
    CStackedPage* CreatePage(UINT nPageID) override { return new CLoggingPage(nPageID, m_log); }
    BOOL OnPageChanged(UINT nPageID, BOOL bActivated) override
    {
        m_log.push_back("changed " + std::string(1, static_cast<char>('A' + nPageID - IDD_PAGE_A)) +
                        (bActivated ? " on" : " off"));
        return bActivated;
    }

private:
    CallLog& m_log;
};

class StackedDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dlg.CreateModeless(TRUE));
        dlg.ShowWindow(SW_SHOW);
        log.clear();
    }

    // Members are destroyed in reverse order. The dialog goes first and its pages still write to
    // the log while they are destroyed, so the log has to be declared before it.
    wtest::CTestTemplates templates;
    CallLog log;
    CWizardDlg dlg{log};
};

}  // namespace

TEST_F(StackedDialogTest, PagesAreMadeHiddenAtThePlaceholderWithTheirValues)
{
    const tagSTACKED_PAGE* pB = dlg.FindPage(IDD_PAGE_B);
    ASSERT_NE(pB, nullptr);
    EXPECT_TRUE(pB->bCreated);
    EXPECT_FALSE(pB->bActive);
    EXPECT_EQ(pB->pOwner, &dlg);
    EXPECT_EQ(pB->dwData1, IDD_PAGE_B * 10);
    EXPECT_EQ(pB->dwData3, IDD_PAGE_B * 1000);
    // A waiting page is hidden but not disabled.
    EXPECT_TRUE(pB->pPage->IsWindowEnabled());
    EXPECT_EQ(dlg.Shown(), '-');
    CRect place;
    CRect page;
    dlg.GetDlgItem(IDC_PLACE)->GetWindowRect(&place);
    pB->pPage->GetWindowRect(&page);
    EXPECT_EQ(page.TopLeft(), place.TopLeft());
    // The style tells the dialog manager that child windows take part in keyboard navigation.
    EXPECT_NE((dlg.GetExStyle() & WS_EX_CONTROLPARENT), 0u);
}

TEST_F(StackedDialogTest, TheNextPageWrapsToTheFirst)
{
    EXPECT_EQ(dlg.GetActivePage(), nullptr);
    EXPECT_EQ(dlg.GetNextPage(), dlg.GetFirstPage());  // none active
    // Four steps over three pages: the fourth has to come back to A.
    const std::vector<char> walk{'A', 'B', 'C', 'A'};
    for (const char expected : walk) {
        dlg.ActivateNextPage();
        EXPECT_EQ(dlg.Shown(), expected);
    }
    EXPECT_EQ(dlg.GetActivePage(), dlg.GetFirstPage());
}

TEST_F(StackedDialogTest, SwitchingRunsTheHooksInOrder)
{
    EXPECT_TRUE(dlg.SetActivePage(IDD_PAGE_A));
    EXPECT_FALSE(dlg.SetActivePage(IDD_PAGE_B) == FALSE);
    // The old page is switched off completely before the new one comes on, and each page's own
    // hook runs before the dialog's OnPageChanged.
    EXPECT_EQ(log, (CallLog{"activate A", "changed A on", "deactivate A", "changed A off", "activate B", "changed B on"}));
    log.clear();
    // The active page again: off and on once more.
    dlg.SetActivePage(IDD_PAGE_B);
    EXPECT_EQ(log, (CallLog{"deactivate B", "changed B off", "activate B", "changed B on"}));
    EXPECT_EQ(dlg.Shown(), 'B');
    log.clear();
    // An id that no page has hides the active one and shows none.
    EXPECT_FALSE(dlg.SetActivePage(29999));
    EXPECT_EQ(log, (CallLog{"deactivate B", "changed B off"}));
    EXPECT_EQ(dlg.Shown(), '-');
    EXPECT_EQ(dlg.GetActivePage(), nullptr);
}

TEST_F(StackedDialogTest, ClosingDestroysEveryPageInAddedOrder)
{
    dlg.SetActivePage(IDD_PAGE_B);
    log.clear();
    dlg.DestroyModeless();
    // Each page is taken down completely before the next. OnDeactivatePage also runs for A, which
    // was switched off already or never shown, and for C, so a page must bear that call without an
    // activation before it. OnPageChanged is not called here.
    EXPECT_EQ(log, (CallLog{"deactivate A", "destroy A", "delete A", "deactivate B", "destroy B", "delete B",
                            "deactivate C", "destroy C", "delete C"}));
    EXPECT_EQ(dlg.GetFirstPage(), nullptr);
    // A new window adds the pages again.
    log.clear();
    ASSERT_TRUE(dlg.CreateModeless(FALSE));
    // OnInitDialog runs again for the new window. No "activate" entry follows, so adding a page
    // does not show it.
    EXPECT_EQ(log, (CallLog{"create A", "create B", "create C"}));
}

TEST_F(StackedDialogTest, RemovingAPageDestroysItAndTakesItOut)
{
    tagSTACKED_PAGE* pA = dlg.FindPage(IDD_PAGE_A);
    // This deletes the page behind pA, so the checks below look pages up by id instead of using
    // the pointer.
    dlg.RemovePage(pA);
    EXPECT_EQ(log, (CallLog{"deactivate A", "destroy A", "delete A"}));
    EXPECT_EQ(dlg.FindPage(IDD_PAGE_A), nullptr);
    EXPECT_EQ(dlg.GetFirstPage()->nPageID, IDD_PAGE_B);
}

TEST_F(StackedDialogTest, EnterAndEscapeInAPageStayInThePage)
{
    dlg.SetActivePage(IDD_PAGE_A);
    CWnd* pEdit = dlg.FindPage(IDD_PAGE_A)->pPage->GetDlgItem(IDC_PAGE_EDIT);
    ASSERT_NE(pEdit, nullptr);
    pEdit->SetFocus();
    log.clear();
    for (const UINT vk : {VK_RETURN, VK_ESCAPE}) {
        wtest::PressKey(pEdit, vk);
        EXPECT_EQ(dlg.Shown(), 'A') << vk;
        EXPECT_TRUE(dlg.IsWindowVisible()) << vk;
    }
    // Neither key reached the dialog as OK or Cancel: no page was switched off or destroyed.
    EXPECT_TRUE(log.empty());
    // Outside the pages Escape still cancels the dialog, which hides it.
    wtest::PressKey(dlg.GetDlgItem(IDOK), VK_ESCAPE);
    EXPECT_FALSE(dlg.IsWindowVisible());
}
