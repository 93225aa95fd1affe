// CStgCompress: a record compressor, packing a run of one key's records into the block of a page
// and back. Stateless between calls, so one object serves a whole table and any thread; shared
// through std::shared_ptr. The block formats are file formats.
#pragma once

#include "platform/base/WinTypes.h"

namespace stg {

class CStgCompress {
public:
    virtual ~CStgCompress() = default;

    // Codes one record (or the difference record of a block's later records); bytes written, or -1
    // when the capacity runs out or the record cannot be coded.
    virtual int EncodeRecord(const BYTE* record, int multiple, BYTE* output, int capacity) const = 0;
    // Codes byteLength / record size records into one block. outputLength is the capacity on entry
    // and the bytes written on return; skipped counts records left out. Returns the input bytes
    // consumed (fewer when the block is full), 0 on failure.
    virtual int CompressBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                              int& skipped) const = 0;
    // Decodes one coded record; bytes read, or -1.
    virtual int DecodeRecord(const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
                             BYTE* record) const = 0;
    // Decodes records until the block or the output ends. outputLength is the capacity on entry
    // (cleared first) and record size x records decoded on return. Returns the block bytes consumed.
    // No codec touches reserved; readers check that it is still 0.
    virtual int DecompressBlock(const BYTE* block, UINT blockLength, BYTE* records, UINT& outputLength,
                                int& reserved) const = 0;
};

}  // namespace stg
