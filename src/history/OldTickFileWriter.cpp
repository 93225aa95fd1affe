/*
 * Builds a quote file beside its final place and swaps it in whole. Begin comes first, then Add
 * for the securities, then Commit. Add puts the ticks into the temporary file at once and keeps
 * only the 200-byte slot in memory, because the header and directory at the front depend on the
 * final counts. Slots, codes and the block counter advance only when all blocks of a security are
 * written. A failed write sets a flag that makes later Adds and the Commit fail.
 */
#include "history/OldTickFileWriter.h"

#include <algorithm>
#include <cstring>

#include "foundation/DiskIO.h"
#include "platform/base/File.h"

COldTickFileWriter::COldTickFileWriter(std::string path, int capacity)
    : m_strPath(std::move(path)), m_strTemp(m_strPath + ".tmp"), m_nCapacity(std::clamp(capacity, 0, kMaxTickSlots))
{
}

COldTickFileWriter::~COldTickFileWriter()
{
    Abort();
}

bool COldTickFileWriter::Begin()
{
    CFile::Remove(m_strTemp);  // left by a run that did not end
    m_io = std::make_unique<CDiskIO>(m_strTemp, false, false);
    if (!m_io->Open(true, false) || !m_io->SetSize(0)) {
        Abort();
        return false;
    }
    return true;
}

bool COldTickFileWriter::Add(const std::string& code, const BYTE* quote, const tagTICKDATA* ticks, int count)
{
    if (m_bFailed || !m_io) return false;
    tagOLDTICK_ENTRY entry{};
    if (count <= 0 || code.empty() || code.size() >= sizeof entry.szCode || Has(code)) return true;
    // Rounds up to whole blocks: 2500 ticks give 2499 / 1200 + 1 = 3 blocks, holding 1200, 1200
    // and 100 ticks, while 1200 ticks give exactly 1.
    const int blocks = (count - 1) / kOldTickRecordsPerBlock + 1;
    // Refused before anything is written and without setting m_bFailed, so the securities added
    // earlier can still be committed.
    if (GetCount() >= m_nCapacity || m_nBlocks + blocks > kMaxTickBlocks) return false;
    std::memcpy(entry.szCode, code.data(), code.size());
    entry.nCount = count;
    entry.wFirstBlock = static_cast<WORD>(m_nBlocks);
    entry.wLastBlock = static_cast<WORD>(m_nBlocks + blocks - 1);
    for (int k = 0; k < blocks; ++k) {
        const int first = k * kOldTickRecordsPerBlock;
        const int n = std::min(kOldTickRecordsPerBlock, count - first);
        const WORD next = k + 1 < blocks ? static_cast<WORD>(m_nBlocks + k + 1) : kNoTickBlock;
        if (!WriteBlock(m_nBlocks + k, next, ticks + first, n)) {
            m_bFailed = true;
            return false;
        }
    }
    m_nBlocks += blocks;
    std::vector<BYTE> slot(kOldTickSlotSize, 0);
    std::memcpy(slot.data(), &entry, sizeof entry);
    std::memcpy(slot.data() + sizeof entry, quote, kOldTickQuoteBytes);
    m_entries.push_back(std::move(slot));
    m_codes.insert(code);
    return true;
}

// The block's head and its ticks; the rest of a short last block stays unwritten.
bool COldTickFileWriter::WriteBlock(int block, WORD next, const tagTICKDATA* ticks, int count)
{
    // Blocks lie 4 + 1200 x 98 = 117,604 bytes apart behind the directory: with 100 slots, block 2
    // starts at 20,028 + 235,208 = 255,236.
    const ULONGLONG at = static_cast<ULONGLONG>(kOldTickHeadSize + static_cast<LONGLONG>(m_nCapacity) * kOldTickSlotSize
                                                + block * OldTickBlockSize(kOldTickRecordsPerBlock));
    const tagOLDTICK_BLOCK head{next, 0};
    return m_io->Write(&head, at, sizeof head)
           && m_io->Write(ticks, at + sizeof head, static_cast<UINT>(count * kOldTickRecordSize));
}

bool COldTickFileWriter::Commit()
{
    if (m_bFailed || !m_io) {
        Abort();
        return false;
    }
    const int dataOffset = kOldTickHeadSize + m_nCapacity * kOldTickSlotSize;
    const tagOLDTICK_HEAD head{kOldTickType, kOldTickVersion, kOldTickRecordsPerBlock, m_nCapacity, dataOffset,
                               m_nBlocks, GetCount()};
    std::vector<BYTE> front(static_cast<size_t>(dataOffset), 0);
    std::memcpy(front.data(), &head, sizeof head);
    tagOLDTICK_ENTRY empty{};
    // Zero is a valid block number, so an unused slot has to carry kNoTickBlock in both fields.
    empty.wFirstBlock = empty.wLastBlock = kNoTickBlock;
    for (int i = 0; i < m_nCapacity; ++i) {
        BYTE* slot = front.data() + kOldTickHeadSize + static_cast<size_t>(i) * kOldTickSlotSize;
        if (i < GetCount()) std::memcpy(slot, m_entries[static_cast<size_t>(i)].data(), kOldTickSlotSize);
        else std::memcpy(slot, &empty, sizeof empty);
    }
    const bool written = m_io->Write(front.data(), 0, static_cast<UINT>(front.size()));
    m_io->Close();  // forces the data to disk before the rename
    if (!written || !CFile::Rename(m_strTemp, m_strPath, true)) {
        Abort();
        return false;
    }
    m_io.reset();
    return true;
}

void COldTickFileWriter::Abort()
{
    // After a successful Commit m_io is null, so the destructor's call ends here and leaves the
    // finished file alone.
    if (!m_io) return;
    m_io->Close();
    m_io.reset();
    CFile::Remove(m_strTemp);
}
