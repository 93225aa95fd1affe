// CPriceEdit: the price edit of the order forms: gaining the focus selects the last three digits
// (a "." does not count), so typing replaces the low digits of the price. User-interface thread only.
#pragma once

#include "platform/ui/Edit.h"

class CPriceEdit : public CEdit {
public:
    CPriceEdit() = default;

    // Where the selection of the text starts: at its third digit from the end, or its start.
    static int LowDigitsStart(const std::string& text);

protected:
    void OnSetFocus(CWnd* pOldWnd);

private:
    DECLARE_MESSAGE_MAP()
};
