// CTickStore: day files, ticks coming in, the writer's work and clearing. Loading and the
// conversions are in TickStoreLoad.cpp, the side files in TickStoreSideFiles.cpp.
#include "history/TickStore.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "BaseObject/MktClassCfg.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/TradeDayTime.h"
#include "foundation/DebugOutput.h"
#include "foundation/MyCriticalSection.h"
#include "history/HisStorageKinds.h"
#include "history/TickWriter.h"
#include "platform/base/File.h"
#include "platform/base/PathMap.h"
#include "storage/ChangeStamp.h"
#include "storage/TSStorage.h"

namespace fs = std::filesystem;

namespace {

// Takes in a market's ticks, moves them into dated day files and clears them again. Single ticks
// wait in their security's pending list, whole blocks in m_pending with their order kept in
// m_queue; FlushQueue writes the blocks and WriteStkCaches the pending lists. Both note the files
// they touch in m_written, which CommitWritten empties and commits. The store mutex is not
// recursive: CommitWritten and CloseUnusedDays take it themselves and must be called without it,
// while OpenDayFile, GetStorage, WritePendingOf and ClearStk rely on the caller holding it.
constexpr size_t kDayFileTitleLength = 12;  // "tick" and yyyymmdd
constexpr size_t kUndatedTitleLength = 4;   // "tick"
constexpr ULONGLONG kMicroseconds = stg::kMicrosecondsPerSecond;
// A quote or session time before this is no day: a zero quote time, or a session built for the
// date 0 of security files that never saw a quote.
constexpr time32_t kFirstDayTime = 86400;

// The names of the day files in a folder ("tick*.qdb", any case), as they are on disk.
std::vector<fs::path> ListDayFiles(const std::string& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(MapPath(folder), ec)) {
        const std::string name = entry.path().filename().string();
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // The lower-case copy serves the comparison alone; the path is returned with its spelling
        // on disk, so that it can be removed on a case-sensitive file system.
        if (lower.size() >= 8 && lower.starts_with("tick") && lower.ends_with(".qdb")) files.push_back(entry.path());
    }
    return files;
}

// Gives -1 unless the whole text is one number: "20240105" gives 20240105, "2024010x" stops early
// and gives -1. Whether the number is a real calendar day is not checked.
int ParseDate(std::string_view digits)
{
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : -1;
}

}  // namespace

CTickStore::CTickStore(CStkMarket& market, CTickWriter& writer, std::string marketFolder)
    : m_market(market), m_writer(writer), m_strFolder(std::move(marketFolder))
{
    // No separator is put between the two parts, so the data folder has to end with its own.
    if (m_strFolder.empty()) m_strFolder = m_market.GetStore().GetDataFolder() + m_market.GetMarketCode();
}

CTickStore::~CTickStore() = default;

// ---- keys and dates

ULONGLONG CTickStore::TimeToKey(time32_t t, int zoneHours)
{
    // Widened to 64 bits before the zone is added. For t = 0 in zone 8 the local value is 28800
    // seconds, and the key is kEpochStamp plus 28800 * kMicroseconds.
    const LONGLONG local = static_cast<LONGLONG>(t) + static_cast<LONGLONG>(zoneHours) * 3600;
    return stg::kEpochStamp + static_cast<ULONGLONG>(local) * kMicroseconds;
}

time32_t CTickStore::KeyToTime(ULONGLONG key, int zoneHours)
{
    // The exact reverse of TimeToKey. The arithmetic is unsigned, so a key below the epoch stamp
    // plus the zone would wrap to a huge number; callers sort out the key 0 beforehand.
    const ULONGLONG zone = static_cast<ULONGLONG>(static_cast<LONGLONG>(zoneHours) * 3600) * kMicroseconds;
    return static_cast<time32_t>((key - stg::kEpochStamp - zone) / kMicroseconds);
}

bool CTickStore::HasConfig() const
{
    return m_market.GetConfig() != nullptr;
}

