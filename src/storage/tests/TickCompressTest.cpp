/*
 * Pins down the tick codec at three levels: the exact bytes of single ticks through EncodeTick and
 * DecodeTick, whole blocks through Compress and Decompress, and a tick table on disk. A tick is
 * coded against the one before it, so most tests build a pair of ticks and hand the first in as
 * previous. Fixed vectors guard the format, seeded random ticks look for combinations nobody wrote
 * down, and further tests cover small room, cut blocks and damaged bytes. Ticks are compared byte
 * by byte, which works because the helpers start from zeroed records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <random>

#include "CodecTestSupport.h"
#include "TempFolder.h"
#include "TestTable.h"
#include "storage/compress/CompressorFactory.h"
#include "storage/compress/StgRecords.h"
#include "storage/compress/StgVarInt.h"
#include "storage/compress/TickCompress.h"

using namespace codec_test;
using stg::CTickCompress;
using stg::struTICK;

namespace {

constexpr LONGLONG kEpochKey = 210866803200000000LL;  // 1970-01-01 00:00:00
constexpr LONGLONG kSecond = 1000000LL;
// A round number of seconds after 1970, so that the keys in the tests are easy to offset.
constexpr LONGLONG kBase = kEpochKey + 1700000000LL * kSecond;
constexpr UINT kTick = sizeof(struTICK);

// Writes the levels given, best first, and clears the rest, so nothing of an earlier book stays
// behind. A side has five places and the list is not checked against that.
void SetLevels(stg::struTICKLEVEL (&side)[5], std::initializer_list<std::pair<LONG, LONG>> levels)
{
    int k = 0;
    for (const auto& [price, volume] : levels) side[k++] = {price, volume};
    for (; k < 5; ++k) side[k] = {0, 0};
}

// A tick without a book. With format 2 the price has two decimals: 1240 stands for 12.40.
struTICK Tick(LONGLONG key, LONG price, ULONGLONG volume, ULONGLONG amount, BYTE side = 1, BYTE format = 2)
{
    struTICK tick{};
    tick.key = key;
    tick.format = format;
    tick.price = price;
    tick.volume = volume;
    tick.amount = amount;
    tick.side = side;
    return tick;
}

// The first tick of the documented example.
struTICK FirstExample()
{
    struTICK tick = Tick(kBase, 1240, 120, 148800);
    SetLevels(tick.ask, {{1240, 5}, {1245, 10}, {1250, 3}, {1255, 8}, {1260, 20}});
    SetLevels(tick.bid, {{1235, 7}, {1230, 12}, {1225, 4}, {1220, 9}, {1215, 1}});
    return tick;
}

// The next one: a trade of 5 at 1245, the best ask down to 3.
struTICK SecondExample()
{
    // The amount grows by 62250, which is exactly 5 x 1000 x 12.45. The codec can predict it and
    // writes no amount at all.
    struTICK tick = FirstExample();
    tick.key = kBase + kSecond;
    tick.price = 1245;
    tick.volume = 125;
    tick.amount = 211050;
    tick.ask[0].volume = 3;
    return tick;
}

// After flags and format come price 1240 (58 89: 0x58 + 9 * 128), volume 120 and amount 148800. On
// each side the best level is written as price and volume, the others as distance from the level
// before and volume: 85 8A is 5 further on with volume 10. Bid distances are positive too, though
// the prices fall. Five full levels need no end mark.
const Bytes kFirstCoded = Hex("81 02 58 89 78 80 40 0A 89  58 89 85 85 8A 85 83 85 88 85 94"
                              "  53 89 87 85 8C 85 84 85 89 85 81");
// F5 holds side 1 in bits 1-0, multiple 1 in bits 3-2, prediction 3 in bits 5-4, and bit 6 for no
// residual. Then price +5 and volume +5, and 00 for two sides that keep their places. B0 82
// changes ask level 0 by 2, from 5 to 3, and C4 closes the bid side without a change.
const Bytes kSecondCoded = Hex("F5 85 85 00 B0 82 C4");

Bytes Encode(const struTICK& tick, const struTICK* previous, INT multiple = 1)
{
    // Filled with EE so that bytes the encoder did not write stand out. A negative result becomes
    // an empty vector, which no valid coding equals.
    Bytes out(stg::kTickScratchSize, 0xEE);
    const INT written = CTickCompress::EncodeTick(tick, previous, multiple, out.data(), INT(out.size()));
    out.resize(written < 0 ? 0 : size_t(written));
    return out;
}

std::vector<struTICK> TicksOf(const Bytes& records)
{
    std::vector<struTICK> ticks(records.size() / kTick);
    if (!ticks.empty()) std::memcpy(ticks.data(), records.data(), ticks.size() * kTick);
    return ticks;
}

// Whole blocks one after the other, as the pages of a key take them; the ticks read back.
std::vector<struTICK> ThroughBlocks(const std::vector<struTICK>& ticks, UINT capacity, size_t* bytes = nullptr)
{
    const CTickCompress codec;
    const Bytes all = BytesOf(ticks);
    Bytes back;
    // Each block starts at the tick where the last one ended, and its first tick is coded without
    // a previous one. If a block takes nothing the loop stops instead of running for ever, and the
    // caller's comparison then fails on the missing ticks.
    for (size_t at = 0; at < all.size();) {
        const auto compressed = Compress(codec, all.data() + at, all.size() - at, capacity);
        if (compressed.consumed <= 0) break;
        const auto decoded = Decompress(codec, compressed.block, UINT(compressed.consumed));
        EXPECT_EQ(decoded.consumed, INT(compressed.block.size()));
        EXPECT_EQ(decoded.records.size(), size_t(compressed.consumed));
        back.insert(back.end(), decoded.records.begin(), decoded.records.end());
        at += size_t(compressed.consumed);
        // Adds to the caller's count, which must therefore start at 0.
        if (bytes) *bytes += compressed.block.size();
    }
    return TicksOf(back);
}

bool Same(const struTICK& a, const struTICK& b)
{
    return std::memcmp(&a, &b, kTick) == 0;
}

bool Same(const std::vector<struTICK>& a, const std::vector<struTICK>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * kTick) == 0);
}

// Ticks of a busy day: equal keys and gaps, the book changing one way or another, now and then
// a tick without a book.
std::vector<struTICK> RandomTicks(unsigned seed, int count)
{
    // The engine's numbers are fixed by the standard, and taking the remainder avoids library
    // distributions, which may differ. A seed named in a failure therefore gives the same ticks
    // again.
    std::mt19937 random(seed);
    const auto roll = [&](int n) { return int(random() % unsigned(n)); };
    std::vector<struTICK> ticks;
    struTICK tick = FirstExample();
    for (int i = 0; i < count; ++i) {
        // A quarter of the ticks repeat the key. The others move on by half seconds, mostly up to
        // 15 seconds and now and then by far more, so small multiples and written-out ones both
        // occur.
        tick.key += roll(4) == 0 ? 0 : (1 + roll(roll(50) == 0 ? 100000 : 30)) * kSecond / 2;
        tick.side = BYTE(roll(4));
        tick.price += roll(7) - 3;
        const ULONGLONG traded = ULONGLONG(1 + roll(20));
        tick.volume += traded;
        // The amount follows price times volume times 1000, which the codec predicts at format 2.
        // In about a third of the ticks something under 500 may be added, so that a residual has
        // to be written.
        tick.amount += traded * 1000 * ULONGLONG(tick.price) / 100 + ULONGLONG(roll(3) == 0 ? roll(500) : 0);
        const int change = roll(10);
        if (change == 0) {  // no book: the tick store's own values
            SetLevels(tick.ask, {});
            SetLevels(tick.bid, {});
            // Byte 30 is the price of ask[0], and byte 38 is where ask[1] starts. The volume of
            // ask[0] stays 0, so the tick has no book, and the bid price at 70 stays 0, which is
            // the condition for the value at 38 to be kept.
            std::memcpy(reinterpret_cast<BYTE*>(&tick) + 30, &i, 4);
            const LONGLONG wide = roll(2) ? LONGLONG(random()) << 20 : 0;
            std::memcpy(reinterpret_cast<BYTE*>(&tick) + 38, &wide, 8);
        } else {
            // All other branches give volumes of at least 1, so a 0 here can only come from a tick
            // without a book.
            if (tick.ask[0].volume == 0) {  // a book again after none
                SetLevels(tick.ask, {{1240, 5}, {1245, 10}, {1250, 3}, {1255, 8}, {1260, 20}});
                SetLevels(tick.bid, {{1235, 7}, {1230, 12}, {1225, 4}, {1220, 9}, {1215, 1}});
            }
            stg::struTICKLEVEL* levels = roll(2) ? tick.ask : tick.bid;
            const bool bid = levels == tick.bid;
            const int k = roll(5);
            // Every new volume is at least 1. A level without volume would end its side, and the
            // levels behind it would not come back.
            switch (change % 4) {
            case 0: levels[k].volume = 1 + roll(50); break;                 // a volume changes
            case 1:                                                          // a new best level
                // memmove, since source and target overlap. The new best is one price unit better
                // than the old: higher for a bid, lower for an ask.
                std::memmove(levels + 1, levels, 4 * sizeof *levels);
                levels[0] = {levels[1].price + (bid ? 1 : -1), 1 + roll(9)};
                break;
            case 2:                                                          // the best level goes
                std::memmove(levels, levels + 1, 4 * sizeof *levels);
                levels[4] = {levels[3].price + (bid ? -1 : 1), 1 + roll(9)};
                break;
            default: levels[k].price += roll(3) + 1; levels[k].volume = 1 + roll(9); break;  // anything
            }
        }
        ticks.push_back(tick);
    }
    return ticks;
}

}  // namespace

TEST(TickCompressTest, ExampleTicksCodeAsDocumented)
{
    const struTICK first = FirstExample();
    const struTICK second = SecondExample();
    EXPECT_EQ(Encode(first, nullptr, 0), kFirstCoded);
    // The helper's default multiple is 1, which fits as the second key lies one second, the
    // block's step, after the first.
    EXPECT_EQ(Encode(second, &first), kSecondCoded);

    const CTickCompress codec;
    const auto compressed = Compress(codec, BytesOf(std::vector<struTICK>{first, second}));
    EXPECT_EQ(compressed.consumed, INT(2 * kTick));
    EXPECT_EQ(compressed.skipped, 0);
    // The block is the head with first key and step, then the ticks one after the other with
    // nothing between.
    EXPECT_EQ(compressed.block, Concat(Concat(Head(kBase, kSecond), kFirstCoded), kSecondCoded));

    const auto decoded = Decompress(codec, compressed.block, 2 * kTick);
    EXPECT_EQ(decoded.consumed, INT(compressed.block.size()));
    EXPECT_EQ(decoded.reserved, 0);
    EXPECT_TRUE(Same(TicksOf(decoded.records), {first, second}));
}

TEST(TickCompressTest, BookModes)
{
    // Takes one previous tick through the three ways to write a book: unchanged, shifted by one
    // level, and rebuilt. Each case is checked in both directions, bytes from ticks and ticks from
    // bytes.
    const struTICK first = FirstExample();
    struTICK unchanged = first;
    unchanged.key += kSecond;

    // The best ask lifted and a new best bid: both sides shifted, each with its prefix.
    struTICK shifted = unchanged;
    SetLevels(shifted.ask, {{1245, 10}, {1250, 3}, {1255, 8}, {1260, 20}, {1265, 6}});
    SetLevels(shifted.bid, {{1240, 4}, {1235, 7}, {1230, 12}, {1225, 4}, {1220, 9}});

    // A best ask that moved and a bid side rebuilt: full mode on both.
    struTICK rebuilt = unchanged;
    SetLevels(rebuilt.ask, {{1250, 3}, {1255, 9}, {1262, 1}, {1270, 2}, {1275, 5}});
    SetLevels(rebuilt.bid, {{1230, 12}, {1228, 2}, {1225, 4}, {1215, 1}, {1210, 6}});

    // In the flags C5 bit 6 says that no amount follows, and 80 80 are price and volume unchanged.
    // The shifted book then writes only what is new: 85 86 is the fifth ask, 5 above 1260 with
    // volume 6, and 85 84 the best bid, 5 above 1235 with volume 4. The levels that only moved
    // cost nothing.
    struct {
        const char* name;
        struTICK tick;
        // In the rebuilt book an entry's first byte has the level in its low three bits, 0x40 for
        // a bid and 0x80 on the side's last entry. A level found before names its old place: 00 82
        // is old level 2. A new price is the distance from the old price at the same level: 22 8C
        // 81 is level 2, 1250 + 12 = 1262, volume 1. The bid of 1225 kept its place and volume, so
        // it has no entry.
        Bytes coded;
    } const cases[] = {
        {"unchanged", unchanged, Hex("C5 80 80  00 84 C4")},
        {"shifted", shifted, Hex("C5 80 80  90 85 86 83 85 84 C4")},
        // ask: 1250 found at 2, 1255 at 3 with +1, new 1262, new 1270, new 1275;
        // bid: 1230 at 1, new 1228, 1225 at 2, 1215 at 4, new 1210
        {"rebuilt", rebuilt,
         Hex("C5 80 80  F0  00 82  11 83 81  22 8C 81  23 8F 82  A4 8F 85"
             "  40 81  61 C2 82  43 84  E4 C5 86")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Encode(c.tick, &first), c.coded) << c.name;
        struTICK back{};
        // The previous tick must be the one used for coding, since nearly every field is a
        // difference from it.
        ASSERT_EQ(CTickCompress::DecodeTick(&first, c.coded.data(), UINT(c.coded.size()), kSecond, first.key, back),
                  INT(c.coded.size()))
            << c.name;
        EXPECT_TRUE(Same(back, c.tick)) << c.name;
    }
}

TEST(TickCompressTest, KeyMultiplesAndStep)
{
    struct {
        const char* name;
        std::vector<LONGLONG> keys;
        // When all keys are equal there is no gap to take as step, and the head repeats the first
        // key in its place.
        LONGLONG step;
        std::vector<int> flagMultiples;  // bits 3-2 of each tick's flags
    } const cases[] = {
        {"one tick", {kBase}, kBase, {0}},
        {"equal keys", {kBase, kBase, kBase}, kBase, {0, 0, 0}},
        {"one, two, three steps", {kBase, kBase + 2, kBase + 6, kBase + 12, kBase + 12}, 2, {0, 1, 2, 3, 0}},
    };
    const CTickCompress codec;
    for (const auto& c : cases) {
        std::vector<struTICK> ticks;
        // All ticks are alike except for the key, so only the multiple can make their coding
        // differ.
        for (const LONGLONG key : c.keys) ticks.push_back(Tick(key, 1000, 1, 100));
        const auto compressed = Compress(codec, BytesOf(ticks));
        ASSERT_EQ(compressed.consumed, INT(ticks.size() * kTick)) << c.name;
        EXPECT_EQ(Bytes(compressed.block.begin(), compressed.block.begin() + 16), Head(kBase, c.step)) << c.name;
        const std::vector<struTICK> back = TicksOf(Decompress(codec, compressed.block, UINT(ticks.size() * kTick)).records);
        ASSERT_TRUE(Same(back, ticks)) << c.name;
        // Block offsets are found by coding each tick again and adding up the lengths; 16 is the
        // head. The final comparison of at with the block size shows that the walk met every tick
        // at its true place.
        size_t at = 16 + Encode(ticks[0], nullptr, 0).size();
        for (size_t i = 1; i < ticks.size(); ++i) {
            EXPECT_EQ((compressed.block[at] >> 2) & 3, c.flagMultiples[i]) << c.name << " tick " << i;
            at += Encode(ticks[i], &ticks[i - 1], c.flagMultiples[i]).size();
        }
        EXPECT_EQ(at, compressed.block.size()) << c.name;
    }
    // Three in the flags means that the multiple is written behind them as a number, here 83.
    // Smaller ones sit in the flags alone.
    EXPECT_EQ(Encode(Tick(kBase, 1000, 1, 100), nullptr, 3)[1], 0x83);
}

TEST(TickCompressTest, AmountPrediction)
{
    // Price 1245 at format 2, 5 more traded: the prediction 5 x 1000 x 12.45 = 62250.
    const struTICK before = Tick(kBase, 1240, 120, 148800);
    struct {
        const char* name;
        ULONGLONG amountDiff;
        BYTE format;
        // 3 predicts with x1000, 2 with x100, 1 with x1, and 0 makes no prediction. In the x1 case
        // 5 x 12.45 is cut to 62, so the 63 leaves a residual of 1 to write.
        int prediction;  // flags bits 5-4
        bool residualWritten;
    } const cases[] = {
        {"exact x1000", 62250, 2, 3, false},
        {"just inside 110 %", 56591, 2, 3, true},    // 62250 <= 62250.1
        {"at 90 %: not inside", 69167, 2, 0, true},  // lo = 62250: not below the prediction
        {"x100", 6225, 2, 2, false},
        {"x1", 63, 2, 1, true},
        {"far off", 1000000, 2, 0, true},
        {"format 16: none", 62250, 16, 0, true},
        {"format 7: none", 62250, 7, 0, true},
    };
    for (const auto& c : cases) {
        // The format goes into the previous tick as well, because a later tick is decoded with the
        // format of the one before it.
        struTICK prev = before;
        prev.format = c.format;
        struTICK tick = Tick(kBase + kSecond, 1245, 125, before.amount + c.amountDiff, 1, c.format);
        const Bytes coded = Encode(tick, &prev);
        ASSERT_FALSE(coded.empty()) << c.name;
        EXPECT_EQ((coded[0] >> 4) & 3, c.prediction) << c.name;
        // Bit 6 set means no residual, so a clear bit is the sign that one was written.
        EXPECT_EQ((coded[0] & 0x40) == 0, c.residualWritten) << c.name;
        struTICK back{};
        ASSERT_EQ(CTickCompress::DecodeTick(&prev, coded.data(), UINT(coded.size()), kSecond, prev.key, back),
                  INT(coded.size()))
            << c.name;
        EXPECT_EQ(ULONGLONG(back.amount), ULONGLONG(tick.amount)) << c.name;
    }
}

// A tick after one of price 0 and format format: price 1, volumeDiff more traded, the amount
// predicted alone (x1, no residual), no book; padding after it, so that the decoder takes the path
// that checks the bounds once a part.
Bytes PredictedTick(LONGLONG volumeDiff, size_t padding)
{
    Bytes coded(32, 0);
    // The flags are put together by hand because the encoder would choose a prediction by its own
    // rule and could not be made to use x1 for any volume.
    coded[0] = BYTE(1 | 1 << stg::kTickMultipleShift | 1 << stg::kTickPredictionShift | stg::kTickNoResidual);
    BYTE* p = coded.data() + 1;
    INT left = 31;
    EXPECT_GE(stg::EncodeVarInt32(p, left, 1), 0);
    EXPECT_GE(stg::EncodeVarInt64(p, left, volumeDiff), 0);
    coded.resize(size_t(p - coded.data()));
    // The four zeros are the words at 30 and 70 and, as the word at 70 is 0, the values at 38 and
    // 46. The EE bytes behind them must not be read as part of the tick.
    return Concat(coded, Concat(Hex("80 80 80 80"), Bytes(padding, 0xEE)));
}

// The prediction divides by the price format's power of ten, which the codec does by multiplying:
// the same amount as a division for the values round every edge, for every format.
TEST(TickCompressTest, PredictionDivisionsMatchAPlainDivisionAtEveryEdge)
{
    // Starts at LLONG_MIN + 1, as LLONG_MIN itself has no positive counterpart in 64 bits.
    std::vector<LONGLONG> values{LLONG_MIN + 1, LLONG_MAX, LLONG_MAX - 1, 0, 1, -1};
    // volatile keeps the compiler from knowing the divisors and turning these divisions into
    // multiplications as well.
    volatile LONGLONG powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};  // a true division
    for (const LONGLONG power : {10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL}) {
        // The quotient changes at multiples of the power, so the values lie one below, at and one
        // above the first and the largest multiple, in both signs. For power 10 the values 9, 10
        // and 11 must give 0, 1 and 1, and the negative ones are cut toward 0 likewise.
        for (const LONGLONG edge : std::initializer_list<LONGLONG>{power, LLONG_MAX / power * power, LONGLONG(1) << 40})
            for (const LONGLONG around : std::initializer_list<LONGLONG>{-1, 0, 1}) {
                values.push_back(edge + around);
                values.push_back(-edge + around);
            }
    }
    for (BYTE format = 0; format <= stg::kMaxPredictedFormat; ++format) {
        // Price, volume and amount start at 0, so the decoded amount is the prediction itself:
        // volume difference times price 1, divided by the power.
        struTICK previous = Tick(kBase, 0, 0, 0, 1, format);
        for (const LONGLONG value : values) {
            // Without padding the decoder has to check each byte, with 300 bytes behind the tick
            // it can check once a part. Both must give the same quotient.
            for (const size_t padding : {size_t(0), size_t(300)}) {
                const Bytes coded = PredictedTick(value, padding);
                struTICK back{};
                ASSERT_EQ(CTickCompress::DecodeTick(&previous, coded.data(), UINT(coded.size()), kSecond, kBase, back),
                          INT(coded.size() - padding));
                EXPECT_EQ(LONGLONG(back.amount), value / powers[format]) << int(format) << " " << value << " " << padding;
            }
        }
    }
}

// Whatever the bytes, a tick read with the bounds checked once a part is the tick read checking
// every byte.
TEST(TickCompressTest, BoundsCheckedOnceReadWhatEveryByteCheckedReads)
{
    const struTICK previous = FirstExample();
    std::mt19937 random(110);
    int decoded = 0;
    for (int i = 0; i < 40000; ++i) {
        Bytes input(320);
        for (BYTE& b : input) b = BYTE(random());
        // Byte 0 stays fully random so that all kinds of flags come up. Without the extra end
        // marks most numbers would run too long, and few inputs would decode.
        for (size_t j = 1; j < input.size(); ++j) input[j] |= random() % 3 ? 0x80 : 0;  // mostly short fields
        // The null case covers the first tick of a block, which is laid out differently.
        for (const struTICK* before : {&previous, static_cast<const struTICK*>(nullptr)}) {
            struTICK once{}, everyByte{};
            const INT used = CTickCompress::DecodeTick(before, input.data(), UINT(input.size()), kSecond, kBase, once);
            if (used < 1) continue;
            ++decoded;
            // Cut to the bytes used, the input leaves no room to spare, which forces the decoder
            // to check each byte.
            const Bytes exact(input.begin(), input.begin() + used);
            EXPECT_EQ(CTickCompress::DecodeTick(before, exact.data(), UINT(exact.size()), kSecond, kBase, everyByte), used);
            EXPECT_TRUE(Same(once, everyByte)) << i;
            if (HasFailure()) return;
        }
    }
    // Keeps the test from passing emptily if hardly any random input decoded.
    EXPECT_GT(decoded, 1000);
}

TEST(TickCompressTest, WhatATickDoesNotKeep)
{
    // A price format change inside a block, side bits 2-7, and the book of a tick whose best ask has a
    // price without volume (only the words at 30 and 70 stay, and the values at 38 and 46 when the
    // word at 70 is 0).
    struTICK first = Tick(kBase, 1240, 10, 12400);
    // Only the low two bits of the side are stored: 0xFE comes back as 2.
    first.side = 0xFE;
    struTICK second = FirstExample();
    second.key = kBase + kSecond;
    second.format = 3;
    second.ask[0].volume = 0;
    struTICK third = second;
    third.key += kSecond;
    third.bid[0].price = 0;

    const std::vector<struTICK> back = ThroughBlocks({first, second, third}, 4084);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].side, 2);
    EXPECT_EQ(back[1].format, 2);
    struTICK expected2 = Tick(second.key, second.price, second.volume, second.amount, second.side, 2);
    // The words at 30 and 70 are the best prices of the two sides. The best bid is 1235 and not 0,
    // so nothing else of the book is expected back.
    expected2.ask[0].price = second.ask[0].price;
    expected2.bid[0].price = second.bid[0].price;
    EXPECT_TRUE(Same(back[1], expected2));
    struTICK expected3 = Tick(third.key, third.price, third.volume, third.amount, third.side, 2);
    expected3.ask[0].price = third.ask[0].price;
    // With the best bid price at 0, the eight bytes at 38 and at 46 are stored as well; they are
    // the whole of ask[1] and ask[2].
    expected3.ask[1] = third.ask[1];
    expected3.ask[2] = third.ask[2];
    EXPECT_TRUE(Same(back[2], expected3));
}

TEST(TickCompressTest, ShortSidesOfAFirstTickEndWithEightyEighty)
{
    struTICK tick = Tick(kBase, 1240, 120, 148800);
    SetLevels(tick.ask, {{1240, 5}, {1245, 10}});
    SetLevels(tick.bid, {});
    // The asks are 58 89 85 and 85 8A, then 80 80, a zero distance with zero volume, ends the
    // side. An empty side is just that pair.
    EXPECT_EQ(Encode(tick, nullptr, 0), Hex("81 02 58 89 78 80 40 0A 89  58 89 85 85 8A 80 80  80 80"));
    EXPECT_TRUE(Same(ThroughBlocks({tick}, 4084), {tick}));
}

// A block read back and coded again gives the same bytes, also for books whose sides hold an
// empty level (or a level of the price before without volume) before filled ones: such a side
// ends there, first tick of a block or not.
TEST(TickCompressTest, BlocksReadBackCodeToTheSameBytes)
{
    struTICK plain = Tick(kBase, 1240, 100, 124000);
    SetLevels(plain.ask, {{1240, 5}});
    const struct {
        const char* name;
        std::initializer_list<std::pair<LONG, LONG>> ask;
        std::initializer_list<std::pair<LONG, LONG>> bid;
        // How many levels, counted from the best, survive; the volumes after them must read back
        // as 0. A level {1240, 0} after {1240, 5} has distance 0 and volume 0, the same 80 80 that
        // ends a side, so the level of 1250 behind it is lost.
        int askKept;
        int bidKept;
    } cases[] = {
        {"empty best ask before filled levels", {{0, 0}, {1245, 10}, {1250, 3}}, {{1235, 7}}, 0, 1},
        {"empty best ask and bid", {{0, 0}, {1245, 10}}, {{0, 0}, {1230, 12}}, 0, 0},
        {"empty level inside the bids", {{1240, 5}}, {{1235, 7}, {0, 0}, {1225, 4}}, 1, 1},
        {"level of the price before without volume", {{1240, 5}, {1240, 0}, {1250, 3}}, {{1235, 7}}, 1, 1},
        {"whole book", {{1240, 5}, {1245, 10}, {1250, 3}, {1255, 8}, {1260, 20}}, {{1235, 7}, {1230, 12}}, 5, 2},
    };
    const CTickCompress codec;
    for (const auto& c : cases) {
        struTICK tick = Tick(kBase + kSecond, 1245, 110, 136450);
        SetLevels(tick.ask, c.ask);
        SetLevels(tick.bid, c.bid);
        // A first tick writes its book in full and a second one writes changes against plain. Both
        // ways must drop the same levels.
        for (const bool first : {true, false}) {
            std::vector<struTICK> ticks = first ? std::vector<struTICK>{tick} : std::vector<struTICK>{plain, tick};
            const Bytes records = BytesOf(ticks);
            const auto block = Compress(codec, records.data(), records.size(), 4084);
            const auto back = Decompress(codec, block.block, UINT(records.size()));
            // Coding what was read back proves that the loss happens once: a block that is read
            // and written again does not change further.
            const auto again = Compress(codec, back.records.data(), back.records.size(), 4084);
            EXPECT_EQ(again.block, block.block) << c.name << (first ? ", first tick" : ", second tick");
            const struTICK read = TicksOf(back.records).back();
            for (int k = 0; k < 5; ++k) {
                // Packed fields are compared through copies.
                const LONG ask = read.ask[k].volume, bid = read.bid[k].volume;
                const LONG askSent = tick.ask[k].volume, bidSent = tick.bid[k].volume;
                EXPECT_EQ(ask, k < c.askKept ? askSent : 0) << c.name << " ask " << k;
                EXPECT_EQ(bid, k < c.bidKept ? bidSent : 0) << c.name << " bid " << k;
            }
        }
    }
}

TEST(TickCompressTest, SeededRandomTicksRoundTrip)
{
    for (const unsigned seed : {1u, 2u, 3u, 20240102u}) {
        const std::vector<struTICK> ticks = RandomTicks(seed, 3000);
        // The small room cuts the ticks into many blocks, so first ticks and ticks that no longer
        // fit occur far more often.
        for (const UINT capacity : {4084u, 500u}) {
            size_t bytes = 0;
            EXPECT_TRUE(Same(ThroughBlocks(ticks, capacity, &bytes), ticks)) << seed << " " << capacity;
            // Under 20 bytes a tick on average, against 110 uncoded. The bound also catches a
            // codec that is still right but no longer picks the short forms.
            EXPECT_LT(bytes, ticks.size() * 20) << seed;
        }
    }
}

// The tick writer's block: ticks added to it as they come, each coded once, against the block
// coded from the same ticks in one pass.
TEST(TickCompressTest, TicksAddedToABlockCodeAsOnePass)
{
    const stg::CTickCompress codec;
    for (const unsigned seed : {1u, 2u}) {
        for (const UINT capacity : {4084u, 500u}) {
            SCOPED_TRACE(std::to_string(seed) + " " + std::to_string(capacity));
            ExpectAddedRecordsCodeAsOnePass(codec, BytesOf(RandomTicks(seed, 600)), kTick, capacity);
        }
    }
}

TEST(TickCompressTest, TickTableKeepsTicksWhole)
{
    // Declared before the table, so that on an early return the table closes before its folder is
    // removed.
    const CTempFolder folder;
    auto table = stg::test::OpenTable(folder / "tick.qdb", stg::kTickKind);
    ASSERT_TRUE(table);
    const std::vector<struTICK> ticks = RandomTicks(7, 5000);
    const Bytes all = BytesOf(ticks);
    // Ten writes of 500 ticks each, so the later ones add to a key that already holds ticks.
    for (size_t at = 0; at < all.size(); at += 500 * kTick) {
        const Bytes part(all.begin() + at, all.begin() + std::min(all.size(), at + 500 * kTick));
        ASSERT_EQ(stg::test::WriteRecords(*table, "TXFA4", part), stg::EWriteResult::stored);
    }
    EXPECT_TRUE(Same(TicksOf(stg::test::ReadAll(*table, "TXFA4")), ticks));
    // The table is closed first, so that the size is taken of a file no longer being written.
    table.reset();
    EXPECT_LT(std::filesystem::file_size(folder / "tick.qdb"), all.size() / 2);
}

TEST(TickCompressTest, BlockLimits)
{
    const CTickCompress codec;
    const std::vector<struTICK> two{FirstExample(), SecondExample()};
    const Bytes records = BytesOf(two);

    EXPECT_EQ(Compress(codec, records, 15).consumed, 0);                       // no room for the head
    EXPECT_EQ(Compress(codec, records.data(), kTick - 1).consumed, 0);         // no whole tick
    EXPECT_EQ(Compress(codec, BytesOf(std::vector<struTICK>{two[1], two[0]})).consumed, 0);  // keys fall
    const auto noRoom = Compress(codec, records, 16 + kFirstCoded.size() - 1);  // the first tick does not fit
    EXPECT_EQ(noRoom.consumed, 0);
    EXPECT_TRUE(noRoom.block.empty());

    // The second tick does not fit: the block ends after the first, nothing of the second behind it.
    auto full = Compress(codec, records, UINT(16 + kFirstCoded.size() + kSecondCoded.size() - 1));
    EXPECT_EQ(full.consumed, INT(kTick));
    EXPECT_EQ(full.block, Concat(Head(kBase, kSecond), kFirstCoded));

    // A gap of 2^31 steps or more cannot be a multiple: the tick opens the next block.
    std::vector<struTICK> gap{Tick(kBase, 1000, 1, 100), Tick(kBase + 1, 1000, 1, 100),
                              Tick(kBase + 1 + (1LL << 31), 1000, 1, 100)};
    // The step here is 1, and 2^31 is one more than the largest INT.
    EXPECT_EQ(Compress(codec, BytesOf(gap)).consumed, INT(2 * kTick));
    // Split over two blocks nothing is lost, as the second block starts with its own full key.
    EXPECT_TRUE(Same(ThroughBlocks(gap, 4084), gap));

    UINT length = 100;
    INT reserved = 0;
    Bytes out(100, 0xEE);
    // Coding single records is not supported for ticks: these calls carry no previous tick, and
    // the codec answers 0 to both.
    EXPECT_EQ(codec.EncodeRecord(records.data(), 1, out.data(), 100), 0);
    EXPECT_EQ(codec.DecodeRecord(kSecondCoded.data(), UINT(kSecondCoded.size()), 1, 0, out.data()), 0);
    EXPECT_EQ(codec.DecompressBlock(kSecondCoded.data(), UINT(kSecondCoded.size()), out.data(), length, reserved), 0);
    // The seven bytes are shorter than a block head. The length must be set to 0, not left at the
    // 100 passed in, or the caller would take the buffer for records.
    EXPECT_EQ(length, 0u);
}

TEST(TickCompressTest, CutOrDamagedBlocksKeepTheTicksBeforeTheDamage)
{
    const CTickCompress codec;
    const std::vector<struTICK> two{FirstExample(), SecondExample()};
    const Bytes block = Compress(codec, BytesOf(two)).block;
    for (size_t cut = 0; cut < block.size(); ++cut) {
        const auto decoded = Decompress(codec, Bytes(block.begin(), block.begin() + cut), 2 * kTick);
        // The head is 16 bytes and the first tick 31, so the first tick is there from a cut of 47
        // on. The whole block has 54 bytes, and as every cut is shorter, the second tick never is.
        const size_t expected = cut >= 16 + kFirstCoded.size() ? 1 : 0;
        EXPECT_EQ(decoded.records.size(), expected * kTick) << cut;
        // The count stops after the last whole tick, not at the cut: 50 bytes give 47, and 20
        // bytes give 16, the head alone.
        EXPECT_EQ(decoded.consumed, cut < 16 ? 0 : INT(16 + expected * kFirstCoded.size())) << cut;
    }

    struct {
        const char* name;
        BYTE format;
        // Each second tick breaks one limit: levels run from 0 to 4, a 32-bit number needs at most
        // five bytes of seven bits, and the flags F5 ask for a prediction, which format 7 does not
        // have.
        Bytes second;
    } const damaged[] = {
        {"level index 5", 2, Hex("F5 85 85 00 B5 82 C4")},
        {"full-mode reference 5", 2, Hex("F5 85 85 C0 80 85 C4")},
        {"unsigned varint of six bytes", 2, Hex("F5 85 85 00 B0 00 00 00 00 00 82 C4")},
        {"multiplier without a power of ten", 7, kSecondCoded},
    };
    for (const auto& c : damaged) {
        struTICK first = FirstExample();
        first.format = c.format;
        // The first tick is intact in every case, so a decoder that threw away the whole block
        // would fail here just as one that accepted the damage.
        Bytes head = Concat(Head(kBase, kSecond), Encode(first, nullptr, 0));
        const auto decoded = Decompress(codec, Concat(head, c.second), 2 * kTick);
        EXPECT_EQ(decoded.records.size(), kTick) << c.name;
        EXPECT_EQ(decoded.consumed, INT(head.size())) << c.name;
    }
}

TEST(TickCompressTest, TickTablesUseTheTickCodec)
{
    // The factory chooses by record kind and record size together. The pointer it returns lives
    // until the end of the statement, long enough for the cast.
    EXPECT_TRUE(dynamic_cast<const CTickCompress*>(stg::MakeTableCompressor(1, kTick).get()));
}
