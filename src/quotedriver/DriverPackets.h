// The records of the driver's packets (driver to program). Little-endian, packed; raw prices are
// int32 values converted by the security's price-format code; texts are code page 950,
// NUL-terminated. The 4-byte pointer fields of the headers carry no address: the link hands the
// records on as a span and puts their offset from the header there (302, 303, 306, 307).
#pragma once

#include <cstddef>
#include <cstdint>

#include "quotedriver/DriverProtocol.h"

#pragma pack(push, 1)

// Header of the first-generation data packets 301..305 (68 bytes, from packet offset 4).
struct tagDRV_DATA {
    std::int32_t nCode;       // data code (DRV_CODE_*)
    char reserved1[28];
    std::int32_t nCount;      // 32: records, items or bytes that follow, as the code defines
    char reserved2[28];
    std::uint32_t dwRecords;  // 64: the records' offset from this header (68)
};

// Header of the V6 data packets 306 and 307 (12 bytes, from packet offset 4).
struct tagV6_DATA {
    std::int32_t nKind;       // V6_*
    std::int32_t nCount;      // records, or bytes for V6_RATES_FILE
    std::uint32_t dwData;     // 8: the records' offset from this header (12)
};

// One order-book level.
struct tagV6_LEVEL {
    std::int32_t nPrice;
    std::int32_t nVolume;
};

// A real-time quote of kind 5 (169 bytes).
struct tagV6_REPORT {
    char szMarket[3];
    char szCode[13];
    std::int32_t nQuoteDate;     // 16: yyyymmdd; 0: no quote
    std::int32_t nQuoteTime;     // 20: hhmmss
    std::int32_t nOpen;          // 24
    std::int32_t nHigh;          // 28
    std::int32_t nLow;           // 32
    std::int32_t nTradeDate;     // 36: > 0 when the record carries a trade
    std::int32_t nTradeTime;     // 40
    std::uint8_t nStatus;        // 44: bit 1 a buy at the ask; 3 no new tick
    std::int32_t nLast;          // 45
    std::int32_t nVolume;        // 49: total of the day
    std::int32_t nInner;         // 53: sells at the bid
    std::int32_t nOuter;         // 57: buys at the ask
    std::int64_t nAmount;        // 61
    std::int32_t nOpenInterest;  // 69: futures and options
    std::int32_t nUnused;        // 73
    std::int32_t nReference;     // 77: futures and options
    tagV6_LEVEL asks[5];         // 81
    tagV6_LEVEL bids[5];         // 121
    std::int32_t nOuter2;        // 161: securities with the extra inner/outer pair
    std::int32_t nInner2;        // 165
};

// The market index's record holds market figures where the levels are.
constexpr std::size_t kV6IndexRisingOffset = 85;     // int16
constexpr std::size_t kV6IndexFallingOffset = 89;    // int16
constexpr std::size_t kV6IndexAskTotalOffset = 93;   // int64
constexpr std::size_t kV6IndexBidTotalOffset = 101;  // int64

// Order book of kind 12 (112 bytes).
struct tagV6_ORDERBOOK {
    char szMarket[3];
    char szCode[13];
    std::int32_t nUnused;
    std::int32_t nTime;          // 20: snapshot time hhmmss
    std::int32_t nPrice;         // 24
    std::int32_t nVolume;        // 28
    tagV6_LEVEL asks[5];         // 32
    tagV6_LEVEL bids[5];         // 72
};

// Head of the tick packets of kinds 7 and 8 and the statistics list of kind 13 (16 bytes).
struct tagV6_TICKS_HEAD {
    char szMarket[3];
    char szCode[13];
};

