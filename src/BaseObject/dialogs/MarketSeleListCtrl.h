// CMarketSeleListCtrl: the check-box list of the data manager's pages: one row per market of the
// store (image 1, item data the CStkMarket*), optionally followed by chosen securities (image 0,
// item data the CStk*, kept alive by the list). GetFirstChecked and GetNextChecked walk the
// ticked rows. User-interface thread only; the store's markets outlive the list.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/ui/ListCtrl.h"

class CStkData;

class CMarketSeleListCtrl : public CListCtrl {
public:
    // The store whose markets are listed (null: the program's).
    explicit CMarketSeleListCtrl(CStkData* pStore = nullptr) : m_pStore(pStore) {}

    // One row per market; customOnly keeps those without a configuration or whose
    // configuration has the custom mark; checkAll ticks every row.
    void FillMarkets(int checkAll, int customOnly);
    // Unticks every row whose market code does not occur in the text ("TW;TO").
    void CheckMarkets(const std::string& codes);
    // Unticks the market rows, then appends one ticked row per security.
    void CheckStks(const StkArray& stks);
    // The item data of the first, or of the next ticked row after the one returned last; 0 when
    // there is none. isSecurity: the row is a security's.
    DWORD_PTR GetFirstChecked(bool& isSecurity);
    DWORD_PTR GetNextChecked(bool& isSecurity);

private:
    DWORD_PTR CheckedFrom(int nRow, bool& isSecurity);
    bool IsMarketRow(int nRow) const;

    CStkData* m_pStore;
    int m_nMarketRows = 0;
    int m_nLast = -1;
    StkArray m_stks;
};
