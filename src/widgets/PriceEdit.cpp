#include "widgets/PriceEdit.h"

#include "platform/ui/CtrlMessageMap.h"

namespace {

constexpr int kLowDigits = 3;

}  // namespace

BEGIN_MESSAGE_MAP(CPriceEdit, CEdit)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

int CPriceEdit::LowDigitsStart(const std::string& text)
{
    int at = static_cast<int>(text.size());
    int digits = 0;
    while (at > 0) {
        --at;
        if (text[static_cast<size_t>(at)] != '.' && ++digits == kLowDigits)
            break;
    }
    return at;
}

void CPriceEdit::OnSetFocus(CWnd* pOldWnd)
{
    CEdit::OnSetFocus(pOldWnd);
    std::string text;
    GetWindowText(text);
    if (!text.empty())
        SetSel(LowDigitsStart(text), static_cast<int>(text.size()));
}
