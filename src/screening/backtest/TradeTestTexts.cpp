/*
 * Turns one evaluation into the summary and report texts by walking two constant row tables. A row
 * carries its label, its tip, its place on the line, its number format and the measure to fetch;
 * ValueText formats the measure and hands the composite rows to SpecialValue. CReportTextWriter
 * gathers the text and the value ranges, and both are copied out at the end so that they match.
 * The stat lists for the tips are built from the same tables at compile time, which keeps their
 * order equal to the printed order.
 */
#include "screening/backtest/TradeTestTexts.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <ctime>

#include "BaseObject/Stk.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/Clock.h"
#include "screening/backtest/ReportTextWriter.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestModel.h"

namespace {

// kSameLine continues the current line, kNewLine starts another and kGapLine leaves a blank line
// first. The summary loop acts on kNewLine alone, so kGapLine in a summary row would add no break.
enum ELayout { kSameLine = 0, kNewLine = 1, kGapLine = 2 };
enum EFormat { kSpecial = -1, kInteger = 0, kDecimals = 2, kPercent = 3 };
// Special rows: wins/losses, fees against the net profit, the test period.
enum ESpecial { kWinsLosses = 1, kFeeRatio = 3, kTestPeriod = 4 };

// format decides how measure is read: with kSpecial it is an ESpecial number, otherwise an index
// for GetInt or GetFloat. A kInteger row must name a measure that GetInt can supply.
struct tagREPORT_ITEM {
    const char* name;
    const char* description;
    int layout;
    int format;
    int measure;  // or the special case
};

// Layouts alternate between 1 and 0, which gives seven lines of two values. The descriptions are
// null, so users of GetSummaryStats must expect that.
constexpr tagREPORT_ITEM kSummaryRows[] = {
    {"年回報率", nullptr, 1, kPercent, EVL_ANNUAL_RETURN},
    {"年均交易次數", nullptr, 0, kDecimals, EVL_TRADES_PER_YEAR},
    {"勝率", nullptr, 1, kPercent, EVL_WIN_RATE},
    {"均盈利/均虧損", nullptr, 0, kDecimals, EVL_PROFIT_LOSS_RATIO},
    {"多頭勝率", nullptr, 1, kPercent, EVL_LONG_WIN_RATE},
    {"多頭盈虧比", nullptr, 0, kDecimals, EVL_LONG_PROFIT_LOSS_RATIO},
    {"空頭勝率", nullptr, 1, kPercent, EVL_SHORT_WIN_RATE},
    {"空頭盈虧比", nullptr, 0, kDecimals, EVL_SHORT_PROFIT_LOSS_RATIO},
    {"平均利潤", nullptr, 1, kDecimals, EVL_AVG_NET},
    {"年均信號數量", nullptr, 0, kDecimals, EVL_SIGNALS_PER_YEAR},
    {"最大單次盈利", nullptr, 1, kDecimals, EVL_MAX_PROFIT},
    {"最大單次虧損", nullptr, 0, kDecimals, EVL_MAX_LOSS},
    {"交易次數", nullptr, 1, kInteger, EVL_TRADES},
    {"最大連虧次數", nullptr, 0, kInteger, EVL_MAX_LOSS_STREAK},
};

// A position in kReportRows, not a measure number: position 45 is "成功率", which reads measure 44.
// Inserting or removing a row above it means moving this number too.
constexpr int kSignalBlockRow = 45;

// Row position and measure differ and can't replace each other: "均盈利/均虧損" stands at position 17
// but reads measure 51.
constexpr tagREPORT_ITEM kReportRows[] = {
    {"淨利潤", "全部交易的盈虧總和(已扣除交易手續費)", 1, kDecimals, 0},
    {"淨利潤率", "淨利潤/總投入", 0, kPercent, 1},
    {"總盈利", "全部盈利交易的利潤總和(已扣除手續費)", 1, kDecimals, 2},
    {"總虧損", "全部虧損交易的虧損總和(已扣除手續費)", 0, kDecimals, 3},
    {"交易次數", "總交易次數,多次買入一次賣出記作一次交易", 2, kInteger, 4},
    {"勝率", "盈利交易次數/總交易次數", 0, kPercent, 5},
    {"年均交易次數", "總交易次數/測試時間長度(年)", 1, kDecimals, 6},
    {"盈利/虧損交易次數", "獲利的交易數量與/虧損的交易數量", 0, kSpecial, kWinsLosses},
    {"多頭交易次數", "多頭交易次數", 2, kInteger, 9},
    {"空頭交易次數", "空頭交易次數", 0, kInteger, 10},
    {"多頭盈利次數", "多頭盈利交易次數", 1, kInteger, 11},
    {"空頭盈利次數", "空頭盈利交易次數", 0, kInteger, 12},
    {"最大單次盈利", "所有交易中最大的一次盈利", 2, kDecimals, 13},
    {"最大單次虧損", "所有交易中最大的一次虧損", 0, kDecimals, 14},
    {"平均盈利", "總盈利/盈利交易次數", 1, kDecimals, 15},
    {"平均虧損", "總虧損/虧損交易次數", 0, kDecimals, 16},
    {"平均利潤", "總利潤/總交易次數", 1, kDecimals, 17},
    {"均盈利/均虧損", ">1表示盈利交易的獲利數額較大,<1表示虧損交易的損失數額較大", 0, kDecimals, 51},
    {"最大連盈次數", "單個品種連續贏利交易的次數", 2, kInteger, 18},
    {"最大連虧次數", "單個品種連續虧損交易的次數", 0, kInteger, 19},
    {"交易平均週期數", "從開倉到平倉所經歷的週期數的平均長度", 1, kDecimals, 20},
    {"盈利交易平均週期", "所有盈利交易的平均持倉週期數", 1, kDecimals, 21},
    {"虧損交易平均週期", "所有虧損交易的平均持倉週期數", 0, kDecimals, 22},
    {"盈利係數", "(盈利-虧損)/(盈利+虧損)，分佈在-1到+1之間，數字越大越好", 1, kDecimals, 23},
    {"最大浮動盈利", "按浮動盈虧計算的最大盈利", 2, kDecimals, 24},
    {"最大浮動虧損", "按浮動盈虧計算的最大虧損", 0, kDecimals, 25},
    {"總投入", "初始投入資金數", 2, kDecimals, 26},
    {"有效投入", "實際用於購買合約的資金數", 0, kDecimals, 27},
    {"年回報率", "按復利計算的年收益率", 1, kPercent, 28},
    {"年有效回報率", "用有效投入計算的年收益率", 0, kPercent, 29},
    {"簡單買入持有回報", "測試首日買入,結束日賣出所得到的收益", 1, kPercent, 30},
    {"買入持有年回報率", "測試首日買入,結束日賣出所得到的年收益率", 0, kPercent, 31},
    {"總交易額", "所有買入賣出交易額,不包括交易費", 2, kDecimals, 32},
    {"交易費", "全部買賣的交易費", 0, kDecimals, 33},
    {"交易費/利潤", "交易費與利潤的比例", 1, kSpecial, kFeeRatio},
    {"測試時間", "測試時間段", 2, kSpecial, kTestPeriod},
    {"測試週期數", "測試時間段的週期數，在日線上就是交易日數量", 1, kInteger, 35},
    {"平均倉位", "市值/總資產的平均數", 1, kPercent, 36},
    {"最大倉位", "市值/總資產的最大值", 0, kPercent, 37},
    {"平均持倉量", "平均持有股數", 1, kDecimals, 38},
    {"最大持倉量", "最大持有股數", 0, kDecimals, 39},
    {"空倉週期數", "測試時間段空倉週期數", 1, kInteger, 40},
    {"空倉週期比例", "空倉週期/測試週期數", 0, kPercent, 41},
    {"最長空倉週期", "單次最長空倉週期", 1, kInteger, 42},
    {"平均空倉週期", "平均空倉週期", 0, kDecimals, 43},
    {"成功率", "價格在目標週期內最大漲幅達到目標利潤的概率", 1, kPercent, 44},
    {"信號數量", "滿足買入條件的總數量", 1, kInteger, 45},
    {"年均信號數量", "滿足買入條件的總數量/測試時間長度(年)", 0, kDecimals, 46},
    {"五日獲利概率", "條件滿足後第5天價格比買入價高的概率", 1, kPercent, 47},
    {"十日獲利概率", "條件滿足後第10天價格比買入價高的概率", 0, kPercent, 48},
    {"二十日獲利概率", "條件滿足後第20天價格比買入價高的概率", 1, kPercent, 49},
    {"目標週期獲利概率", "條件滿足後在目標週期當天價格比買入價高的概率", 0, kPercent, 50},
};
// Adding or removing a row stops the build here, a reminder to check kSignalBlockRow as well.
static_assert(std::size(kSummaryRows) == 14 && std::size(kReportRows) == 52);

// Copies the pointers to the literals, not the characters, so the result can be a compile-time
// constant in row order.
template <size_t N>
constexpr std::array<tagREPORT_STAT, N> StatsOf(const tagREPORT_ITEM (&rows)[N])
{
    std::array<tagREPORT_STAT, N> stats{};
    for (size_t i = 0; i < N; ++i) stats[i] = {rows[i].name, rows[i].description};
    return stats;
}

constexpr auto kSummaryStats = StatsOf(kSummaryRows);
constexpr auto kReportStats = StatsOf(kReportRows);

std::string DateText(time32_t t)
{
    std::tm tm{};
    char text[32] = {};
    if (LocalTime32(t, &tm)) std::strftime(text, sizeof text, "%Y/%m/%d", &tm);
    return text;
}

std::string SpecialValue(const CTradeTestEvl& evl, int special)
{
    switch (special) {
    case kWinsLosses:
        // The pair is formatted first and padded as one text: "12/5" gets twelve leading spaces
        // and lines up with the %16d values.
        return FormatStdString("%16s",
                               FormatStdString("%d/%d", evl.GetInt(EVL_WINS), evl.GetInt(EVL_LOSSES)).c_str());
    case kFeeRatio: {
        const float net = evl.GetFloat(EVL_NET_PROFIT);
        // A net profit of practically zero gives 0 instead of a division by it. Fees of 50 against
        // a net profit of 200 give 25, against -200 they give -25.
        const double ratio = std::fabs(net) > FLT_MIN ? evl.GetFloat(EVL_FEES) / static_cast<double>(net) * 100 : 0.0;
        return FormatStdString("%16.3f%%", ratio);
    }
    case kTestPeriod:
        return FormatStdString(" %s -- %s  共 %d 天", DateText(evl.m_tStartTime).c_str(),
                               DateText(evl.m_tEndTime).c_str(), evl.GetInt(EVL_TEST_DAYS));
    default: return {};
    }
}

std::string ValueText(const CTradeTestEvl& evl, const tagREPORT_ITEM& row)
{
    switch (row.format) {
    case kInteger: return FormatStdString("%16d", evl.GetInt(row.measure));
    case kDecimals: return FormatStdString("%16.2f", static_cast<double>(evl.GetFloat(row.measure)));
    // Fifteen places and the sign make the same sixteen columns as the other formats. The measure
    // is printed unscaled, so it must already be a percentage: 12.5 shows as 12.50%.
    case kPercent: return FormatStdString("%15.2f%%", static_cast<double>(evl.GetFloat(row.measure)));
    default: return SpecialValue(evl, row.measure);
    }
}

std::string SecurityText(const CStk& stk) { return stk.GetStkLabel() + " " + stk.GetName(); }

}  // namespace

