#include "storage/compress/TickCompress.h"

#include <bit>
#include <climits>
#include <cstring>
#include <numeric>

#include "storage/QdbLayout.h"
#include "storage/compress/BlockFrame.h"
#include "storage/compress/RecordReader.h"
#include "storage/compress/StgVarInt.h"

namespace stg {
namespace {

// A side of a tick's book, in place: levels are packed and may be read through a pointer.
using Side = const struTICKLEVEL*;

constexpr UINT kTickSize = sizeof(struTICK);
constexpr UINT kAskOffset = offsetof(struTICK, ask);
constexpr UINT kBidOffset = offsetof(struTICK, bid);
// A tick without a book keeps these in its book area: two 32-bit words, and two 64-bit values
// that count only when the second word is 0.
constexpr UINT kNoBookWord1 = kAskOffset;
constexpr UINT kNoBookWord2 = kBidOffset;
constexpr UINT kNoBookWide1 = 38;
constexpr UINT kNoBookWide2 = 46;
constexpr BYTE kSideEnd = 0x80;  // 80 80 ends a side of a block's first tick
constexpr int kLevels = 5;

constexpr LONGLONG kPowerOfTen[kMaxPredictedFormat + 1] = {1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr LONGLONG kMultiplier[] = {0, 1, 100, 1000};
constexpr BYTE kPredict1 = 1, kPredict100 = 2, kPredict1000 = 3;
// The longest codings of a tick's parts, for reading them with the bounds checked once a part:
// flags, multiple, format, price, volume and residual; the book area without a book; a side of a
// first tick; a side's prefix; one book item.
constexpr UINT kMaxTickHeadBytes = 1 + 5 + 1 + 5 + 10 + 10;
constexpr UINT kMaxNoBookBytes = 5 + 5 + 10 + 10;
constexpr UINT kMaxFirstSideBytes = 5 * (5 + 5) + 2;
constexpr UINT kMaxPrefixBytes = 5 + 5;
constexpr UINT kMaxItemBytes = 1 + 5 + 5;

// Differences wrap in the width of their field.
LONG Add32(LONG a, LONG b) { return LONG(DWORD(a) + DWORD(b)); }
LONG Sub32(LONG a, LONG b) { return LONG(DWORD(a) - DWORD(b)); }
LONGLONG Add64(LONGLONG a, LONGLONG b) { return LONGLONG(ULONGLONG(a) + ULONGLONG(b)); }
LONGLONG Sub64(LONGLONG a, LONGLONG b) { return LONGLONG(ULONGLONG(a) - ULONGLONG(b)); }
LONGLONG Mul64(LONGLONG a, LONGLONG b) { return LONGLONG(ULONGLONG(a) * ULONGLONG(b)); }

const BYTE* BytesOf(const struTICK& tick) { return reinterpret_cast<const BYTE*>(&tick); }
BYTE* BytesOf(struTICK& tick) { return reinterpret_cast<BYTE*>(&tick); }

Side SideOf(const struTICK& tick, bool bid)
{
    return bid ? tick.bid : tick.ask;
}

struTICKLEVEL* SideOf(struTICK& tick, bool bid)
{
    return bid ? tick.bid : tick.ask;
}

template <class T>
T ValueAt(const struTICK* tick, UINT offset)
{
    return tick ? LoadAt<T>(BytesOf(*tick) + offset) : T(0);
}

// A price further from the best in the side's order: higher for asks, lower for bids.
bool Beyond(LONG price, LONG reference, bool bid)
{
    return bid ? price > reference : price < reference;
}

// Only a book with some volume counts, unless its best ask has a price without volume.
bool HasBook(const struTICK& tick)
{
    if (tick.ask[0].price != 0 && tick.ask[0].volume == 0) return false;
    for (int i = 0; i < kLevels; ++i)
        if (tick.ask[i].volume != 0 || tick.bid[i].volume != 0) return true;
    return false;
}

// A book's side ends at its first level that a block's first tick would code as the end mark
// (no price and no volume, or the price of the level before without volume): the levels from
// there on are cleared, so that the tick reads back as it was coded wherever it lies in a block.
void EndSidesAtTheirEndMark(struTICK& tick)
{
    if (!HasBook(tick)) return;
    for (struTICKLEVEL* side : {tick.ask, tick.bid}) {
        for (int k = 0; k < kLevels; ++k) {
            const bool ends = side[k].volume == 0 && (side[k].price == 0 || (k > 0 && side[k].price == side[k - 1].price));
            if (!ends) continue;
            for (int j = k; j < kLevels; ++j) side[j] = struTICKLEVEL{};
            break;
        }
    }
}

// ---- the amount prediction

// Each power of ten written out, so that the compiler divides by multiplying: exact for every value.
LONGLONG DivideByPowerOfTen(LONGLONG value, BYTE format)
{
    switch (format) {
    case 0: return value;
    case 1: return value / kPowerOfTen[1];
    case 2: return value / kPowerOfTen[2];
    case 3: return value / kPowerOfTen[3];
    case 4: return value / kPowerOfTen[4];
    case 5: return value / kPowerOfTen[5];
    default: return value / kPowerOfTen[6];
    }
}

LONGLONG Predicted(LONGLONG volumeDiff, BYTE prediction, LONG price, BYTE format)
{
    return DivideByPowerOfTen(Mul64(Mul64(volumeDiff, kMultiplier[prediction]), price), format);
}

BYTE ChoosePrediction(LONGLONG volumeDiff, LONGLONG amountDiff, LONG price, BYTE format)
{
    if (format > kMaxPredictedFormat) return 0;
    const LONGLONG lo = Mul64(amountDiff, 9) / 10;
    const LONGLONG hi = Mul64(amountDiff, 11) / 10;
    const auto within = [&](LONGLONG p) { return lo < p && p <= hi; };
    LONGLONG p = DivideByPowerOfTen(Mul64(Mul64(volumeDiff, 1000), price), format);
    if (within(p)) return kPredict1000;
    p /= 10;
    if (within(p)) return kPredict100;
    p /= 100;
    if (within(p)) return kPredict1;
    return 0;
}

// ---- writing
// The writers and readers of a tick's parts are inlined into the function of the tick, so that
// the cursor and the room left stay in registers: handed by reference to a call, they would go
// through memory at every byte.

[[gnu::always_inline]] inline bool PutByte(BYTE*& p, INT& left, BYTE value)
{
    if (left < 1) return false;
    *p++ = value;
    --left;
    return true;
}

[[gnu::always_inline]] inline bool PutSigned(BYTE*& p, INT& left, LONG value)
{
    return EncodeVarInt32(p, left, value) >= 0;
}

[[gnu::always_inline]] inline bool PutSigned64(BYTE*& p, INT& left, LONGLONG value)
{
    return EncodeVarInt64(p, left, value) >= 0;
}

[[gnu::always_inline]] inline bool PutUnsigned(BYTE*& p, INT& left, LONG value)
{
    return EncodeUVarInt32(p, left, DWORD(value)) >= 0;
}

[[gnu::always_inline]] inline bool EncodeNoBook(const struTICK& tick, const struTICK* previous, BYTE*& p, INT& left)
{
    const LONG word2 = ValueAt<LONG>(&tick, kNoBookWord2);
    if (!PutSigned(p, left, Sub32(ValueAt<LONG>(&tick, kNoBookWord1), ValueAt<LONG>(previous, kNoBookWord1))) ||
        !PutSigned(p, left, Sub32(word2, ValueAt<LONG>(previous, kNoBookWord2))))
        return false;
    return word2 != 0 ||
           (PutSigned64(p, left, Sub64(ValueAt<LONGLONG>(&tick, kNoBookWide1), ValueAt<LONGLONG>(previous, kNoBookWide1))) &&
            PutSigned64(p, left, Sub64(ValueAt<LONGLONG>(&tick, kNoBookWide2), ValueAt<LONGLONG>(previous, kNoBookWide2))));
}

// A block's first tick: each level as its price (level 1) or distance from the level before.
[[gnu::always_inline]] inline bool EncodeFirstBook(const struTICK& tick, BYTE*& p, INT& left)
{
    for (const bool bid : {false, true}) {
        const Side side = SideOf(tick, bid);
        for (int k = 0; k < kLevels; ++k) {
            const struTICKLEVEL level = side[k];
            if (level.price == 0 && level.volume == 0) {
                if (!PutByte(p, left, kSideEnd) || !PutByte(p, left, kSideEnd)) return false;
                break;
            }
            const LONG before = k > 0 ? side[k - 1].price : 0;
            const LONG value = k == 0 ? level.price : bid ? Sub32(before, level.price) : Sub32(level.price, before);
            if (!PutSigned(p, left, value) || !PutUnsigned(p, left, level.volume)) return false;
        }
    }
    return true;
}

[[gnu::always_inline]] inline BYTE ChooseMode(Side cur, Side prev)
{
    const auto same = [&](int from, int to, int shift) {
        for (int k = from; k <= to; ++k)
            if (cur[k].price != prev[k + shift].price) return false;
        return true;
    };
    if (cur[0].price == prev[0].price) return same(1, 4, 0) ? kBookSamePrices : kBookFull;
    if (cur[1].price == prev[0].price) return same(1, 4, -1) ? kBookShiftedDown : kBookFull;
    if (cur[0].price == prev[1].price) return same(0, 3, 1) ? kBookShiftedUp : kBookFull;
    return kBookFull;
}

// The items of one side; the last item gets its end mark once the side is complete.
class CItemWriter {
public:
    CItemWriter(BYTE*& p, INT& left, bool bid) : m_p(p), m_left(left), m_bid(bid) {}

    [[gnu::always_inline]] bool Item(BYTE item)
    {
        m_last = m_p;
        return PutByte(m_p, m_left, BYTE(item | (m_bid ? kItemBid : 0)));
    }
    [[gnu::always_inline]] bool Finish(BYTE placeholderLevel)
    {
        if (!m_last && !Item(placeholderLevel)) return false;
        *m_last |= kItemLast;
        return true;
    }

private:
    BYTE*& m_p;
    INT& m_left;
    bool m_bid;
    BYTE* m_last = nullptr;
};

// Same prices or shifted: the prefix sets the new level, items change volumes of the others.
[[gnu::always_inline]] inline bool EncodeShiftedSide(Side cur, Side prev, BYTE mode, bool bid, BYTE*& p, INT& left)
{
    int first = 0, last = kLevels - 1, shift = 0;
    if (mode == kBookShiftedDown) {
        if (!PutSigned(p, left, Sub32(cur[0].price, prev[0].price)) || !PutSigned(p, left, cur[0].volume)) return false;
        first = 1;
        shift = -1;
    } else if (mode == kBookShiftedUp) {
        if (!PutSigned(p, left, Sub32(cur[4].price, prev[4].price)) || !PutSigned(p, left, cur[4].volume)) return false;
        last = kLevels - 2;
        shift = 1;
    }
    CItemWriter items(p, left, bid);
    for (int k = first; k <= last; ++k) {
        const LONG volume = cur[k].volume;
        const LONG reference = prev[k + shift].volume;
        if (volume == reference) continue;
        const bool decrease = volume < reference;
        if (!items.Item(BYTE(kItemChanged | (decrease ? kItemDecrease : 0) | k)) ||
            !PutUnsigned(p, left, decrease ? Sub32(reference, volume) : Sub32(volume, reference)))
            return false;
    }
    return items.Finish(BYTE(last));
}

// Full mode: each level found among the previous levels by price, or given anew.
[[gnu::always_inline]] inline bool EncodeFullSide(Side cur, Side prev, bool bid, BYTE*& p, INT& left)
{
    CItemWriter items(p, left, bid);
    int j = 0;
    for (int k = 0; k < kLevels; ++k) {
        bool found = false;
        for (; j < kLevels; ++j) {
            if (cur[k].price == prev[j].price) {
                found = true;
                break;
            }
            if (j > 0 && Beyond(cur[k].price, prev[j].price, bid)) break;
        }
        if (found) {
            const bool volumeChanged = cur[k].volume != prev[j].volume;
            if (j == k && !volumeChanged) continue;
            if (!items.Item(BYTE((volumeChanged ? kItemDecrease : 0) | k)) || !PutUnsigned(p, left, j) ||
                (volumeChanged && !PutSigned(p, left, Sub32(cur[k].volume, prev[j].volume))))
                return false;
            continue;
        }
        if (k == 0 && cur[1].price > 0 && Beyond(cur[1].price, cur[0].price, bid)) j = 0;
        if (!items.Item(BYTE(kItemChanged | k)) || !PutSigned(p, left, Sub32(cur[k].price, prev[k].price)) ||
            !PutUnsigned(p, left, cur[k].volume))
            return false;
    }
    return items.Finish(0);  // a full-mode side always has an item
}

// The book of tick as changes from previous: mode byte, then each side's prefix and items.
[[gnu::always_inline]] inline bool EncodeBook(const struTICK& tick, const struTICK& previous, BYTE*& cursor,
                                              INT& capacity)
{
    const Side cur[2] = {tick.ask, tick.bid};
    const Side prev[2] = {previous.ask, previous.bid};
    const BYTE modes[2] = {ChooseMode(cur[0], prev[0]), ChooseMode(cur[1], prev[1])};
    if (!PutByte(cursor, capacity, BYTE(modes[0] << kBookAskModeShift | modes[1] << kBookBidModeShift))) return false;
    for (int s = 0; s < 2; ++s) {
        const bool bid = s == 1;
        const bool ok = modes[s] == kBookFull ? EncodeFullSide(cur[s], prev[s], bid, cursor, capacity)
                                              : EncodeShiftedSide(cur[s], prev[s], modes[s], bid, cursor, capacity);
        if (!ok) return false;
    }
    return true;
}

// ---- reading

// The book area without a book: two words, and two wide values when the second word is 0; its
// other bytes are cleared.
template <bool kChecked>
[[gnu::always_inline]] inline bool DecodeNoBook(const struTICK* previous, CRecordReader<kChecked>& in, struTICK& tick)
{
    LONG word1 = 0, word2 = 0;
    if (!in.Room(kMaxNoBookBytes) || !in.Var32(word1) || !in.Var32(word2)) return false;
    std::memset(tick.ask, 0, sizeof tick.ask + sizeof tick.bid);
    word2 = Add32(word2, ValueAt<LONG>(previous, kNoBookWord2));
    StoreAt(BytesOf(tick) + kNoBookWord1, Add32(word1, ValueAt<LONG>(previous, kNoBookWord1)));
    StoreAt(BytesOf(tick) + kNoBookWord2, word2);
    if (word2 != 0) return true;
    LONGLONG wide1 = 0, wide2 = 0;
    if (!in.Var64(wide1) || !in.Var64(wide2)) return false;
    StoreAt(BytesOf(tick) + kNoBookWide1, Add64(wide1, ValueAt<LONGLONG>(previous, kNoBookWide1)));
    StoreAt(BytesOf(tick) + kNoBookWide2, Add64(wide2, ValueAt<LONGLONG>(previous, kNoBookWide2)));
    return true;
}

template <bool kChecked>
[[gnu::always_inline]] inline bool GetUnsigned(CRecordReader<kChecked>& in, LONG& value)
{
    DWORD read = 0;
    if (!in.UVar32(read)) return false;
    value = LONG(read);
    return true;
}

template <bool kChecked>
[[gnu::always_inline]] inline bool DecodeFirstBook(CRecordReader<kChecked>& in, struTICK& tick)
{
    for (const bool bid : {false, true}) {
        struTICKLEVEL* side = SideOf(tick, bid);
        std::memset(side, 0, sizeof tick.ask);
        if (!in.Room(kMaxFirstSideBytes)) return false;
        for (int k = 0; k < kLevels; ++k) {
            if (in.Left() < 2) return false;
            if (in.Peek(0) == kSideEnd && in.Peek(1) == kSideEnd) {
                in.Skip(2);
                break;
            }
            LONG value = 0, volume = 0;
            if (!in.Var32(value) || !GetUnsigned(in, volume)) return false;
            const LONG before = k > 0 ? side[k - 1].price : 0;
            side[k] = {k == 0 ? value : bid ? Sub32(before, value) : Add32(before, value), volume};
        }
    }
    return true;
}

// cur holds prev's levels on entry (a side of another tick); the changes are applied in place.
template <bool kChecked>
[[gnu::always_inline]] inline bool DecodeSide(Side prev, BYTE mode, CRecordReader<kChecked>& in, struTICKLEVEL* cur)
{
    if (mode == kBookShiftedDown || mode == kBookShiftedUp) {
        LONG priceDiff = 0, volume = 0;
        if (!in.Room(kMaxPrefixBytes) || !in.Var32(priceDiff) || !in.Var32(volume)) return false;
        const bool down = mode == kBookShiftedDown;
        const int fresh = down ? 0 : kLevels - 1;
        std::memcpy(cur + (down ? 1 : 0), prev + (down ? 0 : 1), sizeof(struTICKLEVEL) * (kLevels - 1));
        cur[fresh] = {Add32(prev[fresh].price, priceDiff), volume};
    }
    for (BYTE item = 0; !(item & kItemLast);) {
        if (!in.Room(kMaxItemBytes) || !in.Byte(item)) return false;
        const int k = item & kItemLevelMask;
        if (k >= kLevels) return false;
        if (mode != kBookFull) {
            LONG change = 0;
            if ((item & kItemChanged) && !GetUnsigned(in, change)) return false;
            cur[k].volume = (item & kItemDecrease) ? Sub32(cur[k].volume, change) : Add32(cur[k].volume, change);
        } else if (item & kItemChanged) {
            LONG priceDiff = 0, volume = 0;
            if (!in.Var32(priceDiff) || !GetUnsigned(in, volume)) return false;
            cur[k] = {Add32(prev[k].price, priceDiff), volume};
        } else {
            LONG j = 0, volumeDiff = 0;
            if (!GetUnsigned(in, j) || DWORD(j) >= kLevels) return false;
            if ((item & kItemDecrease) && !in.Var32(volumeDiff)) return false;
            cur[k] = {prev[j].price, Add32(prev[j].volume, volumeDiff)};
        }
    }
    return true;
}

template <bool kChecked>
[[gnu::always_inline]] inline bool DecodeBook(const struTICK& previous, CRecordReader<kChecked>& in, struTICK& tick)
{
    BYTE modes = 0;
    if (!in.Room(1) || !in.Byte(modes)) return false;
    std::memcpy(tick.ask, previous.ask, sizeof tick.ask + sizeof tick.bid);
    for (const bool bid : {false, true}) {
        const BYTE mode = (modes >> (bid ? kBookBidModeShift : kBookAskModeShift)) & 3;
        if (!DecodeSide(SideOf(previous, bid), mode, in, SideOf(tick, bid))) return false;
    }
    return true;
}

// Bytes read, or -1; t is complete only then. Every byte of t is written (t is not previous).
template <bool kChecked>
INT Decode(const struTICK* previous, const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
           struTICK& t)
{
    CRecordReader<kChecked> in(input, available, 0);
    if (!in.Room(kMaxTickHeadBytes)) return -1;
    BYTE flags = 0;
    if (!in.Byte(flags)) return -1;
    t.side = flags & kTickSideMask;
    LONG multiple = (flags >> kTickMultipleShift) & kTickMultipleCoded;
    if (multiple == kTickMultipleCoded && !in.Var32(multiple)) return -1;
    t.key = KeyAfter(previousKey, multiple, step);
    if (previous) {
        t.format = previous->format;
    } else if (!in.Byte(t.format)) {
        return -1;
    }
    LONG priceDiff = 0;
    LONGLONG volumeDiff = 0, residual = 0;
    if (!in.Var32(priceDiff) || !in.Var64(volumeDiff) || (!(flags & kTickNoResidual) && !in.Var64(residual)))
        return -1;
    if (!previous) {
        t.price = priceDiff;
        t.volume = ULONGLONG(volumeDiff);
        t.amount = ULONGLONG(residual);
    } else {
        t.price = Add32(previous->price, priceDiff);
        t.volume = ULONGLONG(Add64(LONGLONG(previous->volume), volumeDiff));
        const BYTE prediction = (flags >> kTickPredictionShift) & 3;
        if (prediction != 0) {
            // No writer predicts without a power of ten for the price format.
            if (t.format > kMaxPredictedFormat) return -1;
            residual = Add64(residual, Predicted(volumeDiff, prediction, t.price, t.format));
        }
        t.amount = ULONGLONG(Add64(LONGLONG(previous->amount), residual));
    }
    bool ok = false;
    if (!(flags & kTickBook)) {
        ok = DecodeNoBook(previous, in, t);
    } else {
        ok = previous ? DecodeBook(*previous, in, t) : DecodeFirstBook(in, t);
    }
    return ok ? INT(in.Used()) : -1;
}

}  // namespace

INT CTickCompress::EncodeRecord(const BYTE*, INT, BYTE*, INT) const
{
    return 0;
}

INT CTickCompress::DecodeRecord(const BYTE*, UINT, LONGLONG, LONGLONG, BYTE*) const
{
    return 0;
}

INT CTickCompress::EncodeTick(const struTICK& tick, const struTICK* previous, INT multiple, BYTE* output,
                              INT capacity)
{
    BYTE scratch[kTickScratchSize];
    BYTE* p = scratch + 1;  // the flags byte goes first, once known
    INT left = INT(sizeof scratch) - 1;
    const bool multipleCoded = multiple < 0 || multiple >= kTickMultipleCoded;
    BYTE flags = BYTE((tick.side & kTickSideMask) | ((multipleCoded ? kTickMultipleCoded : multiple) << kTickMultipleShift));
    if (multipleCoded && !PutSigned(p, left, multiple)) return -1;

    LONG priceDiff = tick.price;
    LONGLONG volumeDiff = LONGLONG(tick.volume);
    LONGLONG residual = LONGLONG(tick.amount);
    if (!previous) {
        PutByte(p, left, tick.format);
    } else {
        priceDiff = Sub32(tick.price, previous->price);
        volumeDiff = Sub64(LONGLONG(tick.volume), LONGLONG(previous->volume));
        residual = Sub64(LONGLONG(tick.amount), LONGLONG(previous->amount));
        const BYTE prediction = ChoosePrediction(volumeDiff, residual, tick.price, previous->format);
        if (prediction != 0) residual = Sub64(residual, Predicted(volumeDiff, prediction, tick.price, previous->format));
        flags |= BYTE(prediction << kTickPredictionShift);
    }
    if (!PutSigned(p, left, priceDiff) || !PutSigned64(p, left, volumeDiff)) return -1;
    if (residual == 0) {
        flags |= kTickNoResidual;
    } else if (!PutSigned64(p, left, residual)) {
        return -1;
    }

    bool coded = false;
    if (!HasBook(tick)) {
        coded = EncodeNoBook(tick, previous, p, left);
    } else {
        flags |= kTickBook;
        coded = previous ? EncodeBook(tick, *previous, p, left) : EncodeFirstBook(tick, p, left);
    }
    const INT length = INT(p - scratch);
    if (!coded || length > capacity) return -1;
    scratch[0] = flags;
    std::memcpy(output, scratch, size_t(length));
    return length;
}

bool CTickCompress::EncodeBookDelta(const struTICK& tick, const struTICK& previous, BYTE*& cursor, INT& capacity)
{
    return EncodeBook(tick, previous, cursor, capacity);
}

bool CTickCompress::DecodeBookDelta(const struTICK& previous, const BYTE*& cursor, UINT available, UINT& used,
                                    struTICK& tick)
{
    CRecordReader<true> in(cursor - used, available, used);
    if (!DecodeBook(previous, in, tick)) return false;
    cursor += in.Used() - used;
    used = in.Used();
    return true;
}

// The bounds are checked once a part where the longest of the part fits. The tick is decoded where
// it goes: one put together aside and copied over would wait for its narrow stores to land.
INT CTickCompress::DecodeTick(const struTICK* previous, const BYTE* input, UINT available, LONGLONG step,
                              LONGLONG previousKey, struTICK& tick)
{
    INT used = available >= kMaxTickHeadBytes ? Decode<false>(previous, input, available, step, previousKey, tick) : -1;
    if (used < 0) used = Decode<true>(previous, input, available, step, previousKey, tick);
    return used;
}

namespace {

struct tagTickRun {
    ULONGLONG step;
    BYTE* output;
    UINT written;   // bytes of the block so far
    UINT capacity;
    BYTE* readBack;  // null, or room for the ticks, which get them as they read back
};

// Codes count ticks from written on, each against the one before it as a reader will see it:
// previous on entry (hasPrevious false: the first tick opens the block), and the last one coded
// on return. A tick that does not fit or cannot be coded ends the block. Returns the ticks coded.
UINT CodeTicks(const BYTE* records, UINT count, struTICK& previous, bool hasPrevious, tagTickRun& run)
{
    // Each tick is read back into its place in readBack, or into one of two that take turns, and
    // the next is coded against it there.
    struTICK turns[2];
    const struTICK* before = hasPrevious ? &previous : nullptr;
    UINT coded = 0;
    for (; coded < count; ++coded) {
        struTICK tick;
        std::memcpy(&tick, records + size_t(coded) * kTickSize, kTickSize);
        EndSidesAtTheirEndMark(tick);
        const ULONGLONG key = ULONGLONG(tick.key);
        const ULONGLONG multiple = !before || run.step == 0 ? 0 : (key - ULONGLONG(before->key)) / run.step;
        // A multiple travels in 32 signed bits: a larger gap opens the next block.
        const INT length = multiple > ULONGLONG(INT_MAX) ? -1
                           : CTickCompress::EncodeTick(tick, before, INT(multiple), run.output + run.written,
                                                       INT(run.capacity - run.written));
        if (length <= 0) break;
        // Read back over the block's room, so that the bounds are checked once a part; it must read
        // back as long as it was coded.
        struTICK& read = run.readBack ? *reinterpret_cast<struTICK*>(run.readBack + size_t(coded) * kTickSize)
                                      : turns[coded % 2];
        if (CTickCompress::DecodeTick(before, run.output + run.written, run.capacity - run.written,
                                      LONGLONG(run.step), before ? before->key : LONGLONG(key), read) != length)
            break;
        before = &read;
        run.written += UINT(length);
    }
    if (before && before != &previous) previous = *before;
    return coded;
}

// Whether numbers are multiples of a divisor, by a multiplication each instead of a division: the
// divisor odd x 2^shift divides n when n's low shift bits are 0 and (n >> shift) x the inverse of
// odd modulo 2^64 is at most (2^64 - 1) / odd.
class CMultipleTest {
public:
    explicit CMultipleTest(ULONGLONG divisor)  // not 0
        : m_nShift(std::countr_zero(divisor))
    {
        const ULONGLONG odd = divisor >> m_nShift;
        ULONGLONG inverse = odd;  // right in the low 3 bits; each step doubles them
        for (int i = 0; i < 5; ++i) inverse *= 2 - odd * inverse;
        m_ullInverse = inverse;
        m_ullLimit = ~ULONGLONG(0) / odd;
    }
    bool Divides(ULONGLONG n) const
    {
        return (n & ((ULONGLONG(1) << m_nShift) - 1)) == 0 && (n >> m_nShift) * m_ullInverse <= m_ullLimit;
    }

private:
    int m_nShift;
    ULONGLONG m_ullInverse = 0;
    ULONGLONG m_ullLimit = 0;
};

// The greatest common divisor of the key differences after previous; false when a key decreases.
// Most gaps keep the divisor, which is tested for without a division.
bool NextTickStep(ULONGLONG previous, const BYTE* records, UINT count, ULONGLONG& gcd)
{
    CMultipleTest multiple(gcd != 0 ? gcd : 1);
    for (UINT i = 0; i < count; ++i) {
        const ULONGLONG key = ULONGLONG(RecordKey(records + size_t(i) * kTickSize));
        if (key < previous) return false;
        const ULONGLONG difference = key - previous;
        if (gcd == 0 || !multiple.Divides(difference)) {
            gcd = std::gcd(gcd, difference);
            if (gcd != 0) multiple = CMultipleTest(gcd);
        }
        previous = key;
    }
    return true;
}

// The step a block's head holds: the greatest common divisor, or the first key when it is 0.
ULONGLONG HeadStep(ULONGLONG gcd, ULONGLONG firstKey)
{
    return gcd == 0 ? firstKey : gcd;
}

}  // namespace

INT CTickCompress::CompressBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                                 INT& skipped) const
{
    tagBlockCursor cursor;
    bool readsBack = false;
    return CompressKeptBlock(records, byteLength, output, outputLength, skipped, nullptr, cursor, readsBack);
}

INT CTickCompress::CompressKeptBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                                     INT& skipped, BYTE* readBack, tagBlockCursor& cursor, bool& readsBack) const
{
    skipped = 0;
    readsBack = false;
    const UINT capacity = outputLength;
    outputLength = 0;
    if (capacity < kBlockHeadSize) return 0;
    std::memset(output, 0, kBlockHeadSize);
    const UINT count = byteLength / kTickSize;
    if (count == 0) return 0;

    const ULONGLONG firstKey = ULONGLONG(RecordKey(records));
    ULONGLONG gcd = 0;
    if (!NextTickStep(firstKey, records + kTickSize, count - 1, gcd)) return 0;
    const ULONGLONG step = HeadStep(gcd, firstKey);
    StoreAt(output + kBlockFirstKeyOffset, LONGLONG(firstKey));
    StoreAt(output + kBlockStepOffset, LONGLONG(step));

    struTICK previous{};
    tagTickRun run{step, output, kBlockHeadSize, capacity, readBack};
    const UINT coded = CodeTicks(records, count, previous, false, run);
    if (coded == 0) {
        std::memset(output, 0, kBlockHeadSize);
        return 0;
    }
    outputLength = run.written;
    if (readBack) {
        // As OpenBlock finds the block: the step of the ticks taken must be the one in its head.
        ULONGLONG taken = 0;
        NextTickStep(firstKey, records + kTickSize, coded - 1, taken);
        cursor = HeadStep(taken, firstKey) == step ? tagBlockCursor{LONGLONG(taken), run.written, coded} : tagBlockCursor{};
        readsBack = true;
    }
    return INT(coded * kTickSize);
}

