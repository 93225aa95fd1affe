#include "formulas/FncListCtrl.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "formulas/FmlTreeWnd.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "foundation/ProgramObject.h"
#include "foundation/SharedImages.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/UiMessageMap.h"

IMPLEMENT_DYNAMIC(CFncListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CFncListCtrl, CListCtrl)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFO, OnGetDispInfo)
END_MESSAGE_MAP()

void CFncListCtrl::Init()
{
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    if (CImageList* images = GetSharedSmallImages())
        SetImageList(images, LVSIL_SMALL);
    CRect client;
    GetClientRect(&client);
    const int w = (client.Width() - 16) / 10;
    InsertColumn(0, "名稱", LVCFMT_LEFT, 4 * w);
    InsertColumn(1, "說明", LVCFMT_LEFT, 4 * w + 10);
    InsertColumn(2, "加密", LVCFMT_LEFT, 2 * w - 10);
    m_nPreselected = -1;
    if (m_bWholeLibrary == 0)
        if (const CFormulaTree* library = CProgramObject<CFormulaTree>::Get())
            if (const CFormulaType* type = library->GetType(m_nType))
                FillType(*type, m_nType);
    if (m_nPreselected >= 0)
        EnsureVisible(m_nPreselected, FALSE);
}

void CFncListCtrl::SetLibrary(CFormulaTree* library)
{
    m_bWholeLibrary = 1;
    m_pLibrary = library;
    for (int type = 0; library != nullptr && type < FML_KIND_COUNT; ++type)
        FillType(*library->GetType(type), type);
}

void CFncListCtrl::FillType(const CFormulaType& type, int typeNumber)
{
    (void)typeNumber;  // the rows' pictures come from the formulas' own kinds
    for (int i = 0; i < type.GetSize(); ++i) {
        CFormula* formula = type.GetFormula(i);
        if (formula == nullptr)
            continue;
        const auto* indicator = dynamic_cast<const CIndicator*>(formula);
        if (m_bOverlayOnly != 0 && indicator != nullptr && indicator->m_bOverlay == 0)
            continue;
        // At the formula's index in its type: a later type's rows come first.
        const int row = InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, i, LPSTR_TEXTCALLBACK, 0, 0,
                                   CFmlTreeWnd::FormulaImage(*formula), reinterpret_cast<LPARAM>(formula));
        if (row < 0)
            continue;
        SetItemText(row, 1, LPSTR_TEXTCALLBACK);
        SetItemText(row, 2, LPSTR_TEXTCALLBACK);
        if (formula == m_pCurFormula && m_nPreselected < 0) {
            SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            m_nPreselected = row;
        }
    }
}

CFormula* CFncListCtrl::GetSelectedFormula()
{
    const int row = GetNextItem(-1, LVNI_SELECTED);
    m_pCurFormula = row >= 0 ? reinterpret_cast<CFormula*>(GetItemData(row)) : nullptr;
    return m_pCurFormula;
}

const char* CFncListCtrl::ProtectionText(const CFormula& formula)
{
    if (formula.m_strSource.empty())
        return "完全";
    return formula.m_nPasswordHash != 0 ? "密碼" : "";
}

void CFncListCtrl::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    *pResult = 1;
    const auto* formula = reinterpret_cast<const CFormula*>(GetItemData(item.iItem));
    if ((item.mask & LVIF_TEXT) == 0 || formula == nullptr || item.pszText == nullptr || item.cchTextMax <= 0)
        return;
    const std::string text = item.iSubItem == 0 ? formula->m_strName
        : item.iSubItem == 1                    ? formula->m_strDescription
                                                : ProtectionText(*formula);
    size_t n = std::min(text.size(), static_cast<size_t>(item.cchTextMax - 1));
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;  // cut at a character boundary
    std::memcpy(item.pszText, text.data(), n);
    item.pszText[n] = '\0';
}
