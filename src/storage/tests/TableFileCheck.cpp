/*
 * Reads a table file from its raw bytes in two independent ways. CTableWalk follows the header,
 * the free list and each key's chains, notes what every page is used for, and stops at the first
 * contradiction. CLayoutFreeImage judges nothing: it copies the pages a key reaches in a fixed
 * order and replaces page numbers by ranks, so that files with different placement can be
 * compared. Both work on a whole file held in memory.
 */
#include "TableFileCheck.h"

#include <map>

#include "TestRecords.h"
#include "storage/ByteReader.h"
#include "storage/Crc32.h"
#include "storage/QdbLayout.h"
#include "storage/compress/CompressorFactory.h"

namespace stg::test {

namespace {

// One object serves one Run, since the pages claimed stay in m_owner and a second pass would find
// the header page taken. m_problem is the shared stop signal: once it is set, Claim refuses and
// the loops end.
class CTableWalk {
public:
    explicit CTableWalk(ByteString file) : m_file(std::move(file)) {}

    std::string Run()
    {
        if (m_file.size() < kHeaderSize) return "shorter than a header";
        m_header = LoadAt<struFileHeader>(m_file.data());
        m_pageSize = m_header.wPageSize;
        // The test for 0 has to come before the remainder, which would otherwise divide by zero.
        if (m_header.wTag != kFileTag || m_pageSize == 0 || m_file.size() % m_pageSize != 0) return "bad header";
        m_pages = static_cast<LONG>(m_file.size() / m_pageSize);
        m_pCompressor = MakeTableCompressor(m_header.byRecordType, m_header.wRecordSize);
        Claim(kHeaderPage, "header");
        // Claiming the directory before reading it also guards the reading: if dwDirPages runs
        // past the end of the file, m_problem is set and the loop over the entries does not start.
        for (LONG p = 0; p < static_cast<LONG>(m_header.dwDirPages); ++p) Claim(kFirstDirectoryPage + p, "directory");
        WalkFreeList();
        const UINT entries = m_header.dwDirPages * EntriesPerPage(m_pageSize);
        for (UINT i = 0; i < entries && m_problem.empty(); ++i) WalkKey(static_cast<LONG>(i));
        return m_problem;
    }

private:
    // Does no bounds check. Call it only for a page that Claim has just accepted.
    const BYTE* Page(LONG page) const { return m_file.data() + static_cast<size_t>(page) * m_pageSize; }

    // Gives a page its one use. Page 0 is allowed only for the header, so a stray 0 in a reference
    // is reported. Because a page can be claimed once, a chain that links back to itself fails
    // here instead of looping for ever.
    bool Claim(LONG page, const std::string& use)
    {
        if (!m_problem.empty()) return false;
        if (page <= 0 && use != "header") return Fail("page " + std::to_string(page) + " used as " + use);
        if (page >= m_pages) return Fail(use + " beyond the end: page " + std::to_string(page));
        // emplace leaves an existing entry alone, so it->second is still the earlier use, as in
        // "page 7 is both free and ABC data".
        const auto [it, fresh] = m_owner.emplace(page, use);
        if (!fresh) return Fail("page " + std::to_string(page) + " is both " + it->second + " and " + use);
        return true;
    }

    // Keeps the first problem, as later ones may only follow from it. Returns false so that
    // callers can write return Fail(...).
    bool Fail(const std::string& problem)
    {
        if (m_problem.empty()) m_problem = problem;
        return false;
    }

    void WalkFreeList()
    {
        for (LONG page = kFirstFreeListPage; page != 0 && m_problem.empty();) {
            if (!Claim(page, "free-list page")) return;
            const auto head = LoadAt<struRecyclePageIndexPage>(Page(page));
            // The count is checked against the capacity before the entries are read, which keeps
            // the loop below inside the page.
            if (head.lMarker != kFreeListMarker || head.wCapacity != FreeListCapacity(m_pageSize) ||
                head.wCount > head.wCapacity) {
                Fail("bad free-list page " + std::to_string(page));
                return;
            }
            // The result can be ignored: after a failure further claims do nothing, and the outer
            // loop ends on m_problem.
            for (UINT i = 0; i < head.wCount; ++i) Claim(LoadAt<LONG>(Page(page) + kFreeListHeadSize + 4 * i), "free");
            page = head.lNext;
        }
    }

