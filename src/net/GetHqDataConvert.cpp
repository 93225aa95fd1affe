// The conversions of CGetHqData: security list, quotes and the series.
#include <cctype>
#include <cstring>

#include "net/ClientSocket.h"
#include "net/GetHqData.h"
#include "net/InetBytes.h"
#include "net/InetFrame.h"
#include "net/RequestQueue.h"
#include "quotedriver/DriverProtocol.h"

namespace {

constexpr std::uint32_t kQuoteRecordsKind = kDrvMsgCodes[1];

void SetCalendar(std::tm& calendar, int nDate)
{
    calendar = {};
    calendar.tm_year = nDate / 10000 - 1900;
    calendar.tm_mon = nDate / 100 % 100 - 1;
    calendar.tm_mday = nDate % 100;
    calendar.tm_isdst = 0;
}

time32_t AtMinutes(std::tm calendar, int nMinutes)
{
    calendar.tm_hour = nMinutes / 60;
    calendar.tm_min = nMinutes % 60;
    calendar.tm_sec = 0;
    return MkTime32(&calendar);
}

bool IsIndexCodeOf(const char* pCode)
{
    return std::isalpha(static_cast<unsigned char>(pCode[1])) != 0 ||
           std::isalpha(static_cast<unsigned char>(pCode[3])) != 0;
}

}  // namespace

void CGetHqData::OnSecurityList(const BYTE* pPayload, int nLength)
{
    if (nLength <= kInetListHeadSize)
        return;
    m_securityList.assign(pPayload, pPayload + nLength);
    m_nListCount = (nLength - kInetListHeadSize) / static_cast<int>(sizeof(tagInetListRecord));
    ReadTradingHours(ReadInet<tagInetListHead>(pPayload));
    ConvertSecurityList();
}

void CGetHqData::ReadTradingHours(const tagInetListHead& head)
{
    m_nDateSZ = head.sz.nDate;
    m_nDateSH = head.sh.nDate;
    SetCalendar(m_calendarSZ, m_nDateSZ);
    SetCalendar(m_calendarSH, m_nDateSH);
    const tagInetGroup& group = head.sz.groups[0];
    m_tMorningOpen = AtMinutes(m_calendarSZ, group.wMorningOpen);
    m_tMorningClose = AtMinutes(m_calendarSZ, group.wMorningClose);
    m_tAfternoonOpen = AtMinutes(m_calendarSZ, group.wAfternoonOpen);
    m_tAfternoonClose = AtMinutes(m_calendarSZ, group.wAfternoonClose);
}

void CGetHqData::ConvertSecurityList()
{
    StartBlock(static_cast<int>(kQuoteRecordsKind));
    m_nIndexVariant = 0;
    const BYTE* pSource = m_securityList.data() + kInetListHeadSize;
    const int room = RecordRoom(sizeof(tagInetDrvReport));
    int kept = 0;
    for (int i = 0; i < m_nListCount && kept < room; ++i) {
        const auto source = ReadInet<tagInetListRecord>(pSource + i * sizeof(tagInetListRecord));
        tagInetDrvReport record = {};
        record.wSize = sizeof record;
        record.tTime = m_tMorningOpen;
        std::memcpy(record.szCode, source.item.szCode, 6);
        if ((source.item.bFlags & INET_MARKET_SZ) != 0) {
            record.wMarket = kInetDrvMarketSZ;
            if (IsIndexCodeOf(source.item.szCode))
                MapIndexCode(record.szCode, source.item.szCode, TRUE);
            if (std::memcmp(record.szCode, "000000", 6) == 0)
                continue;
        } else if ((source.item.bFlags & INET_MARKET_SH) != 0) {
            record.wMarket = kInetDrvMarketSH;
        } else {
            continue;
        }
        std::memcpy(record.szName, source.szName, sizeof source.szName);
        record.fPrevClose = static_cast<float>(source.nPrevClose) / 1000;
        const bool index = (source.item.bFlags & INET_KIND_MASK) == 0;
        record.fVolume = index ? static_cast<float>(source.nVolume) : static_cast<float>(source.nVolume) / 100;
        std::memcpy(Records() + kept * sizeof record, &record, sizeof record);
        ++kept;
    }
    Block().nCount = kept;
    m_bDataProduced = TRUE;
    Announce(0, m_nListCount > 0 ? &GetListRecords()->item : nullptr);
}

