/*
 * Turns a pattern into the bytes of its file and back, and fills one from a stretch of chart bars.
 * A file is a fixed head, a tail whose layout depends on the version, then the raw bar records, so
 * the in-memory layout of these structs is the file format. Save writes the current version only,
 * while Load takes both and changes the object only after all its checks have passed.
 */
#include "analysis/stats/Pattern.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "BaseObject/Stk.h"
#include "foundation/FileHelpers.h"
#include "foundation/WholeFile.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/res/ResString.h"

namespace {

constexpr char kMagic[4] = {'L', 'W', 'P', 'T'};
constexpr std::int32_t kFirstVersion = 1;  // no values: the defaults
constexpr std::int32_t kVersion = 2;
constexpr UINT IDS_PATTERN_WEIGHT = 64824;  // "%s, 權重%.1f%%\r\n"
constexpr const char* kClosesItem = "收盤價";
constexpr const char* kPointsItem = "曲線";

#pragma pack(push, 1)
// Packed to one byte and copied to and from the file as it stands, so a change in field order,
// width or padding makes existing files unreadable. The six 4-byte fields end at 24, the label at
// 40 and the name at 104, which the assertions below hold fast.
struct tagPATTERN_FILE_HEAD {
    char szMagic[4];
    std::int32_t nVersion;
    std::int32_t nKind;
    time32_t tFrom;
    time32_t tTo;
    std::int32_t nPeriod;   // the bars' period kind
    char szStkLabel[16];    // CP950
    char szName[64];        // CP950
};
struct tagPATTERN_FILE_TAIL {
    float fValues[CPattern::kValueCount];  // version 2 on
    std::int32_t nCount;    // bars after the head
};
#pragma pack(pop)
static_assert(sizeof(tagPATTERN_FILE_HEAD) == 104);
static_assert(sizeof(tagPATTERN_FILE_TAIL) == 16);
static_assert(offsetof(tagPATTERN_FILE_TAIL, nCount) == 12);
static_assert(offsetof(tagPATTERN_FILE_HEAD, nPeriod) == 20);
static_assert(offsetof(tagPATTERN_FILE_HEAD, szStkLabel) == 24);
static_assert(offsetof(tagPATTERN_FILE_HEAD, szName) == 40);
// Bars are written as raw memory, so their record size is part of the format too.
static_assert(sizeof(tagHISDATA) == 32);

// Where the bars start in a file of that version.
size_t BarsOffset(std::int32_t version)
{
    // A first-version file has only the bar count after the head, so its bars start at 104 + 4 =
    // 108; the later version has the three values before the count, so they start at 104 + 16 =
    // 120.
    return sizeof(tagPATTERN_FILE_HEAD) + (version == kFirstVersion ? sizeof(std::int32_t) : sizeof(tagPATTERN_FILE_TAIL));
}

}  // namespace

IMPLEMENT_SERIAL(CPattern, CBaseObject, 1)

CPattern::CPattern(const CPattern& other)
    : CBaseObject(other), m_nKind(other.m_nKind), m_tFrom(other.m_tFrom), m_tTo(other.m_tTo), m_stock(other.m_stock),
      m_strStkLabel(other.m_strStkLabel), m_bars(other.m_bars), m_strName(other.m_strName)
{
    // The copy constructor and the assignment list the members by hand: a field added to the class
    // must be added to both, or copies lose it silently.
    std::copy(std::begin(other.m_fValues), std::end(other.m_fValues), m_fValues);
}

CPattern& CPattern::operator=(const CPattern& other)
{
    if (this == &other)
        return *this;
    m_nKind = other.m_nKind;
    m_tFrom = other.m_tFrom;
    m_tTo = other.m_tTo;
    m_stock = other.m_stock;
    m_strStkLabel = other.m_strStkLabel;
    m_bars.CopyFrom(&other.m_bars);
    m_strName = other.m_strName;
    std::copy(std::begin(other.m_fValues), std::end(other.m_fValues), m_fValues);
    return *this;
}

bool CPattern::IsValidName(const std::string& name)
{
    // The second test rejects a name that changes when its folder part is cut off, so the joined
    // path stays inside the pattern folder.
    return IsValidFileName(name.c_str()) != 0 && BareFileName(name) == name;
}

std::string CPattern::FilePath(const std::string& folder, const std::string& name)
{
    return folder + name + "." + kFileExt;
}

// Leaves the name and the condition values as they were; the caller sets those.
void CPattern::TakeRange(const StkHandle& stk, const CStkHisData& bars, int first, int last)
{
    m_nKind = 0;
    m_stock = stk;
    m_strStkLabel = stk ? stk->GetStkLabel() : std::string();
    first = std::max(first, 0);
    // With 100 bars, a request for -5..200 becomes 0..99. An empty array gives last = -1, which
    // falls into the empty case below.
    last = std::min(last, bars.GetCount() - 1);
    if (last < first) {
        // Nothing is left of the range: the old bars and times are dropped, so that the pattern
        // does not pair the new security with them.
        m_bars.CopyFrom(nullptr);
        m_tFrom = m_tTo = 0;
        return;
    }
    m_bars.CopyFrom(&bars, first, last);
    m_tFrom = bars[first].time;
    m_tTo = bars[last].time;
}

