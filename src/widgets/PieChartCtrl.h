// CPieChartCtrl: a pie chart window: pieces added in order clockwise from the top, each with its
// angle in whole degrees, fill and text colours and a label written outside the pie at the
// piece's middle. A piece of 0 degrees or less is not drawn. Subclasses a template's control
// (class "PIE_CHART_CTRL"). User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Wnd.h"

class CDC;

struct tagPIE_PIECE {
    COLORREF crFill;
    COLORREF crText;
    int nAngle;  // degrees
    std::string strLabel;
};

class CPieChartCtrl : public CWnd {
public:
    static constexpr COLORREF kBackground = RGB(255, 255, 255);

    void Reset() { m_pieces.clear(); }
    void AddPiece(COLORREF crFill, COLORREF crText, int nAngle, const std::string& label);
    const std::vector<tagPIE_PIECE>& GetPieces() const { return m_pieces; }
    // The circle the pieces fill, from the client area (room left for the labels).
    CRect PieRect() const;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

private:
    DECLARE_MESSAGE_MAP()

    void Paint(CDC& dc);
    void PaintPiece(CDC& dc, const CRect& pie, const tagPIE_PIECE& piece, int fromAngle);

    std::vector<tagPIE_PIECE> m_pieces;
};
