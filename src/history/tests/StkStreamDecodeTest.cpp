// Stored daily-table records turned into record buffers: the scaling of every kind, the times,
// the running revenue total, schema tables and the reads through a market's table.
#include <cmath>
#include <limits>
#include <utility>

#include "BaseObject/StkHisLink.h"
#include "history/EntrustLink.h"
#include "HisStoreFixture.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"
#include "history/StkStreamDecode.h"

namespace {

const time32_t kMarch5 = WallDay(2024, 3, 5);

// storedSize counts the 8-byte key and bufferSize the 4-byte time that replaces it. Kind 15 has
// three values: 8 + 3 * 8 = 32 bytes stored and 4 + 3 * 4 = 16 in the buffer. A narrow kind keeps
// its value width and shrinks by the key alone, as 40 to 36 for kind 7.
struct StoredKind {
    int kind;
    int storedSize;
    int bufferSize;
    bool narrow;  // 32-bit values
};
constexpr StoredKind kKinds[] = {
    {5, 456, 228, false},  {7, 40, 36, true},     {8, 128, 68, false}, {9, 104, 52, false}, {10, 64, 32, false},
    {11, 72, 36, false},   {12, 152, 148, true},  {13, 88, 84, true},  {14, 416, 208, false}, {15, 32, 16, false},
    {20, 72, 40, false},   {21, 400, 200, false}, {25, 32, 16, false}, {26, 48, 24, false}, {27, 96, 48, false},
    {80, 72, 16, false},   {81, 72, 12, false},
};

// Throws for a kind that isn't in the table, so a mistyped case fails instead of running with the
// sizes of another kind.
const StoredKind& KindOf(int kind)
{
    for (const auto& k : kKinds)
        if (k.kind == kind)
            return k;
    throw std::out_of_range("kind");
}

// Lays out one stored record: the key first, then the given values by index, with zeros in all the
// others. Value 2 lands at byte 16 in a narrow kind and at byte 24 in a wide one.
stg::ByteString Record(const StoredKind& k, time32_t wall, const std::vector<std::pair<int, LONGLONG>>& values)
{
    stg::ByteString r(size_t(k.storedSize), 0);
    const LONGLONG key = KeyOfWall(wall);
    std::memcpy(r.data(), &key, 8);
    for (const auto& [i, v] : values) {
        if (k.narrow) {
            const LONG v32 = LONG(v);
            std::memcpy(r.data() + 8 + 4 * i, &v32, 4);
        } else {
            std::memcpy(r.data() + 8 + 8 * i, &v, 8);
        }
    }
    return r;
}

// Skips the 4-byte time at the head of the record. The copy avoids reading a float through a byte
// pointer, which needn't be aligned for it.
float FloatAt(const CHisDataBuf& buf, int record, int i)
{
    float f;
    std::memcpy(&f, buf.GetAt(record) + 4 + 4 * i, 4);
    return f;
}

TEST(StkStreamDecode, ScalingOfEveryKind)
{
    struct Case {
        int kind;
        std::vector<std::pair<int, LONGLONG>> values;
        // An index into the decoded record, which can differ from the stored one: kind 7 moves
        // stored value 2 to field 0 and stored value 0 to field 3.
        int field;
        float expected;
    };
    // Some divisions keep decimals (12345 becomes 123.45) and others drop them toward zero (1499
    // becomes 1, -1999 becomes -1). Kind 27 takes 19000000 off its date, so 20240305 becomes
    // 1240305, which a float holds exactly because it is below 2^24; a zero date stays 0. Field 5
    // of kind 7 is stored value 4, or the sum of values 6 and 7 when that is zero: 3 + 4 = 7.
    const Case cases[] = {
        {15, {{0, 1499}}, 0, 1.0f},
        {15, {{1, 14999}}, 1, 1.0f},
        {15, {{2, -14999}}, 2, 0.0f},
        {27, {{10, 20240305}}, 10, 1240305.0f},
        {27, {{10, 0}}, 10, 0.0f},
        {27, {{2, 12345}}, 2, 123.45f},
        {27, {{9, 14999}}, 9, 1.0f},
        {27, {{1, 250000}}, 1, 2.0f},
        {27, {{3, 7}}, 3, 7.0f},
        {5, {{33, 12345}}, 33, 123.45f},
        {5, {{49, 5}}, 49, 0.05f},
        {5, {{32, 12345}}, 32, 12345.0f},
        {10, {{4, 4567}}, 4, 45.67f},
        {10, {{3, 99}}, 3, 99.0f},
        {14, {{2, 150}}, 2, 1.5f},
        {14, {{1, 150}}, 1, 150.0f},
        {21, {{48, 1234}}, 48, 123.0f},
        {21, {{0, 250}}, 0, 2.5f},
        {25, {{0, 1999}}, 0, 1.0f},
        {26, {{4, -1999}}, 4, -1.0f},
        {7, {{2, 5}}, 0, 5.0f},
        {7, {{0, 6}}, 3, 6.0f},
        {7, {{4, 0}, {6, 3}, {7, 4}}, 5, 7.0f},
        {7, {{4, 9}, {6, 3}, {7, 4}}, 5, 9.0f},
        {7, {{7, 4}}, 7, 4.0f},
        {12, {{35, -8}}, 35, -8.0f},
        {13, {{19, 3}}, 19, 3.0f},
        {9, {{11, 42}}, 11, 42.0f},
        {11, {{7, 8}}, 7, 8.0f},
        {8, {{13, 77}}, 13, 77.0f},
        {20, {{1, 1234}}, 1, 12.34f},
        {20, {{5, 50}}, 5, 0.5f},
        {20, {{3, 7}}, 3, 7.0f},
        {80, {{2, 6}}, 2, 6.0f},
        {81, {{1, 3}}, 1, 3.0f},
    };
    for (const Case& c : cases) {
        const StoredKind& k = KindOf(c.kind);
        CHisDataBuf buf;
        ASSERT_EQ(DecodeStoredRecords(c.kind, Record(k, kMarch5, c.values), buf, nullptr), 1) << c.kind;
        EXPECT_EQ(buf.GetRecordSize(), k.bufferSize) << c.kind;
        EXPECT_EQ(buf.GetTimeAt(0), kMarch5 - 8 * 3600) << c.kind;  // local midnight of the stored day
        EXPECT_FLOAT_EQ(FloatAt(buf, 0, c.field), c.expected) << "kind " << c.kind << " field " << c.field;
    }
}

// A damaged table can hold any key and value: they decode (to nonsense) without overflow.
TEST(StkStreamDecode, ExtremeStoredValuesDecodeWithoutOverflow)
{
    for (const StoredKind& k : kKinds) {
        std::vector<std::pair<int, LONGLONG>> values;
        const int width = k.narrow ? 4 : 8;
        // Fills each value slot that fits behind the key: 15 for kind 8, since (128 - 8) / 8 = 15.
        for (int i = 0; (i + 1) * width <= k.storedSize - 8; ++i)
            values.emplace_back(i, k.narrow ? LONGLONG{0x7FFFFFFF} : std::numeric_limits<LONGLONG>::max());
        // Both ends are tried because turning a key into a time can overflow in either direction.
        // Only the record count is checked, as the decoded numbers mean nothing.
        for (const LONGLONG key : {std::numeric_limits<LONGLONG>::min(), std::numeric_limits<LONGLONG>::max()}) {
            stg::ByteString record = Record(k, kMarch5, values);
            std::memcpy(record.data(), &key, sizeof key);
            CHisDataBuf buf;
            EXPECT_EQ(DecodeStoredRecords(k.kind, record, buf, nullptr), 1) << k.kind;
        }
    }
}

// Kind 8 has 14 scaled values followed by 8 bytes that are copied as they are. They start at 8 +
// 14 * 8 = 120 in the stored record and at 4 + 14 * 4 = 60 in the buffer. Eight different byte
// values would show a swapped order.
TEST(StkStreamDecode, MarginRecordsKeepTheirLastBytes)
{
    stg::ByteString r = Record(KindOf(8), kMarch5, {});
    for (int i = 0; i < 8; ++i)
        r[size_t(120 + i)] = BYTE(i + 1);
    CHisDataBuf buf;
    ASSERT_EQ(DecodeStoredRecords(8, r, buf, nullptr), 1);
    EXPECT_EQ(0, std::memcmp(buf.GetAt(0) + 60, r.data() + 120, 8));
}

// Field 8 has no stored counterpart: the decoder adds it from the records before. January gives
// 100 / 100 = 1 and February 1 + 2 = 3. April can't continue that sum without March, so it is
// worked out from its own record as value 2 over value 0 times the month's 4, which is 12.
TEST(StkStreamDecode, MonthlyRevenueRunsItsYearlyTotal)
{
    const StoredKind& k = KindOf(20);
    stg::ByteString bytes;
    for (const auto& [month, per] : {std::pair{1, 100}, std::pair{2, 200}, std::pair{4, 400}}) {
        const stg::ByteString r = Record(k, WallDay(2024, month, 1), {{0, 1000}, {1, per}, {2, 3000}});
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    CHisDataBuf buf;
    ASSERT_EQ(DecodeStoredRecords(20, bytes, buf, nullptr), 3);
    EXPECT_FLOAT_EQ(FloatAt(buf, 0, 8), 1.0f);
    EXPECT_FLOAT_EQ(FloatAt(buf, 1, 8), 3.0f);
    EXPECT_FLOAT_EQ(FloatAt(buf, 2, 8), 3000.0f / 1000.0f * 4.0f);  // March is missing
}

// A schema block: record size, field count, the fields (the key first), then the records.
stg::ByteString SchemaTable(int declaredFields, WORD recordSize, const std::vector<stg::struRECFLD>& fields)
{
    // The record size sits at byte 32 of a 130-byte head, and the field count follows the head.
    // The count is passed apart from the list so that a test can declare a number that doesn't
    // match.
    stg::ByteString bytes(130, 0);
    std::memcpy(bytes.data() + 32, &recordSize, 2);
    AppendRecord(bytes, declaredFields);
    for (const auto& f : fields)
        AppendRecord(bytes, f);
    return bytes;
}

stg::struRECFLD Field(char type, WORD width, BYTE decimals)
{
    stg::struRECFLD f{};
    f.type = type;
    f.width = width;
    f.decimals = decimals;
    return f;
}

TEST(StkStreamDecode, SchemaTablesDecodeByTheirFields)
{
    // The widths 8 + 8 + 6 fill the 22-byte record. Decoded, the key becomes a 4-byte time, the
    // number a 4-byte float and the text keeps its 6 bytes, hence 14. Two decimals turn 12345 into
    // 123.45.
    const std::vector<stg::struRECFLD> fields = {Field('D', 8, 0), Field('D', 8, 2), Field('S', 6, 0)};
    stg::ByteString bytes = SchemaTable(3, 22, fields);
    AppendRecord(bytes, KeyOfWall(kMarch5));
    AppendRecord(bytes, LONGLONG(12345));
    bytes.insert(bytes.end(), {'a', 'b', 'c', 'd', 'e', 0});
    CHisDataBuf buf;
    std::vector<stg::struRECFLD> got;
    ASSERT_EQ(DecodeStoredRecords(51, bytes, buf, &got), 1);
    EXPECT_EQ(buf.GetRecordSize(), 14);
    EXPECT_EQ(buf.GetTimeAt(0), kMarch5 - 8 * 3600);
    EXPECT_FLOAT_EQ(FloatAt(buf, 0, 0), 123.45f);
    // The text starts behind the time and the float. Its closing zero is the sixth stored byte, so
    // the width must include it.
    EXPECT_STREQ(reinterpret_cast<const char*>(buf.GetAt(0) + 8), "abcde");
    EXPECT_EQ(got.size(), 3u);
}

TEST(StkStreamDecode, SchemaBlocksThatDoNotFitAreRefused)
{
    const std::vector<stg::struRECFLD> fields = {Field('D', 8, 0), Field('D', 8, 2)};
    struct Case {
        const char* name;
        stg::ByteString bytes;
    };
    const Case cases[] = {
        {"more fields than the block holds", SchemaTable(3, 16, fields)},
        {"a negative field count", SchemaTable(-1, 16, fields)},
        {"fields wider than the record", SchemaTable(2, 12, fields)},
        {"no record size", SchemaTable(2, 0, fields)},
        {"shorter than a schema", stg::ByteString(100, 0)},
        {"a one-byte field of no width at the record's end", [] {
             // The widths add up to 8 and seem to fit the 8-byte record, yet reading the one-byte
             // field at offset 8 would pass its end.
             stg::ByteString bytes = SchemaTable(2, 8, {Field('D', 8, 0), Field('C', 0, 0)});
             AppendRecord(bytes, KeyOfWall(kMarch5));
             return bytes;
         }()},
    };
    for (const Case& c : cases) {
        // The buffer starts with two records, so the check below shows that a refused block leaves
        // earlier contents alone.
        CHisDataBuf buf(8, 64);
        buf.SetCount(2);
        EXPECT_EQ(DecodeStoredRecords(52, c.bytes, buf, nullptr), -1) << c.name;
        EXPECT_EQ(buf.GetCount(), 2) << c.name;
    }
}

class StkStreamTable : public HisStoreTest {};

TEST_F(StkStreamTable, ReadsTheMarketsTableOfTheKind)
{
    auto table = OpenTable(15);
    stg::ByteString bytes;
    for (int d = 1; d <= 3; ++d) {
        const stg::ByteString r = Record(KindOf(15), WallDay(2024, 3, d), {{0, d * 1000}});
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    ASSERT_EQ(table->Write("2330", 0, bytes.data(), DWORD(bytes.size()), false, true), stg::EWriteResult::stored);

    std::unique_ptr<CHisDataBuf> buf;
    // A null buffer is created by the call. Asking for 5 records gives the 3 there are, and asking
    // for 1 further down gives the newest, not the first.
    EXPECT_EQ(DecodeStkStream(m_market, "2330", 15, buf, 5, nullptr), 3);
    ASSERT_TRUE(buf);
    EXPECT_EQ(buf->GetCount(), 3);
    EXPECT_FLOAT_EQ(FloatAt(*buf, 2, 0), 3.0f);
    EXPECT_EQ(DecodeStkStream(m_market, "2330", 15, buf, 1, nullptr), 1);
    EXPECT_EQ(buf->GetTimeAt(0), WallDay(2024, 3, 3) - 8 * 3600);

    // Both start at 1 so that the zeros expected for the unknown key must have been written by the
    // query.
    ULONGLONG lastKey = 1, stamp = 1;
    QueryStkStorageOfStk(*m_stk, 15, &lastKey, &stamp);
    EXPECT_EQ(lastKey, ULONGLONG(KeyOfWall(WallDay(2024, 3, 3))));
    QueryStkStorage(m_market, "9999", 15, &lastKey, &stamp);
    EXPECT_EQ(lastKey, 0u);
    EXPECT_EQ(stamp, 0u);
    EXPECT_GE(GetStorageUserValue(m_market, 15), 0);
    EXPECT_EQ(GetStorageUserValue(m_market, 9), -1);
}

TEST_F(StkStreamTable, WhatDecodesNothingLeavesOrEmptiesTheBuffer)
{
    struct Case {
        int kind;
        int countAfter;
    };
    // 9: no table open; 2: bars are not decoded here; 6: a kind without a decoding.
    for (const Case& c : {Case{9, 2}, Case{2, 2}, Case{6, 0}}) {
        auto buf = std::make_unique<CHisDataBuf>(16, 64);
        buf->SetCount(2);
        EXPECT_EQ(DecodeStkStream(m_market, "2330", c.kind, buf, 0, nullptr), 0) << c.kind;
        EXPECT_EQ(buf->GetCount(), c.countAfter) << c.kind;
        std::unique_ptr<CHisDataBuf> none;
        EXPECT_EQ(DecodeStkStream(m_market, "2330", c.kind, none, 0, nullptr), 0) << c.kind;
        EXPECT_FALSE(none) << c.kind;
    }
}

// The link as the store installs it, for the bars a security loads itself.
class CBarLink : public CEntrustLink {
public:
    CBarLink() { m_previous = SetStkHisLink(this); }
    ~CBarLink() override { SetStkHisLink(m_previous); }
    std::unique_ptr<CStkHisData> LoadStoredHisData(const StkHandle& stk, int kind, int count) override
    {
        // The leading :: is needed: without it the name would find this member, which would call
        // itself without end.
        return ::LoadStoredHisData(stk, kind, count);
    }
    std::vector<StkTickPrice> LoadDayTickPrices(const StkHandle&) override { return {}; }
    int FillAuxDailySeries(const StkHandle&, const CStkHisData&) override { return 0; }
    void OpenTickStore(CStkMarket&) override {}
    void DropStkTicks(const StkHandle&) override {}

private:
    CStkHisLink* m_previous = nullptr;
};

TEST_F(StkStreamTable, DayBarsComeFromTheSecuritysOwnBars)
{
    // Must be in place before the decode below, since the security gets its bars through the link.
    // A stored 105 comes back as 10.5.
    CBarLink link;
    BindToClass(*m_stk, STK_KIND_STOCK);
    auto table = OpenTable(4);
    stg::ByteString bytes;
    for (int d = 4; d <= 5; ++d) {
        stg::struKLINE k{};
        k.key = KeyOfWall(WallDay(2024, 3, d));
        k.format = 1;
        k.open = k.high = k.low = k.close = 100 + d;
        AppendRecord(bytes, k);
    }
    ASSERT_EQ(table->Write("2330", 0, bytes.data(), DWORD(bytes.size()), false, true), stg::EWriteResult::stored);
    std::unique_ptr<CHisDataBuf> buf;
    ASSERT_EQ(DecodeStkStream(m_market, "2330", 4, buf, 0, nullptr), 2);
    EXPECT_EQ(buf->GetRecordSize(), 32);
    tagHISDATA bar;
    std::memcpy(&bar, buf->GetAt(1), sizeof bar);
    EXPECT_EQ(bar.time, WallDay(2024, 3, 5) - 8 * 3600);
    EXPECT_FLOAT_EQ(bar.fClose, 10.5f);
    EXPECT_EQ(DecodeStkStream(m_market, "2317", 4, buf, 0, nullptr), 0);  // not a security of the market
}

}  // namespace
