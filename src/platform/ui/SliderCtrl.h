// CSliderCtrl: the slider (track bar) over QSlider, horizontal or TBS_VERT, with tick marks
// (TBS_AUTOTICKS) or none. The user's moves reach the parent as WM_HSCROLL (WM_VSCROLL when
// vertical) with the TB_* codes, lParam the slider's handle; the slider moves itself.
// User-interface thread only.
#pragma once

#include "platform/ui/NativeCtrl.h"
#include "platform/ui/SliderDefs.h"

class CSliderCtrl : public CNativeCtrl {
    DECLARE_DYNAMIC(CSliderCtrl)

public:
    CSliderCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetPos() const;
    void SetPos(int nPos);
    void GetRange(int& nMin, int& nMax) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
    int GetLineSize() const;
    int SetLineSize(int nSize);
    int GetPageSize() const;
    int SetPageSize(int nSize);
    void SetTicFreq(int nFreq);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Platform side.
    void UserAction(int action);
    void UserReleased();
    void TakeContents(const CSliderCtrl& from);

protected:
    QWidget* MakeWidget(const CREATESTRUCT& cs) override;

private:
    void Report(UINT code);
};
