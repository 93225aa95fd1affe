/*
 * Runs the broker in-and-out page of the quote panel: the panel draws the title and the line under
 * it, and m_pInOut keeps the table and its controls. Painting completes the setup, passes on the
 * stock and the page rectangle, creates missing controls and shows a file once it is ready.
 * Commands, recall and a change of stock hand over m_spStk before the page is asked to act.
 */
#include "app/AppIni.h"
#include "app/AppPaths.h"
#include "BaseObject/Stk.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/InOutPage.h"
#include "chartview/infopanel/InOutPages.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/WinApp.h"
#include "settings/ColorEntries.h"

namespace {

constexpr UINT kHeaderFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr int kHeaderHeight = 20;  // the control row starts below it
constexpr const char* kDefaultVendor = "https://inout.lanwisp.tw";

// The program's folders, the vendor's address of Lanwisp.ini ([InOut] Vendor) and the main
// window; a setup already given (the tests') is kept.
void CompleteSetup(CInOutPage& page)
{
    // An empty table path marks a setup still to be done. Without the program's folders it stays
    // empty, and the next call tries again.
    CInOutPage::tagSETUP setup = page.GetSetup();
    if (!setup.strTablePath.empty())
        return;
    if (const CAppPaths* paths = CProgramObject<CAppPaths>::Get()) {
        setup.strTablePath = paths->SystemDir + kInOutFileName;
        setup.strNoticePath = paths->UserDir + kInOutFileName;
    }
    setup.strVendor = GetAppIniString("InOut", "Vendor");
    if (setup.strVendor.empty())
        setup.strVendor = kDefaultVendor;
    // All trailing slashes go, so "host//" becomes "host". The test for empty guards back() when
    // nothing else is left.
    while (!setup.strVendor.empty() && setup.strVendor.back() == '/')
        setup.strVendor.pop_back();
    if (CWnd* main = AfxGetMainWnd())
        setup.hNotify = main->GetSafeHwnd();
    page.SetSetup(setup);
}

}  // namespace

void CStkInfoPanel::DrawInOutPage(CDC* pDC)
{
    const CRect& P = m_rcList;
    const CRect header(P.left + 2, P.top + 2, P.right - 14, P.top + kHeaderHeight);
    const std::string title = m_spStk->GetCode() + "  " + m_spStk->GetName() + "(" +
                              std::to_string(m_host.GetListPosition() + 1) + ")    券商進出表";
    pDC->SetBkMode(TRANSPARENT);
    Text(pDC, title, header, kHeaderFormat, ChartColor(CLR_CHART_TEXT));
    const int y = P.top + 2 + m_nRowHeight + 30;
    DrawLine(pDC, P.left, y, P.right - 14, y);
    m_listBar.SetRange(0);
    CompleteSetup(*m_pInOut);
    m_pInOut->SetStock(m_spStk);
    m_pInOut->SetPageRect(P);
    m_pInOut->LayoutInOutPage(P.Width());
    if (!m_pInOut->HasControls())
        m_pInOut->CreateInOutControls(m_host.GetControlParent());
    if (m_pInOut->TakeReady())
        m_pInOut->ShowInOutFile();
}

void CStkInfoPanel::HideInOutControls(int hidden) { m_pInOut->HideInOutControls(hidden); }

BOOL CStkInfoPanel::OnInOutCommand(UINT id)
{
    // FALSE leaves a foreign command to the caller; the ids from ID_BACK to ID_WEEK must stay
    // contiguous for this test.
    if (id != CInOutPage::ID_REFRESH && (id < CInOutPage::ID_BACK || id > CInOutPage::ID_WEEK))
        return FALSE;
    m_pInOut->SetStock(m_spStk);
    m_pInOut->OnInOutCommand(id);
    return TRUE;
}

void CStkInfoPanel::ReloadBrokerAtRecall()
{
    // The anchor is set before the refresh, which takes the same way as the button's command.
    m_pInOut->m_tAnchor = m_tRecallStart;
    OnInOutCommand(CInOutPage::ID_REFRESH);
}

void CStkInfoPanel::FollowStockOnInOutPage()
{
    m_pInOut->SetStock(m_spStk);
    // On other pages the new stock is noted, but the controls are hidden and nothing is reloaded.
    if (m_nPage != PAGE_BROKER) {
        HideInOutControls(0);
        return;
    }
    CompleteSetup(*m_pInOut);
    if (m_pInOut->HasControls())
        m_pInOut->OnStockChanged();
    else
        m_pInOut->CreateInOutControls(m_host.GetControlParent());
}
