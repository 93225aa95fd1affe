// CPropertySheet: a dialog of tabbed pages (CPropertyPage) with OK, Cancel and, unless
// PSH_NOAPPLYNOW, Apply (enabled while a page is modified). Pages are made when first shown;
// changing the tab asks the page being left (OnKillActive) and the page coming (OnSetActive);
// OK and Apply ask every page made (OnApply), Cancel asks the active page (OnQueryCancel) and then
// resets every page. Modal with DoModal (the layer's modal test hook applies), modeless with
// Create. The pages stay the caller's and must outlive the sheet's window; user-interface thread.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PropSheetDefs.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/TabCtrl.h"

class CPropertySheet : public CDialog {
    DECLARE_DYNAMIC(CPropertySheet)

public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    int GetPageIndex(CPropertyPage* pPage) const;
    // FALSE when the page being left or the new page refused.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    CTabCtrl* GetTabControl() const;
    // Modeless. dwStyle (DWORD)-1 takes the sheet's usual style.
    BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1), DWORD dwExStyle = 0);
    // As a click on the button (PSBTN_OK, PSBTN_CANCEL, PSBTN_APPLYNOW).
    BOOL PressButton(int nButton);

    void OnOK() override;
    void OnCancel() override;

    // Platform side: a page's modified flag changed; a page asked for Close instead of Cancel.
    void PageModified();
    void CancelToClose();

    PROPSHEETHEADER m_psh{sizeof(PROPSHEETHEADER), PSH_DEFAULT, 0};

protected:
    BOOL BuildWindow(CWnd* pOwner) override;

private:
    DECLARE_MESSAGE_MAP()

    void OnApplyNow();
    void OnTabChanging(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTabChanged(NMHDR* pNMHDR, LRESULT* pResult);
    // Makes the page's window when needed and shows it in the display area.
    bool ShowPage(int nPage);
    bool ApplyAll();
    CRect DisplayArea() const;

    std::string m_strCaption;
    std::vector<CPropertyPage*> m_pages;
    int m_nActive = -1;
    CFont m_font;
    CTabCtrl m_tab;
    CButton m_buttons[4];  // OK, Cancel, Apply, Help
};
