/*
 * Runs a tabbed dialog whose pages get their windows only when first shown. BuildWindow sizes the
 * sheet from the largest page template, makes the tab control and the buttons, and hands the start
 * page to ShowPage, the one place where a page becomes the shown one. A click on a tab arrives as
 * two notifications: OnTabChanging asks the page being left, then OnTabChanged has ShowPage ask
 * and show the new one. SetActivePage runs the same two steps for calls from the program.
 * m_nActive indexes m_pages and the tab items alike, so the three must stay in step; -1 means that
 * no page is shown.
 */
#include "platform/ui/PropertySheet.h"

#include <algorithm>

#include "platform/gdi/SysColor.h"
#include "platform/res/LoadString.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

BEGIN_MESSAGE_MAP(CPropertySheet, CDialog)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
    ON_NOTIFY(TCN_SELCHANGING, AFX_IDC_TAB_CONTROL, OnTabChanging)
    ON_NOTIFY(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, OnTabChanged)
END_MESSAGE_MAP()

namespace {

// Used as they stand in the sheet's coordinates, with no conversion from dialog units.
constexpr int kMargin = 7;
constexpr int kGap = 6;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

constexpr const char* kOkText = "確定";
constexpr const char* kCancelText = "取消";
constexpr const char* kCloseText = "關閉";
constexpr const char* kApplyText = "套用(&A)";
constexpr const char* kHelpText = "說明";

}  // namespace

CPropertySheet::CPropertySheet() = default;

// The temporary string lives until the delegated constructor has returned, and that one copies the
// text into m_strCaption.
CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(LoadString(nIDCaption).c_str(), pParentWnd, iSelectPage)
{
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(pszCaption != nullptr ? pszCaption : "")
{
    m_pParentWnd = pParentWnd;
    // No page has been added yet, so the index cannot be checked here; BuildWindow clamps it.
    m_psh.nStartPage = iSelectPage;
}

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    // A page can be in the sheet only once: a null pointer or a repeated page is dropped silently.
    if (pPage == nullptr || std::find(m_pages.begin(), m_pages.end(), pPage) != m_pages.end())
        return;
    pPage->SetSheet(this);
    m_pages.push_back(pPage);
    // Pages added before the window exists get their tabs in BuildWindow.
    if (::IsWindow(m_tab.GetSafeHwnd()))
        m_tab.InsertItem(static_cast<int>(m_pages.size()) - 1, pPage->Caption().c_str());
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    RemovePage(GetPageIndex(pPage));
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    CPropertyPage* pPage = m_pages[static_cast<size_t>(nPage)];
    if (nPage == m_nActive) {
        // Cleared first so that ShowPage does not treat the leaving page as the one to hide. If
        // the neighbour refuses, the index stays -1 and no tab is selected below.
        m_nActive = -1;
        if (GetPageCount() > 1)
            ShowPage(nPage == 0 ? 1 : nPage - 1);
    }
    if (::IsWindow(pPage->GetSafeHwnd()))
        pPage->DestroyWindow();
    pPage->SetSheet(nullptr);
    m_pages.erase(m_pages.begin() + nPage);
    // The pages behind the gap move down by one. Removing the active page 0 of three shows page 1,
    // which becomes index 0 here.
    if (m_nActive > nPage)
        --m_nActive;
    if (::IsWindow(m_tab.GetSafeHwnd())) {
        m_tab.DeleteItem(nPage);
        m_tab.SetCurSel(m_nActive);
    }
}

int CPropertySheet::GetPageCount() const
{
    return static_cast<int>(m_pages.size());
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    // Until a page has been shown, the start page stands in for the active one.
    return GetPage(m_nActive >= 0 ? m_nActive : static_cast<int>(m_psh.nStartPage));
}

int CPropertySheet::GetActiveIndex() const
{
    return m_nActive >= 0 ? m_nActive : static_cast<int>(m_psh.nStartPage);
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    const auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it != m_pages.end() ? static_cast<int>(it - m_pages.begin()) : -1;
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    // Without a window the choice is only remembered as the start page, and no page is asked.
    if (!::IsWindow(m_hWnd)) {
        m_psh.nStartPage = static_cast<UINT>(nPage);
        return TRUE;
    }
    if (nPage == m_nActive)
        return TRUE;
    if (CPropertyPage* pActive = GetPage(m_nActive); pActive != nullptr && !pActive->OnKillActive())
        return FALSE;
    return ShowPage(nPage);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT)
{
    m_strCaption = lpszText != nullptr ? lpszText : "";
    if (::IsWindow(m_hWnd))
        SetWindowText(m_strCaption.c_str());
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    return dynamic_cast<CTabCtrl*>(GetDlgItem(AFX_IDC_TAB_CONTROL));
}

