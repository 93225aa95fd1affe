// Helpers of the record codec tests: byte strings, whole-block coding, record building.
#pragma once

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "storage/compress/StgCompress.h"

namespace codec_test {

using Bytes = std::vector<BYTE>;

// "29 42 05" -> {0x29, 0x42, 0x05}
inline Bytes Hex(const std::string& text)
{
    Bytes bytes;
    std::istringstream in(text);
    std::string item;
    while (in >> item) bytes.push_back(BYTE(std::stoul(item, nullptr, 16)));
    return bytes;
}

template <class Record>
Bytes BytesOf(const Record& record)
{
    Bytes bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

template <class Record>
Bytes BytesOf(const std::vector<Record>& records)
{
    Bytes bytes(records.size() * sizeof(Record));
    if (!bytes.empty()) std::memcpy(bytes.data(), records.data(), bytes.size());
    return bytes;
}

inline Bytes Concat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes Head(LONGLONG firstKey, LONGLONG step)
{
    Bytes head(16);
    std::memcpy(head.data(), &firstKey, 8);
    std::memcpy(head.data() + 8, &step, 8);
    return head;
}

struct tagCOMPRESSED {
    INT consumed = 0;
    INT skipped = -1;
    Bytes block;
};

inline tagCOMPRESSED Compress(const stg::CStgCompress& codec, const BYTE* records, size_t size,
                              UINT capacity = 4084)
{
    tagCOMPRESSED result;
    result.block.assign(capacity, 0xEE);
    UINT length = capacity;
    result.consumed = codec.CompressBlock(records, UINT(size), result.block.data(), length, result.skipped);
    result.block.resize(length);
    return result;
}

inline tagCOMPRESSED Compress(const stg::CStgCompress& codec, const Bytes& records, UINT capacity = 4084)
{
    return Compress(codec, records.data(), records.size(), capacity);
}

struct tagDECOMPRESSED {
    INT consumed = 0;
    INT reserved = 0;
    Bytes records;
};

inline tagDECOMPRESSED Decompress(const stg::CStgCompress& codec, const Bytes& block, UINT capacity)
{
    tagDECOMPRESSED result;
    result.records.assign(capacity, 0xEE);
    UINT length = capacity;
    result.consumed = codec.DecompressBlock(block.data(), UINT(block.size()), result.records.data(), length,
                                            result.reserved);
    result.records.resize(length);
    return result;
}

}  // namespace codec_test
