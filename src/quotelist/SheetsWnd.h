// CSheetsWnd: the sheet-tab strip along the bottom of a list control: two arrows that scroll the
// tabs and, right of them, the tab area, painted in the chart colours with the active tab over
// its neighbours. It follows its parent's size through the parent's message hook. What the tabs
// are is the derived strip's (CSheetAlpha). User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Wnd.h"

class CDC;

class CSheetsWnd : public CWnd {
    DECLARE_DYNAMIC(CSheetsWnd)

public:
    static constexpr UINT kStripId = 12562;
    static constexpr int kTabScrollStep = 16;

    CSheetsWnd() = default;

    // Makes the strip along the bottom of pParent with the background colour.
    BOOL Create(CWnd* pParent, COLORREF crBackground);
    // The tab under a point of the strip's client area, -1 for none.
    int HitTest(CPoint point) const;
    // Scrolls the tabs until the tab's centre is as near the tab area's centre as the steps allow.
    void EnsureVisible(int tab);
    // In strip coordinates; (0, top, 0, bottom) for no such tab.
    CRect GetTabRect(int tab) const;
    const CRect& GetTabArea() const { return m_tabArea; }
    // The parent's client rectangle with its top a scroll thumb's height above its bottom.
    CRect GetStripRect(CWnd* pParent) const;
    virtual void Layout(CWnd* pParent);
    int GetTabOffset() const { return m_nTabOffset; }
    int GetTabsWidth() const { return m_nTabsWidth; }

protected:
    virtual int GetSheetCount() const = 0;
    virtual std::string GetSheetTitle(int tab) const = 0;
    virtual int GetActiveSheet() const = 0;
    // What the tabs' painting covers: the tab area.
    virtual CRect GetPaintArea() const { return m_tabArea; }
    virtual void DrawTabs(CDC& dc);
    // The hit rectangle of a tab, in strip coordinates: empty past the last tab.
    CRect GetHitRect(int tab) const;
    void SetTabAreaRight(int right) { m_tabArea.right = right; }
    const CScrollBar& GetArrowBar() const { return m_arrowBar; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnHookedMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    std::vector<int> TextWidths() const;
    void ScrollTabs(UINT nSBCode);
    int TabCentre(int tab) const;

    CRect m_tabArea{0, 0, 0, 0};
    CScrollBar m_arrowBar;
    int m_nTabOffset = 0;  // 0 or below: how far the tabs are scrolled left
    int m_nTabsWidth = 0;  // of the last painting
    CFont m_font;
    CBrush m_brush;
};