int CTickStore::DateOf(time32_t t)
{
    // The zone is added first and the sum broken down as UTC, which yields local calendar fields
    // whatever zone the process runs in. 1700000000 is 22:13:20 on 14 November 2023 in UTC; in
    // zone 8 it becomes 20231115.
    const std::time_t local = static_cast<std::time_t>(t) + GetTimeZoneHours() * 3600;
    std::tm tm{};
    if (!gmtime_r(&local, &tm)) return 0;
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

bool CTickStore::HasQuoteDay(const CStk& stk)
{
    return stk.CopyReport().time >= kFirstDayTime;
}

int CTickStore::GetTradeDate(const CStk& stk) const
{
    if (!HasConfig()) return 0;
    // Before its first quote a security's ticks (an index's back-fill) belong to its trading day,
    // and before its session has a day (security files that never saw a quote hold sessions of
    // 1970) to the market's.
    time32_t t = stk.CopyReport().time;
    if (t < kFirstDayTime) t = GetStkTradeDate(stk);
    if (t < kFirstDayTime) t = m_market.GetTradeDate();
    // When the market's time is no day either, the result is still a date such as 19700101,
    // distinct from the 0 that stands for a market without configuration.
    return DateOf(t);
}

// Labels have to differ within their first 23 characters, since everything filed, queued or
// cleared for a security is found by this key.
CTickStore::TickKey CTickStore::MakeKey(const CStk& stk)
{
    std::string label = stk.GetStkLabel();
    if (label.size() > kTickKeyBytes - 1) label.resize(kTickKeyBytes - 1);
    return label;
}

// Includes the fallback dates of securities without a quote, so their day files count as in use.
// CollectKnownDates leaves those out, because a guessed date must not decide which files are old.
std::set<int> CTickStore::CollectTradeDates() const
{
    std::set<int> dates;
    for (const StkHandle& stk : m_market.GetStks()) dates.insert(GetTradeDate(*stk));
    return dates;
}

CTickStore::tagKNOWN_DATES CTickStore::CollectKnownDates() const
{
    tagKNOWN_DATES known;
    for (const StkHandle& stk : m_market.GetStks())
        if (HasQuoteDay(*stk)) known.quoted.insert(GetTradeDate(*stk));
    known.marketDate = DateOf(m_market.GetTradeDate());
    return known;
}

// ---- day files

std::string CTickStore::GetDayFilePath(int date) const
{
    return m_strFolder + (date == 0 ? "\\tick.qdb" : "\\tick" + std::to_string(date) + ".qdb");
}

std::shared_ptr<stg::CStorage> CTickStore::OpenDayFile(int date)
{
    const std::string code = m_market.GetMarketCode();
    auto file = std::make_shared<stg::CTSStorage>();
    const DWORD keep = static_cast<DWORD>(GetHisKeepDays(kTickStorageKind, code.c_str()));
    if (!file->Open(GetDayFilePath(date), code, kTickStorageKind, keep, false, true)) {
        // Nothing is filed: the ticks stay pending or queued until a later pass opens the file.
        OutputDebugLine("error CTickStore: the day file " + GetDayFilePath(date) + " does not open.");
        return nullptr;
    }
    // Entered only after a successful open, so a failed file leaves no entry and the next
    // GetStorage call with create tries again. The caller holds m_lock.
    m_files[date] = file;
    return file;
}

std::shared_ptr<stg::CStorage> CTickStore::GetStorage(int date, bool create)
{
    const auto found = m_files.find(date);
    if (found != m_files.end()) return found->second;
    if (create) return OpenDayFile(date);
    // The map is sorted by date, so begin() is the earliest file. With files for 20240104 and
    // 20240105, a request for 20240103 gets the 20240104 file and one for 20240106 gets none.
    if (m_files.empty() || date >= m_files.begin()->first) return nullptr;
    return m_files.begin()->second;
}

void CTickStore::RegisterWithWriter()
{
    m_writer.RegisterMarket(m_market);
}

// The result is true even when a day file does not open; such a file is asked for again when ticks
// are to be written. The order matters: LoadResend needs the outcome of LoadCache, and the writer
// hears of the market only after both have run.
bool CTickStore::Open()
{
    {
        std::lock_guard guard(m_lock);
        if (!HasConfig()) {
            OpenDayFile(0);
        } else {
            // With a configuration only files already on disk are opened here; a new day's file
            // comes into being when the first ticks are written to it.
            for (int date : CollectTradeDates())
                if (!m_files.count(date) && fs::exists(MapPath(GetDayFilePath(date)))) OpenDayFile(date);
        }
    }
    if (HasConfig()) DeleteStaleFiles(CollectKnownDates());
    const bool loaded = LoadCache();
    LoadResend(loaded);
    RegisterWithWriter();
    return true;
}

void CTickStore::OpenDay(int date)
{
    bool opened = false;
    {
        std::lock_guard guard(m_lock);
        // A file that is already open is left alone, since opening it again would replace the
        // object in the map that others may still hold. The cache is read back only when this call
        // opened the file.
        if (!m_files.count(date) && fs::exists(MapPath(GetDayFilePath(date)))) opened = OpenDayFile(date) != nullptr;
    }
    if (opened) LoadCache();
    RegisterWithWriter();
}

bool CTickStore::IsStaleDayFile(const std::string& title, const tagKNOWN_DATES& known)
{
    if (title.size() <= kUndatedTitleLength) return false;
    // Without a quoted day nothing tells an old file from the day's own (a crash before the
    // security files were ever written with quotes).
    if (known.quoted.empty()) return false;
    // Any title longer than "tick" but not 12 characters long counts as misnamed, for example
    // "tick2024".
    if (title.size() != kDayFileTitleLength) return true;
    const int date = ParseDate(std::string_view(title).substr(kUndatedTitleLength));
    // With quoted days 20240104 and 20240105 and the market on 20240105, the file of 20240103 is
    // stale, while that of 20240108 is newer than the last quoted day and stays.
    if (date < 0) return true;
    // A file newer than every quoted day is a day the security files have not seen yet: the
    // files are written at exit, so after a crash the day's own file is such a one.
    return date < *known.quoted.rbegin() && !known.quoted.count(date) && date != known.marketDate;
}

void CTickStore::DeleteStaleFiles(const tagKNOWN_DATES& known)
{
    std::vector<fs::path> stale;
    for (const fs::path& file : ListDayFiles(m_strFolder))
        if (IsStaleDayFile(file.stem().string(), known)) stale.push_back(file);
    std::error_code ec;
    // Removal starts after the folder walk has ended, so the iterator never runs over a changing
    // folder. A file that cannot be removed is passed over and the rest still go.
    for (const fs::path& file : stale) fs::remove(file, ec);
}

void CTickStore::CloseUnusedDays()
{
    if (!HasConfig()) return;
    std::lock_guard guard(m_lock);
    // The set is built under the same lock as the removal. A market without securities gives an
    // empty set, and then all open day files go.
    const std::set<int> dates = CollectTradeDates();
    for (auto it = m_files.begin(); it != m_files.end();) {
        if (dates.count(it->first)) {
            ++it;
            continue;
        }
        // Taken out of m_written first, or the next CommitWritten would commit a file that has
        // just been removed.
        m_written.erase(it->second);
        it->second->Remove();
        it = m_files.erase(it);
    }
}

void CTickStore::CopySessionTicks(BYTE group, int targetDate, int sourceDate)
{
    if (!HasConfig()) return;
    {
        std::lock_guard guard(m_lock);
        for (const StkHandle& stk : m_market.GetStks()) {
            const CMktClassCfg* cls = stk->GetClassInfo();
            if (!cls || cls->m_sessionId != group) continue;
            // The target has to be fetched before the source. If the source date has no open file
            // and lies before the others, GetStorage may answer with the earliest file, which can
            // be the target just opened; the comparison below then skips the copy instead of
            // writing a file onto itself.
            const std::shared_ptr<stg::CStorage> target = GetStorage(targetDate, true);
            const std::shared_ptr<stg::CStorage> source = GetStorage(sourceDate, false);
            if (target && source && target != source) {
                const TickKey key = MakeKey(*stk);
                const TickList records = ReadAll(*source, key);
                if (!records.empty()) WriteRecords(*target, key, records);
                m_written.insert(target);
            }
            // Bars built from the ticks of the former date are dropped for each security of the
            // group, even when nothing was copied.
            stk->FreePeriodData(PERIOD_MIN5);
            stk->FreePeriodData(PERIOD_DAY);
        }
    }
    // The copy is committed before CloseUnusedDays may remove the source file.
    CommitWritten();
    CloseUnusedDays();
}

TickList CTickStore::ReadAll(stg::CStorage& file, const TickKey& key)
{
    stg::ByteString bytes;
    // A failed read and a key without ticks both give an empty list, so callers cannot tell them
    // apart.
    if (!file.ReadRange(key, bytes, 0, stg::kAllKeys)) return {};
    // The integer division ignores a trailing piece shorter than one record.
    TickList records(bytes.size() / sizeof(stg::struTICK));
    if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(stg::struTICK));
    return records;
}

