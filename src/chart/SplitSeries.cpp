/*
 * Marks the bars on which ex-rights and capital-change records fall, and describes a marked record
 * in words. MapSplitsToBars stores in each bar the one-based number of a record in the security's
 * list, 0 for none; Draw, HitTest and TitleText read it back through RecordAt. The numbers refer
 * to the list as it was when mapped, so the mapping must be repeated when the list or the bars
 * change.
 */
#include "chart/SplitSeries.h"

#include <cfloat>
#include <cmath>
#include <ctime>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/BarTimeText.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "foundation/NumberText.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/ImageList.h"
#include "res/MarkArt.h"

IMPLEMENT_DYNAMIC(CSplitSeries, CChartSeries)

namespace {

constexpr int kSplitBackwardFlag = 0x2;     // of the bars' ex-rights flags: adjusted backwards
constexpr int kHoldingsFlag = STK_FLAG_FORMULA_INDEX;  // a security kept as a holdings list
constexpr const char* kPerShare = "(每股";
constexpr int kDaySeconds = 86400;

std::tm LocalParts(time32_t t)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    return tm;
}

time32_t Midnight(std::tm tm)
{
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    // Leaves it to the conversion to decide whether daylight saving applies on that date, which
    // may differ from the date the parts came from.
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

// The earliest record time that still falls on the bars' first period.
time32_t FirstPeriodStart(const CStkHisData& bars, int mul)
{
    std::tm tm = LocalParts(bars[0].time);
    switch (bars.GetKind()) {
    case 9: {
        // Sunday is 0, so a Wednesday (3) goes back 4 days and a Saturday (6) goes back none.
        const int back = (tm.tm_wday + 1) % 7;  // to the Saturday before
        return Midnight(tm) - back * kDaySeconds;
    }
    case 10: tm.tm_mday = 1; break;
    case 11: tm.tm_mday = 1; tm.tm_mon = 0; break;
    case 12:
        if (mul == -1 || mul == -2) {
            // For a bar in May (month 4), -1 gives 4 - 4 % 3 = 3, April, and -2 gives 4 - 4 % 6 =
            // 0, January. Other multipliers keep the bar's own day.
            const int months = mul == -1 ? 3 : 6;
            tm.tm_mday = 1;
            tm.tm_mon -= tm.tm_mon % months;
        }
        break;
    default: break;
    }
    return Midnight(tm);
}

// "除權:" words drop "每股" when no per-share item followed it.
void DropOpenPerShare(std::string& text)
{
    // The two Chinese characters take two bytes each in code page 950, so cutting 4 leaves just
    // the opening parenthesis.
    if (text.size() >= std::char_traits<char>::length(kPerShare) && text.ends_with(kPerShare))
        text = CutToCp950Length(text, Cp950Length(text) - 4);
}

}  // namespace

void CSplitSeries::MapSplitsToBars(const std::shared_ptr<CStk>& spStk, const CStkHisData* pHisData, int nPeriodMul)
{
    // Marks of earlier bars never stay on bars they do not belong to.
    FreeData();
    if (!pHisData || pHisData->GetKind() <= 2)
        return;
    m_spStk = spStk;
    if (!spStk)
        return;
    const CStk::SplitList splits = spStk->GetSplits();
    const int count = pHisData->GetCount();
    if (!splits || splits->empty() || count <= 0)
        return;
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    const std::vector<tagSPLITDATA>& records = *splits;
    // The list runs from newest to oldest, so k counts down while the bars are walked forward in
    // time.
    int k = static_cast<int>(records.size()) - 1;  // the oldest
    const time32_t from = FirstPeriodStart(*pHisData, nPeriodMul);
    // Older records are passed over here; otherwise the loop below would put them all on the first
    // bar it visits.
    while (k >= 0 && records[static_cast<size_t>(k)].time < from)
        --k;
    if (k >= 0) {
        // Starts at the bar found for the oldest remaining record, with a negative result taken as
        // bar 0. Kind 12 searches from the first bar.
        int j = pHisData->GetKind() == 12 ? 0 : pHisData->FindTime(records[static_cast<size_t>(k)].time, FALSE, FALSE);
        for (j = std::max(j, 0); j < count && k >= 0; ++j) {
            // The last second of the bar's day, so a record from any hour of that day still counts
            // for this bar.
            const time32_t dayEnd = Midnight(LocalParts((*pHisData)[j].time)) + kDaySeconds - 1;
            for (; k >= 0 && records[static_cast<size_t>(k)].time <= dayEnd; --k)
                values[static_cast<size_t>(j)] = static_cast<float>(k + 1);
        }
    }
    SetValues(std::move(values), 0, count - 1);
    m_nCount = count;
}

