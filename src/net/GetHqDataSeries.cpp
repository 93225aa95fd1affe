// The series CGetHqData makes: ticks, an index's minutes, the minute line and bars. Each starts
// with its head record and stops where the block ends.
#include <cstring>

#include "net/GetHqData.h"
#include "net/InetBytes.h"

namespace {

float Price(std::int32_t n)
{
    return static_cast<float>(n) / 1000;
}

// Cumulative volumes and the amount they add up to: an entry counts only when the day's volume
// grew, and its increase trades at the entry's price.
struct tagRunningAmount {
    std::int32_t nLastVolume = 0;
    double dAmount = 0;

    bool Take(std::int32_t nPrice, std::int32_t nVolume)
    {
        if (nPrice <= 0 || nVolume <= nLastVolume)
            return false;
        dAmount += static_cast<double>(Price(nPrice)) * (nVolume - nLastVolume);
        nLastVolume = nVolume;
        return true;
    }
};

time32_t StartOfDay(time32_t t)
{
    std::tm day = {};
    LocalTime32(t, &day);
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    day.tm_isdst = -1;
    return MkTime32(&day);
}

}  // namespace

void CGetHqData::ConvertTicks(const tagInetStockItem& item, tagSpan ticks)
{
    StartBlock(INET_DRV_TICKS);
    WriteSeriesHead(item, sizeof(tagInetDrvTick));
    const float divisor = CountsUnits(item) ? 1.0F : 100.0F;
    const int room = RecordRoom(sizeof(tagInetDrvTick)) - 1;
    tagRunningAmount running;
    int kept = 0;
    int previousMinute = 0;
    for (int i = 0; i < ticks.nCount && kept < room; ++i) {
        const auto tick = ReadInet<tagInetTick>(ticks.pData + i * sizeof(tagInetTick));
        if (tick.wMinute < previousMinute || tick.wMinute >= kInetMinuteCount)
            break;
        previousMinute = tick.wMinute;
        if (!running.Take(tick.nPrice, tick.nVolume))
            continue;
        tagInetDrvTick record = {};
        record.tTime = MinuteTime(item, tick.wMinute);
        record.fPrice = Price(tick.nPrice);
        record.fVolume = static_cast<float>(tick.nVolume) / divisor;
        record.fAmount = static_cast<float>(running.dAmount);
        record.fBid = Price(tick.nBid);
        record.fAsk = Price(tick.nAsk);
        std::memcpy(Records() + ++kept * sizeof record, &record, sizeof record);
    }
    Block().nCount = kept + 1;
}

void CGetHqData::ConvertIndexTicks(const tagInetStockItem& item, tagSpan minutes)
{
    StartBlock(INET_DRV_TICKS);
    WriteSeriesHead(item, sizeof(tagInetDrvTick));
    const int count = minutes.nCount < kInetMinuteCount ? minutes.nCount : kInetMinuteCount;
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const auto minute = ReadInet<tagInetIndexMinute>(minutes.pData + i * sizeof(tagInetIndexMinute));
        if (minute.nValue <= 0)
            continue;
        tagInetDrvTick record = {};
        record.tTime = MinuteTime(item, i);
        record.fPrice = Price(minute.nValue);
        record.fVolume = static_cast<float>(minute.nVolume);
        record.fAmount = static_cast<float>(minute.nAmount) * 100;
        record.wCounts[0] = minute.wCount1;
        record.wCounts[1] = minute.wCount2;
        std::memcpy(Records() + ++kept * sizeof record, &record, sizeof record);
    }
    Block().nCount = kept + 1;
}

void CGetHqData::ConvertMinutes(const tagInetStockItem& item, tagSpan minutes)
{
    StartBlock(INET_DRV_MINUTES);
    WriteSeriesHead(item, sizeof(tagInetDrvMinute));
    const int count = minutes.nCount < kInetMinuteCount ? minutes.nCount : kInetMinuteCount;
    tagRunningAmount running;
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const auto minute = ReadInet<tagInetMinute>(minutes.pData + i * sizeof(tagInetMinute));
        if (!running.Take(minute.nPrice, minute.nVolume))
            continue;
        tagInetDrvMinute record = {};
        record.tTime = MinuteTime(item, i);
        record.fPrice = Price(minute.nPrice);
        record.fVolume = static_cast<float>(minute.nVolume) / 100;
        record.fAmount = static_cast<float>(running.dAmount);
        std::memcpy(Records() + ++kept * sizeof record, &record, sizeof record);
    }
    Block().nCount = kept + 1;
}

// Five-minute bars carry no year: one whose month lies after the trading day's belongs to the
// year before.
time32_t CGetHqData::BarTime(int nDataKind, int nTime) const
{
    std::tm t = {};
    t.tm_isdst = -1;
    if (nDataKind == INET_DRV_DAY_BARS) {
        t.tm_year = nTime / 10000 - 1900;
        t.tm_mon = nTime / 100 % 100 - 1;
        t.tm_mday = nTime % 100;
        return MkTime32(&t);
    }
    std::tm open = {};
    LocalTime32(m_tMorningOpen, &open);
    t.tm_mon = nTime / 1000000 - 1;
    t.tm_mday = nTime / 10000 % 100;
    t.tm_hour = nTime / 100 % 100;
    t.tm_min = nTime % 100;
    t.tm_year = t.tm_mon > open.tm_mon ? open.tm_year - 1 : open.tm_year;
    return MkTime32(&t);
}

void CGetHqData::ConvertBars(const tagInetStockItem& item, int nDataKind, tagSpan bars, tagSpan amounts)
{
    StartBlock(nDataKind);
    WriteSeriesHead(item, sizeof(tagInetDrvBar));
    const bool trading = IsTradingTime() != FALSE;
    // Day bars are stamped at 0:00, so today's bar starts with the trading day, not at the open.
    const time32_t today = nDataKind == INET_DRV_DAY_BARS ? StartOfDay(m_tMorningOpen) : m_tMorningOpen;
    const int room = RecordRoom(sizeof(tagInetDrvBar)) - 1;
    bool amountsMissing = false;
    int kept = 0;
    for (int i = 0; i < bars.nCount && kept < room; ++i) {
        const auto bar = ReadInet<tagInetBar>(bars.pData + i * sizeof(tagInetBar));
        tagInetDrvBar record = {};
        record.tTime = BarTime(nDataKind, bar.nTime);
        // The day being traded is still changing: it is not delivered until trading ends.
        if (trading && record.tTime >= today)
            break;
        if (m_bAmountsFromServer) {
            if (i >= amounts.nCount) {
                amountsMissing = true;
                continue;
            }
            record.fAmount = static_cast<float>(ReadInet<std::uint32_t>(amounts.pData + i * 4)) * 1000;
        }
        record.fOpen = Price(bar.nOpen);
        record.fHigh = Price(bar.nHigh);
        record.fLow = Price(bar.nLow);
        record.fClose = Price(bar.nClose);
        record.fVolume = static_cast<float>(bar.nVolume);
        std::memcpy(Records() + ++kept * sizeof record, &record, sizeof record);
    }
    if (amountsMissing)
        LogSkipped("bars whose amounts lie past the reply's end");
    m_bDataProduced = kept > 0;
    Block().nCount = kept + 1;
}
