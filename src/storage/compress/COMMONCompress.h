// CCOMMONCompress: the compressor of the data keys of a variable-record table, driven by the key's
// field list (its 128-byte struRECFLD records back to back): every record coded with its own field
// values, numbers as varints, strings by their length. The field list is the storage's; it must
// outlive this object and stay unchanged while it is in use. Holds no other state; the contract is
// CStgCompress's. Layout: docs/formats/codecs.md.
#pragma once

#include <cstddef>
#include <span>

#include "storage/compress/CodecLayout.h"
#include "storage/compress/RecFld.h"
#include "storage/compress/StgCompress.h"

namespace stg {

class CCOMMONCompress final : public CStgCompress {
public:
    explicit CCOMMONCompress(std::span<const BYTE> fieldRecords);

    // The sum of the field widths, the key's included; 0 when the list does not start with the
    // 8-byte key field, and then no record can be coded or decoded.
    UINT GetRecordSize() const;

    INT EncodeRecord(const BYTE* record, INT multiple, BYTE* output, INT capacity) const override;
    // Ends the block before a record that would not decode back to itself (bytes after the
    // terminating zero of a string field).
    INT CompressBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                      INT& skipped) const override;
    INT DecodeRecord(const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
                     BYTE* record) const override;
    INT DecompressBlock(const BYTE* block, UINT blockLength, BYTE* records, UINT& outputLength,
                        INT& reserved) const override;
    bool OpenBlock(const BYTE* block, UINT blockLength, const BYTE* records, UINT count,
                   tagBlockCursor& cursor) const override;
    INT ExtendBlock(const BYTE* last, const BYTE* records, UINT byteLength, BYTE* block, UINT capacity,
                    BYTE* readBack, tagBlockCursor& cursor) const override;

private:
    struct tagFIELD {
        char type;
        UINT width;
    };
    tagCODECLAYOUT WritingFrame() const;
    UINT GetFieldCount() const;
    tagFIELD GetField(UINT index) const;

    std::span<const BYTE> m_fieldRecords;
};

}  // namespace stg
