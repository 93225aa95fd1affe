/*
 * Turns one record into bytes and back by walking a layout's value table, with optional flag bytes
 * that mark which values are present. For a layout with differences, EncodeLayoutRecord takes the
 * record MakeLayoutDiff produced, and UndoLayoutDiff completes what DecodeLayoutRecord returns.
 * Encoder and decoder visit the values in the same table order, so reordering a table changes the
 * coded form.
 */
#include "storage/compress/CodecLayout.h"

#include <algorithm>
#include <cstring>

#include "storage/QdbLayout.h"
#include "storage/compress/StgVarInt.h"

namespace stg {
namespace {

// The value's bytes, zero-extended: differences of the low bytes wrap at the value's width.
ULONGLONG LoadBits(const BYTE* record, const tagCODEDVALUE& value)
{
    // The copy fills the low bytes on a little-endian machine; starting from zero keeps the upper
    // bytes of a narrow value clear.
    ULONGLONG bits = 0;
    std::memcpy(&bits, record + value.offset, value.width);
    return bits;
}

void StoreBits(BYTE* record, const tagCODEDVALUE& value, ULONGLONG bits)
{
    std::memcpy(record + value.offset, &bits, value.width);
}

bool IsWritten(const BYTE* flags, const tagCODEDVALUE& value)
{
    return value.flag == kAlwaysWritten || (flags[value.flag / 8] >> (value.flag % 8)) & 1;
}

bool WriteValue(BYTE*& p, INT& left, const BYTE* record, const tagCODEDVALUE& value)
{
    const ULONGLONG bits = LoadBits(record, value);
    if (value.width == 1) {
        if (left < 1) return false;
        *p++ = BYTE(bits);
        --left;
        return true;
    }
    if (value.width == 4) return EncodeVarInt32(p, left, INT(DWORD(bits))) >= 0;
    return EncodeVarInt64(p, left, LONGLONG(bits)) >= 0;
}

bool ReadValue(const BYTE*& p, UINT available, UINT& used, BYTE* record, const tagCODEDVALUE& value)
{
    if (value.width == 1) {
        if (used >= available) return false;
        ++used;
        record[value.offset] = *p++;
        return true;
    }
    if (value.width == 4) {
        INT v = 0;
        if (DecodeVarInt32(p, available, used, v) < 0) return false;
        StoreAt(record + value.offset, v);
        return true;
    }
    LONGLONG v = 0;
    if (DecodeVarInt64(p, available, used, v) < 0) return false;
    StoreAt(record + value.offset, v);
    return true;
}

}  // namespace

bool HasDifferences(const tagCODECLAYOUT& layout)
{
    return layout.makeDiff ||
           std::any_of(layout.values.begin(), layout.values.end(), [](const tagCODEDVALUE& v) { return v.diff; });
}

void MakeLayoutDiff(const tagCODECLAYOUT& layout, const BYTE* previous, const BYTE* record, BYTE* diff)
{
    if (layout.makeDiff) {
        layout.makeDiff(previous, record, diff);
        return;
    }
    // The copy carries the key and the unmarked values over unchanged; only marked values are then
    // replaced.
    std::memcpy(diff, record, layout.recordSize);
    // A 4-byte value going from 5 to 3 is stored as FFFFFFFE, which is coded as -2. Undoing it
    // adds 5 and keeps the low four bytes, giving 3.
    for (const tagCODEDVALUE& value : layout.values)
        if (value.diff) StoreBits(diff, value, LoadBits(record, value) - LoadBits(previous, value));
}

// Works in place on record. The previous record must already be restored to full values, so a
// block has to be undone from its first record onwards.
void UndoLayoutDiff(const tagCODECLAYOUT& layout, const BYTE* previous, BYTE* record)
{
    if (layout.undoDiff) {
        layout.undoDiff(previous, record);
        return;
    }
    for (const tagCODEDVALUE& value : layout.values)
        if (value.diff) StoreBits(record, value, LoadBits(record, value) + LoadBits(previous, value));
}

INT EncodeLayoutRecord(const tagCODECLAYOUT& layout, const BYTE* record, INT multiple, BYTE* output,
                       INT capacity)
{
    const INT flagBytes = layout.flagBytes;
    if (capacity < flagBytes) return -1;
    BYTE flags[kMaxFlagBytes] = {};
    BYTE* p = output + flagBytes;
    INT left = capacity - flagBytes;
    // With one flag byte, a multiple of 3 sets bit 7 and puts the varint 3 right after the flags.
    // No value in byte 0 may therefore use bit 7.
    if (flagBytes == 0 || multiple != 1) {
        if (flagBytes > 0) flags[0] |= 1 << kMultipleFlag;
        if (EncodeVarInt32(p, left, multiple) < 0) return -1;
    }
    // All flags must be settled before the first value is written, because a later nonzero value
    // can require an earlier zero that shares its bit.
    for (const tagCODEDVALUE& value : layout.values)
        if (value.flag != kAlwaysWritten && LoadBits(record, value) != 0)
            flags[value.flag / 8] |= BYTE(1 << (value.flag % 8));
    for (const tagCODEDVALUE& value : layout.values)
        if (IsWritten(flags, value) && !WriteValue(p, left, record, value)) return -1;
    // The flags fill the room kept free at the start, once it is known which values were written.
    std::memcpy(output, flags, flagBytes);
    return INT(p - output);
}

INT DecodeLayoutRecord(const tagCODECLAYOUT& layout, const BYTE* input, UINT available, LONGLONG step,
                       LONGLONG previousKey, BYTE* record)
{
    // Values whose flag is clear are absent from the input and keep this zero.
    std::memset(record, 0, layout.recordSize);
    const UINT flagBytes = layout.flagBytes;
    if (available < flagBytes) return -1;
    BYTE flags[kMaxFlagBytes] = {};
    std::memcpy(flags, input, flagBytes);
    const BYTE* p = input + flagBytes;
    UINT used = flagBytes;
    INT multiple = 1;
    if (flagBytes == 0 || (flags[0] >> kMultipleFlag) & 1)
        if (DecodeVarInt32(p, available, used, multiple) < 0) return -1;
    // The key is not in the input: it is rebuilt from the key before it, the multiple and the
    // block's step.
    StoreAt(record, KeyAfter(previousKey, multiple, step));
    for (const tagCODEDVALUE& value : layout.values)
        if (IsWritten(flags, value) && !ReadValue(p, available, used, record, value)) return -1;
    return INT(used);
}

}  // namespace stg