// One tick of kinds 7 and 8 (49 bytes).
struct tagV6_TICK {
    std::int32_t nDate;
    std::int32_t nTime;
    std::uint8_t nStatus;        // 8
    std::int32_t nPrice;         // 9
    std::int32_t nVolume;        // 13: total after the trade
    std::int64_t nAmount;        // 17: or open interest
    std::int32_t nAsk;           // 25: best ask; an index: an int16 value
    std::int32_t nBid;           // 29: best bid; an index: an int16 value
    std::int64_t nAskTotal;      // 33: an index only
    std::int64_t nBidTotal;      // 41: an index only
};

// One security of the lists of kinds 3 and 4 (86 bytes).
struct tagV6_STK_INFO {
    char szMarket[3];
    char szClass[4];             // 3: decimal class text
    char szName[33];             // 7
    char szCode[13];             // 40
    std::int32_t nOpenDate;      // 53: session open date
    std::int32_t nOpenTime;      // 57
    std::int32_t nTradeDate;     // 61: 0: skipped
    std::uint8_t nFlags;         // 65: which values below are present
    std::int32_t nPrevClose;     // 66: flag 0x01
    std::int32_t nLimitUp;       // 70: flag 0x02
    std::int32_t nLimitDown;     // 74: flag 0x04
    std::int32_t nFormat;        // 78: price-format code, flag 0x20
    std::int32_t nPrevOpenInt;   // 82: flag 0x10
};
enum : std::uint8_t {
    V6_INFO_PREV_CLOSE = 0x01,
    V6_INFO_LIMIT_UP = 0x02,
    V6_INFO_LIMIT_DOWN = 0x04,
    V6_INFO_AVG_VOLUME = 0x08,
    V6_INFO_PREV_OPEN_INT = 0x10,
    V6_INFO_FORMAT = 0x20,
};

// Kind 17: a request of a security is answered (17 bytes as the driver sends it).
struct tagV6_REQUEST_DONE {
    char szMarket[3];
    std::uint8_t nKey;           // 3: the request key (a history file kind)
    char szCode[13];             // 4
};

// Head of a stored-history block of kind 9 (41 bytes); the change batch follows.
struct tagV6_HIS_BLOCK {
    std::uint8_t nFileKind;
    char szMarket[3];            // 1
    char szCode[13];             // 4
    std::int64_t nFirst;         // 17
    std::int64_t nSecond;        // 25
    std::int32_t nLength;        // 33: bytes from offset 37 on
    std::int32_t nValue;         // 37
};

// Head of a security run in the bar and extension records: time -1, market, code (32 bytes).
struct tagDRV_RUN_HEAD {
    std::int32_t nMarker;        // -1
    char szMarket[2];            // 4
    char szCode[26];             // 6: at most 11 characters are read
};
constexpr std::int32_t kDrvRunMarker = -1;

// Head of a security run in the ex-rights (260) and finance (261) records: -1, the market code
// at 32 and the security's index in the market's configuration at 48 (52 bytes).
struct tagDRV_INDEXED_HEAD {
    std::int32_t nMarker;        // -1
    char reserved1[28];
    char szMarket[2];            // 32
    char reserved2[14];
    std::int32_t nIndex;         // 48
};

// Ex-rights record of code 260 (80 bytes).
struct tagDRV_SPLIT {
    std::int32_t nDate;          // yyyymmdd
    char reserved1[28];
    std::uint32_t dwValues[4];   // 32: CPackedNumber bonus shares, employee shares, subscription price, cash
    char reserved2[32];
};

// Finance record of code 261 (256 bytes).
struct tagDRV_FINANCE {
    std::int32_t nDate;          // report date yyyymmdd
    char reserved[28];
    float fValues[56];           // 32: the finance record's words 1 to 56
};

// Order-statistics minute record of codes 266 and 272 (88 bytes); a run starts with a
// tagDRV_INDEXED_HEAD.
struct tagDRV_ENTRUST_MINUTE {
    std::int32_t nDate;          // yyyymmdd
    char reserved1[28];
    std::int32_t nTime;          // 32: hhmmss
    char reserved2[28];
    std::int32_t nValues[6];     // 64: buy, sell and traded volume; buy, sell and traded order count
};

