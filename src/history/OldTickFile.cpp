/*
 * Reads and resets a tick file in which each security has a directory slot and a chain of blocks.
 * Opening checks the header and the directory and loads them into memory, with an index from code
 * to slot; reads then go through that index and follow the chain on disk. The public methods take
 * the lock, and the private helpers count on it being held. A chain that proves faulty while it is
 * read closes the whole file, so later reads find nothing until it is opened again.
 */
#include "history/OldTickFile.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "foundation/DiskIO.h"
#include "history/StkTickData.h"
#include "platform/base/File.h"

namespace {

// The reasons a file is refused, as the message names them.
constexpr const char* kBadHead = "檔頭錯誤";
constexpr const char* kShortFile = "檔案長度不足";
constexpr const char* kBadDirectory = "目錄錯誤";
constexpr const char* kBadBlock = "區塊編號錯誤";
constexpr const char* kChainLoops = "區塊鏈循環";
constexpr const char* kCountAboveBlocks = "筆數超出區塊";
constexpr const char* kReadFailed = "讀取失敗";

using Slot = std::array<BYTE, kOldTickSlotSize>;

// An entry without ticks: the count is 0 and both block numbers are kNoTickBlock. At most size - 1
// characters are copied, so the code always ends with a zero.
tagOLDTICK_ENTRY MakeEntry(const char* code)
{
    tagOLDTICK_ENTRY entry{};
    std::memcpy(entry.szCode, code, strnlen(code, sizeof entry.szCode - 1));
    entry.wFirstBlock = entry.wLastBlock = kNoTickBlock;
    return entry;
}

LONGLONG SlotOffset(int i)
{
    return kOldTickHeadSize + static_cast<LONGLONG>(i) * kOldTickSlotSize;
}

// Rounds up without adding to count, which could overflow near the largest int. With 50 records a
// block, 100 records give 99 / 50 + 1 = 2 blocks and 101 give 3.
int BlocksFor(int count, int recordsPerBlock)
{
    return count <= 0 ? 0 : (count - 1) / recordsPerBlock + 1;
}

// Returns false so that a check can be written as "condition || Fail(...)" and end the chain with
// its reason.
bool Fail(std::string* error, const char* reason)
{
    if (error) *error = reason;
    return false;
}

}  // namespace

COldTickFile::COldTickFile() = default;

COldTickFile::~COldTickFile()
{
    Close();
}

bool COldTickFile::Create(const std::string& path)
{
    std::lock_guard guard(m_lock);
    CloseLocked();
    m_io = std::make_unique<CDiskIO>(path, false, false);
    const tagOLDTICK_HEAD head{kOldTickType, kOldTickVersion, kOldTickRecordsPerBlock, kOldTickCapacity,
                               kOldTickDataOffset, 0, 0};
    // The header and the whole directory are built in memory and written at once. The data offset
    // must therefore leave room for all kOldTickCapacity slots.
    std::vector<BYTE> bytes(static_cast<size_t>(kOldTickDataOffset), 0);
    std::memcpy(bytes.data(), &head, sizeof head);
    const tagOLDTICK_ENTRY empty = MakeEntry("");
    // Slots not yet in use also get a proper empty entry, since block number 0 would be a real
    // block.
    for (int i = 0; i < kOldTickCapacity; ++i)
        std::memcpy(bytes.data() + SlotOffset(i), &empty, sizeof empty);
    // SetSize(0) drops the content of a file that already had this name.
    if (!m_io->Open(false, false) || !m_io->SetSize(0) || !m_io->Write(bytes.data(), 0, static_cast<UINT>(bytes.size()))) {
        CloseLocked();
        return false;
    }
    m_head = head;
    return true;
}

bool COldTickFile::Open(const std::string& path, std::string* error)
{
    std::lock_guard guard(m_lock);
    CloseLocked();
    if (error) error->clear();
    // A missing file returns false with an empty error, which tells it apart from a file that is
    // refused.
    if (!CFile::Exists(path)) return false;
    m_io = std::make_unique<CDiskIO>(path, false, false);
    ULONGLONG size = 0;
    // Each step runs only if the ones before it held, so the error keeps the first reason.
    bool held = m_io->OpenExisting(false, false) || Fail(error, kReadFailed);
    held = held && (m_io->GetSize(&size) || Fail(error, kReadFailed));
    held = held && (m_io->Read(&m_head, 0, sizeof m_head) == sizeof m_head || Fail(error, kShortFile));
    held = held && CheckHead(size, error) && ReadDirectory(error);
    if (!held) CloseLocked();
    return held;
}

