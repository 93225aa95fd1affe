// CKeyPageSet: the page-level work on one key of a time-series table, for one operation: reading
// its index, data and change-log pages, writing changed records into fresh pages (or, for an
// append, into the key's last page and index pages where no entry on disk reaches them) and building
// or consuming change streams. Lives under the table's lock for one operation; the table must
// outlive it. It takes the key's state from the table's CLastPages (else reads the index) and
// hands it back when it ends: an append to the last page this process wrote codes only the new
// records into that page's block. On failure the key's entry is left as it was.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "storage/LastPages.h"
#include "storage/PageBatch.h"
#include "storage/QdbLayout.h"
#include "storage/WriteResult.h"
#include "storage/compress/StgCompress.h"

namespace stg {

class CPageSpace;
class CTSStorage;

class CKeyPageSet {
public:
    CKeyPageSet(CTSStorage& storage, int entryIndex);
    ~CKeyPageSet();
    CKeyPageSet(const CKeyPageSet&) = delete;
    CKeyPageSet& operator=(const CKeyPageSet&) = delete;

    bool IsLoaded() const { return m_bLoaded; }
    UINT GetRecordSize() const { return m_nRecordSize; }
    const std::shared_ptr<const CStgCompress>& GetCompressor() const { return m_pCompressor; }
    const std::vector<struPageRef>& GetPageRefs() const { return m_refs; }
    const std::vector<LONG>& GetIndexPages() const { return m_indexPages; }
    // The key's change-log page as stored, when it is the key's own and sound.
    bool ReadUsableChangeLog(ByteString& image)
    {
        bool usable = false;
        bool owned = false;
        image.resize(m_nPageSize);
        return ReadChangeLog(image, usable, owned) && usable;
    }

    // Merges records (whole records, keys not decreasing) into the key.
    EWriteResult Merge(const BYTE* records, size_t length, bool resend, ULONGLONG stamp);
    // stamp: of the change, 0 for now.
    bool DeleteRange(ULONGLONG from, ULONGLONG to, bool logAlways, ULONGLONG stamp = 0);
    // Append to out; a failed page load clears out.
    bool ReadRange(ByteString& out, ULONGLONG from, ULONGLONG to);
    bool ReadLast(ByteString& out, DWORD count);
    // The change stream (prefix included) since (lastKey, stamp), both moved on.
    bool ReadChanges(ByteString& out, ULONGLONG& lastKey, ULONGLONG& stamp);
    // Moves whatever of the key lies on page, which is about to become a directory page.
    bool RelocatePage(LONG page);
    // Releases the key's change-log page (when it is surely the key's).
    void ReleaseChangeLog();

private:
    struct tagLoggedChange {
        LONG lNewPage = 0;
        LONG lOldPage = 0;  // released once the change is in place; 0 when none or not the key's
        ULONGLONG ullStamp = 0;
    };
    using tagLastPage = CLastPages::tagLastPage;
    // How the kept last page stood before records were added to its image.
    struct tagExtension {
        LONG lPage;             // the page the extended image goes to
        ByteString lastRecord;  // its last record before
        tagBlockCursor cursor;  // of its block before
        BYTE head[kDataHeadSize];
        bool bInPlace;  // the page stays where it lies (no entry on disk reaches it), else it moved
    };
    // The key's new pages, put in place only once everything is written.
    struct tagNewState {
        explicit tagNewState(UINT pageSize) : batch(pageSize) {}
        CPageBatch batch;
        bool bExtendLast = false;              // the records go on in the kept last page's block
        bool bReusedLast = false;              // the kept last page was coded again whole where it lies
        std::optional<tagExtension> extended;  // the kept last page took records
        std::optional<tagLastPage> last;       // else the last page written, to keep
        std::vector<struPageRef> refs;
        std::vector<LONG> dataPages;   // written for this state
        std::vector<LONG> indexPages;  // of this state
        size_t nKeptIndexPages = 0;    // the first ones, the key's own changed in place
        bool bMovedOff = false;        // the append moved the key's last pages off those the disk names
        size_t nReplacedFrom = 0;      // the old references from here on are replaced ...
        bool bReplacedLoaded = false;  // ... and were loaded, so surely the key's
        std::vector<struPageRef> dropped;  // references the retention drops
        ULONGLONG ullLastKey = 0;
        bool bLogged = false;
        tagLoggedChange log;
    };

