#include "datamanager/DataViewerTable.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SplitData.h"
#include "BaseObject/Stk.h"
#include "datamanager/ExtDataDefine.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/ExtDayRecord.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/TimeHelpers.h"
#include "history/DailyTableRecords.h"
#include "history/RecallTicks.h"
#include "history/StkTickData.h"
#include "history/TickBars.h"

namespace {

constexpr std::array<const char*, kViewKindCount> kKindNames = {
    "日線數據", "5分鐘數據", "1分鐘數據", "分筆數據", "歷史分筆數據", "擴展數據", "橫向統計數據", "除權數據"};

constexpr std::array<const char*, 9> kBarColumns = {
    "時間", "開盤價", "最高價", "最低價", "收盤價", "成交量", "額(持倉)", "上漲家數", "下跌家數"};
constexpr std::array<const char*, 15> kTickColumns = {
    "時間", "價格", "現張", "買１價", "買１量", "賣１價", "賣１量", "買２價", "買２量",
    "賣２價", "賣２量", "買３價", "買３量", "賣３價", "賣３量"};
constexpr std::array<const char*, 5> kSplitColumns = {"除權日", "股票股利配股率", "員工紅利配股率", "認購價", "現金股利"};

constexpr int kTickBookColumns = 3;

// The value that marks "none" in the user data; a slot never written (FF FF FF FF) is no
// number and shows as none too.
bool IsMissing(float v) { return std::fabs(v) == FLT_MIN || !std::isfinite(v); }

float RecordValue(const CHisDataBuf& records, int row, int n)
{
    float v = 0;
    std::memcpy(&v, records.GetAt(row) + 4 * n, sizeof v);
    return v;
}

template <size_t N>
void AddColumns(std::vector<tagVIEWER_COLUMN>& columns, const std::array<const char*, N>& names)
{
    for (const char* name : names) columns.push_back({name, 80});
}

}  // namespace

const char* CDataViewerTable::KindName(int kind)
{
    return kind >= 0 && kind < kViewKindCount ? kKindNames[kind] : "";
}

int CDataViewerTable::KindForPeriod(int period)
{
    if (period <= PERIOD_TICK) return kViewTicks;
    if (period == PERIOD_MIN1) return kViewMin1;
    return period < PERIOD_DAY ? kViewMin5 : kViewDay;
}

std::vector<tagVIEWER_COLUMN> CDataViewerTable::Columns() const
{
    std::vector<tagVIEWER_COLUMN> columns;
    switch (m_nKind) {
    case kViewTicks:
    case kViewRecallTicks:
        AddColumns(columns, kTickColumns);
        for (size_t i = 0; i < columns.size(); ++i) columns[i].nWidth = i == 0 ? 100 : 60;
        break;
    case kViewExtData:
    case kViewStatData: {
        columns.push_back({"時間", 80});
        const CExtDataManage& set = GetExtDataManage();
        const int first = m_nKind == kViewExtData ? 0 : set.m_nFixedCount;
        const int count = m_nKind == kViewExtData ? set.m_nFixedCount : set.m_nStatCount;
        for (int i = first; i < first + count && i < set.GetSize(); ++i) columns.push_back({set.GetItem(i)->m_strName, 80});
        break;
    }
    case kViewSplits:
        AddColumns(columns, kSplitColumns);
        columns[0].nWidth = 100;
        columns[1].nWidth = columns[2].nWidth = 120;
        break;
    default: AddColumns(columns, kBarColumns);
    }
    return columns;
}

void CDataViewerTable::Reload()
{
    m_nRows = 0;
    if (m_nKind == kViewStatData) {
        LoadStatTable();
        return;
    }
    if (!m_stk) return;
    switch (m_nKind) {
    case kViewDay: LoadBars(PERIOD_DAY); break;
    case kViewMin5: LoadBars(PERIOD_MIN5); break;
    case kViewMin1: LoadBars(PERIOD_MIN1); break;
    case kViewTicks: LoadTicks(false); break;
    case kViewExtData: LoadExtRecords(); break;
    case kViewSplits: {
        const CStk::SplitList splits = m_stk->GetSplits();
        m_nRows = splits ? static_cast<int>(splits->size()) : 0;
        break;
    }
    default: break;
    }
}

void CDataViewerTable::LoadBars(int period)
{
    const std::unique_ptr<CStkHisData> bars = m_stk->GetPeriodData(period);
    m_bars.SetCount(0);
    if (!bars) return;
    m_bars.CopyFrom(bars.get());
    m_nRows = m_bars.GetCount();
}

void CDataViewerTable::LoadTicks(bool recall)
{
    m_nRows = 0;
    m_bars.SetCount(0);
    if (!m_stk) return;
    CStkTickData ticks(0);
    if (LoadStkTicks(m_stk, ticks, recall) > 0) SetTicks(ticks, recall);
}

