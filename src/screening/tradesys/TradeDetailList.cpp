/*
 * Flattens the trades of several series into one row list and answers the window's questions about
 * a row from it. Refresh builds the list and the summary after SetSeries; until then the texts
 * reflect the earlier state. A row holds a series pointer and a trade index, not a copy, so the
 * trade lists must stay in place and unchanged until the next Refresh. The per-row getters reach
 * their trade through TradeOf, which also does the range check for them.
 */
#include "screening/tradesys/TradeDetailList.h"

#include <cfloat>

#include "BaseObject/Stk.h"
#include "formulas/TradeItem.h"
#include "formulas/TradeSystem.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "screening/tradesys/TradeDate.h"
#include "screening/tradesys/TradeSeries.h"

namespace {

constexpr UINT IDS_TRADES_SUMMARY = 64955;
constexpr UINT IDS_DATE_FORMAT = 62402;
constexpr UINT IDS_LONG_EXIT = 63302;
constexpr UINT IDS_SHORT_EXIT = 63304;
constexpr UINT IDS_LONG_STOP = 63305;
constexpr UINT IDS_SHORT_STOP = 63306;
constexpr const char* kHalvedNote = " 最後一組測試未完成,收益減半";
constexpr const char* kSignalDateFormat = "%y/%m/%d";

std::string Price(float value) { return FormatStdString("%.2f", static_cast<double>(value)); }
std::string Percent(float value, const char* format) { return FormatStdString(format, static_cast<double>(value)); }

}  // namespace

void CTradeDetailList::Refresh(int openTradeMode)
{
    m_aRows.clear();
    m_strSummary.clear();
    int trades = 0, wins = 0, losses = 0;
    // A null series, or one without a trade list, adds neither rows nor counts. The counts are the
    // measures stored in the series, so its summary must have been computed before.
    for (const CTradeSeries* series : m_aSeries) {
        if (!series || !series->m_pTrades)
            continue;
        trades += series->m_nTradeCount;
        wins += series->m_nWinningTrades;
        losses += series->m_nLosingTrades;
        for (int i = 0; i < static_cast<int>(series->m_pTrades->size()); ++i)
            m_aRows.push_back({series, i});
    }
    // The summary line takes its name and parameters from the last series; without one it stays
    // empty, though rows of earlier series remain.
    if (m_aSeries.empty() || !m_aSeries.back())
        return;
    const CTradeSeries& last = *m_aSeries.back();
    // The last series stands for the whole list here, while the trade, win and loss numbers are
    // sums over the list. The format is a resource, so its placeholders must match these arguments
    // in order and type.
    m_strSummary = FormatStdString(LoadResString(IDS_TRADES_SUMMARY).c_str(),
                                   last.m_pFormula ? last.m_pFormula->m_strName.c_str() : "",
                                   last.GetParamText().c_str(), static_cast<int>(m_aSeries.size()), trades, wins, losses);
    // The last row can belong to an earlier series when the last one has no trades.
    const tagTRADE_ITEM* lastTrade = m_aRows.empty() ? nullptr : TradeOf(GetRowCount() - 1);
    if (lastTrade && lastTrade->nExitFlags == SIGNAL_TEST_END && openTradeMode == 1)
        m_strSummary += kHalvedNote;
}

const tagTRADE_ITEM* CTradeDetailList::TradeOf(int row) const
{
    if (row < 0 || row >= GetRowCount())
        return nullptr;
    const tagROW& r = m_aRows[static_cast<size_t>(row)];
    return &(*r.pSeries->m_pTrades)[static_cast<size_t>(r.nTrade)];
}

std::string CTradeDetailList::GetText(int row, int column) const
{
    const tagTRADE_ITEM* t = TradeOf(row);
    if (!t)
        return {};
    const CTradeSeries& series = *m_aRows[static_cast<size_t>(row)].pSeries;
    // An exit price of zero or below marks a trade still open, whose four exit columns then stay
    // blank.
    const bool closed = t->fExitPrice > FLT_MIN;
    const std::string dateFormat = LoadResString(IDS_DATE_FORMAT);
    switch (column) {
    case 0: return series.m_spStk ? series.m_spStk->GetName() : std::string();
    case 1: return t->nKind == TRADE_LONG ? "多頭" : "空頭";
    case 2: return FormatTradeDate(t->tEntry, dateFormat.c_str());
    case 3: return Price(t->fEntryPrice);
    case 4: return closed ? FormatTradeDate(t->tExit, dateFormat.c_str()) : std::string();
    case 5: return closed ? Price(t->fExitPrice) : std::string();
    case 6: return closed ? ExitReasonText(t->nExitFlags) : std::string();
    case 7: return closed ? Percent(t->fProfit, "%.2f%%") : std::string();
    default: return {};
    }
}

int CTradeDetailList::GetImage(int row) const
{
    const tagTRADE_ITEM* t = TradeOf(row);
    // A profit of exactly 0 gets the neutral icon, as does a row out of range.
    if (!t || t->fProfit == 0)
        return kImageNeither;
    return t->fProfit > 0 ? kImageGain : kImageLoss;
}

COLORREF CTradeDetailList::GetTextColour(int row) const
{
    // The colour follows the icon, so both change together: red for a gain and green for a loss,
    // as on Chinese stock boards.
    switch (GetImage(row)) {
    case kImageGain: return RGB(255, 0, 0);
    case kImageLoss: return RGB(0, 128, 0);
    default: return RGB(0, 0, 0);
    }
}

bool CTradeDetailList::GetChartTarget(int row, std::shared_ptr<CStk>& spStk, int& tEntry) const
{
    const tagTRADE_ITEM* t = TradeOf(row);
    if (!t)
        return false;
    // Both outputs are written before the check, so a caller may find them changed when the result
    // is false; a row out of range leaves them alone.
    spStk = m_aRows[static_cast<size_t>(row)].pSeries->m_spStk;
    tEntry = t->tEntry;
    return spStk && tEntry != 0;
}

std::string CTradeDetailList::ExitReasonText(int flags)
{
    // The two plain exits are compared by equality before the ranges, so neither can be taken for
    // a stop. Other values go by size: below 2048 is a long stop, 2048 to 32767 a short stop, and
    // above that a position open at the end. For example, 4096 passes both range tests and gets
    // the short stop's text.
    if (flags == SIGNAL_EXIT_LONG)
        return LoadResString(IDS_LONG_EXIT);
    if (flags == SIGNAL_EXIT_SHORT)
        return LoadResString(IDS_SHORT_EXIT);
    if (flags < 2048)
        return LoadResString(IDS_LONG_STOP);
    if (flags > 32767)
        return "未完平倉";
    return LoadResString(IDS_SHORT_STOP);
}

std::string CTradeDetailList::SignalText(const tagEXPL_ENTER_DETAIL& d, int column)
{
    if (column == 0)
        return FormatTradeDate(d.tSignal, kSignalDateFormat);
    // The negated comparison also catches a NaN price, so a signal without a usable entry shows
    // its date and nothing else.
    if (!(d.fEntryPrice > 0.0001f))
        return {};
    switch (column) {
    case 1: return FormatTradeDate(d.tEntry, kSignalDateFormat);
    case 2: return Price(d.fEntryPrice);
    case 3: return Percent(d.fProfit1, "%.1f%%");
    case 4: return Percent(d.fProfit2, "%.1f%%");
    case 5: return Price(d.fHighestHigh);
    case 6: return Price(d.fLowestLow);
    case 7: return Price(d.fLastClose);
    default: return {};
    }
}
