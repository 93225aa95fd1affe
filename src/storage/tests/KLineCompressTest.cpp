/*
 * Checks the bar codec against fixed bytes, by round trips and with damaged or random input.
 * Single bars go through EncodeRecord and DecodeRecord, where the caller supplies the gap to the
 * previous bar or the step and previous key; whole blocks go through the Compress and Decompress
 * helpers, where a 16-byte head supplies the first key and the step. Results are compared byte for
 * byte, so a field that is lost or altered shows up even if no test names it. Each test makes its
 * own codec and shares no state with the others.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <random>
#include <vector>

#include "CodecTestSupport.h"
#include "storage/compress/KLineCompress.h"
#include "storage/compress/StgRecords.h"
#include "storage/compress/StgVarInt.h"

using namespace codec_test;
using stg::CKLineCompress;
using stg::struKLINE;

namespace {

constexpr LONGLONG kEpochKey = 210866803200000000LL;  // 1970-01-01 00:00:00
// Keys count microseconds, so a minute is 60 * 1000000.
constexpr LONGLONG kMinute = 60000000LL;
constexpr LONGLONG kBase = kEpochKey + 1700000000LL * 1000000;

struKLINE Bar(LONGLONG key, LONG open, LONG high, LONG low, LONG close, LONGLONG volume, LONGLONG amount,
              LONG count = 0, BYTE format = 2)
{
    // Zeroing the struct sets the fields that have no parameter, such as extra1 and extra2, which
    // the byte comparisons also cover.
    struKLINE bar{};
    bar.key = key;
    bar.format = format;
    bar.open = open;
    bar.high = high;
    bar.low = low;
    bar.close = close;
    bar.volume = volume;
    bar.amount = amount;
    bar.count = count;
    return bar;
}

// The bar of the documented example: mode 1, reference 1236.
struKLINE ExampleBar(LONGLONG key = kBase)
{
    // The reference 1236 lies between low 1220 and high 1250, which is what lets this bar be coded
    // against it. Tests change one field at a time to take that away.
    return Bar(key, 1230, 1250, 1220, 1240, 5, 61800, 17);
}

// Codes one bar without a block head; multiple is the gap to the previous bar in steps. An empty
// result means that the codec refused the bar, as a coded bar has at least its two flag bytes.
Bytes EncodeOne(const struKLINE& bar, INT multiple, INT capacity = 64)
{
    const CKLineCompress codec;
    Bytes out(capacity, 0xEE);
    const INT written = codec.EncodeRecord(reinterpret_cast<const BYTE*>(&bar), multiple, out.data(), capacity);
    if (written < 0) return {};
    out.resize(written);
    return out;
}

// Beyond returning the decoded bars, this requires that all bars were taken, none skipped, and
// that decoding used up the block exactly. The comparison with the input is left to the caller,
// and block, when given, receives the coded bytes.
std::vector<struKLINE> RoundTrip(const std::vector<struKLINE>& bars, Bytes* block = nullptr)
{
    const CKLineCompress codec;
    const auto compressed = Compress(codec, BytesOf(bars));
    EXPECT_EQ(compressed.consumed, INT(bars.size() * sizeof(struKLINE)));
    EXPECT_EQ(compressed.skipped, 0);
    const auto decoded = Decompress(codec, compressed.block, UINT(bars.size() * sizeof(struKLINE)));
    EXPECT_EQ(decoded.consumed, INT(compressed.block.size()));
    EXPECT_EQ(decoded.reserved, 0);
    std::vector<struKLINE> out(decoded.records.size() / sizeof(struKLINE));
    std::memcpy(out.data(), decoded.records.data(), decoded.records.size());
    if (block) *block = compressed.block;
    return out;
}

bool Same(const std::vector<struKLINE>& a, const std::vector<struKLINE>& b)
{
    // The sizes are compared first, so memcmp cannot run past the shorter vector.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(struKLINE)) == 0;
}

}  // namespace

TEST(KLineCompressTest, ExampleBarCodesToTenBytes)
{
    // The second byte, 0x42, has price format 2 in its top three bits and a clear lowest bit: a
    // gap of one step costs no key bytes.
    EXPECT_EQ(EncodeOne(ExampleBar(), 1), Hex("29 42 05 68 F1 10 8E 8A 94 11"));

    Bytes block;
    const auto back = RoundTrip({ExampleBar()}, &block);
    // The first key stands in the block head, so the first bar is coded just like one that follows
    // at a gap of one step.
    EXPECT_EQ(block, Concat(Head(kBase, 0), Hex("29 42 05 68 F1 10 8E 8A 94 11")));
    EXPECT_TRUE(Same(back, {ExampleBar()}));
}

TEST(KLineCompressTest, FlatBarTwoHundredStepsOnCodesWholeKey)
{
    const LONGLONG key = kBase + 200 * kMinute;
    // The whole key is stored plus one. Keys are even, so its first byte is odd, while the
    // one-byte form stores the multiple doubled and is even; the lowest bit tells the two apart.
    const Bytes keyBytes = BytesOf(key + 1);
    EXPECT_EQ(EncodeOne(Bar(key, 1255, 1255, 1255, 1255, 0, 0), 200),
              Concat(Concat(Hex("03 41"), keyBytes), Hex("67 89 80 80 80")));

    // The first two bars set the step to one minute. The third follows 199 steps after the second,
    // past the 127 that one byte can hold, so its key is written whole.
    const std::vector<struKLINE> bars{ExampleBar(), Bar(kBase + kMinute, 1255, 1255, 1255, 1255, 0, 0),
                                      Bar(key, 1255, 1255, 1255, 1255, 0, 0)};
    Bytes block;
    EXPECT_TRUE(Same(RoundTrip(bars, &block), bars));
    // Bytes 8 to 11 of the head hold the step, low byte first.
    EXPECT_EQ(LONGLONG(block[8]) | LONGLONG(block[9]) << 8 | LONGLONG(block[10]) << 16 | LONGLONG(block[11]) << 24,
              kMinute);
}

TEST(KLineCompressTest, KeyBytesByGap)
{
    struct {
        INT multiple;
        size_t keyBytes;
    } const cases[] = {{1, 0}, {2, 1}, {127, 1}, {128, 8}, {0, 8}, {100000, 8}};
    const Bytes plain = EncodeOne(ExampleBar(), 1);
    for (const auto& c : cases) {
        const Bytes coded = EncodeOne(ExampleBar(), c.multiple);
        EXPECT_EQ(coded.size(), plain.size() + c.keyBytes) << c.multiple;
        EXPECT_EQ((coded[1] & 1) != 0, c.multiple != 1) << c.multiple;
    }
    EXPECT_EQ(EncodeOne(ExampleBar(), 5)[2], 10);  // one byte: multiple x 2

    std::vector<struKLINE> bars;
    // The first value only places the first bar. The remaining six gaps run through all three key
    // forms within one block and return to the short one at the end.
    for (LONGLONG gap : {1, 1, 2, 127, 128, 1000, 1})
        bars.push_back(ExampleBar((bars.empty() ? kBase : LONGLONG(bars.back().key)) + gap * kMinute));
    EXPECT_TRUE(Same(RoundTrip(bars), bars));
}

TEST(KLineCompressTest, PriceModeThreeWhenNoReferenceCanBeTaken)
{
    struKLINE noVolume = ExampleBar();
    noVolume.volume = 0;
    struKLINE noAmount = ExampleBar();
    noAmount.amount = 0;
    struKLINE extra1 = ExampleBar();
    extra1.extra1 = 3;
    struKLINE extra2 = ExampleBar();
    extra2.extra2 = 70000;
    struKLINE outside = ExampleBar();
    // Tripling the amount moves the mode 1 reference from 1236 to 3708, well outside 1220 to 1250.
    outside.amount = 61800 * 3;  // reference far above high in every mode
    for (const struKLINE& bar : {noVolume, noAmount, extra1, extra2, outside}) {
        const Bytes coded = EncodeOne(bar, 1);
        EXPECT_EQ(coded[0] & stg::kKLineModeMask, stg::kKLineModeOwnLow);
        // Bit 4 of the second byte says whether extra fields follow, so it must be set for the two
        // bars that carry one and clear for the rest.
        EXPECT_EQ((coded[1] >> 4) & 1, bar.extra1 != 0 || bar.extra2 != 0);
    }
    // A bar without a reference followed by one with it: the price mode belongs to the bar, not to
    // the block.
    const std::vector<struKLINE> bars{noVolume, ExampleBar(kBase + kMinute)};
    EXPECT_TRUE(Same(RoundTrip(bars), bars));
    const std::vector<struKLINE> extras{extra2};
    EXPECT_TRUE(Same(RoundTrip(extras), extras));
}

TEST(KLineCompressTest, PriceFormatSevenAndUpTakesAByte)
{
    // Three bits hold the format, and 7 is the escape for a byte that follows. Format 7 itself
    // therefore has to take the byte, while 6 is the last to fit in the flags.
    for (BYTE format : {0, 6, 7, 15, 16, 200}) {
        struKLINE bar = ExampleBar();
        bar.format = format;
        const Bytes coded = EncodeOne(bar, 1);
        if (format < 7) {
            EXPECT_EQ(coded[1] >> 5, format);
        } else {
            EXPECT_EQ(coded[1] >> 5, 7);
            // The format byte comes right behind the two flag bytes here only because a gap of one
            // step adds no key bytes.
            EXPECT_EQ(coded[2], format);
        }
        // From format 8 on there is no factor to compute a reference with, so the prices must be
        // coded from the bar's own low.
        if (format >= 8) {
            EXPECT_EQ(coded[0] & stg::kKLineModeMask, stg::kKLineModeOwnLow) << int(format);
        }
        EXPECT_TRUE(Same(RoundTrip({bar}), {bar})) << int(format);
    }
}

TEST(KLineCompressTest, WideVolumesAndAmountsTakeTheVarintForm)
{
    // The last value, 2^48 - 1, is the largest that fits six bytes and must stay in the
    // fixed-width form; 2^48 is the first to leave it. Negative values take the varint however
    // small they are.
    const LONGLONG values[] = {-1, LONGLONG(1) << 48, LLONG_MAX, -12345678901LL, (LONGLONG(1) << 48) - 1};
    for (LONGLONG value : values) {
        struKLINE bar = ExampleBar();
        bar.volume = value;
        bar.amount = value / 3;
        const Bytes coded = EncodeOne(bar, 1);
        const bool wide = value < 0 || value >= (LONGLONG(1) << 48);
        EXPECT_EQ(((coded[0] >> 5) & 7) == 7, wide) << value;
        EXPECT_TRUE(Same(RoundTrip({bar}), {bar})) << value;
    }
    struKLINE bar = ExampleBar();
    // LLONG_MIN is the one value with no positive counterpart in 64 bits. The codec refuses the
    // bar, and a block that would start with it takes nothing.
    bar.volume = LLONG_MIN;
    EXPECT_TRUE(EncodeOne(bar, 1).empty());
    const CKLineCompress codec;
    EXPECT_EQ(Compress(codec, BytesOf(bar)).consumed, 0);
}

TEST(KLineCompressTest, PricesOutOfOrderWrapAndComeBack)
{
    // Price differences may overflow 32 bits and have to wrap both ways. In the last bar high
    // minus low is INT_MIN - INT_MAX, which wraps to 1, and adding 1 to INT_MAX gives INT_MIN
    // again.
    const std::vector<struKLINE> bars{Bar(kBase, 100, 50, 200, -7, 9, 1000, -1, 2),
                                      Bar(kBase + kMinute, INT_MIN, INT_MAX, 0, -1, 1, 1, INT_MAX, 3),
                                      Bar(kBase + 2 * kMinute, INT_MAX, INT_MIN, INT_MAX, INT_MIN, 0, 0, INT_MIN, 0)};
    EXPECT_TRUE(Same(RoundTrip(bars), bars));
}

TEST(KLineCompressTest, KeysMustIncreaseAndAHeadNeedsSixteenBytes)
{
    const CKLineCompress codec;
    const Bytes equal = BytesOf(std::vector<struKLINE>{ExampleBar(), ExampleBar()});
    const Bytes falling = BytesOf(std::vector<struKLINE>{ExampleBar(kBase + kMinute), ExampleBar()});
    // If the second key does not lie above the first, there is no step for the head, and not even
    // the first bar is taken.
    for (const Bytes& records : {equal, falling, Bytes{}}) {
        const auto result = Compress(codec, records);
        EXPECT_EQ(result.consumed, 0);
        EXPECT_TRUE(result.block.empty());
    }
    // 16 bytes hold the head but no bar, and 15 not even the head. 26 is an exact fit for the head
    // and the ten bytes of the example bar.
    EXPECT_EQ(Compress(codec, BytesOf(ExampleBar()), 16).consumed, 0);
    EXPECT_EQ(Compress(codec, BytesOf(ExampleBar()), 15).consumed, 0);
    EXPECT_EQ(Compress(codec, BytesOf(ExampleBar()), 26).consumed, 53);
}

TEST(KLineCompressTest, FullPageKeepsWholeBarsAndSaysHowManyItTook)
{
    std::vector<struKLINE> bars;
    for (int i = 0; i < 10; ++i) bars.push_back(ExampleBar(kBase + i * kMinute));
    const CKLineCompress codec;
    const auto result = Compress(codec, BytesOf(bars), 16 + 10 * 3 + 5);  // three bars and a half
    // consumed counts bytes of plain records, 53 for each bar, not bytes of the block. The caller
    // uses it to find where the next block has to start.
    EXPECT_EQ(result.consumed, 3 * 53);
    EXPECT_EQ(result.block.size(), 16u + 30u);
    const auto decoded = Decompress(codec, result.block, 3 * 53);
    EXPECT_EQ(decoded.records, BytesOf(std::vector<struKLINE>(bars.begin(), bars.begin() + 3)));

    Bytes page(51, 0xEE);  // the bar that did not fit leaves nothing behind the block
    // length goes in as the room in the page and comes back as the size of the block: 51 in, 46
    // out. The last five bytes must then be zero, not the 0xEE they were filled with or pieces of
    // the fourth bar.
    UINT length = UINT(page.size());
    INT skipped = 0;
    const Bytes records = BytesOf(bars);
    ASSERT_EQ(codec.CompressBlock(records.data(), UINT(records.size()), page.data(), length, skipped), 3 * 53);
    EXPECT_EQ(Bytes(page.begin() + length, page.end()), Bytes(page.size() - length, 0));
}

TEST(KLineCompressTest, DecodeStopsWhereRoomOrBlockEnds)
{
    std::vector<struKLINE> bars;
    for (int i = 0; i < 4; ++i) bars.push_back(ExampleBar(kBase + i * kMinute));
    const CKLineCompress codec;
    const auto block = Compress(codec, BytesOf(bars)).block;

    // Room for two bars and 20 bytes yields two whole bars, and consumed stops behind the second.
    const auto two = Decompress(codec, block, 2 * 53 + 20);
    EXPECT_EQ(two.records.size(), 2u * 53);
    EXPECT_EQ(two.consumed, 16 + 2 * 10);

    // The block is 56 bytes long and is cut to 53, inside the fourth bar. Decoding gives no error
    // but stops at 46, so a caller has to compare consumed with the block size to notice the cut.
    Bytes cut(block.begin(), block.end() - 3);
    const auto truncated = Decompress(codec, cut, 4 * 53);
    EXPECT_EQ(truncated.records.size(), 3u * 53);
    EXPECT_EQ(truncated.consumed, 16 + 3 * 10);
    EXPECT_NE(truncated.consumed, INT(cut.size()));

    const auto tiny = Decompress(codec, Bytes(block.begin(), block.begin() + 15), 4 * 53);
    EXPECT_TRUE(tiny.records.empty());
    // With less than a head, consumed is still 16. That is more than the 15 bytes given, so the
    // same comparison fails here too.
    EXPECT_EQ(tiny.consumed, 16);
}

TEST(KLineCompressTest, BadCountWidthOrReferenceWithoutFactorIsRefused)
{
    const CKLineCompress codec;
    struKLINE bar{};
    Bytes coded = EncodeOne(ExampleBar(), 1);
    // Bits 1 to 3 give the number of count bytes, and a count has at most four. The added bytes
    // make sure that the refusal comes from the width and not from input that ends too early.
    coded[1] = BYTE((coded[1] & ~0x0E) | (5 << 1));  // five count bytes
    coded.resize(coded.size() + 4);
    EXPECT_EQ(codec.DecodeRecord(coded.data(), UINT(coded.size()), 0, kBase, reinterpret_cast<BYTE*>(&bar)), -1);

    coded = EncodeOne(ExampleBar(), 1);
    coded[1] = BYTE(0xE0 | (coded[1] & 0x1F));  // price format byte follows ...
    // The flags still ask for price mode 1, which needs a factor, but format 20 has none. The
    // encoder does not write this pair, as it uses the bar's own low from format 8 on.
    coded.insert(coded.begin() + 2, 20);          // ... and has no reference factor
    EXPECT_EQ(codec.DecodeRecord(coded.data(), UINT(coded.size()), 0, kBase, reinterpret_cast<BYTE*>(&bar)), -1);
}

// Keys of bars are whole seconds, hence even; a bar with an odd key still comes back, at the head of
// a block of its own where it needs no key bytes.
TEST(KLineCompressTest, OddKeyBehindAWideGapStartsANewBlock)
{
    // The first gap makes the step 2. The next gap, 999, is no multiple of it, so the key would
    // have to be written whole, and that form has no room for an odd key.
    const std::vector<struKLINE> bars{ExampleBar(kBase), ExampleBar(kBase + 2), ExampleBar(kBase + 1001)};
    const CKLineCompress codec;
    const Bytes records = BytesOf(bars);
    const auto first = Compress(codec, records);
    EXPECT_EQ(first.consumed, 2 * 53);
    const auto second = Compress(codec, Bytes(records.begin() + 2 * 53, records.end()));
    EXPECT_EQ(second.consumed, 53);
    const Bytes back = Concat(Decompress(codec, first.block, 2 * 53).records,
                              Decompress(codec, second.block, 53).records);
    EXPECT_EQ(back, records);
}

// A gap of 2^32 + 1 steps would pass as a multiple of 1 in 32 bits and decode one step on.
TEST(KLineCompressTest, GapBeyondThirtyTwoBitsOfStepsEndsTheBlock)
{
    const LONGLONG step = 1000000;
    const std::vector<struKLINE> bars{ExampleBar(kBase), ExampleBar(kBase + step),
                                      ExampleBar(kBase + step + ((LONGLONG(1) << 32) + 1) * step)};
    const CKLineCompress codec;
    const auto result = Compress(codec, BytesOf(bars));
    EXPECT_EQ(result.consumed, 2 * 53);
    // There is room for three bars, so getting two shows that the third is really absent from the
    // block.
    const auto decoded = Decompress(codec, result.block, 3 * 53);
    EXPECT_EQ(decoded.records, BytesOf(std::vector<struKLINE>(bars.begin(), bars.begin() + 2)));
}

namespace {

// A bar of price format 1 (factor 1) and volume 1, so that its reference base is its amount, in
// price mode mode with low at the reference; padding after it, so that the decoder takes the
// path that checks the bounds once.
Bytes ReferenceBar(LONGLONG amount, WORD mode, size_t padding)
{
    // The count width, key and extra bits stay 0, so the coded bar is just flags, one volume byte,
    // the amount and the prices.
    const WORD flags = WORD(1 << stg::kKLineFormatShift | 1 << stg::kKLineVolumeShift |
                            stg::kKLineVarInt << stg::kKLineAmountShift | mode);
    // Ten bytes are the most a 64-bit value takes at seven bits a byte. EncodeVarInt64 moves p
    // forward, and the buffer is then cut to what was used.
    Bytes coded(2 + 1 + 10);
    std::memcpy(coded.data(), &flags, 2);
    coded[2] = 1;
    BYTE* p = coded.data() + 3;
    INT left = 10;
    EXPECT_GE(stg::EncodeVarInt64(p, left, amount), 0);
    coded.resize(size_t(p - coded.data()));
    return Concat(coded, Concat(Hex("00 80 80 80"), Bytes(padding, 0xEE)));
}

}  // namespace

// The reference of price modes 1 and 2 is the base divided by 100 and 1000, which the decoder does
// by multiplying: the same low as a division for the values round every edge of the 64 bits and
// of the 32-bit price, with the bounds checked once and at every byte.
TEST(KLineCompressTest, ReferenceDivisionsMatchAPlainDivisionAtEveryEdge)
{
    const CKLineCompress codec;
    std::vector<LONGLONG> bases{LLONG_MIN + 1, LLONG_MIN + 2, LLONG_MAX, LLONG_MAX - 1, 1, -1};  // 0: no reference
    for (const LONGLONG divisor : {LONGLONG(100), LONGLONG(1000)}) {
        // Quotients near 2^31 and 2^32 test the cut to a 32-bit price. The largest multiple of the
        // divisor, 9223372036854775800 for 100, still leaves room for adding 2 without overflow.
        for (const LONGLONG edge : std::initializer_list<LONGLONG>{divisor, divisor * (LONGLONG(1) << 31), divisor * (LONGLONG(1) << 32),
                                    LLONG_MAX / divisor * divisor, LONGLONG(1) << 62}) {
            for (const LONGLONG around : std::initializer_list<LONGLONG>{-2, -1, 0, 1, 2}) {
                bases.push_back(edge + around);
                bases.push_back(-edge + around);
            }
        }
    }
    volatile LONGLONG divisors[] = {1, 100, 1000};  // a true division, nothing folded
    for (const WORD mode : {WORD(0), WORD(1), WORD(2)}) {
        for (const LONGLONG base : bases) {
            // The mode is the index of its divisor. Division rounds toward zero, so -1 in mode 1
            // gives 0, and only the low 32 bits are kept: a quotient of 2^32 also gives 0.
            const LONG expected = LONG(DWORD(ULONGLONG(base / divisors[mode])));
            // Without padding the input is too short for the single bounds check; 80 more bytes
            // allow it. Both must give the same bar, and neither may count the padding as used.
            for (const size_t padding : {size_t(0), size_t(80)}) {
                const Bytes coded = ReferenceBar(base, mode, padding);
                struKLINE bar{};
                const INT used = codec.DecodeRecord(coded.data(), UINT(coded.size()), 1, 0, reinterpret_cast<BYTE*>(&bar));
                EXPECT_EQ(used, INT(coded.size() - padding)) << mode << " " << base;
                EXPECT_EQ(LONG{bar.low}, expected) << mode << " " << base << " padding " << padding;
                EXPECT_EQ(LONG{bar.high}, expected) << mode << " " << base;
            }
        }
    }
}

// Whatever the bytes, a bar read with the bounds checked once is the bar read checking every byte.
TEST(KLineCompressTest, BoundsCheckedOnceReadWhatEveryByteCheckedReads)
{
    const CKLineCompress codec;
    // The fixed seed makes every run try the same inputs.
    std::mt19937 random(65);
    int decoded = 0;
    for (int i = 0; i < 20000; ++i) {
        Bytes input(96);
        for (BYTE& b : input) b = BYTE(random());
        if (i % 2) {  // mostly short fields, as writers make them
            for (size_t j = 2; j < input.size(); ++j) input[j] |= random() % 3 ? 0x80 : 0;
        }
        struKLINE once{}, everyByte{};
        const INT used = codec.DecodeRecord(input.data(), UINT(input.size()), 60, 1000, reinterpret_cast<BYTE*>(&once));
        // Refused inputs have nothing to compare. Bars of 65 bytes or more are left out because a
        // copy cut to their length could take the checked-once path again.
        if (used < 1 || used >= 65) continue;
        ++decoded;
        const Bytes exact(input.begin(), input.begin() + used);  // too short for the checked-once path
        EXPECT_EQ(codec.DecodeRecord(exact.data(), UINT(exact.size()), 60, 1000, reinterpret_cast<BYTE*>(&everyByte)), used);
        EXPECT_EQ(std::memcmp(&once, &everyByte, sizeof once), 0) << i;
        // One mismatch is enough; stopping here avoids thousands of repeated failures.
        if (HasFailure()) return;
    }
    // Guards against a test that passes because nearly every random input was refused.
    EXPECT_GT(decoded, 1000);
}
