// CStkMarket: the order-book cache "entrust.cache" of a few selected securities.
#include <algorithm>
#include <cstring>

#include "BaseObject/MarketFileRecords.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisLink.h"
#include "BaseObject/StkMarket.h"
#include "foundation/FileMessages.h"
#include "foundation/FileTypes.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/sys/UiService.h"
#include "storage/Crc32.h"

namespace {

constexpr UINT kLastOldEntrustVersion = 258;
constexpr const char* kEntrustVersionName = "即時行情";
constexpr const char* kIncomplete = "檔案未能完整讀取!";
constexpr const char* kCrcFailed = "檔案CRC32校驗未通過, 數據可能已損壞!";

// The digit that names a futures series: the last character, or the one before a final '+'.
char FinalDigit(const std::string& code)
{
    if (code.empty()) return '\0';
    if (code.back() != '+') return code.back();
    // A code that is just "+" gives '\0', which matches none of the selected digits.
    return code.size() >= 2 ? code[code.size() - 2] : '\0';
}

}  // namespace

// Gates both the write and the read; without it the last line of IsEntrustSelected would also pick
// the index security of other markets.
bool CStkMarket::HasEntrustSelection() const
{
    return m_strCode == "TF" || m_strCode == "OP" || m_strCode == "TW" || m_strCode == "TO";
}

bool CStkMarket::IsEntrustSelected(const CStk& stk) const
{
    const std::string& code = stk.GetCode();
    if (m_strCode == "TF") {
        if (stk.GetKind() != STK_KIND_FUTURE) return false;
        const char digit = FinalDigit(code);
        // With the final '+' skipped, "FIMTX8+" gives '8' and is selected, while "FIMTX1" is not;
        // futures under other codes need '1' or '2'.
        return code.rfind("FIMTX", 0) == 0 ? digit == '8' || digit == '9' : digit == '1' || digit == '2';
    }
    if (m_strCode == "OP") return code.rfind("TX", 0) == 0;
    // For "TW" and "TO": the market's index security, compared by address, so nothing is selected
    // while none is set.
    return m_pIndexStk.get() == &stk;
}

// Builds the whole file in memory: room for the head, then per selected security an entry followed
// by its records. The head is filled in last because its count is known after the loop.
bool CStkMarket::WriteEntrustCache()
{
    if (!HasEntrustSelection()) return false;
    CStkHisLink* link = GetStkHisLink();
    std::string bytes(sizeof(tagENTRUST_CACHE_HEAD), '\0');
    int selected = 0;
    bool changed = false;
    for (const StkHandle& stk : m_stks) {
        if (!IsEntrustSelected(*stk)) continue;
        ++selected;
        const CEntrust* book = stk->IsIndex() ? m_pEntrust.get() : stk->GetEntrustObject().get();
        tagENTRUST_CACHE_ENTRY entry{};
        const std::string code = Utf8ToCp950(stk->GetCode());
        std::memcpy(entry.szCode, code.data(), std::min(code.size(), sizeof(entry.szCode)));
        // A security without a book still gets an entry, with count 0, so the entries agree with
        // the head's count; ReadEntrustCache skips it.
        entry.nCount = book && link ? link->GetEntrustCount(*book) : 0;
        bytes.append(reinterpret_cast<const char*>(&entry), sizeof(entry));
        if (entry.nCount > 0)
            bytes.append(reinterpret_cast<const char*>(link->GetEntrustRecords(*book)),
                         static_cast<size_t>(entry.nCount) * kEntrustRecordBytes);
        // One changed book is enough to write all of them again, since the file is replaced as a
        // whole.
        changed = changed || (book && link && link->IsEntrustChanged(*book));
    }
    // Nothing new counts as success and leaves the file as it is. Without a history link no book
    // counts as changed, so a cache on disk is not replaced by empty entries.
    if (!changed) return true;
    const tagENTRUST_CACHE_HEAD head{kFileTypeEntrust.nCode, kFileTypeEntrust.nVersion, 0, selected};
    std::memcpy(bytes.data(), &head, sizeof(head));
    // Taken after the head is copied in, so that the bytes summed are final; the sum is then
    // patched over the 0 the head carried.
    const UINT crc = stg::Crc32(bytes.data() + kMarketFileCrcStart, bytes.size() - kMarketFileCrcStart);
    std::memcpy(bytes.data() + offsetof(tagENTRUST_CACHE_HEAD, nCrc), &crc, sizeof(crc));
    return WriteMarketFile(kFileEntrustCache, kFileTypeEntrust.nCode, kFileTypeEntrust.nVersion, bytes);
}