bool COldTickFile::CheckHead(ULONGLONG size, std::string* error) const
{
    const tagOLDTICK_HEAD& h = m_head;
    // The order matters: the capacity is limited before SlotOffset uses it, and all values are
    // limited before the block arithmetic below.
    if (h.nType != kOldTickType || h.nVersion != kOldTickVersion || h.nRecordsPerBlock < 1
        || h.nRecordsPerBlock > kMaxTickRecordsPerBlock || h.nCapacity < 0 || h.nCapacity > kMaxTickSlots
        || h.nDataOffset < SlotOffset(h.nCapacity) || h.nEntries < 0 || h.nEntries > h.nCapacity || h.nBlocks < 0
        || h.nBlocks > kMaxTickBlocks)
        return Fail(error, kBadHead);
    // The directory, and every block handed out up to the head of the last one, lie in the file.
    const LONGLONG blocksEnd = h.nBlocks == 0 ? 0
                                              : h.nDataOffset + (h.nBlocks - 1) * OldTickBlockSize(h.nRecordsPerBlock)
                                                    + static_cast<LONGLONG>(sizeof(tagOLDTICK_BLOCK));
    // Only the head of the last block has to be present, as its records may not fill it. With 3
    // blocks the file must reach the data offset + 2 block sizes + one block head.
    if (static_cast<LONGLONG>(size) < std::max(SlotOffset(h.nCapacity), blocksEnd)) return Fail(error, kShortFile);
    return true;
}

bool COldTickFile::ReadDirectory(std::string* error)
{
    std::vector<Slot> slots(static_cast<size_t>(m_head.nEntries));
    const UINT bytes = static_cast<UINT>(slots.size() * sizeof(Slot));
    if (bytes > 0 && m_io->Read(slots.data(), kOldTickHeadSize, bytes) != bytes) return Fail(error, kShortFile);
    for (const Slot& slot : slots) {
        tagOLDTICK_ENTRY entry;
        std::memcpy(&entry, slot.data(), sizeof entry);
        // The code is used as a C string below, so it must have its zero within the field.
        if (!std::memchr(entry.szCode, 0, sizeof entry.szCode) || entry.nCount < 0) return Fail(error, kBadDirectory);
        // The block numbers of an entry without ticks are not looked at.
        if (entry.nCount > 0) {
            if (entry.wFirstBlock >= m_head.nBlocks || entry.wLastBlock >= m_head.nBlocks)
                return Fail(error, kBadBlock);
            // A chain cannot be longer than the number of blocks in the file, so a larger count is
            // refused before any chain is followed.
            if (BlocksFor(entry.nCount, m_head.nRecordsPerBlock) > m_head.nBlocks) return Fail(error, kCountAboveBlocks);
        }
        // Entries without a code are kept too, because the position in m_entries is the slot
        // number from which offsets are computed. Only the index leaves them out; for a code that
        // occurs twice it keeps the first slot.
        m_entries.push_back(entry);
        if (entry.szCode[0] != 0) m_index.emplace(entry.szCode, m_entries.size() - 1);
    }
    return true;
}

// Empties every slot in use but keeps its code and place. The visitor gets the code, the slot's
// offset and a zeroed quote buffer; the buffer is written when it returns true, otherwise the
// quote on disk stays. It runs with m_lock held.
void COldTickFile::RewriteDirectory(const SlotVisitor& visit)
{
    std::lock_guard guard(m_lock);
    tagOLDTICK_HEAD head{};
    if (!m_io || !m_io->IsOpen() || m_io->Read(&head, 0, sizeof head) != sizeof head) return;
    // With no blocks handed out, all former chains are given up. The header is written before the
    // slots, and if that fails the entries in memory stay as they were.
    head.nBlocks = 0;
    if (!m_io->Write(&head, 0, sizeof head)) return;
    m_head = head;
    m_entries.clear();
    m_index.clear();
    const int inUse = std::clamp(head.nEntries, 0, std::min(head.nCapacity, kMaxTickSlots));
    int walked = 0;
    for (; walked < inUse; ++walked) {
        const LONGLONG offset = SlotOffset(walked);
        tagOLDTICK_ENTRY entry{};
        if (m_io->Read(&entry, static_cast<ULONGLONG>(offset), sizeof entry) != sizeof entry) break;
        // The code comes straight from disk, so its end is forced before it is used as a string.
        entry.szCode[sizeof entry.szCode - 1] = 0;
        entry = MakeEntry(entry.szCode);
        if (!m_io->Write(&entry, static_cast<ULONGLONG>(offset), sizeof entry)) break;
        BYTE quote[kOldTickQuoteBytes] = {};
        if (visit(entry.szCode, static_cast<int>(offset), quote)
            && !m_io->Write(quote, static_cast<ULONGLONG>(offset) + sizeof entry, sizeof quote))
            break;
        m_entries.push_back(entry);
        if (entry.szCode[0] != 0) m_index.emplace(entry.szCode, m_entries.size() - 1);
    }
    // After a failure, only the slots rewritten completely are counted, in memory and on disk. If
    // the sixth slot fails, 5 entries remain.
    m_head.nEntries = walked;
    m_io->Write(&walked, offsetof(tagOLDTICK_HEAD, nEntries), sizeof walked);
}

