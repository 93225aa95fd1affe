// CDataViewPop: the floating data window that follows a chart window's crosshair with the bar
// under it. The data-manager window installs the one window for the run (CProgramObject); while
// none is installed, ShowBar does nothing. User-interface thread only.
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
    static void ShowBar(const tagDATA_VIEW_BAR& bar);

protected:
    virtual void OnShowBar(const tagDATA_VIEW_BAR& bar) = 0;
};