    void WalkKey(LONG index)
    {
        // The directory is read as one run of entries starting at page 2, so index counts on
        // across its pages. The same index is what index and data pages name as their owner.
        const auto entry = LoadAt<struKeyEntry>(m_file.data() + 2ull * m_pageSize + static_cast<size_t>(index) * kEntrySize);
        if (entry.szName[0] == '\0') return;
        // A name may fill its whole field without a closing zero, hence the bounded length.
        const std::string key(entry.szName, strnlen(entry.szName, kKeyNameSize));
        DWORD records = 0;
        ULONGLONG lastKey = 0;
        for (LONG page = entry.lIndexPage; page != 0 && m_problem.empty();) {
            if (!Claim(page, key + " index")) return;
            const auto head = LoadAt<struBatPage>(Page(page));
            if (head.lOwner != index || head.wCount > IndexCapacity(m_pageSize)) {
                Fail(key + ": bad index page");
                return;
            }
            for (UINT i = 0; i < head.wCount; ++i) {
                const auto ref = LoadAt<struPageRef>(Page(page) + kIndexHeadSize + i * kPageRefSize);
                if (!CheckDataPage(key, index, ref, lastKey)) return;
                records += ref.wCount;
            }
            page = head.lNext;
        }
        if (entry.lChangeLogPage != 0) Claim(entry.lChangeLogPage, key + " change log");
        if (records != entry.dwRecords) Fail(key + ": record count differs from its pages");
        // Without a fixed record size the data pages are not decoded, so lastKey stays 0 and there
        // is nothing to compare.
        if (records > 0 && m_header.wRecordSize > 0 && lastKey != entry.ullLastKey) Fail(key + ": last key differs");
    }

    // Checks a data page against its reference first and against its own content second. On
    // success lastKey holds the key of the page's last record, so after the last page it is the
    // last key of the table key.
    bool CheckDataPage(const std::string& key, LONG index, const struPageRef& ref, ULONGLONG& lastKey)
    {
        if (!Claim(ref.lPage, key + " data")) return false;
        const BYTE* page = Page(ref.lPage);
        const auto head = LoadAt<struDataPageHead>(page);
        if (head.lOwner != index || head.dwCrc != ref.dwCrc || head.wCount != ref.wCount)
            return Fail(key + ": data page differs from its reference");
        const UINT size = m_header.wRecordSize;
        if (size == 0) return true;
        // wUnused is taken off the full page size although the body starts behind the head, so it
        // counts the head's bytes too.
        const UINT bodyLength = m_pageSize - head.wUnused;
        ByteString records(head.wCount * size);
        if (m_pCompressor) {
            // Goes in as the room in records and comes out as the length decoded. Both this and
            // the bytes consumed must match exactly, so neither missing records nor surplus body
            // bytes pass.
            UINT decoded = static_cast<UINT>(records.size());
            int reserved = 0;
            if (m_pCompressor->DecompressBlock(page + kDataHeadSize, bodyLength, records.data(), decoded, reserved) !=
                    static_cast<int>(bodyLength) ||
                decoded != records.size())
                return Fail(key + ": data page does not decode to its count");
        } else {
            if (bodyLength != records.size()) return Fail(key + ": data page length differs from its count");
            std::copy(page + kDataHeadSize, page + kDataHeadSize + records.size(), records.begin());
        }
        // The count is tested first, because an empty page has no first record to read. The CRC
        // covers only that first record, not the whole page.
        if (head.wCount == 0 || RecordKey(records.data()) != ref.ullFirstKey || Crc32(records.data(), size) != head.dwCrc)
            return Fail(key + ": data page content differs from its head");
        lastKey = RecordKey(records.data() + (head.wCount - 1) * size);
        return true;
    }

