/*
 * Shows markets, then optionally securities, as check rows whose item data is a plain pointer. The
 * row image tells the two kinds apart, and a remembered row number lets callers step through the
 * ticked rows. FillMarkets starts the list afresh and comes before the two check methods.
 */
#include "BaseObject/dialogs/MarketSeleListCtrl.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"

namespace {

constexpr int kStkImage = 0;
constexpr int kMarketImage = 1;

}  // namespace

void CMarketSeleListCtrl::FillMarkets(int checkAll, int customOnly)
{
    DeleteAllItems();
    // Released only after the rows holding pointers to these securities are gone.
    m_stks.clear();
    m_nMarketRows = 0;
    m_nLast = -1;
    CStkData* store = m_pStore ? m_pStore : GetStkData();
    if (!store) return;
    for (int i = 0; i < store->GetMarketArraySize(); ++i) {
        CStkMarket* market = store->GetMarket(i);
        if (!market) continue;
        if (customOnly && !market->IsCustom()) continue;
        const int row = InsertItem(m_nMarketRows, market->GetName().c_str(), kMarketImage);
        SetItemData(row, reinterpret_cast<DWORD_PTR>(market));
        SetCheck(row, checkAll ? TRUE : FALSE);
        ++m_nMarketRows;
    }
}

void CMarketSeleListCtrl::CheckMarkets(const std::string& codes)
{
    for (int i = 0; i < GetItemCount(); ++i) {
        if (!IsMarketRow(i)) continue;
        const auto* market = reinterpret_cast<const CStkMarket*>(GetItemData(i));
        // This only removes ticks, so the wanted markets must have been ticked before, as
        // FillMarkets does with checkAll.
        if (codes.find(market->GetMarketCode()) == std::string::npos) SetCheck(i, FALSE);
    }
}

void CMarketSeleListCtrl::CheckStks(const StkArray& stks)
{
    for (int i = 0; i < m_nMarketRows && i < GetItemCount(); ++i) SetCheck(i, FALSE);
    for (const StkHandle& stk : stks) {
        if (!stk) continue;
        // The item data does not own the security; this handle keeps it alive while its row
        // exists.
        m_stks.push_back(stk);
        const int row = InsertItem(GetItemCount(), stk->GetName().c_str(), kStkImage);
        SetItemData(row, reinterpret_cast<DWORD_PTR>(stk.get()));
        SetCheck(row, TRUE);
    }
}

bool CMarketSeleListCtrl::IsMarketRow(int nRow) const
{
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = nRow;
    return GetItem(&item) && item.iImage != kStkImage;
}

DWORD_PTR CMarketSeleListCtrl::CheckedFrom(int nRow, bool& isSecurity)
{
    isSecurity = false;
    for (int i = nRow; i < GetItemCount(); ++i) {
        if (!GetCheck(i)) continue;
        m_nLast = i;
        isSecurity = !IsMarketRow(i);
        return GetItemData(i);
    }
    // Parks the walk at the end, so further next calls find nothing unless rows are added.
    m_nLast = GetItemCount();
    return 0;
}

DWORD_PTR CMarketSeleListCtrl::GetFirstChecked(bool& isSecurity)
{
    return CheckedFrom(0, isSecurity);
}

DWORD_PTR CMarketSeleListCtrl::GetNextChecked(bool& isSecurity)
{
    // Directly after a fill the last row is -1, so this starts at row 0.
    return CheckedFrom(m_nLast + 1, isSecurity);
}
