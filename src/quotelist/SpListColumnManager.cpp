/*
 * Keeps column records (caption, format, width, flags) apart from the visible order, which is a
 * plain list of ids and may name ids that have no record. Layouts are loaded into that order and
 * the record widths and saved from them; ApplyToList builds the list's columns from the same
 * state, and ReadFromHeader takes order and widths back. Loading a layout does not touch the
 * control, so ApplyToList has to follow before the list shows it. Widths sit in the records, which
 * all layouts share, so a layout must be saved before the next one is loaded.
 */
#include "quotelist/SpListColumnManager.h"

#include <algorithm>

#include "platform/base/CodePage.h"
#include "platform/ui/ListCtrl.h"
#include "quotelist/QuoteColumnIds.h"
#include "quotelist/SpListHeaderCtrl.h"

namespace {

constexpr size_t kColumnTextBytes = 79;

std::string ColumnText(const char* text)
{
    return text != nullptr ? CutToCp950Length(text, kColumnTextBytes) : std::string();
}

}  // namespace

int CSpListColumnManager::AddColumn(int id, const char* caption, const char* text2, int format, int width, int flags,
                                    int extra, const char* text3)
{
    // A duplicate id is not refused: the second record is stored, but lookups by id stop at the
    // first.
    CStkColumn& column = m_columns.emplace_back();
    column.id = id;
    column.format = format;
    column.width = width;
    column.extra = extra;
    column.flags = flags;
    column.caption = ColumnText(caption);
    column.text2 = ColumnText(text2);
    column.text3 = ColumnText(text3);
    return GetColumnCount() - 1;
}

int CSpListColumnManager::FindColumn(int id) const
{
    const auto it = std::find_if(m_columns.begin(), m_columns.end(), [id](const CStkColumn& c) { return c.id == id; });
    return it == m_columns.end() ? -1 : static_cast<int>(it - m_columns.begin());
}

CSpListColumnManager::CStkColumn* CSpListColumnManager::FindRecord(int id)
{
    const int index = FindColumn(id);
    return index < 0 ? nullptr : &m_columns[static_cast<size_t>(index)];
}

int CSpListColumnManager::FindInOrder(int id) const
{
    const auto it = std::find(m_order.begin(), m_order.end(), id);
    return it == m_order.end() ? -1 : static_cast<int>(it - m_order.begin());
}

bool CSpListColumnManager::SetColumnOrder(int count, const int* ids)
{
    // Cleared before the arguments are checked, so null ids empty the order as well.
    m_order.clear();
    if (count < 1 || ids == nullptr) return false;
    m_order.assign(ids, ids + count);
    return true;
}

bool CSpListColumnManager::ApplyToList(CListCtrl& list)
{
    CHeaderCtrl* header = list.GetHeaderCtrl();
    if (header == nullptr) return false;
    // Null for a plain header: the columns are still built, but no flags are handed over.
    auto* spHeader = dynamic_cast<CSpListHeaderCtrl*>(header);
    // Counted before inserting. With 3 old columns and 2 new ones, the new go in at 3 and 4, and
    // three deletions at 0 bring them to 0 and 1.
    const int oldCount = header->GetItemCount();
    header->SetRedraw(FALSE);
    list.SetRedraw(FALSE);
    // The new columns go after the old ones, which then leave from the front.
    int inserted = 0;
    for (int id : m_order) {
        const int index = FindColumn(id);
        if (index < 0) continue;
        CStkColumn& record = m_columns[static_cast<size_t>(index)];
        // The id travels as the sub-item number, from which CSpListCtrl::GetColumnId reads it
        // back.
        LVCOLUMN column{LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM, record.format | LVCFMT_COL_HAS_IMAGES,
                        record.width, record.caption.data(), 0, id, 0, 0};
        list.InsertColumn(oldCount + inserted++, &column);
        if (spHeader != nullptr) spHeader->AddColumnFlags(id, record.flags);
    }
    for (int i = 0; i < oldCount; ++i) list.DeleteColumn(0);
    // Marked after the deletions, because until then the new columns stand oldCount places too far
    // right.
    ApplySortMark(list);
    header->SetRedraw(TRUE);
    list.SetRedraw(TRUE);
    header->Invalidate(TRUE);
    return true;
}