CRect CPropertySheet::DisplayArea() const
{
    CTabCtrl* pTab = GetTabControl();
    CRect area;
    if (pTab == nullptr)
        return area;
    pTab->GetWindowRect(&area);
    // AdjustRect works on the rectangle it is given, so it must already be in the sheet's
    // coordinates, where the pages are placed.
    ScreenToClient(&area);
    pTab->AdjustRect(FALSE, &area);
    return area;
}

bool CPropertySheet::ShowPage(int nPage)
{
    CPropertyPage* pPage = GetPage(nPage);
    if (pPage == nullptr)
        return false;
    if (!::IsWindow(pPage->GetSafeHwnd())) {
        pPage->SetSheet(this);
        if (!pPage->Create(pPage->TemplateId(), this))
            return false;
        const CRect area = DisplayArea();
        pPage->SetWindowPos(nullptr, area.left, area.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        pPage->EnableWindow(TRUE);
    }
    // The new page is asked before the old one is hidden, so a refusal leaves the old page visible
    // and m_nActive unchanged. A window made just above is kept for the next attempt.
    if (!pPage->OnSetActive())
        return false;
    if (CPropertyPage* pOld = GetPage(m_nActive); pOld != nullptr && pOld != pPage)
        pOld->ShowWindow(SW_HIDE);
    m_nActive = nPage;
    pPage->ShowWindow(SW_SHOW);
    // After a click the tab is already selected; only a switch made by the program has to move it.
    if (m_tab.GetCurSel() != nPage)
        m_tab.SetCurSel(nPage);
    return true;
}

BOOL CPropertySheet::BuildWindow(CWnd* pOwner)
{
    if (m_pages.empty())
        return FALSE;
    m_font.DeleteObject();
    // The size is in tenths of a point, so 90 means 9 points.
    m_font.CreatePointFont(90, "細明體");
    CSize page(0, 0);
    // Template sizes are read without making the pages, so the sheet can fit the largest while the
    // windows are still to come.
    for (CPropertyPage* pPage : m_pages) {
        const CSize size = pPage->TemplateSize();
        page.cx = std::max(page.cx, size.cx);
        page.cy = std::max(page.cy, size.cy);
    }
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    if (!CreateEx(0, nullptr, m_strCaption.c_str(), style, CRect(0, 0, 100, 100), pOwner, 0))
        return FALSE;
    SetBackgroundColor(GetSysColor(COLOR_BTNFACE));
    // The size is provisional: the control has to exist with its tabs before AdjustRect can work
    // out the real one.
    m_tab.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(kMargin, kMargin, kMargin + 100, kMargin + 100), this,
                 AFX_IDC_TAB_CONTROL);
    m_tab.SetFont(&m_font, FALSE);
    for (int i = 0; i < GetPageCount(); ++i)
        m_tab.InsertItem(i, m_pages[static_cast<size_t>(i)]->Caption().c_str());
    CRect tab(0, 0, page.cx, page.cy);
    // With TRUE the rectangle grows from the page area to the whole control. Its left and top can
    // fall below zero, which the offset then moves to the margin.
    m_tab.AdjustRect(TRUE, &tab);
    tab.OffsetRect(kMargin - tab.left, kMargin - tab.top);
    m_tab.MoveWindow(&tab);

    // The buttons from the right: Help, Apply, Cancel, OK.
    struct ButtonPlan {
        int id;
        const char* text;
        bool bShown;
    };
    const ButtonPlan plans[4] = {{IDOK, kOkText, true},
                                 {IDCANCEL, kCancelText, true},
                                 {ID_APPLY_NOW, kApplyText, (m_psh.dwFlags & PSH_NOAPPLYNOW) == 0},
                                 {IDHELP, kHelpText, (m_psh.dwFlags & PSH_HASHELP) != 0}};
    int right = tab.right;
    const int top = tab.bottom + kGap;
    // A hidden button takes no room. With right at 400 and no Help, Apply spans 325 to 400 and
    // Cancel 244 to 319.
    for (int i = 3; i >= 0; --i) {
        if (!plans[i].bShown)
            continue;
        const CRect r(right - kButtonWidth, top, right, top + kButtonHeight);
        const DWORD kind = plans[i].id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        m_buttons[i].Create(plans[i].text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind, r, this, static_cast<UINT>(plans[i].id));
        m_buttons[i].SetFont(&m_font, FALSE);
        right -= kButtonWidth + kGap;
    }
    if (::IsWindow(m_buttons[2].GetSafeHwnd()))
        m_buttons[2].EnableWindow(FALSE);
    SetDefID(IDOK);
    SetWindowPos(nullptr, 0, 0, tab.right + kMargin, top + kButtonHeight + kMargin, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // m_pages is not empty here, so the range is valid: start page 9 of three pages becomes 2. If
    // that page refuses, page 0 gets a try before the build fails.
    const int start = std::clamp(static_cast<int>(m_psh.nStartPage), 0, GetPageCount() - 1);
    if (!ShowPage(start) && !ShowPage(0))
        return FALSE;
    RunInitDialog(true);
    // The focus starts on the page, as on Windows.
    if (CPropertyPage* pActive = GetPage(m_nActive)) {
        if (CWnd* pFirst = GetNextDlgTabItem(pActive, FALSE); pFirst != nullptr && pActive->IsChild(pFirst))
            GotoDlgCtrl(pFirst);
    }
    // Page and initialisation handlers have run by now and may have closed the sheet.
    return ::IsWindow(m_hWnd);
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD, DWORD)
{
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    if (!BuildWindow(m_pParentWnd != nullptr ? m_pParentWnd : DefaultOwner()))
        return FALSE;
    // BuildWindow makes the window without WS_VISIBLE.
    ShowWindow(SW_SHOW);
    return TRUE;
}

bool CPropertySheet::ApplyAll()
{
    // The active page validates first. Then the pages that have windows apply in tab order, and
    // the first refusal stops the run and brings that page forward; pages before it have already
    // applied.
    if (CPropertyPage* pActive = GetPage(m_nActive); pActive != nullptr && !pActive->OnKillActive())
        return false;
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* pPage = m_pages[static_cast<size_t>(i)];
        if (!::IsWindow(pPage->GetSafeHwnd()))
            continue;
        if (!pPage->OnApply()) {
            SetActivePage(i);
            return false;
        }
        pPage->SetModified(FALSE);
    }
    return true;
}

