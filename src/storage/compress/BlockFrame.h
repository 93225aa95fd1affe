// The block frame shared by the record compressors: a 16-byte head (first key, key step) and the
// coded records back to back. The functions run a codec's EncodeRecord/DecodeRecord over a block
// with the contract of CStgCompress::CompressBlock/DecompressBlock. Pure functions.
#pragma once

#include "platform/base/WinTypes.h"
#include "storage/compress/CodecLayout.h"
#include "storage/compress/StgCompress.h"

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

}  // namespace stg