// One price level of a broker-queue record (12 bytes).
struct tagDRV_BROKER_LEVEL {
    std::uint32_t dwPrice;       // CPackedNumber
    std::int32_t nVolume;        // 4
    char reserved[4];
};

// Broker-queue record of code 768 (302 bytes). A queue is a sequence of groups: a head slot
// (byte 0 the level, byte 1 the number of brokers that follow, both signed; -1, -1 ends the
// queue), then the broker numbers; broker 0 is an empty place.
constexpr int kDrvBrokerLevels = 5;
constexpr int kDrvBrokerQueueSlots = 42;
struct tagDRV_BROKER_QUEUE {
    char szMarket[2];
    char szCode[12];                                   // 2
    tagDRV_BROKER_LEVEL asks[kDrvBrokerLevels];        // 14: ask levels 1 to 5
    tagDRV_BROKER_LEVEL bids[kDrvBrokerLevels];        // 74: bid levels 1 to 5
    std::int16_t nAskQueue[kDrvBrokerQueueSlots];      // 134
    std::int16_t nBidQueue[kDrvBrokerQueueSlots];      // 218
};

// An item of the information-mine lists 262 to 264 (280 bytes): the first names the category,
// each other one holds a security code as text.
struct tagDRV_INFO_ITEM {
    std::uint32_t dwId;          // category id (first item)
    char szName[276];            // 4: category name (first item)
};

// Head of the information-mine message 265 (24 bytes); the text follows.
struct tagDRV_INFO_MESSAGE {
    char reserved[4];
    std::uint32_t dwValue;       // 4: the item value of the information browser
    char szLabel[12];            // 8: market code and code
    std::uint32_t dwSize;        // 20: of the text's buffer, its ending 0 byte included
};

// Packet 21 (24 bytes).
struct tagDRV_STK_RESET {
    std::int32_t nType;
    char szLabel[20];            // 4: the program forces the last byte to 0
};

// Packets 107 and 108 (36 bytes).
struct tagDRV_EIGHT_WORDS {
    std::int32_t nType;
    std::int32_t nWords[8];
};

// Packet 308 (16 bytes); entries {int32 length L, L bytes beginning with an int32 sub-type}.
struct tagDRV_BATCH_HEAD {
    std::int32_t nType;
    std::int32_t nReserved;
    std::int32_t nCount;         // 8
    std::uint32_t dwEntries;     // 12: the entries' offset from the packet's start (16)
};

// Progress record of packets 51 and 52 (37 bytes), kept whole by the link.
struct tagDRV_PROGRESS {
    char szMarket[3];            // "00": every market
    std::int32_t nFileKind;      // 3: packet 51 uses its low byte
    std::int32_t nTotal;         // 7
    std::int32_t nReceived;      // 11
    std::uint8_t bUpdate;        // 15: an update of a package already installed
    std::int64_t nValue;         // 16: the package's version
    std::int32_t nTotal2;        // 24
    std::int32_t nReceived2;     // 28
    std::uint8_t bInstallFlag;   // 32: passed on to the installer
    std::int32_t nMode;          // 33: 1 cloud transfer, 0 transfer, -1 paused
};

// Packet 50: the head of a package offer, then nCount entries.
struct tagDRV_PACKAGE_OFFER {
    char szMarket[3];            // "00": no market
    std::uint8_t nCount;         // 3
};
struct tagDRV_PACKAGE_ENTRY {
    std::int32_t nFileKind;
    std::int64_t nValue;         // 4: on offer (packet 50) or held (command 50)
};

// Packets 53, 55 and 56: a market's back-fill position (53 reads the market only).
struct tagDRV_BACKFILL_POS {
    char szMarket[3];
    std::int32_t nDate;          // 3: yyyymmdd
    std::int32_t nTime;          // 7: hhmmss
};

