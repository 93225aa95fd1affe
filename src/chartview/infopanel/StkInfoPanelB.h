// CStkInfoPanelB: the strip under the charts: a tab line at its bottom ("買賣隊列", id 0) over a
// grid rectangle. Its grid of codes, names and last prices shows and takes input only on tab 1,
// which the strip does not offer yet, so the strip paints its frame and tab line alone.
// User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "chartview/infopanel/InfoTabStrip.h"
#include "chartview/infopanel/StkInfoPanelBase.h"

class CStkInfoPanelB : public CStkInfoPanelBase {
    DECLARE_DYNAMIC(CStkInfoPanelB)

public:
    static constexpr int kQueueTab = 0;
    static constexpr int kGridTab = 1;

    explicit CStkInfoPanelB(CInfoPanelHost& host);

    void InitTabs();
    using CChartCtrl::RecalcLayout;
    void RecalcLayout(int left, int top, int right, int bottom, BOOL bRepaint);
    void Repaint();
    // pDC null: nothing (the view paints the strip through Repaint).
    void Draw(CDC* pDC) override;
    // The text of a grid cell: code, name and last price of the row's security.
    void GetCellText(int row, int column, std::string& text) const;

    void OnLButtonDown(UINT nFlags, int x, int y);
    void OnLButtonUp(UINT nFlags, int x, int y);
    void OnLButtonDblClk(UINT nFlags, int x, int y);
    void OnMouseMove(UINT nFlags, int x, int y);
    // The grid's hit test while tab 1 is current; else 0.
    int HitGrid(int x, int y) const;

    CRect m_rcTab;
    CRect m_rcGrid;
    CInfoTabStrip m_tabs;
    std::vector<std::string> m_codes;
};
