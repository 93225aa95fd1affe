/*
 * Reads, merges, deletes and relocates the records of one key, which lie in data pages listed by a
 * chain of index pages. The constructor takes the page list from the table's cache or reads the
 * chain, and the destructor hands it back. A change is gathered in a tagNewState: WriteState
 * writes new data, index and log pages, then InstallState points the directory entry at them, or
 * DiscardState takes everything back. An append may instead go on inside the kept last page, whose
 * image changes in memory before the state is written. m_image and m_readBack are scratch buffers,
 * overwritten by the next method that needs them.
 */
#include "storage/KeyPageSet.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include "storage/ByteReader.h"
#include "storage/ChangeStamp.h"
#include "storage/Crc32.h"
#include "storage/TSStorage.h"
#include "storage/compress/CompressorFactory.h"

namespace stg {

namespace {

// A value past 32 bits becomes the largest DWORD; a plain cast would turn 4294967297 into 1 and
// ask for a single record.
DWORD ClampToDword(ULONGLONG value)
{
    return static_cast<DWORD>(std::min<ULONGLONG>(value, std::numeric_limits<DWORD>::max()));
}

}  // namespace

CKeyPageSet::CKeyPageSet(CTSStorage& storage, int entryIndex)
    : m_storage(storage), m_pages(storage.m_pages), m_nEntry(entryIndex), m_nPageSize(storage.m_header.wPageSize)
{
    const std::string name(CKeyDirectory::NameOf(Entry()));
    if (!storage.IsVariable()) {
        m_nRecordSize = storage.m_header.wRecordSize;
        m_pCompressor = storage.m_pCompressor;
    } else {
        m_nRecordSize = storage.GetRecordSize(name);
        // In a variable table each key has its own field list and so its own compressor. A
        // reserved key without a list keeps its record size and is stored uncompressed.
        if (const ByteString* fields = storage.GetFieldList(name)) {
            m_pCompressor = MakeKeyCompressor(*fields, m_nRecordSize);
        } else if (!CTSStorage::IsReservedKey(name)) {
            // Size 0 marks a key whose records cannot be interpreted: LoadPage and Merge refuse
            // it, while deleting the whole key still works.
            m_nRecordSize = 0;
        }
    }
    // The record must be long enough to hold the order number, or Precedes would read past its
    // end.
    m_bTickOrder = storage.IsTickTable() && m_nRecordSize >= kTickOrderOffset + sizeof(ULONGLONG);
    if (std::optional<CLastPages::tagKeyState> kept = storage.m_lastPages.Take(m_nEntry, Entry())) {
        m_refs = std::move(kept->refs);
        m_indexPages = std::move(kept->indexPages);
        m_last = std::move(kept->last);
        m_bLoaded = true;
    } else {
        // After a failed load m_refs may be partly filled; m_bLoaded bars the public operations
        // from using it and the destructor from keeping it.
        m_bLoaded = LoadIndex();
    }
}

CKeyPageSet::~CKeyPageSet()
{
    // The members are moved out, which is fine here because nothing uses them after the
    // destructor.
    if (m_bLoaded)
        m_storage.m_lastPages.Keep(m_nEntry, Entry(), {std::move(m_refs), std::move(m_indexPages), std::move(m_last)});
}

struKeyEntry& CKeyPageSet::Entry()
{
    return m_storage.m_directory.Entry(m_nEntry);
}

// ---- reading pages

bool CKeyPageSet::LoadIndex()
{
    const LONG firstUsable = m_storage.FirstUsablePage();
    const LONG lastPage = m_pages.LastPage();
    const auto usable = [&](LONG page) { return page >= firstUsable && page <= lastPage; };
    ByteString image(m_nPageSize);
    // Page number 0 ends the chain, and an entry with lIndexPage 0 has no pages at all.
    for (LONG page = Entry().lIndexPage; page != 0;) {
        // A chain longer than the file has pages runs in a circle.
        if (!usable(page) || m_indexPages.size() > static_cast<size_t>(lastPage) || !m_pages.ReadPage(page, image.data()))
            return false;
        const auto head = LoadAt<struBatPage>(image.data());
        // The owner check stops a chain that leads into another key's page, and the count check
        // keeps the loop below from reading refs beyond the page.
        if (head.lOwner != m_nEntry || head.wCount > IndexCapacity(m_nPageSize)) return false;
        for (UINT i = 0; i < head.wCount; ++i) {
            const auto ref = LoadAt<struPageRef>(image.data() + kIndexHeadSize + i * kPageRefSize);
            if (!usable(ref.lPage)) return false;
            m_refs.push_back(ref);
        }
        m_indexPages.push_back(page);
        page = head.lNext;
    }
    return true;
}

// Appends the records of one page to out. When it fails, out has the length it had before, so
// callers can gather several pages in one buffer.
bool CKeyPageSet::LoadPage(const struPageRef& ref, ByteString& out)
{
    if (m_nRecordSize == 0) return false;
    const BYTE* image = nullptr;
    if (m_last && m_last->lPage == ref.lPage) {
        image = m_last->image.data();  // as written: checked as a page read from the disk
    } else {
        m_image.resize(m_nPageSize);
        if (!m_pages.ReadPage(ref.lPage, m_image.data())) return false;
        image = m_image.data();
    }
    const auto head = LoadAt<struDataPageHead>(image);
    // Owner, CRC and count must agree with the index, so a page that was since given other content
    // is refused. wUnused counts the head too: in a 4096-byte page with a payload of 1000 it is
    // 3096, and a value below the head size would mean a payload larger than the body.
    if (head.lOwner != m_nEntry || head.dwCrc != ref.dwCrc || head.wCount != ref.wCount || head.wCount == 0 ||
        head.wUnused < kDataHeadSize || head.wUnused > m_nPageSize)
        return false;
    const BYTE* body = image + kDataHeadSize;
    const UINT bodyLength = m_nPageSize - head.wUnused;
    const UINT bytes = head.wCount * m_nRecordSize;
    const size_t at = out.size();
    out.resize(at + bytes);
    BYTE* records = out.data() + at;
    bool sound = false;
    if (m_pCompressor) {
        UINT decoded = bytes;
        int reserved = 0;
        const int used = m_pCompressor->DecompressBlock(body, bodyLength, records, decoded, reserved);
        // The block must be used up exactly and give exactly the announced records; a decoder that
        // stops early or leaves bytes over means a damaged page.
        sound = used == static_cast<int>(bodyLength) && reserved == 0 && decoded == bytes;
    } else {
        // Stored as they are, the first record must still be the one its CRC was taken of.
        sound = bytes <= bodyLength && Crc32(body, m_nRecordSize) == head.dwCrc;
        if (sound) std::memcpy(records, body, bytes);
    }
    // The first decoded key must match the index as well, since the searches over m_refs rely on
    // ullFirstKey.
    if (sound && RecordKey(records) == ref.ullFirstKey) return true;
    out.resize(at);
    return false;
}

bool CKeyPageSet::LoadPages(size_t first, size_t last, ByteString& out)
{
    // An empty or reversed range loads nothing and succeeds. After a failure out still holds the
    // pages before the bad one, so the callers give up the whole buffer.
    for (size_t i = first; i < last; ++i) {
        if (!LoadPage(m_refs[i], out)) return false;
    }
    return true;
}

// ---- record order

bool CKeyPageSet::Precedes(const BYTE* a, const BYTE* b, bool tickOrder) const
{
    const ULONGLONG ka = RecordKey(a);
    const ULONGLONG kb = RecordKey(b);
    // Records of equal key are told apart by the 8-byte number at kTickOrderOffset, and only when
    // tickOrder is set. Otherwise neither precedes the other, and the bounds below treat them as
    // one group.
    if (ka != kb || !tickOrder) return ka < kb;
    return LoadAt<ULONGLONG>(a + kTickOrderOffset) < LoadAt<ULONGLONG>(b + kTickOrderOffset);
}

// Gives the index of the first record that does not precede the probe, or the record count when
// all do. For keys 10, 20, 20, 30 and probe 20, mid goes 2, 1, 0 and the result is 1.
size_t CKeyPageSet::LowerBound(const ByteString& run, const BYTE* probe, bool tickOrder) const
{
    size_t lo = 0;
    size_t hi = RecordCount(run);
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (Precedes(RecordAt(run, mid), probe, tickOrder)) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

// Gives the index of the first record that the probe precedes. For keys 10, 20, 20, 30 and probe
// 20 it is 3, so LowerBound to UpperBound covers both records of key 20.
size_t CKeyPageSet::UpperBound(const ByteString& run, const BYTE* probe, bool tickOrder) const
{
    size_t lo = 0;
    size_t hi = RecordCount(run);
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (!Precedes(probe, RecordAt(run, mid), tickOrder)) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

size_t CKeyPageSet::LowerBoundKey(const ByteString& run, ULONGLONG key) const
{
    // A bare key serves as the probe because, with tick order off, Precedes looks at nothing but
    // the key. The probe has no order number to compare.
    BYTE probe[sizeof key];
    StoreAt(probe, key);
    return LowerBound(run, probe, false);
}

size_t CKeyPageSet::UpperBoundKey(const ByteString& run, ULONGLONG key) const
{
    BYTE probe[sizeof key];
    StoreAt(probe, key);
    return UpperBound(run, probe, false);
}

// The page to start at for a key: the last one whose first key is below it, else the first.
size_t CKeyPageSet::StartPage(ULONGLONG key) const
{
    const auto it = std::lower_bound(m_refs.begin(), m_refs.end(), key,
                                     [](const struPageRef& ref, ULONGLONG k) { return ref.ullFirstKey < k; });
    const auto below = static_cast<size_t>(it - m_refs.begin());
    // One page back is needed because records of equal key may run over a page border. With first
    // keys 10, 20, 20, 30 and key 20, below is 1 and the result is page 0, which may end with
    // records of key 20.
    return below == 0 ? 0 : below - 1;
}

// ---- reads

bool CKeyPageSet::ReadRange(ByteString& out, ULONGLONG from, ULONGLONG to)
{
    // Both ends of the range are inclusive and may come in either order. Zero and kAllKeys stand
    // for open ends and skip the searches.
    if (!m_bLoaded) return false;
    if (from > to) std::swap(from, to);
    const size_t first = from != 0 ? StartPage(from) : 0;
    size_t end = m_refs.size();
    if (to != kAllKeys) {
        // Ends at the first page whose first key is above the range; a page starting exactly at
        // the end key is still read.
        end = static_cast<size_t>(std::upper_bound(m_refs.begin(), m_refs.end(), to,
                                                   [](ULONGLONG k, const struPageRef& ref) { return k < ref.ullFirstKey; }) -
                                  m_refs.begin());
    }
    ByteString run;
    if (!LoadPages(first, std::max(first, end), run)) {
        // A failure clears all of out, also what the caller had in it before the call.
        out.clear();
        return false;
    }
    // The outer pages may hold records on both sides of the range, so the loaded run is cut to it
    // record by record.
    const size_t lo = from != 0 ? LowerBoundKey(run, from) : 0;
    const size_t hi = to != kAllKeys ? UpperBoundKey(run, to) : RecordCount(run);
    if (lo < hi) out.insert(out.end(), RecordAt(run, lo), RecordAt(run, hi));
    return true;
}

bool CKeyPageSet::ReadLast(ByteString& out, DWORD count)
{
    if (!m_bLoaded) return false;
    if (count == 0) return true;
    // Whole pages are counted from the end until they hold enough. With pages of 50, 50 and 30
    // records and a count of 60, the sum goes 30, 80, the last two pages are loaded and the first
    // 20 records skipped.
    ULONGLONG sum = 0;
    size_t first = m_refs.size();
    while (first > 0 && sum < count) sum += m_refs[--first].wCount;
    ByteString run;
    if (!LoadPages(first, m_refs.size(), run)) {
        out.clear();
        return false;
    }
    // A key with fewer records than asked for gives all it has.
    const size_t skip = sum > count ? static_cast<size_t>(sum - count) : 0;
    out.insert(out.end(), run.begin() + static_cast<std::ptrdiff_t>(skip * m_nRecordSize), run.end());
    return true;
}

// ---- writing pages

bool CKeyPageSet::WriteDataPages(const ByteString& records, tagNewState& state)
{
    const size_t h = m_nRecordSize;
    size_t pos = 0;
    ByteString whole;  // the kept last page's records and these, when its block cannot take them
    const ByteString* run = &records;
    LONG reuse = 0;    // the page that codes them again where it lies
    // ExtendLastPage tells how many bytes of records went into the old block; the loop below codes
    // the rest into further pages. At -1 it has undone its work, and the last page is coded anew
    // together with the added records.
    if (state.bExtendLast) {
        const int taken = ExtendLastPage(records, state);
        if (taken >= 0) {
            pos = static_cast<size_t>(taken);
        } else {
            if (!LoadPage(m_refs.back(), whole)) return false;
            whole.insert(whole.end(), records.begin(), records.end());
            run = &whole;
            if (m_pages.IsFresh(m_refs.back().lPage)) reuse = m_refs.back().lPage;
            // Tells DiscardState to put the old image back and InstallState not to release the
            // page, since it stays the key's own.
            state.bReusedLast = reuse != 0;
        }
    }
    while (pos < run->size()) {
        // A full batch is written out early. These pages are not yet reachable from the directory
        // entry, so a later failure needs no more than their release.
        if (state.batch.PageCount() >= CPageBatch::kMaxPages && !state.batch.Write(m_pages)) return false;
        const BYTE* first = run->data() + pos;
        const size_t remaining = run->size() - pos;
        // The exchange clears reuse, so the old page takes the first block and further blocks get
        // pages of their own.
        const LONG page = reuse != 0 ? std::exchange(reuse, 0) : m_pages.AllocatePage();
        // A reused page stays out of dataPages, because DiscardState releases what is listed there
        // and the key still needs this page if the change fails.
        if (!state.bReusedLast || page != m_refs.back().lPage) state.dataPages.push_back(page);
        BYTE* image = state.batch.Add(page);
        UINT payload = 0;
        std::optional<tagLastPage> kept;  // the run's last page, when the codec read it back as it coded
        const size_t count = CodeDataPage(first, remaining, image + kDataHeadSize, payload, kept);
        // Without progress the loop would never end, so a block that cannot take a record fails
        // the change.
        if (count == 0) return false;
        const DWORD crc = Crc32(first, h);
        StoreAt(image, struDataPageHead{m_nEntry, static_cast<WORD>(m_nPageSize - payload), crc, static_cast<WORD>(count)});
        // The ref repeats the CRC and count of the page head; LoadPage compares the two copies.
        state.refs.push_back(struPageRef{page, crc, static_cast<WORD>(count), RecordKey(first)});
        pos += count * h;
        if (pos < run->size()) continue;
        // Without what the codec read back, the block is read when an append first needs it.
        if (!kept) kept.emplace();
        kept->lPage = page;
        kept->image.assign(image, image + m_nPageSize);
        state.last = std::move(kept);
    }
    return true;
}

// Codes as many records as fit into one page body and returns their number, with the bytes used in
// payload; 0 means failure. kept is filled when the codec could also read the block back.
size_t CKeyPageSet::CodeDataPage(const BYTE* first, size_t remaining, BYTE* body, UINT& payload,
                                 std::optional<tagLastPage>& kept) const
{
    const size_t h = m_nRecordSize;
    const UINT capacity = m_nPageSize - kDataHeadSize;
    if (!m_pCompressor) {
        // Whole records only: a body of 4000 bytes takes 83 records of 48 bytes, and payload is
        // 3984.
        const size_t count = std::min<size_t>(remaining, capacity) / h;
        payload = static_cast<UINT>(count * h);
        std::memcpy(body, first, payload);
        return count;
    }
    // A coded record takes a byte at least, so a page never holds more records than its body has
    // bytes; offering no more keeps a codec's scan of what it is offered short.
    const auto offered = static_cast<UINT>(std::min<size_t>(remaining, capacity * h));
    payload = capacity;
    int skipped = 0;
    int consumed = 0;
    // Only a page that is offered everything left can be the run's last, so the cost of reading
    // back is spared for the others. If the codec then takes just a part, WriteDataPages drops
    // kept and goes on.
    if (offered == remaining) {
        // Room for every record offered, of which a page takes a few: not cleared, only what is read back counts.
        const std::unique_ptr<BYTE[]> readBack(new BYTE[offered]);
        tagBlockCursor cursor;
        bool readsBack = false;
        consumed = m_pCompressor->CompressKeptBlock(first, offered, body, payload, skipped, readBack.get(), cursor,
                                                    readsBack);
        if (readsBack && consumed > 0 && static_cast<UINT>(consumed) <= offered) {
            // The last record is kept as it decodes, because ExtendBlock later continues from it.
            const BYTE* last = readBack.get() + consumed - h;
            kept.emplace(tagLastPage{0, {}, true, cursor, ByteString(last, last + h), Crc32(readBack.get(), h)});
        }
    } else {
        // payload goes in as the room available and comes back as the bytes written.
        consumed = m_pCompressor->CompressBlock(first, offered, body, payload, skipped);
    }
    // A record left out of the block would make the page's count wrong.
    if (consumed <= 0 || consumed % h != 0 || static_cast<UINT>(consumed) > offered || skipped != 0 || payload > capacity)
        return 0;
    return static_cast<size_t>(consumed) / h;
}

bool CKeyPageSet::CanExtendLastPage(const BYTE* first)
{
    // The kept page must still be the one at the end of m_refs; the image of any other page must
    // not be extended.
    if (!m_last || m_refs.empty() || m_last->lPage != m_refs.back().lPage || !OpenLastPage()) return false;
    // A count of 0 is what OpenLastPage leaves when the codec cannot reopen the block. The
    // comparison is strict: if the page ends at key 100 and the new records start at 100, without
    // tick order they go through the replacing path of Merge.
    return m_last->cursor.nCount > 0 && Precedes(m_last->lastRecord.data(), first, m_bTickOrder);
}

bool CKeyPageSet::OpenLastPage()
{
    tagLastPage& page = *m_last;
    if (page.bOpened) return true;
    ByteString records;
    // The caller has checked that m_last is the last page, so LoadPage decodes the kept image here
    // and reads no disk.
    if (!LoadPage(m_refs.back(), records)) {
        m_last.reset();  // a page that does not read back is not kept
        return false;
    }
    const size_t h = m_nRecordSize;
    const BYTE* body = page.image.data() + kDataHeadSize;
    const UINT payload = m_nPageSize - LoadAt<struDataPageHead>(page.image.data()).wUnused;
    const auto count = static_cast<UINT>(records.size() / h);
    if (!m_pCompressor) {
        // An uncompressed block needs nothing but its length and count to go on.
        page.cursor = tagBlockCursor{0, payload, count};
    } else if (!m_pCompressor->OpenBlock(body, payload, records.data(), count, page.cursor)) {
        // The empty cursor together with bOpened remembers the refusal, so the codec is not asked
        // again at each append.
        page.cursor = {};
    }
    page.lastRecord.assign(records.end() - static_cast<std::ptrdiff_t>(h), records.end());
    page.dwFirstCrc = Crc32(records.data(), h);
    page.bOpened = true;
    return true;
}

// The records go on in the page's image (UndoExtension puts it back), which then holds what the
// table would have written coding the page whole: its count, its length and the CRC of its first
// record as it reads back. A page no entry on disk reaches changes where it lies; otherwise the
// image moves to a fresh page, once, and the next appends find that one fresh.
int CKeyPageSet::ExtendLastPage(const ByteString& records, tagNewState& state)
{
    tagLastPage& page = *m_last;
    // Taken before AddToLastPage touches the image, the last record and the cursor; this copy is
    // all UndoExtension has to go back to.
    tagExtension extension{page.lPage, page.lastRecord, page.cursor, {}, true};
    std::memcpy(extension.head, page.image.data(), kDataHeadSize);
    const int taken = AddToLastPage(records);
    if (taken < 0) {
        UndoExtension(extension);
        return -1;
    }
    const auto count = static_cast<WORD>(page.cursor.nCount);
    const DWORD crc = page.dwFirstCrc;
    // With nothing taken the block was full: image and page number stay as they are, the old ref
    // is repeated below, and all records go to further pages.
    if (taken > 0) {
        if (!m_pages.IsFresh(page.lPage)) {
            // m_last keeps its old page number for now; InstallState sets the new one once the
            // state is written, so a failure leaves nothing to correct there.
            extension.lPage = m_pages.AllocatePage();
            extension.bInPlace = false;
            state.dataPages.push_back(extension.lPage);
            state.batch.AddKept(extension.lPage, page.image.data());
        }
        StoreAt(page.image.data(),
                struDataPageHead{m_nEntry, static_cast<WORD>(m_nPageSize - page.cursor.nLength), crc, count});
    }
    // Merge copied only the refs before the last page, so this one goes back in with the new
    // count. Its first key is unchanged because records are added solely behind the existing ones.
    state.refs.push_back(struPageRef{extension.lPage, crc, count, m_refs.back().ullFirstKey});
    state.extended = std::move(extension);
    return taken;
}

// Returns the bytes of records taken, 0 when the page is full, or -1. At -1 image and cursor may
// already be changed, and the caller has to undo them.
int CKeyPageSet::AddToLastPage(const ByteString& records)
{
    tagLastPage& page = *m_last;
    const size_t h = m_nRecordSize;
    const UINT capacity = m_nPageSize - kDataHeadSize;
    BYTE* body = page.image.data() + kDataHeadSize;
    size_t taken = 0;
    if (!m_pCompressor) {
        // As a page is filled whole: as many whole records as its body has room for.
        taken = std::min(records.size(), (capacity - std::min(capacity, page.cursor.nLength)) / h * h);
        // Written straight into the kept image, behind the bytes already used.
        std::memcpy(body + page.cursor.nLength, records.data(), taken);
        page.cursor.nLength += static_cast<UINT>(taken);
        page.cursor.nCount += static_cast<UINT>(taken / h);
        if (taken > 0) page.lastRecord.assign(records.begin() + static_cast<std::ptrdiff_t>(taken - h),
                                              records.begin() + static_cast<std::ptrdiff_t>(taken));
        return static_cast<int>(taken);
    }
    // As a page is offered records: no more than its body has bytes, its own included.
    const size_t room = capacity > page.cursor.nCount ? (capacity - page.cursor.nCount) * h : 0;
    const auto offered = static_cast<UINT>(std::min(records.size(), room));
    m_readBack.resize(offered);
    const int coded = m_pCompressor->ExtendBlock(page.lastRecord.data(), records.data(), offered, body, capacity,
                                                 m_readBack.data(), page.cursor);
    // The count must be whole records within what was offered, and the block must still fit the
    // body; anything else makes the caller code the page anew.
    if (coded < 0 || coded % h != 0 || static_cast<UINT>(coded) > offered || page.cursor.nLength > capacity) return -1;
    // The last record is taken as it reads back and not as it was given, so that the next
    // extension continues from what a reader of the block has.
    if (coded > 0) page.lastRecord.assign(m_readBack.begin() + (coded - static_cast<int>(h)), m_readBack.begin() + coded);
    return coded;
}

// The head and the bytes added to the block, of a page that stayed where it lies.
void CKeyPageSet::HoldExtension(const tagExtension& extension)
{
    const tagLastPage& page = *m_last;
    // A moved page was written whole with the batch, and an unchanged length means no record was
    // added; neither has anything to hold.
    if (!extension.bInPlace || page.cursor.nLength == extension.cursor.nLength) return;
    // If the block grew from 1000 to 1200 bytes, the ranges are the head and the 200 bytes from
    // body offset 1000.
    m_pages.Hold(page.lPage, page.image.data(),
                 {{0, kDataHeadSize}, {kDataHeadSize + extension.cursor.nLength, kDataHeadSize + page.cursor.nLength}});
}

void CKeyPageSet::UndoExtension(const tagExtension& extension)
{
    tagLastPage& page = *m_last;
    const size_t end = kDataHeadSize + extension.cursor.nLength;
    // Clears everything past the old block length, so no part of the failed append stays behind in
    // the image.
    std::fill(page.image.begin() + static_cast<std::ptrdiff_t>(end), page.image.end(), 0);
    std::memcpy(page.image.data(), extension.head, kDataHeadSize);
    page.lastRecord = extension.lastRecord;
    page.cursor = extension.cursor;
}

// Index page i takes the refs from i * capacity on. With a capacity of 200 and 450 refs, pages 0
// and 1 hold 200 each, page 2 holds 50 and its next page is 0. The caller must keep i below the
// page count, or the subtraction below wraps around.
void CKeyPageSet::FillIndexPage(BYTE* image, const std::vector<struPageRef>& refs, const std::vector<LONG>& pages,
                                size_t i) const
{
    const size_t capacity = IndexCapacity(m_nPageSize);
    const size_t first = i * capacity;
    const size_t here = std::min(capacity, refs.size() - first);
    StoreAt(image, struBatPage{m_nEntry, i + 1 < pages.size() ? pages[i + 1] : 0, static_cast<WORD>(capacity),
                               static_cast<WORD>(here)});
    std::memcpy(image + kIndexHeadSize, refs.data() + first, here * kPageRefSize);
}

bool CKeyPageSet::WriteIndexPages(const std::vector<struPageRef>& refs, std::vector<LONG>& pages, CPageBatch& batch)
{
    const size_t capacity = IndexCapacity(m_nPageSize);
    // Rounds up: 450 refs at 200 a page give 649 / 200 = 3 pages. No refs give no pages, and the
    // entry then gets index page 0.
    const size_t count = (refs.size() + capacity - 1) / capacity;
    std::vector<LONG> chain;
    // All pages are allocated before any is filled, as each one names its successor.
    for (size_t i = 0; i < count; ++i) chain.push_back(m_pages.AllocatePage());
    // The caller gets the page numbers before the first write, so it can release them when a write
    // fails.
    pages.insert(pages.end(), chain.begin(), chain.end());
    for (size_t i = 0; i < count; ++i) {
        if (batch.PageCount() >= CPageBatch::kMaxPages && !batch.Write(m_pages)) return false;
        FillIndexPage(batch.Add(chain[i]), refs, chain, i);
    }
    return true;
}

bool CKeyPageSet::CanPatchIndex(const tagNewState& state) const
{
    // Patching works for an append alone: dropping pages at the front would shift every ref in the
    // chain.
    if (!state.bExtendLast || !state.dropped.empty() || m_indexPages.empty() || state.refs.size() < m_refs.size())
        return false;
    // One index page that the entry on disk still reaches is enough to have the whole chain
    // written anew, so the state on disk stays readable until the directory is written.
    return std::all_of(m_indexPages.begin(), m_indexPages.end(), [&](LONG page) { return m_pages.IsFresh(page); });
}

// Pages added to the chain are written whole with the state; the key's own change at install.
void CKeyPageSet::AddIndexPages(tagNewState& state)
{
    const size_t capacity = IndexCapacity(m_nPageSize);
    const size_t count = (state.refs.size() + capacity - 1) / capacity;
    state.indexPages = m_indexPages;
    // Marks the border in state.indexPages: pages before it are the key's present ones, those from
    // it on are new. DiscardState releases only the new ones.
    state.nKeptIndexPages = m_indexPages.size();
    while (state.indexPages.size() < count) state.indexPages.push_back(m_pages.AllocatePage());
    for (size_t i = state.nKeptIndexPages; i < count; ++i)
        FillIndexPage(state.batch.Add(state.indexPages[i]), state.refs, state.indexPages, i);
}

// Brings one kept index page up to the new state, from ref firstRef on. The head is always
// renewed, since the count may have grown and a page may have been added behind it.
void CKeyPageSet::HoldIndexPage(const tagNewState& state, size_t i, size_t firstRef)
{
    const size_t capacity = IndexCapacity(m_nPageSize);
    const size_t first = i * capacity;
    const size_t here = std::min(capacity, state.refs.size() - first);
    // Position within this page: for page 2 at a capacity of 200, firstRef 430 gives 30. A page
    // that begins after firstRef gives 0 and is copied whole.
    const size_t from = std::max(firstRef, first) - first;
    const auto refsFrom = static_cast<UINT>(kIndexHeadSize + from * kPageRefSize);
    const auto refsTo = static_cast<UINT>(kIndexHeadSize + here * kPageRefSize);
    const LONG page = state.indexPages[i];
    // An image already held is changed where it is, so just the changed refs are copied.
    if (BYTE* held = m_pages.HeldImage(page)) {
        StoreAt(held, struBatPage{m_nEntry, i + 1 < state.indexPages.size() ? state.indexPages[i + 1] : 0,
                                  static_cast<WORD>(capacity), static_cast<WORD>(here)});
        std::memcpy(held + refsFrom, state.refs.data() + first + from, (here - from) * kPageRefSize);
        m_pages.MarkHeld(page, {{0, kIndexHeadSize}, {refsFrom, refsTo}});
        return;
    }
    // Without a held image the page is built in full, though only the head and the changed refs
    // are named as ranges to write.
    m_image.assign(m_nPageSize, 0);
    FillIndexPage(m_image.data(), state.refs, state.indexPages, i);
    m_pages.Hold(page, m_image.data(), {{0, kIndexHeadSize}, {refsFrom, refsTo}});
}

// Writes a new chain for m_refs as it stands, so a caller that changes a ref must do so first. The
// old chain and the entry stay untouched until all pages are written.
bool CKeyPageSet::RewriteIndex(LONG excludedPage)
{
    std::vector<LONG> pages;
    CPageBatch batch(m_nPageSize);
    if (!WriteIndexPages(m_refs, pages, batch) || !batch.Write(m_pages)) {
        for (const LONG page : pages) m_pages.Release(page);
        return false;
    }
    for (const LONG page : m_indexPages) {
        // The excluded page is the one being vacated by RelocatePage, which leaves its page
        // unreleased in every case.
        if (page != excludedPage) m_pages.Release(page);
    }
    m_indexPages = std::move(pages);
    struKeyEntry& entry = Entry();
    entry.lIndexPage = m_indexPages.empty() ? 0 : m_indexPages.front();
    entry.dwRecords = 0;
    for (const struPageRef& ref : m_refs) entry.dwRecords += ref.wCount;
    m_storage.m_directory.MarkDirty(m_nEntry);
    return true;
}

// ---- change log

bool CKeyPageSet::ReadChangeLog(ByteString& image, bool& usable, bool& owned)
{
    // Both flags are set before any return, so callers may ignore the result and go by the flags.
    usable = owned = false;
    const LONG page = Entry().lChangeLogPage;
    if (page < m_storage.FirstUsablePage() || !m_pages.ReadPage(page, image.data())) return false;
    const auto head = LoadAt<struChangeLogPage>(image.data());
    const UINT capacity = ChangeLogCapacity(m_nPageSize);
    owned = head.lOwner == m_nEntry;
    // Owned but not usable is possible: the page has the key's number, yet its capacity or count
    // does not fit the page size.
    usable = owned && head.wCapacity == capacity && head.wCount <= capacity;
    return true;
}

bool CKeyPageSet::LogChange(char op, ULONGLONG from, ULONGLONG to, ULONGLONG stamp, tagLoggedChange& logged,
                            CPageBatch& batch)
{
    // Stamps of a key only move forward, so a reader's "seen up to" never hides a later change.
    const ULONGLONG keyStamp = Entry().ullStamp;
    ULONGLONG entryStamp = stamp != 0 ? stamp : CurrentChangeStamp();
    // If the key has stamp 500 and 480 is given, the entry gets 501.
    if (keyStamp >= entryStamp) entryStamp = keyStamp + 1;

    // The changed log goes to a new page, and the old one stays as it is until InstallLog, so a
    // failure loses no logged change.
    ByteString image(m_nPageSize, 0);
    bool usable = false;
    bool owned = false;
    ReadChangeLog(image, usable, owned);
    // The read may have filled the buffer with a page that is not a valid log of this key; none of
    // it may get into the new one.
    if (!usable) std::fill(image.begin(), image.end(), 0);
    // An unusable page of the key's own is replaced and released; one that may be another's stays.
    logged.lOldPage = owned ? Entry().lChangeLogPage : 0;

    auto head = LoadAt<struChangeLogPage>(image.data());
    const UINT capacity = ChangeLogCapacity(m_nPageSize);
    if (head.wCount == 0) head = struChangeLogPage{m_nEntry, static_cast<WORD>(capacity), 0};
    BYTE* entries = image.data() + kChangeLogHeadSize;
    if (head.wCount == capacity) {
        // A full log loses its oldest entry: A, B, C becomes B, C, D. Entries thus stay in
        // ascending stamp order, which AppendLoggedChanges relies on.
        std::memmove(entries, entries + kChangeLogEntrySize, (capacity - 1) * kChangeLogEntrySize);
    } else {
        ++head.wCount;
    }
    StoreAt(entries + (head.wCount - 1) * kChangeLogEntrySize, struChangeLogEntry{entryStamp, op, from, to});
    StoreAt(image.data(), head);

    logged.lNewPage = m_pages.AllocatePage();
    batch.Add(logged.lNewPage, image.data());
    logged.ullStamp = entryStamp;
    return true;
}

// Logs a change that leaves the records as they are, with a batch of its own. On success the
// caller still has to call InstallLog; on failure the new page is released and the entry is
// unchanged.
bool CKeyPageSet::WriteLogChange(char op, ULONGLONG from, ULONGLONG to, ULONGLONG stamp, tagLoggedChange& logged)
{
    CPageBatch batch(m_nPageSize);
    if (LogChange(op, from, to, stamp, logged, batch) && batch.Write(m_pages)) return true;
    if (logged.lNewPage != 0) m_pages.Release(logged.lNewPage);
    return false;
}

void CKeyPageSet::InstallLog(const tagLoggedChange& logged)
{
    struKeyEntry& entry = Entry();
    // Called after the new log page has been written; from here on the entry names it and the old
    // page can go.
    entry.lChangeLogPage = logged.lNewPage;
    entry.ullStamp = logged.ullStamp;
    if (logged.lOldPage != 0) m_pages.Release(logged.lOldPage);
    m_storage.m_directory.MarkDirty(m_nEntry);
}

void CKeyPageSet::ReleaseChangeLog()
{
    ByteString image(m_nPageSize);
    bool usable = false;
    bool owned = false;
    ReadChangeLog(image, usable, owned);
    // A page with another owner is left alone. The entry keeps its page number here, so the caller
    // has to deal with it.
    if (owned) m_pages.Release(Entry().lChangeLogPage);
}

// ---- the new state of a key

void CKeyPageSet::ReleaseIfOwned(LONG page)
{
    // Meant for pages that were not loaded in this operation: the ref alone does not prove that
    // the page is still the key's, and releasing a page of another key would destroy its data. The
    // owner is the first field, so the head's first bytes are enough.
    BYTE owner[sizeof(LONG)];
    if (m_pages.ReadPageHead(page, sizeof owner, owner) && LoadAt<LONG>(owner) == m_nEntry) m_pages.Release(page);
}

void CKeyPageSet::ApplyRetention(tagNewState& state) const
{
    // Widened before the multiplication, so large settings do not overflow. A limit of 0 means
    // that nothing is dropped.
    const ULONGLONG limit = ULONGLONG{m_storage.m_header.dwKeepUnits} * m_storage.m_directory.Entry(m_nEntry).dwUnitRecords;
    if (limit == 0) return;
    ULONGLONG sum = 0;
    // Counts from the newest page back and cuts in front of the page that reaches the limit. With
    // a limit of 200 and pages of 90, 80, 70 and 60 records the sum goes 60, 130, 210, so the
    // first page is dropped and 210 records remain. Whole pages go, hence at least the limit
    // stays.
    for (size_t k = state.refs.size(); k-- > 0;) {
        sum += state.refs[k].wCount;
        if (sum < limit) continue;
        const auto keep = state.refs.begin() + static_cast<std::ptrdiff_t>(k);
        state.dropped.assign(state.refs.begin(), keep);
        state.refs.erase(state.refs.begin(), keep);
        return;
    }
}

bool CKeyPageSet::FinishState(tagNewState& state, const ByteString& work, char logOp, ULONGLONG from, ULONGLONG to,
                              ULONGLONG stamp, bool retain)
{
    // All that can fail lies in WriteState. InstallState runs after every page of the batch is
    // written and reports no failure.
    if (!WriteState(state, work, logOp, from, to, stamp, retain)) {
        DiscardState(state);
        return false;
    }
    InstallState(state);
    return true;
}

bool CKeyPageSet::WriteState(tagNewState& state, const ByteString& work, char logOp, ULONGLONG from, ULONGLONG to,
                             ULONGLONG stamp, bool retain)
{
    if (!WriteDataPages(work, state)) return false;
    // The last key comes from the new records, or, when none are left to write, from the last page
    // that remains. That page is an old one and can be read, whereas a new page may still wait in
    // the batch.
    if (!work.empty()) {
        state.ullLastKey = RecordKey(RecordAt(work, RecordCount(work) - 1));
    } else if (!state.refs.empty()) {
        ByteString tail;
        if (!LoadPage(state.refs.back(), tail)) return false;
        state.ullLastKey = RecordKey(RecordAt(tail, RecordCount(tail) - 1));
    }
    // Retention runs before the index is built, so the index never lists a dropped page.
    if (retain) ApplyRetention(state);
    // An append that moved its last pages off those the disk names gives up the old ones uncounted.
    state.bMovedOff = state.bExtendLast && state.dropped.empty();
    if (CanPatchIndex(state)) {
        AddIndexPages(state);
    } else if (!WriteIndexPages(state.refs, state.indexPages, state.batch)) {
        return false;
    }
    if (
        (logOp != 0 && !LogChange(logOp, from, to, stamp, state.log, state.batch)) || !state.batch.Write(m_pages))
        return false;
    state.bLogged = logOp != 0;
    // A change that is not logged can still carry a stamp to the entry; InstallState ignores it
    // when it is 0.
    if (!state.bLogged) state.log.ullStamp = stamp;
    return true;
}

void CKeyPageSet::DiscardState(const tagNewState& state)
{
    // The entry still names the old pages, so releasing the new ones is enough for data, index and
    // log.
    for (const LONG page : state.dataPages) m_pages.Release(page);
    for (size_t i = state.nKeptIndexPages; i < state.indexPages.size(); ++i) m_pages.Release(state.indexPages[i]);
    if (state.log.lNewPage != 0) m_pages.Release(state.log.lNewPage);
    // An extension changed the kept image in memory, which releasing pages does not bring back.
    if (state.extended) UndoExtension(*state.extended);
    // What of the new image reached the page goes back to the page as the key still has it.
    if (state.bReusedLast && m_last) m_pages.Hold(m_refs.back().lPage, m_last->image.data(), {{0, m_nPageSize}});
}

void CKeyPageSet::InstallState(tagNewState& state)
{
    // The index was patched: beginning at the page that holds the first replaced ref, each kept
    // page gets its new refs. As an append replaces the last ref, this includes the last kept
    // page, which thereby gets its link to any added page.
    if (state.nKeptIndexPages > 0) {
        const size_t capacity = IndexCapacity(m_nPageSize);
        for (size_t i = state.nReplacedFrom / capacity; i < state.nKeptIndexPages; ++i)
            HoldIndexPage(state, i, state.nReplacedFrom);
    } else {
        for (const LONG page : m_indexPages) m_pages.Release(page, !state.bMovedOff);
    }
    if (state.bExtendLast) {
        if (state.extended) HoldExtension(*state.extended);
        // The old last page remains in use when it was extended or coded again where it lies;
        // otherwise its records now live elsewhere and it is released.
        const bool stayed = state.extended ? state.extended->bInPlace : state.bReusedLast;
        if (!stayed) m_pages.Release(m_refs.back().lPage, false);
    } else {
        for (size_t i = state.nReplacedFrom; i < m_refs.size(); ++i) {
            // LoadPage has already checked the owner of loaded pages. Deleting a whole key reads
            // none of them, so there each owner is looked up first.
            if (state.bReplacedLoaded) {
                m_pages.Release(m_refs[i].lPage);
            } else {
                ReleaseIfOwned(m_refs[i].lPage);
            }
        }
    }
    // Pages dropped by retention need not have been loaded either.
    for (const struPageRef& ref : state.dropped) ReleaseIfOwned(ref.lPage);

    struKeyEntry& entry = Entry();
    entry.lIndexPage = state.indexPages.empty() ? 0 : state.indexPages.front();
    entry.dwRecords = 0;
    // Counted anew from the refs, so the total always agrees with the index just installed.
    for (const struPageRef& ref : state.refs) entry.dwRecords += ref.wCount;
    entry.ullLastKey = state.ullLastKey;
    if (state.bLogged) {
        InstallLog(state.log);
    } else if (state.log.ullStamp != 0) {
        entry.ullStamp = state.log.ullStamp;
    }
    // Has to come after the releases above, which still need the old m_refs and m_indexPages.
    m_refs = std::move(state.refs);
    m_indexPages = std::move(state.indexPages);
    if (state.last) {
        m_last = std::move(state.last);
    } else if (state.extended) {
        // The image, cursor and last record are already up to date from the extension; just the
        // page number may have changed.
        m_last->lPage = state.extended->lPage;
    } else {
        // No data page was written, so the kept page no longer needs to match the end of the list.
        m_last.reset();
    }
    m_storage.m_directory.MarkDirty(m_nEntry);
}

// ---- merge and delete

EWriteResult CKeyPageSet::Merge(const BYTE* records, size_t length, bool resend, ULONGLONG stamp)
{
    const size_t h = m_nRecordSize;
    if (!m_bLoaded || h == 0 || length < h || length % h != 0) return EWriteResult::failed;
    const size_t count = length / h;
    for (size_t i = 1; i < count; ++i) {
        // Input must be in ascending key order, as the searches and the page refs depend on it;
        // equal keys are allowed.
        if (RecordKey(records + i * h) < RecordKey(records + (i - 1) * h)) return EWriteResult::failed;
    }
    const BYTE* first = records;
    const BYTE* last = records + (count - 1) * h;
    const BYTE* innerBegin = records;
    const BYTE* innerEnd = records + length;
    // In a tick table the first and last record may be mere markers. They are not stored, but
    // still bound the range that is replaced, so first and last keep pointing at them. The second
    // test guards against a lone marker being taken off twice.
    if (m_storage.IsTickTable()) {
        if (RecordKey(first) == kTickHeadMarker) innerBegin += h;
        if (innerEnd > innerBegin && RecordKey(last) == kAllKeys) innerEnd -= h;
    }

    tagNewState state(m_nPageSize);
    ByteString work;
    bool replacing = false;
    if (m_refs.empty()) {
        work.assign(innerBegin, innerEnd);
    } else {
        state.nReplacedFrom = StartPage(RecordKey(first));
        state.bReplacedLoaded = true;
        const ULONGLONG limit = ULONGLONG{m_storage.m_header.dwKeepUnits} * Entry().dwUnitRecords;
        // The range begins in the oldest page of a key that already holds its limit, which is
        // where ApplyRetention cuts.
        if (state.nReplacedFrom == 0 && limit != 0 && Entry().dwRecords >= limit) return EWriteResult::tooOld;
        // An append after the last page's records goes into its block.
        state.bExtendLast = state.nReplacedFrom + 1 == m_refs.size() && innerBegin < innerEnd && CanExtendLastPage(first);
        if (state.bExtendLast) {
            work.assign(innerBegin, innerEnd);
        } else {
            // Everything from the start page to the end is decoded, changed in one buffer and
            // written to new pages, so one early change rewrites all later pages of the key.
            if (!LoadPages(state.nReplacedFrom, m_refs.size(), work)) return EWriteResult::failed;
            if (work.empty() || Precedes(RecordAt(work, RecordCount(work) - 1), first, m_bTickOrder)) {
                work.insert(work.end(), innerBegin, innerEnd);
            } else {
                // Incoming records replace all existing ones in their span. With 10, 20, 30, 40
                // stored and 20, 25, 30 arriving, lo is 1 and hi is 3, and the result is 10, 20,
                // 25, 30, 40.
                const size_t lo = LowerBound(work, first, m_bTickOrder);
                const size_t hi = UpperBound(work, last, m_bTickOrder);
                const auto innerLength = static_cast<size_t>(innerEnd - innerBegin);
                // Identical content is recognised before anything is written; no page changes, and
                // without resend the entry does not either.
                if ((hi - lo) * h == innerLength && std::equal(innerBegin, innerEnd, RecordAt(work, lo))) {
                    if (!resend || !m_storage.m_bChangeLog) return EWriteResult::stored;
                    // An unchanged re-send is logged, so that readers send the range again.
                    tagLoggedChange logged;
                    if (!WriteLogChange(kLogReplaced, RecordKey(first), RecordKey(last), stamp, logged))
                        return EWriteResult::failed;
                    InstallLog(logged);
                    return EWriteResult::stored;
                }
                const auto at = work.begin() + static_cast<std::ptrdiff_t>(lo * h);
                work.erase(at, work.begin() + static_cast<std::ptrdiff_t>(hi * h));
                // The position is computed anew, because erase has invalidated the iterators from
                // that point on.
                work.insert(work.begin() + static_cast<std::ptrdiff_t>(lo * h), innerBegin, innerEnd);
                replacing = true;
            }
        }
        state.refs.assign(m_refs.begin(), m_refs.begin() + static_cast<std::ptrdiff_t>(state.nReplacedFrom));
    }
    // Appends are not logged, since ReadChanges finds them by the reader's last key. Records put
    // in front of existing ones would be missed that way and need an entry.
    const char logOp = replacing && m_storage.m_bChangeLog ? kLogReplaced : 0;
    if (!FinishState(state, work, logOp, RecordKey(first), RecordKey(last), stamp, true)) return EWriteResult::failed;
    return EWriteResult::stored;
}

bool CKeyPageSet::DeleteRange(ULONGLONG from, ULONGLONG to, bool logAlways, ULONGLONG stamp)
{
    if (from > to) std::swap(from, to);
    if (!m_bLoaded) return false;
    tagNewState state(m_nPageSize);
    ByteString work;
    // Deleting everything skips this block and reads no page, so it also works when pages are
    // damaged or the record size is unknown. The new state then has no refs and no index.
    if (from != 0 || to != kAllKeys) {
        state.nReplacedFrom = StartPage(from);
        state.bReplacedLoaded = true;
        if (!LoadPages(state.nReplacedFrom, m_refs.size(), work)) return false;
        const size_t lo = LowerBoundKey(work, from);
        const size_t hi = UpperBoundKey(work, to);
        // Nothing lies in the range, so the data stays as it is; at most the deletion itself is
        // logged for the readers.
        if (lo >= hi) {
            if (!logAlways || !m_storage.m_bChangeLog) return true;
            tagLoggedChange logged;
            if (!WriteLogChange(kLogDeleted, from, to, stamp, logged)) return false;
            InstallLog(logged);
            return true;
        }
        work.erase(work.begin() + static_cast<std::ptrdiff_t>(lo * m_nRecordSize),
                   work.begin() + static_cast<std::ptrdiff_t>(hi * m_nRecordSize));
        state.refs.assign(m_refs.begin(), m_refs.begin() + static_cast<std::ptrdiff_t>(state.nReplacedFrom));
    }
    const char logOp = m_storage.m_bChangeLog ? kLogDeleted : 0;
    // Retention is off because a deletion adds no records.
    return FinishState(state, work, logOp, from, to, stamp, false);
}

// ---- change streams

void CKeyPageSet::AppendRecordBlock(ByteString& out, char op, const BYTE* records, size_t count) const
{
    // The block is laid out as op, record count, a byte that is 1 for compressed and 0 for plain,
    // the length in bytes, and the data.
    out.push_back(static_cast<BYTE>(op));
    AppendValue<DWORD>(out, static_cast<DWORD>(count));
    const size_t bytes = count * m_nRecordSize;
    if (m_pCompressor) {
        // One record more than needed, to leave the codec some room when data does not shrink.
        ByteString block((count + 1) * m_nRecordSize);
        auto written = static_cast<UINT>(block.size());
        int skipped = 0;
        const int consumed =
            m_pCompressor->CompressBlock(records, static_cast<UINT>(bytes), block.data(), written, skipped);
        // A block must hold every record it announces; otherwise the records go as they are.
        if (consumed >= 0 && static_cast<size_t>(consumed) == bytes && skipped == 0) {
            out.push_back(1);
            AppendValue<DWORD>(out, written);
            AppendBytes(out, block.data(), written);
            return;
        }
    }
    out.push_back(0);
    AppendValue<DWORD>(out, static_cast<DWORD>(bytes));
    AppendBytes(out, records, bytes);
}

// Sends the logged changes newer than stamp. True means that all held records were sent and the
// caller is done; false means that it still has to send the records from firstNew on, also when
// there is no usable log.
bool CKeyPageSet::AppendLoggedChanges(ByteString& out, const ByteString& records, size_t firstNew, ULONGLONG stamp)
{
    ByteString image(m_nPageSize, 0);
    bool usable = false;
    bool owned = false;
    ReadChangeLog(image, usable, owned);
    if (!usable) return false;
    const auto head = LoadAt<struChangeLogPage>(image.data());
    const auto entryAt = [&](int i) {
        return LoadAt<struChangeLogEntry>(image.data() + kChangeLogHeadSize + static_cast<size_t>(i) * kChangeLogEntrySize);
    };
    // Stamps ascend, so going back from the end finds the last entry the reader has seen; -1 means
    // none of them.
    int seen = head.wCount - 1;
    while (seen >= 0 && entryAt(seen).ullStamp > stamp) --seen;
    // Every entry is newer and older ones may have been dropped: send all the key holds.
    if (seen < 0 && head.wCount == head.wCapacity) {
        AppendRecordBlock(out, kOpUpdate, records.data(), RecordCount(records));
        return true;
    }
    const bool hasNew = firstNew < RecordCount(records);
    const ULONGLONG firstNewKey = hasNew ? RecordKey(RecordAt(records, firstNew)) : 0;
    for (int i = seen + 1; i < head.wCount; ++i) {
        const struChangeLogEntry change = entryAt(i);
        ULONGLONG to = change.ullTo;
        if ((change.chOp != kLogReplaced && change.chOp != kLogDeleted) || change.ullFrom > to) continue;
        // What lies from the first new record on goes with the new records.
        if (hasNew && change.ullFrom >= firstNewKey) continue;
        // A change of 100 to 200 with the first new key at 150 is cut to 149. The subtraction
        // cannot wrap, since ullFrom is below firstNewKey here.
        if (hasNew && to >= firstNewKey) to = firstNewKey - 1;
        if (change.chOp == kLogDeleted) {
            out.push_back(static_cast<BYTE>(kOpDelete));
            AppendValue(out, change.ullFrom);
            AppendValue(out, to);
        }
        // After a deletion the range's present records follow, or records written into it since
        // (appends, which are not logged) would be lost to the reader.
        const size_t lo = LowerBoundKey(records, change.ullFrom);
        const size_t hi = UpperBoundKey(records, to);
        if (lo < hi) AppendRecordBlock(out, kOpUpdate, RecordAt(records, lo), hi - lo);
    }
    return false;
}

// Appends to out what a reader with this lastKey and stamp lacks, and moves both forward for its
// next call. A lastKey of 0 asks for all records.
bool CKeyPageSet::ReadChanges(ByteString& out, ULONGLONG& lastKey, ULONGLONG& stamp)
{
    if (!m_bLoaded) return false;
    const struKeyEntry entry = Entry();
    AppendValue<DWORD>(out, entry.dwUnitRecords);

    ByteString records;
    const BYTE kind = m_storage.m_header.byKind;
    bool read = false;
    if (kind == kMinute1Kind || kind == kEntrustKind) {
        // These kinds send recent units only, so older records are not looked at even if they
        // changed.
        read = ReadLast(records, ClampToDword(kRecentUnitsSent * entry.dwUnitRecords));
    } else if (kind == kMinute5Kind) {
        read = ReadLast(records, ClampToDword(kRecentUnitsSentMinute5 * entry.dwUnitRecords));
    } else {
        read = ReadRange(records, 0, kAllKeys);
    }
    if (!read) return false;

    if (records.empty()) {
        // An empty key is sent as a deletion of the full range. lastKey goes back to 0, so the
        // next call sends everything the key has by then.
        out.push_back(static_cast<BYTE>(kOpDelete));
        AppendValue<ULONGLONG>(out, 0);
        AppendValue<ULONGLONG>(out, kAllKeys);
        lastKey = 0;
        stamp = entry.ullStamp;
        return true;
    }
    if (lastKey == 0) {
        AppendRecordBlock(out, kOpAdd, records.data(), RecordCount(records));
        lastKey = entry.ullLastKey;
        stamp = entry.ullStamp;
        return true;
    }
    // Records with the key lastKey itself count as seen; new ones start behind the last of them.
    const size_t firstNew = UpperBoundKey(records, lastKey);
    if (AppendLoggedChanges(out, records, firstNew, stamp)) {
        lastKey = entry.ullLastKey;
        stamp = entry.ullStamp;
        return true;
    }
    if (firstNew < RecordCount(records))
        AppendRecordBlock(out, kOpAdd, RecordAt(records, firstNew), RecordCount(records) - firstNew);
    lastKey = entry.ullLastKey;
    // A stamp the reader already has is never lowered.
    stamp = std::max<ULONGLONG>(stamp, entry.ullStamp);
    return true;
}

// ---- directory growth

bool CKeyPageSet::RelocatePage(LONG page)
{
    if (!m_bLoaded) return false;
    ByteString image(m_nPageSize);
    // The log page is named by the entry alone, so it is copied and the entry changed, with no
    // index to rewrite. The vacated page is not released here.
    if (page == Entry().lChangeLogPage) {
        if (!m_pages.ReadPage(page, image.data())) return false;
        const LONG moved = m_pages.AllocatePage();
        if (!m_pages.WritePage(moved, image.data())) {
            m_pages.Release(moved);
            return false;
        }
        Entry().lChangeLogPage = moved;
        m_storage.m_directory.MarkDirty(m_nEntry);
        return true;
    }
    const auto ref = std::find_if(m_refs.begin(), m_refs.end(), [page](const struPageRef& r) { return r.lPage == page; });
    if (ref == m_refs.end()) {
        // A page that is neither data nor index of this key needs no work, which counts as
        // success.
        if (std::find(m_indexPages.begin(), m_indexPages.end(), page) == m_indexPages.end()) return true;
        return RewriteIndex(page);
    }
    // A data page is copied byte for byte; its head does not contain its own page number, so it
    // stays valid in the new place.
    if (!m_pages.ReadPage(page, image.data())) return false;
    const LONG moved = m_pages.AllocatePage();
    if (!m_pages.WritePage(moved, image.data())) {
        m_pages.Release(moved);
        return false;
    }
    // Changed before RewriteIndex, which writes m_refs out as it finds it; if that fails, the old
    // number is put back and the copy released.
    ref->lPage = moved;
    if (RewriteIndex(page)) {
        // The kept image is the same page under a new number; with the old one CanExtendLastPage
        // would no longer accept it.
        if (m_last && m_last->lPage == page) m_last->lPage = moved;
        return true;
    }
    ref->lPage = page;
    m_pages.Release(moved);
    return false;
}

}  // namespace stg
