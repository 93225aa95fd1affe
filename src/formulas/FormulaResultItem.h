// CFormulaResultItem: one output line of a formula. The compiler fills the stored display
// attributes; a runner fills the run-time part of its own items (pointers it owns, not the item).
// Copyable value.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/WinTypes.h"

class CDataArray;
class CFncDrawItem;

class CFormulaResultItem {
public:
    // Stored.
    std::string m_strName;          // line name
    BYTE m_nLineStyle = 1;          // drawing style
    std::int8_t m_nLineAttr = 0;    // shift
    std::int8_t m_nLineWidth = 0;   // width or pixel offset
    std::int8_t m_nLineAttr2 = 0;   // precision, or a trading system's signal filter
    int m_crColor = -1;             // COLORREF; -1 automatic
    int m_nDrawFlag = 0;            // 1: the line does not affect the axis range
    DWORD m_dwExtra = 0;

    // Run-time, never stored or copied by the formula.
    CDataArray* m_pData = nullptr;        // the line's series (the runner's)
    BOOL m_bDrawOutput = FALSE;           // the line is a drawing record
    CFncDrawItem* m_pDrawItem = nullptr;  // that record (the runner's)

    // The stored fields of another item; the run-time part is cleared.
    void CopyStored(const CFormulaResultItem& other);
};
