// CMarketCB: a combo box of the store's market names (the custom index market left out), in
// market order, item data the market index. User-interface thread only.
#pragma once

#include "platform/ui/ComboBox.h"

class CStkData;

class CMarketCB : public CComboBox {
public:
    explicit CMarketCB(CStkData* pStore = nullptr) : m_pStore(pStore) {}

    // Makes the box and lists the markets.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Lists the markets (a box of a template calls it once it is bound).
    void FillMarkets();

private:
    CStkData* m_pStore;
};
