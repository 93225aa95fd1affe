// The settings report of a back-test model ("系統交易設定報告"): the method, period, securities,
// money, entry and exit rules, stops, trading way, prices, margin, fees, market model and the
// optimisation, each value one highlight range.
#include <algorithm>
#include <climits>
#include <ctime>
#include <iterator>

#include "BaseObject/Stk.h"
#include "formulas/Formula.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/Clock.h"
#include "platform/res/ResString.h"
#include "screening/CombineCondition.h"
#include "screening/backtest/ReportTextWriter.h"
#include "screening/backtest/TradeTestModel.h"
#include "screening/backtest/TradeTestTexts.h"

namespace {

constexpr UINT IDS_DATE_FORMAT = 62402;
// A base id, not one text: WriteMethod adds the formula's m_nType to it, so the kind names must
// keep consecutive ids in the order of those types.
constexpr UINT IDS_FORMULA_KIND = 63100;
constexpr UINT IDS_PERIOD_LINE = 64963;
constexpr UINT IDS_SECURITY_COUNT = 64964;
constexpr UINT IDS_CAPITAL = 64965;
constexpr UINT IDS_MONEY_MODE = 64966;
constexpr UINT IDS_MONEY_PERCENT = 64967;  // 64968 an amount, 64969 shares
constexpr UINT IDS_REPEAT_STEP = 64970;
constexpr UINT IDS_REPEAT_IGNORED = 64971;
constexpr UINT IDS_STOP_PRICES = 64972;
constexpr UINT IDS_STOP_PERIOD = 64973;  // to 64977 the sideways rule
constexpr UINT IDS_LONG_PRICES = 64978;
constexpr UINT IDS_SHORT_PRICES = 64979;
constexpr UINT IDS_FEE_PER_LOT = 64980;
constexpr UINT IDS_MAX_HOLDINGS = 64981;
constexpr UINT IDS_MAX_ENTRIES = 64982;
constexpr UINT IDS_RANK_ORDER = 64983;
constexpr UINT IDS_OPTIMISE_COUNT = 64984;
constexpr UINT IDS_OPTIMISE_RANGE = 64985;

// The name tables from here to kPriceNames are indexed by the numbers stored in the settings.
// Moving an entry would relabel tests already saved.
constexpr const char* kEndCloseNames[] = {"計算收益", "不計收益", "收益減半"};
constexpr const char* kMoneyNames[] = {"全部資金開倉", "部分資金開倉", "固定資金開倉", "固定股數開倉"};
constexpr const char* kRepeatNames[] = {"不再開倉", "同等開倉", "遞減開倉", "遞增開倉"};
constexpr const char* kStopBasisNames[] = {"當日收盤價", "盤中觸位價"};
constexpr const char* kFillTimingNames[] = {"當日收盤價", "盤中觸位價", "次日開盤價"};
constexpr const char* kPriceNames[] = {"本週期中價", "本週期開盤價", "本週期最高價", "本週期最低價", "本週期收盤價",
                                       "次週期中價", "次週期開盤價", "次週期最高價", "次週期最低價", "次週期收盤價"};

// The name at a stored choice; the first for a value outside the list.
template <size_t N>
const char* Name(const char* const (&names)[N], int choice)
{
    // With the ten price names, rule 9 gives the last one while 10 or -1 gives the first, so a
    // setting out of range still prints a name and nothing past the array is read.
    return choice >= 0 && choice < static_cast<int>(N) ? names[choice] : names[0];
}

// A string-table text without its "\r"s.
std::string Res(UINT id)
{
    std::string text = LoadResString(id);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// The format is a resource text, which the compiler can't compare with the arguments: their
// number, order and types must fit the string-table entry. Callers therefore widen floats to
// double and pass strings as c_str().
template <class... Args>
std::string ResFormat(UINT id, Args... args)
{
    return FormatStdString(Res(id).c_str(), args...);
}

std::string Date(time32_t t)
{
    // The buffer starts zeroed, so a time that LocalTime32 can't convert comes back as an empty
    // text.
    std::tm tm{};
    char text[32] = {};
    if (LocalTime32(t, &tm)) std::strftime(text, sizeof text, Res(IDS_DATE_FORMAT).c_str(), &tm);
    return text;
}

double Percent(float fraction) { return static_cast<double>(fraction) * 100; }

void WriteMethod(CReportTextWriter& w, const CTradeTestModel& m)
{
    w.Text("\t\t\t系統交易設定報告\n測試方法：");
    const CCondition& c = m.m_Condition;
    if (c.m_nKind >= COND_COMBINED) {
        // Without a bound combined condition the stored text stands in for its name.
        const std::string name = c.m_pCombined != nullptr ? c.m_pCombined->m_strName : c.m_strText;
        w.Value(FormatStdString("%s-%s\n", "組合條件", name.c_str()));
        return;
    }
    const CFormula* f = c.m_pFormula;
    if (f == nullptr) return;
    std::string method = FormatStdString("%s-%s", Res(IDS_FORMULA_KIND + f->m_nType).c_str(), f->m_strName.c_str());
    // After an optimised run the single values are left out, because WriteOptimisation then lists
    // the ranges under the same flag.
    if (m.m_bLastRunOptimised == 0 && f->m_nParamCount > 0) method += FormatFloatList(f->m_nParamCount, m.m_fRunParams);
    w.Value(method);
    w.Text("\n");
}

void WritePeriodAndSecurities(CReportTextWriter& w, const CTradeTestModel& m)
{
    w.Text("測試時段：");
    w.Value(ResFormat(IDS_PERIOD_LINE, Date(m.m_tStartTime).c_str(), Date(m.m_tEndTime).c_str(),
                      Name(kEndCloseNames, m.m_nEndCloseMode)));
    w.Text("測試品種：");
    // The name needs exactly one security with a valid handle. An empty list, several securities
    // or one empty handle go to the count instead, so no null handle is dereferenced.
    if (m.m_aStks.size() == 1 && m.m_aStks[0])
        w.Value(m.m_aStks[0]->GetName());
    else
        w.Value(ResFormat(IDS_SECURITY_COUNT, static_cast<int>(m.m_aStks.size())));
    w.Text("初始投入：");
    w.Value(ResFormat(IDS_CAPITAL, m.m_nCapital));
    w.Text("開倉條件：");
    w.Value(FormatStdString("%s\n", m.m_Condition.GetDescription(1, 1).c_str()));
}

void WriteMoney(CReportTextWriter& w, const CTradeTestModel& m)
{
    w.Text("\t當條件滿足時：");
    w.Value(ResFormat(IDS_MONEY_MODE, Name(kMoneyNames, m.m_nMoneyMode)));
    // Mode 0 uses all funds, so the amount and the repeat rules are left out. An unknown mode also
    // leaves here, after Name has shown it as mode 0; the id arithmetic below therefore sees 1 to
    // 3.
    if (m.m_nMoneyMode < 1 || m.m_nMoneyMode > 3) return;
    // Mode 1 selects 64967, mode 2 64968 and mode 3 64969. The value is passed as a double for all
    // three, a share count included, so each text needs a floating-point conversion.
    w.Value(ResFormat(IDS_MONEY_PERCENT + static_cast<UINT>(m.m_nMoneyMode - 1), static_cast<double>(m.m_fMoneyValue)));
    w.Text("\n\t\t出現連續信號時：");
    w.Value(FormatStdString("%s\n", Name(kRepeatNames, m.m_nRepeatMode)));
    if (m.m_nRepeatMode == 2 || m.m_nRepeatMode == 3)
        w.Value(ResFormat(IDS_REPEAT_STEP, m.m_nRepeatMode == 2 ? "減" : "增", static_cast<double>(m.m_fRepeatPercent)));
    if (m.m_bIgnoreRepeats != 0) w.Value(ResFormat(IDS_REPEAT_IGNORED, m.m_nRepeatBars));
}

void WriteStops(CReportTextWriter& w, const CTradeTestModel& m)
{
    w.Text("\n平倉條件：");
    w.Value(FormatStdString("%s\n", m.m_Condition.m_nKind == COND_TRADESYSTEM ? "公式中定義的平倉條件" : "無平倉條件"));
    w.Text("止損平倉：");
    w.Value(ResFormat(IDS_STOP_PRICES, Name(kStopBasisNames, m.m_nStopPriceBasis),
                      Name(kFillTimingNames, m.m_nStopFillTiming)));
    const CStopSet& s = m.m_Stops;
    bool any = false;
    // Writes a rule that is switched on and notes it in any, which decides on the closing line.
    // The value text is an argument, so it is formatted even for a rule that is off.
    const auto rule = [&](bool on, const char* label, const std::string& value) {
        if (!on) return;
        any = true;
        w.Text(label);
        w.Value(value);
    };
    // The target-period rule is held in m_nReserved1 (its switch) and m_nReserved2 (its length),
    // whatever their names suggest, so neither is free for another use.
    rule(s.m_nReserved1 != 0, "\t目標週期平倉：", ResFormat(IDS_STOP_PERIOD, s.m_nReserved2));
    // The ids run on from IDS_STOP_PERIOD in the order of these calls, take-profit being 64974 and
    // sideways 64977. Percent turns the stored fraction into the printed figure: 0.25 becomes 25.
    rule(s.m_bTakeProfit != 0, "\t目標利潤止贏：", ResFormat(IDS_STOP_PERIOD + 1, Percent(s.m_fTakeProfit)));
    rule(s.m_bStopLoss != 0, "\t最大損失止損：", ResFormat(IDS_STOP_PERIOD + 2, Percent(s.m_fStopLoss)));
    rule(s.m_bRetreat != 0, "\t回落平倉：", ResFormat(IDS_STOP_PERIOD + 3, s.m_nRetreatBars, Percent(s.m_fRetreat)));
    rule(s.m_bSideways != 0, "\t橫盤平倉：",
         ResFormat(IDS_STOP_PERIOD + 4, s.m_nSidewaysBars, Percent(s.m_fSideways)));
    if (!any) w.Text("\t未設定止損平倉條件\n");
}

void WriteTrading(CReportTextWriter& w, const CTradeTestModel& m)
{
    // m_bLongTest counts only in a one-way test. A two-way test prints both price lines below, a
    // one-way test the long or the short one.
    const bool twoWay = m.m_bOneWay == 0;
    w.Text("\n交易類型：");
    w.Value(FormatStdString("%s\n", twoWay ? "多頭及空頭測試" : m.m_bLongTest != 0 ? "多頭測試" : "空頭測試"));
    w.Text("交易時機與價位：\n");
    if (twoWay || m.m_bLongTest != 0)
        w.Value(ResFormat(IDS_LONG_PRICES, Name(kPriceNames, m.m_nLongEntryPrice), Name(kPriceNames, m.m_nLongExitPrice)));
    if (twoWay || m.m_bLongTest == 0)
        w.Value(ResFormat(IDS_SHORT_PRICES, Name(kPriceNames, m.m_nShortEntryPrice),
                          Name(kPriceNames, m.m_nShortExitPrice)));
    w.Text("\n保證金比例：");
    // Outside futures mode 100% is printed whatever m_fMarginPercent holds, so a margin of 10 left
    // in the settings does not show.
    w.Value(FormatStdString("%.0f%%", m.m_bFuturesMode != 0 ? static_cast<double>(m.m_fMarginPercent) : 100.0));
    w.Text("\n交易費率：");
    if (m.m_bFeeByVolume != 0) {
        w.Value(ResFormat(IDS_FEE_PER_LOT, static_cast<double>(m.m_fFeePerLot)));
        w.Value(FormatStdString("  %d 計價單位/手(口)", m.m_nUnitsPerLot));
        return;
    }
    w.Text("\t買入：");
    w.Value(FormatStdString("%.2f%%", static_cast<double>(m.m_fBuyFeePercent)));
    w.Text("\t賣出：");
    w.Value(FormatStdString("%.2f%%", static_cast<double>(m.m_fSellFeePercent)));
}

void WriteMarketModel(CReportTextWriter& w, const CTradeTestModel& m)
{
    w.Text("\n\n測試模型：");
    const bool wholeMarket = m.m_nMarketModel == 1;
    w.Value(wholeMarket ? "全市場測試" : "單品種測試");
    if (!wholeMarket) return;
    w.Value(ResFormat(IDS_MAX_HOLDINGS, m.m_nMaxHoldings));
    w.Text("\t多股同時滿足條件時：");
    if (m.m_nEntryLimitMode == 0) {
        w.Value("全部開倉");
    } else {
        w.Value("最多同時開倉");
        w.Value(ResFormat(IDS_MAX_ENTRIES, m.m_nMaxEntries));
    }
    w.Text("\t  超過限制時：");
    // Rank mode 0 chooses at random, so the rank condition and its order are not printed.
    if (m.m_nRankMode == 0) {
        w.Value("隨機建倉");
        return;
    }
    w.Value("按");
    w.Value(ResFormat(IDS_RANK_ORDER, m.m_RankCondition.GetDescription(0, 1).c_str(),
                      m.m_nRankOrder == 0 ? "從大到小" : "從小到大"));
}

// The runs an optimisation makes: the steps of each optimised parameter, counted as the run
// counts them (a step's last hundredth is no step of its own).
int OptimisationRuns(const CTradeTestModel& m, std::vector<int>& params)
{
    // Runs multiply: step counts of 4 and 9 give (4 + 1) * (9 + 1) = 50. With no flag set the
    // result is 1.
    long long runs = 1;
    // The caller passes params empty, because its size is the limit: a fifth flagged parameter is
    // neither counted nor listed.
    for (int i = 0; i < kParamValueSlots && params.size() < CTradeTestSettings::kMaxOptimised; ++i) {
        if (m.m_bOptimiseFlags[i] == 0) continue;
        params.push_back(i);
        // The cap is applied after each factor, so the product carried into the next
        // multiplication is at most INT_MAX and fits long long even when multiplied by another
        // int.
        runs = std::min<long long>(runs * (m.GetStepCount(i) + 1), INT_MAX);
    }
    return static_cast<int>(runs);
}

void WriteOptimisation(CReportTextWriter& w, const CTradeTestModel& m)
{
    const CFormula* f = m.m_Condition.m_pFormula;
    if (m.m_bLastRunOptimised == 0 || f == nullptr) return;
    std::vector<int> params;
    const int runs = OptimisationRuns(m, params);
    w.Text("\n\n系統將對以下參數進行優化:");
    w.Value(ResFormat(IDS_OPTIMISE_COUNT, runs));
    for (const int i : params) {
        const tagPARAM_RANGE& r = m.m_Ranges[i];
        // A slot past the end of the formula's name array gets an empty name instead of a read
        // beyond it.
        const std::string name = i < static_cast<int>(std::size(f->m_strParamName)) ? f->m_strParamName[i] : "";
        w.Value(ResFormat(IDS_OPTIMISE_RANGE, name.c_str(), static_cast<double>(r.fMin), static_cast<double>(r.fMax),
                          static_cast<double>(r.fStep)));
    }
}

}  // namespace

void FormatSettingsReport(const CTradeTestModel& model, std::string& text, std::vector<CHARRANGE>& ranges)
{
    // The calls fix the order of the sections, and several sections open with the line break that
    // ends the one before, so moving a call also changes the line breaks. Text and ranges are
    // taken from the same writer and must be replaced together.
    CReportTextWriter w;
    WriteMethod(w, model);
    WritePeriodAndSecurities(w, model);
    WriteMoney(w, model);
    WriteStops(w, model);
    WriteTrading(w, model);
    WriteMarketModel(w, model);
    WriteOptimisation(w, model);
    text = w.GetText();
    ranges = w.GetRanges();
}

// The spans point into the constant tables above, which live as long as the program, so callers
// may keep them. An index in a span is the value to store in the settings.
std::span<const char* const> GetPriceRuleNames() { return kPriceNames; }
std::span<const char* const> GetStopBasisNames() { return kStopBasisNames; }
std::span<const char* const> GetFillTimingNames() { return kFillTimingNames; }
