// CQuoteCells: what the quote list and the books share when they lay their items two to a row
// over a rectangle: the cells of the left and right halves, labels and values on one centred line
// over a cell background, fills of rows shrunk by a pixel, lines across, the limit highlight of
// prices and the pieces of the balance bars. Texts are kept in the record's list when it has one.
#pragma once

#include <string>

#include "chartview/infopanel/QuoteDraw.h"

class CQuoteCells {
public:
    // Items 2k go left (left + 3 .. mid - 8), items 2k + 1 right (mid .. right - 5).
    CQuoteCells(const tagQUOTE_DRAW& a, const CRect& area, int rowHeight);

    int RowTop(int row) const { return m_area.top + row * m_nRow; }
    CRect Cell(int item) const;
    // The row at full width, shrunk by a pixel on every side.
    CRect InnerRow(int firstRow, int rows) const;
    void Label(const std::string& text, const CRect& cell, COLORREF colour, COLORREF back) const;
    void Value(const std::string& text, const CRect& cell, COLORREF colour, COLORREF back) const;
    // The field's text in its colour, inverted on "列表上漲字" or "列表下跌字" when the option
    // asks for it and a price reaches the limits.
    void FieldValue(int field, const std::string& text, const CRect& cell, COLORREF back, bool price) const;
    void HLine(int y) const;
    void HLine(int y, int left, int right) const;
    void Fill(const CRect& rc, COLORREF colour) const;

    const tagQUOTE_DRAW& m_a;
    CRect m_area;
    int m_nRow;
    int m_nMid;
};

// A piece of a 2-pixel bar from x1 to x2 (exclusive) at the pixel row y.
void FillBarPiece(CDC* pDC, int x1, int x2, int y, COLORREF colour);
// A value reached the limit-up (1) or limit-down (-1) price, 0 otherwise; an unpublished limit
// (under 0.001) is never reached.
int LimitReached(float value, float limitUp, float limitDown);
