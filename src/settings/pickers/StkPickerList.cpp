#include "settings/pickers/StkPickerList.h"

#include <cstdio>

#include "BaseObject/Stk.h"
#include "platform/ui/CtrlMessageMap.h"

namespace {

constexpr int kCodeColumn = 0;
constexpr int kCodeWidth = 70;
constexpr int kNameWidth = 100;

}  // namespace

BEGIN_MESSAGE_MAP(CStkPickerList, CListCtrl)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFO, OnGetDispInfo)
END_MESSAGE_MAP()

void CStkPickerList::AddColumns()
{
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    InsertColumn(0, "代碼", LVCFMT_LEFT, kCodeWidth);
    InsertColumn(1, "名稱", LVCFMT_LEFT, kNameWidth);
}

void CStkPickerList::ShowStks(StkArray stks)
{
    m_stks = std::move(stks);
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SetItemCount(static_cast<int>(m_stks.size()));
    Invalidate();
}

std::vector<int> CStkPickerList::GetSelectedRows() const
{
    std::vector<int> rows;
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED)) rows.push_back(row);
    return rows;
}

StkArray CStkPickerList::GetSelectedStks() const
{
    StkArray stks;
    for (const int row : GetSelectedRows())
        if (row < static_cast<int>(m_stks.size())) stks.push_back(m_stks[static_cast<size_t>(row)]);
    return stks;
}

void CStkPickerList::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0 || item.iItem < 0 || item.iItem >= static_cast<int>(m_stks.size())) return;
    const CStk& stk = *m_stks[static_cast<size_t>(item.iItem)];
    const std::string& text = item.iSubItem == kCodeColumn ? stk.GetCode() : stk.GetName();
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
}