// Packet 57 (28 bytes): the tick count the driver holds of a security at a position.
struct tagDRV_BACKFILL_CHECK {
    char szMarket[3];
    std::int32_t nDate;          // 3
    std::int32_t nTime;          // 7
    char szCode[13];             // 11
    std::int32_t nCount;         // 24
};

// Packet 54 (12 bytes): a tick back-fill area of nLength bytes follows, entries {int32 length h,
// char[13] code, (h - 13) / 49 tagDRV_BACKFILL_TICK}; progress 1001 carries an int64
// yyyymmddhhmm position instead.
struct tagDRV_BACKFILL_HEAD {
    char szMarket[3];
    std::uint16_t nProgress;     // 3: tenths of a percent; 1000 finished, 1001 a position
    char reserved1[2];
    std::int32_t nLength;        // 7
    char reserved2[1];
};
constexpr std::uint16_t kDrvBackfillDone = 1000;
constexpr std::uint16_t kDrvBackfillPosition = 1001;
constexpr std::size_t kDrvBackfillCodeBytes = 13;

// A back-filled tick (49 bytes); the words from 17 on are copied as they stand.
struct tagDRV_BACKFILL_TICK {
    std::int32_t nDate;          // yyyymmdd
    std::int32_t nTime;          // 4: hhmmss
    std::uint8_t nFlags;         // 8
    std::int32_t nPrice;         // 9: raw
    std::int32_t nVolume;        // 13: cumulative
    std::int32_t nWords[8];      // 17, 21, ..., 45
};

// A downloaded package as the installer is handed it (21 bytes).
struct tagDRV_PACKAGE {
    char szMarket[3];
    std::int32_t nFileKind;      // 3
    std::int64_t nValue;         // 7
    std::int32_t nUpdate;        // 15
    std::uint8_t bInstallFlag;   // 19
    std::uint8_t bTransfer;      // 20: 1 when the mode is not 0
};

#pragma pack(pop)

static_assert(sizeof(tagDRV_DATA) == 68);
static_assert(offsetof(tagDRV_DATA, nCount) == 32 && offsetof(tagDRV_DATA, dwRecords) == 64);
static_assert(sizeof(tagV6_DATA) == 12 && offsetof(tagV6_DATA, dwData) == 8);
static_assert(sizeof(tagV6_LEVEL) == 8);
static_assert(sizeof(tagV6_REPORT) == 169);
static_assert(offsetof(tagV6_REPORT, nQuoteDate) == 16 && offsetof(tagV6_REPORT, nTradeDate) == 36 &&
              offsetof(tagV6_REPORT, nStatus) == 44 && offsetof(tagV6_REPORT, nLast) == 45 &&
              offsetof(tagV6_REPORT, nVolume) == 49 && offsetof(tagV6_REPORT, nInner) == 53 &&
              offsetof(tagV6_REPORT, nOuter) == 57 && offsetof(tagV6_REPORT, nAmount) == 61 &&
              offsetof(tagV6_REPORT, nOpenInterest) == 69 && offsetof(tagV6_REPORT, nReference) == 77 &&
              offsetof(tagV6_REPORT, asks) == 81 && offsetof(tagV6_REPORT, bids) == 121 &&
              offsetof(tagV6_REPORT, nOuter2) == 161 && offsetof(tagV6_REPORT, nInner2) == 165);
static_assert(kV6IndexRisingOffset == offsetof(tagV6_REPORT, nQuoteDate) + 69 &&
              kV6IndexBidTotalOffset == offsetof(tagV6_REPORT, nQuoteDate) + 85);
static_assert(sizeof(tagV6_ORDERBOOK) == 112);
static_assert(offsetof(tagV6_ORDERBOOK, nTime) == 20 && offsetof(tagV6_ORDERBOOK, asks) == 32 &&
              offsetof(tagV6_ORDERBOOK, bids) == 72);