// An empty list counts as written without touching the file. The list must be in key order and may
// carry the range markers that MergeTicks adds.
bool CTickStore::WriteRecords(stg::CStorage& file, const TickKey& key, const TickList& records)
{
    if (records.empty()) return true;
    const auto* bytes = reinterpret_cast<const BYTE*>(records.data());
    const auto length = static_cast<DWORD>(records.size() * sizeof(stg::struTICK));
    return file.Write(key, 0, bytes, length, false, true) != stg::EWriteResult::failed;
}

// ---- ticks coming in

bool CTickStore::AppendTick(const StkHandle& stk, const stg::struTICK& tick)
{
    CMyCriticalSection guard(stk->GetTickLock());
    std::vector<stg::struTICK>& pending = stk->GetTickSummary();
    if (!pending.empty()) {
        const stg::struTICK& last = pending.back();
        const auto key = static_cast<ULONGLONG>(tick.key), lastKey = static_cast<ULONGLONG>(last.key);
        // Volume is cumulative over the day, so it may not fall: after a tick with volume 500, one
        // with 400 is refused. A tick with the same key passes if its price or volume differs.
        if (key < lastKey || tick.volume < last.volume) return false;
        if (key == lastKey && tick.price == last.price && tick.volume == last.volume) return false;
    }
    pending.push_back(tick);
    // This key outlives the pending list: WritePendingOf removes the ticks but leaves it, so
    // GetLastTickTime can still answer without reading the file.
    stk->LastPendingTickKey() = static_cast<ULONGLONG>(tick.key);
    tagSTK_REPORT& report = stk->GetReport();
    report.fTickCount += 1;
    report.fVolumePerTick = report.fVolume / report.fTickCount;
    return true;
}

