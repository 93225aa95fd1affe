// The records of the driver commands (program to driver) and of the request lists other parts
// hand to the link. Little-endian, packed; texts are code page 950, NUL-terminated inside their
// fields and zero-padded. Offsets in the comments count from the record's start.
#pragma once

#include <cstddef>
#include <cstdint>

#include "quotedriver/DriverProtocol.h"

#pragma pack(push, 1)

// A security in commands: two market letters and NUL, up to 12 code characters and NUL.
struct tagDRV_STK_KEY {
    char szMarket[3];
    char szCode[13];
};

// Short request record (36 bytes), command 202.
struct tagDRV_REQUEST {
    char szMarket[3];
    char szCode[13];
    std::int32_t nKind;   // 16
    std::int64_t nFirst;  // 20: first key the program holds of the mapped file kind
    std::int64_t nLast;   // 28
};

// Long request record (49 bytes), command 204.
struct tagDRV_REQUEST_LONG {
    char szMarket[3];
    char szCode[13];
    char szCode2[13];     // 16: a second security's code, else empty
    std::int32_t nKind;   // 29
    std::int64_t nFirst;  // 33
    std::int64_t nLast;   // 41
};

// Label record (44 bytes): a tag (512 for the label request, else 0), the label, a value.
struct tagDRV_LABEL_REQUEST {
    std::int32_t nTag;
    char szLabel[20];     // 4: market letters followed by the code
    std::int32_t nValue;  // 24
    char reserved[16];
};
constexpr std::int32_t kDrvLabelRequestTag = 512;

// Client block of command 101 (184 bytes).
struct tagDRV_CLIENT_BLOCK {
    std::int32_t nLength;       // 184
    std::int32_t nProtocol;     // 61
    char reserved1[40];
    char szBuild[40];           // 48: the program build
    char szProduct[80];         // 88: product name and version
    std::int32_t nReserved;     // 168
    char reserved2[8];
    std::int32_t nCleanStart;   // 180: 0 in the first hello after an unclean exit, else 1
};
constexpr std::int32_t kDrvClientProtocol = 61;

// One market of command 102 (283 bytes).
struct tagDRV_MARKET_ENTRY {
    char szCode[3];
    char szName[20];
    char szTypes[260];  // 23: the market's security-type definition text
};

// Folder block of command 103 (528 bytes after the number).
struct tagDRV_FOLDER_BLOCK {
    std::int32_t nLength;  // 528
    std::int32_t nCount;   // 2
    char szInfoDir[260];
    char szNewsDir[260];
};

// Head of commands 202 and 204; the payload follows, then 4 zero bytes.
struct tagDRV_REQUEST_HEAD {
    std::int32_t nCommand;
    std::int32_t nKind;
    std::int32_t nExtra;
};

// Command 203 (56 bytes).
struct tagDRV_TEXT_REQUEST {
    std::int32_t nCommand;
    char szText[52];
};

// Command 304 (28 bytes).
struct tagDRV_QUOTE_REGISTRATION {
    std::int32_t nCommand;
    char szCode[12];
    std::int32_t nValue;
    std::int32_t nZero;
    std::int32_t nKey;
};

// Command 11 (16 bytes).
struct tagDRV_MARKET_CLEARED {
    std::int32_t nCommand;
    char szMarket[12];
};

// Commands 54 and 55 (15 bytes).
struct tagDRV_BACKFILL {
    std::int32_t nCommand;
    char szMarket[3];
    std::int32_t nDate;
    std::int32_t nTime;
};

// Real-time request block of kind 1 (1068 bytes).
struct tagDRV_QUOTE_REQUEST {
    std::int32_t nTag;   // 256
    std::int32_t nDate;  // the market's quote date as (year - 1900) * 10000 + month * 100 + day
    char reserved[32];
    std::int32_t nCount;
    char szLabels[kDrvQuoteLabels][12];
    char pad[4];
};
constexpr std::int32_t kDrvQuoteRequestTag = 256;

