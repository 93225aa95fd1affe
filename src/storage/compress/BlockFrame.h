// The block frame shared by the record compressors: a 16-byte head (first key, key step) and the
// coded records back to back. The functions run a codec's EncodeRecord/DecodeRecord over a block
// with the contract of CStgCompress::CompressBlock/DecompressBlock. Pure functions.
#pragma once

#include <cstring>

#include "platform/base/WinTypes.h"
#include "storage/QdbLayout.h"
#include "storage/compress/CodecLayout.h"
#include "storage/compress/StgCompress.h"
#include "storage/compress/StgVarInt.h"

namespace stg {

constexpr UINT kBlockFirstKeyOffset = 0;
constexpr UINT kBlockStepOffset = 8;
constexpr UINT kBlockHeadSize = 16;
constexpr UINT kMaxDiffRecordSize = 456;  // the largest record coded as differences

// The greatest common divisor of the key differences of count records; 0 for one record. False
// when the keys do not strictly increase as unsigned numbers.
bool ComputeKeyStep(const BYTE* records, UINT count, UINT recordSize, LONGLONG& step);

INT CompressFramedBlock(const CStgCompress& codec, const tagCODECLAYOUT& layout, const BYTE* records,
                        UINT byteLength, BYTE* output, UINT& outputLength, INT& skipped);
// CStgCompress::OpenBlock and ExtendBlock of a framed codec.
bool OpenFramedBlock(const tagCODECLAYOUT& layout, const BYTE* block, UINT blockLength, const BYTE* records,
                     UINT count, tagBlockCursor& cursor);
INT ExtendFramedBlock(const CStgCompress& codec, const tagCODECLAYOUT& layout, const BYTE* last, const BYTE* records,
                      UINT byteLength, BYTE* block, UINT capacity, BYTE* readBack, tagBlockCursor& cursor);
INT DecompressFramedBlock(const CStgCompress& codec, const tagCODECLAYOUT& layout, const BYTE* block,
                          UINT blockLength, BYTE* records, UINT& outputLength);

// DecompressFramedBlock with the records decoded by decode (DecodeRecord's contract), which a
// codec hands over directly to save a virtual call a record.
template <class Decode>
INT DecompressFramedBlockWith(const tagCODECLAYOUT& layout, const BYTE* block, UINT blockLength, BYTE* records,
                              UINT& outputLength, Decode decode)
{
    const UINT capacity = outputLength;
    const UINT size = layout.recordSize;
    outputLength = 0;
    UINT position = kBlockHeadSize;
    UINT decoded = 0;
    if (blockLength >= kBlockHeadSize) {
        const UINT room = size == 0 ? 0 : capacity / size;
        const LONGLONG firstKey = LoadAt<LONGLONG>(block + kBlockFirstKeyOffset);
        const LONGLONG step = LoadAt<LONGLONG>(block + kBlockStepOffset);
        const bool differences = HasDifferences(layout);
        LONGLONG previousKey = KeyAfter(firstKey, -layout.firstMultiple, step);
        while (decoded < room && position < blockLength) {
            BYTE* record = records + decoded * size;
            const INT read = decode(block + position, blockLength - position, step, previousKey, record);
            if (read < 1) break;
            if (decoded > 0 && differences) UndoLayoutDiff(layout, record - size, record);
            if (layout.complete) layout.complete(record);
            position += UINT(read);
            previousKey = LONGLONG(RecordKey(record));
            ++decoded;
        }
    }
    outputLength = decoded * size;
    // Only the room the records did not fill is cleared (a half-decoded record included).
    if (capacity > outputLength) std::memset(records + outputLength, 0, capacity - outputLength);
    return INT(position);
}

}  // namespace stg
