// The packed heads and records of a market's files in its folder (docs/formats/market-files.md):
// the security list "symbol.dat", the quote file "report.dat", the finance cache "finance.cache",
// the order-book cache "entrust.cache" and the older "StkData.sif" / "StkData_V6.sif" that are
// imported once. Little-endian; text fields are code page 950, zero-padded and zero-terminated.
#pragma once

#include <cstddef>

#include "platform/base/WinTypes.h"

// Bytes from which the files' CRC-32 is taken.
constexpr size_t kMarketFileCrcStart = 12;

#pragma pack(push, 1)

// "symbol.dat" head.
struct tagSYMBOL_FILE_HEAD {
    int nCode;         // -84
    UINT nVersion;     // 512 written, up to 513 read
    UINT nCrc;         // of the bytes from offset 12
    int nCount;
    int nRecordSize;   // 85 up to version 512, 86 above
};
static_assert(sizeof(tagSYMBOL_FILE_HEAD) == 20);
static_assert(offsetof(tagSYMBOL_FILE_HEAD, nCrc) == 8 && offsetof(tagSYMBOL_FILE_HEAD, nRecordSize) == 16);

// One security of "symbol.dat", version 512 and below (85 bytes).
struct tagSYMBOL_RECORD {
    char szCommo[4];       // commodity code of the class block; "1" without configuration
    char szCode[19];
    char szName[33];
    char szShortName[9];
    int nMark;
    int nFirstDate;        // the trading session's first date, yyyymmdd
    int nStamp;            // and stamp
    int nTradeDate;        // and trading date, yyyymmdd
    float fPrevClose;
};
static_assert(sizeof(tagSYMBOL_RECORD) == 85);
static_assert(offsetof(tagSYMBOL_RECORD, szCode) == 4 && offsetof(tagSYMBOL_RECORD, szName) == 23
              && offsetof(tagSYMBOL_RECORD, szShortName) == 56 && offsetof(tagSYMBOL_RECORD, nMark) == 65
              && offsetof(tagSYMBOL_RECORD, nFirstDate) == 69 && offsetof(tagSYMBOL_RECORD, nStamp) == 73
              && offsetof(tagSYMBOL_RECORD, nTradeDate) == 77 && offsetof(tagSYMBOL_RECORD, fPrevClose) == 81);

// The same above version 512 (86 bytes): a commodity code of up to four characters.
struct tagSYMBOL_RECORD_WIDE {
    char szCommo[5];
    char szCode[19];
    char szName[33];
    char szShortName[9];
    int nMark;
    int nFirstDate;
    int nStamp;
    int nTradeDate;
    float fPrevClose;
};
static_assert(sizeof(tagSYMBOL_RECORD_WIDE) == 86);
static_assert(offsetof(tagSYMBOL_RECORD_WIDE, szCode) == 5 && offsetof(tagSYMBOL_RECORD_WIDE, szName) == 24
              && offsetof(tagSYMBOL_RECORD_WIDE, szShortName) == 57 && offsetof(tagSYMBOL_RECORD_WIDE, nMark) == 66
              && offsetof(tagSYMBOL_RECORD_WIDE, nFirstDate) == 70 && offsetof(tagSYMBOL_RECORD_WIDE, nStamp) == 74
              && offsetof(tagSYMBOL_RECORD_WIDE, nTradeDate) == 78 && offsetof(tagSYMBOL_RECORD_WIDE, fPrevClose) == 82);

// "report.dat" head; the 236-byte quote records follow.
struct tagREPORT_FILE_HEAD {
    int nCode;         // -85
    UINT nVersion;     // 512
    UINT nCrc;         // of the bytes from offset 12
    UINT nSymbolCrc;   // the CRC of the "symbol.dat" written with it
    int nCount;
    int nRecordSize;   // 236
    int nTradeTime;    // without configuration: trading date + first open + 1 s; else 0
};
static_assert(sizeof(tagREPORT_FILE_HEAD) == 28);
static_assert(offsetof(tagREPORT_FILE_HEAD, nSymbolCrc) == 12 && offsetof(tagREPORT_FILE_HEAD, nTradeTime) == 24);

// "finance.cache" head; per security 228 bytes, or the 4-byte int 0 when it has no record.
struct tagFINANCE_CACHE_HEAD {
    int nCode;         // -86
    UINT nVersion;     // 512
    UINT nCrc;
    UINT nSymbolCrc;
    int nCount;        // securities of the market when written
    int nRecordSize;   // 228
};
static_assert(sizeof(tagFINANCE_CACHE_HEAD) == 24);
static_assert(offsetof(tagFINANCE_CACHE_HEAD, nSymbolCrc) == 12 && offsetof(tagFINANCE_CACHE_HEAD, nRecordSize) == 20);

// "entrust.cache" head, then per security an entry head and its 36-byte order-book records.
struct tagENTRUST_CACHE_HEAD {
    int nCode;         // -82
    UINT nVersion;     // 259
    UINT nCrc;
    int nCount;
};
static_assert(sizeof(tagENTRUST_CACHE_HEAD) == 16 && offsetof(tagENTRUST_CACHE_HEAD, nCount) == 12);

struct tagENTRUST_CACHE_ENTRY {
    char szCode[20];   // a 20-byte code has no terminating zero
    int nCount;
};
static_assert(sizeof(tagENTRUST_CACHE_ENTRY) == 24 && offsetof(tagENTRUST_CACHE_ENTRY, nCount) == 20);

#pragma pack(pop)

// The bytes a "symbol.dat" record keeps of a code and of a name (each field ends with a zero).
constexpr size_t kSymbolCodeBytes = sizeof(tagSYMBOL_RECORD::szCode) - 1;
constexpr size_t kSymbolNameBytes = sizeof(tagSYMBOL_RECORD::szName) - 1;

// "StkData_V6.sif": head of 12 bytes (code -1, version 263..512, count), then variable records.
constexpr UINT kStkDataV6FirstVersion = 263;
constexpr size_t kStkDataV6CommoBytes = 3;
// "StkData.sif": versions and widths of its variable records.
constexpr UINT kStkDataPrevDateVersion = 258;    // the previous date from this version on
constexpr UINT kStkDataLongNameVersion = 259;    // 20-byte names from here (12 before)
constexpr UINT kStkDataMarkVersion = 260;        // the mark from here
constexpr UINT kStkDataFinanceVersion = 261;     // finance values used from here
constexpr UINT kStkDataFullQuoteVersion = 262;   // 58 quote words from here
constexpr UINT kStkDataLongCodeVersion = 512;    // 18-byte codes (10 and 2 reserved before)