bool CStkMarket::ReadEntrustCache()
{
    if (!HasEntrustSelection()) return false;
    const std::string path = GetFilePath(kFileEntrustCache);
    std::string bytes;
    const EFileRead result = ReadFileBytes(path, bytes);
    if (result == EFileRead::missing) return false;
    if (result != EFileRead::read || bytes.size() < sizeof(tagFILE_TYPE)) {
        AfxMessageBox(path + kIncomplete);
        return false;
    }
    tagENTRUST_CACHE_HEAD head{};
    // The file may be shorter than a head; the zeroed rest lets the version be judged first, so a
    // short file of an old version is removed without a message.
    std::memcpy(&head, bytes.data(), std::min(sizeof(head), bytes.size()));
    if (head.nVersion <= kLastOldEntrustVersion) {
        CFile::Remove(path);
        return false;
    }
    if (!HeadIsAccepted(path, head.nCode, kFileTypeEntrust.nCode, head.nVersion, kFileVersion, kEntrustVersionName))
        return false;
    if (bytes.size() < sizeof(head)) {
        AfxMessageBox(path + kIncomplete);
        return false;
    }
    if (stg::Crc32(bytes.data() + kMarketFileCrcStart, bytes.size() - kMarketFileCrcStart) != head.nCrc) {
        AfxMessageBox(path + kCrcFailed);
        return false;
    }
    CStkHisLink* link = GetStkHisLink();
    size_t at = sizeof(head);
    for (int i = 0; i < head.nCount && at + sizeof(tagENTRUST_CACHE_ENTRY) <= bytes.size(); ++i) {
        tagENTRUST_CACHE_ENTRY entry;
        std::memcpy(&entry, bytes.data() + at, sizeof(entry));
        at += sizeof(entry);
        // Dividing the bytes left avoids an overflowing product: with 100 bytes left and 36-byte
        // records, 2 fit and a count of 3 ends the loop. Books restored before that stay, and the
        // result is still true.
        if (entry.nCount < 0 || static_cast<size_t>(entry.nCount) > (bytes.size() - at) / kEntrustRecordBytes) break;
        const BYTE* records = reinterpret_cast<const BYTE*>(bytes.data() + at);
        // Moved past the records before any skip below, so the next entry is found even when this
        // security is unknown.
        at += static_cast<size_t>(entry.nCount) * kEntrustRecordBytes;
        if (entry.nCount == 0) continue;
        const std::string code = ReadCp950Field(entry.szCode, sizeof(entry.szCode));
        const StkHandle stk = m_store.FindStkInMarket(code, this);
        if (!stk || !link) continue;
        CEntrust* book = nullptr;
        BYTE* latest = nullptr;
        if (stk->IsIndex()) {
            if (!m_pEntrust) InitEntrusts();
            book = m_pEntrust.get();
            latest = m_pEntrustRecord.get();
        } else {
            // Called for its effect on the security; the book is fetched again afterwards and may
            // still be null, which the check below covers.
            if (!stk->GetEntrustObject()) stk->GetEntrust();
            book = stk->GetEntrustObject().get();
            latest = stk->GetEntrustLatest();
        }
        if (!book || !link->SetEntrustRecords(*book, records, entry.nCount)) continue;
        // The entry's first record becomes the latest one, so the records are taken to be stored
        // newest first.
        if (latest) std::memcpy(latest, records, kEntrustRecordBytes);
    }
    return true;
}
