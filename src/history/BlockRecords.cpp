/*
 * Turns an entry's record indexes into file positions and moves runs of records between file and
 * memory. An entry has a count and a table of block numbers; record i lies in the block named by
 * slot i / R, at place i % R, so neighbouring slots may point far apart. ReadHisEntry supplies the
 * count and table that the read and write functions take. The remaining functions start an empty
 * file and put a damaged one aside.
 */
#include "history/BlockRecords.h"

#include <algorithm>
#include <cstring>

#include "foundation/DiskIO.h"
#include "foundation/SetAsideFile.h"
#include "platform/base/File.h"
#include "platform/sys/UiService.h"

namespace {

// With 100 records a block and 32-byte records, block 3, index 20 lies (300 + 20) * 32 = 10240
// bytes past the data offset. The casts come before the products so that these are formed in 64
// bits.
ULONGLONG BlockOffset(const tagHISFILE_HEAD& head, WORD block, int index, int recordSize)
{
    return static_cast<ULONGLONG>(head.nDataOffset) +
           (static_cast<ULONGLONG>(block) * static_cast<ULONGLONG>(head.nRecordsPerBlock) +
            static_cast<ULONGLONG>(index)) * static_cast<ULONGLONG>(recordSize);
}

LONGLONG EntryLimit(const tagHISFILE_HEAD& head)
{
    return static_cast<LONGLONG>(head.nBlocksPerEntry) * head.nRecordsPerBlock;
}

bool WriteExact(CDiskIO& file, ULONGLONG at, const void* data, LONGLONG bytes)
{
    // The size is tested first, since the cast to UINT could otherwise cut a larger length short.
    return bytes <= 0x7FFFFFFF && file.Write(data, at, static_cast<UINT>(bytes));
}

// Blocks the entry really holds: a count whose last block was never assigned shrinks to the
// blocks that exist.
void CountUsedBlocks(const tagHISFILE_HEAD& head, const WORD* blocks, int* oldCount, int* used)
{
    const int r = head.nRecordsPerBlock;
    *used = 0;
    if (*oldCount <= 0)
        return;
    *used = std::min((*oldCount - 1) / r + 1, head.nBlocksPerEntry);
    // With 100 records a block a count of 250 needs 3 slots; if the third is unassigned and the
    // second is not, used becomes 2 and the count 200.
    if (blocks[*used - 1] == kNoBlock) {
        while (*used > 0 && blocks[*used - 1] == kNoBlock)
            --*used;
        *oldCount = *used * r;
    }
}

}  // namespace

bool ReadHisEntry(CDiskIO& file, const tagHISFILE_HEAD& head, LONGLONG entryOffset, int* count,
                  std::vector<WORD>* blocks)
{
    if (!IsUsableHisHead(head))
        return false;
    // The count follows the entry's head, whose size depends on the file version, and the block
    // table follows the count.
    const int headSize = HisEntryHeadSize(head.nVersion);
    int n = 0;
    if (file.Read(&n, static_cast<ULONGLONG>(entryOffset + headSize), 4) != 4)
        return false;
    // The table is overwritten before its read is known to succeed, while *count is set after both
    // reads; on false neither may be relied on.
    blocks->assign(static_cast<size_t>(head.nBlocksPerEntry), kNoBlock);
    const UINT bytes = static_cast<UINT>(2 * head.nBlocksPerEntry);
    if (file.Read(blocks->data(), static_cast<ULONGLONG>(entryOffset + headSize + 4), bytes) != bytes)
        return false;
    *count = static_cast<int>(std::clamp<LONGLONG>(n, 0, EntryLimit(head)));
    return true;
}

int ReadBlockRecords(CDiskIO& file, const tagHISFILE_HEAD& head, const WORD* blocks, void* out,
                     int recordSize, int total, int want, int start)
{
    if (!out || !blocks || !IsUsableHisHead(head) || recordSize <= 0)
        return 0;
    total = static_cast<int>(std::clamp<LONGLONG>(total, 0, EntryLimit(head)));
    // A negative start asks for the end of the entry: total 250 and want 100 give 150. If want
    // exceeds total, start stays negative and the result is 0.
    if (start < 0)
        start = total - want;
    want = std::min(want, total - std::max(start, 0));
    if (start < 0 || want <= 0)
        return 0;
    const int r = head.nRecordsPerBlock;
    auto* dest = static_cast<BYTE*>(out);
    int read = 0;
    // An unassigned slot ends the reading, so fewer than want may come back. With 100 a block,
    // start 150 and want 120 take 50 records from slot 1 and 70 from slot 2.
    for (int i = start / r; i < head.nBlocksPerEntry && read < want && blocks[i] != kNoBlock; ++i) {
        const int from = (i == start / r) ? start % r : 0;
        const int n = std::min(r - from, want - read);
        const LONGLONG bytes = static_cast<LONGLONG>(n) * recordSize;
        // One failed read makes the whole result 0, although out may already hold records from
        // earlier blocks.
        if (bytes > 0x7FFFFFFF ||
            file.Read(dest + static_cast<size_t>(read) * recordSize, BlockOffset(head, blocks[i], from, recordSize),
                      static_cast<UINT>(bytes)) != static_cast<UINT>(bytes))
            return 0;
        read += n;
    }
    return read;
}

