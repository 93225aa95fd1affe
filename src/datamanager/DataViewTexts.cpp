/*
 * Turns the bar under the crosshair into the data window's row names, values, colours, title and
 * lunar lines. BuildDataViewTexts runs one CTextsBuilder per call: Build clears the output, names
 * the rows, settles the previous close that colours and changes are measured against, and then
 * fills either the intraday or the bar layout. One row number indexes names, values and colours
 * alike, so a name table and the method that fills its rows must change together.
 */
#include "datamanager/DataViewTexts.h"

#include <cfloat>
#include <cmath>
#include <ctime>
#include <memory>

#include "BaseObject/HisData.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeHours.h"
#include "BaseObject/TradeTime.h"
#include "Wfl/Calendar.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/TimeHelpers.h"

namespace {

// Handed out by DataViewDefaultNames only; the builder uses the two tables below, whose row order
// differs.
constexpr std::array<const char*, kDataViewRows> kDefaultNames = {
    "時間", "數值", "開盤價", "最高價", "最低價", "收盤價", "成交量", "成交額", "漲跌幅", "振幅", "換手率", "外盤", "內盤"};

// The order is the one FillIntraday writes in; rows with an empty name stay unused.
constexpr std::array<const char*, kDataViewRows> kIntradayNames = {
    "時間", "數值", "成交價", "漲跌值", "漲跌幅", "成交量", "成交額", "委賣量", "委買量", "", "", "", ""};

// The last name is empty because SetNames gives row 12 its meaning by the kind of security.
constexpr std::array<const char*, kDataViewRows> kBarNames = {
    "時間", "數值", "開盤價", "最高價", "最低價", "收盤價", "成交量", "成交額", "漲跌值", "漲跌幅", "振幅", "換手率", ""};

// Securities that trade no volume of their own show no turnover.
bool ShowsNoTurnover(const CStk& stk) { return stk.HasFlag(STK_FLAG_NO_VOLUME); }

// Equal values get the plain colour.
COLORREF CompareColor(float value, float ref)
{
    if (value > ref) return kDataViewRise;
    return value < ref ? kDataViewFall : kDataViewPlain;
}

// Relies on the day and longer periods standing together in the enumeration.
bool IsDayLike(int period) { return period >= PERIOD_DAY && period <= PERIOD_MULTI_DAY; }

// During history recall the quote comes from the second report, so the reference matches the
// recalled day.
float QuotePrevClose(const CStk& stk)
{
    const CStkData* store = GetStkData();
    const bool recall = store && store->IsHistoryRecall();
    return (recall ? stk.GetReport2() : stk.GetReport()).fPrevClose;
}

// Intraday and tick series compare with the quote's previous close, other series with the bar
// before. The first bar has none and uses its own open. The series must not be empty.
float PreviousClose(const tagDATA_VIEW_BAR& bar, const CStkHisData& bars)
{
    if (bar.nPeriod == PERIOD_TREND || bars.GetKind() == PERIOD_TICK) return QuotePrevClose(*bar.spStk);
    if (bar.nBar <= 0) return bars[0].fOpen;
    return bars[bar.nBar - 1].fClose;
}

// A part of 3 and a whole of 150 give "2.00%"; a whole of zero gives an empty text instead of a
// division by zero.
std::string Percent(float part, float whole)
{
    return whole != 0.0f ? FormatStdString("%.2f%%", part / whole * 100) : std::string();
}

time32_t MinuteClockTime(const CStk& stk, int minute)
{
    const std::shared_ptr<tagTRADE_TIME> hours = stk.GetTradeTime();
    return hours ? TradeMinuteToTime(*hours, minute, FALSE) : 0;
}

// Lives for one call: it holds references to the bar, the security and the output, which must
// outlast it. The bar must have a security, which BuildDataViewTexts checks first.
class CTextsBuilder {
public:
    CTextsBuilder(const tagDATA_VIEW_BAR& bar, tagDATA_VIEW_TEXTS& out) : m_bar(bar), m_stk(*bar.spStk), m_out(out) {}

    bool Build();

private:
    // The crosshair can stand where there is no data, so Bar() may be called only when this is
    // true.
    bool HasBar() const { return m_bar.pBars && m_bar.nBar >= 0 && m_bar.nBar < m_bar.pBars->GetCount(); }
    const tagHISDATA& Bar() const { return (*m_bar.pBars)[m_bar.nBar]; }
    bool Intraday() const { return m_bar.nPeriod == PERIOD_TREND; }
    void Set(int row, std::string text, COLORREF color = kDataViewPlain)
    {
        m_out.values[row] = std::move(text);
        m_out.colors[row] = color;
    }
    std::string Price(float value) const { return m_stk.FormatPrice(value, 0); }
    std::string Amount(float amount) const
    {
        // Futures-like securities show the figure whole, as SetNames labels it open interest;
        // others show it in ten-thousands, so 1234567 becomes "123.46".
        return m_stk.IsFuturesLike() ? FormatStdString("%.0f", amount) : FormatStdString("%.2f", amount / 10000);
    }
    void SetNames();
    time32_t RowTime();
    void FillIntraday(const tagHISDATA& b);
    void FillBar(const tagHISDATA& b);
    void FillIndexChange(time32_t t);
    bool FillLunar(time32_t t);

