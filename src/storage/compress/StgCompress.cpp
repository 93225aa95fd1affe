#include "storage/compress/StgCompress.h"

namespace stg {

// A codec without a way to go on from a block: the caller compresses the whole run each time.
bool CStgCompress::OpenBlock(const BYTE*, UINT, const BYTE*, UINT, tagBlockCursor&) const
{
    return false;
}

int CStgCompress::ExtendBlock(const BYTE*, const BYTE*, UINT, BYTE*, UINT, BYTE*, tagBlockCursor&) const
{
    return -1;
}

int CStgCompress::CompressKeptBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                                    int& skipped, BYTE*, tagBlockCursor&, bool& readsBack) const
{
    readsBack = false;
    return CompressBlock(records, byteLength, output, outputLength, skipped);
}

}  // namespace stg
