/*
 * Reads a security's records from a table of its market and turns them into buffer records that
 * mostly hold a 4-byte time and floats. The kind number picks the decoding: a table of record
 * sizes with a scale for each value, a plain copy for 22, 23 and 24, or the field list stored
 * ahead of the records for 51 and 52. Kind 4 takes the bars from the security itself.
 * DecodeStkStream does the reading and leaves the byte work to DecodeStoredRecords, which also
 * serves callers that already have the bytes.
 */
#include "history/StkStreamDecode.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "foundation/PackedNumber.h"
#include "history/HisDataBuf.h"
#include "history/MarketStorage.h"
#include "storage/ChangeStamp.h"
#include "storage/Storage.h"

namespace {

// The schema block of a variable-record table: the schema record, the field count, the fields.
constexpr size_t kSchemaRecordSize = 130;
// A 16-bit record size lies inside the schema record; the 4-byte field count behind that record
// puts the first field at 130 + 4 = 134.
constexpr size_t kSchemaRecordSizeAt = 32;
constexpr size_t kFieldCountAt = 130;
constexpr size_t kFieldsAt = 134;

// Copied instead of cast, because a value behind fields of odd width need not be aligned.
template <class T>
T Load(const BYTE* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

LONGLONG Value64(const BYTE* record, int i)
{
    // Values follow the 8-byte key: value 2 lies at byte 24 here and at byte 16 for the 32-bit
    // values of Value32.
    return Load<LONGLONG>(record + 8 + 8 * i);
}

LONG Value32(const BYTE* record, int i)
{
    return Load<LONG>(record + 8 + 4 * i);
}

// Stored keys and values are taken as they are; the sums wrap instead of overflowing.
LONGLONG WrappingAdd(LONGLONG a, LONGLONG b)
{
    return static_cast<LONGLONG>(static_cast<ULONGLONG>(a) + static_cast<ULONGLONG>(b));
}

LONGLONG WallSeconds(const BYTE* record)
{
    // Keys count microseconds; less the epoch's stamp and divided by 1000000 they give seconds of
    // local wall time, not UTC.
    return WrappingAdd(Load<LONGLONG>(record), -static_cast<LONGLONG>(stg::kEpochStamp)) / 1000000;
}

time32_t TimeOfKey(const BYTE* record)
{
    // The time zone is taken off to reach UTC: in a zone of 8 hours, 28800 seconds go and 09:00
    // becomes 01:00.
    return static_cast<time32_t>(WallSeconds(record) - static_cast<LONGLONG>(GetTimeZoneHours()) * 3600);
}

float Plain(LONGLONG v)
{
    return static_cast<float>(v);
}

float Hundredth(LONGLONG v)
{
    // Divided in floating point, so the decimals stay: 1234 gives 12.34.
    return static_cast<float>(static_cast<long double>(v) / 100);
}

float Divided(LONGLONG v, LONGLONG half, LONGLONG divisor)
{
    // An integer division, so the result is a whole number. With half of 10000 added first, 14999
    // gives 1 and 15000 gives 2; with half 0 the fraction is cut off.
    return static_cast<float>(WrappingAdd(v, half) / divisor);
}

// A stored record kind that becomes an int32 time and floats.
struct FloatKind {
    int kind;
    int storedSize;
    int bufferSize;
};

// The buffer size is 4 bytes of time plus 4 for each float. Kind 10 stores 8 + 7 * 8 = 64 bytes
// and needs 4 + 7 * 4 = 32. Kinds 7, 12 and 13 store 32-bit values, kinds 8 and 20 end in
// something other than a converted value, and kinds 80 and 81 keep only their first three and two
// values. DecodeFloatRecord takes its loop count from these sizes.
constexpr FloatKind kFloatKinds[] = {
    {5, 456, 228},  {7, 40, 36},    {8, 128, 68},  {9, 104, 52}, {10, 64, 32}, {11, 72, 36},
    {12, 152, 148}, {13, 88, 84},   {14, 416, 208}, {15, 32, 16}, {20, 72, 40}, {21, 400, 200},
    {25, 32, 16},   {26, 48, 24},   {27, 96, 48},  {80, 72, 16}, {81, 72, 12},
};

const FloatKind* FindFloatKind(int kind)
{
    for (const auto& k : kFloatKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

bool IsCopiedKind(int kind)
{
    return kind == 22 || kind == 24;
}

float EntrustValue(const BYTE* r, int i)
{
    // Output i takes stored value kOrder[i]; the -1 at output 5 marks the one that is worked out
    // below.
    static constexpr int kOrder[8] = {2, 3, 5, 0, 1, -1, 6, 7};
    if (kOrder[i] >= 0)
        return Plain(Value32(r, kOrder[i]));
    const LONG v4 = Value32(r, 4);
    // Stored value 4 is used when positive, else the sum of values 6 and 7: with 0, 30 and 12 the
    // result is 42. The sum is made in 64 bits so that it cannot overflow.
    return Plain(v4 > 0 ? v4 : static_cast<LONGLONG>(Value32(r, 6)) + Value32(r, 7));
}

float CapitalChangeValue(const BYTE* r, int i)
{
    const LONGLONG v = Value64(r, i);
    switch (i) {
    case 1: case 5: case 6: case 7:
        return Divided(v, 0, 100000);
    case 2: {
        // Only the low 32 bits count. With a nonzero top byte they are a packed number, otherwise
        // hundredths: 1250 gives 12.5.
        const DWORD x = static_cast<DWORD>(v & 0xFFFFFFFF);
        return (x >> 24) != 0 ? CPackedNumber(x).ToFloat() : static_cast<float>(static_cast<LONG>(x)) / 100;
    }
    case 9:
        return Divided(v, 5000, 10000);
    case 10:
        // A float holds every whole number only up to 16777216; less 19000000, a value such as
        // 20240115 becomes 1240115 and stays exact. Zero and negative values give 0.
        return v > 0 ? Plain(v - 19000000) : 0.0f;
    default:
        return Plain(v);
    }
}

// Value i of a stored record of the kind in display units.
float ValueOf(int kind, const BYTE* r, int i)
{
    switch (kind) {
    case 5:
        return i == 33 || (i >= 49 && i <= 53) ? Hundredth(Value64(r, i)) : Plain(Value64(r, i));
    case 7:
        return EntrustValue(r, i);
    case 10:
        return i >= 4 ? Hundredth(Value64(r, i)) : Plain(Value64(r, i));
    case 12: case 13:
        return Plain(Value32(r, i));
    case 14:
        // Every third value, 2, 5, 8 and so on, is in hundredths; the others are whole.
        return i % 3 == 2 ? Hundredth(Value64(r, i)) : Plain(Value64(r, i));
    case 15:
        return i == 0 ? Divided(Value64(r, i), 500, 1000) : Divided(Value64(r, i), 5000, 10000);
    case 20:
        return i == 1 || i >= 5 ? Hundredth(Value64(r, i)) : Plain(Value64(r, i));
    case 21:
        return i < 48 ? Hundredth(Value64(r, i)) : Divided(Value64(r, i), 5, 10);
    case 25: case 26:
        return Divided(Value64(r, i), 0, 1000);
    case 27:
        return CapitalChangeValue(r, i);
    default:
        return Plain(Value64(r, i));
    }
}

// The running total of the monthly revenue: the year's months added up while they follow each
// other, else estimated from the record's own figures.
class CRevenueTotal {
public:
    // Needs the records in stored order, one call for each, since each total builds on the one
    // before. January with 100 and February with 120 give 100 and 220; if March is missing, April
    // is estimated instead.
    float Next(const BYTE* stored, const float* values)
    {
        std::tm tm{};
        const std::time_t t = static_cast<std::time_t>(WallSeconds(stored));
        // The seconds are already wall time, so gmtime_r gives the local month without a second
        // shift.
        gmtime_r(&t, &tm);
        const int year = tm.tm_year + 1900, month = tm.tm_mon + 1;
        float total = 0;
        if (month == 1)
            total = values[1];
        else if (year == m_year && month == m_month + 1)
            total = m_total + values[1];
        else if (Value64(stored, 0) > 0)
            total = values[2] / values[0] * values[1];
        m_year = year;
        m_month = month;
        // An estimate is remembered too, so the month after it adds to the estimate.
        m_total = total;
        return total;
    }

private:
    int m_year = 0;
    int m_month = 0;
    float m_total = 0;
};

void DecodeFloatRecord(const FloatKind& k, const BYTE* stored, BYTE* out, CRevenueTotal& revenue)
{
    const time32_t t = TimeOfKey(stored);
    std::memcpy(out, &t, sizeof t);
    const int floats = (k.bufferSize - 4) / 4;
    // Kind 8 converts 14 values and copies its last 8 stored bytes unchanged to byte 60, which is
    // 4 + 14 * 4. Kind 20 converts 8 values, and its ninth float, at byte 36, is the running
    // total.
    const int values = k.kind == 8 ? 14 : k.kind == 20 ? 8 : floats;
    for (int i = 0; i < values; ++i) {
        const float v = ValueOf(k.kind, stored, i);
        std::memcpy(out + 4 + 4 * i, &v, 4);
    }
    if (k.kind == 8)
        std::memcpy(out + 60, stored + 120, 8);
    if (k.kind == 20) {
        float list[8];
        std::memcpy(list, out + 4, sizeof list);
        const float total = revenue.Next(stored, list);
        std::memcpy(out + 36, &total, 4);
    }
}

// Makes buffer hold count records of size bytes; false when the room could not be had.
bool Prepare(CHisDataBuf& buffer, int size, int count)
{
    // The count goes to 0 before the record size changes, so that old records are not read with
    // the new size, and the buffer has no records if the room is refused.
    buffer.SetCount(0);
    buffer.SetRecordSize(size);
    // Multiplied in 64 bits, so that a product too large for Grow's int is refused instead of
    // wrapping.
    const long long bytes = static_cast<long long>(size) * count;
    return bytes <= 0x7FFFFFFF && (bytes == 0 || buffer.Grow(static_cast<int>(bytes)));
}

int DecodeFloatKind(const FloatKind& k, const stg::ByteString& bytes, CHisDataBuf& buffer)
{
    // A part of a record at the end is dropped: 100 bytes of 40-byte records give 2.
    const int count = static_cast<int>(bytes.size() / static_cast<size_t>(k.storedSize));
    if (!Prepare(buffer, k.bufferSize, count))
        return 0;
    // One running total for each call, so no total carries over from another security's records.
    CRevenueTotal revenue;
    for (int i = 0; i < count; ++i)
        DecodeFloatRecord(k, bytes.data() + static_cast<size_t>(i) * k.storedSize, buffer.GetAt(i), revenue);
    buffer.SetCount(count);
    return count;
}

int DecodeCopied(const stg::ByteString& bytes, int size, CHisDataBuf& buffer)
{
    const int count = static_cast<int>(bytes.size() / static_cast<size_t>(size));
    if (!Prepare(buffer, size, count))
        return 0;
    if (count > 0)
        std::memcpy(buffer.GetData(), bytes.data(), static_cast<size_t>(count) * size);
    buffer.SetCount(count);
    return count;
}

float ScaledNumber(LONGLONG v, int decimals)
{
    static constexpr double kPower[10] = {1, 0.1, 0.01, 0.001, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9};
    // 12345 with 2 decimals gives 123.45; more than 9 decimals give 0.
    return decimals <= 9 ? static_cast<float>(v * kPower[decimals]) : 0.0f;
}

// One field of a schema-described record into out; returns the bytes written.
int DecodeField(const stg::struRECFLD& field, const BYTE* from, BYTE* out)
{
    // The length returned must agree with what DecodeSchemaKind adds up for the record: 1 for a
    // char, the width for a string, 4 for the rest.
    const WORD width = field.width;
    float f = 0;
    switch (field.type) {
    case stg::kFieldChar:
        *out = *from;
        return 1;
    case stg::kFieldString:
        std::memcpy(out, from, width);
        return width;
    case stg::kFieldNumber:
        if (width == 4)
            f = ScaledNumber(Load<LONG>(from), field.decimals);
        else if (width == 8)
            f = ScaledNumber(Load<LONGLONG>(from), field.decimals);
        break;
    case stg::kFieldBytes:
        if (width == 4)
            f = Load<float>(from);
        else if (width == 8)
            f = static_cast<float>(Load<double>(from));
        break;
    default:
        break;
    }
    // Unknown types and other widths write 0, still as four bytes, so that the fields behind them
    // keep their places.
    std::memcpy(out, &f, 4);
    return 4;
}

int DecodeSchemaKind(const stg::ByteString& bytes, CHisDataBuf& buffer, std::vector<stg::struRECFLD>* fields)
{
    if (bytes.size() < kFieldsAt)
        return -1;
    const int n = Load<int>(bytes.data() + kFieldCountAt);
    const size_t storedSize = Load<WORD>(bytes.data() + kSchemaRecordSizeAt);
    // The count is checked by dividing the bytes that are there, which cannot overflow as a
    // product could. A record size of 0 is refused because it divides below.
    if (n < 1 || static_cast<size_t>(n) > (bytes.size() - kFieldsAt) / sizeof(stg::struRECFLD) || storedSize == 0)
        return -1;
    std::vector<stg::struRECFLD> list(static_cast<size_t>(n));
    std::memcpy(list.data(), bytes.data() + kFieldsAt, list.size() * sizeof(stg::struRECFLD));
    // Field 0 is the key, 8 bytes stored and 4 bytes as a time, so the loops start at field 1.
    // With an 8-byte number and a 6-byte string behind it, source ends at 22 and size at 14.
    size_t source = 8, reach = 8;
    int size = 4;
    for (int i = 1; i < n; ++i) {
        const auto& f = list[static_cast<size_t>(i)];
        // A one-byte field is read even when its width says 0.
        reach = std::max(reach, source + (f.type == stg::kFieldChar ? std::max<size_t>(f.width, 1) : f.width));
        source += f.width;
        size += f.type == stg::kFieldChar ? 1 : f.type == stg::kFieldString ? f.width : 4;
    }
    // A field list wider than the record would read past it.
    if (reach > storedSize)
        return -1;
    const size_t first = kFieldsAt + list.size() * sizeof(stg::struRECFLD);
    const int count = static_cast<int>((bytes.size() - first) / storedSize);
    if (!Prepare(buffer, size, count))
        return 0;
    for (int r = 0; r < count; ++r) {
        const BYTE* from = bytes.data() + first + static_cast<size_t>(r) * storedSize;
        BYTE* out = buffer.GetAt(r);
        const time32_t t = TimeOfKey(from);
        std::memcpy(out, &t, sizeof t);
        out += 4;
        from += 8;
        for (int i = 1; i < n; ++i) {
            out += DecodeField(list[static_cast<size_t>(i)], from, out);
            from += list[static_cast<size_t>(i)].width;
        }
    }
    buffer.SetCount(count);
    // The list is handed over only after the decoding succeeded, and it includes the key as field
    // 0.
    if (fields)
        *fields = std::move(list);
    return count;
}

bool HasDecoding(int kind)
{
    // Kinds 2 and 3 are listed although DecodeStkStream returns 0 for them: that way a given
    // buffer keeps its records instead of being emptied.
    return kind == 2 || kind == 3 || kind == 4 || kind == 23 || kind == 51 || kind == 52 || IsCopiedKind(kind) ||
           FindFloatKind(kind) != nullptr;
}

int DecodeDayBars(CStkMarket* market, const std::string& code, std::unique_ptr<CHisDataBuf>& buffer)
{
    const StkHandle stk = market ? CStkData::SearchStkArray(code, market->GetStks()) : nullptr;
    if (!stk)
        return 0;
    std::unique_ptr<CStkHisData> bars = stk->LoadHisData(8, 0);
    // Without stored bars an empty array stands in, so that the merge still runs; the count is
    // taken after it.
    if (!bars)
        bars = std::make_unique<CStkHisData>(0, 8);
    stk->MergeHisData(*bars);
    const int count = bars->GetCount();
    if (count <= 0)
        return 0;
    if (!buffer)
        buffer = std::make_unique<CHisDataBuf>(static_cast<int>(sizeof(tagHISDATA)), 0);
    if (!Prepare(*buffer, sizeof(tagHISDATA), count))
        return 0;
    // The bars are copied as they are, so this kind's buffer holds tagHISDATA records and its
    // record size is set to match.
    std::memcpy(buffer->GetData(), bars->GetData(), static_cast<size_t>(count) * sizeof(tagHISDATA));
    buffer->SetCount(count);
    return count;
}

}  // namespace

int DecodeStoredRecords(int kind, const stg::ByteString& bytes, CHisDataBuf& buffer,
                        std::vector<stg::struRECFLD>* fields)
{
    if (kind == 51 || kind == 52)
        return DecodeSchemaKind(bytes, buffer, fields);
    // Kind 23 is a single record as long as the bytes read; no bytes are answered first, as the
    // size would be 0 and is divided by.
    if (kind == 23)
        return bytes.empty() ? 0 : DecodeCopied(bytes, static_cast<int>(bytes.size()), buffer);
    if (kind == 22)
        return DecodeCopied(bytes, sizeof(stg::struGRTSCH), buffer);
    if (kind == 24)
        return DecodeCopied(bytes, sizeof(stg::struDIVDISX), buffer);
    if (const FloatKind* k = FindFloatKind(kind))
        return DecodeFloatKind(*k, bytes, buffer);
    return -1;
}

int DecodeStkStream(CStkMarket* market, const std::string& code, int kind, std::unique_ptr<CHisDataBuf>& buffer,
                    int count, std::vector<stg::struRECFLD>* fields)
{
    if (!HasDecoding(kind)) {
        if (buffer)
            buffer->SetCount(0);
        return 0;
    }
    if (kind == 2 || kind == 3)
        return 0;
    const std::shared_ptr<stg::CStorage> table = GetMarketStorage(market, kind);
    if (!table)
        return 0;
    stg::ByteString bytes;
    const bool read = count > 0 ? table->ReadLast(code, bytes, static_cast<DWORD>(count))
                                : table->ReadRange(code, bytes, 0, stg::kAllKeys);
    // Also holds for kind 4: its bars come from the security, but only when the table has records
    // for the code.
    if (!read || bytes.empty())
        return 0;
    if (kind == 4)
        return DecodeDayBars(market, code, buffer);
    // A refused schema block is found before the buffer is touched.
    auto decoded = std::make_unique<CHisDataBuf>();
    // A given buffer is decoded into directly; without one the new buffer goes to the caller only
    // if the decoding was not refused.
    CHisDataBuf& target = buffer ? *buffer : *decoded;
    const int n = DecodeStoredRecords(kind, bytes, target, fields);
    if (n < 0)
        return 0;
    if (!buffer)
        buffer = std::move(decoded);
    return n;
}

void QueryStkStorage(CStkMarket* market, const std::string& code, int kind, ULONGLONG* lastKey, ULONGLONG* stamp)
{
    const std::shared_ptr<stg::CStorage> table = GetMarketStorage(market, kind);
    if (!table)
        return;
    ULONGLONG last = 0, change = 0;
    DWORD records = 0;
    // Both results are set back to 0 when the code has no entry, whatever the call left in them.
    if (!table->GetKeyInfo(code, last, change, records))
        last = change = 0;
    *lastKey = last;
    *stamp = change;
}

void QueryStkStorageOfStk(const CStk& stk, int kind, ULONGLONG* lastKey, ULONGLONG* stamp)
{
    QueryStkStorage(GetStkMarketOf(stk), stk.GetCode(), kind, lastKey, stamp);
}

LONGLONG GetStorageUserValue(CStkMarket* market, int kind)
{
    const std::shared_ptr<stg::CStorage> table = GetMarketStorage(market, kind);
    return table ? table->GetUserValue() : -1;
}
