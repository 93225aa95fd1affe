/*
 * Fills a combo box from the given store or, without one, the program's store, and leaves it empty
 * when there is neither.
 */
#include "BaseObject/dialogs/MarketCB.h"

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"

BOOL CMarketCB::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (!CComboBox::Create(dwStyle, rect, pParentWnd, nID)) return FALSE;
    FillMarkets();
    return TRUE;
}

void CMarketCB::FillMarkets()
{
    ResetContent();
    CStkData* store = m_pStore ? m_pStore : GetStkData();
    if (!store) return;
    for (int i = 0; i < store->GetMarketArraySize(); ++i) {
        const CStkMarket* market = store->GetMarket(i);
        if (!market || store->IsCustomIndexMarket(i)) continue;
        const int item = AddString(market->GetName().c_str());
        // Skipped markets make box positions and market indexes differ, so the index travels with
        // the item.
        SetItemData(item, static_cast<DWORD_PTR>(i));
    }
}
