// The 32-byte header and the directory entries of the block history files (DAY.HQD, MIN5.HQD,
// MIN1.HQD, EXTDAY.HED, LON/GAL/FGN/TOP.DAT, ESTDAY.HES); docs/formats/history-files.md.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/base/WinTypes.h"

#pragma pack(push, 1)
struct tagHISFILE_HEAD {
    int nType;             // negative file-type code
    int nVersion;          // 512 in files made here; below it the entry head is 10 bytes
    int nBlocksPerEntry;   // B
    int nRecordsPerBlock;  // R
    int nCapacity;         // directory entries
    int nDataOffset;       // file offset of block 0
    WORD wNextBlock;       // next free block number; 0xFFFF: none left
    WORD wReserved;
    int nEntries;          // entries in use (market files)
};
#pragma pack(pop)
static_assert(sizeof(tagHISFILE_HEAD) == 32);
static_assert(offsetof(tagHISFILE_HEAD, nDataOffset) == 20);
static_assert(offsetof(tagHISFILE_HEAD, wNextBlock) == 24);
static_assert(offsetof(tagHISFILE_HEAD, nEntries) == 28);

constexpr int kHisHeadSize = 32;
constexpr int kHisBlocksPerEntry = 125;
constexpr int kHisRecordsPerBlock = 4000;
constexpr int kHisEntryCapacity = 16384;
constexpr int kHisEntrySize = 270;
constexpr int kHisDataOffset = kHisHeadSize + kHisEntryCapacity * kHisEntrySize;  // 4423712
constexpr int kHisVersion = 512;
constexpr WORD kNoBlock = 0xFFFF;
constexpr int kMaxBlocksPerEntry = 4096;  // bound on B read from a file

using HisEntryBytes = std::array<BYTE, kHisEntrySize>;

// A new header as created: the code, version 512, 125 x 4000, 16384 entries, no block used.
tagHISFILE_HEAD MakeHisFileHead(int type);
// A fresh entry: code NUL-padded to 16 bytes, count 0, every block unassigned.
HisEntryBytes MakeHisEntry(const std::string& code);
// 16 bytes from version 512 on, else 10.
int HisEntryHeadSize(int version);
// 270 for B = 125; otherwise 2B + 20 (2B + 14 below version 512).
int HisEntrySizeOf(const tagHISFILE_HEAD& head);
// False for a header whose B, R or data offset cannot describe a data area.
bool IsUsableHisHead(const tagHISFILE_HEAD& head);
