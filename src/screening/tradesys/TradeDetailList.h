// CTradeDetailList: the rows of the trade-detail window in trade mode, the trades of one or more
// trading-system series one after another (each series as many rows as it has trades), with the
// cell texts, icons, colours and the summary line the window shows; and the cell texts of a
// success-rate test's single signals. The window asks for the texts on demand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"
#include "screening/ExplResults.h"

class CStk;
class CTradeSeries;
struct tagTRADE_ITEM;

class CTradeDetailList {
public:
    enum : int { kImageGain = 8, kImageLoss = 9, kImageNeither = 10 };
    static constexpr int kColumns = 8;

    // Not owned; the window's owner keeps them while the window shows them.
    void SetSeries(std::vector<CTradeSeries*> series) { m_aSeries = std::move(series); }
    // Rows and summary anew; openTradeMode is the option "未完成的收益".
    void Refresh(int openTradeMode);

    int GetRowCount() const { return static_cast<int>(m_aRows.size()); }
    // Columns: security name, kind, entry date, entry price, and, once closed, exit date, exit
    // price, exit reason and profit.
    std::string GetText(int row, int column) const;
    int GetImage(int row) const;
    COLORREF GetTextColour(int row) const;
    const std::string& GetSummary() const { return m_strSummary; }
    // The row's security and entry time, for its day chart; false when either is missing.
    bool GetChartTarget(int row, std::shared_ptr<CStk>& spStk, int& tEntry) const;

    // The text of an exit's signal bits.
    static std::string ExitReasonText(int flags);
    // Column 0 signal date, and when the entry price is above 0.0001: entry date, entry price,
    // profit 1 and 2, highest, lowest and last price.
    static std::string SignalText(const tagEXPL_ENTER_DETAIL& detail, int column);

private:
    struct tagROW {
        const CTradeSeries* pSeries;
        int nTrade;
    };
    const tagTRADE_ITEM* TradeOf(int row) const;

    std::vector<CTradeSeries*> m_aSeries;
    std::vector<tagROW> m_aRows;
    std::string m_strSummary;
};
