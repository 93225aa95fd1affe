// CYearEdit: the lunar calendar's year box: it takes digits only, and on losing the focus a year
// outside 1901..2050 becomes the nearest end. User-interface thread only.
#pragma once

#include "platform/ui/Edit.h"

class CYearEdit : public CEdit {
public:
    static constexpr int kFirstYear = 1901;
    static constexpr int kLastYear = 2050;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);

    DECLARE_MESSAGE_MAP()
};
