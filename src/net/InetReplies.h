// The reply bodies of the internet quote server, as they come in a frame. Every reply begins
// with tagInetReplyHead; the entries of each kind follow at the offsets given here. Prices are
// thousandths of the currency unit, volumes shares. Fields named nUnread carry whatever the
// server puts there.
#pragma once

#include <cstddef>
#include <cstdint>

#include "net/InetStockItem.h"

constexpr int kInetEntriesOffset = 30;       // entries of most replies
constexpr int kInetListHeadSize = 456;       // a security list of this size or less is empty
constexpr int kInetMinuteLineOffset = 316;   // entries of a minute-line reply
constexpr int kInetCombinedCountsOffset = 304;
constexpr int kInetCombinedEntriesOffset = 308;
constexpr int kInetTextLengthOffset = 28;
constexpr int kInetTextOffset = 32;
constexpr int kInetMaxTextLength = 999999;
constexpr WORD kInetBarKindMask = 0xF0;
constexpr WORD kInetDayBars = 0x20;
constexpr WORD kInetFiveMinuteBars = 0x30;
constexpr int kInetMinuteCount = 242;        // trading-minute indices 0 to 241

#pragma pack(push, 1)
struct tagInetReplyHead {
    WORD wType;
    WORD wSequence;
    BYTE nUnread[24];
    std::int16_t nCount;  // not in text replies
};

struct tagInetGroup {
    BYTE nUnread[2];
    WORD wCount;
    WORD wFirst;          // first record, from the market's first
    BYTE nUnread2[6];
    WORD wMorningOpen;    // minutes after midnight
    WORD wMorningClose;
    WORD wAfternoonOpen;
    WORD wAfternoonClose;
};

struct tagInetMarketBlock {
    std::int32_t nDate;   // YYYYMMDD
    BYTE nUnread[128];
    tagInetGroup groups[4];  // "指數", "A股", "B股", "其它"
};

struct tagInetListHead {
    WORD wType;
    WORD wSequence;
    BYTE nUnread[28];
    tagInetMarketBlock sz;
    tagInetMarketBlock sh;
};

struct tagInetListRecord {
    BYTE nUnread;
    char szName[8];
    tagInetStockItem item;
    std::int32_t nPrevClose;
    std::int32_t nVolume;
    char szShortText[4];
};

struct tagInetPriceVolume {
    std::int32_t nPrice;
    std::int32_t nVolume;
};

struct tagInetQuote {
    std::int32_t nOpen;
    std::int32_t nHigh;
    std::int32_t nLow;
    std::int32_t nLast;   // 0 or less: no quote
    std::int32_t nVolume;
    std::uint32_t nAmount;
    tagInetPriceVolume bid[3];
    tagInetPriceVolume ask[3];
};

// Quote reply, form A: one entry per requested item, in request order.
struct tagInetQuoteEntryA {
    BYTE nUnread[6];
    tagInetQuote quote;
    BYTE nUnread2[2];
};

// Quote reply, form B.
struct tagInetQuoteEntryB {
    WORD wItem;           // index in the request's items
    WORD wMinute;         // outside 0..241: no minute
    BYTE nUnread[12];
    tagInetQuote quote;
    BYTE nUnread2[2];
};

struct tagInetTick {
    WORD wMinute;
    std::int32_t nPrice;
    std::int32_t nVolume; // of the day so far
    std::int32_t nBid;
    std::int32_t nAsk;
};

// Per-minute entry of an index; its position is its minute.
struct tagInetIndexMinute {
    std::int32_t nValue;  // 0 or less: none
    std::int32_t nVolume;
    std::uint32_t nAmount;  // hundreds
    WORD wCount1;
    WORD wCount2;
};

// Minute-line entry; its position is its minute.
struct tagInetMinute {
    std::int32_t nPrice;  // 0 or less: none
    std::int32_t nVolume; // of the day so far
};

struct tagInetBar {
    std::int32_t nTime;   // YYYYMMDD, or MMDDhhmm for five-minute bars
    std::int32_t nOpen;
    std::int32_t nHigh;
    std::int32_t nLow;
    std::int32_t nClose;
    std::int32_t nVolume;
};
#pragma pack(pop)

static_assert(sizeof(tagInetReplyHead) == 30 && offsetof(tagInetReplyHead, nCount) == 28);
static_assert(sizeof(tagInetGroup) == 20 && offsetof(tagInetGroup, wCount) == 2 &&
              offsetof(tagInetGroup, wFirst) == 4 && offsetof(tagInetGroup, wMorningOpen) == 12 &&
              offsetof(tagInetGroup, wAfternoonClose) == 18);
static_assert(sizeof(tagInetMarketBlock) == 212 && offsetof(tagInetMarketBlock, groups) == 132);
static_assert(sizeof(tagInetListHead) == kInetListHeadSize && offsetof(tagInetListHead, sz) == 32 &&
              offsetof(tagInetListHead, sh) == 244);
static_assert(sizeof(tagInetListRecord) == 28 && offsetof(tagInetListRecord, item) == 9 &&
              offsetof(tagInetListRecord, nPrevClose) == 16 && offsetof(tagInetListRecord, szShortText) == 24);
static_assert(sizeof(tagInetQuote) == 72 && offsetof(tagInetQuote, nAmount) == 20 &&
              offsetof(tagInetQuote, bid) == 24 && offsetof(tagInetQuote, ask) == 48);
static_assert(sizeof(tagInetQuoteEntryA) == 80 && offsetof(tagInetQuoteEntryA, quote) == 6);
static_assert(sizeof(tagInetQuoteEntryB) == 90 && offsetof(tagInetQuoteEntryB, wMinute) == 2 &&
              offsetof(tagInetQuoteEntryB, quote) == 16);
static_assert(sizeof(tagInetTick) == 18 && offsetof(tagInetTick, nPrice) == 2 && offsetof(tagInetTick, nAsk) == 14);
static_assert(sizeof(tagInetIndexMinute) == 16 && offsetof(tagInetIndexMinute, wCount1) == 12);
static_assert(sizeof(tagInetMinute) == 8);
static_assert(sizeof(tagInetBar) == 24 && offsetof(tagInetBar, nClose) == 16);
