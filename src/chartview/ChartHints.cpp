/*
 * Builds the hint and label texts of a chart window from the values passed in. The time labels
 * pick a date pattern by period or recall state, with "--" for a missing time. The title hint
 * joins a formula's name, values, description and group with its usage note, which CutUsageNote
 * shortens by characters. The candle hint works out its figures against a reference price and
 * fills a format that it first assembles itself; an empty text means there is nothing to show.
 */
#include "chartview/ChartHints.h"

#include <cfloat>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/BarTimeText.h"
#include "chart/SeriesGroup.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"

namespace {

constexpr UINT kFormulaTitleHint = 64851;  // "%s\r\n所屬公式組:%s\r\n%s"
constexpr UINT kCandleHint = 64852;        // the price lines, with the decimals to fill in
constexpr const char* kWeekdays[7] = {"日", "一", "二", "三", "四", "五", "六"};
constexpr int kFirstDayPeriod = 8;
constexpr int kLastDayPeriod = 12;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, 0x80 to 0xBF.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int WeekdayOf(time32_t t)
{
    // "%w" gives "0" for Sunday to "6" for Saturday, the order of kWeekdays. An empty text counts
    // as Sunday.
    const std::string day = FormatBarTime(t, "%w");
    return day.empty() ? 0 : (day[0] - '0') % 7;
}

}  // namespace

std::string CChartHints::BarTimeLabel(time32_t t, int nPeriod)
{
    if (t <= kFirstRealTime)
        return kEmptyValue;
    if (nPeriod >= kFirstDayPeriod && nPeriod <= kLastDayPeriod)
        return FormatBarTime(t, "%y/%m/%d,") + kWeekdays[WeekdayOf(t)];
    if (nPeriod == 2 || nPeriod == 14)
        return FormatBarTime(t, "%d,%H:%M:%S");
    return FormatBarTime(t, "%m/%d,%H:%M");
}

std::string CChartHints::MinuteTimeLabel(time32_t t, int nMinute, BOOL bRecall)
{
    if (t <= kFirstRealTime)
        return kEmptyValue;
    if (bRecall)
        return FormatBarTime(t, "%m/%d %H:%M");
    // nMinute counts from 0 and the label from 1, so minute 0 ends in "(1)".
    return FormatBarTime(t, "%H:%M") + FormatStdString("(%d)", nMinute + 1);
}

std::string CChartHints::CutUsageNote(const std::string& note)
{
    int line = 0;
    int total = 0;
    size_t i = 0;
    while (i < note.size()) {
        size_t next = i + 1;
        // Only '\r' resets the line count: a '\n' after it is the first of the new line's 100
        // characters. The '\r' still counts toward the total.
        if (note[i] == '\r') {  // starts a new line and is not counted in it
            line = 0;
        } else {
            // Stops before the 101st character of a line, so i still points at it and it is left
            // out.
            if (line + 1 > kNoteLineLimit)
                break;
            // Takes the whole multi-byte character, so the cut cannot fall inside one.
            while (next < note.size() && IsContinuationByte(note[next]))
                ++next;
            ++line;
        }
        i = next;
        // i is already past this character, so the 1001st is kept. A note of exactly 1001
        // characters leaves i at its size and gets no mark.
        if (++total >= kNoteLimit)
            break;
    }
    return i < note.size() ? note.substr(0, i) + kCutMark : note;
}

std::string CChartHints::FormulaTitleHint(const CSeriesGroup& group)
{
    const CFormula* pFormula = group.m_pFormula;
    if (!pFormula)
        return {};
    std::string name = pFormula->m_strName;
    if (pFormula->m_nParamCount > 0 && group.m_nParams > 0) {
        name += "(";
        for (int i = 0; i < group.m_nParams; ++i)
            name += (i ? "," : "") + FormatFloatAuto(group.m_params[i]);
        name += ")";
    }
    if (!pFormula->m_strDescription.empty())
        name += "-" + pFormula->m_strDescription;
    // The conditional yields a temporary string in both cases; binding it to the reference keeps
    // it alive to the end of the method.
    const std::string& formulaGroup = pFormula->m_strGroup.empty() ? std::string(kDefaultFormulaGroup) : pFormula->m_strGroup;
    return FormatStdString(LoadResString(kFormulaTitleHint).c_str(), name.c_str(), formulaGroup.c_str(),
                           CutUsageNote(pFormula->m_strUsage).c_str());
}

std::string CChartHints::CandleHint(const CStk& stk, const CStkHisData& bars, int i, int nPeriod, BOOL& bDisable)
{
    bDisable = FALSE;
    if (i < 0 || i >= bars.GetCount())
        return {};
    const tagHISDATA& bar = bars[i];
    if (bar.time == 0) {
        bDisable = TRUE;
        return {};
    }
    // The previous close is the reference. The first bar, or one after a zero close, uses its own
    // open instead; if that is zero too, there is no hint.
    float ref = i > 0 ? bars[i - 1].fClose : 0.0f;
    if (ref == 0.0f)
        ref = bar.fOpen;
    if (ref == 0.0f)
        return {};
    const int d = stk.GetPriceDecimals();
    const bool futures = stk.HasFlag(STK_FLAG_FUTURES);
    // First of two passes: it puts the decimals into the price lines, and the result is the format
    // for the last call. The lines appended below must match that call's arguments in order and
    // type.
    std::string format = FormatStdString(LoadResString(kCandleHint).c_str(), d, d, d, d);
    format += "\r\n量:%.0f\r\n%s:%.0f\r\n";
    format += futures ? "增:%+.0f" : "換:%.2f%%";
    format += "\r\n漲:%.2f%%\r\n振:%.2f%%\r\n正序:%d\r\n逆序:%d";
    float extra = 0.0f;
    if (futures) {
        // Change of fAmount from the previous bar; the first bar has none and shows 0.
        extra = i > 0 ? bar.fAmount - bars[i - 1].fAmount : 0.0f;
    } else {
        const float recent = const_cast<CStk&>(stk).GetCapital(false);
        // Volume as a percentage of the capital: 500 over 20000 gives 2.5. A capital of 1 or less
        // gives 0 instead of a division.
        extra = recent > 1 ? 100 * bar.fVolume / recent : 0.0f;
    }
    // A negative reference prints both percentages as 0. With reference 50, close 51, high 52 and
    // low 49 they are 2 and 6.
    const bool priced = ref >= FLT_MIN;
    const std::string time = FormatBarTime(bar.time, nPeriod > 7 ? "%Y/%m/%d" : "%m/%d %H:%M");
    return FormatStdString(format.c_str(), stk.GetCode().c_str(), time.c_str(), bar.fOpen, bar.fHigh, bar.fLow,
                           bar.fClose, bar.fVolume, futures ? "倉" : "額", futures ? bar.fAmount : bar.fAmount / 10000,
                           extra, priced ? 100 * (bar.fClose - ref) / ref : 0.0f,
                           priced ? 100 * (bar.fHigh - bar.fLow) / ref : 0.0f, i + 1, bars.GetCount() - i);
}
