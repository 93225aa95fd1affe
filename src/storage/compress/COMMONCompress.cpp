/*
 * Codes records whose fields are known only at run time, by walking a list of field descriptions.
 * A record becomes its key multiple followed by each later field in list order; decoding walks the
 * same list, so both directions need an identical one. The block methods pass this object and a
 * small frame layout to the shared block functions, which run EncodeRecord and DecodeRecord over
 * the records. No types, widths or offsets are stored with the coded fields.
 */
#include "storage/compress/COMMONCompress.h"

#include <cstring>

#include "storage/QdbLayout.h"
#include "storage/compress/BlockFrame.h"
#include "storage/compress/StgVarInt.h"

namespace stg {
namespace {

// Field 0 is the key. Its 8 bytes are not coded as a field, because the multiple stands for them.
constexpr UINT kKeyWidth = 8;

// Appends one field and moves p and left by the bytes it took. False means no room or an
// unsupported type or width, and part of the field may already be written.
bool WriteField(BYTE*& p, INT& left, char type, UINT width, const BYTE* value)
{
    switch (type) {
    case kFieldChar:
        // Only the first byte is coded, whatever the width.
        if (left < 1 || width == 0) return false;
        *p++ = *value;
        --left;
        return true;
    case kFieldNumber:
        if (width == 4) return EncodeVarInt32(p, left, LoadAt<INT>(value)) >= 0;
        return width == 8 && EncodeVarInt64(p, left, LoadAt<LONGLONG>(value)) >= 0;
    case kFieldBytes:
        if (UINT(left) < width) return false;
        std::memcpy(p, value, width);
        p += width;
        left -= INT(width);
        return true;
    case kFieldString: {
        const auto length = INT(strnlen(reinterpret_cast<const char*>(value), width));
        // A string that fills its field has no terminating zero and is refused. "abc" in a field
        // of width 10 becomes the length 3 as a varint and then three bytes.
        if (UINT(length) >= width || EncodeVarInt32(p, left, length) < 0 || left < length) return false;
        std::memcpy(p, value, length);
        p += length;
        left -= length;
        return true;
    }
    default:
        return false;
    }
}

bool ReadNumber(const BYTE*& p, UINT available, UINT& used, UINT width, BYTE* value)
{
    if (width == 4) {
        INT number = 0;
        if (DecodeVarInt32(p, available, used, number) < 0) return false;
        StoreAt(value, number);
        return true;
    }
    LONGLONG number = 0;
    if (width != 8 || DecodeVarInt64(p, available, used, number) < 0) return false;
    StoreAt(value, number);
    return true;
}

// Mirrors WriteField, moving p and used together. On entry used must not exceed available, since
// available - used is unsigned and would wrap.
bool ReadField(const BYTE*& p, UINT available, UINT& used, char type, UINT width, BYTE* value)
{
    switch (type) {
    case kFieldChar:
        if (used >= available || width == 0) return false;
        ++used;
        *value = *p++;
        return true;
    case kFieldNumber:
        return ReadNumber(p, available, used, width, value);
    case kFieldBytes:
        if (available - used < width) return false;
        std::memcpy(value, p, width);
        p += width;
        used += width;
        return true;
    case kFieldString: {
        INT length = 0;
        if (DecodeVarInt32(p, available, used, length) < 0) return false;
        if (length < 0 || UINT(length) >= width || available - used < UINT(length)) return false;
        std::memcpy(value, p, length);  // the record was cleared: the rest of the field stays zero
        p += length;
        used += length;
        return true;
    }
    default:
        return false;
    }
}

}  // namespace

CCOMMONCompress::CCOMMONCompress(std::span<const BYTE> fieldRecords) : m_fieldRecords(fieldRecords)
{
}

UINT CCOMMONCompress::GetFieldCount() const
{
    // The division ignores a trailing piece shorter than one field record.
    return UINT(m_fieldRecords.size() / sizeof(struRECFLD));
}

// Does not check index: callers keep it below GetFieldCount.
CCOMMONCompress::tagFIELD CCOMMONCompress::GetField(UINT index) const
{
    const BYTE* record = m_fieldRecords.data() + index * sizeof(struRECFLD);
    return {char(record[offsetof(struRECFLD, type)]), LoadAt<WORD>(record + offsetof(struRECFLD, width))};
}

UINT CCOMMONCompress::GetRecordSize() const
{
    const UINT count = GetFieldCount();
    // The count is tested first because GetField(0) would read past an empty list.
    if (count == 0 || GetField(0).width != kKeyWidth) return 0;
    UINT size = 0;
    for (UINT i = 0; i < count; ++i) size += GetField(i).width;
    return size;
}

// Returns the number of bytes written, or -1, and then output may hold part of a record.
INT CCOMMONCompress::EncodeRecord(const BYTE* record, INT multiple, BYTE* output, INT capacity) const
{
    if (GetRecordSize() == 0) return -1;
    BYTE* p = output;
    INT left = capacity;
    if (EncodeVarInt32(p, left, multiple) < 0) return -1;
    // Offsets follow from the widths alone: with widths 8, 4 and 10 the fields start at 0, 8 and
    // 12, and the record size is 22.
    UINT offset = kKeyWidth;
    for (UINT i = 1; i < GetFieldCount(); ++i) {
        const tagFIELD field = GetField(i);
        if (!WriteField(p, left, field.type, field.width, record + offset)) return -1;
        offset += field.width;
    }
    return INT(p - output);
}

INT CCOMMONCompress::DecodeRecord(const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
                                  BYTE* record) const
{
    const UINT size = GetRecordSize();
    if (size == 0) return -1;
    // Supplies the zeros for the bytes that short strings and char fields wider than one byte do
    // not store.
    std::memset(record, 0, size);
    const BYTE* p = input;
    UINT used = 0;
    INT multiple = 0;
    if (DecodeVarInt32(p, available, used, multiple) < 0) return -1;
    UINT offset = kKeyWidth;
    for (UINT i = 1; i < GetFieldCount(); ++i) {
        const tagFIELD field = GetField(i);
        if (!ReadField(p, available, used, field.type, field.width, record + offset)) return -1;
        offset += field.width;
    }
    StoreAt(record, KeyAfter(previousKey, multiple, step));
    return INT(used);
}

// The writer refuses a record that would not read back as it is.
tagCODECLAYOUT CCOMMONCompress::WritingFrame() const
{
    // First multiple 1, no flag bytes and an empty value list, so HasDifferences is false and each
    // record is coded from its own values.
    return tagCODECLAYOUT{GetRecordSize(), 1, 0, {}, nullptr, nullptr, nullptr, true};
}

INT CCOMMONCompress::CompressBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                                   INT& skipped) const
{
    return CompressFramedBlock(*this, WritingFrame(), records, byteLength, output, outputLength, skipped);
}

bool CCOMMONCompress::OpenBlock(const BYTE* block, UINT blockLength, const BYTE* records, UINT count,
                                tagBlockCursor& cursor) const
{
    return OpenFramedBlock(WritingFrame(), block, blockLength, records, count, cursor);
}

INT CCOMMONCompress::ExtendBlock(const BYTE* last, const BYTE* records, UINT byteLength, BYTE* block, UINT capacity,
                                 BYTE* readBack, tagBlockCursor& cursor) const
{
    return ExtendFramedBlock(*this, WritingFrame(), last, records, byteLength, block, capacity, readBack, cursor);
}

INT CCOMMONCompress::DecompressBlock(const BYTE* block, UINT blockLength, BYTE* records, UINT& outputLength,
                                     INT& /*reserved*/) const
{
    // The writing frame without the round-trip check, which concerns only writing.
    const tagCODECLAYOUT frame{GetRecordSize(), 1, 0, {}};
    return DecompressFramedBlock(*this, frame, block, blockLength, records, outputLength);
}

}  // namespace stg
