// CTickListDlg: the window with the day's trades of one security, tick by tick (time, best bid
// and ask, price, direction, volume, running total and whether the trade was buyer- or
// seller-initiated, for futures how it moved the open interest), filtered to big orders on
// request, or its price/volume table (total, buyer- and seller-initiated volume per price with
// bars of stars). Both lists ask only for their visible rows; the window keeps their data. One
// object serves the whole run: the chart commands open it (Open), the main frame refreshes it
// with each batch holding its security and releases it at shut-down (the registration in
// TickListRegistration.cpp). The big-order switch and the lower limit are shared by every
// opening of the run. User-interface thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "BaseObject/StkArray.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/ModelessDialog.h"

class CPriceVolData;
class CStkTickData;

// One row of the tick list: a trade with the price before it (the previous close for the first),
// for a contract with open interest the interest before it, its volume, its amount (or the
// interest after it), the running volume (an index: amount / 10000), the best bid and ask
// after it and its side.
struct tagTICK_ROW {
    time32_t time;
    float fOpen;   // the price before the trade
    float fHigh;   // open interest before the trade (contracts with open interest), else the price
    float fPrice;
    float fVolume;
    float fAmount;
    float fTotal;
    float fBid;
    float fAsk;
    bool bBuyer;
};

class CTickListDlg : public CModelessDialog {
public:
    enum EMode : int { kDetails = 0, kPriceVol = 1 };
    static constexpr UINT kMaxLowerLimit = 99999;

    explicit CTickListDlg(CWnd* pParent);
    ~CTickListDlg() override;

    // The chart view's command (33142 trade details, 33143 price/volume) on its security:
    // nothing in browse mode, while the window is open, or for price/volume of an index. The
    // object is made on first use with pMainWnd as its parent.
    static void Open(CWnd* pMainWnd, const StkHandle& stk, UINT nCommand, bool bBrowse);
    // The program's window object, null before the first opening.
    static CTickListDlg* GetInstance();
    // A quote batch: refreshes the open window when its security is in it.
    static void RefreshChanged(const StkArray& changed);
    // Shut-down: the window and the object go.
    static void ReleaseInstance();
    // The shared big-order switch and lower limit (trading units, 1..99999).
    static BOOL& FilterSwitch();
    static UINT& LowerLimit();

    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    void SetStock(const StkHandle& stk);
    const StkHandle& GetStock() const { return m_stk; }
    // Rebuilds the rows, the table and the totals from the security's ticks of the day (in
    // history recall up to the recall time).
    void LoadData();
    // LoadData, then both lists and the summary line; the rows stay where they are while the
    // window is pinned, else the last one is scrolled into view.
    void Refresh();
    void UpdateSummary();
    // The rows that pass the limits and the big buy and sell volumes; a day of fewer than three
    // ticks leaves them as they were.
    void BuildBigOrderList();
    UINT GetUpperLimit() const { return m_nUpperLimit; }

    // The rows the tick list shows, and the texts and text colours of both lists' cells.
    int GetTickRowCount() const;
    const tagTICK_ROW& GetTickRow(int nRow) const;
    std::string TickCellText(int nRow, int nCol) const;
    std::string PriceVolCellText(int nRow, int nCol) const;
    COLORREF TickCellColor(int nRow, int nCol) const;
    COLORREF PriceVolCellColor(int nRow) const;
    const CPriceVolData& GetPriceVolData() const { return *m_pPriceVol; }
    // The list of the mode as tab-separated text with CR LF line ends, as Copy puts it on the
    // clipboard.
    std::string ListText() const;
    CListCtrl& GetTickList() { return m_tickList; }
    CListCtrl& GetPriceVolList() { return m_priceVolList; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnFilterClicked();
    void OnCopyClicked();
    void OnLowerChange();
    void OnUpperChange();
    void OnLowerKillFocus();
    void OnSize(UINT nType, int cx, int cy);

private:
    DECLARE_MESSAGE_MAP()

    bool IsOpenInterest() const { return m_bOpenInterest; }
    bool ShowsOpenClose() const;
    // Fills the rows from the first on; the number of rows made.
    size_t MakeRows(const CStkTickData& ticks);
    void ShowBigOrderTotals();
    void InsertColumns();
    void SetListCounts();
    void SetCaption();
    void LayoutLists(int cx, int cy);
    void PlaceBeside(int nID, int nLeftOfID, int nTopOfID);
    std::string FormatListPrice(float price) const;
    std::string ContentText(const tagTICK_ROW& row) const;
    std::string StarBar(float value) const;

    int m_nMode = kDetails;
    StkHandle m_stk;
    bool m_bOpenInterest = false;
    bool m_bIndex = false;
    std::vector<tagTICK_ROW> m_rows;
    // Copies: a short day leaves them as they were.
    std::vector<tagTICK_ROW> m_bigRows;
    std::unique_ptr<CPriceVolData> m_pPriceVol;
    float m_fMaxLevelVolume = 0;
    float m_fMaxLevelPrice = 0;
    float m_fBigBuy = 0;
    float m_fBigSell = 0;
    float m_fBuyVolume = 0;
    float m_fSellVolume = 0;
    std::string m_strPriceFormat;
    int m_nCharWidth = 8;
    int m_nTickListWidth = 0;
    int m_nPriceVolWidth = 0;
    int m_nListTop = 0;
    UINT m_nUpperLimit = 0;
    bool m_bReady = false;
    CListCtrl m_tickList;
    CListCtrl m_priceVolList;
};