bool CTickCompress::OpenBlock(const BYTE* block, UINT blockLength, const BYTE* records, UINT count,
                              tagBlockCursor& cursor) const
{
    if (blockLength < kBlockHeadSize || count == 0) return false;
    const ULONGLONG firstKey = ULONGLONG(RecordKey(records));
    ULONGLONG gcd = 0;
    if (!NextTickStep(firstKey, records + kTickSize, count - 1, gcd) ||
        HeadStep(gcd, firstKey) != ULONGLONG(LoadAt<LONGLONG>(block + kBlockStepOffset)))
        return false;
    cursor = tagBlockCursor{LONGLONG(gcd), blockLength, count};
    return true;
}

INT CTickCompress::ExtendBlock(const BYTE* last, const BYTE* records, UINT byteLength, BYTE* block, UINT capacity,
                               BYTE* readBack, tagBlockCursor& cursor) const
{
    const UINT count = byteLength / kTickSize;
    ULONGLONG gcd = ULONGLONG(cursor.llStepState);
    const ULONGLONG step = ULONGLONG(LoadAt<LONGLONG>(block + kBlockStepOffset));
    // CompressBlock takes the step of every tick offered: the block's bytes stand only when the
    // new ticks leave it as it is.
    if (!NextTickStep(ULONGLONG(RecordKey(last)), records, count, gcd) ||
        HeadStep(gcd, ULONGLONG(LoadAt<LONGLONG>(block + kBlockFirstKeyOffset))) != step || capacity < cursor.nLength)
        return -1;
    struTICK previous;
    std::memcpy(&previous, last, kTickSize);
    tagTickRun run{step, block, cursor.nLength, capacity, readBack};
    const UINT coded = CodeTicks(records, count, previous, true, run);
    cursor = tagBlockCursor{LONGLONG(gcd), run.written, cursor.nCount + coded};
    return INT(coded * kTickSize);
}

INT CTickCompress::DecompressBlock(const BYTE* block, UINT blockLength, BYTE* records, UINT& outputLength,
                                   INT&) const
{
    const UINT capacity = outputLength;
    outputLength = 0;
    if (blockLength < kBlockHeadSize) {
        std::memset(records, 0, capacity);
        return 0;
    }
    const LONGLONG step = LoadAt<LONGLONG>(block + kBlockStepOffset);
    LONGLONG previousKey = LoadAt<LONGLONG>(block + kBlockFirstKeyOffset);
    struTICK previous{};
    UINT offset = kBlockHeadSize;
    UINT count = 0;
    while ((count + 1) * kTickSize <= capacity && offset < blockLength) {
        struTICK tick;
        const INT used = DecodeTick(count ? &previous : nullptr, block + offset, blockLength - offset, step,
                                    previousKey, tick);
        if (used <= 0) break;
        std::memcpy(records + size_t(count) * kTickSize, &tick, kTickSize);
        previous = tick;
        previousKey = tick.key;
        offset += UINT(used);
        ++count;
    }
    outputLength = count * kTickSize;
    if (capacity > outputLength) std::memset(records + outputLength, 0, capacity - outputLength);  // only the room left
    return INT(offset);
}

}  // namespace stg