WORD CGetHqData::MarketAndCode(const tagInetStockItem& item, char* pCode)
{
    std::memcpy(pCode, item.szCode, 6);
    pCode[6] = '\0';
    if ((item.bFlags & INET_MARKET_SH) != 0)
        return kInetDrvMarketSH;
    if (IsIndexCodeOf(item.szCode))
        MapIndexCode(pCode, item.szCode, TRUE);
    return kInetDrvMarketSZ;
}

time32_t CGetHqData::MinuteTime(const tagInetStockItem& item, int nMinute) const
{
    const int hhmm = InetMinuteToTime(nMinute);
    return AtMinutes((item.bFlags & INET_MARKET_SH) != 0 ? m_calendarSH : m_calendarSZ, hhmm / 100 * 60 + hhmm % 100);
}

// Taken to the minute, and kept inside the trading day.
time32_t CGetHqData::QuoteTimeNow(const tagInetStockItem& item) const
{
    std::tm now = {};
    LocalTime32(Time32Now(), &now);
    const time32_t t = AtMinutes((item.bFlags & INET_MARKET_SH) != 0 ? m_calendarSH : m_calendarSZ,
                                 now.tm_hour * 60 + now.tm_min);
    if (t > m_tAfternoonClose)
        return m_tAfternoonClose;
    if (t > m_tMorningClose && t < m_tAfternoonOpen)
        return t > m_tAfternoonOpen - 60 ? m_tAfternoonOpen : m_tMorningClose;
    return t;
}

int CGetHqData::ConvertQuote(const tagInetStockItem& item, const tagInetQuote& quote, int nMinute,
                             tagInetDrvReport& record)
{
    record = {};
    record.wSize = sizeof record;
    record.wMarket = MarketAndCode(item, record.szCode);
    record.tTime = nMinute >= 0 && nMinute < kInetMinuteCount ? MinuteTime(item, nMinute) : QuoteTimeNow(item);
    if (quote.nLast <= 0)
        return 0;
    const auto price = [](std::int32_t n) { return static_cast<float>(n) / 1000; };
    record.fOpen = price(quote.nOpen);
    record.fHigh = price(quote.nHigh);
    record.fLow = price(quote.nLow);
    record.fLast = price(quote.nLast);
    if ((item.bFlags & INET_KIND_MASK) == 0) {
        record.fVolume = static_cast<float>(quote.nVolume);
        record.fAmount = static_cast<float>(quote.nAmount) * 100;
        const BYTE* pQuote = reinterpret_cast<const BYTE*>(&quote);
        record.fBidVolume[0] = static_cast<float>(ReadInet<std::int32_t>(pQuote + 30));
        record.fAskVolume[0] = static_cast<float>(ReadInet<std::int32_t>(pQuote + 34));
        return 1;
    }
    const float divisor = CountsUnits(item) ? 1.0F : 100.0F;
    record.fVolume = static_cast<float>(quote.nVolume) / divisor;
    record.fAmount = static_cast<float>(quote.nAmount);
    for (int i = 0; i < 3; ++i) {
        record.fBidPrice[i] = price(quote.bid[i].nPrice);
        record.fBidVolume[i] = static_cast<float>(quote.bid[i].nVolume) / divisor;
        record.fAskPrice[i] = price(quote.ask[i].nPrice);
        record.fAskVolume[i] = static_cast<float>(quote.ask[i].nVolume) / divisor;
    }
    return 1;
}

