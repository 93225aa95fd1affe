// CKLineCompress: the compressor of record type 2, the 53-byte bars struKLINE of the minute and day
// tables: a flags word per bar, keys as whole steps, volume and amount in their significant bytes,
// prices as small unsigned differences around a reference taken from amount / volume (about ten
// bytes a bar). Stateless; the contract is CStgCompress's. Layout: docs/formats/codecs.md.
#pragma once

#include "storage/compress/StgCompress.h"

namespace stg {

// The flags word that opens a coded bar.
constexpr WORD kKLineFormatShift = 13;        // bits 15-13: price format 0-6, or kKLineFormatInline
constexpr WORD kKLineFormatInline = 7;        // the price format follows as one byte
constexpr WORD kKLineExtras = 1 << 12;        // extra 1 and extra 2 follow at the end
constexpr WORD kKLineCountShift = 9;          // bits 11-9: raw bytes of count, 0-4
constexpr WORD kKLineKeyCoded = 1 << 8;       // the key is not the previous key plus one step
constexpr WORD kKLineVolumeShift = 5;         // bits 7-5: raw bytes of volume 0-6, or kKLineVarInt
constexpr WORD kKLineAmountShift = 2;         // bits 4-2: raw bytes of amount 0-6, or kKLineVarInt
constexpr WORD kKLineVarInt = 7;              // the 64-bit value follows as a signed varint
constexpr WORD kKLineModeMask = 3;            // bits 1-0: price mode
constexpr WORD kKLineModeOwnLow = 3;          // mode 3: low itself; modes 0-2: low around a reference
constexpr int kKLineMaxKeyMultiple = 127;     // a larger gap codes the whole key

class CKLineCompress final : public CStgCompress {
public:
    INT EncodeRecord(const BYTE* record, INT multiple, BYTE* output, INT capacity) const override;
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
};

}  // namespace stg
