#include "storage/compress/KLineCompress.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "storage/QdbLayout.h"
#include "storage/compress/BlockFrame.h"
#include "storage/compress/RecordReader.h"
#include "storage/compress/StgRecords.h"
#include "storage/compress/StgVarInt.h"

namespace stg {
namespace {

constexpr tagCODECLAYOUT kFrame{sizeof(struKLINE), 1, 0, {}};
constexpr UINT kFlagsSize = 2;
constexpr UINT kKeySize = 8;
constexpr int kMaxRawWideBytes = 6;   // volume and amount; more take the varint form
constexpr int kMaxRawCountBytes = 4;
constexpr BYTE kWholeKeyMark = 0x01;  // bit 0 of the first key byte: eight bytes of key + 1 follow
constexpr LONG kMaxReferenceDistance = 255;  // reference - low must fit one byte

// Price reference factor by price format; formats 8 and up have none and use the own-low mode.
constexpr LONGLONG kPriceFactor[] = {0, 1, 10, 100, 1000, 10000, 100000, 1000000};
// The reference of price modes 0, 1 and 2 is amount x factor / volume divided by these.
constexpr LONGLONG kModeDivisor[] = {1, 100, 1000};
// The longest coding of a bar: flags, format, whole key, two 64-bit varints, low, high, open and
// close, four count bytes and the two extras.
constexpr UINT kMaxCodedBar = 2 + 1 + 8 + 10 + 10 + 5 + 5 + 5 + 5 + 4 + 5 + 5;

int SignificantBytes(ULONGLONG value)
{
    return (std::bit_width(value) + 7) / 8;
}

[[gnu::always_inline]] inline bool PutByte(BYTE*& p, INT& left, BYTE value)
{
    if (left < 1) return false;
    *p++ = value;
    --left;
    return true;
}

[[gnu::always_inline]] inline bool PutRaw(BYTE*& p, INT& left, ULONGLONG value, int bytes)
{
    for (int i = 0; i < bytes; ++i, value >>= 8)
        if (!PutByte(p, left, BYTE(value))) return false;
    return true;
}

[[gnu::always_inline]] inline bool PutUnsigned(BYTE*& p, INT& left, DWORD value)
{
    return EncodeUVarInt32(p, left, value) >= 0;
}

// A 64-bit volume or amount: its significant bytes when there are at most six, else a signed varint.
[[gnu::always_inline]] inline bool PutWide(BYTE*& p, INT& left, LONGLONG value, WORD& flags, WORD shift)
{
    const int bytes = SignificantBytes(ULONGLONG(value));
    if (bytes <= kMaxRawWideBytes) {
        flags |= WORD(bytes << shift);
        return PutRaw(p, left, ULONGLONG(value), bytes);
    }
    flags |= WORD(kKLineVarInt << shift);
    return EncodeVarInt64(p, left, value) >= 0;
}

// Inlined, the reader's field widths fold into the bar decoder: it then runs twice as fast.
template <bool kChecked>
[[gnu::always_inline]] inline bool GetWide(CRecordReader<kChecked>& in, WORD flags, WORD shift, LONGLONG& value)
{
    const int field = (flags >> shift) & 7;
    if (field == kKLineVarInt) return in.Var64(value);
    ULONGLONG raw = 0;
    if (!in.Raw(field, raw)) return false;
    value = LONGLONG(raw);
    return true;
}

// A gap of 2-127 steps is one byte of multiple x 2; any other gap writes key + 1 whole, recognised by
// its odd first byte. An odd key has no whole form: such a bar can only open a block.
[[gnu::always_inline]] inline bool PutKey(BYTE*& p, INT& left, LONGLONG key, INT multiple)
{
    if (multiple >= 2 && multiple <= kKLineMaxKeyMultiple) return PutByte(p, left, BYTE(multiple * 2));
    const ULONGLONG stored = ULONGLONG(key) + 1;
    return (stored & kWholeKeyMark) && PutRaw(p, left, stored, kKeySize);
}

template <bool kChecked>
[[gnu::always_inline]] inline bool GetKey(CRecordReader<kChecked>& in, LONGLONG step, LONGLONG previousKey,
                                          LONGLONG& key)
{
    BYTE first = 0;
    if (!in.Byte(first)) return false;
    if (!(first & kWholeKeyMark)) {
        key = KeyAfter(previousKey, first >> 1, step);
        return true;
    }
    ULONGLONG rest = 0;
    if (!in.Raw(kKeySize - 1, rest)) return false;
    key = LONGLONG(((rest << 8) | first) - 1);
    return true;
}

// amount x factor / volume in wrapping 64-bit arithmetic; volume is not 0 and format has a factor.
LONGLONG ReferenceBase(BYTE format, LONGLONG volume, LONGLONG amount)
{
    const LONGLONG scaled = LONGLONG(ULONGLONG(amount) * ULONGLONG(kPriceFactor[format]));
    if (volume == -1) return LONGLONG(ULONGLONG(0) - ULONGLONG(scaled));  // LLONG_MIN / -1 traps
    return scaled / volume;
}

LONG ModeReference(LONGLONG base, WORD mode)
{
    // Each divisor written out, so that the compiler divides by multiplying: exact for every base.
    switch (mode) {
    case 0: return LONG(DWORD(ULONGLONG(base)));
    case 1: return LONG(DWORD(ULONGLONG(base / kModeDivisor[1])));
    default: return LONG(DWORD(ULONGLONG(base / kModeDivisor[2])));
    }
}

bool HasReference(BYTE format, LONGLONG volume, LONGLONG amount)
{
    return volume != 0 && amount != 0 && format < std::size(kPriceFactor);
}

WORD ChoosePriceMode(const struKLINE& bar, LONG& reference)
{
    if (!HasReference(bar.format, bar.volume, bar.amount) || bar.extra1 != 0 || bar.extra2 != 0)
        return kKLineModeOwnLow;
    const LONGLONG base = ReferenceBase(bar.format, bar.volume, bar.amount);
    for (WORD mode = 0; mode < kKLineModeOwnLow; ++mode) {
        const LONG r = ModeReference(base, mode);
        if (bar.low <= r && r <= bar.high && LONGLONG(r) - bar.low <= kMaxReferenceDistance) {
            reference = r;
            return mode;
        }
    }
    return kKLineModeOwnLow;
}

LONG Plus(LONG a, DWORD b)
{
    return LONG(DWORD(a) + b);
}

DWORD Minus(LONG a, LONG b)
{
    return DWORD(a) - DWORD(b);
}

[[gnu::always_inline]] inline bool PutPrices(BYTE*& p, INT& left, const struKLINE& bar, WORD mode, LONG reference)
{
    const bool lowHigh = mode == kKLineModeOwnLow
                             ? PutUnsigned(p, left, DWORD(bar.low)) && PutUnsigned(p, left, Minus(bar.high, bar.low))
                             : PutByte(p, left, BYTE(reference - bar.low)) &&
                                   PutUnsigned(p, left, Minus(bar.high, reference));
    return lowHigh && PutUnsigned(p, left, Minus(bar.open, bar.low)) &&
           PutUnsigned(p, left, Minus(bar.close, bar.low));
}

// The prices of a bar, coded against its low, which lies below a reference or is coded itself.
// Scalars, not a struct: the decoder keeps them in registers.
template <bool kChecked>
[[gnu::always_inline]] inline bool GetPrices(CRecordReader<kChecked>& in, WORD mode, BYTE format, LONGLONG volume,
                                             LONGLONG amount, LONG& open, LONG& high, LONG& low, LONG& close)
{
    DWORD above = 0;
    if (mode == kKLineModeOwnLow) {
        DWORD own = 0;
        if (!in.UVar32(own) || !in.UVar32(above)) return false;
        low = LONG(own);
        high = Plus(low, above);
    } else {
        if (!HasReference(format, volume, amount)) return false;  // no writer picks a reference mode without one
        const LONG reference = ModeReference(ReferenceBase(format, volume, amount), mode);
        BYTE below = 0;
        if (!in.Byte(below) || !in.UVar32(above)) return false;
        low = LONG(DWORD(reference) - below);
        high = Plus(reference, above);
    }
    DWORD fromLow = 0, closeFromLow = 0;
    if (!in.UVar32(fromLow) || !in.UVar32(closeFromLow)) return false;
    open = Plus(low, fromLow);
    close = Plus(low, closeFromLow);
    return true;
}

// Bytes read, or -1; the record is complete only then. The fields are decoded into locals and
// stored once each: a record put together in memory and copied out as a whole would wait for its
// narrow stores to land before the wide loads of the copy could read them.
template <bool kChecked>
[[gnu::always_inline]] inline INT DecodeBar(const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
                                            BYTE* record)
{
    if (available < kFlagsSize) return -1;
    const auto flags = LoadAt<WORD>(input);
    CRecordReader<kChecked> in(input, available, kFlagsSize);
    BYTE format = BYTE(flags >> kKLineFormatShift);
    if (format == kKLineFormatInline && !in.Byte(format)) return -1;
    LONGLONG key = KeyAfter(previousKey, 1, step), volume = 0, amount = 0;
    if ((flags & kKLineKeyCoded) && !GetKey(in, step, previousKey, key)) return -1;
    if (!GetWide(in, flags, kKLineVolumeShift, volume) || !GetWide(in, flags, kKLineAmountShift, amount)) return -1;
    LONG open = 0, high = 0, low = 0, close = 0;
    if (!GetPrices(in, flags & kKLineModeMask, format, volume, amount, open, high, low, close)) return -1;
    const int countBytes = (flags >> kKLineCountShift) & 7;
    ULONGLONG count = 0;
    if (countBytes > kMaxRawCountBytes || !in.Raw(countBytes, count)) return -1;
    DWORD extra1 = 0, extra2 = 0;
    if ((flags & kKLineExtras) && (!in.UVar32(extra1) || !in.UVar32(extra2))) return -1;
    StoreAt(record + offsetof(struKLINE, key), key);
    record[offsetof(struKLINE, format)] = format;
    StoreAt(record + offsetof(struKLINE, open), open);
    StoreAt(record + offsetof(struKLINE, high), high);
    StoreAt(record + offsetof(struKLINE, low), low);
    StoreAt(record + offsetof(struKLINE, close), close);
    StoreAt(record + offsetof(struKLINE, volume), volume);
    StoreAt(record + offsetof(struKLINE, amount), amount);
    StoreAt(record + offsetof(struKLINE, count), LONG(DWORD(count)));
    StoreAt(record + offsetof(struKLINE, extra1), LONG(extra1));
    StoreAt(record + offsetof(struKLINE, extra2), LONG(extra2));
    return INT(in.Used());
}

// The common shape of a bar, read without a branch a field: its format in the flags, the key one
// step on, volume and amount in raw bytes, a reference price mode, the high, open and close one
// byte each from the reference and the low, no extras. -1 when the bar has another shape.
[[gnu::always_inline]] inline INT DecodeCommonBar(const BYTE* input, LONGLONG step, LONGLONG previousKey, BYTE* record)
{
    const auto flags = LoadAt<WORD>(input);
    const UINT volumeBytes = (flags >> kKLineVolumeShift) & 7;
    const UINT amountBytes = (flags >> kKLineAmountShift) & 7;
    const UINT countBytes = (flags >> kKLineCountShift) & 7;
    const WORD mode = flags & kKLineModeMask;
    const BYTE format = BYTE(flags >> kKLineFormatShift);
    if (format == kKLineFormatInline || (flags & (kKLineExtras | kKLineKeyCoded)) != 0 ||
        volumeBytes > kMaxRawWideBytes || amountBytes > kMaxRawWideBytes || countBytes > kMaxRawCountBytes ||
        mode == kKLineModeOwnLow)
        return -1;
    const auto field = [](const BYTE* at, UINT bytes) {
        return LoadAt<ULONGLONG>(at) & ((ULONGLONG(1) << (8 * bytes)) - 1);
    };
    const BYTE* p = input + kFlagsSize;
    const auto volume = LONGLONG(field(p, volumeBytes));
    p += volumeBytes;
    const auto amount = LONGLONG(field(p, amountBytes));
    p += amountBytes;
    const auto prices = LoadAt<DWORD>(p);  // below, then high, open and close with their end marks
    if ((prices & 0x80808000u) != 0x80808000u || !HasReference(format, volume, amount)) return -1;
    const auto count = LONG(DWORD(field(p + 4, countBytes)));
    const LONG reference = ModeReference(ReferenceBase(format, volume, amount), mode);
    const LONG low = LONG(DWORD(reference) - (prices & 0xFF));
    StoreAt(record + offsetof(struKLINE, key), KeyAfter(previousKey, 1, step));
    record[offsetof(struKLINE, format)] = format;
    StoreAt(record + offsetof(struKLINE, open), Plus(low, (prices >> 16) & kVarIntGroupBits));
    StoreAt(record + offsetof(struKLINE, high), Plus(reference, (prices >> 8) & kVarIntGroupBits));
    StoreAt(record + offsetof(struKLINE, low), low);
    StoreAt(record + offsetof(struKLINE, close), Plus(low, (prices >> 24) & kVarIntGroupBits));
    StoreAt(record + offsetof(struKLINE, volume), volume);
    StoreAt(record + offsetof(struKLINE, amount), amount);
    StoreAt(record + offsetof(struKLINE, count), count);
    StoreAt(record + offsetof(struKLINE, extra1), LONG(0));
    StoreAt(record + offsetof(struKLINE, extra2), LONG(0));
    return INT(kFlagsSize + volumeBytes + amountBytes + 4 + countBytes);
}

// Every other bar, out of line so that the common one keeps the registers of the block's loop.
// The bounds are checked once where the longest bar fits.
[[gnu::noinline]] INT DecodeOtherBar(const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
                                     BYTE* record)
{
    INT used = available >= kMaxCodedBar ? DecodeBar<false>(input, available, step, previousKey, record) : -1;
    if (used < 0) used = DecodeBar<true>(input, available, step, previousKey, record);
    if (used < 0) std::memset(record, 0, sizeof(struKLINE));
    return used;
}

[[gnu::always_inline]] inline INT DecodeOneBar(const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
                                               BYTE* record)
{
    if (available >= kMaxCodedBar) {
        const INT used = DecodeCommonBar(input, step, previousKey, record);
        if (used >= 0) return used;
    }
    return DecodeOtherBar(input, available, step, previousKey, record);
}

}  // namespace

INT CKLineCompress::EncodeRecord(const BYTE* record, INT multiple, BYTE* output, INT capacity) const
{
    if (capacity < INT(kFlagsSize)) return -1;
    const auto bar = LoadAt<struKLINE>(record);
    BYTE* p = output + kFlagsSize;
    INT left = capacity - INT(kFlagsSize);
    WORD flags = 0;
    if (bar.format < kKLineFormatInline) {
        flags |= WORD(bar.format << kKLineFormatShift);
    } else {
        flags |= WORD(kKLineFormatInline << kKLineFormatShift);
        if (!PutByte(p, left, bar.format)) return -1;
    }
    if (bar.extra1 != 0 || bar.extra2 != 0) flags |= kKLineExtras;
    if (multiple != 1) {
        flags |= kKLineKeyCoded;
        if (!PutKey(p, left, bar.key, multiple)) return -1;
    }
    if (!PutWide(p, left, bar.volume, flags, kKLineVolumeShift) ||
        !PutWide(p, left, bar.amount, flags, kKLineAmountShift))
        return -1;
    LONG reference = 0;
    const WORD mode = ChoosePriceMode(bar, reference);
    flags |= mode;
    if (!PutPrices(p, left, bar, mode, reference)) return -1;
    const int countBytes = SignificantBytes(DWORD(bar.count));
    flags |= WORD(countBytes << kKLineCountShift);
    if (!PutRaw(p, left, DWORD(bar.count), countBytes)) return -1;
    if ((flags & kKLineExtras) &&
        !(PutUnsigned(p, left, DWORD(bar.extra1)) && PutUnsigned(p, left, DWORD(bar.extra2))))
        return -1;
    StoreAt(output, flags);
    return INT(p - output);
}

INT CKLineCompress::DecodeRecord(const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
                                 BYTE* record) const
{
    return DecodeOneBar(input, available, step, previousKey, record);
}

INT CKLineCompress::CompressBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                                  INT& skipped) const
{
    return CompressFramedBlock(*this, kFrame, records, byteLength, output, outputLength, skipped);
}

INT CKLineCompress::DecompressBlock(const BYTE* block, UINT blockLength, BYTE* records, UINT& outputLength,
                                    INT& /*reserved*/) const
{
    // A lambda, not the function's address, so that the bar decoder is inlined into the loop.
    return DecompressFramedBlockWith(kFrame, block, blockLength, records, outputLength,
                                     [](const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
                                        BYTE* record) {
                                         return DecodeOneBar(input, available, step, previousKey, record);
                                     });
}

bool CKLineCompress::OpenBlock(const BYTE* block, UINT blockLength, const BYTE* records, UINT count,
                               tagBlockCursor& cursor) const
{
    return OpenFramedBlock(kFrame, block, blockLength, records, count, cursor);
}

INT CKLineCompress::ExtendBlock(const BYTE* last, const BYTE* records, UINT byteLength, BYTE* block, UINT capacity,
                                BYTE* readBack, tagBlockCursor& cursor) const
{
    return ExtendFramedBlock(*this, kFrame, last, records, byteLength, block, capacity, readBack, cursor);
}

}  // namespace stg