    const tagDATA_VIEW_BAR& m_bar;
    CStk& m_stk;
    tagDATA_VIEW_TEXTS& m_out;
    float m_fPrev = 0.0f;
};

void CTextsBuilder::SetNames()
{
    const auto& names = Intraday() ? kIntradayNames : kBarNames;
    for (int i = 0; i < kDataViewRows; ++i) m_out.names[i] = names[i];
    // The amount sits one row apart in the two layouts.
    const int amountRow = Intraday() ? 6 : 7;
    if (m_stk.IsFuturesLike()) m_out.names[amountRow] = "持倉量";
    if (Intraday()) return;
    if (ShowsNoTurnover(m_stk)) m_out.names[11].clear();
    // An index with volume shows its rising and falling members in the last two rows, where a
    // stock shows turnover and the change of the market's index.
    if (m_stk.IsIndex() && !ShowsNoTurnover(m_stk)) {
        m_out.names[11] = "上漲數";
        m_out.names[12] = "下跌數";
        return;
    }
    const CStkMarketBase* market = m_stk.GetMarket();
    if (IsDayLike(m_bar.nPeriod) && market && market->GetIndexStk()) m_out.names[12] = "指數漲";
}

time32_t CTextsBuilder::RowTime()
{
    if (Intraday()) {
        // Past the last intraday bar the time comes from the position: bar index 0 is trading
        // minute 1. The window can so show a time for a minute without data.
        const time32_t t = HasBar() ? Bar().time : MinuteClockTime(m_stk, m_bar.nBar + 1);
        Set(0, t > 0 ? FormatLocalTime(t, "%m/%d %H:%M") : std::string());
        return t;
    }
    if (!HasBar()) return 0;
    const time32_t t = Bar().time;
    Set(0, FormatLocalTime(t, IsDayLike(m_bar.nPeriod) ? "%Y/%m/%d" : "%m/%d %H:%M"));
    return t;
}

void CTextsBuilder::FillIntraday(const tagHISDATA& b)
{
    const float close = b.fClose;
    // Build has already set this text; it is passed back because Set replaces text and colour
    // together. A value equal to the previous close takes the rising colour here.
    Set(1, m_out.values[1], m_fPrev <= m_bar.fValue ? kDataViewRise : kDataViewFall);
    const COLORREF color = CompareColor(close, m_fPrev);
    Set(2, Price(close), color);
    Set(3, Price(close - m_fPrev), color);
    Set(4, Percent(close - m_fPrev, m_fPrev), color);
    Set(5, FormatStdString("%.2f", b.fVolume));
    Set(6, Amount(b.fAmount));
    const tagHISDATA_EXT* ext = m_bar.pBars->GetExtData();
    // Without extended data the ask and bid rows stay empty.
    if (!ext) return;
    const tagHISDATA_EXT& e = ext[m_bar.nBar];
    // Each side is the sum of its three volume entries.
    const float asks = e.fSellVolume[0] + e.fSellVolume[1] + e.fSellVolume[2];
    const float bids = e.fBuyVolume[0] + e.fBuyVolume[1] + e.fBuyVolume[2];
    Set(7, FormatStdString("%.0f", asks), kDataViewFall);
    Set(8, FormatStdString("%.0f", bids), kDataViewRise);
}

void CTextsBuilder::FillBar(const tagHISDATA& b)
{
    const float p = m_fPrev;
    Set(2, Price(b.fOpen), CompareColor(b.fOpen, p));
    Set(3, Price(b.fHigh), CompareColor(b.fHigh, p));
    Set(4, Price(b.fLow), CompareColor(b.fLow, p));
    const COLORREF close = CompareColor(b.fClose, p);
    Set(5, Price(b.fClose), close);
    Set(6, FormatStdString("%.2f", b.fVolume));
    Set(7, Amount(b.fAmount));
    Set(8, FormatStdString("%.2f", b.fClose - p), close);
    Set(9, Percent(b.fClose - p, p), close);
    // The bar's range against the previous close: high 105, low 100 and previous close 100 give
    // "5.00%".
    Set(10, Percent(b.fHigh - b.fLow, p));
    if (ShowsNoTurnover(m_stk)) return;
    if (m_stk.IsIndex()) {
        Set(11, FormatStdString("%d", static_cast<int>(b.counts.index.wAdvance)), kDataViewRise);
        Set(12, FormatStdString("%d", static_cast<int>(b.counts.index.wDecline)), kDataViewFall);
        return;
    }
    const float shares = m_stk.GetCapital(true);
    // A volume of 500 on 10000 shares gives "5.00%". Capital of 1 or less shows "0.00%" rather
    // than a meaningless ratio.
    Set(11, shares > 1 ? Percent(b.fVolume, shares) : std::string("0.00%"));
    if (IsDayLike(m_bar.nPeriod)) FillIndexChange(b.time);
}

// Shows how the market's index moved over the bar at the same time; the row stays empty when there
// is no index or no matching bar. An index going from 20000 to 20100 reads "100.00(0.50%)".
void CTextsBuilder::FillIndexChange(time32_t t)
{
    const CStkMarketBase* market = m_stk.GetMarket();
    const std::shared_ptr<CStk> index = market ? market->GetIndexStk() : nullptr;
    if (!index) return;
    const std::unique_ptr<CStkHisData> bars = index->GetPeriodData(m_bar.nPeriod);
    const int i = bars ? bars->FindTime(t, 0, 1) : -1;
    if (i < 0) return;
    // The index's first bar is measured from its own open, as in PreviousClose.
    const float prev = i > 0 ? (*bars)[i - 1].fClose : (*bars)[i].fOpen;
    const float change = (*bars)[i].fClose - prev;
    const float rate = prev < FLT_MIN ? 0.0f : change / prev * 100;
    Set(12, FormatStdString("%.2f(%.2f%%)", change, rate), change >= 0 ? kDataViewRise : kDataViewFall);
}

// The phases are tied to fixed days of the lunar month, not computed; other days give null and add
// no text.
const char* MoonPhase(int day)
{
    switch (day) {
    case 1: return "朔";
    case 8: return "上弦";
    case 15: return "望";
    case 23: return "下弦";
    default: return nullptr;
    }
}

// Returns false only when the time can't be converted. A missing table or a day outside it still
// counts as success and leaves both lunar lines empty.
bool CTextsBuilder::FillLunar(time32_t t)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm)) return false;
    const std::shared_ptr<const CLunarDayTable> table = GetLunarDayTable();
    const tagLUNAR_DAY* day = table ? table->GetDayRecord(t) : nullptr;
    if (!day || !table->HasDay(t)) return true;
    const int month = day->nMonth;
    const int lunarDay = day->nDay;
    std::string text = FormatLunarMonth(month, true, true) + "月" + FormatLunarDay(lunarDay);
    // Zero means no solar term falls on the day.
    if (day->nSolarTerm) text += " " + GetSolarTermName(day->nSolarTerm);
    if (const char* phase = MoonPhase(lunarDay)) text += std::string(" ") + phase;
    m_out.strLunarDate = text;
    const int date = tm.tm_year * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
    const bool atTerms = IsGanZhiAtSolarTerms();
    m_out.strLunarPillars = FormatGanZhiYear(day->nYear, true) + "年 " +
                            GetGanZhiName(GetGanZhiIndex(*table, atTerms, date, 0, 1)) + "月 " +
                            GetGanZhiName(GetGanZhiIndex(*table, atTerms, date, 0, 2)) + "日";
    return true;
}

