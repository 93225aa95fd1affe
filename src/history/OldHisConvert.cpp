/*
 * Reads an old block history file entry by entry and builds its successor in a second file, which
 * replaces the first by a rename as the last step. The old header decides the width of a directory
 * entry; each entry then yields a code, a record count and the blocks to copy. One conversion
 * packs the records into new blocks, the other keeps the block numbers and only moves the data to
 * the new offset. Blocks and entries are written first and the header last. An early return leaves
 * the clean-up to the destructor of the conversion object.
 */
#include "history/OldHisConvert.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/DiskIO.h"
#include "foundation/FileTypes.h"
#include "history/DailyTableRecords.h"
#include "history/HisFileHead.h"
#include "history/HisFileMarket.h"
#include "platform/base/File.h"
#include "platform/sys/UiService.h"

namespace {

constexpr int kVersion261 = 261;
constexpr int kEntry261Size = 114;
constexpr int kEntry261Places = 50;
constexpr int kOldCodeBytes = 10;
constexpr int kBarSize = 32;
constexpr int kMaxOldEntries = 1 << 20;
constexpr const char* kLabels[] = {"日線", "5分鐘", "1分鐘", "", "融資融券", "三大法人", "外資數據", "主力庫存"};

// Bars have a fixed size; files 4 to 7 take theirs from the daily tables of kinds 21 to 24 (file +
// 17). The caller treats a size of 0 or less as nothing to convert.
int RecordSizeOf(int file)
{
    return file <= 2 ? kBarSize : DailyTableRecordSize(file + 17);
}

// One entry of the old directory.
struct tagOLD_ENTRY {
    std::string code;
    int count = 0;
    // May be shorter than count requires, so the copying loops follow this list and not the count.
    std::vector<WORD> blocks;  // up to the first unassigned one
};

// The old file, its header and the layout of its entries.
struct tagOLD_FILE {
    CDiskIO io;
    tagHISFILE_HEAD head{};
    int entrySize = 0;
    int places = 0;

    explicit tagOLD_FILE(const std::string& path) : io(path, false, false) {}

    bool Open()
    {
        if (!io.OpenExisting(false, true) || io.Read(&head, 0, sizeof head) != sizeof head) return false;
        const bool v261 = head.nVersion == kVersion261;
        places = v261 ? kEntry261Places : head.nBlocksPerEntry;
        // An entry is 10 bytes of code, 4 of count and 2 for each block number. Version 261 has 50
        // places, so 10 + 4 + 100 = 114; other versions give the number of places in the header.
        entrySize = v261 ? kEntry261Size : 2 * head.nBlocksPerEntry + 14;
        // These limits come before any entry is read: the records per block are a divisor in
        // ReadEntry, and the places and entries set buffer sizes and the length of the loops.
        return places > 0 && places <= kMaxBlocksPerEntry && head.nRecordsPerBlock > 0 && head.nDataOffset >= kHisHeadSize
               && head.nEntries >= 0 && head.nEntries <= kMaxOldEntries;
    }
    bool ReadEntry(int i, tagOLD_ENTRY& entry)
    {
        std::vector<BYTE> bytes(static_cast<size_t>(entrySize));
        if (io.Read(bytes.data(), kHisHeadSize + static_cast<ULONGLONG>(i) * entrySize, static_cast<UINT>(entrySize))
            != bytes.size())
            return false;
        const auto* text = reinterpret_cast<const char*>(bytes.data());
        // A code that fills all 10 bytes has no terminating zero, hence the bounded length.
        entry.code.assign(text, strnlen(text, kOldCodeBytes));
        std::memcpy(&entry.count, bytes.data() + kOldCodeBytes, 4);
        // Rounds up to whole blocks: 9000 records at 4000 a block need (9000 + 3999) / 4000 = 3. A
        // count of zero or less needs none, so the entry comes back without blocks.
        const int needed = entry.count > 0 ? (entry.count + head.nRecordsPerBlock - 1) / head.nRecordsPerBlock : 0;
        entry.blocks.clear();
        for (int k = 0; k < std::min(needed, places); ++k) {
            WORD b;
            std::memcpy(&b, bytes.data() + kOldCodeBytes + 4 + 2 * k, 2);
            if (b == kNoBlock) break;
            entry.blocks.push_back(b);
        }
        return true;
    }
    // Records of an old block into out; the number read (a short read gives fewer).
    int ReadBlock(WORD b, int n, int size, BYTE* out)
    {
        const ULONGLONG at = static_cast<ULONGLONG>(head.nDataOffset)
                             + static_cast<ULONGLONG>(b) * static_cast<ULONGLONG>(head.nRecordsPerBlock) * size;
        // The division drops a record that was read only in part.
        return static_cast<int>(io.Read(out, at, static_cast<UINT>(n * size)) / static_cast<UINT>(size));
    }
};

// The new file being written beside the old one, and the progress shown meanwhile.
class CConversion {
public:
    CConversion(int file, const std::string& path, const std::string& marketName, int entries)
        : m_path(path), m_new(path + ".bak", false, false)
    {
        BeginProgress("轉換" + std::string(kLabels[file]) + "數據，請稍等...", 0, entries);
        SetProgressText(marketName);
    }
    // Runs on success and failure alike. The new file is closed before it is removed, and it is
    // removed only if this object created it and the rename did not succeed.
    ~CConversion()
    {
        EndProgress();
        if (m_new.IsOpen()) m_new.Close();
        if (m_created && !m_done) CFile::Remove(m_path + ".bak");
    }
    CConversion(const CConversion&) = delete;
    CConversion& operator=(const CConversion&) = delete;

