#include "widgets/PenComboBox.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"

void CPenComboBox::Fill(COLORREF crSelectedBack, COLORREF crSelectedLine, const std::vector<tagITEM>& items)
{
    if (m_bFilled)
        return;
    m_crSelectedBack = crSelectedBack;
    m_crSelectedLine = crSelectedLine;
    for (const tagITEM& item : items) {
        const int index = AddString(item.text.c_str());
        if (index >= 0)
            SetItemData(index, static_cast<DWORD_PTR>(item.nValue));
    }
    m_bFilled = TRUE;
    SetCurSel(0);
}

int CPenComboBox::GetCurValue() const
{
    const int sel = GetCurSel();
    return sel >= 0 ? static_cast<int>(GetItemData(sel)) : 1;
}

int CPenComboBox::SelectValue(int nValue)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (static_cast<int>(GetItemData(i)) == nValue) {
            SetCurSel(i);
            return i;
        }
    }
    return -1;
}

void CPenComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    const bool bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const COLORREF crBack = bSelected ? m_crSelectedBack : GetSysColor(COLOR_WINDOW);
    const COLORREF crLine = bSelected ? m_crSelectedLine : GetSysColor(COLOR_WINDOWTEXT);
    const CRect rect(lpDrawItemStruct->rcItem);
    dc.SetBkColor(crBack);
    dc.FillSolidRect(&rect, crBack);
    if ((lpDrawItemStruct->itemState & ODS_FOCUS) != 0)
        dc.DrawFocusRect(&rect);
    if (static_cast<int>(lpDrawItemStruct->itemID) != -1)
        DrawLine(dc, static_cast<int>(lpDrawItemStruct->itemID), rect, crLine);
    dc.Detach();
}
