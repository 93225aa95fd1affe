// CMyScrollBar: a scroll bar that is no window, drawn in the chart colours by the panel or grid
// that keeps it. The owner sets its rectangle (its own client coordinates), range and page, calls
// Draw from its painting and hands it its left-button presses, moves and releases; the bar says
// when its position changed and the owner repaints. The geometry of hits and drags is that of the
// last Draw. While the thumb is dragged the owner window holds the mouse capture and the pointer
// counts only within the bar. User-interface thread only; the owner window must outlive the drag.
#pragma once

#include "platform/base/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;

class CMyScrollBar {
public:
    static constexpr int kVertical = 1;
    static constexpr int kHorizontal = 0;
    static constexpr int kMinThumb = 16;

    virtual ~CMyScrollBar() = default;

    BOOL Create(int nOrientation, const CRect& rect, CWnd* pOwner);
    // Also makes the arrow buttons square to the bar's thickness.
    void SetRect(const CRect& rect);
    const CRect& GetRect() const { return m_rcBar; }

    // Keeps the position within 0 .. range - page.
    void SetRange(int nRange);
    void SetPage(int nPage);
    // A value outside 0 .. range - 1 after clamping to 0 .. range - page is ignored; the position held.
    int SetPos(int nPos);
    int GetPos();
    int GetRange() const { return m_nRange; }
    int GetPage() const { return m_nPage; }
    // FALSE, nothing changed, when the clamped position is the one held.
    BOOL ScrollBy(int nDelta);
    BOOL ScrollPage(BOOL bForward);

    // Paints the bar and computes its arrow, track and thumb geometry; nothing for a bar without length.
    void Draw(CDC* pDC);
    const CRect& GetThumbRect() const { return m_rcThumb; }
    const CRect& GetTrackRect() const { return m_rcTrack; }
    int GetFirstArrowEnd() const { return m_nFirstArrowEnd; }
    int GetSecondArrowStart() const { return m_nSecondArrowStart; }

    BOOL PtInThumb(POINT point) const;
    // A press outside the thumb: an arrow steps by one, the track pages. TRUE when the position changed.
    BOOL HitTest(POINT point);
    // A press on the thumb begins dragging it.
    void OnLButtonDown(POINT point);
    void OnMouseMove(UINT nFlags, POINT point);
    void OnLButtonUp();
    bool IsDragging() const { return m_bDragging; }

private:
    bool IsVertical() const { return m_nOrientation == kVertical; }
    int Along(POINT point) const { return IsVertical() ? point.y : point.x; }
    int Start() const { return IsVertical() ? m_rcBar.top : m_rcBar.left; }
    int End() const { return IsVertical() ? m_rcBar.bottom : m_rcBar.right; }
    // The rectangle across the whole bar from a to b along it.
    CRect Span(int a, int b) const;
    void DrawArrows(CDC& dc) const;
    void PlaceThumb();
    void DrawHatch(CDC& dc) const;
    void LineAcross(CDC& dc, int at) const;

    bool m_bDragging = false;
    int m_nDragStart = 0;
    int m_nDragStartPos = 0;
    CRect m_rcBar;
    CRect m_rcThumb;
    CRect m_rcTrack;
    CWnd* m_pOwner = nullptr;
    int m_nPos = 0;
    int m_nRange = 0;
    int m_nPage = 0;
    int m_nOrientation = kVertical;
    int m_nButton = 20;
    int m_nFirstArrowEnd = 0;
    int m_nSecondArrowStart = 0;
    int m_nThumbLength = 0;
    int m_nThumbStart = 0;
};
