/*
 * Runs the table codecs over records and checks that they come back unchanged, apart from the
 * bytes a codec drops or works out again. Most tests build records in memory, pass them through
 * RoundTrip and compare with Same; where the coded form itself matters, they also compare the
 * block's bytes or call EncodeRecord for one record. The last test drives the codecs that begin a
 * block with a 16-byte head through one table of expectations, so a new codec of that kind needs a
 * row there.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "CodecTestSupport.h"
#include "storage/compress/CAPCHGXCompress.h"
#include "storage/compress/DAYTRADINGCompress.h"
#include "storage/compress/DEPSTKCompress.h"
#include "storage/compress/DIVDISXCompress.h"
#include "storage/compress/DRTHDMCompress.h"
#include "storage/compress/EntrustCompress.h"
#include "storage/compress/FGNCompress.h"
#include "storage/compress/FINANCECompress.h"
#include "storage/compress/FLGTCompress.h"
#include "storage/compress/FMITCompress.h"
#include "storage/compress/GALCompress.h"
#include "storage/compress/GRTSCHCompress.h"
#include "storage/compress/LENDCompress.h"
#include "storage/compress/LONCompress.h"
#include "storage/compress/MONREVCompress.h"
#include "storage/compress/OPREFFCompress.h"
#include "storage/compress/StgRecords.h"
#include "storage/compress/TOP1Compress.h"
#include "storage/compress/TOPCompress.h"

using namespace codec_test;
using namespace stg;

namespace {

// One day in microseconds, the unit of the keys.
constexpr LONGLONG kDay = 86400000000LL;
// 19000 days after 1970-01-01, which is 2022-01-08; the first term is the key of 1970-01-01. The
// LL on 19000 keeps the whole product in 64 bits.
constexpr LONGLONG kFirstDay = 210866803200000000LL + 19000LL * 86400 * 1000000;

// Codes all records into a single block and decodes it again. Both consumed counts are checked:
// the first shows that the block had room for every record, the second that the decoder read the
// block to its last byte. The checks are EXPECTs, so after a failure the caller still gets
// whatever was decoded, perhaps fewer records.
template <class Record>
std::vector<Record> RoundTrip(const CStgCompress& codec, const std::vector<Record>& records, Bytes* block = nullptr)
{
    const Bytes input = BytesOf(records);
    const auto compressed = Compress(codec, input);
    EXPECT_EQ(compressed.consumed, INT(input.size()));
    const auto decoded = Decompress(codec, compressed.block, UINT(input.size()));
    EXPECT_EQ(decoded.consumed, INT(compressed.block.size()));
    std::vector<Record> out(decoded.records.size() / sizeof(Record));
    if (!out.empty()) std::memcpy(out.data(), decoded.records.data(), decoded.records.size());
    if (block) *block = compressed.block;
    return out;
}

template <class Record>
bool Same(const std::vector<Record>& a, const std::vector<Record>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Record)) == 0;
}

// Fills the record by position: the values go as 8-byte numbers into FrnBuy and the fields after
// it, in memory order. There is no check on the count, so the list must not be longer than the
// twelve values of the record. Fields not given stay 0.
struGAL Gal(LONGLONG key, std::initializer_list<LONGLONG> values)
{
    struGAL gal{};
    gal.key = key;
    std::memcpy(&gal.FrnBuy, std::data(values), values.size() * 8);
    return gal;
}

}  // namespace

TEST(TableCompressTest, GalConsistentRecordsSpendNothingOnNetsAndTotals)
{
    // In each record the third, sixth and ninth values are buy less sell (500 - 300 = 200), and
    // the last three sum the groups: 200 + 60 - 10 = 250, 500 + 100 + 20 = 620, 300 + 40 + 30 =
    // 370.
    const std::vector<struGAL> records{
        Gal(kFirstDay, {500, 300, 200, 100, 40, 60, 20, 30, -10, 250, 620, 370}),
        Gal(kFirstDay + kDay, {520, 310, 210, 100, 50, 50, 25, 30, -5, 255, 645, 390})};
    Bytes block;
    EXPECT_TRUE(Same(RoundTrip(CGALCompress(), records, &block), records));
    // Numbers are low seven bits first, 0x80 marks the last byte and 0x40 in it the minus sign: 74
    // 83 is 0x74 + 3 * 128 = 500, CA is -10. The first record flags and writes all twelve values
    // (0F FF). The second has flags 00 53, bits 0, 1, 4 and 6, followed by only the differences
    // +20, +10, +10 and +5; its nets and totals follow from these and take no bytes.
    EXPECT_EQ(block, Concat(Head(kFirstDay, kDay), Hex("0F FF 74 83 2C 82 48 81 64 80 A8 BC 94 9E CA 7A 81 6C 84 72 82"
                                                        " 00 53 94 8A 8A 85")));

    std::vector<struGAL> odd = records;
    // 520 - 310 would give 210 here, so the 7 survives only if the codec writes the deviation.
    odd[1].FrnDiff = 7;  // nets and totals that do not add up are kept as residuals
    odd[1].TotBuy = -1;
    EXPECT_TRUE(Same(RoundTrip(CGALCompress(), odd), odd));
}

TEST(TableCompressTest, FmitDerivesTheLastTwoValuesOfEachGroup)
{
    std::vector<struFMIT> records(2);
    for (int r = 0; r < 2; ++r) {
        records[r].key = kFirstDay + r * kDay;
        for (int g = 0; g < 6; ++g) {
            auto& group = records[r].group[g];
            // For g = 2 and r = 1 this is a = 201, b = 14, c = -5, d = 11; the decoder has to
            // return 206 and 3 in place of 999 and -999.
            group = {100 * g + r, 7 * g, -3 * g + r, 11, 999, -999};  // derived values of the input are ignored
        }
    }
    // Same cannot be used here, because the last two values of each group come back different from
    // the input on purpose.
    const auto back = RoundTrip(CFMITCompress(), records);
    ASSERT_EQ(back.size(), 2u);
    for (int r = 0; r < 2; ++r)
        for (int g = 0; g < 6; ++g) {
            const auto& in = records[r].group[g];
            const auto& out = back[r].group[g];
            // The six values are copied into vectors, so a failure prints the whole group at once.
            EXPECT_EQ(std::vector<LONG>({out.a, out.b, out.c, out.d, out.aMinusC, out.bMinusD}),
                      std::vector<LONG>({in.a, in.b, in.c, in.d, in.a - in.c, in.b - in.d}));
        }
}

TEST(TableCompressTest, LonBytesDifferModulo256AndTheLastTwoAreNotStored)
{
    std::vector<struLON> records(2);
    records[0].key = kFirstDay;
    records[0].byteValue[0] = 200;
    // Set to something other than 0 so that the zeros read back prove these bytes were dropped.
    records[0].unused[0] = records[0].unused[1] = 0xAB;
    records[1].key = kFirstDay + kDay;
    records[1].byteValue[0] = 10;
    records[1].MarginAmt = 5;
    Bytes block;
    const auto back = RoundTrip(CLONCompress(), records, &block);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].unused[0], 0);
    EXPECT_EQ(back[0].unused[1], 0);
    EXPECT_EQ(back[0].byteValue[0], 200);
    EXPECT_EQ(back[1].byteValue[0], 10);
    EXPECT_EQ(LONGLONG(back[1].MarginAmt), 5);
    // second record: byte 0 flags byteValue[0], bytes 1-2 flag value 13, then 5 and the byte 66
    EXPECT_EQ(Bytes(block.end() - 5, block.end()), Hex("01 00 20 85 42"));
}

// A group is written when any of its values is not 0, not only its first.
TEST(TableCompressTest, CapchgxGroupsAreLeftOutOnlyWhenAllZero)
{
    // Three records that differ in one field each: only Capital, then additionally one rate, then
    // additionally one mark. A codec that looked at a group's first value alone could lose a lone
    // later one.
    struCAPCHGX plain{};
    plain.key = kFirstDay;
    plain.Capital = 1000;
    struCAPCHGX rateOnly = plain;
    rateOnly.key += kDay;
    rateOnly.CashBuyRate = 15;
    struCAPCHGX markOnly = plain;
    markOnly.key += 2 * kDay;
    markOnly.DeMark = 1;
    const std::vector<struCAPCHGX> records{plain, rateOnly, markOnly};
    Bytes block;
    EXPECT_TRUE(Same(RoundTrip(CCAPCHGXCompress(), records, &block), records));

    // The buffer is used again for each record, so out[0] must be checked before the next call.
    // The group with the rate adds 4 bytes to the plain record's 4 and sets bit 0; the group with
    // the mark adds 5 and sets bit 1.
    BYTE out[128];
    EXPECT_EQ(CCAPCHGXCompress().EncodeRecord(reinterpret_cast<const BYTE*>(&plain), 1, out, 128), 4);
    EXPECT_EQ(out[0], 0x00);
    EXPECT_EQ(CCAPCHGXCompress().EncodeRecord(reinterpret_cast<const BYTE*>(&rateOnly), 1, out, 128), 8);
    EXPECT_EQ(out[0], 0x01);
    EXPECT_EQ(CCAPCHGXCompress().EncodeRecord(reinterpret_cast<const BYTE*>(&markOnly), 1, out, 128), 9);
    EXPECT_EQ(out[0], 0x02);
}

TEST(TableCompressTest, Top1LaterValuesEachHaveTheirBit)
{
    struTOP1 record{};
    record.key = kFirstDay;
    record.value[6] = -4;
    record.value[7] = 9;
    BYTE out[128];
    ASSERT_EQ(CTOP1Compress().EncodeRecord(reinterpret_cast<const BYTE*>(&record), 1, out, 128), 5);
    // 06 flags the two values that are not 0. The 80 80 are two zeros that are written without a
    // flag, then come C4 for -4 and 89 for 9.
    EXPECT_EQ(Bytes(out, out + 5), Hex("06 80 80 C4 89"));
    const std::vector<struTOP1> records{record};
    EXPECT_TRUE(Same(RoundTrip(CTOP1Compress(), records), records));
}

TEST(TableCompressTest, EntrustFlagsOnlyItsLastFourValues)
{
    struENTRUST record{};
    record.key = kFirstDay;
    record.value[5] = 3;
    BYTE out[64];
    ASSERT_EQ(CEntrustCompress().EncodeRecord(reinterpret_cast<const BYTE*>(&record), 1, out, 64), 6);
    // Four zeros (80) are written although they are 0, since those values have no flag. value[5]
    // is bit 2 of the flags, and 83 is its 3.
    EXPECT_EQ(Bytes(out, out + 6), Hex("04 80 80 80 80 83"));
}

TEST(TableCompressTest, GrtschBlockHasNoHeadAndKeepsAnyKeyOrder)
{
    struGRTSCH first{};
    first.key = 20240003;
    first.EventDate = 20240315;
    first.LastTransferDate = 20240315;
    first.MarginPatchDate = 20240301;
    struGRTSCH second{};
    second.key = 5;  // a lower key after a higher one
    second.EventDate = 20230101;
    const std::vector<struGRTSCH> records{first, second};
    Bytes block;
    EXPECT_TRUE(Same(RoundTrip(CGRTSCHCompress(), records, &block), records));
    BYTE out[64];
    // The first record is coded alone to learn its length n; the block must start with exactly
    // these bytes, which shows that nothing stands before them.
    const INT n = CGRTSCHCompress().EncodeRecord(reinterpret_cast<const BYTE*>(&first), 0, out, 64);
    EXPECT_EQ(Bytes(block.begin(), block.begin() + n), Bytes(out, out + n));
    EXPECT_EQ(out[0], 0x81);      // dates 0 and 7
    EXPECT_EQ(out[n - 2], 0x80);  // the date equal to the event date
    EXPECT_EQ(out[n - 1], 0x8E);  // 14 days before it

    // One byte decides: with room for 15 nothing is taken, with 16 the codec takes 44. The count
    // is in bytes of input, not of block.
    EXPECT_EQ(Compress(CGRTSCHCompress(), BytesOf(records), 15).consumed, 0);
    EXPECT_EQ(Compress(CGRTSCHCompress(), BytesOf(records), 16).consumed, 44);
}

// What every block-frame member does with one record and with a second one step on.
TEST(TableCompressTest, FirstRecordAndOneStepOnByMember)
{
    // What to expect of one codec. size is the record length by which the buffers below are cut,
    // so it must equal the codec's own. A dense codec starts each record with its key multiple as
    // a number; the others start with flags whose bit 7 is clear when the multiple is 1.
    // firstMultiple is read only for dense codecs.
    struct tagMEMBER {
        const char* name;
        std::shared_ptr<CStgCompress> codec;
        UINT size;
        bool dense;
        INT firstMultiple;
        bool ownValues;  // later records cost the same as the first
    } const members[] = {
        {"Entrust", std::make_shared<CEntrustCompress>(), 40, false, 1, false},
        {"FMIT", std::make_shared<CFMITCompress>(), 152, false, 1, false},
        {"FLGT", std::make_shared<CFLGTCompress>(), 88, false, 1, false},
        {"LON", std::make_shared<CLONCompress>(), 128, false, 1, false},
        {"GAL", std::make_shared<CGALCompress>(), 104, false, 1, false},
        {"FGN", std::make_shared<CFGNCompress>(), 64, false, 1, false},
        {"TOP", std::make_shared<CTOPCompress>(), 72, false, 1, false},
        {"DEPSTK", std::make_shared<CDEPSTKCompress>(), 416, true, 0, false},
        {"MONREV", std::make_shared<CMONREVCompress>(), 72, true, 0, true},
        {"OPREFF", std::make_shared<COPREFFCompress>(), 400, true, 0, true},
        {"DAYTRADING", std::make_shared<CDAYTRADINGCompress>(), 32, true, 0, false},
        {"DIVDISX", std::make_shared<CDIVDISXCompress>(), 80, true, 0, true},
        {"FINANCE", std::make_shared<CFINANCECompress>(), 456, true, 1, false},
        {"DRTHDM", std::make_shared<CDRTHDMCompress>(), 32, true, 1, false},
        {"LEND", std::make_shared<CLENDCompress>(), 48, false, 1, false},
        {"CAPCHGX", std::make_shared<CCAPCHGXCompress>(), 96, false, 1, false},
        {"TOP1", std::make_shared<CTOP1Compress>(), 72, false, 1, true},
    };
    for (const auto& m : members) {
        SCOPED_TRACE(m.name);
        // Two records in raw bytes, as the record types differ from row to row. The loops start at
        // 8 to leave the key free; it is set further down.
        Bytes records(2 * m.size, 0);
        for (UINT i = 8; i < m.size; i += 8)  // equal values of two bytes in both records
            for (UINT r = 0; r < 2; ++r) records[r * m.size + i] = records[r * m.size + i + 1] = BYTE(i);
        // The FMIT decoder computes these two values itself. Without this step the filler bytes in
        // them would not come back, and the comparisons below would fail.
        if (std::string(m.name) == "FMIT") {
            for (UINT r = 0; r < 2; ++r) {  // derived values as a reader computes them
                struFMIT fmit;
                std::memcpy(&fmit, &records[r * m.size], m.size);
                for (auto& g : fmit.group) {
                    g.aMinusC = g.a - g.c;
                    g.bMinusD = g.b - g.d;
                }
                std::memcpy(&records[r * m.size], &fmit, m.size);
            }
        }
        const LONGLONG key = kFirstDay, step = kDay;
        std::memcpy(records.data(), &key, 8);
        const LONGLONG next = key + step;
        std::memcpy(records.data() + m.size, &next, 8);

        const auto one = Compress(*m.codec, Bytes(records.begin(), records.begin() + m.size));
        ASSERT_GT(one.block.size(), 16u);
        // With a single record there is no gap between keys, so the step in the head is 0.
        EXPECT_EQ(Bytes(one.block.begin(), one.block.begin() + 16), Head(key, 0));
        if (m.dense) {
            // The multiple is an ordinary number with the end mark 0x80: 0 is written as 80, 1 as
            // 81.
            EXPECT_EQ(one.block[16], 0x80 + m.firstMultiple);
        } else {
            EXPECT_EQ(one.block[16] & 0x80, 0);  // no multiple follows the flags
        }
        EXPECT_EQ(Decompress(*m.codec, one.block, m.size).records, Bytes(records.begin(), records.begin() + m.size));

        const auto two = Compress(*m.codec, records);
        const size_t firstLength = one.block.size() - 16;
        // The first record codes to the same length in both blocks, so what is left after it
        // belongs to the second.
        const size_t secondLength = two.block.size() - 16 - firstLength;
        if (m.dense) {
            EXPECT_EQ(two.block[16 + firstLength], 0x81);
        } else {
            EXPECT_EQ(two.block[16 + firstLength] & 0x80, 0);
        }
        // The values of both records are equal. A codec that writes differences spends less on the
        // second record, one that writes each record's own values spends the same again.
        if (m.ownValues) {
            EXPECT_EQ(secondLength, firstLength);
        } else {
            EXPECT_LT(secondLength, firstLength);
        }
        EXPECT_EQ(Decompress(*m.codec, two.block, 2 * m.size).records, records);

        // A key that does not rise makes the codec refuse the whole input; it does not return a
        // block with just the first record.
        EXPECT_EQ(Compress(*m.codec, Concat(Bytes(records.begin(), records.begin() + m.size),
                                            Bytes(records.begin(), records.begin() + m.size)))
                      .consumed,
                  0);
        // One byte too few for the first record: nothing is taken, not a part of it.
        EXPECT_EQ(Compress(*m.codec, records, 16 + UINT(firstLength) - 1).consumed, 0);
    }
}