int WriteBlockRecords(CDiskIO& file, const tagHISFILE_HEAD& head, LONGLONG entryOffset, WORD* blocks,
                      const void* data, int recordSize, int oldCount, int start, int newTotal,
                      int writeCount, bool append)
{
    tagHISFILE_HEAD onDisk{};
    // The version that places the count comes from the file's own header; the block geometry comes
    // from the caller's head.
    if (file.Read(&onDisk, 0, sizeof onDisk) != sizeof onDisk || !IsUsableHisHead(head) || recordSize <= 0)
        return 0;
    const ULONGLONG countAt = static_cast<ULONGLONG>(entryOffset + HisEntryHeadSize(onDisk.nVersion));
    if (newTotal < 1 || writeCount < 1) {
        const int zero = 0;
        // Emptying an entry resets just its count. Its block numbers stay in the table, where a
        // later write finds and reuses them.
        file.Write(&zero, countAt, 4);
        return 0;
    }
    if (!data || !blocks || start < 0 || newTotal > EntryLimit(head) || start >= newTotal)
        return 0;
    writeCount = std::min(writeCount, newTotal - start);
    const int r = head.nRecordsPerBlock;
    const int b = head.nBlocksPerEntry;
    oldCount = static_cast<int>(std::clamp<LONGLONG>(oldCount, 0, EntryLimit(head)));
    int used = 0;
    CountUsedBlocks(head, blocks, &oldCount, &used);
    // Free places in the last, partly filled block: 50 for a count of 250 with 100 a block.
    const int room = (oldCount % r) > 0 ? r - oldCount % r : 0;
    // With those 50 places, appending 120 records leaves 70, so one new block; without append a
    // newTotal of 420 leaves 120, so two.
    const int needed = append ? writeCount - room : newTotal - oldCount - room;
    int newBlocks = needed > 0 ? (needed - 1) / r + 1 : 0;
    // Slots past the used ones may still hold blocks; these are taken before any new number is
    // drawn.
    for (; newBlocks > 0 && used < b && blocks[used] != kNoBlock; ++used)
        --newBlocks;
    WORD next = 0;
    const bool assigning = newBlocks > 0;
    if (assigning) {
        // The next block number is read from the file at this moment, not taken from the caller's
        // head.
        if (file.Read(&next, 24, 2) != 2 || next == kNoBlock)
            return 0;
        // Block 0xFFFF marks an unassigned slot and cannot be handed out.
        if (static_cast<int>(next) + newBlocks > kNoBlock || used + newBlocks > b)
            return 0;
        // This changes the caller's table; the file's table and counter follow after the records
        // are written.
        for (; newBlocks > 0; --newBlocks)
            blocks[used++] = next++;
    }
    const auto* src = static_cast<const BYTE*>(data);
    int slot = start / r;
    if (slot >= b || blocks[slot] == kNoBlock)
        return 0;
    // The first block may be entered in its middle; the blocks after it are filled from their
    // first place.
    int n = std::min(r - start % r, writeCount);
    int written = 0;
    if (!WriteExact(file, BlockOffset(head, blocks[slot], start % r, recordSize), src,
                    static_cast<LONGLONG>(n) * recordSize))
        return 0;
    written = n;
    while (written < writeCount && ++slot < b && blocks[slot] != kNoBlock) {
        n = std::min(r, writeCount - written);
        if (!WriteExact(file, BlockOffset(head, blocks[slot], 0, recordSize),
                        src + static_cast<size_t>(written) * recordSize, static_cast<LONGLONG>(n) * recordSize))
            return written;
        written += n;
    }
    // Table and counter are stored after the records, so a failed record write leaves both as they
    // were in the file.
    if (assigning && (!file.Write(blocks, countAt + 4, static_cast<UINT>(2 * b)) || !file.Write(&next, 24, 2)))
        return written;
    // The count goes last because it is what makes added records visible to ReadHisEntry.
    file.Write(&newTotal, countAt, 4);
    return written;
}

bool WriteEmptyHisFile(CDiskIO& file, int type)
{
    if (!file.SetSize(0))
        return false;
    const tagHISFILE_HEAD head = MakeHisFileHead(type);
    // Header and entry table are built in one zero-filled buffer and written in a single call;
    // bytes covered by neither stay zero.
    std::vector<BYTE> bytes(static_cast<size_t>(kHisDataOffset));
    std::memcpy(bytes.data(), &head, sizeof head);
    const HisEntryBytes empty = MakeHisEntry("");
    for (int i = 0; i < kHisEntryCapacity; ++i)
        std::memcpy(bytes.data() + kHisHeadSize + static_cast<size_t>(i) * kHisEntrySize, empty.data(), kHisEntrySize);
    return file.Write(bytes.data(), 0, static_cast<UINT>(bytes.size()));
}

void SetAsideHisFile(const std::string& path)
{
    // Only the renaming depends on the file being there; the message appears either way.
    if (CFile::Exists(path))
        SetAsideFile(path);
    AfxMessageBox(path + " 損壞! 將會自動備份移除!");
}
