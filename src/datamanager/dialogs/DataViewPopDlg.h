// CDataViewPopDlg: the chart data window (template 168), the program's CDataViewPop. A
// parentless tool window, hidden until a chart view turns its crosshair on; it shows the bar
// under the crosshair, keeps out of the crosshair's way and stays where the user drags it (for
// the run, not stored). User-interface thread only.
#pragma once

#include <array>

#include "datamanager/DataViewPop.h"
#include "datamanager/DataViewTexts.h"
#include "platform/gdi/Brush.h"
#include "platform/ui/CtrlMessageMap.h"
#include "widgets/ModelessDialog.h"

class CDataViewPopDlg : public CModelessDialog, public CDataViewPop {
public:
    CDataViewPopDlg();
    ~CDataViewPopDlg() override;

    // Makes the window, hidden; TRUE when it exists.
    BOOL CreateHidden();

    BOOL OnInitDialog() override;

    // What the window shows.
    const tagDATA_VIEW_TEXTS& GetTexts() const { return m_texts; }
    CWnd* GetOwnerView() const { return m_pOwnerView; }
    static CPoint GetSavedPosition() { return s_ptSaved; }

protected:
    void OnShowBar(const tagDATA_VIEW_BAR& bar) override;
    void OnShowFor(CWnd* pView) override;
    void OnHide() override;
    void OnFrameActivated(CWnd* pView, bool bActive) override;

    void OnMove(int x, int y);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnNothing() {}

    DECLARE_MESSAGE_MAP()

private:
    void PlaceFirstTime();
    void FitLunarLines();
    void KeepOffCursor(const tagDATA_VIEW_BAR& bar);
    void ShowTexts();
    COLORREF ColorOf(int nID) const;

    tagDATA_VIEW_TEXTS m_texts;
    CWnd* m_pOwnerView = nullptr;
    CBrush m_brush;
    bool m_bTracking = false;
    bool m_bCrossOn = false;  // a chart view's crosshair asked for the window
    bool m_bFirstPlacement = true;

    static inline CPoint s_ptSaved{0, 0};
};
