// CGRTSCHCompress: the compressor of record type 13, the corporate events struGRTSCH. Its blocks have
// no head: each record is coded by itself (flag byte, key, event date, and each date that is not 0
// as its distance from the event date), in any key order. Stateless; the contract is CStgCompress's.
#pragma once

#include "storage/compress/StgCompress.h"

namespace stg {

class CGRTSCHCompress final : public CStgCompress {
public:
    // The multiple is ignored.
    INT EncodeRecord(const BYTE* record, INT multiple, BYTE* output, INT capacity) const override;
    INT CompressBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                      INT& skipped) const override;
    // Step and previous key are ignored.
    INT DecodeRecord(const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
                     BYTE* record) const override;
    INT DecompressBlock(const BYTE* block, UINT blockLength, BYTE* records, UINT& outputLength,
                        INT& reserved) const override;
};

}  // namespace stg
