// What the internet quote converter hands on, laid out as the quote driver's published
// interface delivers it: one data block (a 288-byte head, then the records) holding quote
// records, a series (a head record, then the series' records) or a text file. Records are
// little-endian with packed floats; every byte no field sets is zero.
#pragma once

#include <cstddef>
#include <cstdint>

#include "net/InetStockItem.h"
#include "platform/base/Clock.h"

constexpr int kInetDrvBlockSize = 2048000;
constexpr int kInetDrvRecordsOffset = 288;

// Data kinds of the block besides the quote records' kDrvMsgCodes entry.
enum : int {
    INET_DRV_DAY_BARS = 2,
    INET_DRV_MINUTES = 4,
    INET_DRV_FIVE_MINUTE_BARS = 0x51,
    INET_DRV_TICKS = 0x53,
    INET_DRV_COMPANY_TEXT = 0x1000,
    INET_DRV_NEWS_TEXT = 0x1002,
};

constexpr WORD kInetDrvMarketSH = 0x4853;  // "SH"
constexpr WORD kInetDrvMarketSZ = 0x5A53;  // "SZ"

#pragma pack(push, 1)
struct tagInetDrvBlock {
    std::int32_t nDataKind;
    std::int32_t nCount;        // records, a series' head record included
    std::int32_t nAttributes;   // text files: the market
    std::int32_t nFileLength;   // text files: the text's length less 1
    std::int32_t nFileTime;     // never set
    char szFileName[260];
    std::int32_t nOnDisk;       // always 0
    // Where the records start, from the block's start: a 32-bit field cannot hold a pointer
    // here, so it holds the offset (always kInetDrvRecordsOffset).
    std::uint32_t nDataOffset;
};

struct tagInetDrvReport {
    WORD wSize;                 // 142
    time32_t tTime;
    WORD wMarket;
    char szCode[12];            // six characters and a 0
    char szName[32];            // eight characters and a 0; security-list records only
    float fPrevClose;
    float fOpen;
    float fHigh;
    float fLow;
    float fLast;
    float fVolume;
    float fAmount;
    float fBidPrice[3];
    float fBidVolume[3];
    float fAskPrice[3];
    float fAskVolume[3];
    BYTE nReserved[14];
};

// The first record of every series, of the series' record size.
struct tagInetDrvSeriesHead {
    std::int32_t nMarker;       // -1
    WORD wMarket;
    char szCode[7];             // six characters and a 0
};

struct tagInetDrvTick {
    time32_t tTime;
    float fPrice;
    float fVolume;              // of the day so far
    float fAmount;              // of the day so far
    union {
        float fBid;
        WORD wCounts[2];        // an index's two counts
    };
    BYTE nGap[14];
    float fAsk;
    BYTE nRest[14];
};

struct tagInetDrvMinute {
    time32_t tTime;
    float fPrice;
    float fVolume;
    float fAmount;
    BYTE nRest[2];
};

struct tagInetDrvBar {
    time32_t tTime;
    float fOpen;
    float fHigh;
    float fLow;
    float fClose;
    float fVolume;
    float fAmount;              // 0: no amount
    WORD wRest[2];
};
#pragma pack(pop)

static_assert(sizeof(tagInetDrvBlock) == kInetDrvRecordsOffset && offsetof(tagInetDrvBlock, nCount) == 4 &&
              offsetof(tagInetDrvBlock, nAttributes) == 8 && offsetof(tagInetDrvBlock, nFileLength) == 12 &&
              offsetof(tagInetDrvBlock, nFileTime) == 16 && offsetof(tagInetDrvBlock, szFileName) == 20 &&
              offsetof(tagInetDrvBlock, nOnDisk) == 280 && offsetof(tagInetDrvBlock, nDataOffset) == 284);
static_assert(sizeof(tagInetDrvReport) == 142 && offsetof(tagInetDrvReport, tTime) == 2 &&
              offsetof(tagInetDrvReport, wMarket) == 6 && offsetof(tagInetDrvReport, szCode) == 8 &&
              offsetof(tagInetDrvReport, szName) == 20 && offsetof(tagInetDrvReport, fPrevClose) == 52 &&
              offsetof(tagInetDrvReport, fOpen) == 56 && offsetof(tagInetDrvReport, fHigh) == 60 &&
              offsetof(tagInetDrvReport, fLow) == 64 && offsetof(tagInetDrvReport, fLast) == 68 &&
              offsetof(tagInetDrvReport, fVolume) == 72 && offsetof(tagInetDrvReport, fAmount) == 76 &&
              offsetof(tagInetDrvReport, fBidPrice) == 80 && offsetof(tagInetDrvReport, fBidVolume) == 92 &&
              offsetof(tagInetDrvReport, fAskPrice) == 104 && offsetof(tagInetDrvReport, fAskVolume) == 116 &&
              offsetof(tagInetDrvReport, nReserved) == 128);
static_assert(sizeof(tagInetDrvSeriesHead) == 13 && offsetof(tagInetDrvSeriesHead, wMarket) == 4 &&
              offsetof(tagInetDrvSeriesHead, szCode) == 6);
static_assert(sizeof(tagInetDrvTick) == 52 && offsetof(tagInetDrvTick, fPrice) == 4 &&
              offsetof(tagInetDrvTick, fVolume) == 8 && offsetof(tagInetDrvTick, fAmount) == 12 &&
              offsetof(tagInetDrvTick, fBid) == 16 && offsetof(tagInetDrvTick, wCounts) == 16 &&
              offsetof(tagInetDrvTick, fAsk) == 34);
static_assert(sizeof(tagInetDrvMinute) == 18 && offsetof(tagInetDrvMinute, fAmount) == 12);
static_assert(sizeof(tagInetDrvBar) == 32 && offsetof(tagInetDrvBar, fOpen) == 4 &&
              offsetof(tagInetDrvBar, fClose) == 16 && offsetof(tagInetDrvBar, fVolume) == 20 &&
              offsetof(tagInetDrvBar, fAmount) == 24 && offsetof(tagInetDrvBar, wRest) == 28);
