/*
 * Each colour setter hands the other colour back unchanged to SetColors, and asks for a repaint
 * only once a window exists.
 */
#include "widgets/Label.h"

void CLabel::SetText(const std::string& text)
{
    SetValueText(text, 0, {});
}

void CLabel::SetTextColor(COLORREF crText)
{
    SetColors(crText, GetBkColor());
    if (::IsWindow(m_hWnd))
        Invalidate(FALSE);
}

void CLabel::SetBkColor(COLORREF crBack)
{
    SetColors(GetTextColor(), crBack);
    if (::IsWindow(m_hWnd))
        Invalidate(FALSE);
}
