// COptionListCtrl: one list of the options price pane: a product's option chain as a T, a row per
// strike ascending, the calls' cells left of the strike and the puts' mirrored right of it, in the
// columns of its column set (COptionChainColumns). Its sheet-tab strip holds one tab per series
// of the product and shows the chosen one. Cells are the chain values' texts; prices and changes
// take the scheme's rise, flat and fall colours against the previous close. Refresh repaints only
// the rows whose cells changed. The option data and the chain values must outlive the list.
// User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "options/dialogs/OptionChainColumns.h"
#include "options/dialogs/OptionHeaderCtrl.h"
#include "quotelist/SheetListCtrl.h"

class COptionChainCalc;
class COptionSeries;
class COptionsData;
class CStk;

class COptionListCtrl : public CSheetListCtrl {
    DECLARE_DYNAMIC(COptionListCtrl)

public:
    COptionListCtrl() = default;

    // The owner-drawn report window with its header taken over.
    BOOL CreateList(const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetChain(const COptionsData* pOptions, COptionChainCalc* pCalc);
    // One tab per series of the product, the first shown; an unknown product shows no rows.
    void SetProduct(const std::string& product);
    // The series of that tab; false for no such tab.
    bool ShowSeriesTab(int tab);
    // The tab of the product's series of that month; -1 for none.
    int FindSeriesTab(int month, bool adjusted) const;
    // Selects and shows the row of the contract's strike; false when the series shown lacks it.
    bool SelectContract(const CStk& contract);
    // The set as it is kept (COptionChainColumns::Sanitize); rebuilds the header.
    void SetColumns(const OptionListColumns& columns);
    const OptionListColumns& GetColumns() const { return m_columns; }
    const std::vector<tagCHAIN_COLUMN>& GetChainColumns() const { return m_chain.GetColumns(); }
    COptionHeaderCtrl& GetOptionHeader() { return m_header; }

    // Computes what the chain values have marked, then repaints the rows that changed; their count.
    int Refresh();
    const COptionSeries* GetSeries() const;
    std::string GetCellText(int row, int position) const;
    // The contract of a cell: its side's, the call (else the put) for the strike and the middle
    // column; empty outside the rows.
    StkHandle GetContract(int row, int position) const;
    COLORREF GetCellColor(int row, int position) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    LRESULT OnSheetBlockSelect(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    struct tagSERIES_KEY {
        int nMonth;
        bool bAdjusted;
    };

    const StkHandle* ContractAt(int row, const tagCHAIN_COLUMN& column) const;
    // What a row shows, cell by cell; a row is repainted when it differs from the last one.
    std::string RowPicture(int row) const;
    void ResetRows();

    COptionHeaderCtrl m_header;
    const COptionsData* m_pOptions = nullptr;
    COptionChainCalc* m_pCalc = nullptr;
    std::string m_strProduct;
    std::vector<tagSERIES_KEY> m_tabs;
    int m_nTab = -1;
    OptionListColumns m_columns = COptionChainColumns::Sanitize({});
    COptionChainColumns m_chain{m_columns};
    std::vector<std::string> m_painted;  // the rows' pictures as last painted
    CFont m_font;
};
