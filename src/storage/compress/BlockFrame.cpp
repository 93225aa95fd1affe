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

// One step of ComputeKeyStep's rule: the step of the keys so far and one more difference.
bool NextKeyStep(ULONGLONG previous, ULONGLONG key, LONGLONG& step)
{
    if (key <= previous) return false;
    const LONGLONG difference = LONGLONG(key - previous);
    if (step == 0)
        step = difference;
    else if (difference != step && (step == -1 || difference % step != 0))  // most gaps are one step
        step = GcdInt64(step, difference);
    return true;
}

// Reads back the record just coded at coded, as a reader of the block gets it after previous
// (nullptr for the block's first record). room: the block's bytes from coded on, all of which the
// reader may look at; offering them lets a codec read without a check a byte, and a record that
// reads back as long as it was coded read only its own bytes either way.
bool ReadBack(const CStgCompress& codec, const tagCODECLAYOUT& layout, const BYTE* coded, INT length, UINT room,
              LONGLONG step, LONGLONG previousKey, const BYTE* previous, BYTE* record)
{
    if (codec.DecodeRecord(coded, room, step, previousKey, record) != length) return false;
    if (previous && HasDifferences(layout)) UndoLayoutDiff(layout, previous, record);
    if (layout.complete) layout.complete(record);
    return true;
}

// Codes count records after before (the record coded before them; nullptr at a block's start) from
// out on, in left bytes of room. A record that does not fit or cannot be coded ends the block, and
// the room after it is cleared. With readBack, each coded record is also read back there (false
// when one does not read back). Returns the records coded.
struct tagFrameRun {
    LONGLONG step;
    BYTE* out;
    INT left;
    BYTE* readBack;
    bool readBackFailed;
};

UINT CodeRecords(const CStgCompress& codec, const tagCODECLAYOUT& layout, const BYTE* before, const BYTE* records,
                 UINT count, tagFrameRun& run)
{
    const UINT size = layout.recordSize;
    const bool differences = HasDifferences(layout);
    std::vector<BYTE> scratch(layout.verifyRoundTrip ? size : 0);
    BYTE diff[kMaxDiffRecordSize];
    const BYTE* previous = before;
    const BYTE* previousRead = before;
    for (UINT j = 0; j < count; ++j) {
        const BYTE* record = records + j * size;
        INT multiple = layout.firstMultiple;
        const BYTE* coded = record;
        LONGLONG previousKey = KeyAfter(LONGLONG(RecordKey(record)), -multiple, run.step);
        if (previous) {
            multiple = MultipleOf(RecordKey(previous), RecordKey(record), run.step);
            previousKey = LONGLONG(RecordKey(previous));
            if (differences) {
                MakeLayoutDiff(layout, previous, record, diff);
                coded = diff;
            }
        }
        const INT written = multiple < 0 ? -1 : codec.EncodeRecord(coded, multiple, run.out, run.left);
        if (written < 1 ||
            (layout.verifyRoundTrip && !DecodesBack(codec, layout, run.out, written, run.step, previousKey, coded, scratch))) {
            std::memset(run.out, 0, size_t(run.left));  // no half-written record behind the block
            return j;
        }
        if (run.readBack) {
            // As the reader goes: from the key of the record it read before.
            BYTE* read = run.readBack + j * size;
            const LONGLONG readKey = previousRead ? LONGLONG(RecordKey(previousRead)) : previousKey;
            if (!ReadBack(codec, layout, run.out, written, UINT(run.left), run.step, readKey, previousRead, read))
                run.readBackFailed = true;
            previousRead = read;
        }
        run.out += written;
        run.left -= written;
        previous = record;
    }
    return count;
}

}  // namespace

bool ComputeKeyStep(const BYTE* records, UINT count, UINT recordSize, LONGLONG& step)
{
    step = 0;
    for (UINT i = 1; i < count; ++i) {
        if (!NextKeyStep(RecordKey(records + (i - 1) * recordSize), RecordKey(records + i * recordSize), step))
            return false;
    }
    return true;
}

INT CompressFramedBlock(const CStgCompress& codec, const tagCODECLAYOUT& layout, const BYTE* records,
                        UINT byteLength, BYTE* output, UINT& outputLength, INT& skipped)
{
    const UINT capacity = outputLength;
    const UINT size = layout.recordSize;
    outputLength = 0;
    skipped = 0;
    if (capacity < kBlockHeadSize || size == 0 || (HasDifferences(layout) && size > kMaxDiffRecordSize)) return 0;
    std::memset(output, 0, kBlockHeadSize);
    const UINT count = byteLength / size;
    LONGLONG step = 0;
    if (count == 0 || !ComputeKeyStep(records, count, size, step)) return 0;
    StoreAt(output + kBlockFirstKeyOffset, RecordKey(records));
    StoreAt(output + kBlockStepOffset, step);

    tagFrameRun run{step, output + kBlockHeadSize, INT(std::min<UINT>(capacity - kBlockHeadSize, INT_MAX)), nullptr,
                    false};
    const UINT coded = CodeRecords(codec, layout, nullptr, records, count, run);
    if (coded == 0) return 0;
    outputLength = UINT(run.out - output);
    return INT(size * coded);
}

bool OpenFramedBlock(const tagCODECLAYOUT& layout, const BYTE* block, UINT blockLength, const BYTE* records,
                     UINT count, tagBlockCursor& cursor)
{
    LONGLONG step = 0;
    if (blockLength < kBlockHeadSize || count == 0 || !ComputeKeyStep(records, count, layout.recordSize, step) ||
        step != LoadAt<LONGLONG>(block + kBlockStepOffset))
        return false;
    cursor = tagBlockCursor{step, blockLength, count};
    return true;
}

INT ExtendFramedBlock(const CStgCompress& codec, const tagCODECLAYOUT& layout, const BYTE* last, const BYTE* records,
                      UINT byteLength, BYTE* block, UINT capacity, BYTE* readBack, tagBlockCursor& cursor)
{
    const UINT size = layout.recordSize;
    const UINT count = byteLength / size;
    // CompressBlock takes the step of every record offered: the block's bytes stand only when
    // the new records leave it as it is.
    LONGLONG step = cursor.llStepState;
    ULONGLONG previous = RecordKey(last);
    for (UINT j = 0; j < count; ++j) {
        const ULONGLONG key = RecordKey(records + j * size);
        if (!NextKeyStep(previous, key, step)) return -1;
        previous = key;
    }
    if (step != cursor.llStepState || capacity < cursor.nLength) return -1;
    tagFrameRun run{step, block + cursor.nLength, INT(std::min<UINT>(capacity - cursor.nLength, INT_MAX)), readBack,
                    false};
    const UINT coded = CodeRecords(codec, layout, last, records, count, run);
    if (run.readBackFailed) return -1;
    cursor.nLength = UINT(run.out - block);
    cursor.nCount += coded;
    return INT(size * coded);
}

INT DecompressFramedBlock(const CStgCompress& codec, const tagCODECLAYOUT& layout, const BYTE* block,
                          UINT blockLength, BYTE* records, UINT& outputLength)
{
    return DecompressFramedBlockWith(layout, block, blockLength, records, outputLength,
                                     [&codec](const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
                                              BYTE* record) {
                                         return codec.DecodeRecord(input, available, step, previousKey, record);
                                     });
}

}  // namespace stg