void FormatSummaryText(const CTradeTestModel& model, std::string& text, const CTradeTestEvl* evl,
                       std::vector<CHARRANGE>& ranges)
{
    text.clear();
    ranges.clear();
    if (evl == nullptr) return;
    CReportTextWriter w;
    w.Text("                              程式化交易測評摘要\n\n    系統名稱: " + model.m_strConditionText + "\n");
    // An evaluation without a security of its own shows how many securities the model holds; the
    // handle is dereferenced only in the other branch.
    if (!evl->m_pStk) {
        w.Text("  測試品種數:");
        w.Value(FormatStdString("%16d", static_cast<int>(model.m_aStks.size())));
    } else {
        w.Text("    測試品種: ");
        w.Value(SecurityText(*evl->m_pStk));
    }
    for (const tagREPORT_ITEM& row : kSummaryRows) {
        if (row.layout == kNewLine) w.Text("\n");
        // The widths differ by column, 12 for a name that starts a line and 14 for one that
        // follows a value, so a row's layout also selects its width.
        w.Padded(row.name, row.layout == kNewLine ? 12 : 14);
        w.Text(":");
        w.Value(ValueText(*evl, row));
    }
    text = w.GetText();
    ranges = w.GetRanges();
}

void FormatReportText(const CTradeTestModel& model, std::string& text, const CTradeTestEvl* evl,
                      std::vector<CHARRANGE>& ranges)
{
    text.clear();
    ranges.clear();
    if (evl == nullptr) return;
    CReportTextWriter w;
    w.Text("                              程式化交易測評報告\n\n");
    if (!evl->m_pStk) {
        w.Text("      測試品種數:");
        w.Value(FormatStdString("%16d", static_cast<int>(model.m_aStks.size())));
    } else {
        w.Text("        測試品種: ");
        w.Value(SecurityText(*evl->m_pStk));
    }
    for (int i = 0; i < static_cast<int>(std::size(kReportRows)); ++i) {
        const tagREPORT_ITEM& row = kReportRows[i];
        // The heading goes in before the row's own line break. Row 45 has kNewLine, which ends the
        // heading's last line; with kSameLine the label would run on behind the bracket.
        if (i == kSignalBlockRow)
            w.Text(" \n \n------------------------------買入信號統計--------------------------------- \n"
                   "(統計所有買入信號點情況,不考慮測試中資金及策略造成的信號移除問題)");
        if (row.layout == kGapLine) w.Text(" \n \n");
        if (row.layout == kNewLine) w.Text(" \n");
        w.Padded(row.name, row.layout == kSameLine ? 20 : 16);
        w.Text(":");
        w.Value(ValueText(*evl, row));
    }
    w.Text(" \n \n");
    text = w.GetText();
    ranges = w.GetRanges();
}

std::span<const tagREPORT_STAT> GetSummaryStats() { return kSummaryStats; }

std::span<const tagREPORT_STAT> GetReportStats() { return kReportStats; }
