/*
 * Pins the byte form of signed varints by running the encoders and decoders over one value table,
 * then checks range, capacity and record-end limits, and a GCD helper. Encoders advance a cursor
 * and return the capacity left; decoders advance a cursor and a used count, which they return.
 * Either returns -1 on failure with the cursor unmoved.
 */
#include <gtest/gtest.h>

#include <climits>

#include "CodecTestSupport.h"
#include "storage/compress/StgVarInt.h"

using namespace codec_test;
using stg::DecodeVarInt32;
using stg::DecodeVarInt64;
using stg::EncodeVarInt32;
using stg::EncodeVarInt64;

namespace {

Bytes Encode64(LONGLONG value)
{
    // Sixteen bytes exceed the longest form in the table, ten bytes for LLONG_MAX.
    Bytes out(16, 0xEE);
    BYTE* cursor = out.data();
    INT capacity = 16;
    const INT left = EncodeVarInt64(cursor, capacity, value);
    EXPECT_EQ(left, capacity);
    // The length comes from how far the cursor moved; a failed encode gives an empty result.
    out.resize(left < 0 ? 0 : cursor - out.data());
    return out;
}

Bytes Encode32(INT value)
{
    Bytes out(8, 0xEE);
    BYTE* cursor = out.data();
    INT capacity = 8;
    if (EncodeVarInt32(cursor, capacity, value) < 0) return {};
    out.resize(cursor - out.data());
    return out;
}

struct tagVARINTCASE {
    LONGLONG value;
    const char* bytes;
};

// Low seven bits go first; the last byte has 0x80 set, 0x40 for a negative sign and six value
// bits. So 300 leaves 2C, then 300 >> 7 = 2 gives 82. 64 overflows six bits and takes a second
// byte.
const tagVARINTCASE kCases[] = {
    {0, "80"},
    {1, "81"},
    {-1, "C1"},
    {63, "BF"},
    {64, "40 80"},
    {-64, "40 C0"},
    {127, "7F 80"},
    {128, "00 81"},
    {200, "48 81"},
    {-200, "48 C1"},
    {300, "2C 82"},
    {8192, "00 40 80"},
    {2147483647, "7F 7F 7F 7F 87"},
    {-2147483647, "7F 7F 7F 7F C7"},
    {LLONG_MAX, "7F 7F 7F 7F 7F 7F 7F 7F 7F 80"},
};

}  // namespace

TEST(VarIntTest, TableOfValuesBothWaysInBothWidths)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        const Bytes expected = Hex(c.bytes);
        EXPECT_EQ(Encode64(c.value), expected);

        const BYTE* cursor = expected.data();
        UINT used = 0;
        LONGLONG value = 0;
        EXPECT_EQ(DecodeVarInt64(cursor, UINT(expected.size()), used, value), INT(expected.size()));
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(cursor, expected.data() + expected.size());

        // Wider values would be cut by the INT cast, so they are checked in 64 bits only.
        if (c.value < INT_MIN || c.value > INT_MAX) continue;
        EXPECT_EQ(Encode32(INT(c.value)), expected);
        cursor = expected.data();
        used = 0;
        INT value32 = 0;
        EXPECT_EQ(DecodeVarInt32(cursor, UINT(expected.size()), used, value32), INT(expected.size()));
        EXPECT_EQ(value32, c.value);
    }
}

TEST(VarIntTest, MostNegativeValueOfAWidthHasNoForm)
{
    BYTE out[16];
    BYTE* cursor = out;
    INT capacity = 16;
    EXPECT_EQ(EncodeVarInt32(cursor, capacity, INT_MIN), -1);
    EXPECT_EQ(EncodeVarInt64(cursor, capacity, LLONG_MIN), -1);
    EXPECT_EQ(cursor, out);
    EXPECT_EQ(capacity, 16);
    EXPECT_EQ(Encode64(INT_MIN), Hex("00 00 00 00 C8"));  // fine in the wider width
}

TEST(VarIntTest, WriteFailsWhenCapacityRunsOutAndLeavesCursor)
{
    for (INT room = 0; room < 3; ++room) {
        BYTE out[4];
        BYTE* cursor = out;
        INT capacity = room;
        EXPECT_EQ(EncodeVarInt32(cursor, capacity, 8192), -1) << room;  // needs three bytes
        EXPECT_EQ(cursor, out);
    }
    BYTE out[3];
    BYTE* cursor = out;
    INT capacity = 3;
    EXPECT_EQ(EncodeVarInt32(cursor, capacity, 8192), 0);
    EXPECT_EQ(cursor, out + 3);
}

TEST(VarIntTest, ReadCountsFromTheRecordStartAndStopsAtItsEnd)
{
    const Bytes bytes = Hex("AA 2C 82 81");
    const BYTE* cursor = bytes.data() + 1;
    // The limit passed below counts from AA, not from the cursor: 1 + 2 bytes gives 3, and the
    // next value ends at 4.
    UINT used = 1;  // one byte of the record read before
    INT value = 0;
    EXPECT_EQ(DecodeVarInt32(cursor, 4, used, value), 3);
    EXPECT_EQ(value, 300);
    EXPECT_EQ(DecodeVarInt32(cursor, 4, used, value), 4);
    EXPECT_EQ(value, 1);

    cursor = bytes.data() + 1;
    used = 1;
    // With limit 2 only 2C is readable, and it lacks the 0x80 end bit.
    EXPECT_EQ(DecodeVarInt32(cursor, 2, used, value), -1);  // ends inside the varint
    EXPECT_EQ(used, 1u);
    EXPECT_EQ(cursor, bytes.data() + 1);
}

TEST(VarIntTest, GcdOfKeyDifferences)
{
    EXPECT_EQ(stg::GcdInt64(20, 60), 20);
    EXPECT_EQ(stg::GcdInt64(6, 4), 2);
    EXPECT_EQ(stg::GcdInt64(0, 7), 7);
    EXPECT_EQ(stg::GcdInt64(7, 0), 7);
    EXPECT_EQ(stg::GcdInt64(86400000000LL, 60000000LL), 60000000LL);
    EXPECT_NE(stg::GcdInt64(LLONG_MIN, -1), 0);  // no trap on the one overflowing remainder
}
