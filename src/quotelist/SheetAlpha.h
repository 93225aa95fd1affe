// CSheetAlpha: the sheet-tab strip of the quote lists: one tab per name, and right of the tabs a
// scroll bar for the list's columns with a divider the user drags to share the strip's width
// (one share for all strips, the setting DXRScrollBar). A click chooses a tab; a click on a
// tab's left edge asks for its block menu. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "quotelist/SheetsWnd.h"

class CSheetAlpha : public CSheetsWnd {
    DECLARE_DYNAMIC(CSheetAlpha)

public:
    static constexpr int kDividerWidth = 5;
    static constexpr int kEdgeWidth = 13;  // a click this near a tab's left edge is an edge click

    CSheetAlpha() = default;

    int AddTab(const std::string& name, BOOL bRepaint);
    void SetTabText(int index, const std::string& name);
    void RemoveTab(const std::string& name);
    void RemoveTabAt(int index);
    // Letter case of ASCII letters does not count; -1 when none.
    int FindTab(const std::string& name) const;
    int GetTabCount() const { return static_cast<int>(m_tabs.size()); }
    const std::string& GetTab(int index) const { return m_tabs[static_cast<size_t>(index)]; }
    // Sets the active tab without telling anyone.
    void SetActiveTab(int index, BOOL bRepaint);
    int GetActiveTab() const { return m_nActiveTab; }
    // Tells the strip's parent (code 2) and, when the tab changes, its parent's parent (code 1).
    void ActivateSheet(const std::string& name);
    void ShowScrollBar(BOOL bShow);
    CScrollBar& GetScrollBar() { return m_columnBar; }
    // Empty while the column scroll bar is hidden.
    CRect GetDividerRect() const;
    void Layout(CWnd* pParent) override;

    // The share of a strip's width the column scroll bar takes.
    static float GetScrollBarShare();
    static void SetScrollBarShare(float share);

protected:
    int GetSheetCount() const override { return GetTabCount(); }
    std::string GetSheetTitle(int tab) const override { return m_tabs[static_cast<size_t>(tab)]; }
    int GetActiveSheet() const override { return m_nActiveTab; }
    CRect GetPaintArea() const override;
    void DrawTabs(CDC& dc) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    void SendNotify(CWnd* pTarget, UINT code, int newIndex, int oldIndex, CPoint screen, const char* current,
                    const char* requested);
    void DrawDivider(CDC& dc) const;

    CScrollBar m_columnBar;
    std::vector<std::string> m_tabs;
    int m_nActiveTab = -1;
    BOOL m_bDragging = FALSE;
};
