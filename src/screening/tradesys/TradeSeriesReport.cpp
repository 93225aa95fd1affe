// The test report of a series: its statistics and the text "交易系統測試報告".
#include <ctime>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "formulas/TradeSystem.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "screening/tradesys/TradeDate.h"
#include "screening/tradesys/TradeReportPass.h"
#include "screening/tradesys/TradeReturns.h"
#include "screening/tradesys/TradeSeries.h"

namespace {

constexpr UINT IDS_DATE_FORMAT = 62402;
// The names must follow each other in the resources in the order of the period kinds: kind 5 reads
// 63115.
constexpr UINT IDS_PERIOD_NAME = 63110;  // plus the period kind
constexpr UINT IDS_SYSTEM_NAME = 64960;
constexpr UINT IDS_SYSTEM_PARAMS = 64961;
constexpr UINT IDS_SECURITY_NAME = 64962;
// A loss figure no further below zero than this counts as none, and its value is left off the
// report.
constexpr float kSmallest = 1.1754944e-38f;

// The value is already in per cent and is not scaled: 12.5 gives "12.50%".
std::string Percent(float value) { return FormatStdString("%.2f%%", value); }
std::string Int(int value) { return FormatStdString("%d", value); }
// The whole-number coefficients, converted toward zero.
std::string Whole(float value) { return Int(static_cast<int>(value)); }

std::string Date(time32_t t)
{
    // The loaded format is a temporary that lives until the end of this expression, long enough
    // for the call.
    return FormatTradeDate(t, LoadResString(IDS_DATE_FORMAT).c_str());
}

const char* PositionName(int position)
{
    switch (position) {
    case TRADE_LONG: return "多頭";
    case TRADE_SHORT: return "空頭";
    default: return "空倉";
    }
}

// The labels in order, each value written only where its condition holds.
class CReportBody {
public:
    // The statistics are held by reference and must outlive this object.
    CReportBody(const tagTRADE_REPORT_STATS& stats, int position, bool halve)
        : s(stats), m_nPosition(position), m_bHalve(halve)
    {
    }

    // The sections append to the same m_text, so their order here is the order in the report, and
    // a second call would add the whole body again.
    std::string Write()
    {
        Overview();
        TradeStatistics();
        WinsAndLosses();
        LongsAndShorts();
        FlatTimes();
        return m_text;
    }

private:
    // The label is written even when the value is withheld, which keeps the layout the same for
    // every report. The value is an argument and so is built either way; it must be computable
    // without trades.
    void Row(const char* label, const std::string& value, bool shown = true)
    {
        m_text += label;
        if (shown)
            m_text += value;
    }
    // A winning-column value: a tab keeps the columns where there is none.
    void WinRow(const char* label, const std::string& value)
    {
        // The losing column follows on the same line, so a missing value needs a filler. The
        // losing column ends its line and can simply stay blank.
        Row(label, s.nWinningTrades > 0 ? value : "\t");
    }

    // The report has two columns, written line by line: a label starting with a line break opens
    // the left column, and one starting with tabs continues the line in the right column. Rows
    // therefore cannot be moved singly without shifting their neighbours.
    void Overview()
    {
        const bool open = m_nPosition != 0;
        const bool traded = s.nTradeCount > 0;
        Row("\r\n\r\n綜述:\t\t\t\t\t未完成測試:", "");
        Row("\r\n    測試天數:\t", Int(s.nTestDays));
        Row("\t\t        當前狀態:\t\t", PositionName(m_nPosition));
        Row("\r\n    測試週期數:\t\t", Int(s.nTestBars));
        // The entry date and the close-out profit describe the position left at the end, so both
        // need one; without it tOpenEntry is still 0.
        Row("\t\t    買入日期:\t\t", Date(s.tOpenEntry), open);
        Row("\r\n    總利潤:\t\t", Percent(s.fNetProfit));
        Row("\t\t    平倉利潤:\t\t", Percent(s.fCloseOutProfit) + (m_bHalve ? " (收益減半)" : ""), open);
        Row("\r\n    年均利潤:\t\t", Percent(s.fAnnualProfit), traded);
        Row("\r\n    扣除最大盈利後利潤:\t", Percent(s.fProfitNoLargestWin), traded);
        Row("\r\n    不扣除手續費利潤:\t", Percent(s.fGrossProfit), traded);
        // The change of the security over the period does not depend on trades, so it is written
        // without a condition.
        Row("\r\n    同期漲幅:\t\t", Percent(s.fPeriodChange));
        Row("\r\n    同期年均漲幅:\t", Percent(s.fAnnualChange));
    }

