// CSpinButtonCtrl: the up-down control: two arrows that step a position within a range (which may
// run backwards; the default range is 100 to 0, as on Windows), optionally wrapping. It asks
// the parent with UDN_DELTAPOS (a nonzero answer refuses the step), then reports WM_VSCROLL
// (WM_HSCROLL with UDS_HORZ) with SB_THUMBPOSITION. A buddy window (UDS_AUTOBUDDY: the control
// made just before it) shows the position as its text with UDS_SETBUDDYINT, and its arrow keys
// step it with UDS_ARROWKEYS; UDS_ALIGNRIGHT/LEFT place the arrows inside the buddy's edge.
// User-interface thread only.
#pragma once

#include "platform/ui/NativeCtrl.h"
#include "platform/ui/SpinButtonDefs.h"

using LPBOOL = BOOL*;

class CSpinButtonCtrl : public CNativeCtrl {
    DECLARE_DYNAMIC(CSpinButtonCtrl)

public:
    CSpinButtonCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    DWORD GetRange() const;
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const;
    // The previous position.
    int SetPos(int nPos);
    int SetPos32(int nPos);
    // With UDS_SETBUDDYINT, read from the buddy's text.
    int GetPos() const;
    int GetPos32(LPBOOL lpbError = nullptr) const;
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Platform side: one step toward the upper end (bUp) or the lower end, as an arrow click.
    void Step(bool bUp);
    void StepEnded();
    void TakeContents(const CSpinButtonCtrl& from);

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;

private:
    void ShowInBuddy();
    int ReadBuddy(bool* pbError) const;
    void Report(UINT code);

    int m_nLower = 100;
    int m_nUpper = 0;
    int m_nPos = 0;
    HWND m_hBuddy = nullptr;
};
