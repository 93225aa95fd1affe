// CPropertyPage: one page of a property sheet, a child dialog made from its template when the
// sheet first shows it. The sheet asks it OnSetActive when it comes forward (FALSE keeps the
// previous page), OnKillActive when it would leave (FALSE keeps it, as after a refused value),
// OnApply for OK and Apply (FALSE keeps the sheet open), OnQueryCancel before Cancel (FALSE keeps
// it open) and OnReset after. The page must outlive the sheet's window; user-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/PropSheetDefs.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)

public:
    CPropertyPage();
    // nIDCaption: a string-table text for the tab, 0 for the template's caption.
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    explicit CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption = 0);

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    // OK and Cancel of the sheet; the defaults do nothing (a page never ends itself).
    void OnOK() override;
    void OnCancel() override;
    // The default calls OnOK and agrees.
    virtual BOOL OnApply();
    // The default calls OnCancel.
    virtual void OnReset();
    virtual BOOL OnQueryCancel();

    // Enables the sheet's Apply button while any page is modified.
    void SetModified(BOOL bChanged = TRUE);
    BOOL IsModified() const { return m_bModified; }
    // The sheet's Cancel becomes Close and can no longer undo.
    void CancelToClose();

    // Platform side: the tab's text, and the size the page wants (pixels of its own font).
    std::string Caption() const;
    CSize TemplateSize() const;
    void SetSheet(CPropertySheet* pSheet) { m_pSheet = pSheet; }
    UINT TemplateId() const { return m_nIDTemplate; }

    PROPSHEETPAGE m_psp{sizeof(PROPSHEETPAGE), PSP_DEFAULT, nullptr};

private:
    CPropertySheet* m_pSheet = nullptr;
    UINT m_nIDCaption = 0;
    bool m_bModified = false;
    bool m_bFirstSetActive = true;
};