void CGetHqData::OnQuoteList(const BYTE* pPayload, int nLength)
{
    CRequestItem& request = GetQuoteRequest();
    if (request.m_nSequence != ReadInet<WORD>(pPayload + offsetof(tagInetReplyHead, wSequence)))
        return;
    StartBlock(static_cast<int>(kQuoteRecordsKind));
    const tagSpan entries = Entries(pPayload, nLength, kInetEntriesOffset, request.GetItemCount(), sizeof(tagInetQuoteEntryA));
    if (entries.nCount < request.GetItemCount())
        LogSkipped("quotes past the reply's end");
    const int room = RecordRoom(sizeof(tagInetDrvReport));
    int made = 0;
    for (int i = 0; i < entries.nCount && made < room; ++i) {
        const auto entry = ReadInet<tagInetQuoteEntryA>(entries.pData + i * sizeof(tagInetQuoteEntryA));
        tagInetDrvReport record;
        if (ConvertQuote(*request.GetItem(i), entry.quote, -1, record) != 0)
            std::memcpy(Records() + made++ * sizeof record, &record, sizeof record);
    }
    Block().nCount = made;
    m_bDataProduced = made > 0;
    Announce(0, request.GetItemCount() > 0 ? request.GetItem(0) : nullptr);
}

void CGetHqData::OnQuotes(const CClientSocket& socket, const BYTE* pPayload, int nLength)
{
    CRequestItem* pRequest = &GetQuoteRequest();
    if (!socket.GetWriter().IsQuoteConnection())
        pRequest = MatchRequest(socket, pPayload);
    else if (pRequest->m_nSequence != ReadInet<WORD>(pPayload + offsetof(tagInetReplyHead, wSequence)))
        pRequest = nullptr;
    const std::int16_t count = ReadInet<std::int16_t>(pPayload + offsetof(tagInetReplyHead, nCount));
    if (pRequest == nullptr || count <= 0)
        return;
    StartBlock(static_cast<int>(kQuoteRecordsKind));
    const tagSpan entries = Entries(pPayload, nLength, kInetEntriesOffset, count, sizeof(tagInetQuoteEntryB));
    bool skipped = entries.nCount < count;
    const int room = RecordRoom(sizeof(tagInetDrvReport));
    const tagInetStockItem* pLast = nullptr;
    int made = 0;
    for (int j = 0; j < entries.nCount && made < room; ++j) {
        const auto entry = ReadInet<tagInetQuoteEntryB>(entries.pData + j * sizeof(tagInetQuoteEntryB));
        if (entry.wItem >= pRequest->GetItemCount()) {
            skipped = true;
            continue;
        }
        tagInetDrvReport record;
        if (ConvertQuote(*pRequest->GetItem(entry.wItem), entry.quote, entry.wMinute, record) != 0) {
            std::memcpy(Records() + made++ * sizeof record, &record, sizeof record);
            pLast = pRequest->GetItem(entry.wItem);
        }
    }
    if (skipped)
        LogSkipped("quotes of items the request does not hold");
    Block().nCount = made;
    m_bDataProduced = made > 0;
    if (made > 0)
        Announce(0, pLast);
}

void CGetHqData::WriteSeriesHead(const tagInetStockItem& item, int nRecordSize)
{
    std::memset(Records(), 0, static_cast<std::size_t>(nRecordSize));
    tagInetDrvSeriesHead head = {};
    head.nMarker = -1;
    head.wMarket = MarketAndCode(item, head.szCode);
    std::memcpy(Records(), &head, sizeof head);
}

// Runs a series' conversion for a matched request, announces it with the request's item and
// finishes the request.
template <typename Convert>
void CGetHqData::ConvertForRequest(const CClientSocket& socket, const BYTE* pPayload, WPARAM nKind, Convert convert)
{
    CRequestItem* pRequest = MatchRequest(socket, pPayload);
    if (pRequest == nullptr)
        return;
    const tagInetStockItem item = *pRequest->GetItem(0);
    convert(item);
    Announce(nKind, &item);
    FinishRequest(&socket, ReadInet<WORD>(pPayload + offsetof(tagInetReplyHead, wSequence)));
}

void CGetHqData::OnTicks(const CClientSocket& socket, const BYTE* pPayload, int nLength)
{
    const std::int16_t count = ReadInet<std::int16_t>(pPayload + offsetof(tagInetReplyHead, nCount));
    ConvertForRequest(socket, pPayload, 1, [&](const tagInetStockItem& item) {
        m_bDataProduced = count > 0;
        if (count > 0)
            ConvertTicks(item, CheckedEntries(pPayload, nLength, kInetEntriesOffset, count, sizeof(tagInetTick)));
    });
}