void CTickStore::QueueTicks(const StkHandle& stk, TickListPtr block)
{
    if (!stk || !block) return;
    {
        std::lock_guard guard(m_lock);
        const TickKey key = MakeKey(*stk);
        tagPENDING_ENTRY& entry = m_pending[key];
        // A new entry starts with an empty weak pointer, which counts as expired, so this also
        // fills in the security the first time.
        if (entry.stk.expired()) entry.stk = stk;
        // Queue and blocks move in step: each queued key stands for one block in that key's entry,
        // oldest first. The block is shared, so the caller must not change it afterwards.
        m_queue.push_back(key);
        entry.blocks.push_back(std::move(block));
        CMyCriticalSection tickGuard(stk->GetTickLock());
        // A block may insert or replace ticks anywhere in the day, so the loaded list no longer
        // describes the truth. Emptying it forces the next LoadTicks to rebuild.
        stk->GetTickLoaded().clear();
    }
    m_writer.SignalData();
}

void CTickStore::LoadTicksEx(const StkHandle& stk, TickList records)
{
    QueueTicks(stk, std::make_shared<TickList>(std::move(records)));
}

// ---- the writer's work

void CTickStore::DropQueueHead()
{
    // Copied, because the erase below destroys the element. The queue must not be empty and m_lock
    // must be held.
    const TickKey key = m_queue.front();
    m_queue.erase(m_queue.begin());
    const auto found = m_pending.find(key);
    if (found == m_pending.end()) return;
    tagPENDING_ENTRY& entry = found->second;
    if (!entry.blocks.empty()) entry.blocks.erase(entry.blocks.begin());
    // An entry with a list in flight is kept even without blocks, since readers take the
    // security's ticks from that list.
    if (entry.blocks.empty() && !entry.inFlight) m_pending.erase(found);
}

