// CSelfDataDefine: the values files .DDT, .SDT and .ADT (docs/formats/selfdata.md). Files are
// read whole and written through a temporary file and a rename. Loads happen on demand in
// formula runs on any thread, so what goes wrong while reading is logged, not shown.
#include <algorithm>
#include <cstring>
#include <limits>
#include <map>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/SelfDataDefine.h"
#include "datamanager/SelfDataRecords.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileHelpers.h"
#include "foundation/FileMessages.h"
#include "foundation/WholeFile.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/sys/UiService.h"

namespace {

constexpr int kNumberRecordSize = sizeof(tagSDZSZ_RECORD);
constexpr int kTextRecordSize = sizeof(tagSDZSTR_RECORD);
// The key and one byte for the text's NUL. ReadTexts subtracts this from the record size to get
// the longest text a record can hold.
constexpr int kMinTextRecordSize = kKeyBytes + 1;

void LogRefused(const std::string& path, const char* why)
{
    OutputDebugLine("Self-defined values " + path + " not loaded: " + why);
}

// The series files hold times shifted by the zone: ReadSeries subtracts this and WriteSeries adds
// it. A zone of 8 hours gives 28800 seconds.
time32_t ZoneSeconds()
{
    return CExtDataManage::GetZoneHours() * 3600;
}

// Copies the bytes because a record may start at an offset that does not suit its type's
// alignment. Bounds are not checked here; the callers compare head and length first.
template <class T>
T ReadAt(const std::string& bytes, size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <class T>
void Append(std::string& bytes, const T& value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string LabelOf(const char* key)
{
    // A key that fills its field has no NUL, so the length is bounded by the field.
    return std::string(key, strnlen(key, kKeyBytes));
}

StkHandle FindStk(const char* key)
{
    const CStkData* store = GetStkData();
    return store != nullptr ? store->FindStkById(LabelOf(key)) : nullptr;
}

// The first n bytes of a code page 950 text, cut before a character that would not fit.
size_t Cp950Boundary(const char* text, size_t n)
{
    size_t at = 0;
    while (at < n) {
        const size_t width = IsCp950LeadByte(static_cast<BYTE>(text[at])) ? 2 : 1;
        // For a one-byte character followed by two-byte ones, n = 5 gives 5 (1 + 2 + 2), but n = 4
        // gives 3, since the third character would end at 5.
        if (at + width > n)
            break;
        at += width;
    }
    return at;
}

// A labelled record of a file, or false when the security's label cannot be held in a key.
template <class Record>
bool StartRecord(Record& record, const StkHandle& stk)
{
    // Clearing the whole record gives unused bytes a fixed value in the file and leaves a NUL
    // after the label, which must be shorter than its field.
    std::memset(&record, 0, sizeof record);
    const std::string label = stk != nullptr ? stk->GetStkLabel() : std::string();
    if (label.empty() || label.size() >= sizeof record.szLabel)
        return false;
    std::memcpy(record.szLabel, label.data(), label.size());
    return true;
}

// The old numbers file of 14 as its record size: its records by key, a later one of a key
// replacing an earlier one, rewritten as a file of 16-byte records in key order.
std::string ConvertOldNumbers(const std::string& bytes, int count)
{
    std::map<std::string, float> byKey;
    for (int i = 0; i < count; ++i) {
        const auto record = ReadAt<tagSDZSZ_RECORD>(bytes, sizeof(tagSELF_VALUES_HEAD) + static_cast<size_t>(i) * kNumberRecordSize);
        byKey[LabelOf(record.szLabel)] = record.value;
    }
    std::string converted;
    // The count comes from the map, not from the old head: three records with two distinct keys
    // give a head of 2.
    Append(converted, tagSELF_VALUES_HEAD{kNumberRecordSize, static_cast<int>(byKey.size())});
    for (const auto& [label, value] : byKey) {
        tagSDZSZ_RECORD record{};
        std::memcpy(record.szLabel, label.data(), std::min(label.size(), sizeof record.szLabel - 1));
        record.value = value;
        Append(converted, record);
    }
    return converted;
}

}  // namespace

// Values in memory are reused unless a per-security set is asked for another security: calls for
// A, A, B, A read files three times. Such a switch drops the values in memory without saving them.
// The loaded flag is cleared before reading and set only at the end, so a failed load is tried
// again on the next call.
bool CSelfDataDefine::LoadData(const StkHandle& stk)
{
    const int kind = GetKind();
    if (kind == kStkSeries && stk == nullptr)
        return false;
    if (m_bLoaded && (kind != kStkSeries || stk == m_spCurStk))
        return true;
    m_spCurStk = stk;
    m_bLoaded = false;
    ClearData();
    const std::string path = GetFilePath(stk.get());
    if (path.empty() || !CFile::Exists(path))
        return false;
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
        LogRefused(path, "it cannot be read");
        return false;
    }
    const bool read = kind == kNumber ? ReadNumbers(path, bytes) : kind == kText ? ReadTexts(path, bytes) : ReadSeries(bytes);
    // A reader may stop with part of its values taken over; they are dropped so that a failed load
    // leaves the set empty.
    if (!read) {
        ClearData();
        return false;
    }
    // The series kinds were already put in time order by ReadSeries.
    if (kind != kSeries && kind != kStkSeries)
        SortByStock();
    m_bLoaded = true;
    return true;
}

bool CSelfDataDefine::ReadNumbers(const std::string& path, const std::string& bytes)
{
    if (bytes.size() < sizeof(tagSELF_VALUES_HEAD)) {
        LogRefused(path, "no head");
        return false;
    }
    const auto head = ReadAt<tagSELF_VALUES_HEAD>(bytes, 0);
    const long long rest = static_cast<long long>(bytes.size() - sizeof head);
    const int n = head.nCount;
    // The old head gives a different record size from the one its records really take, so the true
    // size is worked out from the length: 48 bytes after the head for 3 records make 16 each. The
    // test for n above 0 must come before the division.
    if (head.nRecordSize == kOldNumberRecordSize && n > 0 && rest / n == kNumberRecordSize) {
        const std::string converted = ConvertOldNumbers(bytes, n);
        // A failed write is only logged; the values still load from the converted bytes, and the
        // next load from the file converts again.
        if (!WriteWholeFile(path, converted))
            OutputDebugLine("Self-defined values " + path + ": the converted file could not be written");
        // The converted head carries the current record size, so this second pass takes the normal
        // path and does not recurse further.
        return ReadNumbers(path, converted);
    }
    // The count must match the number of whole records exactly, but an incomplete record at the
    // end is tolerated: with 16-byte records, a count of 2 fits 32 to 47 bytes and not 48.
    if (head.nRecordSize != kNumberRecordSize || n < 0 || rest / kNumberRecordSize != n) {
        LogRefused(path, "its head does not fit its length");
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const auto record = ReadAt<tagSDZSZ_RECORD>(bytes, sizeof head + static_cast<size_t>(i) * kNumberRecordSize);
        // Records whose security the store does not know are passed over, so the set may hold
        // fewer entries than the head counts.
        if (StkHandle stk = FindStk(record.szLabel))
            m_aNumbers.push_back({std::move(stk), record.value});
    }
    return true;
}

bool CSelfDataDefine::ReadTexts(const std::string& path, const std::string& bytes)
{
    if (bytes.size() < sizeof(tagSELF_VALUES_HEAD)) {
        LogRefused(path, "no head");
        return false;
    }
    const auto head = ReadAt<tagSELF_VALUES_HEAD>(bytes, 0);
    const long long rest = static_cast<long long>(bytes.size() - sizeof head);
    const int size = head.nRecordSize, n = head.nCount;
    // The size is tested first, which keeps the division from a zero or negative divisor. Unlike
    // for numbers, the file may hold more records than the head counts; the rest is ignored. Fewer
    // would let the loop read past the end.
    if (size < kMinTextRecordSize || n < 0 || rest / size < n) {
        LogRefused(path, "its head does not fit its length");
        return false;
    }
    // Records larger than this program writes keep only what the text field holds.
    const size_t field = std::min(static_cast<size_t>(size - kMinTextRecordSize), kTextBytes);
    for (int i = 0; i < n; ++i) {
        const char* record = bytes.data() + sizeof head + static_cast<size_t>(i) * static_cast<size_t>(size);
        StkHandle stk = FindStk(record);
        if (stk == nullptr)
            continue;
        const char* text = record + kKeyBytes;
        // Cutting at a character boundary keeps half of a two-byte character out of the
        // conversion.
        const size_t length = Cp950Boundary(text, strnlen(text, field));
        m_aTexts.push_back({std::move(stk), Cp950ToUtf8(std::string_view(text, length))});
    }
    return true;
}

bool CSelfDataDefine::ReadSeries(const std::string& bytes)
{
    // A series file has no head: its length gives the count, and an incomplete record at the end
    // is ignored. An empty file is a valid series without records.
    const int n = static_cast<int>(bytes.size() / sizeof(tagESTDATA));
    if (n > 0 && m_Series.Reserve(n, kSeriesRoom) == nullptr)
        return false;
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        auto record = ReadAt<tagESTDATA>(bytes, static_cast<size_t>(i) * sizeof(tagESTDATA));
        // A time the zone shift takes out of the 32-bit range is no instant of a value.
        const LONGLONG instant = static_cast<LONGLONG>(record.time) - ZoneSeconds();
        if (instant < std::numeric_limits<time32_t>::min() || instant > std::numeric_limits<time32_t>::max())
            continue;
        record.time = static_cast<time32_t>(instant);
        // kept advances only for records taken over, so skipped ones leave no gaps; SetCount then
        // sets the length to what was kept.
        m_Series.SetRecords(kept++, &record, 1);
    }
    m_Series.SetCount(kept);
    // The searches need time order, which a damaged file may not keep.
    m_Series.Sort();
    return true;
}

