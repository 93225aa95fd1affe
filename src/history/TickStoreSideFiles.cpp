// CTickStore: the side files tick.cache and tick.resend (layout in TickSideFiles.h). A file that
// is damaged is reported with its path and set aside as ".err"; nothing is taken from it.
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/TradeSession.h"
#include "foundation/FileMessages.h"
#include "foundation/MyCriticalSection.h"
#include "foundation/SetAsideFile.h"
#include "foundation/WholeFile.h"
#include "history/TickSideFiles.h"
#include "history/TickStore.h"
#include "platform/base/File.h"
#include "platform/base/PathMap.h"
#include "platform/sys/UiService.h"
#include "storage/ChangeStamp.h"
#include "storage/Crc32.h"

namespace fs = std::filesystem;

namespace {

using stg::struTICK;

// In seconds; IsInTradingDay multiplies it up to the microsecond scale of the tick keys before
// subtracting it.
constexpr ULONGLONG kWindowLead = 5 * 60;  // cached ticks may start this long before the session
constexpr size_t kMaxSideFileBytes = size_t{1} << 30;  // a day's back-fill of every security fits

// Copies the object's own bytes, so the file carries the machine's byte order and T must be
// trivially copyable. CBodyReader::Read takes the same bytes back, so a type changed here must
// change there too.
template <class T>
void Append(std::string& out, T value)
{
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The field has a fixed width: a longer key is cut to kTickKeyBytes - 1 characters and a shorter
// one is padded with zeros, so at least one zero ends it. The replaced span and the inserted text
// have equal length, which keeps the field's size.
void AppendKey(std::string& out, const std::string& key)
{
    std::string field(kTickKeyBytes, '\0');
    field.replace(0, std::min(key.size(), kTickKeyBytes - 1), key, 0, kTickKeyBytes - 1);
    out += field;
}

// Count first, then the records as raw memory; the layout of struTICK is therefore part of the
// file format.
void AppendRecords(std::string& out, const TickList& records)
{
    Append<LONG>(out, static_cast<LONG>(records.size()));
    out.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(struTICK));
}

// Overwrites bytes that already exist and does not grow the string, so offset plus the value's
// size must lie within it.
template <class T>
void PutAt(std::string& out, size_t offset, T value)
{
    std::memcpy(out.data() + offset, &value, sizeof value);
}

// A body parsed with its bounds checked: every count and length stays inside it.
class CBodyReader {
public:
    // Keeps a reference, so the body must outlive the reader. The start must not lie past the
    // body's end: the bounds checks subtract m_at from the size, and that difference would wrap
    // around.
    CBodyReader(const std::string& body, size_t at) : m_body(body), m_at(at) {}

