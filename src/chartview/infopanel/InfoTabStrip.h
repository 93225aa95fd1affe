// CInfoTabStrip: the row of tabs of the strip under the charts: each tab an id and a text, the
// current tab's id, the strip rectangle. Tabs are as wide as the widest text and one "細" more,
// shrunk to fit the strip. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "chart/ChartText.h"
#include "platform/base/Rect.h"

class CDC;

struct TAB_INFO {
    int nId = 0;
    std::string strText;
    CRect rcTab;
};

class CInfoTabStrip {
public:
    void AddTab(int id, const std::string& text);
    // Lays the tabs out over the strip (the text widths measured in pDC).
    void SetRect(const CRect& rc, CDC* pDC);
    // The current id becomes that of the tab under pt (of two, the later); TRUE when it changed.
    BOOL Click(POINT pt);
    // Trapezoid tabs over the strip, the current one open to the body above; nothing on a strip
    // at most a pixel high. The texts drawn are kept in pTexts when given.
    void Draw(CDC* pDC, std::vector<tagCHART_TEXT>* pTexts = nullptr) const;
    int GetCurrentId() const { return m_nCurrent; }
    const std::vector<TAB_INFO>& GetTabs() const { return m_tabs; }

private:
    std::vector<TAB_INFO> m_tabs;
    int m_nCurrent = 0;
    CRect m_rcStrip;
};