// Writes the values in memory under the name of the security passed, without comparing it with
// m_spCurStk, so the caller must have that security's series in memory.
bool CSelfDataDefine::SaveData(const StkHandle& stk)
{
    const int kind = GetKind();
    if (kind == kStkSeries && stk == nullptr)
        return false;
    const std::string path = GetFilePath(stk.get());
    if (path.empty())
        return false;
    // The subfolder must exist before the file and its temporary neighbour can be written into it.
    if (kind == kStkSeries && !EnsureDirExists(GetFilePath(nullptr), 0))
        return false;
    const std::string bytes = kind == kNumber ? WriteNumbers() : kind == kText ? WriteTexts() : WriteSeries();
    if (!WriteWholeFile(path, bytes)) {
        AfxMessageBox(FileRWErrorText(path, FALSE));
        return false;
    }
    // What is in memory is now the file's.
    m_spCurStk = stk;
    m_bLoaded = true;
    return true;
}

// The records are collected before the head, because entries without a usable label are left out
// and the head must count only those written.
std::string CSelfDataDefine::WriteNumbers() const
{
    std::string records;
    int count = 0;
    for (const tagSDZSZ_DATA& entry : m_aNumbers) {
        tagSDZSZ_RECORD record;
        if (!StartRecord(record, entry.stk))
            continue;
        record.value = entry.value;
        Append(records, record);
        ++count;
    }
    std::string bytes;
    Append(bytes, tagSELF_VALUES_HEAD{kNumberRecordSize, count});
    return bytes + records;
}

std::string CSelfDataDefine::WriteTexts() const
{
    std::string records;
    int count = 0;
    for (const tagSDZSTR_DATA& entry : m_aTexts) {
        tagSDZSTR_RECORD record;
        if (!StartRecord(record, entry.stk))
            continue;
        WriteCp950Field(record.szText, entry.text);
        Append(records, record);
        ++count;
    }
    std::string bytes;
    Append(bytes, tagSELF_VALUES_HEAD{kTextRecordSize, count});
    return bytes + records;
}

// Mirrors ReadSeries: no head, and each time shifted back by the zone. In a zone of 8 hours, an
// instant of 1000 is stored as 29800 and read back as 1000.
std::string CSelfDataDefine::WriteSeries() const
{
    std::string bytes;
    bytes.reserve(static_cast<size_t>(m_Series.GetCount()) * sizeof(tagESTDATA));
    for (int i = 0; i < m_Series.GetCount(); ++i) {
        tagESTDATA record;
        std::memcpy(&record, m_Series.GetAt(i), sizeof record);
        record.time += ZoneSeconds();
        Append(bytes, record);
    }
    return bytes;
}
