/*
 * Filters characters in OnChar by calling Default for digits alone, and clamps the first four
 * characters as a number once the focus goes.
 */
#include "analysis/market/dialogs/YearEdit.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/StdStringHelpers.h"

BEGIN_MESSAGE_MAP(CYearEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CYearEdit::OnChar(UINT nChar, UINT, UINT)
{
    // Backspace too is dropped: a year is typed over, never shortened.
    if (nChar >= '0' && nChar <= '9') Default();
}

void CYearEdit::OnKillFocus(CWnd*)
{
    Default();
    // Empty text reads as 0 and so becomes 1901.
    const int year = std::atoi(GetWindowText().substr(0, 4).c_str());
    if (year < kFirstYear || year > kLastYear)
        SetWindowText(FormatStdString("%4d", std::clamp(year, kFirstYear, kLastYear)).c_str());
}
