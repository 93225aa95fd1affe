// CChartPanelInput: what the chart view's keys, wheel and gestures ask of the information panel
// beside its charts. The panel implements it and the view holds it (m_pPanelInput) while the
// panel exists. User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

class CChartPanelInput {
public:
    virtual ~CChartPanelInput() = default;

    // The next (bNext) or previous page, wrapping.
    virtual void CyclePage(BOOL bNext) = 0;
    virtual int GetPageKind() const = 0;
    // The bar the panel's bar-bound pages show.
    virtual void SetCursorBar(int nBar) = 0;
    // Its list by rows (negative: up) or by one page.
    virtual void ScrollList(int nRows) = 0;
    virtual void ScrollListPage(BOOL bDown) = 0;
};