    bool LoadIndex();
    bool LoadPage(const struPageRef& ref, ByteString& out);
    bool LoadPages(size_t first, size_t last, ByteString& out);
    bool WriteDataPages(const ByteString& records, tagNewState& state);
    // Codes the records from first on into a page body: the records it took (0: none, a failure)
    // and the bytes of its payload; kept gets the block's state, last record and first record's
    // CRC when the codec read them back as it coded (the page's number and image are the caller's).
    size_t CodeDataPage(const BYTE* first, size_t remaining, BYTE* body, UINT& payload,
                        std::optional<tagLastPage>& kept) const;
    // Codes records into the kept last page's block; the bytes of records it took, -1 when it
    // cannot (the caller then writes the page's records and these whole).
    int ExtendLastPage(const ByteString& records, tagNewState& state);
    // Adds records to the kept last page's image (its block, or without a codec its records);
    // the bytes taken, -1 when the codec refuses.
    int AddToLastPage(const ByteString& records);
    // An append whose index pages are all fresh changes them in place: the new references of the
    // state go into them, and pages the references no longer fit in are added to the chain.
    bool CanPatchIndex(const tagNewState& state) const;
    void AddIndexPages(tagNewState& state);
    // Holds the bytes of index page i of the state that the append changed (its head, the
    // references from firstRef on).
    void HoldIndexPage(const tagNewState& state, size_t i, size_t firstRef);
    // The image of index page i of a chain.
    void FillIndexPage(BYTE* image, const std::vector<struPageRef>& refs, const std::vector<LONG>& pages, size_t i) const;
    void HoldExtension(const tagExtension& extension);
    void UndoExtension(const tagExtension& extension);
    // Whether first can go on in the kept last page's block, which is read once for that.
    bool CanExtendLastPage(const BYTE* first);
    // Reads the kept last page's block state and last record, once; false (nothing kept) when the
    // page does not read back.
    bool OpenLastPage();
    bool WriteIndexPages(const std::vector<struPageRef>& refs, std::vector<LONG>& pages, CPageBatch& batch);
    bool RewriteIndex(LONG excludedPage);
    bool LogChange(char op, ULONGLONG from, ULONGLONG to, ULONGLONG stamp, tagLoggedChange& logged,
                   CPageBatch& batch);
    // LogChange on its own, written at once.
    bool WriteLogChange(char op, ULONGLONG from, ULONGLONG to, ULONGLONG stamp, tagLoggedChange& logged);
    bool ReadChangeLog(ByteString& image, bool& usable, bool& owned);
    // Writes work and the index, logs logOp (0: nothing) and puts the new state in place.
    bool FinishState(tagNewState& state, const ByteString& work, char logOp, ULONGLONG from, ULONGLONG to,
                     ULONGLONG stamp, bool retain);
    bool WriteState(tagNewState& state, const ByteString& work, char logOp, ULONGLONG from, ULONGLONG to,
                    ULONGLONG stamp, bool retain);
    void InstallState(tagNewState& state);
    void DiscardState(const tagNewState& state);
    void InstallLog(const tagLoggedChange& logged);
    void ReleaseIfOwned(LONG page);
    void ApplyRetention(tagNewState& state) const;
    void AppendRecordBlock(ByteString& out, char op, const BYTE* records, size_t count) const;
    // True when it sent every record instead (the log no longer reaches back to stamp).
    bool AppendLoggedChanges(ByteString& out, const ByteString& records, size_t firstNew, ULONGLONG stamp);

    size_t StartPage(ULONGLONG key) const;
    bool Precedes(const BYTE* a, const BYTE* b, bool tickOrder) const;
    size_t LowerBound(const ByteString& run, const BYTE* probe, bool tickOrder) const;
    size_t UpperBound(const ByteString& run, const BYTE* probe, bool tickOrder) const;
    size_t LowerBoundKey(const ByteString& run, ULONGLONG key) const;
    size_t UpperBoundKey(const ByteString& run, ULONGLONG key) const;
    size_t RecordCount(const ByteString& run) const { return m_nRecordSize ? run.size() / m_nRecordSize : 0; }
    const BYTE* RecordAt(const ByteString& run, size_t i) const { return run.data() + i * m_nRecordSize; }
    struKeyEntry& Entry();

    CTSStorage& m_storage;
    CPageSpace& m_pages;
    int m_nEntry;
    UINT m_nPageSize;
    UINT m_nRecordSize = 0;
    bool m_bTickOrder = false;
    std::shared_ptr<const CStgCompress> m_pCompressor;
    std::vector<struPageRef> m_refs;
    std::vector<LONG> m_indexPages;
    std::optional<tagLastPage> m_last;  // of m_refs.back(), as this process wrote it
    ByteString m_image;                 // a page read
    ByteString m_readBack;              // records added to the kept page, as they read back
    bool m_bLoaded = false;
};

}  // namespace stg
