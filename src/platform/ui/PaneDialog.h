// CPaneDialog: a docking pane whose client is a dialog template: the template's controls fill
// the pane, their notices (WM_COMMAND, WM_NOTIFY, owner drawing) reach the pane's own
// message map, and the pane exchanges its members with them in DoDataExchange. The template
// must be a child template (WS_CHILD); the body exists when the pane's creation handler runs,
// without a window when the template could not be made. User-interface thread only.
#pragma once

#include <memory>

#include "platform/ui/Dialog.h"
#include "platform/ui/DockablePane.h"

class CPaneDialog : public CDockablePane {
    DECLARE_DYNAMIC(CPaneDialog)

public:
    CPaneDialog();
    ~CPaneDialog() override;

    // The pane docks at the frame's side nStyle names (CBRS_*), cy pixels high (or cx wide).
    BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, UINT nIDTemplate, DWORD nStyle, UINT nID);

    // The control of the template, null when the pane has none.
    CWnd* GetItem(int nID) const;
    CDialog& GetBody();
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    // The pane's height as its frame lays it out: a docked pane's dock follows.
    void SetPaneHeight(int cy);
    // The smallest size the user can drag the pane to.
    void SetMinimumPaneSize(CSize size);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // Keys of the body's controls, before the body's dialog keys (Tab, Enter) take them: TRUE
    // consumes the message.
    virtual BOOL PreTranslateBodyMessage(MSG*) { return FALSE; }
    void PlaceCreated(const CREATESTRUCT& cs) override;

private:
    class CBody;
    void PlaceBody();

    std::unique_ptr<CBody> m_pBody;
    UINT m_nIDTemplate = 0;
};
