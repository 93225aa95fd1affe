// CInfoPanelInput: the information panel as the chart view's keys and gestures see it. The cursor
// bar goes through the view, which repaints only what the new bar changes.
#pragma once

#include <functional>

#include "chartview/ChartPanelInput.h"

class CStkInfoPanel;

class CInfoPanelInput : public CChartPanelInput {
public:
    CInfoPanelInput(CStkInfoPanel& panel, std::function<void(int)> followCursor);

    void CyclePage(BOOL bNext) override;
    int GetPageKind() const override;
    void SetCursorBar(int nBar) override { m_followCursor(nBar); }
    void ScrollList(int nRows) override;
    void ScrollListPage(BOOL bDown) override;

private:
    CStkInfoPanel& m_panel;
    std::function<void(int)> m_followCursor;
};
