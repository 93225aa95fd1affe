// CQuoteTable: the column sets with their saved layouts, the quotes of a past period and the
// title.
#include <ctime>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkBlock.h"
#include "app/GlobalSettings.h"
#include "app/LayoutItem.h"
#include "foundation/ProgramObject.h"
#include "foundation/TimeHelpers.h"
#include "quotelist/QuoteColumnTable.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/QuoteTableList.h"

namespace {

std::string FormatDate(time32_t t, const char* format)
{
    std::tm tm{};
    char text[32] = "";
    if (LocalTime32(t, &tm)) std::strftime(text, sizeof text, format, &tm);
    return text;
}

}  // namespace

void CQuoteTable::SwitchColumnSet(int set)
{
    CSpListColumnManager* manager = m_list.GetColumnManager();
    if ((set == m_nColumnSet && set != kCustomColumnSet) || manager == nullptr) return;
    m_list.ResetColumnScroll();
    if (m_nColumnSet >= 0) {
        m_list.SaveColumnLayout();  // the widths the user dragged
        manager->SaveLayout(m_layouts[m_nColumnSet]);
    }
    m_nColumnSet = set >= 0 && set < kColumnSets ? set : 0;
    ApplyDefaultOrSavedColumns();
    m_list.ApplyColumns();
    UpdateTitle();
}

void CQuoteTable::ApplyDefaultOrSavedColumns()
{
    CSpListColumnManager& manager = *m_list.GetColumnManager();
    const ColumnLayout& saved = m_layouts[m_nColumnSet];
    if (!saved.empty()) {
        manager.LoadLayout(saved);
        return;
    }
    const std::vector<int> order = GetDefaultColumnOrder(m_nColumnSet);
    manager.SetColumnOrder(static_cast<int>(order.size()), order.data());
}

void CQuoteTable::SaveColumnLayouts(CLayoutItem& item)
{
    CSpListColumnManager* manager = m_list.GetColumnManager();
    if (manager == nullptr) return;
    m_list.TrimFixedColumns();
    m_list.ResetColumnScroll();
    SwitchColumnSet(0);
    m_list.SaveColumnLayout();
    manager->SaveLayout(m_layouts[0]);
    manager->StoreLayoutSet(item.m_arrColumns.data(), m_layouts);
}

// A basic set from a saved window keeps no indicator-sort or unused quote ids and starts with
// the mark, code and name.
void CQuoteTable::CleanRestoredBasicLayout(ColumnLayout& layout)
{
    for (size_t i = layout.size(); i-- > 0;) {
        const int id = layout[i].nKey;
        if (IsInRange(id, kColFirstSortValue, kColLastSortValue) || IsInRange(id, 55, 99) || (i >= kFixedColumns && id < kFixedColumns))
            layout.erase(layout.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = 0; i < layout.size() && i < kFixedColumns; ++i) layout[i].nKey = static_cast<int>(i);
}

void CQuoteTable::LoadColumnLayouts(const CLayoutItem& item)
{
    SwitchColumnSet(0);
    CSpListColumnManager* manager = m_list.GetColumnManager();
    if (manager == nullptr || item.m_arrColumns[0].size() <= kFixedColumns) return;
    std::array<ColumnLayout, kLayoutColumnSets> layouts = item.m_arrColumns;
    CleanRestoredBasicLayout(layouts[0]);
    manager->LoadLayoutSet(layouts.data(), m_layouts);
    manager->SetFixedCount(kFixedColumns);
    m_list.ApplyColumns();
    if (item.m_nListSheet >= 0 && item.m_nListSheet < kColumnSets) SwitchColumnSet(item.m_nListSheet);
    if (item.m_pBlock != nullptr) ShowBlock(item.m_pBlock);
}

void CQuoteTable::RememberSort() const
{
    CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get();
    if (settings == nullptr) return;
    int direction = 0;
    settings->DefaultStkSort = m_list.GetSortState(&direction);
    settings->DefaultStkSortAsc = direction != 0 ? 1 : 0;
}

void CQuoteTable::RestoreRememberedSort()
{
    const CGlobalSettings* settings = CProgramObject<CGlobalSettings>::Get();
    const CSpListColumnManager* manager = m_list.GetColumnManager();
    if (settings == nullptr || manager == nullptr || settings->DefaultStkSort < 0 ||
        manager->FindColumn(settings->DefaultStkSort) < 0)
        return;
    m_list.SortByColumn(settings->DefaultStkSort, settings->DefaultStkSortAsc != 0 ? 1 : 0, TRUE);
}

void CQuoteTable::SetHistoryRange(bool on, time32_t start, time32_t end)
{
    m_bHistory = on;
    if (start != 0) m_tPeriodStart = start;
    if (end != 0) m_tPeriodEnd = end;
    UpdateTitle();
    m_list.SetHistoryMode(on ? 1 : 0);
    OnStkReload(0, 0);
}

void CQuoteTable::SetHistoryPeriod(time32_t start, time32_t end, int dayCount, bool useTicks)
{
    if (m_rows.empty() || m_pBlock == nullptr) return;
    m_tPeriodStart = start;
    m_tPeriodEnd = end;
    if (m_pBlock->CalcHisPeriodQuotes(start, end, dayCount, useTicks)) SetHistoryRange(true, 0, 0);
}

std::string CQuoteTable::BuildTitle() const
{
    const CStkBlock* block = m_pBlock != nullptr ? m_pBlock : nullptr;
    std::string title = m_strCaption + "-" + (block != nullptr ? block->GetName() : std::string()) + "-" +
                        GetColumnSetName(m_nColumnSet);
    if (!m_bHistory || (m_nColumnSet != 0 && m_nColumnSet != kCustomColumnSet)) return title;
    if (CompareTimeInCycle(m_tPeriodStart, m_tPeriodEnd, PERIOD_DAY, 0) != 0)
        return title + FormatDate(m_tPeriodStart, "(%Y/%m/%d") + " - " + FormatDate(m_tPeriodEnd, "%Y/%m/%d)");
    return title + FormatDate(m_tPeriodEnd, " (%Y/%m/%d)");
}

void CQuoteTable::UpdateTitle()
{
    m_strTitle = BuildTitle();
    if (m_titleHandler) m_titleHandler(m_strTitle);
}