void CSpListColumnManager::ApplySortMark(CListCtrl& list) const
{
    auto* header = dynamic_cast<CSpListHeaderCtrl*>(list.GetHeaderCtrl());
    if (header == nullptr || m_nSortColumnId == -1) return;
    const int position = FindInOrder(m_nSortColumnId);
    header->SetSortPosition(position);
    if (position >= 0) header->SetAscendingBit(position, m_nSortDirection == 1);
}

bool CSpListColumnManager::ReadFromHeader(CListCtrl& list)
{
    CHeaderCtrl* header = list.GetHeaderCtrl();
    if (header == nullptr) return false;
    const int count = header->GetItemCount();
    m_order.assign(static_cast<size_t>(count), 0);
    // Runs from the right, so if an id occurs twice, the leftmost column's width is the one that
    // stays in the record.
    for (int i = count - 1; i >= 0; --i) {
        HDITEM item{HDI_WIDTH | HDI_LPARAM, 0, nullptr, nullptr, 0, 0, 0, 0, 0};
        header->GetItem(i, &item);
        const int id = static_cast<int>(item.lParam);
        m_order[static_cast<size_t>(i)] = id;
        if (CStkColumn* record = FindRecord(id)) record->width = item.cxy;
    }
    return true;
}

void CSpListColumnManager::LoadLayout(const ColumnLayout& layout)
{
    m_order.clear();
    // Stray widths belong to the layout being loaded. Entries {5, 60} and {999, 40}, with no
    // record for 999, give the order 5, 999, put 60 into record 5 and keep 40 here for SaveLayout.
    m_strayWidths.clear();
    for (const tagLISTHEADERLAYOUT& entry : layout) {
        m_order.push_back(entry.nKey);
        if (CStkColumn* record = FindRecord(entry.nKey))
            record->width = entry.nWidth;
        else
            m_strayWidths.push_back(entry);
    }
}

void CSpListColumnManager::SaveLayout(ColumnLayout& layout) const
{
    if (m_order.empty()) return;
    layout.resize(m_order.size());
    for (size_t i = 0; i < m_order.size(); ++i) {
        const int id = m_order[i];
        const int index = FindColumn(id);
        // Stays 0 for an id with neither a record nor a stray width, such as one set through
        // SetColumnOrder.
        int width = 0;
        if (index >= 0) {
            width = m_columns[static_cast<size_t>(index)].width;
        } else {
            const auto stray = std::find_if(m_strayWidths.begin(), m_strayWidths.end(),
                                            [id](const tagLISTHEADERLAYOUT& e) { return e.nKey == id; });
            if (stray != m_strayWidths.end()) width = stray->nWidth;
        }
        layout[i] = tagLISTHEADERLAYOUT{id, width};
    }
}

void CSpListColumnManager::LoadLayoutSet(const ColumnLayout* itemLayouts, ColumnLayout* viewLayouts)
{
    for (int set = 0; set < kColumnSets; ++set) {
        LoadLayout(itemLayouts[set]);
        SaveLayout(viewLayouts[set]);
    }
    // The loop leaves the last set's order and widths behind, so set 0 is loaded once more.
    LoadLayout(itemLayouts[0]);
}

void CSpListColumnManager::StoreLayoutSet(ColumnLayout* itemLayouts, const ColumnLayout* viewLayouts)
{
    // Counts down so that set 0 is loaded last and remains the manager's state. The manager's own
    // order and widths are overwritten on the way, so they must already be in viewLayouts.
    for (int set = kColumnSets - 1; set >= 0; --set) {
        LoadLayout(viewLayouts[set]);
        SaveLayout(itemLayouts[set]);
    }
}