    void TradeStatistics()
    {
        const bool traded = s.nTradeCount > 0;
        Row("\r\n\r\n交易統計:\t\t\t\t統計係數:", "");
        Row("\r\n    總交易次數:\t\t", Int(s.nTradeCount));
        // The coefficients are on a scale of 100 and lose their fraction here: 66.7 shows as 66
        // and -66.7 as -66.
        Row("\t\t    盈利/虧損係數:\t", Whole(s.fProfitLossCoefficient), traded);
        Row("\r\n    平均交易週期:\t", Int(s.nAverageHold));
        Row("\t\t    盈利/風險係數:\t", Whole(s.fProfitRiskCoefficient), traded);
        Row("\r\n    平均利潤率:\t\t", Percent(s.fAverageProfit), traded);
        Row("\t\t    盈利/漲幅係數:\t", Whole(s.fProfitChangeCoefficient), traded);
        Row("\r\n    勝率:\t\t", Percent(s.fWinRate), traded);
        Row("\r\n    平均盈利/平均虧損:\t", FormatStdString("%.2f", s.fWinLossRatio), traded);
    }

    void WinsAndLosses()
    {
        const bool lost = s.nLosingTrades > 0;
        Row("\r\n\r\n盈利交易:\t\t\t\t虧損交易:", "");
        Row("\r\n    交易次數:\t\t", Int(s.nWinningTrades));
        Row("\t\t    交易次數:\t\t", Int(s.nLosingTrades));
        WinRow("\r\n    總盈利:\t\t", Percent(s.fTotalWin));
        Row("\t\t    總虧損:\t\t", Percent(s.fTotalLoss), lost);
        WinRow("\r\n    平均盈利:\t\t", Percent(s.fAverageWin));
        Row("\t\t    平均虧損:\t\t", Percent(s.fAverageLoss), lost);
        WinRow("\r\n    最大盈利交易:\t", Percent(s.fLargestWin));
        Row("\t\t    最大虧損交易:\t", Percent(s.fLargestLoss), lost);
        WinRow("\r\n    平均週期:\t\t", Int(s.nAverageWinningHold));
        Row("\t\t    平均週期:\t\t", Int(s.nAverageLosingHold), lost);
        WinRow("\r\n    最大週期:\t\t", Int(s.nLongestWinningHold));
        Row("\t\t    最大週期:\t\t", Int(s.nLongestLosingHold), lost);
        WinRow("\r\n    最大連續盈利次數:\t", Int(s.nLongestWinningRun));
        Row("\t\t    最大連續虧損次數:\t", Int(s.nLongestLosingRun), lost);
    }

    void LongsAndShorts()
    {
        Row("\r\n\r\n多頭交易:\t\t\t\t空頭交易:", "");
        // Counts stay meaningful at zero, so this section prints them unconditionally.
        Row("\r\n    交易次數:\t\t", Int(s.nLongTrades));
        Row("\t\t    交易次數:\t\t", Int(s.nShortTrades));
        Row("\r\n    盈利次數:\t\t", Int(s.nLongWins));
        Row("\t\t    盈利次數:\t\t", Int(s.nShortWins));
    }

    void FlatTimes()
    {
        Row("\r\n\r\n空倉時間:\t\t\t\t資產淨值虧損:", "");
        Row("\r\n    空倉總時間:\t\t", Int(s.nFlatTime));
        // The three loss figures start at 0 and only move down, so a value appears just when the
        // assets or a trade really went below the start or entry, fees included.
        Row("\t\t    資產最大虧損:\t", Percent(s.fAssetLoss), s.fAssetLoss < -kSmallest);
        Row("\r\n    空倉時間/總時間:\t", Percent(s.fFlatShare));
        Row("\t\t    最大浮動虧損:\t", Percent(s.fFloatingLoss), s.fFloatingLoss < -kSmallest);
        Row("\r\n    平均空倉時間:\t", Int(s.nAverageFlatTime));
        Row("\t\t    單次最大浮動虧損:\t", Percent(s.fSingleFloatingLoss), s.fSingleFloatingLoss < -kSmallest);
        Row("\r\n    最長空倉時間:\t", Int(s.nLongestFlatTime));
    }

