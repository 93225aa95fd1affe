/*
 * Loads a market's ex-rights records from its table and hands each list to its security. A loader
 * thread reads key after key into the preload map; FetchSplits moves an entry out of it, or reads
 * the table itself when there is none and notes the key as taken, so that the loader drops its own
 * copy. SaveSplits writes an edited list back and discards the preloaded entry. The map, the taken
 * keys and the finished flag share one lock, while two events ask the loader to stop and tell
 * waiters that it ended.
 */
#include "BaseObject/SplitCache.h"

#include <cmath>
#include <cstring>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkMarket.h"
#include "foundation/FileMessages.h"
#include "platform/base/CodePage.h"
#include "storage/ChangeStamp.h"
#include "storage/QdbLayout.h"
#include "storage/TSStorage.h"

namespace {

// The worth of one stored unit: DecodeRecords multiplies by these and EncodeRecord divides, so a
// changed scale would misread tables already written. A stored 12345 bonus shares is 0.12345 per
// share.
constexpr float kBonusScale = 0.00001f;
constexpr float kEmployeeScale = 0.0001f;
constexpr float kPriceScale = 0.01f;
constexpr float kCashScale = 0.0001f;

// Rounds to the nearest unit because the floats are inexact: 0.29f / 0.01f is slightly below 29
// and would be cut to 28.
LONG ScaleToInt(float value, float scale)
{
    return static_cast<LONG>(std::lround(static_cast<double>(value) / static_cast<double>(scale)));
}

// Reading and writing must build the key alike: the label in code page 950, cut one byte short of
// the key name field.
std::string StoredKey(const CStk& stk)
{
    return Utf8ToCp950(stk.GetStkLabel()).substr(0, stg::kKeyNameSize - 1);
}

}  // namespace

CSplitCache::CSplitCache(CStkMarket& market) : m_market(market)
{
}

CSplitCache::~CSplitCache()
{
    m_evStop.SetEvent();
    JoinLoader();
}

std::string CSplitCache::GetTablePath() const
{
    const std::string& folder = m_market.m_texts[0];
    if (folder.empty()) return m_market.GetFilePath(kSplitTableFile);
    return folder + "\\" + kSplitTableFile;
}

// The returned handle keeps the table alive for its user even if Open puts another in place
// meanwhile.
std::shared_ptr<stg::CStorage> CSplitCache::Table() const
{
    std::lock_guard guard(m_tableLock);
    return m_pTable;
}

bool CSplitCache::HasTable() const
{
    return Table() != nullptr;
}

bool CSplitCache::IsFinished() const
{
    std::lock_guard guard(m_lock);
    return m_bFinished;
}

int CSplitCache::Open()
{
    auto table = std::make_shared<stg::CTSStorage>();
    // A table that cannot be opened yields no keys, and so no records.
    table->Open(GetTablePath(), m_market.GetMarketCode(), kSplitTableKind, 0, false, true);
    {
        std::lock_guard guard(m_tableLock);
        m_pTable = table;
    }
    m_market.GetStorages()[kSplitTableKind] = table;
    // The loader is given the handle that Table() returns at its start, so the new table must be
    // in place by now.
    StartLoader();
    m_evDone.Lock(INFINITE);
    return 1;
}

void CSplitCache::Reload()
{
    // Starting the loader first empties the preload; a security unfetched before that could take
    // an entry of the earlier load again.
    StartLoader();
    for (const std::shared_ptr<CStk>& stk : m_market.GetStks()) {
        stk->FreePeriodData(PERIOD_MIN5);
        stk->FreePeriodData(PERIOD_DAY);
        stk->SetSplitFetched(false);
    }
}

void CSplitCache::Stop()
{
    m_evStop.SetEvent();
    // Set from the beginning and after each load, so this returns at once when no loader runs.
    m_evDone.Lock(INFINITE);
    JoinLoader();
}

void CSplitCache::JoinLoader()
{
    if (m_loader.joinable()) m_loader.join();
}

