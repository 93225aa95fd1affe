#include "storage/compress/PassThroughCompress.h"

#include <algorithm>
#include <cstring>

namespace stg {

int CPassThroughCompress::EncodeRecord(const BYTE* record, int, BYTE* output, int capacity) const
{
    if (m_nRecordSize == 0 || capacity < static_cast<int>(m_nRecordSize)) return -1;
    std::memcpy(output, record, m_nRecordSize);
    return static_cast<int>(m_nRecordSize);
}

int CPassThroughCompress::CompressBlock(const BYTE* records, UINT byteLength, BYTE* output, UINT& outputLength,
                                        int& skipped) const
{
    skipped = 0;
    const UINT count = m_nRecordSize ? std::min(byteLength, outputLength) / m_nRecordSize : 0;
    outputLength = count * m_nRecordSize;
    std::memcpy(output, records, outputLength);
    return static_cast<int>(outputLength);
}

int CPassThroughCompress::DecodeRecord(const BYTE* input, UINT available, LONGLONG, LONGLONG, BYTE* record) const
{
    if (m_nRecordSize == 0 || available < m_nRecordSize) return -1;
    std::memcpy(record, input, m_nRecordSize);
    return static_cast<int>(m_nRecordSize);
}

int CPassThroughCompress::DecompressBlock(const BYTE* block, UINT blockLength, BYTE* records, UINT& outputLength,
                                          int&) const
{
    std::memset(records, 0, outputLength);
    const UINT count = m_nRecordSize ? std::min(blockLength, outputLength) / m_nRecordSize : 0;
    outputLength = count * m_nRecordSize;
    std::memcpy(records, block, outputLength);
    return static_cast<int>(outputLength);
}

}  // namespace stg