    const tagTRADE_REPORT_STATS& s;
    int m_nPosition;
    bool m_bHalve;
    std::string m_text;
};

}  // namespace

// Fills the figures known without the trades, then lets CTradeReportPass walk the list for the
// rest. The position is reset first, so each early return leaves the series flat. Without a trade
// list all figures stay 0; without test bars the trade count alone is set.
tagTRADE_REPORT_STATS CTradeSeries::ComputeReportStats()
{
    tagTRADE_REPORT_STATS stats;
    m_nPosition = 0;
    if (!m_pTrades)
        return stats;
    stats.nTradeCount = static_cast<int>(m_pTrades->size());
    if (!HasTestBars())
        return stats;
    // Both end days count, so a test within one day has 1 day and the yearly figures never divide
    // by 0 while the times are in order.
    stats.nTestDays = WholeDays(m_tStart, m_tEnd) + 1;
    stats.nTestBars = m_nEndIndex - m_nStartIndex + 1;
    stats.fPeriodChange = m_fPeriodChange;
    // Scaled linearly like the yearly profit: a rise of 10 per cent over 73 days gives 50.
    stats.fAnnualChange = m_fPeriodChange / static_cast<float>(stats.nTestDays) * kDaysPerYear;
    // With no trades the whole test is one flat stretch. Returning here also keeps an empty list
    // from Walk, which reads the first trade and divides by the trade count.
    if (m_pTrades->empty()) {
        stats.nFlatTime = stats.nLongestFlatTime = stats.nAverageFlatTime = stats.nTestBars;
        stats.fFlatShare = 100;
        return stats;
    }
    // Filled by position, so the values must keep the order of the tagSETUP members.
    const CTradeReportPass::tagSETUP setup{m_pHisData,     m_nStartIndex,
                                           m_nEndIndex,    FeeFraction(),
                                           m_options.nProfitMethod == PROFIT_COMPOUND,
                                           m_options.nOpenTradeMode == OPEN_TRADE_HALVE};
    // The pass writes into stats through a reference; its return value is the position alone.
    m_nPosition = CTradeReportPass(stats, setup).Walk(*m_pTrades);
    return stats;
}

std::string CTradeSeries::GetReport(int nPeriodKind)
{
    // Must run before the body is written, because it also sets the m_nPosition passed on below.
    const tagTRADE_REPORT_STATS stats = ComputeReportStats();
    // The kind of the loaded bars takes precedence over the caller's.
    const int period = m_pHisData ? m_pHisData->GetKind() : nPeriodKind;
    std::string text = "\t\t\t交易系統測試報告\r\n";
    // The formats come from resources, so their placeholders must match the arguments here: two
    // strings for the system, one for the parameters, two for the security. A missing formula or
    // security passes empty strings to keep that number.
    text += FormatStdString(LoadResString(IDS_SYSTEM_NAME).c_str(), m_pFormula ? m_pFormula->m_strName.c_str() : "",
                            m_pFormula ? m_pFormula->m_strDescription.c_str() : "");
    text += FormatStdString(LoadResString(IDS_SYSTEM_PARAMS).c_str(), GetParamText().c_str());
    text += FormatStdString(LoadResString(IDS_SECURITY_NAME).c_str(), m_spStk ? m_spStk->GetName().c_str() : "",
                            m_spStk ? m_spStk->GetCode().c_str() : "");
    text += "\r\n測試時段: " + Date(m_tStart) + "-" + Date(m_tEnd);
    text += "\r\n測試週期: " + LoadResString(IDS_PERIOD_NAME + period);
    // The halving flag is the same test of the options as in ComputeReportStats, so the note and
    // the figures follow one setting.
    return text + CReportBody(stats, m_nPosition, m_options.nOpenTradeMode == OPEN_TRADE_HALVE).Write();
}
