// The data blocks of the published quote driver interface, as a source other than the driver
// process (the internet quote client) hands them to the link with the message codes 0x3F001234
// (quote records) and 0x3F001235 (series and text files): a 288-byte head, then the records.
// The pointer field carries the records' offset from the block's start.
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

constexpr std::int32_t kDrvPublishedQuotes = 0x3F001234;