void CSplitCache::StartLoader()
{
    // One loader at a time: a running one is stopped before the next starts.
    m_evStop.SetEvent();
    JoinLoader();
    // A stop requested while no loader ran is still set here and would end the new load after its
    // first key.
    m_evStop.ResetEvent();
    m_evDone.ResetEvent();
    {
        // A load is started because the table may have changed: what an earlier one read and
        // no security took is not handed out any more.
        std::lock_guard guard(m_lock);
        m_preload.clear();
        m_taken.clear();
    }
    try {
        m_loader = std::thread([this, table = Table()] { LoadAll(table); });
    } catch (const std::system_error&) {
        // Without a thread nobody else would set the event and Open would wait forever. Securities
        // then read their keys themselves.
        m_evDone.SetEvent();
    }
}

void CSplitCache::LoadAll(std::shared_ptr<stg::CStorage> table)
{
    if (!table) {
        m_evDone.SetEvent();
        return;
    }
    std::vector<stg::struKeyEntry> directory;
    table->GetDirectory(directory);
    for (const stg::struKeyEntry& entry : directory) {
        // The length is bounded by the field, as a name that fills it has no terminator.
        const std::string key(entry.szName, strnlen(entry.szName, sizeof(entry.szName)));
        if (!key.empty()) {
            // The table is read outside the lock, so securities can fetch while the loader works.
            if (Entry records = ReadKey(*table, key)) {
                std::lock_guard guard(m_lock);
                // A security may have read this key itself during the read above; its list is in
                // place, and an entry kept here could be handed out later although outdated.
                if (!m_taken.count(key)) m_preload[key] = std::move(records);
            }
        }
        // Stopping is possible only between keys, and a stopped load does not set the finished
        // flag.
        if (m_evStop.Lock(0)) {
            m_evStop.ResetEvent();
            m_evDone.SetEvent();
            return;
        }
    }
    {
        std::lock_guard guard(m_lock);
        m_bFinished = true;
        m_taken.clear();
    }
    m_evDone.SetEvent();
}

// Null stands for a failed read, a length that is no whole number of records, and no records
// alike; the loader then keeps no entry for the key.
CSplitCache::Entry CSplitCache::ReadKey(stg::CStorage& table, const std::string& key) const
{
    stg::ByteString bytes;
    if (!table.ReadRange(key, bytes, 0, stg::kAllKeys)) return nullptr;
    std::vector<tagSPLITDATA> records = DecodeRecords(bytes.data(), bytes.size());
    if (records.empty()) return nullptr;
    return std::make_shared<const std::vector<tagSPLITDATA>>(std::move(records));
}

void CSplitCache::FetchSplits(CStk& stk)
{
    if (stk.IsSplitFetched()) return;
    const std::shared_ptr<stg::CStorage> table = Table();
    // The security stays unfetched, so a later call can succeed once a table is there.
    if (!table) return;
    const std::string key = StoredKey(stk);
    std::lock_guard guard(m_lock);
    // Another thread may have fetched the list while this one waited: a second fetch would
    // replace the list under that thread's readers.
    if (stk.IsSplitFetched()) return;
    Entry records;
    const auto found = m_preload.find(key);
    if (found != m_preload.end()) {
        records = std::move(found->second);
        m_preload.erase(found);
    } else {
        // The lock is held from here through the read, so the loader sees the key as taken before
        // it can store its own copy.
        m_taken.insert(key);
        records = ReadKey(*table, key);
    }
    if (records) stk.SetSplits(*records);
    // Set after the list, because readers test the flag without this lock. It is set for a key
    // without records too, which saves reading the table at each call.
    stk.SetSplitFetched(true);
}

bool CSplitCache::SaveSplits(const CStk& stk)
{
    const std::shared_ptr<stg::CStorage> table = Table();
    if (!table) return false;  // a market without an ex-rights table keeps its edits in memory
    const bool saved = table->IsOpen() && WriteSplits(*table, stk);
    // One message until a save succeeds again, so an import of many records shows it once.
    if (saved)
        m_bSaveFailShown.store(false);
    else if (!m_bSaveFailShown.exchange(true))
        ShowFileRWError(CException(), kSplitTableFile, FALSE);
    return saved;
}

