// The record compressor of a table (by record type) and of a variable-record key (by its fields).
#pragma once

#include <memory>
#include <vector>

#include "storage/compress/StgCompress.h"

namespace stg {

// Record types 1 to 20 have a compressor; any other type stores records as they are (null).
std::shared_ptr<const CStgCompress> MakeTableCompressor(BYTE recordType, UINT recordSize);
// fieldRecords: the key's 128-byte field records, which must outlive the compressor.
std::shared_ptr<const CStgCompress> MakeKeyCompressor(const std::vector<BYTE>& fieldRecords, UINT recordSize);

}  // namespace stg
