#include "storage/compress/CompressorFactory.h"

#include "storage/compress/PassThroughCompress.h"

namespace stg {

namespace {

constexpr BYTE kFirstCodedRecordType = 1;
constexpr BYTE kLastCodedRecordType = 20;

}  // namespace

// Until the record codecs exist, every coded type keeps its records as they are; pages written
// meanwhile will not decode under the codecs. Each codec's class takes its record type's place here.
std::shared_ptr<const CStgCompress> MakeTableCompressor(BYTE recordType, UINT recordSize)
{
    if (recordType < kFirstCodedRecordType || recordType > kLastCodedRecordType) return nullptr;
    return std::make_shared<CPassThroughCompress>(recordSize);
}

std::shared_ptr<const CStgCompress> MakeKeyCompressor(const std::vector<BYTE>&, UINT recordSize)
{
    return std::make_shared<CPassThroughCompress>(recordSize);
}

}  // namespace stg
