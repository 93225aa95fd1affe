// The layout of a market's quote files: Report.QRT and the dated "YYYYMMDD.QRT" day files that
// history recall reads (docs/formats/history-files.md, "Quote files"): a 28-byte header, slots
// of a 28-byte entry and 172 bytes of the security's quote, then numbered blocks of ticks, each
// entry's blocks chained from its first to its last.
#pragma once

#include <cstddef>

#include "history/StkTickData.h"
#include "platform/base/WinTypes.h"

#pragma pack(push, 1)
struct tagOLDTICK_HEAD {
    int nType;             // -32
    int nVersion;          // 512
    int nRecordsPerBlock;  // R: 1200
    int nCapacity;         // slots (100 in Report.QRT)
    int nDataOffset;       // file offset of block 0: 28 + capacity x 200
    int nBlocks;           // blocks handed out; the next free block number
    int nEntries;          // slots in use
};

struct tagOLDTICK_ENTRY {
    char szCode[20];  // NUL-terminated
    int nCount;       // ticks
    WORD wFirstBlock; // 0xFFFF: none
    WORD wLastBlock;
};

// Opens every block; R 98-byte ticks (tagTICKDATA) follow it, the last block of a chain holding
// the rest.
struct tagOLDTICK_BLOCK {
    WORD wNext;  // 0xFFFF: the chain's last block
    WORD wReserved;
};
#pragma pack(pop)

static_assert(sizeof(tagOLDTICK_HEAD) == 28);
static_assert(offsetof(tagOLDTICK_HEAD, nDataOffset) == 16);
static_assert(offsetof(tagOLDTICK_HEAD, nBlocks) == 20);
static_assert(offsetof(tagOLDTICK_HEAD, nEntries) == 24);
static_assert(sizeof(tagOLDTICK_ENTRY) == 28);
static_assert(offsetof(tagOLDTICK_ENTRY, nCount) == 20);
static_assert(offsetof(tagOLDTICK_ENTRY, wFirstBlock) == 24 && offsetof(tagOLDTICK_ENTRY, wLastBlock) == 26);
static_assert(sizeof(tagOLDTICK_BLOCK) == 4);

constexpr int kOldTickType = -32;
constexpr int kOldTickVersion = 512;
constexpr int kOldTickHeadSize = 28;
constexpr int kOldTickSlotSize = 200;
constexpr int kOldTickQuoteBytes = kOldTickSlotSize - static_cast<int>(sizeof(tagOLDTICK_ENTRY));  // 172
constexpr int kOldTickRecordsPerBlock = 1200;
constexpr int kOldTickCapacity = 100;
constexpr int kOldTickDataOffset = kOldTickHeadSize + kOldTickCapacity * kOldTickSlotSize;  // 20028
constexpr int kOldTickRecordSize = static_cast<int>(sizeof(tagTICKDATA));
constexpr WORD kNoTickBlock = 0xFFFF;
constexpr int kMaxTickBlocks = 0xFFFF;             // block numbers 0..65534
constexpr int kMaxTickRecordsPerBlock = 40000;     // bound on R read from a file
constexpr int kMaxTickSlots = 16384;               // a market's securities at most

// The bytes of one block of a file of R ticks a block.
inline LONGLONG OldTickBlockSize(int recordsPerBlock)
{
    return static_cast<LONGLONG>(sizeof(tagOLDTICK_BLOCK)) + static_cast<LONGLONG>(recordsPerBlock) * kOldTickRecordSize;
}
