/*
 * Checks a codec that packs fixed-size records, laid out by a list of fields, into a block: a
 * 16-byte head holding the first key and the key step, then for each record its key distance in
 * steps followed by its coded fields. The helpers build field lists and raw records in memory; the
 * tests compare the coded bytes with bytes worked out by hand, or decode them and compare the
 * records. The codec takes records from the front and reports how many bytes it used, so a count
 * short of the input shows where a record was refused.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "CodecTestSupport.h"
#include "storage/compress/COMMONCompress.h"
#include "storage/compress/RecFld.h"

using namespace codec_test;
using stg::CCOMMONCompress;
using stg::struRECFLD;

namespace {

struRECFLD Field(char type, WORD width)
{
    // Zeroes the members not set here, because FieldList copies the whole struct into the list
    // byte for byte.
    struRECFLD field{};
    field.type = type;
    field.width = width;
    return field;
}

// The order given is the record layout: a field starts where the widths before it end.
Bytes FieldList(std::initializer_list<struRECFLD> fields)
{
    Bytes bytes;
    for (const struRECFLD& field : fields) bytes = Concat(bytes, BytesOf(field));
    return bytes;
}

// key, a string of 8 bytes, an int32, an int64, a char and 4 raw bytes: 33 bytes.
const Bytes kFields = FieldList({Field('D', 8), Field('S', 8), Field('D', 4), Field('D', 8), Field('C', 1),
                                 Field('F', 4)});
constexpr UINT kSize = 33;

// Puts the fields of kFields at offsets 0, 8, 16, 20, 28 and 29; the int64 at 20 is unaligned,
// hence memcpy. The zero fill ends a short text and clears the rest of its field, while a text of
// 8 characters leaves no terminating zero.
Bytes Record(ULONGLONG key, const char* text, INT number = 0, LONGLONG wide = 0, char letter = 0, DWORD raw = 0)
{
    Bytes record(kSize, 0);
    std::memcpy(record.data(), &key, 8);
    std::memcpy(record.data() + 8, text, std::min<size_t>(strlen(text), 8));
    std::memcpy(record.data() + 16, &number, 4);
    std::memcpy(record.data() + 20, &wide, 8);
    record[28] = BYTE(letter);
    std::memcpy(record.data() + 29, &raw, 4);
    return record;
}

}  // namespace

TEST(COMMONCompressTest, RecordSizeIsTheSumOfTheFieldWidths)
{
    EXPECT_EQ(CCOMMONCompress(kFields).GetRecordSize(), kSize);
    EXPECT_EQ(CCOMMONCompress(Bytes{}).GetRecordSize(), 0u);
    // The widths add up to 8, yet the size is 0: the first field is the key and has to be 8 bytes
    // wide by itself.
    const Bytes shortKey = FieldList({Field('D', 4), Field('D', 4)});
    const CCOMMONCompress codec(shortKey);
    EXPECT_EQ(codec.GetRecordSize(), 0u);
    EXPECT_EQ(Compress(codec, Bytes(16, 1)).consumed, 0);
}

TEST(COMMONCompressTest, StringFieldCodesItsLengthAndBytes)
{
    const Bytes fields = FieldList({Field('D', 8), Field('S', 8)});
    const CCOMMONCompress codec(fields);
    Bytes record(16, 0);
    std::memcpy(record.data() + 8, "abc", 3);
    BYTE out[32];
    // The second argument is the key's multiple of the step, coded as 81; 83 is the string length
    // 3, and the zeros after the text are not stored.
    ASSERT_EQ(codec.EncodeRecord(record.data(), 1, out, 32), 5);
    EXPECT_EQ(Bytes(out, out + 5), Hex("81 83 61 62 63"));

    // The EE fill proves that decoding writes the zeros after the text instead of leaving old
    // bytes there.
    Bytes back(16, 0xEE);
    EXPECT_EQ(codec.DecodeRecord(out, 5, 0, 0, back.data()), 5);
    EXPECT_EQ(Bytes(back.begin() + 8, back.end()), Hex("61 62 63 00 00 00 00 00"));

    std::memcpy(record.data() + 8, "abcdefgh", 8);  // no room for the terminating zero
    EXPECT_EQ(codec.EncodeRecord(record.data(), 1, out, 32), -1);
}

TEST(COMMONCompressTest, EveryFieldTypeComesBack)
{
    const CCOMMONCompress codec(kFields);
    // The int64 values reach from the largest down to one above the smallest; the smallest 32-bit
    // value has no coded form, as FieldsThatCannotBeCodedFail shows.
    const Bytes records = Concat(Record(1000, "2330", -5, LLONG_MAX, 'Y', 0xDEADBEEF),
                                 Record(2000, "", INT_MAX, LLONG_MIN + 1, 0, 0));
    const auto block = Compress(codec, records);
    ASSERT_EQ(block.consumed, INT(records.size()));
    const auto back = Decompress(codec, block.block, UINT(records.size()));
    EXPECT_EQ(back.consumed, INT(block.block.size()));
    EXPECT_EQ(back.records, records);
}

TEST(COMMONCompressTest, FieldsThatCannotBeCodedFail)
{
    BYTE out[64];
    Bytes record(16, 0);
    for (const struRECFLD& bad : {Field('D', 2), Field('X', 8), Field('S', 0)}) {
        const Bytes fields = FieldList({Field('D', 8), bad});
        const CCOMMONCompress codec(fields);
        // Each bad layout has its own record size, so the buffer is resized before the encoder
        // reads from it.
        record.assign(codec.GetRecordSize(), 0);
        EXPECT_EQ(codec.EncodeRecord(record.data(), 1, out, 64), -1) << bad.type << bad.width;
    }
    const CCOMMONCompress codec(kFields);
    const Bytes records = Concat(Record(1, "a"), Record(2, "b", INT_MIN));
    const auto block = Compress(codec, records);
    EXPECT_EQ(block.consumed, INT(kSize));  // the block ends before the value without varint form
}

TEST(COMMONCompressTest, KeyStepAndMultiples)
{
    const Bytes fields = FieldList({Field('D', 8)});
    const CCOMMONCompress codec(fields);
    Bytes records;
    // The gaps are 20, 20 and 60, so the step is 20 and the multiples are 1, 1 and 3. The first
    // record has no gap and is coded with multiple 1, which makes four bytes in all.
    for (ULONGLONG key : {10, 30, 50, 110}) records = Concat(records, BytesOf(key));
    const auto block = Compress(codec, records);
    EXPECT_EQ(block.block, Concat(Head(10, 20), Hex("81 81 81 83")));
    EXPECT_EQ(Decompress(codec, block.block, 32).records, records);

    records.clear();
    // Gaps of 6 and 4 share the step 2, their greatest common divisor, and give multiples 3 and 2.
    for (ULONGLONG key : {0, 6, 10}) records = Concat(records, BytesOf(key));
    EXPECT_EQ(Compress(codec, records).block, Concat(Head(0, 2), Hex("81 83 82")));

    // A single record has no gap, so the step is 0, and it decodes to the head's key whether its
    // multiple is 1 or 0.
    const auto one = Compress(codec, BytesOf(ULONGLONG(77)));
    EXPECT_EQ(one.block, Concat(Head(77, 0), Hex("81")));
    EXPECT_EQ(Decompress(codec, one.block, 8).records, BytesOf(ULONGLONG(77)));
    EXPECT_EQ(Decompress(codec, Concat(Head(77, 0), Hex("80")), 8).records, BytesOf(ULONGLONG(77)));

    // Equal keys give a gap of 0, which no step can express, and nothing is coded.
    EXPECT_EQ(Compress(codec, Concat(BytesOf(ULONGLONG(5)), BytesOf(ULONGLONG(5)))).consumed, 0);
    EXPECT_EQ(Compress(codec, BytesOf(ULONGLONG(5)), 16).consumed, 0);
}

TEST(COMMONCompressTest, GapOfTwoToTheThirtyOneStepsStartsANewBlock)
{
    const Bytes fields = FieldList({Field('D', 8)});
    const CCOMMONCompress codec(fields);
    const ULONGLONG gap = ULONGLONG(1) << 31;
    // Key 1 holds the step at 1; without it the step would be the large gap itself and the
    // multiple just 1. From 1 to 2^31 is 2^31 - 1 steps, the most that fits.
    const Bytes fits = Concat(Concat(BytesOf(ULONGLONG(0)), BytesOf(ULONGLONG(1))), BytesOf(ULONGLONG(gap)));
    EXPECT_EQ(Compress(codec, fits).consumed, 24);  // multiple 2^31 - 1
    const Bytes records = Concat(Concat(BytesOf(ULONGLONG(0)), BytesOf(ULONGLONG(1))), BytesOf(ULONGLONG(1 + gap)));
    const auto block = Compress(codec, records);
    EXPECT_EQ(block.consumed, 16);
    EXPECT_EQ(Decompress(codec, block.block, 24).records, Bytes(records.begin(), records.begin() + 16));
}

// Bytes after a string's terminating zero would read back as zeros: such a record is refused.
TEST(COMMONCompressTest, RecordThatWouldNotComeBackIsRefused)
{
    const CCOMMONCompress codec(kFields);
    Bytes dirty = Record(2, "ab");
    // Offset 12 is the fifth byte of the string field, beyond the zero that ends "ab" at offset
    // 10.
    dirty[12] = 'x';
    const auto ended = Compress(codec, Concat(Record(1, "ok"), dirty));
    EXPECT_EQ(ended.consumed, INT(kSize));
    EXPECT_EQ(Decompress(codec, ended.block, 2 * kSize).records, Record(1, "ok"));
    EXPECT_EQ(Compress(codec, dirty).consumed, 0);
}

TEST(COMMONCompressTest, TruncatedOrDamagedBlockStopsShort)
{
    const CCOMMONCompress codec(kFields);
    const Bytes records = Concat(Record(1, "abc", 1), Record(2, "abcd", 2));
    const auto block = Compress(codec, records).block;
    const size_t firstEnd = 16 + 12;  // multiple, "abc" in four bytes, 1, 0, the char, four raw bytes
    for (size_t cut = 17; cut < block.size(); ++cut) {
        const auto back = Decompress(codec, Bytes(block.begin(), block.begin() + cut), 2 * kSize);
        // Only a cut between the two records is used up to its last byte; any other cut leaves
        // part of a record over.
        EXPECT_EQ(back.consumed == INT(cut), cut == firstEnd) << cut;
        // A record cut short is dropped whole, so a cut gives no record before the first one ends
        // and exactly one after that.
        EXPECT_EQ(back.records.size(), cut < firstEnd ? 0u : kSize) << cut;
    }
    Bytes longString = block;
    // Byte 16 is the first multiple and byte 17 the length of "abc", 83 before the change.
    longString[17] = 0x88;  // a string length of 8 in an 8-byte field
    EXPECT_TRUE(Decompress(codec, longString, 2 * kSize).records.empty());
}
