#include "storage/compress/StgVarInt.h"

#include <limits>
#include <type_traits>

namespace stg {
namespace {

template <class Signed>
INT DecodeVarInt(const BYTE*& cursor, UINT available, UINT& used, Signed& value)
{
    using Unsigned = std::make_unsigned_t<Signed>;
    UINT length = 0;
    do {
        if (used + length >= available) return -1;
        ++length;
    } while (!(cursor[length - 1] & kVarIntEnd));
    const BYTE last = cursor[length - 1];
    Unsigned magnitude = last & kVarIntLastBits;
    for (UINT i = length - 1; i-- > 0;)
        magnitude = Unsigned(magnitude << 7) | (cursor[i] & kVarIntGroupBits);
    value = Signed((last & kVarIntNegative) ? Unsigned(0) - magnitude : magnitude);
    cursor += length;
    used += length;
    return INT(used);
}

}  // namespace

INT DecodeVarInt32(const BYTE*& cursor, UINT available, UINT& used, INT& value)
{
    return DecodeVarInt(cursor, available, used, value);
}

INT DecodeVarInt64(const BYTE*& cursor, UINT available, UINT& used, LONGLONG& value)
{
    return DecodeVarInt(cursor, available, used, value);
}

INT DecodeUVarInt32(const BYTE*& cursor, UINT available, UINT& used, DWORD& value)
{
    DWORD result = 0;
    for (int i = 0; i < kUVarIntMaxBytes; ++i) {
        if (used + UINT(i) >= available) return -1;
        const BYTE group = cursor[i];
        result |= DWORD(group & kVarIntGroupBits) << (7 * i);
        if (group & kVarIntEnd) {
            value = result;
            cursor += i + 1;
            used += UINT(i + 1);
            return INT(used);
        }
    }
    return -1;
}

LONGLONG GcdInt64(LONGLONG a, LONGLONG b)
{
    while (b != 0) {
        const LONGLONG remainder = b == -1 ? 0 : a % b;  // LLONG_MIN % -1 would trap
        a = b;
        b = remainder;
    }
    return a;
}

}  // namespace stg