// One entry of the batch block of kind 33 (32 bytes).
struct tagDRV_BATCH_ENTRY {
    char szMarket[3];
    char szCode[13];
    std::int64_t nFirst;
    std::int64_t nLast;
};

// Batch block of kind 33 (2056 bytes).
struct tagDRV_BATCH_BLOCK {
    std::int32_t nCount;
    std::int32_t nKind;
    tagDRV_BATCH_ENTRY entries[kDrvMaxListEntries];
};

// Mixed block of kind 57 (2308 bytes): each entry with its own kind.
struct tagDRV_MIXED_BLOCK {
    std::int32_t nCount;
    tagDRV_REQUEST entries[kDrvMaxListEntries];
};

// History-state record of kind 34 (64 bytes): first keys, then last keys, of file kinds 4, 3, 2.
struct tagDRV_HISTORY_STATE {
    char szMarket[3];
    char szCode[13];
    std::int64_t nFirst[3];
    std::int64_t nLast[3];
};

// Drop block of kind 65 (1028 bytes) with 16-byte label slots.
struct tagDRV_DROP_BLOCK {
    std::int32_t nCount;
    char szLabels[kDrvMaxListEntries][16];
};

// The chart subscriptions' drop block of kind 65 (1028 bytes) with 12-byte label slots.
struct tagDRV_CHART_DROP_BLOCK {
    std::int32_t nCount;
    char szLabels[kDrvMaxListEntries][12];
    char pad[256];
};

// List of securities and one kind that RequestBatch is given (1292 bytes).
struct tagDRV_BATCH_LIST {
    std::int32_t nKind;
    std::int32_t nCount;
    char reserved[260];
    char szLabels[kDrvMaxListEntries][16];  // 268
};

// List with a kind per security that RequestBatchMixed is given (1544 bytes).
struct tagDRV_MIXED_LIST {
    std::int32_t nReserved;
    std::int32_t nKinds[kDrvMaxListEntries];  // 4
    std::int32_t nCount;                      // 260
    char reserved[256];
    char szLabels[kDrvMaxListEntries][16];    // 520
};

// List of securities whose real-time data RequestIndexData asks for; sent whole (1292 bytes).
struct tagDRV_INDEX_LIST {
    std::int32_t nReserved;
    std::int32_t nKind;   // 4: 1
    std::int32_t nCount;  // 8
    char reserved[256];
    char szLabels[kDrvMaxListEntries][16];  // 268
};

#pragma pack(pop)

static_assert(sizeof(tagDRV_STK_KEY) == 16);
static_assert(sizeof(tagDRV_REQUEST) == 36);
static_assert(offsetof(tagDRV_REQUEST, szCode) == 3 && offsetof(tagDRV_REQUEST, nKind) == 16 &&
              offsetof(tagDRV_REQUEST, nFirst) == 20 && offsetof(tagDRV_REQUEST, nLast) == 28);
static_assert(sizeof(tagDRV_REQUEST_LONG) == 49);
static_assert(offsetof(tagDRV_REQUEST_LONG, szCode2) == 16 && offsetof(tagDRV_REQUEST_LONG, nKind) == 29 &&
              offsetof(tagDRV_REQUEST_LONG, nFirst) == 33 && offsetof(tagDRV_REQUEST_LONG, nLast) == 41);
static_assert(sizeof(tagDRV_LABEL_REQUEST) == 44);
static_assert(offsetof(tagDRV_LABEL_REQUEST, szLabel) == 4 && offsetof(tagDRV_LABEL_REQUEST, nValue) == 24);
static_assert(sizeof(tagDRV_CLIENT_BLOCK) == 184);
static_assert(offsetof(tagDRV_CLIENT_BLOCK, szBuild) == 48 && offsetof(tagDRV_CLIENT_BLOCK, szProduct) == 88 &&
              offsetof(tagDRV_CLIENT_BLOCK, nReserved) == 168 && offsetof(tagDRV_CLIENT_BLOCK, nCleanStart) == 180);
