/*
 * Ties each list item to a kind through its item data, so callers work with kinds and never with
 * positions. On creation the box fills itself and selects m_nCurrent; the Fill methods can refill
 * it later, and GetCurPeriod and SetCurPeriod translate between selection and kind.
 */
#include "widgets/ComboBoxPeriod.h"

#include "platform/res/LoadString.h"

BEGIN_MESSAGE_MAP(CComboBoxPeriod, CComboBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int CComboBoxPeriod::OnCreate(LPCREATESTRUCT)
{
    // The base class must finish creating the box before items can be added to it.
    const int result = static_cast<int>(Default());
    if (result == -1)
        return -1;
    FillRange();
    SetCurPeriod(m_nCurrent);
    return result;
}

BOOL CComboBoxPeriod::AddKind(int nKind)
{
    const int index = AddString(LoadString(kNameBase + static_cast<UINT>(nKind)).c_str());
    if (index == CB_ERRSPACE || index < 0)
        return FALSE;
    SetItemData(index, static_cast<DWORD_PTR>(nKind));
    return TRUE;
}

BOOL CComboBoxPeriod::FillRange()
{
    // Adding is part of the loop condition, so the first kind that fails ends the filling.
    for (int kind = m_nLowest; kind <= m_nHighest && AddKind(kind); ++kind) {
    }
    m_bFilled = TRUE;
    return TRUE;
}

void CComboBoxPeriod::FillAll(int nKind)
{
    ResetContent();
    for (int kind = kFirstKind; kind <= kLastKind; ++kind)
        AddKind(kind);
    SetCurPeriod(nKind);
}

void CComboBoxPeriod::FillMasked(WORD wMask)
{
    ResetContent();
    for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
        // Kinds end at 14, so each has its bit in a WORD; a mask of 0x0100 leaves out kind 8.
        if ((wMask & (1u << kind)) == 0)
            AddKind(kind);
    }
    m_bFilled = TRUE;
}

int CComboBoxPeriod::GetCurPeriod()
{
    const int sel = GetCurSel();
    m_nCurrent = sel >= 0 ? static_cast<int>(GetItemData(sel)) : kDay;
    return m_nCurrent;
}

void CComboBoxPeriod::SetCurPeriod(int nKind)
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        if (static_cast<int>(GetItemData(i)) == nKind) {
            SetCurSel(i);
            return;
        }
    }
}