static_assert(sizeof(tagV6_TICKS_HEAD) == 16);
static_assert(sizeof(tagV6_TICK) == 49);
static_assert(offsetof(tagV6_TICK, nStatus) == 8 && offsetof(tagV6_TICK, nPrice) == 9 &&
              offsetof(tagV6_TICK, nVolume) == 13 && offsetof(tagV6_TICK, nAmount) == 17 &&
              offsetof(tagV6_TICK, nAsk) == 25 && offsetof(tagV6_TICK, nBid) == 29 &&
              offsetof(tagV6_TICK, nAskTotal) == 33 && offsetof(tagV6_TICK, nBidTotal) == 41);
static_assert(sizeof(tagV6_STK_INFO) == 86);
static_assert(offsetof(tagV6_STK_INFO, szClass) == 3 && offsetof(tagV6_STK_INFO, szName) == 7 &&
              offsetof(tagV6_STK_INFO, szCode) == 40 && offsetof(tagV6_STK_INFO, nOpenDate) == 53 &&
              offsetof(tagV6_STK_INFO, nTradeDate) == 61 && offsetof(tagV6_STK_INFO, nFlags) == 65 &&
              offsetof(tagV6_STK_INFO, nPrevClose) == 66 && offsetof(tagV6_STK_INFO, nFormat) == 78 &&
              offsetof(tagV6_STK_INFO, nPrevOpenInt) == 82);
static_assert(sizeof(tagV6_REQUEST_DONE) == 17 && offsetof(tagV6_REQUEST_DONE, szCode) == 4);
static_assert(sizeof(tagV6_HIS_BLOCK) == 41);
static_assert(offsetof(tagV6_HIS_BLOCK, nFirst) == 17 && offsetof(tagV6_HIS_BLOCK, nLength) == 33 &&
              offsetof(tagV6_HIS_BLOCK, nValue) == 37);
static_assert(sizeof(tagDRV_RUN_HEAD) == 32 && offsetof(tagDRV_RUN_HEAD, szCode) == 6);
static_assert(sizeof(tagDRV_INDEXED_HEAD) == 52 && offsetof(tagDRV_INDEXED_HEAD, szMarket) == 32 &&
              offsetof(tagDRV_INDEXED_HEAD, nIndex) == 48);
static_assert(sizeof(tagDRV_SPLIT) == 80 && offsetof(tagDRV_SPLIT, dwValues) == 32);
static_assert(sizeof(tagDRV_FINANCE) == 256 && offsetof(tagDRV_FINANCE, fValues) == 32);
static_assert(sizeof(tagDRV_ENTRUST_MINUTE) == 88 && offsetof(tagDRV_ENTRUST_MINUTE, nTime) == 32 &&
              offsetof(tagDRV_ENTRUST_MINUTE, nValues) == 64);
static_assert(sizeof(tagDRV_BROKER_LEVEL) == 12);
static_assert(sizeof(tagDRV_BROKER_QUEUE) == 302 && offsetof(tagDRV_BROKER_QUEUE, asks) == 14 &&
              offsetof(tagDRV_BROKER_QUEUE, bids) == 74 && offsetof(tagDRV_BROKER_QUEUE, nAskQueue) == 134 &&
              offsetof(tagDRV_BROKER_QUEUE, nBidQueue) == 218);
static_assert(sizeof(tagDRV_INFO_ITEM) == 280);
static_assert(sizeof(tagDRV_INFO_MESSAGE) == 24 && offsetof(tagDRV_INFO_MESSAGE, szLabel) == 8 &&
              offsetof(tagDRV_INFO_MESSAGE, dwSize) == 20);
static_assert(sizeof(tagDRV_STK_RESET) == 24);
static_assert(sizeof(tagDRV_EIGHT_WORDS) == 36);
static_assert(sizeof(tagDRV_BATCH_HEAD) == 16 && offsetof(tagDRV_BATCH_HEAD, nCount) == 8);