    template <class T>
    bool Read(T& value)
    {
        if (m_body.size() - m_at < sizeof value) return false;
        std::memcpy(&value, m_body.data() + m_at, sizeof value);
        m_at += sizeof value;
        return true;
    }
    bool ReadKey(size_t length, std::string& key)
    {
        if (m_body.size() - m_at < length) return false;
        const char* field = m_body.data() + m_at;
        // The text ends at the first zero or after kTickKeyBytes - 1 characters, but the position
        // moves on by the whole stored length. A file with another key width thus stays in step.
        key.assign(field, strnlen(field, std::min(length, kTickKeyBytes - 1)));
        m_at += length;
        return true;
    }
    bool ReadRecords(LONG n, TickList& records)
    {
        // Dividing the remaining bytes by the record size, instead of multiplying n, means a huge
        // count cannot overflow its way past the check.
        if (n < 0 || static_cast<size_t>(n) > (m_body.size() - m_at) / sizeof(struTICK)) return false;
        records.resize(static_cast<size_t>(n));
        std::memcpy(records.data(), m_body.data() + m_at, records.size() * sizeof(struTICK));
        m_at += records.size() * sizeof(struTICK);
        return true;
    }
    bool AtEnd() const { return m_at == m_body.size(); }

private:
    const std::string& m_body;
    size_t m_at;
};

// One key with its run of ticks. The same key may occur in several groups, since SaveResend writes
// one for each queued block.
struct tagSIDE_GROUP {
    std::string key;
    TickList records;
};

// N groups of key, count and records; false when one runs past the body.
bool ReadGroups(CBodyReader& reader, LONG count, LONG keyLength, std::vector<tagSIDE_GROUP>& groups)
{
    // A negative length cast to size_t would become enormous, and a zero length would leave no key
    // to read.
    if (count < 0 || keyLength < 1) return false;
    for (LONG g = 0; g < count; ++g) {
        tagSIDE_GROUP group;
        LONG n = 0;
        if (!reader.ReadKey(static_cast<size_t>(keyLength), group.key) || !reader.Read(n)) return false;
        // A negative count is read as an empty group, which both loaders skip, and not as a
        // damaged file.
        if (!reader.ReadRecords(std::max<LONG>(n, 0), group.records)) return false;
        groups.push_back(std::move(group));
    }
    return true;
}

// When no set-aside copy results, the file is removed instead, so that the next load does not meet
// it again.
void SetAside(const std::string& path)
{
    if (SetAsideFile(path).empty()) CFile::Remove(path);
}

void ReportDamaged(const std::string& path, const char* text)
{
    AfxMessageBox(path + text);
    SetAside(path);
}

// The body after the checks every side file gets; empty with the file set aside when damaged.
std::optional<std::string> CheckedBody(const std::string& path, const std::string& bytes)
{
    // The least a body can hold is everything up to and including the key length. This also makes
    // the checksum read and the subtractions below stay in range.
    if (bytes.size() < kSideFileHeadBytes + kSideBodyKeyLengthOffset + sizeof(LONG)) {
        ReportDamaged(path, kSideFileIncomplete);
        return std::nullopt;
    }
    std::string body = bytes.substr(kSideFileHeadBytes);
    UINT crc = 0;
    std::memcpy(&crc, body.data(), sizeof crc);
    // The checksum covers the body from the count to the end, leaving out its own field.
    if (crc != stg::Crc32(body.data() + kSideBodyCountOffset, body.size() - kSideBodyCountOffset)) {
        ReportDamaged(path, kSideFileCrcError);
        return std::nullopt;
    }
    return body;
}

// Takes the body by value because it fills in the two fields NewBody left as zeros. Callers learn
// the count only after appending all groups, so it is handed in last.
bool WriteSideFile(const std::string& path, LONG type, UINT version, std::string body, LONG count)
{
    PutAt<LONG>(body, kSideBodyCountOffset, count);
    // Must follow the count, which lies inside the summed range; any later change to the body
    // would make CheckedBody refuse the file.
    PutAt<UINT>(body, 0, stg::Crc32(body.data() + kSideBodyCountOffset, body.size() - kSideBodyCountOffset));
    std::string bytes;
    Append(bytes, type);
    Append(bytes, version);
    bytes += body;
    // A failure to create the folder is not examined here; it shows up as a failed write just
    // below.
    std::error_code ec;
    fs::create_directories(fs::path(MapPath(path)).parent_path(), ec);
    if (WriteWholeFile(path, bytes)) return true;
    AfxMessageBox(FileRWErrorText(path, FALSE));
    return false;
}

// Checksum and count start as zeros and the key length follows them. Callers append their own
// fields after that, in the order the loaders read them.
std::string NewBody()
{
    std::string body(kSideBodyKeyLengthOffset, '\0');
    Append<LONG>(body, static_cast<LONG>(kTickKeyBytes));
    return body;
}

// The word at offset 8 of report.dat; none when it is missing or short.
std::optional<UINT> ReadReportStamp(const std::string& path)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes) || bytes.size() < kReportStampOffset + sizeof(UINT)) return std::nullopt;
    UINT stamp = 0;
    std::memcpy(&stamp, bytes.data() + kReportStampOffset, sizeof stamp);
    return stamp;
}

