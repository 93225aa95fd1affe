// CDialog: a dialog made from a dialog template (platform/res/DialogRes.h), modal (DoModal runs a
// nested loop until EndDialog; the owner is disabled meanwhile) or modeless (Create; EndDialog
// hides it). Its controls are made from the template in dialog units of the template's font; the
// dialog moves the focus with Tab and the arrows, takes Enter for the default button and Escape
// for IDCANCEL, and exchanges its members with its controls in DoDataExchange (UpdateData).
// The object must outlive its window; user-interface thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/Font.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/Wnd.h"

struct tagDIALOG_RES;
class QEventLoop;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // A template named by MAKEINTRESOURCE(id).
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modeless: makes the window (shown when the template says WS_VISIBLE). FALSE when there
    // is no such template or the window was refused.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    // Modal: the value given to EndDialog (IDCANCEL when the loop ended otherwise), -1 when the
    // dialog could not be made.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // Test seam: called once each modal dialog runs, with the dialog shown; the hook works its
    // controls and ends it. A dialog the hook leaves running ends with IDCANCEL, so no test can
    // wait on a modal dialog. Returns the previous hook; an empty hook restores the user.
    using ModalHook = std::function<void(CDialog& dialog)>;
    static ModalHook SetModalHook(ModalHook hook);

    // The innermost modal dialog whose loop runs and was not ended; null when none runs.
    static CDialog* GetInnermostModal();
    // A modal loop has not returned yet, ended or not: the code around it still waits on it.
    static bool IsInModalLoop();
    // Every running modal loop ends, each dialog giving its EndedAnswer, without its OnCancel
    // (the program is asked to end and no dialog may ask more); open pop-up menus close unchosen.
    static void EndModalLoops();

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // What the dialog answers when the program ends its loop: IDCANCEL.
    virtual int EndedAnswer() const;
    // FALSE (the dialog stays open) when a value was refused.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // ---- the dialog's controls
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, std::string& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    // *lpTrans FALSE (and 0) when the text is not a number.
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    // Checks nIDCheckButton and unchecks the other buttons from nIDFirstButton to nIDLastButton.
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    // The checked button of that id range, 0 when none.
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // ---- focus and keyboard
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl();
    void PrevDlgCtrl();
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    void SetDefID(UINT nID);
    // MAKELONG(id, DC_HASDEFID), 0 when there is no default button.
    DWORD GetDefID() const;
    // Dialog units of the template's font to pixels.
    void MapDialogRect(LPRECT lpRect) const;
    // TRUE when the message was a dialog key (Tab, Enter, Escape, arrows) it acted on.
    BOOL IsDialogMessage(LPMSG lpMsg);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDHelp = 0;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // Makes the window and its controls, then sends WM_INITDIALOG. pOwner: the owner of a
    // pop-up, the parent of a child dialog. The default builds from the template.
    virtual BOOL BuildWindow(CWnd* pOwner);
    // Builds from a template: the window (style bits of the template, WS_VISIBLE left for the
    // caller), the font and the controls; no WM_INITDIALOG yet.
    BOOL BuildFromTemplate(const tagDIALOG_RES& res, CWnd* pOwner);
    // Sends WM_INITDIALOG and gives the focus as the answer asks; centres a pop-up that did not
    // move itself.
    void RunInitDialog(bool bCenter);
    // The owner of a modeless pop-up: the parent's top-level window, else the main window.
    CWnd* DefaultOwner() const;
    // The owner of a modal dialog or a progress window: the innermost running modal dialog when
    // no parent was given or the parent's window is disabled (a window a modal dialog disabled
    // would disable what it owns), else the default owner. While a window holds input modal (a
    // progress window), that window, unless the owner found is it or lies over it.
    CWnd* ModalOwner() const;
    void CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent) override;
    bool IsChildDialog() const;
    void AdoptControl(std::unique_ptr<CWnd> pCtrl);

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

private:
    DECLARE_MESSAGE_MAP()

    // pOwner, or the window that holds input modal when pOwner is not it or opened over it.
    CWnd* BlockingWindowOver(CWnd* pOwner) const;
    // Moves the dialog off the window that holds input modal when it would cover it.
    void StandClearOfBlockingWindow();
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDefID(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetDefID(WPARAM wParam, LPARAM lParam);
    std::vector<CWnd*> TabItems() const;
    CWnd* FocusedControl() const;
    bool HandleKey(UINT vk, CWnd* pFocus, UINT code);
    void PressDefault(CWnd* pFocus);
    void SendButtonCommand(int nID);

    CFont m_font;
    CSize m_baseUnits{0, 0};
    std::vector<std::unique_ptr<CWnd>> m_ownedControls;
    UINT m_nDefID = 0;
    int m_nModalResult = -1;
    QEventLoop* m_pLoop = nullptr;
    bool m_bShowAfterCreate = false;
    bool m_bEnded = false;
};
