// CStgCompress: the record compressor of one record type. It packs the records of one key, each
// starting with its 64-bit key and sorted by it, into one block (a page body or a change-batch
// payload) and back. Implementations hold no mutable state: one instance serves any number of
// calls, concurrently too when every call has its own buffers. Instances are shared through
// std::shared_ptr by the table and its change batches. Byte formats: docs/formats/codecs.md.
#pragma once

#include "platform/base/WinTypes.h"

namespace stg {

class CStgCompress {
public:
    virtual ~CStgCompress() = default;

    // Codes one record (for difference-coding classes, after the first of a block, the
    // difference record) whose key lies `multiple` key steps after the previously coded one.
    // Returns the bytes written, or -1 when the capacity runs out or the record cannot be coded.
    virtual INT EncodeRecord(const BYTE* record, INT multiple, BYTE* output, INT capacity) const = 0;

    // Codes byteLength / record size records into one block. outputLength: capacity in, bytes
    // written out. skipped: records the coder declined (left out of the block). Returns the input
    // bytes consumed: byteLength when all fitted, else record size x the index of the first record
    // that did not; 0 (outputLength 0) when keys do not increase, the input is empty or not even
    // the first record fits.
    virtual INT CompressBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                              INT& skipped) const = 0;

    // Decodes one coded record into a record buffer. Returns the bytes read, or -1 when the input
    // ends inside the record or it cannot be decoded.
    virtual INT DecodeRecord(const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
                             BYTE* record) const = 0;

    // Decodes records until the block or the output ends. outputLength: capacity in bytes in (the
    // output is cleared over it), record size x records decoded out. Returns the block bytes
    // consumed; a sound block is consumed whole. reserved is neither read nor written.
    virtual INT DecompressBlock(const BYTE* block, UINT blockLength, BYTE* records, UINT& outputLength,
                                INT& reserved) const = 0;
};

}  // namespace stg
