#include "widgets/StackedDialog.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CStackedDialog, CThreadDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CStackedDialog::CStackedDialog(UINT nPlaceholderID, UINT nIDTemplate, UINT nNotifyMsg, CWnd* pParent)
    : CThreadDialog(nIDTemplate, nNotifyMsg, pParent), m_nPlaceholderID(nPlaceholderID)
{
}

CStackedDialog::~CStackedDialog()
{
    DestroyModeless();
}

BOOL CStackedDialog::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    // Tab moves on into the pages' controls.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    return TRUE;
}

tagSTACKED_PAGE* CStackedDialog::AddPage(UINT nPageID, DWORD dwData1, DWORD dwData2, DWORD dwData3)
{
    tagSTACKED_PAGE& entry = m_pages.emplace_back();
    entry.nPageID = nPageID;
    entry.pOwner = this;
    entry.dwData1 = dwData1;
    entry.dwData2 = dwData2;
    entry.dwData3 = dwData3;
    entry.pPage.reset(CreatePage(nPageID));
    if (!entry.pPage || !MakePageWindow(entry)) {
        m_pages.pop_back();
        return nullptr;
    }
    return &entry;
}

BOOL CStackedDialog::MakePageWindow(tagSTACKED_PAGE& entry)
{
    CStackedPage& page = *entry.pPage;
    if (!page.Create(entry.nPageID, this))
        return FALSE;
    if (CWnd* pPlaceholder = GetDlgItem(static_cast<int>(m_nPlaceholderID))) {
        CRect rect;
        pPlaceholder->GetWindowRect(&rect);
        ScreenToClient(&rect);
        page.SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Hidden for certain, also when the dialog is shown later.
    page.ShowWindow(SW_HIDE);
    page.EnableWindow(TRUE);
    page.OnCreatePage();
    entry.bCreated = TRUE;
    return TRUE;
}

BOOL CStackedDialog::SetActivePage(UINT nPageID)
{
    tagSTACKED_PAGE* pTarget = FindPage(nPageID);
    tagSTACKED_PAGE* pCurrent = GetActivePage();
    BOOL bResult = FALSE;
    if (pCurrent != nullptr)
        bResult = DeactivatePage(pCurrent);
    if (pTarget != nullptr)
        bResult = ActivatePage(pTarget);
    return bResult;
}

BOOL CStackedDialog::ActivatePage(tagSTACKED_PAGE* pEntry)
{
    CStackedPage& page = *pEntry->pPage;
    page.ShowWindow(SW_SHOW);
    page.Invalidate(TRUE);
    page.UpdateWindow();
    page.OnActivatePage();
    pEntry->bActive = TRUE;
    return OnPageChanged(pEntry->nPageID, TRUE);
}

BOOL CStackedDialog::DeactivatePage(tagSTACKED_PAGE* pEntry)
{
    CStackedPage& page = *pEntry->pPage;
    page.OnDeactivatePage();
    page.ShowWindow(SW_HIDE);
    pEntry->bActive = FALSE;
    return OnPageChanged(pEntry->nPageID, FALSE);
}

void CStackedDialog::DeactivateActivePage()
{
    if (tagSTACKED_PAGE* pActive = GetActivePage())
        DeactivatePage(pActive);
}

void CStackedDialog::ActivateFirstPage()
{
    if (!m_pages.empty())
        SetActivePage(m_pages.front().nPageID);
}

void CStackedDialog::ActivateNextPage()
{
    if (tagSTACKED_PAGE* pNext = GetNextPage())
        SetActivePage(pNext->nPageID);
}

tagSTACKED_PAGE* CStackedDialog::GetFirstPage()
{
    return m_pages.empty() ? nullptr : &m_pages.front();
}

std::list<tagSTACKED_PAGE>::iterator CStackedDialog::ActiveEntry()
{
    return std::find_if(m_pages.begin(), m_pages.end(), [](const tagSTACKED_PAGE& e) { return e.bActive; });
}

tagSTACKED_PAGE* CStackedDialog::GetNextPage()
{
    const auto active = ActiveEntry();
    if (active == m_pages.end() || std::next(active) == m_pages.end())
        return GetFirstPage();
    return &*std::next(active);
}

tagSTACKED_PAGE* CStackedDialog::GetActivePage()
{
    const auto active = ActiveEntry();
    return active != m_pages.end() ? &*active : nullptr;
}

tagSTACKED_PAGE* CStackedDialog::FindPage(UINT nPageID)
{
    auto found = std::find_if(m_pages.begin(), m_pages.end(),
                              [nPageID](const tagSTACKED_PAGE& e) { return e.nPageID == nPageID; });
    return found != m_pages.end() ? &*found : nullptr;
}

void CStackedDialog::DestroyPage(tagSTACKED_PAGE* pEntry)
{
    if (!pEntry->bCreated)
        return;
    pEntry->bCreated = FALSE;
    CStackedPage& page = *pEntry->pPage;
    page.OnDeactivatePage();
    page.OnDestroyPage();
    page.DestroyWindow();
    pEntry->pPage.reset();
}

void CStackedDialog::RemovePage(tagSTACKED_PAGE* pEntry)
{
    DestroyPage(pEntry);
    m_pages.remove_if([pEntry](const tagSTACKED_PAGE& e) { return &e == pEntry; });
}

void CStackedDialog::DestroyAllPages()
{
    for (tagSTACKED_PAGE& entry : m_pages)
        DestroyPage(&entry);
    m_pages.clear();
}

void CStackedDialog::OnDestroy()
{
    DestroyAllPages();
    CThreadDialog::OnDestroy();
}
