// CProgressCtrl: the progress bar over QProgressBar (horizontal or PBS_VERTICAL, no text). Any
// thread may post its messages; the members are for the user-interface thread.
#pragma once

#include "platform/ui/NativeCtrl.h"
#include "platform/ui/ProgressDefs.h"

class CProgressCtrl : public CNativeCtrl {
    DECLARE_DYNAMIC(CProgressCtrl)

public:
    CProgressCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    // The previous position.
    int SetPos(int nPos);
    int GetPos() const;
    int OffsetPos(int nPos);
    int SetStep(int nStep);
    int StepIt();
    COLORREF SetBarColor(COLORREF clrBar);
    COLORREF SetBkColor(COLORREF clrNew);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void TakeContents(const CProgressCtrl& from);

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;

private:
    int m_nStep = 10;
    COLORREF m_crBar = CLR_DEFAULT;
    COLORREF m_crBack = CLR_DEFAULT;
};
