// The tick list window's data: the rows of the day's ticks, the big orders, the price/volume
// table, and the texts and colours of both lists' cells.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ctime>

#include "BaseObject/Stk.h"
#include "BaseObject/ViewDay.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/base/Clock.h"
#include "history/PriceVolData.h"
#include "history/RecallTicks.h"
#include "history/StkTickData.h"
#include "history/TickBarWalk.h"
#include "history/ui/TickListDlg.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"
#include "widgets/ChartLook.h"

namespace {

constexpr int kTickBarKind = 2;
constexpr int kShowOpenClose = 2;  // "期貨[細]顯示": "顯示開平倉"

// A book price that stands for an order at the market.
bool IsMarketBid(float price)
{
    // An open range around one million instead of an equality test on a float.
    return price > 999990 && price < 1000001;
}
bool IsMarketAsk(float price)
{
    return price > -1000001 && price < -999990;
}

std::string ClockText(time32_t t)
{
    std::tm local{};
    if (!LocalTime32(t, &local)) return {};
    char text[16] = {};
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

}  // namespace

bool CTickListDlg::ShowsOpenClose() const
{
    return m_bOpenInterest && GetOptionInt(EOption::FuturesDetail) == kShowOpenClose;
}

void CTickListDlg::SetStock(const StkHandle& stk)
{
    m_stk = stk;
    m_bOpenInterest = stk && stk->HasFlag(STK_FLAG_FUTURES);
    m_bIndex = stk && stk->IsIndex();
    m_rows.clear();
    // BuildBigOrderList leaves m_bigRows alone on a day of fewer than three rows, so without this
    // the former security's big orders would stay under the new one.
    m_bigRows.clear();
    m_pPriceVol = std::make_unique<CPriceVolData>();
    m_fMaxLevelVolume = m_fMaxLevelPrice = 0;
}

void CTickListDlg::LoadData()
{
    // The rows keep their room from one load to the next; MakeRows sets their count.
    size_t rows = 0;
    m_pPriceVol = std::make_unique<CPriceVolData>();
    m_fMaxLevelVolume = m_fMaxLevelPrice = 0;
    if (m_stk) {
        CStkTickData ticks(0);
        // In history recall, the recalled day up to the recall time.
        LoadStkTicks(m_stk, ticks, GetViewDay().bRecall);
        if (ticks.GetCount() > 0) {
            // An index or a security without volume still gets its rows; its price/volume table
            // stays empty and both maxima 0.
            if (!m_bIndex && !m_stk->HasFlag(STK_FLAG_NO_VOLUME)) {
                m_pPriceVol->BuildFromTicks(ticks, m_bOpenInterest);
                m_fMaxLevelVolume = m_pPriceVol->GetMaxVolume();
                m_fMaxLevelPrice = m_pPriceVol->GetMaxPrice();
            }
            rows = MakeRows(ticks);
        }
    }
    // Cuts off what MakeRows did not fill, or everything when there is no security or no tick. It
    // must come before BuildBigOrderList, which reads m_rows to its end.
    m_rows.resize(rows);
    BuildBigOrderList();
}

// One row a trade, taken as the per-tick bars take them: a falling day volume and a time before
// the last accepted one leave the tick out.
size_t CTickListDlg::MakeRows(const CStkTickData& ticks)
{
    const tagTICK_BAR_CONTEXT c = MakeTickBarContext(*m_stk, false, kTickBarKind, GetViewDay().bRecall);
    tagTICK_WALK walk;
    // Grows only: rows past the returned count still hold an earlier load until LoadData cuts
    // them.
    if (m_rows.size() < static_cast<size_t>(ticks.GetCount())) m_rows.resize(static_cast<size_t>(ticks.GetCount()));
    size_t n = 0;
    // The first trade is compared with yesterday's close and, for futures, with yesterday's open
    // interest.
    float previousPrice = c.quote.fPrevClose;
    float previousInterest = c.quote.fTotalValue;
    float total = 0;
    for (int i = 0; i < ticks.GetCount(); ++i) {
        const tagTICKDATA& tick = ticks[i];
        if (!walk.Accept(tick, c)) continue;
        tagTICK_ROW& row = m_rows[n++];
        row.time = tick.time;
        row.fPrice = tick.fPrice;
        // fOpen carries the price of the trade before; the arrow column and its colour compare
        // fPrice with it.
        row.fOpen = previousPrice;
        // For futures fHigh carries the open interest before the trade and fAmount the one after
        // it, so ContentText gets the change as fAmount - fHigh.
        row.fHigh = m_bOpenInterest ? previousInterest : tick.fPrice;
        row.fVolume = walk.VolumeOf(tick, c);
        row.fAmount = walk.AmountOf(tick, c);
        // The index total is summed in ten thousands already, so column 6 prints it unscaled while
        // column 5 divides the amount.
        total += m_bIndex ? row.fAmount / 10000 : row.fVolume;
        row.fTotal = total;
        row.fBid = m_bIndex ? 0 : tick.fBidPrice[0];
        row.fAsk = m_bIndex ? 0 : tick.fAskPrice[0];
        // Only a value of 1 in the low two bits is a seller: 1 gives 0, false; 2 gives 1 and 0
        // gives -1, both true. A tick with side 0 therefore counts as the buyer's.
        row.bBuyer = (tick.nSide & 3) - 1 != 0;
        previousPrice = tick.fPrice;
        previousInterest = row.fAmount;
        // Last in the loop, since VolumeOf above measures this tick against the one taken before:
        // day volumes 50 and 250 give rows of 50 and 200.
        walk.Take(tick, c);
    }
    return n;
}

void CTickListDlg::BuildBigOrderList()
{
    // Returns before anything is reset: the former big orders and all four sums stay as they were.
    if (m_rows.size() < 3) return;
    m_bigRows.resize(m_rows.size());
    size_t n = 0;
    m_fBigBuy = m_fBigSell = m_fBuyVolume = m_fSellVolume = 0;
    const float lower = static_cast<float>(LowerLimit());
    // An upper limit of 0 means none.
    const float upper = m_nUpperLimit == 0 ? FLT_MAX : static_cast<float>(m_nUpperLimit);
    for (const tagTICK_ROW& row : m_rows) {
        (row.bBuyer ? m_fBuyVolume : m_fSellVolume) += row.fVolume;
        // Both limits are inclusive: with a lower limit of 100 a trade of exactly 100 is kept.
        if (row.fVolume >= lower && row.fVolume <= upper) {
            m_bigRows[n++] = row;
            (row.bBuyer ? m_fBigBuy : m_fBigSell) += row.fVolume;
        }
    }
    m_bigRows.resize(n);
    ShowBigOrderTotals();
}

int CTickListDlg::GetTickRowCount() const
{
    return static_cast<int>(FilterSwitch() ? m_bigRows.size() : m_rows.size());
}

const tagTICK_ROW& CTickListDlg::GetTickRow(int nRow) const
{
    // No range check here: the callers test nRow against GetTickRowCount, which picks its list by
    // the same switch.
    return (FilterSwitch() ? m_bigRows : m_rows)[static_cast<size_t>(nRow)];
}

std::string CTickListDlg::FormatListPrice(float price) const
{
    return m_stk ? m_stk->FormatPrice(price, 0, m_strPriceFormat.c_str()) : std::string();
}

std::string CTickListDlg::ContentText(const tagTICK_ROW& row) const
{
    const bool buyer = row.bBuyer;
    if (!ShowsOpenClose()) return buyer ? "主動性買單" : "主動性賣單";
    const float d = row.fAmount - row.fHigh;
    const int g = static_cast<int>(d + 0.1f);
    // With d the change in open interest, l is the opening part of the volume and m the closing
    // part. A volume of 10 with d = 4 gives l = int(7.3) = 7 and m = int(3.3) = 3. The added 0.3
    // keeps a float just below a whole number from being cut down by one.
    const int l = static_cast<int>((row.fVolume + d) / 2 + 0.3f);
    const int m = static_cast<int>(row.fVolume - static_cast<float>(l) + 0.3f);
    const char* word = nullptr;
    // The order decides: a volume of 10 with d = 10 gives m = 0 and is both sides opening, though
    // g > 0 would fit as well.
    if (g == 0) word = "換手";
    else if (l == 0) word = "雙邊平倉";
    else if (m == 0) word = "雙邊開倉";
    else if (g > 0) word = buyer ? "多頭開倉" : "空頭開倉";
    else word = buyer ? "空頭平倉" : "多頭平倉";
    return FormatStdString("%6.0f ", d) + word;
}

std::string CTickListDlg::TickCellText(int nRow, int nCol) const
{
    if (nRow < 0 || nRow >= GetTickRowCount()) return {};
    const tagTICK_ROW& row = GetTickRow(nRow);
    switch (nCol) {
    case 0: return ClockText(row.time);
    case 1:
        if (IsMarketBid(row.fBid)) return "市價";
        return row.fBid > FLT_MIN ? FormatListPrice(row.fBid) : std::string();
    case 2:
        // The ask's mark is negative, so the FLT_MIN test below would turn it into a blank cell.
        if (IsMarketAsk(row.fAsk)) return "市價";
        return row.fAsk > FLT_MIN ? FormatListPrice(row.fAsk) : std::string();
    case 3: return FormatListPrice(row.fPrice);
    case 4: return row.fPrice > row.fOpen ? "↑" : row.fPrice < row.fOpen ? "↓" : "";
    case 5: return FormatStdString("%7.0f", m_bIndex ? row.fAmount / 10000 : row.fVolume);
    case 6: return FormatStdString("%9.0f", row.fTotal);
    case 7: return m_bIndex ? std::string() : ContentText(row);
    default: return {};
    }
}

std::string CTickListDlg::StarBar(float value) const
{
    const float largest = m_fMaxLevelVolume > FLT_MIN ? m_fMaxLevelVolume : 1.0f;
    // Ten stars are the largest level's whole volume, and one is the least. With 8001 as the
    // largest, 8001 gives int(10.3) = 10, 999 gives int(1.54) = 1, and 0 is raised to 1.
    const int n = std::max(static_cast<int>(value * 10 / largest + 0.3f), 1);
    return std::string(static_cast<size_t>(n), '*');
}

std::string CTickListDlg::PriceVolCellText(int nRow, int nCol) const
{
    // Levels exist only after LoadData had a security, and SetStock empties the table, so m_stk is
    // set past this line.
    if (!m_pPriceVol || nRow < 0 || nRow >= m_pPriceVol->GetCount()) return {};
    const tagPRICE_LEVEL& level = (*m_pPriceVol)[nRow];
    switch (nCol) {
    case 0: {
        const tagSTK_REPORT& quote = m_stk->GetReport();
        const bool open = std::fabs(level.fPrice - quote.fOpen) < 0.0001f;
        const bool last = std::fabs(level.fPrice - quote.fLast) < 0.0001f;
        const char* marker = open && last ? "同" : open ? "開" : last ? "收" : "│";
        return marker + FormatListPrice(level.fPrice);
    }
    case 1: {
        // Fewer decimals as the share grows: 9.99%, 10.0%, 100%.
        const char* format = level.fShare >= 100 ? "%8.0f(%.0f%%) " : level.fShare >= 10 ? "%8.0f(%.1f%%) " : "%8.0f(%.2f%%) ";
        return FormatStdString(format, level.fVolume, level.fShare);
    }
    case 2: return FormatStdString("%7.0f ", level.fBuyVolume) + StarBar(level.fBuyVolume);
    case 3: {
        const float sell = level.fVolume - level.fBuyVolume;
        return FormatStdString("%7.0f ", sell) + StarBar(sell);
    }
    case 4:
        if (!ShowsOpenClose()) return {};
        return FormatStdString("開%.0f/平%.0f 多開%.0f/平%.0f 空開%.0f/平%.0f", level.fLongOpen + level.fShortOpen,
                               level.fLongClose + level.fShortClose, level.fLongOpen, level.fLongClose,
                               level.fShortOpen, level.fShortClose);
    default: return {};
    }
}

COLORREF CTickListDlg::TickCellColor(int nRow, int nCol) const
{
    if (nRow < 0 || nRow >= GetTickRowCount()) return ChartLookColor(CLR_LIST_FLAT);
    const tagTICK_ROW& row = GetTickRow(nRow);
    // An unchanged price takes the rise colour here, but its arrow cell is empty.
    if (nCol == 4) return ChartLookColor(row.fPrice < row.fOpen ? CLR_LIST_FALL : CLR_LIST_RISE);
    return ChartLookColor(row.bBuyer ? CLR_LIST_RISE : CLR_LIST_FALL);
}

COLORREF CTickListDlg::PriceVolCellColor(int nRow) const
{
    if (!m_pPriceVol || nRow < 0 || nRow >= m_pPriceVol->GetCount()) return ChartLookColor(CLR_LIST_FLAT);
    const float price = (*m_pPriceVol)[nRow].fPrice;
    const float prevClose = m_stk->GetReport().fPrevClose;
    return ChartLookColor(price > prevClose ? CLR_LIST_RISE : price < prevClose ? CLR_LIST_FALL : CLR_LIST_FLAT);
}

std::string CTickListDlg::ListText() const
{
    // Grows with the rows: a fixed room per row does not hold the open/close column.
    return ListCtrlToText(m_nMode == kPriceVol ? &m_priceVolList : &m_tickList);
}
