/*
 * Fills the chooser from the caller's column list and writes the chosen order back on OK. Id 0
 * marks the middle column, which is kept out of both lists and put back at the end.
 */
#include "options/OptionsListColumnDlg.h"

#include <algorithm>
#include <set>

void COptionsListColumnDlg::FillLists()
{
    if (m_pColumns == nullptr) return;
    std::set<int> applied;
    for (const tagOPTION_LIST_COLUMN& column : *m_pColumns) {
        if (column.nId == 0) continue;
        AddApplied(GetOptionColumnCaption(column.nId), column.nId);
        applied.insert(column.nId);
    }
    for (int id = kOptionColumnFirstId; id <= kOptionColumnLastId; ++id) {
        const std::string caption = GetOptionColumnCaption(id);
        if (!caption.empty() && applied.count(id) == 0) AddAvailable(caption, id);
    }
}

void COptionsListColumnDlg::OnOK()
{
    if (m_pColumns != nullptr) {
        OptionListColumns& columns = *m_pColumns;
        // The last entry is taken for the middle column, so the list must come in with it at the
        // end; an empty list gets a new one.
        const tagOPTION_LIST_COLUMN middle = columns.empty() ? tagOPTION_LIST_COLUMN{0, kOptionColumnWidth} : columns.back();
        OptionListColumns old = columns;
        std::stable_sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.nId < b.nId; });
        columns.clear();
        for (int id : GetAppliedIds()) {
            // Widths are looked up in the copy, since the list itself is already cleared.
            const auto it = std::find_if(old.begin(), old.end(), [id](const auto& c) { return c.nId == id; });
            columns.push_back(it != old.end() ? *it : tagOPTION_LIST_COLUMN{id, kOptionColumnWidth});
        }
        columns.push_back(middle);
    }
    EndDialog(IDOK);
}
