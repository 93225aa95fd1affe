// CQuoteTableCells: the text and the text colour of each cell of a quote table, by row and
// column id, read from the row's security in place (the history-period quote while the table
// shows a past period). The row source must outlive it. User-interface thread only.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

class CSpListRowSource;
class CStk;
class LXHDREX;
struct tagSTK_REPORT;

class CQuoteTableCells {
public:
    explicit CQuoteTableCells(CSpListRowSource& rows) : m_rows(rows) {}

    // The text of the cell, at most 79 bytes of its code page 950 form; empty for no text or a
    // row past the end.
    void FormatCell(int row, int id, std::string& text) const;
    // Answers a request of kind 0 with the cell's text colour (flag 0x10) where the column has
    // one; 1 for a request of kind 2; 0 for other kinds and rows without a security.
    int GetCellFormat(LXHDREX& request) const;

private:
    const CStk* RowStk(int row) const;
    const tagSTK_REPORT& RowRecord(const CStk& stk) const;
    void FormatQuoteCell(const CStk& stk, int id, std::string& text) const;
    void FormatOtherCell(const CStk& stk, int row, int id, std::string& text) const;
    bool GetColumnColor(const CStk& stk, int id, COLORREF& color) const;

    CSpListRowSource& m_rows;
};