static_assert(sizeof(tagDRV_MARKET_ENTRY) == 283);
static_assert(offsetof(tagDRV_MARKET_ENTRY, szName) == 3 && offsetof(tagDRV_MARKET_ENTRY, szTypes) == 23);
static_assert(sizeof(tagDRV_FOLDER_BLOCK) == 528);
static_assert(offsetof(tagDRV_FOLDER_BLOCK, szInfoDir) == 8 && offsetof(tagDRV_FOLDER_BLOCK, szNewsDir) == 268);
static_assert(sizeof(tagDRV_REQUEST_HEAD) == 12);
static_assert(sizeof(tagDRV_TEXT_REQUEST) == 56);
static_assert(sizeof(tagDRV_QUOTE_REGISTRATION) == 28);
static_assert(offsetof(tagDRV_QUOTE_REGISTRATION, nValue) == 16 && offsetof(tagDRV_QUOTE_REGISTRATION, nKey) == 24);
static_assert(sizeof(tagDRV_MARKET_CLEARED) == 16);
static_assert(sizeof(tagDRV_BACKFILL) == 15);
static_assert(offsetof(tagDRV_BACKFILL, nDate) == 7 && offsetof(tagDRV_BACKFILL, nTime) == 11);
static_assert(sizeof(tagDRV_QUOTE_REQUEST) == 1068);
static_assert(offsetof(tagDRV_QUOTE_REQUEST, nDate) == 4 && offsetof(tagDRV_QUOTE_REQUEST, nCount) == 40 &&
              offsetof(tagDRV_QUOTE_REQUEST, szLabels) == 44);
static_assert(sizeof(tagDRV_BATCH_ENTRY) == 32 && offsetof(tagDRV_BATCH_ENTRY, nFirst) == 16);
static_assert(sizeof(tagDRV_BATCH_BLOCK) == 2056 && offsetof(tagDRV_BATCH_BLOCK, entries) == 8);
static_assert(sizeof(tagDRV_MIXED_BLOCK) == 2308 && offsetof(tagDRV_MIXED_BLOCK, entries) == 4);
static_assert(sizeof(tagDRV_HISTORY_STATE) == 64 && offsetof(tagDRV_HISTORY_STATE, nFirst) == 16 &&
              offsetof(tagDRV_HISTORY_STATE, nLast) == 40);
static_assert(sizeof(tagDRV_DROP_BLOCK) == 1028 && offsetof(tagDRV_DROP_BLOCK, szLabels) == 4);
static_assert(sizeof(tagDRV_CHART_DROP_BLOCK) == 1028 && offsetof(tagDRV_CHART_DROP_BLOCK, szLabels) == 4);
static_assert(sizeof(tagDRV_BATCH_LIST) == 1292 && offsetof(tagDRV_BATCH_LIST, szLabels) == 268);
static_assert(sizeof(tagDRV_MIXED_LIST) == 1544 && offsetof(tagDRV_MIXED_LIST, nKinds) == 4 &&
              offsetof(tagDRV_MIXED_LIST, nCount) == 260 && offsetof(tagDRV_MIXED_LIST, szLabels) == 520);
static_assert(sizeof(tagDRV_INDEX_LIST) == 1292 && offsetof(tagDRV_INDEX_LIST, nKind) == 4 &&
              offsetof(tagDRV_INDEX_LIST, nCount) == 8 && offsetof(tagDRV_INDEX_LIST, szLabels) == 268);

// Sizes of the commands with a fixed layout.
constexpr std::size_t kDrvCmdClientBytes = 4 + sizeof(tagDRV_CLIENT_BLOCK);   // 188
constexpr std::size_t kDrvCmdFoldersBytes = 4 + sizeof(tagDRV_FOLDER_BLOCK);  // 532
constexpr std::size_t kDrvCmdEditionHead = 12;
constexpr std::size_t kDrvEditionMaxBytes = 80;
constexpr std::size_t kDrvCmdMarketsHead = 12;  // number, table size, count; then the entries and a 0
constexpr std::size_t kDrvCmdRequestExtra = sizeof(tagDRV_REQUEST_HEAD) + 4;  // 16 + payload
