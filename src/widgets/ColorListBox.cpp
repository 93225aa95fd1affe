/*
 * Keeps each item's colour as its item data, which the system hands back in DrawItem to fill the
 * whole row. Selection changes only the text colour, so the row's own colour stays visible.
 */
#include "widgets/ColorListBox.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/InputApi.h"

int CColorListBox::AddColor(const std::string& text, COLORREF crColor)
{
    const int index = AddString(text.c_str());
    if (index >= 0)
        SetItemData(index, crColor);
    return index;
}

void CColorListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(::GetSystemMetrics(SM_CYMENUCHECK));
}

void CColorListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // An item id of -1 means there is no item to draw, as with an empty list that has the focus.
    if (static_cast<int>(lpDrawItemStruct->itemID) < 0)
        return;
    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    const CRect item(lpDrawItemStruct->rcItem);
    dc.FillSolidRect(&item, static_cast<COLORREF>(lpDrawItemStruct->itemData));
    if ((lpDrawItemStruct->itemAction & ODA_FOCUS) != 0)
        dc.DrawFocusRect(&item);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const UINT state = lpDrawItemStruct->itemState;
    // Selected wins over disabled when both states are set.
    const int color = (state & ODS_SELECTED) != 0 ? COLOR_HIGHLIGHTTEXT
                      : (state & ODS_DISABLED) != 0 ? COLOR_GRAYTEXT
                                                    : COLOR_WINDOWTEXT;
    const COLORREF oldColor = dc.SetTextColor(GetSysColor(color));
    std::string text;
    GetText(static_cast<int>(lpDrawItemStruct->itemID), text);
    const UINT format = DT_SINGLELINE | DT_VCENTER;
    CRect textRect = item;
    dc.DrawText(text, &textRect, format | DT_CALCRECT);
    dc.DrawText(text, &textRect, format);
    dc.SetTextColor(oldColor);
    dc.SetBkMode(oldMode);
    // The device context belongs to the sender of the draw request; without Detach the CDC would
    // delete it on leaving.
    dc.Detach();
}
