/*
 * Codes each event record independently, so no record needs its predecessor and a block is just
 * the coded records end to end. CompressBlock calls EncodeRecord until the input or the room runs
 * out, and DecompressBlock calls DecodeRecord until the block ends, the output is full or a record
 * fails. In both block calls outputLength brings in the capacity and takes out the bytes produced.
 */
#include "storage/compress/GRTSCHCompress.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "storage/QdbLayout.h"
#include "storage/compress/StgRecords.h"
#include "storage/compress/StgVarInt.h"

namespace stg {
namespace {

constexpr UINT kRecordSize = sizeof(struGRTSCH);
constexpr UINT kMinCapacity = 16;  // the capacity any block frame needs, kept for this one too
constexpr int kDates = 8;          // LastTransferDate ... MarginPatchDate, flag bits 0-7
constexpr UINT kFirstDate = offsetof(struGRTSCH, LastTransferDate);

LONG DateAt(const BYTE* record, int i)
{
    return LoadAt<LONG>(record + kFirstDate + 4 * i);
}

}  // namespace

INT CGRTSCHCompress::EncodeRecord(const BYTE* record, INT /*multiple*/, BYTE* output, INT capacity) const
{
    if (capacity < 1) return -1;
    // Leaves room for the flag byte, which is known only after all dates have been looked at.
    BYTE* p = output + 1;
    INT left = capacity - 1;
    const auto eventDate = LoadAt<LONG>(record + offsetof(struGRTSCH, EventDate));
    if (EncodeVarInt64(p, left, LoadAt<LONGLONG>(record)) < 0 || EncodeVarInt32(p, left, eventDate) < 0) return -1;
    BYTE flags = 0;
    for (int i = 0; i < kDates; ++i) {
        const LONG date = DateAt(record, i);
        if (date == 0) continue;
        flags |= BYTE(1 << i);
        // The distance is signed: with event date 500, a date of 480 gives 20 and one of 510 gives
        // -10. A date equal to the event date gives 0 but still sets its bit, so it stays distinct
        // from an absent one.
        if (EncodeVarInt32(p, left, INT(DWORD(eventDate) - DWORD(date))) < 0) return -1;
    }
    output[0] = flags;
    return INT(p - output);
}

INT CGRTSCHCompress::DecodeRecord(const BYTE* input, UINT available, LONGLONG /*step*/,
                                  LONGLONG /*previousKey*/, BYTE* record) const
{
    // Dates whose flag bit is clear are never stored below, so they read back as 0 only because of
    // this.
    std::memset(record, 0, kRecordSize);
    if (available < 1) return -1;
    const BYTE flags = input[0];
    const BYTE* p = input + 1;
    UINT used = 1;
    LONGLONG key = 0;
    INT eventDate = 0;
    if (DecodeVarInt64(p, available, used, key) < 0 || DecodeVarInt32(p, available, used, eventDate) < 0) return -1;
    StoreAt(record, key);
    StoreAt(record + offsetof(struGRTSCH, EventDate), eventDate);
    for (int i = 0; i < kDates; ++i) {
        if (!((flags >> i) & 1)) continue;
        INT distance = 0;
        if (DecodeVarInt32(p, available, used, distance) < 0) return -1;
        StoreAt(record + kFirstDate + 4 * i, LONG(DWORD(eventDate) - DWORD(distance)));
    }
    return INT(used);
}

INT CGRTSCHCompress::CompressBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                                   INT& skipped) const
{
    const UINT capacity = outputLength;
    outputLength = 0;
    skipped = 0;
    const UINT count = byteLength / kRecordSize;
    if (capacity < kMinCapacity || count == 0) return 0;
    UINT written = 0;
    for (UINT j = 0; j < count; ++j) {
        // The room is capped because a remainder above INT_MAX would become negative as an INT and
        // be refused.
        const INT length = EncodeRecord(records + j * kRecordSize, 0, output + written, INT(std::min<UINT>(capacity - written, INT_MAX)));
        if (length < 1) {
            std::memset(output + written, 0, capacity - written);  // no half-written record behind the block
            outputLength = written;
            // Returns the input bytes of the records that fitted, so a caller can go on from
            // there: a failure at record 3 returns three record sizes.
            return INT(j * kRecordSize);
        }
        written += UINT(length);
    }
    outputLength = written;
    return INT(byteLength);
}

INT CGRTSCHCompress::DecompressBlock(const BYTE* block, UINT blockLength, BYTE* records, UINT& outputLength,
                                     INT& /*reserved*/) const
{
    const UINT capacity = outputLength;
    if (capacity > 0) std::memset(records, 0, capacity);
    const UINT room = capacity / kRecordSize;
    UINT position = 0;
    UINT decoded = 0;
    while (decoded < room && position < blockLength) {
        BYTE* record = records + decoded * kRecordSize;
        const INT read = DecodeRecord(block + position, blockLength - position, 0, 0, record);
        // A failed decode may already have stored the key or some dates, so the slot is cleared
        // and not counted.
        if (read < 1) {
            std::memset(record, 0, kRecordSize);
            break;
        }
        position += UINT(read);
        ++decoded;
    }
    outputLength = decoded * kRecordSize;
    return INT(position);
}

}  // namespace stg