int CSplitSeries::RecordAt(int i) const
{
    // Accepts any index and gives 0 for those outside the values, so TitleText can pass its
    // argument straight in.
    return i >= 0 && i < static_cast<int>(m_values.size()) && Value(i) > FLT_MIN ? static_cast<int>(Value(i)) : 0;
}

void CSplitSeries::Draw(CDC* pDC)
{
    CImageList* pImages = GetSharedSmallImages();
    if (!pImages || !m_pCandles || m_values.empty() || m_nFirstVisible < 0)
        return;
    const bool backward = m_pCandles->m_pHisData && (m_pCandles->m_pHisData->GetSplitFlags() & kSplitBackwardFlag);
    // Marks sit in a 16-pixel strip just above the plot area, centred on the bar by the - 8 below;
    // HitTest relies on the same strip.
    const int top = m_pXAxis->GetRect().top - 16;
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i)
        if (RecordAt(i) > 0)
            pImages->Draw(pDC, backward ? kSplitBackCell : kSplitMarkCell, CPoint(XOfIndex(i) - 8, top), ILD_TRANSPARENT);
}

int CSplitSeries::HitTest(int px, int py)
{
    const int top = m_pXAxis->GetRect().top;
    if (m_values.empty() || m_nFirstVisible < 0 || py < top - 16 || py > top)
        return -1;
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
        const int x = XOfIndex(i);
        // Both comparisons are strict, so the mark responds from x - 7 to x + 7.
        if (RecordAt(i) > 0 && x - 8 < px && px < x + 8)
            return i;
    }
    return -1;
}

std::string CSplitSeries::TitleText(int i)
{
    const int number = RecordAt(i);
    if (number <= 0 || !m_spStk)
        return {};
    const CStk::SplitList splits = m_spStk->GetSplits();
    // The list is fetched afresh and may be shorter than when the bars were mapped, so the number
    // is checked before it is used as an index.
    if (!splits || number > static_cast<int>(splits->size()))
        return {};
    return DescribeSplit((*splits)[static_cast<size_t>(number - 1)], m_spStk->HasFlag(kHoldingsFlag));
}

std::string CSplitSeries::DescribeSplit(const tagSPLITDATA& record, bool bHoldings)
{
    const float d = record.fBonusShares;
    const float q = record.fEmployeeShares;
    const float p = record.fSubscriptionPrice;
    const float c = record.fCashDividend;
    // For a holdings list only the cash amount counts: its sign chooses between the words for
    // withdrawal and deposit, and the figure is shown unsigned.
    if (bHoldings)
        return FormatBarTime(record.time, "%Y/%m/%d\r\n") + (c > 0 ? "支取" : "投入") + FormatFloatAuto(std::fabs(c)) + "元";
    std::string text = FormatBarTime(record.time, "除權:%Y/%m/%d\r\n") + kPerShare;
    if (d != 0) {
        if (d >= 0) {
            // A value of 0.05 is shown as 0.5元.
            text += "股票股利" + FormatFloatAuto(10 * d) + "元,";
        } else {
            DropOpenPerShare(text);
            // A negative value is a capital reduction shown as a percentage, so -0.3 reads 30%.
            text += "虧損減資" + FormatFloatAuto(-100 * d) + "%,";
        }
    }
    if (c != 0)
        text += "現金股利" + FormatFloatAuto(c) + "元,";
    if (q != 0) {
        // What follows is not a per-share amount. If a dividend has already been added, the text
        // no longer ends in the per-share words and they stay.
        DropOpenPerShare(text);
        if (q <= 0) {
            text += "現金減資" + FormatFloatAuto(-100 * q) + "%,";
        } else if (p > FLT_MIN) {
            // A subscription price tells a share issue from a split; without one, a positive q is
            // the number of extra shares for each share held.
            text += "增資" + FormatFloatAuto(100 * q) + "%,";
        } else if (std::fabs(q - std::round(q)) < 0.01f) {
            // The fewest decimals that fit are used: q = 1 reads 1拆2, 0.5 reads 1拆1.5 and 0.25
            // reads 1拆1.25.
            text += FormatStdString("拆股: 1拆%d,", static_cast<int>(std::lround(q + 1)));
        } else if (std::fabs(10 * q - std::round(10 * q)) < 0.01f) {
            text += FormatStdString("拆股: 1拆%.1f,", q + 1);
        } else {
            text += FormatStdString("拆股: 1拆%.2f,", q + 1);
        }
    }
    // The price is added only for a positive q, and is left out when it rounds to 10.
    if (p > FLT_MIN && std::lround(p) != 10 && q > 0)
        text += "認購價" + FormatFloatAuto(p) + "元,";
    // The last character (the final comma) closes the parenthesis.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    // The loop has removed any UTF-8 continuation bytes; this takes the remaining lead byte, or
    // the whole character if it is a single byte such as the comma.
    text.pop_back();
    return text + ")";
}
