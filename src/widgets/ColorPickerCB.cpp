/*
 * Fills the drop-down once from a colour list and afterwards treats the item data as the colour
 * itself: selection is read from it, searched by it and painted with it.
 */
#include "widgets/ColorPickerCB.h"

#include "foundation/ColorLists.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"

namespace {

constexpr int kSwatchWidth = 24;
constexpr int kInset = 2;

}  // namespace

void CColorPickerCB::Fill(int nPalette)
{
    if (m_bFilled)
        return;
    for (const tagCOLOR_ENTRY& entry : GetColorList(nPalette)) {
        // The colour goes to the index AddString returns, which in a sorted box need not be the
        // last one.
        const int index = AddString(entry.pszName);
        if (index == CB_ERRSPACE || index < 0)
            break;
        SetItemData(index, entry.crColor);
    }
    SetCurSel(0);
    // Set even when the loop stopped early, so a partly filled list is not filled again.
    m_bFilled = TRUE;
}

COLORREF CColorPickerCB::GetSelectedColor() const
{
    const int sel = GetCurSel();
    // GetCurSel is negative without a selection, and CLR_INVALID can't be mistaken for an RGB
    // colour.
    return sel >= 0 ? static_cast<COLORREF>(GetItemData(sel)) : CLR_INVALID;
}

BOOL CColorPickerCB::SetSelectedColor(COLORREF crColor)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (static_cast<COLORREF>(GetItemData(i)) == crColor) {
            SetCurSel(i);
            return TRUE;
        }
    }
    return FALSE;
}

void CColorPickerCB::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    const bool bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const CRect rect(lpDrawItemStruct->rcItem);
    dc.FillSolidRect(&rect, GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    // A negative index means there is no item, for instance with nothing selected; then only the
    // background and a possible focus frame are drawn.
    if (index >= 0) {
        // For a row starting at x = 0 the swatch runs from 2 to 26 and the name begins at 30.
        CRect swatch(rect.left + kInset, rect.top + kInset, rect.left + kInset + kSwatchWidth, rect.bottom - kInset);
        dc.FillSolidRect(&swatch, static_cast<COLORREF>(lpDrawItemStruct->itemData));
        dc.Draw3dRect(&swatch, GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOWTEXT));
        std::string name;
        GetLBText(index, name);
        CRect text(swatch.right + 2 * kInset, rect.top, rect.right, rect.bottom);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        dc.DrawText(name, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if ((lpDrawItemStruct->itemState & ODS_FOCUS) != 0)
        dc.DrawFocusRect(&rect);
    // Gives the borrowed device context back, which the CDC would otherwise delete.
    dc.Detach();
}
