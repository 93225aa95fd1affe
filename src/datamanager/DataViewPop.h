// CDataViewPop: the floating data window that follows a chart window's crosshair with the bar
// under it. The data-manager window installs the one window for the run (CProgramObject); while
// none is installed, every call does nothing. User-interface thread only.
#pragma once

#include <memory>

class CStk;
class CStkHisData;
class CWnd;

// What the crosshair hands the window: the main chart's top and bottom at the bar's x (screen
// coordinates), the view, and the bar with the value under the crosshair.
struct tagDATA_VIEW_BAR {
    int x = 0;
    int yTop = 0;
    int yBottom = 0;
    const CWnd* pView = nullptr;
    std::shared_ptr<CStk> spStk;
    int nBar = -1;
    float fValue = 0.0f;
    const CStkHisData* pBars = nullptr;
    int nPeriod = 0;
};

class CDataViewPop {
public:
    virtual ~CDataViewPop() = default;

    static CDataViewPop* GetInstance();
    // Fills the window while it is shown.
    static void ShowBar(const tagDATA_VIEW_BAR& bar);
    // A chart view turned its crosshair on (or became the active one with it on): the window
    // shows, restored, for that view.
    static void ShowFor(CWnd* pView);
    // The crosshair went off.
    static void Hide();
    // A chart window became active (its view) or inactive: the window follows the active one
    // while the crosshair is on, and hides while no chart window is active.
    static void FrameActivated(CWnd* pView, bool bActive);

protected:
    virtual void OnShowBar(const tagDATA_VIEW_BAR& bar) = 0;
    virtual void OnShowFor(CWnd* pView) = 0;
    virtual void OnHide() = 0;
    virtual void OnFrameActivated(CWnd* pView, bool bActive) = 0;
};