std::vector<std::pair<std::string, int>> COldTickFile::GetSlots() const
{
    std::lock_guard guard(m_lock);
    std::vector<std::pair<std::string, int>> slots;
    // Lists the slots in directory order, including those with an empty code.
    for (size_t i = 0; i < m_entries.size(); ++i)
        slots.emplace_back(m_entries[i].szCode, static_cast<int>(SlotOffset(static_cast<int>(i))));
    return slots;
}

int COldTickFile::ReadTicks(const std::string& code, CStkTickData& ticks, time32_t limit, std::string* error)
{
    std::lock_guard guard(m_lock);
    // Emptied first, so a closed file, an unknown code or an entry without ticks leaves no earlier
    // records behind.
    ticks.SetCount(0);
    const auto it = m_io && m_io->IsOpen() ? m_index.find(code) : m_index.end();
    if (it == m_index.end() || m_entries[it->second].nCount == 0) return 0;
    return ReadChain(m_entries[it->second], ticks, limit, error);
}

// Follows the chain for as many blocks as the count needs and puts the records one after another
// into ticks. Returns the number kept, 0 when the room cannot be had, or -1 after closing the file
// on a fault.
int COldTickFile::ReadChain(const tagOLDTICK_ENTRY& entry, CStkTickData& ticks, time32_t limit, std::string* error)
{
    const int r = m_head.nRecordsPerBlock;
    const int need = BlocksFor(entry.nCount, r);
    if (ticks.Grow(entry.nCount) < 0) return 0;
    // One mark for each block; meeting a marked block again means that the chain loops.
    std::vector<bool> seen(static_cast<size_t>(m_head.nBlocks), false);
    const char* fault = nullptr;
    int read = 0;
    WORD block = entry.wFirstBlock;
    for (int k = 0; k < need && !fault; ++k) {
        if (block >= m_head.nBlocks) fault = kBadBlock;
        else if (seen[block]) fault = kChainLoops;
        if (fault) break;
        seen[block] = true;
        const ULONGLONG at = static_cast<ULONGLONG>(m_head.nDataOffset + block * OldTickBlockSize(r));
        // The last block is read only as far as the count goes: 250 records at 100 a block are
        // read as 100, 100 and 50.
        const int n = std::min(r, entry.nCount - read);
        const UINT bytes = static_cast<UINT>(n * kOldTickRecordSize);
        tagOLDTICK_BLOCK head{};
        if (m_io->Read(&head, at, sizeof head) != sizeof head
            || m_io->Read(ticks.GetData() + read, at + sizeof head, bytes) != bytes) {
            fault = kShortFile;
            break;
        }
        read += n;
        // The chain must agree with the entry: it may not end while blocks are still needed, and
        // the last one needed must be the entry's last block.
        if (k + 1 < need && head.wNext == kNoTickBlock) fault = kCountAboveBlocks;
        else if (k + 1 == need && block != entry.wLastBlock) fault = kBadBlock;
        block = head.wNext;
    }
    if (fault) {
        if (error) *error = fault;
        // entry refers into m_entries, which is cleared here, so it must not be used after this
        // call.
        CloseLocked();
        return -1;
    }
    // Ticks later than limit are dropped from the end up to the first one within it, which relies
    // on the records being in time order.
    int kept = read;
    while (kept > 0 && ticks[kept - 1].time > limit) --kept;
    ticks.SetCount(kept);
    return kept;
}

// The quote lies in the slot directly behind the entry. The buffer must hold kOldTickQuoteBytes,
// and a short read gives false.
bool COldTickFile::ReadQuote(const std::string& code, BYTE* quote)
{
    std::lock_guard guard(m_lock);
    const auto it = m_io && m_io->IsOpen() ? m_index.find(code) : m_index.end();
    if (it == m_index.end()) return false;
    const ULONGLONG at = static_cast<ULONGLONG>(SlotOffset(static_cast<int>(it->second))) + sizeof(tagOLDTICK_ENTRY);
    return m_io->Read(quote, at, kOldTickQuoteBytes) == static_cast<UINT>(kOldTickQuoteBytes);
}

void COldTickFile::Close()
{
    std::lock_guard guard(m_lock);
    CloseLocked();
}

// The caller holds m_lock. m_io and m_head are kept, so GetPath still names the last file after
// closing, and GetHead describes an open file only while IsOpen is true.
void COldTickFile::CloseLocked()
{
    if (m_io) m_io->Close();
    m_entries.clear();
    m_index.clear();
}

bool COldTickFile::IsOpen() const
{
    std::lock_guard guard(m_lock);
    return m_io && m_io->IsOpen();
}

std::string COldTickFile::GetPath() const
{
    std::lock_guard guard(m_lock);
    return m_io ? m_io->GetPath() : std::string();
}

tagOLDTICK_HEAD COldTickFile::GetHead() const
{
    std::lock_guard guard(m_lock);
    return m_head;
}
