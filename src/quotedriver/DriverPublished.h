// The data blocks of the published quote driver interface, as a source other than the driver
// process (the internet quote client) hands them to the link with the message codes 0x3F001234
// (quote records) and 0x3F001235 (series and text files): a 288-byte head, then the records.
// The pointer field carries the records' offset from the block's start. A series starts with a
// head record of the series' record size (-1, the market letters at 4, the code from 6) that
// the count includes; a text file's data is its text, the file length field its length less 1.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/WinTypes.h"

#pragma pack(push, 1)
struct tagDRV_PUBLISHED_DATA {
    std::int32_t nDataKind;
    std::int32_t nCount;
    std::int32_t nAttributes;
    std::int32_t nFileLength;
    std::int32_t nFileTime;
    char szFileName[260];
    std::int32_t nOnDisk;
    std::uint32_t nDataOffset;
};

struct tagDRV_REPORT {
    WORD wSize;                 // 142
    std::int32_t tTime;
    char szMarket[2];           // "SH", "SZ"
    char szCode[12];
    char szName[32];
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

// A tick of a series of kind kDrvPublishedTicks (52 bytes); volume and amount are the day's so far.
struct tagDRV_PUBLISHED_TICK {
    std::int32_t tTime;
    float fPrice;
    float fVolume;
    float fAmount;
    union {
        float fBid;
        WORD wCounts[2];        // an index's two counts
    };
    BYTE nGap[14];
    float fAsk;                 // 34
    BYTE nRest[14];
};

// A minute of a series of kind kDrvPublishedMinutes (18 bytes).
struct tagDRV_PUBLISHED_MINUTE {
    std::int32_t tTime;
    float fPrice;
    float fVolume;
    float fAmount;
    BYTE nRest[2];
};
#pragma pack(pop)

static_assert(sizeof(tagDRV_PUBLISHED_DATA) == 288 && offsetof(tagDRV_PUBLISHED_DATA, nCount) == 4 &&
              offsetof(tagDRV_PUBLISHED_DATA, szFileName) == 20 && offsetof(tagDRV_PUBLISHED_DATA, nOnDisk) == 280 &&
              offsetof(tagDRV_PUBLISHED_DATA, nDataOffset) == 284);
static_assert(sizeof(tagDRV_REPORT) == 142 && offsetof(tagDRV_REPORT, tTime) == 2 &&
              offsetof(tagDRV_REPORT, szMarket) == 6 && offsetof(tagDRV_REPORT, szCode) == 8 &&
              offsetof(tagDRV_REPORT, szName) == 20 && offsetof(tagDRV_REPORT, fPrevClose) == 52 &&
              offsetof(tagDRV_REPORT, fOpen) == 56 && offsetof(tagDRV_REPORT, fLast) == 68 &&
              offsetof(tagDRV_REPORT, fVolume) == 72 && offsetof(tagDRV_REPORT, fAmount) == 76 &&
              offsetof(tagDRV_REPORT, fBidPrice) == 80 && offsetof(tagDRV_REPORT, fBidVolume) == 92 &&
              offsetof(tagDRV_REPORT, fAskPrice) == 104 && offsetof(tagDRV_REPORT, fAskVolume) == 116);

static_assert(sizeof(tagDRV_PUBLISHED_TICK) == 52 && offsetof(tagDRV_PUBLISHED_TICK, fVolume) == 8 &&
              offsetof(tagDRV_PUBLISHED_TICK, fBid) == 16 && offsetof(tagDRV_PUBLISHED_TICK, fAsk) == 34);
static_assert(sizeof(tagDRV_PUBLISHED_MINUTE) == 18 && offsetof(tagDRV_PUBLISHED_MINUTE, fAmount) == 12);

// The message codes, and the data kinds of the head: quote records carry their message code.
constexpr std::int32_t kDrvPublishedQuotes = 0x3F001234;
constexpr std::int32_t kDrvPublishedFiles = 0x3F001235;
enum : std::int32_t {
    kDrvPublishedDayBars = 2,          // 32-byte bars (tagHISDATA)
    kDrvPublishedMinutes = 4,          // tagDRV_PUBLISHED_MINUTE
    kDrvPublishedMin5Bars = 0x51,      // 32-byte bars (tagHISDATA)
    kDrvPublishedTicks = 0x53,         // tagDRV_PUBLISHED_TICK
    kDrvPublishedCompanyText = 0x1000, // "<code>.txt", the market letters in the attributes
    kDrvPublishedNewsText = 0x1002,    // "<source>\<name>"
};