void CGetHqData::OnIndexTicks(const CClientSocket& socket, const BYTE* pPayload, int nLength)
{
    const std::int16_t count = ReadInet<std::int16_t>(pPayload + offsetof(tagInetReplyHead, nCount));
    ConvertForRequest(socket, pPayload, 1, [&](const tagInetStockItem& item) {
        m_bDataProduced = count > 0;
        if (count > 0)
            ConvertIndexTicks(item, CheckedEntries(pPayload, nLength, kInetEntriesOffset, count, sizeof(tagInetIndexMinute)));
    });
}

void CGetHqData::OnMinutes(const CClientSocket& socket, const BYTE* pPayload, int nLength)
{
    const std::int16_t count = ReadInet<std::int16_t>(pPayload + offsetof(tagInetReplyHead, nCount));
    ConvertForRequest(socket, pPayload, 2, [&](const tagInetStockItem& item) {
        m_bDataProduced = count != 0;
        if (count != 0)
            ConvertMinutes(item, CheckedEntries(pPayload, nLength, kInetMinuteLineOffset, count, sizeof(tagInetMinute)));
    });
}

void CGetHqData::OnBars(const CClientSocket& socket, const BYTE* pPayload, int nLength)
{
    const WORD type = ReadInet<WORD>(pPayload);
    const std::int16_t count = ReadInet<std::int16_t>(pPayload + offsetof(tagInetReplyHead, nCount));
    const bool fiveMinutes = (type & kInetBarKindMask) == kInetFiveMinuteBars;
    ConvertForRequest(socket, pPayload, fiveMinutes ? 3 : 4, [&](const tagInetStockItem& item) {
        m_bDataProduced = count > 0 && (fiveMinutes || (type & kInetBarKindMask) == kInetDayBars);
        if (m_bDataProduced) {
            const tagSpan bars = CheckedEntries(pPayload, nLength, kInetEntriesOffset, count, sizeof(tagInetBar));
            const int amountsAt = kInetEntriesOffset + count * static_cast<int>(sizeof(tagInetBar));
            ConvertBars(item, fiveMinutes ? INET_DRV_FIVE_MINUTE_BARS : INET_DRV_DAY_BARS, bars,
                        Entries(pPayload, nLength, amountsAt, count, sizeof(std::uint32_t)));
        }
    });
}

// The minute line is announced first, before the day bars take the block.
void CGetHqData::OnMinutesAndDays(const CClientSocket& socket, const BYTE* pPayload, int nLength)
{
    CRequestItem* pRequest = MatchRequest(socket, pPayload);
    if (pRequest == nullptr || nLength < kInetCombinedEntriesOffset)
        return;
    const tagInetStockItem item = *pRequest->GetItem(0);
    const std::int16_t minutes = ReadInet<std::int16_t>(pPayload + kInetCombinedCountsOffset);
    const std::int16_t days = ReadInet<std::int16_t>(pPayload + kInetCombinedCountsOffset + 2);
    m_bDataProduced = minutes > 0;
    if (minutes > 0)
        ConvertMinutes(item, CheckedEntries(pPayload, nLength, kInetCombinedEntriesOffset, minutes, sizeof(tagInetMinute)));
    Announce(2, &item);
    const int barsOffset = kInetCombinedEntriesOffset + (minutes > 0 ? minutes : 0) * static_cast<int>(sizeof(tagInetMinute));
    m_bDataProduced = days > 0;
    if (days > 0) {
        const tagSpan bars = CheckedEntries(pPayload, nLength, barsOffset, days, sizeof(tagInetBar));
        const int amountsAt = barsOffset + days * static_cast<int>(sizeof(tagInetBar));
        ConvertBars(item, INET_DRV_DAY_BARS, bars, Entries(pPayload, nLength, amountsAt, days, sizeof(std::uint32_t)));
    }
    Announce(4, &item);
    FinishRequest(&socket, ReadInet<WORD>(pPayload + offsetof(tagInetReplyHead, wSequence)));
}