    bool Create()
    {
        // Remembered before the file is emptied, so that a failing SetSize still gets the file
        // removed.
        m_created = m_new.Open(true, false);
        return m_created && m_new.SetSize(0);
    }
    CDiskIO& New() { return m_new; }
    // The new file takes the old one's name; the old one goes only with the rename.
    bool Finish(CDiskIO& old)
    {
        // Both handles are closed first, because the rename replaces the file under the old name.
        old.Close();
        m_new.Close();
        m_done = CFile::Rename(m_path + ".bak", m_path, true);
        return m_done;
    }

private:
    std::string m_path;
    CDiskIO m_new;
    bool m_created = false;
    bool m_done = false;
};

// Writes entry i at place i of the directory, with the count at byte 16 and the block numbers from
// byte 20. Block numbers beyond the places of an entry are not written.
bool WriteEntry(CDiskIO& io, int i, const std::string& code, int count, const std::vector<WORD>& blocks)
{
    HisEntryBytes entry = MakeHisEntry(code);
    std::memcpy(entry.data() + 16, &count, 4);
    std::memcpy(entry.data() + 20, blocks.data(), 2 * std::min<size_t>(blocks.size(), kHisBlocksPerEntry));
    return io.Write(entry.data(), kHisHeadSize + static_cast<ULONGLONG>(i) * kHisEntrySize, kHisEntrySize);
}

tagHISFILE_HEAD NewHead(int file, const tagHISFILE_HEAD& old, int recordsPerBlock, int blocksUsed)
{
    tagHISFILE_HEAD head = MakeHisFileHead(kFileTypeHisStore[file].nCode);
    head.nRecordsPerBlock = recordsPerBlock;
    head.nDataOffset = kConvertedDataOffset;
    // The number of blocks used is split over two 16-bit fields: 70000 is stored as 4464 here and
    // 1 in wReserved, since 65536 + 4464 = 70000.
    head.wNextBlock = static_cast<WORD>(blocksUsed);
    head.wReserved = static_cast<WORD>(static_cast<unsigned>(blocksUsed) >> 16);
    head.nEntries = old.nEntries;
    return head;
}

}  // namespace