bool CTickStore::WritePendingOf(CStk& stk, stg::CStorage& file, const TickKey& key)
{
    TickList taken;
    {
        CMyCriticalSection guard(stk.GetTickLock());
        // Copied rather than moved out, so the ticks stay pending until they are written and a
        // failed write loses nothing. The tick lock is free during the write, so AppendTick can go
        // on.
        taken = stk.GetTickSummary();
    }
    if (taken.empty()) return true;
    if (!WriteRecords(file, key, taken)) return false;
    // Ticks appended meanwhile went after the written ones.
    CMyCriticalSection guard(stk.GetTickLock());
    std::vector<stg::struTICK>& pending = stk.GetTickSummary();
    // If 5 ticks were taken and 2 arrived during the write, the first 5 of 7 go and 2 remain. The
    // minimum covers a list that became shorter in the meantime.
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(std::min(taken.size(), pending.size())));
    return true;
}

void CTickStore::ReportTotals(const StkHandle& stk, const TickList& merged)
{
    if (merged.empty()) return;
    tagTICK_TOTAL total;
    total.stk = stk;
    total.volume = merged.back().volume;
    // Volumes are cumulative, so the last tick's own volume is a difference: 900 followed by 1000
    // gives 100. A single tick counts in full.
    const ULONGLONG before = merged.size() > 1 ? merged[merged.size() - 2].volume : 0;
    total.lastVolume = static_cast<int>(static_cast<UINT>(total.volume - before));
    total.count = static_cast<int>(merged.size());
    total.mask = GetUpDownMask(*stk, merged);
    m_writer.AddTotal(std::move(total));
}

bool CTickStore::Flush()
{
    const bool flushed = FlushQueue();
    // Runs after a failure too, so blocks written before the failing one are committed.
    CommitWritten();
    return flushed;
}

void CTickStore::CommitWritten()
{
    std::set<std::shared_ptr<stg::CStorage>> written;
    {
        std::lock_guard guard(m_lock);
        // Swapping the set out lets the commits run without m_lock, and the shared pointers keep
        // the files alive even if the map drops them.
        written.swap(m_written);
    }
    for (const std::shared_ptr<stg::CStorage>& file : written) file->Commit(true, true);
}

// Handles the queue's head until the queue is empty, a step fails or a stop is requested. A stop
// ends it between two blocks and still gives true, although blocks may be left.
bool CTickStore::FlushQueue()
{
    std::unique_lock guard(m_lock);
    while (!m_writer.IsStopRequested() && !m_queue.empty()) {
        const TickKey key = m_queue.front();
        const auto found = m_pending.find(key);
        const StkHandle stk = found != m_pending.end() ? found->second.stk.lock() : nullptr;
        if (!stk || found->second.blocks.empty()) {
            // The security is gone (or the entry went with a clear): its block has no owner.
            DropQueueHead();
            continue;
        }
        const std::shared_ptr<stg::CStorage> file = GetStorage(GetTradeDate(*stk), true);
        if (!file) return false;
        m_written.insert(file);
        // Pending ticks go to the file first, so that the ReadAll below sees them and the block is
        // merged around them.
        if (!WritePendingOf(*stk, *file, key)) return false;

        tagPENDING_ENTRY& entry = found->second;
        TickList writeSet = *entry.blocks.front();  // the caller's block stays as handed over
        auto merged = std::make_shared<TickList>();
        // Afterwards writeSet holds what must be written, markers included, and merged holds the
        // key's whole list.
        MergeTicks(ReadAll(*file, key), writeSet, *merged);
        // While the file is written without m_lock, LoadTicks and GetLastTickTime use this list
        // instead of the half-written file.
        entry.inFlight = merged;

        // The block stays queued until it is on disk: a failed write is tried again.
        guard.unlock();
        const bool written = WriteRecords(*file, key, writeSet);
        if (written) ReportTotals(stk, *merged);
        guard.lock();
        // Looked up again, because the entry may have been erased while the lock was free and the
        // earlier iterator would then be invalid.
        const auto again = m_pending.find(key);
        if (again != m_pending.end()) again->second.inFlight.reset();
        if (!written) {
            OutputDebugLine("error CTickStore::Flush: ticks of " + key + " were not written.");
            return false;
        }
        // The head is dropped only if it still has this key; after a clear another security's
        // block could be standing there.
        if (!m_queue.empty() && m_queue.front() == key) DropQueueHead();
    }
    return true;
}

