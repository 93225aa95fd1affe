/*
 * Keeps one record per local calendar day, either read from the cache file or computed from the
 * calendar functions. Load tries Read and then IsAccepted, and falls back to Build and Save.
 * Install hands the finished table to the library together with LookupLunarDate, which reads the
 * installed table and not this object. Build and Read each make a new table and leave the one
 * already handed out unchanged, so a reload shows only after another Install.
 */
#include "analysis/market/LunarDateInfo.h"

#include <cstring>
#include <ctime>
#include <vector>

#include "BaseObject/LunarDay.h"
#include "Wfl/LunarConvert.h"
#include "foundation/DebugOutput.h"
#include "foundation/SetAsideFile.h"
#include "foundation/WholeFile.h"
#include "platform/base/File.h"

CLunarDateInfo g_LunarDateInfo;

namespace {

// Midnight of 1970-01-01 lies before the epoch in zones ahead of UTC; one day later the time is
// positive in every zone and cannot be mistaken for the -1 of a failed conversion.
constexpr int kFirstDate = 19700102;
constexpr int kLastDate = 20301231;
// A day the table must hold as lunar day 6: a table of another calendar or zone fails it.
constexpr int kCheckDate = 20130613;
constexpr int kCheckLunarDay = 6;
// 小暑 2016 falls three minutes after midnight: a table of a coarser ephemeris has it a day early.
constexpr int kCheckTermDate = 20160707;
constexpr int kCheckTerm = 13;
constexpr size_t kMaxFileSize = 1u << 20;

// Takes a date as yyyymmdd: 20130613 gives year 113, month 5 and day 13. The -1 lets the library
// decide on daylight saving time.
time32_t LocalMidnight(int date)
{
    std::tm tm{};
    tm.tm_year = date / 10000 - 1900;
    tm.tm_mon = date / 100 % 100 - 1;
    tm.tm_mday = date % 100;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

void Put32(std::string& bytes, std::int32_t value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::int32_t Get32(const std::string& bytes, size_t offset)
{
    std::int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

tagLUNAR_DAY DayOf(const std::tm& tm)
{
    const int y = tm.tm_year + 1900, m = tm.tm_mon + 1, d = tm.tm_mday;
    int ly = 0, lm = 0, ld = 0;
    const int term = SolarToLunar(y, m, d, ly, lm, ld);
    return {static_cast<std::int16_t>(ly), static_cast<std::uint8_t>(lm), static_cast<std::uint8_t>(ld),
            static_cast<std::uint8_t>(GetWeekDay(y, m, d) + 1), static_cast<std::uint8_t>(term)};
}

// A day of the table for the lunar multi-day bars; false outside it.
bool LookupLunarDate(time32_t t, tagLUNAR_DATE& date)
{
    // Holding the pointer keeps the table alive until the record is copied, even if another is
    // installed.
    const std::shared_ptr<const CLunarDayTable> table = GetLunarDayTable();
    if (!table || !table->HasDay(t)) return false;
    const tagLUNAR_DAY* day = table->GetDayRecord(t);
    date = {day->nYear, day->nMonth, day->nDay, day->nSolarTerm};
    return true;
}

void SetAside(const std::string& path)
{
    const std::string aside = SetAsideFile(path);
    const bool kept = !aside.empty();
    OutputDebugLine(path + ": not a lunar day table of this calendar; " + (kept ? "kept as " + aside : "left") +
                    ", rebuilt");
}

}  // namespace

bool CLunarDateInfo::Load(const std::string& systemDir)
{
    // Set before anything can fail, as Save writes nothing without a path.
    m_strPath = systemDir + kFileName;
    std::string bytes;
    const bool exists = CFile::Exists(m_strPath);
    // The order matters: IsAccepted uses the table that Read has just made. Read has by then
    // replaced the members, which Build sets anew after a refusal.
    if (exists && ReadWholeFile(m_strPath, bytes, kMaxFileSize) && Read(bytes) && IsAccepted())
        return true;
    if (exists) SetAside(m_strPath);
    Build();
    // The result is not needed: the table in memory serves this run, and a failed write only means
    // building again next time.
    Save();
    return true;
}

// The size must match the count exactly: 22279 days need 12 + 22279 * 6 = 133686 bytes. Nothing is
// changed on false. At least two records are required because IsAccepted compares the first two.
bool CLunarDateInfo::Read(const std::string& bytes)
{
    if (bytes.size() < kHeadSize) return false;
    const int count = Get32(bytes, 8);
    if (count < 2 || bytes.size() != kHeadSize + static_cast<size_t>(count) * sizeof(tagLUNAR_DAY)) return false;
    std::vector<tagLUNAR_DAY> days(static_cast<size_t>(count));
    std::memcpy(days.data(), bytes.data() + kHeadSize, bytes.size() - kHeadSize);
    m_tBase = Get32(bytes, 0);
    m_tEnd = Get32(bytes, 4);
    m_nDays = count;
    m_pDays = std::make_shared<CLunarDayTable>(m_tBase, std::move(days));
    return true;
}

bool CLunarDateInfo::IsAccepted() const
{
    // The table is a cache of this zone's days: another base or end means another zone.
    if (m_tBase != LocalMidnight(kFirstDate) || m_tEnd != LocalMidnight(kLastDate)) return false;
    const tagLUNAR_DAY* check = GetDayRecord(LocalMidnight(kCheckDate));
    const tagLUNAR_DAY* term = GetDayRecord(LocalMidnight(kCheckTermDate));
    const tagLUNAR_DAY* first = m_pDays->GetRecordAt(0);
    const tagLUNAR_DAY* second = m_pDays->GetRecordAt(1);
    // Neighbouring days can't be equal, so two identical first records show a file filled with one
    // value.
    return check && check->nDay == kCheckLunarDay && term && term->nSolarTerm == kCheckTerm &&
           std::memcmp(first, second, sizeof *first) != 0;
}

void CLunarDateInfo::Build()
{
    m_tBase = LocalMidnight(kFirstDate);
    m_tEnd = LocalMidnight(kLastDate);
    std::vector<tagLUNAR_DAY> days;
    std::tm tm{};
    LocalTime32(m_tBase, &tm);
    for (time32_t t = m_tBase; t != -1 && t <= m_tEnd;) {
        days.push_back(DayOf(tm));
        // Stepping the calendar day rather than adding 86400 seconds stays right across days of 23
        // or 25 hours; MkTime32 carries day 32 into the next month.
        ++tm.tm_mday;
        // The conversion can leave another hour in tm where a clock change skips midnight, so the
        // hour is reset for each day.
        tm.tm_hour = 0;
        tm.tm_isdst = -1;
        t = MkTime32(&tm);
    }
    m_nDays = static_cast<int>(days.size());
    m_pDays = std::make_shared<CLunarDayTable>(m_tBase, std::move(days));
}

bool CLunarDateInfo::Save() const
{
    if (!m_pDays || m_strPath.empty()) return false;
    std::string bytes;
    Put32(bytes, m_tBase);
    Put32(bytes, m_tEnd);
    Put32(bytes, m_nDays);
    const tagLUNAR_DAY* first = m_pDays->GetRecordAt(0);
    bytes.append(reinterpret_cast<const char*>(first), static_cast<size_t>(m_nDays) * sizeof *first);
    return WriteWholeFile(m_strPath, bytes);
}

void CLunarDateInfo::Install() const
{
    // The table goes in before the lookup that reads it; Uninstall takes them away in the opposite
    // order.
    SetLunarDayTable(m_pDays);
    SetLunarDayLookup(m_pDays ? LookupLunarDate : nullptr);
}

void CLunarDateInfo::Uninstall()
{
    SetLunarDayLookup(nullptr);
    SetLunarDayTable(nullptr);
}

int CLunarDateInfo::GetDayIndex(time32_t t) const
{
    return m_pDays ? m_pDays->GetDayIndex(t) : -1;
}

const tagLUNAR_DAY* CLunarDateInfo::GetDayRecord(time32_t t) const
{
    return m_pDays ? m_pDays->GetDayRecord(t) : nullptr;
}
