// CStkInfoPanelBase: what the quote panel beside the charts and the strip under them share: the
// security and its market, the panel rectangle, the row heights of the quote font and the chart
// text font, and the pen of frame and separator lines. A chart object, no window: the chart view
// places, paints and feeds it. User-interface thread only.
#pragma once

#include "BaseObject/StkArray.h"
#include "chart/ChartCtrl.h"
#include "platform/gdi/Pen.h"

class CInfoPanelHost;
class CStkMarketBase;

class CStkInfoPanelBase : public CChartCtrl {
    DECLARE_DYNAMIC(CStkInfoPanelBase)

public:
    explicit CStkInfoPanelBase(CInfoPanelHost& host);
    ~CStkInfoPanelBase() override = default;

    void SetStock(const StkHandle& stk);
    void SetPanelRect(int left, int top, int right, int bottom);
    const CRect& GetPanelRect() const { return m_rcPanel; }
    // The grid pen in "坐標軸線" again.
    void ApplyColors();
    static BOOL IsWebPageKind(int kind) { return kind >= 100; }
    const StkHandle& GetStock() const { return m_spStk; }

    CRect m_rcPanel;
    CInfoPanelHost& m_host;
    StkHandle m_spStk;
    CStkMarketBase* m_pMarket = nullptr;
    int m_nRowHeight = 10;       // quote font: height of "□" + 2
    int m_nSmallRowHeight = 10;  // chart text font: height of "8" + 2
    CPen m_penGrid;
};