void CPropertySheet::OnOK()
{
    if (ApplyAll())
        EndDialog(IDOK);
}

void CPropertySheet::OnApplyNow()
{
    ApplyAll();
}

void CPropertySheet::OnCancel()
{
    // Only the active page can veto. Pages without a window were not shown, so they have nothing
    // to reset.
    if (CPropertyPage* pActive = GetPage(m_nActive); pActive != nullptr && !pActive->OnQueryCancel())
        return;
    for (CPropertyPage* pPage : m_pages) {
        if (::IsWindow(pPage->GetSafeHwnd()))
            pPage->OnReset();
    }
    EndDialog(IDCANCEL);
}

BOOL CPropertySheet::PressButton(int nButton)
{
    // Sent as a command, so the message map and the overrides run as for a click. TRUE says the
    // button is known, not that the pages agreed.
    switch (nButton) {
    case PSBTN_OK: SendMessage(WM_COMMAND, IDOK); return TRUE;
    case PSBTN_CANCEL: SendMessage(WM_COMMAND, IDCANCEL); return TRUE;
    case PSBTN_APPLYNOW: SendMessage(WM_COMMAND, ID_APPLY_NOW); return TRUE;
    default: return FALSE;
    }
}

void CPropertySheet::PageModified()
{
    if (!::IsWindow(m_buttons[2].GetSafeHwnd()))
        return;
    // Looks at the pages afresh each time, so Apply goes grey again only when the last modified
    // page is clean.
    const bool bAny = std::any_of(m_pages.begin(), m_pages.end(), [](const CPropertyPage* p) { return p->IsModified(); });
    m_buttons[2].EnableWindow(bAny);
}

void CPropertySheet::CancelToClose()
{
    if (::IsWindow(m_buttons[1].GetSafeHwnd()))
        m_buttons[1].SetWindowText(kCloseText);
}

void CPropertySheet::OnTabChanging(NMHDR*, LRESULT* pResult)
{
    // TRUE in the result keeps the tab control on the present tab.
    CPropertyPage* pActive = GetPage(m_nActive);
    *pResult = pActive != nullptr && !pActive->OnKillActive() ? TRUE : FALSE;
}

void CPropertySheet::OnTabChanged(NMHDR*, LRESULT*)
{
    const int wanted = m_tab.GetCurSel();
    // The tab control has already moved by now, so a refusal must put the selection back on the
    // page still shown.
    if (!ShowPage(wanted))
        m_tab.SetCurSel(m_nActive);
}
