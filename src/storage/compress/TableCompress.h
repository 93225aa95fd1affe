// CTableCompress<layout>: the compressor of a record type whose coding its layout tells in full
// (the daily-table record types but 13): the block frame around the flagged or dense coding of the
// layout's values. Stateless; the contract is CStgCompress's.
#pragma once

#include "storage/compress/BlockFrame.h"
#include "storage/compress/CodecLayout.h"
#include "storage/compress/StgCompress.h"

namespace stg {

template <const tagCODECLAYOUT& layout>
class CTableCompress final : public CStgCompress {
public:
    static constexpr const tagCODECLAYOUT& Layout() { return layout; }

    INT EncodeRecord(const BYTE* record, INT multiple, BYTE* output, INT capacity) const override
    {
        return EncodeLayoutRecord(layout, record, multiple, output, capacity);
    }
    INT CompressBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                      INT& skipped) const override
    {
        return CompressFramedBlock(*this, layout, records, byteLength, output, outputLength, skipped);
    }
    INT DecodeRecord(const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
                     BYTE* record) const override
    {
        return DecodeLayoutRecord(layout, input, available, step, previousKey, record);
    }
    INT DecompressBlock(const BYTE* block, UINT blockLength, BYTE* records, UINT& outputLength,
                        INT& /*reserved*/) const override
    {
        return DecompressFramedBlock(*this, layout, block, blockLength, records, outputLength);
    }
    bool OpenBlock(const BYTE* block, UINT blockLength, const BYTE* records, UINT count,
                   tagBlockCursor& cursor) const override
    {
        return OpenFramedBlock(layout, block, blockLength, records, count, cursor);
    }
    INT ExtendBlock(const BYTE* last, const BYTE* records, UINT byteLength, BYTE* block, UINT capacity,
                    BYTE* readBack, tagBlockCursor& cursor) const override
    {
        return ExtendFramedBlock(*this, layout, last, records, byteLength, block, capacity, readBack, cursor);
    }
};

}  // namespace stg
