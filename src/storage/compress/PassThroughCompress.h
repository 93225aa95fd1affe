// CPassThroughCompress: a block that is the records as they are, for record types whose codec is
// not built yet. Immutable; thread-safe.
#pragma once

#include "storage/compress/StgCompress.h"

namespace stg {

class CPassThroughCompress : public CStgCompress {
public:
    explicit CPassThroughCompress(UINT recordSize) : m_nRecordSize(recordSize) {}

    int EncodeRecord(const BYTE* record, int multiple, BYTE* output, int capacity) const override;
    int CompressBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                      int& skipped) const override;
    int DecodeRecord(const BYTE* input, UINT available, LONGLONG step, LONGLONG previousKey,
                     BYTE* record) const override;
    int DecompressBlock(const BYTE* block, UINT blockLength, BYTE* records, UINT& outputLength,
                        int& reserved) const override;

private:
    UINT m_nRecordSize;
};

}  // namespace stg
