// The integer coding shared by the record compressors: signed sign-and-magnitude varints of 32 and
// 64 bits, the greatest common divisor behind the key step of a block and the key arithmetic of
// the step. Pure functions.
#pragma once

#include <limits>
#include <type_traits>

#include "platform/base/WinTypes.h"

namespace stg {

// Varint bytes: seven magnitude bits each, least significant first; the last byte carries bit 7 (end),
// bit 6 (negative) and six magnitude bits.
constexpr BYTE kVarIntEnd = 0x80;
constexpr BYTE kVarIntNegative = 0x40;
constexpr BYTE kVarIntGroupBits = 0x7F;
constexpr BYTE kVarIntLastBits = 0x3F;

// Write one varint at cursor, advance it and lower capacity by the bytes written. Return the capacity
// left, or -1 when it runs out or value is the most negative of its width (no magnitude of that width);
// cursor and capacity are then unchanged and the bytes at cursor undefined.
INT EncodeVarInt32(BYTE*& cursor, INT& capacity, INT value);
INT EncodeVarInt64(BYTE*& cursor, INT& capacity, LONGLONG value);

// Read one varint at cursor. used counts the bytes read so far from the start of the coded record and
// may not pass available. Return the new used and advance cursor, or -1 (nothing changed) when the
// varint does not end within available.
INT DecodeVarInt32(const BYTE*& cursor, UINT available, UINT& used, INT& value);
INT DecodeVarInt64(const BYTE*& cursor, UINT available, UINT& used, LONGLONG& value);

// The unsigned varint of 32 bits: seven bits a byte, least significant first, bit 7 set on the last
// byte only. Same contracts as above; the reader refuses a sixth byte.
constexpr int kUVarIntMaxBytes = 5;
INT EncodeUVarInt32(BYTE*& cursor, INT& capacity, DWORD value);
INT DecodeUVarInt32(const BYTE*& cursor, UINT available, UINT& used, DWORD& value);

// Euclid on signed remainders; when one operand is 0 the other is returned.
LONGLONG GcdInt64(LONGLONG a, LONGLONG b);

// The key of a coded record: previous + multiple x step, wrapping as the stored 64-bit keys do.
inline LONGLONG KeyAfter(LONGLONG previous, LONGLONG multiple, LONGLONG step)
{
    return LONGLONG(ULONGLONG(previous) + ULONGLONG(multiple) * ULONGLONG(step));
}


// The writers are inline: the codecs write several varints a record.
namespace varint_detail {

template <class Signed>
inline INT EncodeVarInt(BYTE*& cursor, INT& capacity, Signed value)
{
    using Unsigned = std::make_unsigned_t<Signed>;
    if (value == std::numeric_limits<Signed>::min()) return -1;
    const bool negative = value < 0;
    Unsigned magnitude = negative ? Unsigned(0) - Unsigned(value) : Unsigned(value);
    BYTE* p = cursor;
    INT left = capacity;
    BYTE* last = nullptr;
    do {
        if (left <= 0) return -1;
        --left;
        last = p;
        *p++ = BYTE(magnitude & kVarIntGroupBits);
        magnitude >>= 7;
    } while (magnitude != 0);
    if (*last & kVarIntNegative) {  // the top group needs bit 6 itself: the end mark gets a byte of its own
        if (left <= 0) return -1;
        --left;
        last = p;
        *p++ = 0;
    }
    *last |= BYTE(kVarIntEnd | (negative ? kVarIntNegative : 0));
    cursor = p;
    capacity = left;
    return left;
}

}  // namespace varint_detail

inline INT EncodeVarInt32(BYTE*& cursor, INT& capacity, INT value)
{
    return varint_detail::EncodeVarInt(cursor, capacity, value);
}

inline INT EncodeVarInt64(BYTE*& cursor, INT& capacity, LONGLONG value)
{
    return varint_detail::EncodeVarInt(cursor, capacity, value);
}

inline INT EncodeUVarInt32(BYTE*& cursor, INT& capacity, DWORD value)
{
    BYTE* p = cursor;
    INT left = capacity;
    do {
        if (left <= 0) return -1;
        --left;
        BYTE group = BYTE(value & kVarIntGroupBits);
        value >>= 7;
        if (value == 0) group |= kVarIntEnd;
        *p++ = group;
    } while (value != 0);
    cursor = p;
    capacity = left;
    return left;
}

}  // namespace stg