// The local calendar day a file was last written; 0 when it cannot be had.
int ModifiedDay(const std::string& path)
{
    std::error_code ec;
    const fs::file_time_type written = fs::last_write_time(MapPath(path), ec);
    if (ec) return 0;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(written).time_since_epoch());
    std::tm tm{};
    if (!LocalTime32(static_cast<time32_t>(seconds.count()), &tm)) return 0;
    // Packs the day into one decimal number: 5 March 2024 gives 2024 * 10000 + 3 * 100 + 5 =
    // 20240305.
    return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

// Puts a session time on the scale of the tick keys: whole seconds since the epoch become
// microseconds on top of kEpochStamp.
ULONGLONG WallClockKey(TradeDateTime t)
{
    const auto seconds = t.time_since_epoch().count();
    return stg::kEpochStamp + static_cast<ULONGLONG>(seconds) * stg::kMicrosecondsPerSecond;
}

}  // namespace

std::string CTickStore::GetSideFilePath(const char* name) const
{
    return m_market.GetStore().GetDataFolder() + m_market.GetMarketCode() + "\\" + name;
}

StkHandle CTickStore::FindKeyStk(const std::string& key) const
{
    const std::string code = m_market.GetMarketCode();
    // The key must begin with this market's code and have something after it. With code "AB",
    // "AB12" searches for "12", while "AB" and "CD12" give null.
    if (key.size() <= code.size() || key.compare(0, code.size(), code) != 0) return nullptr;
    return CStkData::SearchStkArray(std::string_view(key).substr(code.size()), m_market.GetStks());
}

// Judges a group by its first record alone, so records must not be empty; both loaders test that
// first. Without a market configuration every group passes, and with one a missing or empty
// session refuses it.
bool CTickStore::IsInTradingDay(CStk& stk, const TickList& records) const
{
    if (!HasConfig()) return true;
    const std::shared_ptr<CTradeSession> session = stk.GetTradeSession(GetTradeDate(stk));
    if (!session) return false;
    std::optional<ULONGLONG> start, end;
    for (const CTradeSession::SessionList& list : session->m_lists)
        for (const CTradeSession::Segment& segment : list.segments) {
            // Start is kept from the first segment and end is overwritten by each one, so the
            // result spans all lists in their stored order, breaks included.
            if (!start) start = WallClockKey(segment.first);
            end = WallClockKey(segment.second);
        }
    if (!start) return false;
    const auto first = static_cast<ULONGLONG>(records.front().key);
    // Both limits are excluded. For a session from 09:00 to 15:00, a first tick at 08:56 passes,
    // while one at exactly 08:55 or 15:00 does not.
    return first > *start - kWindowLead * stg::kMicrosecondsPerSecond && first < *end;
}

bool CTickStore::SaveCache()
{
    std::string body = NewBody();
    LONG count = 0;
    for (const StkHandle& stk : m_market.GetStks()) {
        // Held for this security only, while its pending ticks are tested and copied.
        CMyCriticalSection guard(stk->GetTickLock());
        const TickList& pending = stk->GetTickSummary();
        if (pending.empty()) continue;
        ++count;
        AppendKey(body, MakeKey(*stk));
        AppendRecords(body, pending);
    }
    // Nothing pending counts as success, and a cache file already on disk is left as it is.
    if (count == 0) return true;
    return WriteSideFile(GetSideFilePath(kTickCacheFile), kTickCacheType, kTickCacheVersion, std::move(body), count);
}