// Where the records of each data packet start, from the packet's start.
constexpr std::size_t kDrvDataRecordsOffset = 4 + sizeof(tagDRV_DATA);  // 72
constexpr std::size_t kV6RecordsOffset = 4 + sizeof(tagV6_DATA);        // 16

// The record size of a V6 kind whose count counts records; 0 for the other kinds.
constexpr std::size_t V6RecordSize(std::int32_t kind)
{
    switch (kind) {
    case V6_STK_LIST:
    case V6_STK_LIST2: return sizeof(tagV6_STK_INFO);
    case V6_QUOTES: return sizeof(tagV6_REPORT);
    case V6_TICKS:
    case V6_TICKS2: return sizeof(tagV6_TICK);
    case V6_ORDERBOOK: return sizeof(tagV6_ORDERBOOK);
    case V6_ENTRUST_STAT_LIST: return 40;
    case V6_RATES_FILE: return 1;
    default: return 0;
    }
}

// The record size of a first-generation data code whose count counts records; 0 for the others.
constexpr std::size_t DrvRecordSize(std::int32_t code)
{
    switch (code) {
    case DRV_CODE_QUOTE_HISTORY: return 196;
    case DRV_CODE_SPLIT: return sizeof(tagDRV_SPLIT);
    case DRV_CODE_FINANCE: return sizeof(tagDRV_FINANCE);
    case DRV_CODE_INFO_FIRST:
    case DRV_CODE_INFO_FIRST + 1:
    case DRV_CODE_INFO_LAST: return sizeof(tagDRV_INFO_ITEM);
    case DRV_CODE_ENTRUST_MIN:
    case DRV_CODE_ENTRUST_SYS: return sizeof(tagDRV_ENTRUST_MINUTE);
    case DRV_CODE_EXT_21: return 68;
    case DRV_CODE_EXT_22: return 44;
    case DRV_CODE_EXT_23: return 32;
    case DRV_CODE_EXT_24: return 36;
    case DRV_CODE_MIN1:
    case DRV_CODE_MIN5:
    case DRV_CODE_DAY: return 32;
    case DRV_CODE_FORMULAS: return 1;
    case DRV_CODE_BROKER_QUEUE: return sizeof(tagDRV_BROKER_QUEUE);
    default: return 0;
    }
}
static_assert(sizeof(tagDRV_PROGRESS) == 37 && offsetof(tagDRV_PROGRESS, nValue) == 16 &&
              offsetof(tagDRV_PROGRESS, bInstallFlag) == 32 && offsetof(tagDRV_PROGRESS, nMode) == 33);
static_assert(sizeof(tagDRV_PACKAGE_OFFER) == 4 && sizeof(tagDRV_PACKAGE_ENTRY) == 12);
static_assert(sizeof(tagDRV_BACKFILL_POS) == 11);
static_assert(sizeof(tagDRV_BACKFILL_CHECK) == 28 && offsetof(tagDRV_BACKFILL_CHECK, szCode) == 11 &&
              offsetof(tagDRV_BACKFILL_CHECK, nCount) == 24);
static_assert(sizeof(tagDRV_BACKFILL_HEAD) == 12 && offsetof(tagDRV_BACKFILL_HEAD, nProgress) == 3 &&
              offsetof(tagDRV_BACKFILL_HEAD, nLength) == 7);
static_assert(sizeof(tagDRV_BACKFILL_TICK) == 49 && offsetof(tagDRV_BACKFILL_TICK, nPrice) == 9 &&
              offsetof(tagDRV_BACKFILL_TICK, nWords) == 17);
static_assert(sizeof(tagDRV_PACKAGE) == 21 && offsetof(tagDRV_PACKAGE, nValue) == 7 &&
              offsetof(tagDRV_PACKAGE, bTransfer) == 20);