void CTickStore::WriteStkCaches(const StkArray& stks)
{
    for (const StkHandle& stk : stks) {
        if (m_writer.IsStopRequested()) return;
        // A security whose ticks an earlier request wrote waits for nothing (requests pile up
        // while the writer is busy, each naming every security that was due).
        {
            // This scope ends before m_lock is taken; holding the tick lock across it would
            // reverse the lock order and could deadlock with LoadTicks.
            CMyCriticalSection tickGuard(stk->GetTickLock());
            if (stk->GetTickSummary().empty()) continue;
        }
        // Readers and clears wait for the ticks on their way to the file; the driver's new ticks
        // need only the security's tick lock, so they do not wait for the disk.
        std::lock_guard guard(m_lock);
        if (const std::shared_ptr<stg::CStorage> file = GetStorage(GetTradeDate(*stk), true)) {
            m_written.insert(file);
            // The result is not needed here: ticks that fail to be written stay pending and are
            // picked up by a later pass.
            WritePendingOf(*stk, *file, MakeKey(*stk));
        }
    }
    CommitWritten();
}

// ---- clearing

void CTickStore::ClearStk(const StkHandle& stk)
{
    const TickKey key = MakeKey(*stk);
    // Queue and entry are cleared together, or leftover keys would stand for blocks that no longer
    // exist.
    if (m_pending.erase(key)) m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), key), m_queue.end());
    CMyCriticalSection guard(stk->GetTickLock());
    stk->GetTickSummary().clear();
    stk->GetTickLoaded().clear();
    // With 0 here GetLastTickTime falls back to the day file, whose records this method does not
    // touch.
    stk->LastPendingTickKey() = 0;
}

void CTickStore::ClearStks(const StkArray& stks)
{
    std::lock_guard guard(m_lock);
    for (const StkHandle& stk : stks) ClearStk(stk);
}

void CTickStore::DeleteStkTicks(const StkHandle& stk)
{
    std::lock_guard guard(m_lock);
    ClearStk(stk);
    if (const std::shared_ptr<stg::CStorage> file = GetStorage(GetTradeDate(*stk), false)) file->DeleteKey(MakeKey(*stk));
}

void CTickStore::ResetAll()
{
    std::lock_guard guard(m_lock);
    m_pending.clear();
    m_queue.clear();
    for (const StkHandle& stk : m_market.GetStks()) {
        CMyCriticalSection tickGuard(stk->GetTickLock());
        stk->GetTickSummary().clear();
        stk->GetTickLoaded().clear();
        stk->LastPendingTickKey() = 0;
    }
    // Open files are removed through their storage objects before the map lets go of them; the
    // folder pass at the end catches day files that were never opened.
    for (auto& [date, file] : m_files) file->Remove();
    m_files.clear();
    m_written.clear();
    CFile::Remove(GetSideFilePath(kTickResendFile));
    tagDRV_FEED_STATE& feed = m_market.m_feedState;
    feed.bBackfilling = 0;
    feed.tBackfillWatch = 0;
    feed.nBackfillDate = 0;
    feed.nBackfillTime = 0;
    std::error_code ec;
    // Both folders may be the same one; the second pass then finds nothing left to delete.
    for (const std::string& folder : {m_strFolder, m_market.GetStore().GetDataFolder() + m_market.GetMarketCode()})
        for (const fs::path& file : ListDayFiles(folder)) fs::remove(file, ec);
}