bool CSplitCache::WriteSplits(stg::CStorage& table, const CStk& stk)
{
    const std::string key = StoredKey(stk);
    const CStk::SplitList splits = stk.GetSplits();
    std::vector<tagSPLIT_RECORD> wanted;
    // The list is newest first and the table oldest first, hence the reverse walk.
    for (auto it = splits->rbegin(); it != splits->rend(); ++it) wanted.push_back(EncodeRecord(*it));

    // Held to the end, so FetchSplits cannot read the key between the deletions and the write.
    std::lock_guard guard(m_lock);
    stg::ByteString stored;
    table.ReadRange(key, stored, 0, stg::kAllKeys);
    // Records whose time is no longer listed go first; the others are replaced by key.
    for (size_t at = 0; at + sizeof(tagSPLIT_RECORD) <= stored.size(); at += sizeof(tagSPLIT_RECORD)) {
        ULONGLONG time;
        // The time is the first field of a stored record. With T1, T2, T3 stored and T1, T3, T4
        // wanted, only T2 is deleted here.
        std::memcpy(&time, stored.data() + at, sizeof time);
        bool listed = false;
        for (const tagSPLIT_RECORD& record : wanted) listed = listed || record.time == time;
        if (!listed && !table.DeleteRange(key, time, time, false)) return false;
    }
    bool written = true;
    // An emptied list has nothing to write; the loop above has already deleted its records.
    if (!wanted.empty()) {
        const DWORD length = static_cast<DWORD>(wanted.size() * sizeof(tagSPLIT_RECORD));
        written = table.Write(key, 0, reinterpret_cast<const BYTE*>(wanted.data()), length, false, true)
                  != stg::EWriteResult::failed;
    }
    table.Commit(true, true);
    // The preloaded entry was read before this write, so a later fetch must go to the table.
    m_preload.erase(key);
    return written;
}

std::vector<tagSPLITDATA> CSplitCache::DecodeRecords(const BYTE* data, size_t length)
{
    std::vector<tagSPLITDATA> records;
    if (!data || length == 0 || length % sizeof(tagSPLIT_RECORD) != 0) return records;
    const size_t count = length / sizeof(tagSPLIT_RECORD);
    records.reserve(count);
    // Walks backwards to turn the stored order into newest first; the index is tested before it is
    // decremented, so it ends at 0 without wrapping.
    for (size_t i = count; i-- > 0;) {
        tagSPLIT_RECORD stored;
        std::memcpy(&stored, data + i * sizeof(tagSPLIT_RECORD), sizeof stored);
        tagSPLITDATA split{};
        split.time = static_cast<time32_t>((stored.time - stg::kEpochStamp) / stg::kMicrosecondsPerSecond);
        split.fBonusShares = static_cast<float>(stored.nBonusShares) * kBonusScale;
        split.fEmployeeShares = static_cast<float>(stored.nEmployeeShares) * kEmployeeScale;
        split.fSubscriptionPrice = static_cast<float>(stored.nSubscriptionPrice) * kPriceScale;
        split.fCashDividend = static_cast<float>(stored.nCashDividend) * kCashScale;
        records.push_back(split);
    }
    return records;
}

tagSPLIT_RECORD CSplitCache::EncodeRecord(const tagSPLITDATA& split)
{
    tagSPLIT_RECORD stored{};
    // Seconds since 1970 become microseconds on the storage engine's scale; DecodeRecords
    // subtracts the same stamp before dividing.
    stored.time = stg::kEpochStamp + static_cast<ULONGLONG>(static_cast<LONGLONG>(split.time)) * stg::kMicrosecondsPerSecond;
    stored.nBonusShares = ScaleToInt(split.fBonusShares, kBonusScale);
    stored.nEmployeeShares = ScaleToInt(split.fEmployeeShares, kEmployeeScale);
    stored.nSubscriptionPrice = ScaleToInt(split.fSubscriptionPrice, kPriceScale);
    stored.nCashDividend = ScaleToInt(split.fCashDividend, kCashScale);
    return stored;
}

void GetSplitCache(CStk& stk)
{
    CStkMarketBase* market = stk.GetMarket();
    if (CSplitCache* cache = market ? market->GetSplitCache() : nullptr) cache->FetchSplits(stk);
}