void CDataViewerTable::SetTicks(const CStkTickData& ticks, bool recall)
{
    m_nRows = 0;
    m_bars.SetCount(0);
    if (m_stk && ticks.GetCount() > 0) m_nRows = BuildBarsFromTicks(*m_stk, true, m_bars, ticks, PERIOD_TICK, recall, false, 0);
}

void CDataViewerTable::LoadExtRecords()
{
    m_records.SetRecordSize(DailyTableRecordSize(kExtDayKind));
    m_nRows = LoadDailyTableRecords(*m_stk, kExtDayKind, m_records, false);
}

void CDataViewerTable::LoadStatTable()
{
    GetExtDataManage().BuildStatTable(m_records);
    m_nRows = m_records.GetCount();
}

const tagHISDATA* CDataViewerTable::GetBar(int row) const
{
    return m_nKind == kViewDay && row >= 0 && row < m_nRows ? &m_bars[row] : nullptr;
}

std::string CDataViewerTable::Price(float value) const
{
    return m_stk ? m_stk->FormatPrice(value, 0) : FormatStdString("%.2f", value);
}

std::string CDataViewerTable::CellText(int row, int col) const
{
    if (row < 0 || row >= m_nRows || col < 0) return {};
    switch (m_nKind) {
    case kViewDay:
    case kViewMin5:
    case kViewMin1: return BarCell(row, col);
    case kViewTicks:
    case kViewRecallTicks: return TickCell(row, col);
    case kViewExtData:
    case kViewStatData: return RecordCell(row, col);
    case kViewSplits: return SplitCell(row, col);
    default: return {};
    }
}

std::string CDataViewerTable::BarCell(int row, int col) const
{
    const tagHISDATA& bar = m_bars[row];
    switch (col) {
    case 0: return FormatLocalTime(bar.time, m_nKind == kViewDay ? "%Y/%m/%d" : "%m/%d %H:%M");
    case 1: return Price(bar.fOpen);
    case 2: return Price(bar.fHigh);
    case 3: return Price(bar.fLow);
    case 4: return Price(bar.fClose);
    case 5: return FormatStdString("%.0f", bar.fVolume);
    case 6: return FormatStdString("%.0f", bar.fAmount);
    case 7:
    case 8:
        if (!m_stk || !m_stk->IsIndex()) return {};
        return FormatStdString("%d", static_cast<int>(col == 7 ? bar.counts.index.wAdvance : bar.counts.index.wDecline));
    default: return {};
    }
}

std::string CDataViewerTable::TickCell(int row, int col) const
{
    const tagHISDATA& bar = m_bars[row];
    if (col == 0) return FormatLocalTime(bar.time, "%m/%d %H:%M:%S");
    float value = 0;
    if (col == 1) {
        value = bar.fClose;
    } else if (col == 2) {
        value = bar.fVolume;
    } else if (col < kTickBookColumns + 12) {
        const tagHISDATA_EXT* ext = m_bars.GetExtData();
        if (!ext) return {};
        const int level = (col - kTickBookColumns) / 4;
        const tagHISDATA_EXT& book = ext[row];
        switch ((col - kTickBookColumns) % 4) {
        case 0: value = book.fBuyPrice[level]; break;
        case 1: value = book.fBuyVolume[level]; break;
        case 2: value = book.fSellPrice[level]; break;
        default: value = book.fSellVolume[level]; break;
        }
    } else {
        return {};
    }
    if (IsMissing(value)) return {};
    return col % 2 ? Price(value) : FormatStdString("%.0f", value);
}

std::string CDataViewerTable::RecordCell(int row, int col) const
{
    if (col == 0) return FormatLocalTime(static_cast<time32_t>(m_records.GetTimeAt(row)), "%Y/%m/%d");
    if (4 * (col + 1) > m_records.GetRecordSize()) return {};
    const float v = RecordValue(m_records, row, col);
    return IsMissing(v) ? std::string() : FormatStdString("%.3f", v);
}

std::string CDataViewerTable::SplitCell(int row, int col) const
{
    const CStk::SplitList splits = m_stk ? m_stk->GetSplits() : nullptr;
    if (!splits || row >= static_cast<int>(splits->size())) return {};
    const tagSPLITDATA record = (*splits)[row];
    if (col == 0) return FormatLocalTime(record.time, "%Y/%m/%d");
    const std::array<float, 4> terms = {record.fBonusShares, record.fEmployeeShares, record.fSubscriptionPrice,
                                        record.fCashDividend};
    if (col > 4) return {};
    const float v = terms[col - 1];
    return std::fabs(v) > FLT_MIN ? FormatStdString("%.3f", v) : std::string();
}