bool CTickStore::LoadCache()
{
    const std::string path = GetSideFilePath(kTickCacheFile);
    std::string bytes;
    if (!ReadWholeFile(path, bytes, kMaxSideFileBytes)) return false;
    // A file too short for these two fields skips the block and is refused by CheckedBody.
    if (bytes.size() >= kSideFileHeadBytes) {
        LONG type = 0;
        UINT version = 0;
        std::memcpy(&type, bytes.data(), sizeof type);
        std::memcpy(&version, bytes.data() + sizeof type, sizeof version);
        // Tested before the type, so an older file is dropped without a message, whatever its type
        // says.
        if (version < kTickCacheVersion) {
            CFile::Remove(path);
            return false;
        }
        if (type != kTickCacheType) {
            ReportDamaged(path, kSideFileFormatError);
            return false;
        }
    }
    const std::optional<std::string> body = CheckedBody(path, bytes);
    if (!body) return false;
    CBodyReader reader(*body, kSideBodyCountOffset);
    LONG count = 0, keyLength = 0;
    std::vector<tagSIDE_GROUP> groups;
    // All groups are parsed before any security is touched, so a file that breaks off halfway
    // changes nothing.
    if (!reader.Read(count) || !reader.Read(keyLength) || !ReadGroups(reader, count, keyLength, groups)) {
        ReportDamaged(path, kSideFileIncomplete);
        return false;
    }
    bool taken = false;
    for (tagSIDE_GROUP& group : groups) {
        const StkHandle stk = FindKeyStk(group.key);
        if (group.records.empty() || !stk || !IsInTradingDay(*stk, group.records)) continue;
        CMyCriticalSection guard(stk->GetTickLock());
        // Read before the move on the next line, which empties group.records. That move replaces
        // whatever the security had pending.
        stk->LastPendingTickKey() = static_cast<ULONGLONG>(group.records.back().key);
        stk->GetTickSummary() = std::move(group.records);
        taken = true;
    }
    // The file is used once: it goes even when every group was skipped, and the return value tells
    // whether any was taken.
    CFile::Remove(path);
    return taken;
}

bool CTickStore::SaveResend()
{
    const std::optional<UINT> stamp = ReadReportStamp(GetSideFilePath("report.dat"));
    std::string body = NewBody();
    Append<LONG>(body, m_market.m_feedState.nBackfillDate);
    Append<LONG>(body, m_market.m_feedState.nBackfillTime);
    // Ties the file to the report.dat of this moment; IsResendCurrent compares it on loading.
    Append<UINT>(body, stamp.value_or(0));
    LONG count = 0;
    {
        std::lock_guard guard(m_lock);
        for (const auto& [key, entry] : m_pending)
            for (const TickListPtr& block : entry.blocks) {
                // Counts blocks, not keys: a key with three blocks adds three groups, and
                // ReadGroups depends on that number.
                ++count;
                AppendKey(body, key);
                AppendRecords(body, *block);
            }
    }
    // Minute sections follow the groups and are not in count; LoadResend reads them until the body
    // ends.
    for (const StkHandle& stk : m_market.GetStks()) {
        const std::shared_ptr<std::map<int, float>> prices = stk->GetMinutePrices();
        if (!prices) continue;
        CMyCriticalSection guard(stk->GetTickLock());
        if (prices->empty()) continue;
        AppendKey(body, MakeKey(*stk));
        Append<LONG>(body, static_cast<LONG>(prices->size()));
        for (const auto& [minute, price] : *prices) {
            Append<LONG>(body, minute);
            Append<float>(body, price);
        }
    }
    // Minute prices alone do not cause a file: it takes a back-fill date or at least one queued
    // block.
    if (m_market.m_feedState.nBackfillDate <= 0 && count == 0) return true;
    return WriteSideFile(GetSideFilePath(kTickResendFile), kTickResendType, kTickResendVersion, std::move(body),
                         count);
}

bool CTickStore::IsResendCurrent(UINT version, const tagRESEND_HEAD& fields) const
{
    const std::string report = GetSideFilePath("report.dat");
    if (version < kTickResendStampVersion) {
        const int day = ModifiedDay(report);
        // The zero test keeps two files whose dates cannot be had from passing as written on the
        // same day.
        return day != 0 && day == ModifiedDay(GetSideFilePath(kTickResendFile));
    }
    const std::optional<UINT> stamp = ReadReportStamp(report);
    return stamp && *stamp == fields.stamp;
}