    ByteString m_file;
    struFileHeader m_header{};
    UINT m_pageSize = 0;
    LONG m_pages = 0;
    // Page number to the use that claimed it.
    std::map<LONG, std::string> m_owner;
    // When null, records lie in the page uncompressed.
    std::shared_ptr<const CStgCompress> m_pCompressor;
    std::string m_problem;
};

class CLayoutFreeImage {
public:
    // Keeps a reference, so the file bytes must outlive the object.
    explicit CLayoutFreeImage(const ByteString& file) : m_file(file) {}

    ByteString Run()
    {
        if (m_file.size() < kHeaderSize) return {};
        const auto header = LoadAt<struFileHeader>(m_file.data());
        m_pageSize = header.wPageSize;
        if (m_pageSize == 0 || m_file.size() % m_pageSize != 0) return {};
        m_image.assign(m_file.begin(), m_file.begin() + kHeaderSize);
        const UINT entries = header.dwDirPages * EntriesPerPage(m_pageSize);
        for (UINT i = 0; i < entries; ++i) AddKey(2ull * m_pageSize + size_t{i} * kEntrySize);
        return m_image;
    }

private:
    bool HasPage(LONG page) const { return page > 0 && (size_t(page) + 1) * m_pageSize <= m_file.size(); }
    // The pointer returned is good only until the next page or entry is appended, as the image may
    // then move in memory.
    BYTE* AddPage(LONG page)
    {
        const size_t at = m_image.size();
        const BYTE* from = m_file.data() + size_t(page) * m_pageSize;
        m_image.insert(m_image.end(), from, from + m_pageSize);
        return m_image.data() + at;
    }

    void AddKey(size_t at)
    {
        auto entry = LoadAt<struKeyEntry>(m_file.data() + at);
        const LONG index = entry.lIndexPage;
        const LONG log = entry.lChangeLogPage;
        // Only whether there is a chain is kept, as rank 1 or 0.
        entry.lIndexPage = index != 0 ? 1 : 0;
        entry.lChangeLogPage = log != 0 ? 1 : 0;
        AppendBytes(m_image, reinterpret_cast<const BYTE*>(&entry), kEntrySize);
        std::vector<LONG> dataPages;
        LONG rank = 0;
        // Nothing records the pages visited here, so the limit on rank is what ends a chain that
        // runs in a circle.
        for (LONG page = index; HasPage(page) && rank < 100000; ++rank) {
            BYTE* image = AddPage(page);
            auto head = LoadAt<struBatPage>(image);
            page = head.lNext;
            // Index pages 9 and 4 become 1 and 2: the page of rank 0 links to 2, the last one to
            // 0.
            head.lNext = page != 0 ? rank + 2 : 0;
            StoreAt(image, head);
            for (UINT i = 0; i < head.wCount && i < IndexCapacity(m_pageSize); ++i) {
                BYTE* ref = image + kIndexHeadSize + size_t{i} * kPageRefSize;
                dataPages.push_back(LoadAt<LONG>(ref));
                // Data pages are numbered on across all index pages of the key. References to
                // pages 30 and 12 become 1 and 2, and the pages are appended below in that order.
                StoreAt<LONG>(ref, static_cast<LONG>(dataPages.size()));
            }
        }
        for (const LONG page : dataPages) {
            if (HasPage(page)) AddPage(page);
        }
        if (HasPage(log)) AddPage(log);
    }

    const ByteString& m_file;
    UINT m_pageSize = 0;
    ByteString m_image;
};

}  // namespace

ByteString LayoutFreeImage(const ByteString& file)
{
    return CLayoutFreeImage(file).Run();
}

// A file that cannot be opened reads as empty and is reported as shorter than a header.
std::string CheckTableFile(const std::string& path)
{
    return CTableWalk(ReadFileBytes(path)).Run();
}

}  // namespace stg::test
