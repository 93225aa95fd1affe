// CScrollBar: the scroll bar control (SBS_HORZ, SBS_VERT) over QScrollBar. The user's actions
// reach the parent as WM_HSCROLL / WM_VSCROLL with the SB_* code and lParam the bar's handle;
// as on Windows the thumb stays where the program puts it (SetScrollPos), except while it is
// dragged. Derives from CWnd alone (AfxScrollBarFromLParam relies on it). User-interface thread
// only.
#pragma once

#include "platform/ui/NativeCtrl.h"
#include "platform/ui/ScrollBarDefs.h"
#include "platform/ui/ScrollDefs.h"

class CScrollBar : public CNativeCtrl {
    DECLARE_DYNAMIC(CScrollBar)

public:
    CScrollBar() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetScrollPos() const;
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const;
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL) const;
    int GetScrollLimit() const;
    void ShowScrollBar(BOOL bShow = TRUE);
    BOOL EnableScrollBar(UINT nArrowFlags = ESB_ENABLE_BOTH);

    // Platform side.
    void UserAction(int action);
    void UserReleased();
    void TakeContents(const CScrollBar& from);

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;
    UINT CtlColorMessage() const override;

private:
    void Apply();
    void Report(UINT code, int pos);

    SCROLLINFO m_info{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 0, 0, 0};
    bool m_bTracking = false;
};
