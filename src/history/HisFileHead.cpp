/*
 * Builds and checks the header and directory entries of the block history files, whose entry size
 * depends on the header.
 */
#include "history/HisFileHead.h"

#include <algorithm>
#include <cstring>

tagHISFILE_HEAD MakeHisFileHead(int type)
{
    return tagHISFILE_HEAD{type, kHisVersion, kHisBlocksPerEntry, kHisRecordsPerBlock, kHisEntryCapacity,
                           kHisDataOffset, 0, 0, 0};
}

HisEntryBytes MakeHisEntry(const std::string& code)
{
    HisEntryBytes entry;
    entry.fill(0xFF);
    // Clears the 16 code bytes and the 4-byte count; the 0xFF left after them reads as kNoBlock in
    // each block slot.
    std::memset(entry.data(), 0, 20);
    std::memcpy(entry.data(), code.data(), std::min<size_t>(code.size(), 15));
    return entry;
}

int HisEntryHeadSize(int version)
{
    return version >= kHisVersion ? 16 : 10;
}

int HisEntrySizeOf(const tagHISFILE_HEAD& head)
{
    if (head.nBlocksPerEntry == kHisBlocksPerEntry)
        return kHisEntrySize;
    // Two bytes per block number, the head and a 4-byte count: B = 100 at version 512 gives 200 +
    // 16 + 4 = 220.
    return 2 * head.nBlocksPerEntry + HisEntryHeadSize(head.nVersion) + 4;
}

bool IsUsableHisHead(const tagHISFILE_HEAD& head)
{
    return head.nBlocksPerEntry > 0 && head.nBlocksPerEntry <= kMaxBlocksPerEntry &&
           head.nRecordsPerBlock > 0 && head.nDataOffset >= kHisHeadSize;
}
