#include "storage/compress/BlockFrame.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "storage/QdbLayout.h"
#include "storage/compress/StgVarInt.h"

namespace stg {
namespace {

// The multiple that brings previous to key in whole steps, or -1 when none fits the signed 32 bits a
// coded record has for it (a gap of 2^31 steps or more): such a record must start a block of its own.
INT MultipleOf(ULONGLONG previous, ULONGLONG key, LONGLONG step)
{
    const ULONGLONG distance = key - previous;
    const ULONGLONG multiple = distance / ULONGLONG(step);
    if (multiple > ULONGLONG(INT_MAX) || multiple * ULONGLONG(step) != distance) return -1;
    return INT(multiple);
}

bool DecodesBack(const CStgCompress& codec, const tagCODECLAYOUT& layout, const BYTE* coded, INT length,
                 LONGLONG step, LONGLONG previousKey, const BYTE* record, std::vector<BYTE>& scratch)
{
    return codec.DecodeRecord(coded, UINT(length), step, previousKey, scratch.data()) == length &&
           std::memcmp(scratch.data(), record, layout.recordSize) == 0;
}

}  // namespace

bool ComputeKeyStep(const BYTE* records, UINT count, UINT recordSize, LONGLONG& step)
{
    step = 0;
    for (UINT i = 1; i < count; ++i) {
        const ULONGLONG previous = RecordKey(records + (i - 1) * recordSize);
        const ULONGLONG key = RecordKey(records + i * recordSize);
        if (key <= previous) return false;
        const LONGLONG difference = LONGLONG(key - previous);
        if (step == 0)
            step = difference;
        else if (difference != step && (step == -1 || difference % step != 0))  // most gaps are one step
            step = GcdInt64(step, difference);
    }
    return true;
}

INT CompressFramedBlock(const CStgCompress& codec, const tagCODECLAYOUT& layout, const BYTE* records,
                        UINT byteLength, BYTE* output, UINT& outputLength, INT& skipped)
{
    const UINT capacity = outputLength;
    const UINT size = layout.recordSize;
    const bool differences = HasDifferences(layout);
    outputLength = 0;
    skipped = 0;
    if (capacity < kBlockHeadSize || size == 0 || (differences && size > kMaxDiffRecordSize)) return 0;
    std::memset(output, 0, kBlockHeadSize);
    const UINT count = byteLength / size;
    LONGLONG step = 0;
    if (count == 0 || !ComputeKeyStep(records, count, size, step)) return 0;
    StoreAt(output + kBlockFirstKeyOffset, RecordKey(records));
    StoreAt(output + kBlockStepOffset, step);

    std::vector<BYTE> scratch(layout.verifyRoundTrip ? size : 0);
    BYTE diff[kMaxDiffRecordSize];
    BYTE* out = output + kBlockHeadSize;
    INT left = INT(std::min<UINT>(capacity - kBlockHeadSize, INT_MAX));
    const BYTE* previous = nullptr;
    for (UINT j = 0; j < count; ++j) {
        const BYTE* record = records + j * size;
        INT multiple = layout.firstMultiple;
        const BYTE* coded = record;
        LONGLONG previousKey = KeyAfter(LONGLONG(RecordKey(record)), -multiple, step);
        if (previous) {
            multiple = MultipleOf(RecordKey(previous), RecordKey(record), step);
            previousKey = LONGLONG(RecordKey(previous));
            if (differences) {
                MakeLayoutDiff(layout, previous, record, diff);
                coded = diff;
            }
        }
        const INT written = multiple < 0 ? -1 : codec.EncodeRecord(coded, multiple, out, left);
        if (written < 1 ||
            (layout.verifyRoundTrip && !DecodesBack(codec, layout, out, written, step, previousKey, coded, scratch))) {
            std::memset(out, 0, size_t(left));  // no half-written record behind the block
            if (j == 0) return 0;
            outputLength = UINT(out - output);
            return INT(size * j);
        }
        out += written;
        left -= written;
        previous = record;
    }
    outputLength = UINT(out - output);
    return INT(byteLength);
}

INT DecompressFramedBlock(const CStgCompress& codec, const tagCODECLAYOUT& layout, const BYTE* block,
                          UINT blockLength, BYTE* records, UINT& outputLength)
{
    const UINT capacity = outputLength;
    const UINT size = layout.recordSize;
    if (capacity > 0) std::memset(records, 0, capacity);
    outputLength = 0;
    if (blockLength < kBlockHeadSize) return INT(kBlockHeadSize);
    const UINT room = size == 0 ? 0 : capacity / size;
    const LONGLONG firstKey = LoadAt<LONGLONG>(block + kBlockFirstKeyOffset);
    const LONGLONG step = LoadAt<LONGLONG>(block + kBlockStepOffset);
    const bool differences = HasDifferences(layout);
    LONGLONG previousKey = KeyAfter(firstKey, -layout.firstMultiple, step);
    UINT position = kBlockHeadSize;
    UINT decoded = 0;
    while (decoded < room && position < blockLength) {
        BYTE* record = records + decoded * size;
        const INT read = codec.DecodeRecord(block + position, blockLength - position, step, previousKey, record);
        if (read < 1) {
            std::memset(record, 0, size);  // leave no half-decoded record behind
            break;
        }
        if (decoded > 0 && differences) UndoLayoutDiff(layout, record - size, record);
        if (layout.complete) layout.complete(record);
        position += UINT(read);
        previousKey = LONGLONG(RecordKey(record));
        ++decoded;
    }
    outputLength = decoded * size;
    return INT(position);
}

}  // namespace stg
