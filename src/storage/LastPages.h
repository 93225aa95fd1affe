// CLastPages: what a time-series table keeps of its keys between operations: each key's page
// references and index pages as last read or written, and the image of the last data page this
// process wrote for the key with (once an append needed it) the state of its block and its last
// record as it reads back, so that an append codes only the new records and a read of that page
// needs no disk. About 4 KB a key with 4096-byte pages. Nothing is kept that is not
// on disk already. A key's state is handed out only while its directory entry is the one it was
// kept with. Within a budget of bytes, the keys used least recently go first; a budget of 0 keeps
// nothing. Used under the table's lock; no copies.
#pragma once

#include <list>
#include <optional>
#include <unordered_map>
#include <vector>

#include "storage/QdbLayout.h"
#include "storage/compress/StgCompress.h"

namespace stg {

// The last data page a key wrote. Outside CLastPages: std::optional of a class nested in the class
// that holds it asks for its default constructor before the default member initializers exist.
struct tagKeptPage {
    LONG lPage = 0;
    ByteString image;       // the page as written
    bool bOpened = false;   // what follows is known: the block was read once, or read back as coded
    tagBlockCursor cursor;  // of its block; nCount 0: records cannot be added to it
    ByteString lastRecord;  // its last record as it reads back
    DWORD dwFirstCrc = 0;   // of its first record as it reads back, which a page rewritten whole heads with
};

class CLastPages {
public:
    static constexpr size_t kDefaultBudget = size_t{32} << 20;

    using tagLastPage = tagKeptPage;
    struct tagKeyState {
        std::vector<struPageRef> refs;
        std::vector<LONG> indexPages;
        std::optional<tagLastPage> last;  // the page of refs.back() when kept
    };

    CLastPages() = default;
    CLastPages(const CLastPages&) = delete;
    CLastPages& operator=(const CLastPages&) = delete;

    // Hands the key's state over when it was kept with this entry; its place stays (lent) for Keep,
    // and a second Take before then finds nothing.
    std::optional<tagKeyState> Take(int index, const struKeyEntry& entry);
    // Keeps the state of a key with pages, for its entry as it stands now.
    void Keep(int index, const struKeyEntry& entry, tagKeyState state);
    void Forget(int index);
    void Clear();
    void SetBudget(size_t bytes);
    size_t GetBytes() const { return m_nBytes; }

private:
    struct tagKept {
        LONG lIndexPage;
        DWORD dwRecords;
        ULONGLONG ullLastKey;
        tagKeyState state;
        size_t nBytes;
        std::list<int>::iterator recent;
        bool bLent;
    };

    static size_t BytesOf(const tagKeyState& state);
    void Erase(std::unordered_map<int, tagKept>::iterator it);
    void Trim();

    std::unordered_map<int, tagKept> m_keys;
    std::list<int> m_recent;  // most recently kept first
    size_t m_nBudget = kDefaultBudget;
    size_t m_nBytes = 0;
};

}  // namespace stg
