/*
 * Computes the figures of a stretch of bars and lists them as label and value texts. CalcTimes
 * narrows two times to bar indices and hands over to Calc, which fills the fields that the per
 * cent methods and Rows read. CalcTimes scans inwards from both ends, so the bars have to be in
 * ascending time order.
 */
#include "analysis/stats/RangeStat.h"

#include <algorithm>
#include <ctime>

#include "BaseObject/StkHisData.h"
#include "foundation/NumberText.h"

namespace {

std::string TimeText(time32_t t, bool intraday)
{
    std::tm tm{};
    char text[32] = "";
    // A time that cannot be converted gives an empty text.
    if (LocalTime32(t, &tm))
        std::strftime(text, sizeof text, intraday ? "%Y/%m/%d %H:%M:%S" : "%Y/%m/%d", &tm);
    return text;
}

}  // namespace

void CRangeStat::Calc(const CStkHisData& bars, int first, int last)
{
    *this = CRangeStat();
    first = std::max(first, 0);
    last = std::min(last, bars.GetCount() - 1);
    // An empty stretch keeps the reset values, with a bar count of 0, by which Rows recognises it.
    if (last < first)
        return;
    m_nBars = last - first + 1;
    m_tFirst = bars[first].time;
    m_tLast = bars[last].time;
    m_fOpen = bars[first].fOpen;
    m_fClose = bars[last].fClose;
    m_fBase = first > 0 ? bars[first - 1].fClose : m_fOpen;
    m_fHigh = bars[first].fHigh;
    m_fLow = bars[first].fLow;
    // Starts at the first bar again, although high and low were seeded from it, because the totals
    // need it as well.
    for (int i = first; i <= last; ++i) {
        m_fHigh = std::max(m_fHigh, bars[i].fHigh);
        m_fLow = std::min(m_fLow, bars[i].fLow);
        m_dVolume += bars[i].fVolume;
        m_dAmount += bars[i].fAmount;
    }
}

void CRangeStat::CalcTimes(const CStkHisData& bars, time32_t from, time32_t to)
{
    int first = 0;
    while (first < bars.GetCount() && bars[first].time < from)
        ++first;
    int last = bars.GetCount() - 1;
    while (last >= first && bars[last].time > to)
        --last;
    // When no bar lies between the times, last ends one below first, which Calc treats as empty.
    Calc(bars, first, last);
}

float CRangeStat::ChangePercent() const
{
    // Base 50 and close 52 give 2 * 100 / 50 = 4 per cent; a base of 0 must not divide.
    return m_fBase > 0.0f ? Change() * 100.0f / m_fBase : 0.0f;
}

float CRangeStat::Amplitude() const
{
    // High 53 and low 49 over base 50 give 8 per cent.
    return m_fBase > 0.0f ? (m_fHigh - m_fLow) * 100.0f / m_fBase : 0.0f;
}

std::vector<std::pair<std::string, std::string>> CRangeStat::Rows(int decimals, bool intraday) const
{
    const auto price = [decimals](float v) { return FormatFloatDec(v, decimals); };
    const auto percent = [](float v) { return FormatFloatDec(v, 2) + "%"; };
    // Without bars the prices and times would be meaningless zeros, so the count stands alone.
    if (m_nBars == 0)
        return {{intraday ? "成交筆數" : "K線數", "0"}};
    return {
        {intraday ? "成交筆數" : "K線數", IntToStr(m_nBars)},
        {"起始時間", TimeText(m_tFirst, intraday)},
        {"終止時間", TimeText(m_tLast, intraday)},
        {"開盤價", price(m_fOpen)},
        {"最高價", price(m_fHigh)},
        {"最低價", price(m_fLow)},
        {"收盤價", price(m_fClose)},
        {"漲跌", price(Change())},
        {"漲跌幅", percent(ChangePercent())},
        {"振幅", percent(Amplitude())},
        {"成交量", FormatDoubleDec(m_dVolume, 0)},
        {"成交金額", FormatDoubleDec(m_dAmount, 0)},
    };
}
