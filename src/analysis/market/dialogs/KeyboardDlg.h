// CKeyboardDlg: the keyboard wizard window "鍵盤精靈" at the main window's bottom right. It opens
// on the characters typed before it, shows the rows they stand for (CKeyboardCandidates) and
// hands the chosen one back to the window typed in; main-window commands, layouts and typed
// periods it posts itself. A security or formula row dragged onto a chart acts there and the
// window stays open. OnWizardChar is the wizard the program installs behind
// KeyboardWizardOnChar: characters typed quickly are collected until the window opens on them.
// One wizard at a time; user-interface thread only.
#pragma once

#include <string>

#include "BaseObject/KeyboardWizard.h"
#include "analysis/market/KeyboardCandidates.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

class CKeyboardDlg : public CDialog {
public:
    // nItemFlags: the KBD_ kinds the window typed in accepts.
    explicit CKeyboardDlg(int nItemFlags, CWnd* pParent = nullptr);

    // The kind of the row chosen by OK (0 for none), its object in choice; the security moves out.
    int GetResult(tagKBD_WIZARD_CHOICE& choice);
    CListCtrl& GetList() { return m_list; }
    const CKeyboardCandidates& GetCandidates() const { return m_candidates; }

    // The installed wizard (KeyboardWizardFn).
    static bool OnWizardChar(CWnd& wnd, UINT nChar, UINT nRepCnt, UINT nFlags, int nAcceptedKinds, BOOL bDigits,
                             tagKBD_WIZARD_CHOICE& choice);
    // Characters typed wait for the window to open on them.
    static bool IsTypingPending() { return !s_strTypeAhead.empty(); }
    // The wizard window while one is open.
    static CKeyboardDlg* GetOpen() { return s_pOpen; }
    // Where the next wizard opens for the rest of the run; (0,0) until first placed.
    static CPoint GetPlace() { return s_ptPlace; }
    static void ResetPlace() { s_ptPlace = CPoint(0, 0); }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    DECLARE_MESSAGE_MAP()

    void OnEditUpdate();
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnMove(int x, int y);
    void OnDestroy();
    void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    bool TypeOn(UINT nChar);
    void Place();
    void ShowRows();
    void TakeRow(const tagKEYBD_ITEM& row);
    void PostToMain(UINT nCommand) const;
    void DropOnChart(CPoint screen, bool bCtrl);
    static bool IsWizardChar(UINT nChar, BOOL bDigits);
    static int ImageOf(const tagKEYBD_ITEM& row);

    CKeyboardCandidates m_candidates;
    CListCtrl m_list;
    std::string m_strText;
    tagKBD_WIZARD_CHOICE m_result;
    bool m_bOpened = false;  // the rows follow the edit box once the window has opened on its text
    bool m_bPlaced = false;  // moves are remembered once the window stands where it opens
    bool m_bDragging = false;
    int m_nDragRow = -1;

    static std::string s_strTypeAhead;  // typed before the window exists
    static CKeyboardDlg* s_pOpen;
    static CPoint s_ptPlace;
    static HWND s_hTyping;  // the window the pending typing opens its wizard in
};