bool CTickStore::LoadResend(bool cacheLoaded)
{
    const std::string path = GetSideFilePath(kTickResendFile);
    std::string bytes;
    if (!ReadWholeFile(path, bytes, kMaxSideFileBytes)) return false;
    // Stays 0 for a file shorter than the head, which CheckedBody then refuses before the version
    // is used again.
    UINT version = 0;
    if (bytes.size() >= kSideFileHeadBytes) {
        LONG type = 0;
        std::memcpy(&type, bytes.data(), sizeof type);
        std::memcpy(&version, bytes.data() + sizeof type, sizeof version);
        if (version > kTickResendVersion) {
            SetAside(path);  // a later program's file: kept, not read
            return false;
        }
        if (version < kTickResendOldestVersion) {
            CFile::Remove(path);
            return false;
        }
        if (type != kTickResendType) {
            ReportDamaged(path, kSideFileFormatError);
            return false;
        }
    }
    const std::optional<std::string> body = CheckedBody(path, bytes);
    if (!body) return false;
    CBodyReader reader(*body, kSideBodyCountOffset);
    tagRESEND_HEAD fields;
    std::vector<tagSIDE_GROUP> groups;
    // The reads stand in the order SaveResend wrote them, and the first failure stops the rest.
    // The stamp is read only from versions that carry it; reading it from an older file would
    // shift all that follows.
    bool read = reader.Read(fields.count) && reader.Read(fields.keyLength) && reader.Read(fields.fillDate)
        && reader.Read(fields.fillTime) && (version < kTickResendStampVersion || reader.Read(fields.stamp))
        && ReadGroups(reader, fields.count, fields.keyLength, groups);
    std::vector<std::pair<std::string, std::map<int, float>>> minutes;
    while (read && version >= kTickResendMinuteVersion && !reader.AtEnd()) {
        std::pair<std::string, std::map<int, float>> section;
        LONG m = 0;
        read = reader.ReadKey(static_cast<size_t>(fields.keyLength), section.first) && reader.Read(m) && m >= 0;
        // Each pass uses eight bytes, so a false m ends with the body: with 16 bytes left, the
        // third pass fails. A minute stored twice keeps its last price.
        for (LONG i = 0; read && i < m; ++i) {
            LONG minute = 0;
            float price = 0;
            read = reader.Read(minute) && reader.Read(price);
            section.second[minute] = price;
        }
        minutes.push_back(std::move(section));
    }
    if (!read) {
        ReportDamaged(path, kSideFileIncomplete);
        return false;
    }
    // Comes after parsing, so damage is reported even in an outdated file, while a sound but
    // outdated one is removed silently. Nothing has been queued or restored yet.
    if (!IsResendCurrent(version, fields)) {
        CFile::Remove(path);
        return false;
    }
    for (tagSIDE_GROUP& group : groups) {
        const StkHandle stk = FindKeyStk(group.key);
        if (group.records.empty() || !stk || !IsInTradingDay(*stk, group.records)) continue;
        QueueTicks(stk, std::make_shared<TickList>(std::move(group.records)));
    }
    m_market.m_feedState.nBackfillDate = fields.fillDate;
    m_market.m_feedState.nBackfillTime = fields.fillTime;
    for (auto& [key, prices] : minutes)
        if (const StkHandle stk = FindKeyStk(key)) stk->SetMinutePrices(std::make_shared<std::map<int, float>>(std::move(prices)));
    // With no blocks in the file and no cache loaded, it stays on disk and can be read again. The
    // count is the stored one, so skipped groups count too.
    if (fields.count > 0 || cacheLoaded) CFile::Remove(path);
    return true;
}