bool CTextsBuilder::Build()
{
    // The caller may reuse the output, so values, colours and lunar lines of the bar shown before
    // are wiped first.
    m_out.values = {};
    m_out.colors.fill(kDataViewPlain);
    m_out.strLunarDate.clear();
    m_out.strLunarPillars.clear();
    SetNames();
    m_out.strTitle = m_stk.GetCode() + "-" + m_stk.GetName();
    const bool hasBar = HasBar();
    // Has to be set before the fill methods run, as their colours and changes are measured from
    // it.
    m_fPrev = hasBar ? PreviousClose(m_bar, *m_bar.pBars) : QuotePrevClose(m_stk);
    Set(1, Price(m_bar.fValue));
    const time32_t t = RowTime();
    // Without a dated bar the title, the crosshair value and any time from RowTime are the whole
    // result, and that is still a success.
    if (!hasBar || Bar().time <= 0) return true;
    if (Intraday()) FillIntraday(Bar());
    else FillBar(Bar());
    return FillLunar(t);
}

}  // namespace

const std::array<const char*, kDataViewRows>& DataViewDefaultNames() { return kDefaultNames; }

bool BuildDataViewTexts(const tagDATA_VIEW_BAR& bar, tagDATA_VIEW_TEXTS& out)
{
    // Without a security the output is left untouched.
    if (!bar.spStk) return false;
    return CTextsBuilder(bar, out).Build();
}