std::string CPattern::GetStkLabel() const
{
    // A live handle wins over the stored text, which matters after Load, where there is no handle.
    return m_stock ? m_stock->GetStkLabel() : m_strStkLabel;
}

std::string CPattern::GetWeightsText() const
{
    return FormatStdString(LoadResString(IDS_PATTERN_WEIGHT).c_str(), IsHandDrawn() ? kPointsItem : kClosesItem, 100.0);
}

// The folder must end in a separator, because FilePath joins it to the name without adding one.
bool CPattern::Save(const std::string& folder) const
{
    if (!IsValidName(m_strName))
        return false;
    std::string dir = folder;
    // The separator is cut only from the copy used to create the directory; the file path below is
    // built from the folder as given.
    if (!dir.empty() && (dir.back() == '\\' || dir.back() == '/'))
        dir.pop_back();
    if (!dir.empty() && EnsureDirExists(dir, 0) == 0)
        return false;
    tagPATTERN_FILE_HEAD head;
    // Zeroing first keeps stray stack bytes out of the file, including the unused ends of the text
    // fields.
    std::memset(&head, 0, sizeof(head));
    std::memcpy(head.szMagic, kMagic, sizeof(kMagic));
    head.nVersion = kVersion;
    head.nKind = m_nKind;
    head.tFrom = m_tFrom;
    head.tTo = m_tTo;
    head.nPeriod = m_bars.GetKind();
    WriteCp950Field(head.szStkLabel, GetStkLabel());
    WriteCp950Field(head.szName, m_strName);
    tagPATTERN_FILE_TAIL tail;
    std::copy(std::begin(m_fValues), std::end(m_fValues), tail.fValues);
    tail.nCount = m_bars.GetCount();
    // The whole file is assembled in memory and handed over in a single write; the order head,
    // tail, bars is the one Load expects.
    std::string bytes(reinterpret_cast<const char*>(&head), sizeof(head));
    bytes.append(reinterpret_cast<const char*>(&tail), sizeof(tail));
    if (tail.nCount > 0)
        bytes.append(reinterpret_cast<const char*>(m_bars.GetData()), sizeof(tagHISDATA) * static_cast<size_t>(tail.nCount));
    return WriteWholeFile(FilePath(folder, m_strName), bytes);
}

bool CPattern::Load(const std::string& path)
{
    std::string bytes;
    // The largest file that can be valid: the longer tail and the full number of bars.
    constexpr size_t kMaxSize = sizeof(tagPATTERN_FILE_HEAD) + sizeof(tagPATTERN_FILE_TAIL) + sizeof(tagHISDATA) * kMaxBars;
    if (!ReadWholeFile(path, bytes, kMaxSize) || bytes.size() < sizeof(tagPATTERN_FILE_HEAD))
        return false;
    tagPATTERN_FILE_HEAD head;
    std::memcpy(&head, bytes.data(), sizeof(head));
    if (std::memcmp(head.szMagic, kMagic, sizeof(kMagic)) != 0 || (head.nVersion != kFirstVersion && head.nVersion != kVersion))
        return false;
    // The version decides the offset, so it has to be checked before this; the size test then
    // guards the tail copies below.
    const size_t barsAt = BarsOffset(head.nVersion);
    if (bytes.size() < barsAt)
        return false;
    // Starts with the default values because a first-version file overwrites only the count.
    tagPATTERN_FILE_TAIL tail{{kDefaultMatchDegree, 0.0f, 0.0f}, 0};
    if (head.nVersion == kFirstVersion)
        std::memcpy(&tail.nCount, bytes.data() + sizeof(head), sizeof(tail.nCount));
    else
        std::memcpy(&tail, bytes.data() + sizeof(head), sizeof(tail));
    // The size must match exactly, so cut-off files and files with extra bytes both fail: a
    // version 2 file with 3 bars has to be 120 + 3 * 32 = 216 bytes. The count is bounded first,
    // which keeps the multiplication from running away on a negative number.
    if (tail.nCount < 0 || tail.nCount > kMaxBars || bytes.size() != barsAt + sizeof(tagHISDATA) * static_cast<size_t>(tail.nCount))
        return false;
    CStkHisData bars(tail.nCount, head.nPeriod);
    if (tail.nCount > 0) {
        // The array must really hold that many bars before the raw copy writes into it.
        if (bars.GetCount() != tail.nCount)
            return false;
        std::memcpy(bars.GetData(), bytes.data() + barsAt, sizeof(tagHISDATA) * static_cast<size_t>(tail.nCount));
    }
    // From here on nothing can be refused, so the members are overwritten only now.
    m_nKind = head.nKind;
    m_tFrom = head.tFrom;
    m_tTo = head.tTo;
    // A handle from earlier use would hide the label just read, since GetStkLabel prefers the
    // handle.
    m_stock.reset();
    m_strStkLabel = ReadCp950Field(head.szStkLabel);
    m_strName = ReadCp950Field(head.szName);
    m_bars.CopyFrom(&bars);
    m_bars.SetKind(head.nPeriod);
    std::copy(std::begin(tail.fValues), std::end(tail.fValues), m_fValues);
    return true;
}
