// CStgCompress: a record compressor, packing a run of one key's records into the block of a page
// and back. Stateless between calls (a block being filled keeps its state in the caller's
// tagBlockCursor), so one object serves a whole table and any thread; shared through
// std::shared_ptr. The block formats are file formats.
#pragma once

#include "platform/base/WinTypes.h"

namespace stg {

// Where the coding of a block stands after its last record, so that records can be added to the
// block later. Made and read only by the codec that coded the block.
struct tagBlockCursor {
    LONGLONG llStepState = 0;  // the key step as the codec's rule left it after the last record
    UINT nLength = 0;          // bytes of the block
    UINT nCount = 0;           // records in it
};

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

    // Adding records to a block without coding its records again. OpenBlock takes a block that
    // CompressBlock made of all the records it was offered, with those records as they read back;
    // false when this codec cannot add to it. ExtendBlock then codes records (as the caller offers
    // them after the block's) into the block, whose room ends at capacity: the block, its length
    // (in the cursor) and the records consumed are what CompressBlock gives for the block's records
    // as they read back followed by these. last: the block's last record as it reads back; readBack:
    // room for the records offered, which get the consumed ones as they read back. -1 when it cannot
    // tell that without coding the block's records again (the key step changes, say); the caller
    // then compresses the whole run.
    virtual bool OpenBlock(const BYTE* block, UINT blockLength, const BYTE* records, UINT count,
                           tagBlockCursor& cursor) const;
    virtual int ExtendBlock(const BYTE* last, const BYTE* records, UINT byteLength, BYTE* block, UINT capacity,
                            BYTE* readBack, tagBlockCursor& cursor) const;
    // CompressBlock that also gives, where the codec has them as it codes, the records taken as
    // they read back (into readBack, room for byteLength) and what OpenBlock would make of the block:
    // readsBack then true. Otherwise (the default) readsBack is false and the caller decodes the block.
    virtual int CompressKeptBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                                  int& skipped, BYTE* readBack, tagBlockCursor& cursor, bool& readsBack) const;
};

}  // namespace stg