bool ConvertOldHisFile(int file, const std::string& path, CHisFileMarket& market, const std::string& marketName)
{
    // Also keeps the index into kLabels and kFileTypeHisStore in range.
    if (file < 0 || file >= 8 || file == 3) return false;
    const int size = RecordSizeOf(file);
    tagOLD_FILE old(path);
    if (size <= 0 || !old.Open()) return false;
    CConversion conversion(file, path, marketName, old.head.nEntries);
    if (!conversion.Create()) return false;
    CDiskIO& io = conversion.New();
    int blocksUsed = 0;
    std::vector<BYTE> records;
    for (int i = 0; i < old.head.nEntries; ++i) {
        StepProgress(1);
        tagOLD_ENTRY entry;
        if (!old.ReadEntry(i, entry)) return false;  // a damaged directory: the old file stays
        // A skipped entry still uses up its index i, so the entries after it keep their places.
        if (entry.count <= 0 || !market.HasStk(entry.code)) continue;
        // What the new entry cannot hold, or the old file no longer has, is left out.
        const int want = std::min(entry.count, kConvertedEntryRecords);
        records.resize(static_cast<size_t>(want) * size);
        int copied = 0;
        for (WORD b : entry.blocks) {
            // The last block is usually read in part: with 1000 records a block and 2500 wanted,
            // the reads are 1000, 1000 and 500.
            const int n = std::min(old.head.nRecordsPerBlock, want - copied);
            if (n <= 0) break;
            const int got = old.ReadBlock(b, n, size, records.data() + static_cast<size_t>(copied) * size);
            copied += got;
            // Stops at the first short read; going on would join later records to a gap.
            if (got < n) break;
        }
        std::vector<WORD> blocks;
        // Cuts the joined records into new blocks: 9000 records become 4000, 4000 and 1000. The
        // numbers run on across all entries and stop before kNoBlock, which marks an unassigned
        // place.
        for (int at = 0; at < copied && blocksUsed < kNoBlock; at += kHisRecordsPerBlock, ++blocksUsed) {
            const int n = std::min(kHisRecordsPerBlock, copied - at);
            const ULONGLONG offset = kConvertedDataOffset + static_cast<ULONGLONG>(blocksUsed) * kHisRecordsPerBlock * size;
            if (!io.Write(records.data() + static_cast<size_t>(at) * size, offset, static_cast<UINT>(n * size))) return false;
            blocks.push_back(static_cast<WORD>(blocksUsed));
        }
        // The count must not exceed what was written. If only two blocks were left for 9000
        // records, 8000 are stored; with three blocks it is min(9000, 12000) = 9000.
        const int stored = std::min(copied, static_cast<int>(blocks.size()) * kHisRecordsPerBlock);
        if (!WriteEntry(io, i, entry.code, stored, blocks)) return false;
        market.SetEntryOffset(entry.code, file, kHisHeadSize + i * kHisEntrySize);
    }
    const tagHISFILE_HEAD head = NewHead(file, old.head, kHisRecordsPerBlock, blocksUsed);
    // If the header cannot be written, Finish is not reached and the old file keeps its name.
    return io.Write(&head, 0, sizeof head) && conversion.Finish(old.io);
}

bool ConvertOldFuturesBarFile(int file, const std::string& path, CHisFileMarket& market, const std::string& marketName)
{
    if (file < 0 || file > 2) return false;
    tagOLD_FILE old(path);
    if (!old.Open()) return false;
    // Set after Open, which takes the layout from the header: entries are read here with 50 places
    // whatever version the header gives.
    old.places = kEntry261Places;
    old.entrySize = kEntry261Size;
    CConversion conversion(file, path, marketName, old.head.nEntries);
    if (!conversion.Create()) return false;
    CDiskIO& io = conversion.New();
    const int r = old.head.nRecordsPerBlock;
    // One buffer serves all blocks; a read never asks for more than r bars, so it fits.
    std::vector<BYTE> block(static_cast<size_t>(r) * kBarSize);
    for (int i = 0; i < old.head.nEntries; ++i) {
        StepProgress(1);
        tagOLD_ENTRY entry;
        if (!old.ReadEntry(i, entry)) return false;  // a damaged directory: the old file stays
        if (!market.HasStk(entry.code)) continue;
        // Unlike in ConvertOldHisFile, a listed code without blocks still gets its entry written,
        // but the market is given no offset for it.
        if (!WriteEntry(io, i, entry.code, entry.count, entry.blocks)) return false;
        if (entry.blocks.empty()) continue;
        market.SetEntryOffset(entry.code, file, kHisHeadSize + i * kHisEntrySize);
        int left = entry.count;
        for (WORD b : entry.blocks) {
            const int n = std::min(r, left);
            const int got = old.ReadBlock(b, n, kBarSize, block.data());
            // Bytes 28 to 31 of each 32-byte bar are cleared in memory before the block is
            // written.
            for (int k = 0; k < got; ++k) std::memset(block.data() + static_cast<size_t>(k) * kBarSize + 28, 0, 4);
            // The block number stays and only the start of the data differs, so the numbers
            // already written in the entry remain valid.
            const ULONGLONG at = kConvertedDataOffset + static_cast<ULONGLONG>(b) * static_cast<ULONGLONG>(r) * kBarSize;
            if (got > 0 && !io.Write(block.data(), at, static_cast<UINT>(got * kBarSize))) return false;
            left -= got;
            if (got < n) break;
        }
    }
    // Kept block numbers mean that the old next block number still holds; both of its halves are
    // joined here and split again by NewHead.
    const int blocksUsed = old.head.wNextBlock | (old.head.wReserved << 16);
    const tagHISFILE_HEAD head = NewHead(file, old.head, r, blocksUsed);
    return io.Write(&head, 0, sizeof head) && conversion.Finish(old.io);
}
