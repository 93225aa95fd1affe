// Helpers of the record codec tests: byte strings, whole-block coding, record building.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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


inline Bytes Slice(const Bytes& bytes, size_t from, size_t length)
{
    return Bytes(bytes.begin() + std::ptrdiff_t(from), bytes.begin() + std::ptrdiff_t(from + length));
}

// Records added to a block a few at a time (1, 2, 7, 30, as appends come), into a block of
// capacity bytes: after each piece the block, its length and the records as they read back are
// what one CompressBlock of the block's records as they read back and the piece gives (the way a
// table codes the page when it keeps nothing). Where the codec cannot add them, a fresh block
// from CompressKeptBlock gives the same, and what it reads back is what the block decodes to.
inline void ExpectAddedRecordsCodeAsOnePass(const stg::CStgCompress& codec, const Bytes& records, UINT recordSize,
                                            UINT capacity)
{
    const size_t pieces[] = {1, 2, 7, 30};
    Bytes block(capacity, 0);
    Bytes read;  // the block's records as they read back
    stg::tagBlockCursor cursor;
    int added = 0;
    for (size_t i = 0, at = 0; at < records.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        const size_t piece = std::min(pieces[i % 4] * recordSize, records.size() - at);
        const Bytes whole = Concat(read, Slice(records, at, piece));
        const auto offered = UINT(std::min<size_t>(whole.size(), size_t{capacity} * recordSize));
        Bytes onePass(capacity, 0);
        UINT onePassLength = capacity;
        INT skipped = 0;
        const INT consumed = codec.CompressBlock(whole.data(), offered, onePass.data(), onePassLength, skipped);
        ASSERT_GT(consumed, 0);
        INT taken = -1;
        if (cursor.nCount > 0) {
            const size_t room = capacity > cursor.nCount ? size_t{capacity - cursor.nCount} * recordSize : 0;
            Bytes back(piece);
            taken = codec.ExtendBlock(read.data() + read.size() - recordSize, records.data() + at,
                                      UINT(std::min(piece, room)), block.data(), capacity, back.data(), cursor);
            if (taken >= 0) {
                ++added;
                EXPECT_EQ(size_t(taken) + read.size(), size_t(consumed));
                EXPECT_EQ(cursor.nLength, onePassLength);
                EXPECT_EQ(cursor.nCount * recordSize, size_t(consumed));
                read = Concat(read, Slice(back, 0, size_t(taken)));
            }
        }
        if (taken < 0) {
            block.assign(capacity, 0);
            UINT length = capacity;
            Bytes back(offered);
            bool readsBack = false;
            EXPECT_EQ(codec.CompressKeptBlock(whole.data(), offered, block.data(), length, skipped, back.data(), cursor,
                                              readsBack),
                      consumed);
            EXPECT_EQ(length, onePassLength);
            read = Decompress(codec, Slice(block, 0, length), UINT(consumed)).records;
            stg::tagBlockCursor opened;
            if (!codec.OpenBlock(block.data(), length, read.data(), UINT(consumed) / recordSize, opened)) opened = {};
            if (readsBack) {
                EXPECT_EQ(Slice(back, 0, size_t(consumed)), read);
                EXPECT_EQ(cursor.llStepState, opened.llStepState);
                EXPECT_EQ(cursor.nLength, opened.nLength);
                EXPECT_EQ(cursor.nCount, opened.nCount);
            }
            cursor = opened;
        }
        EXPECT_EQ(block, onePass);
        EXPECT_EQ(Decompress(codec, Slice(block, 0, onePassLength), UINT(read.size())).records, read);
        if (::testing::Test::HasFailure() || size_t(consumed) < whole.size()) return;  // full: a table goes on in a new page
        at += piece;
    }
    EXPECT_GT(added, 0);
}

}  // namespace codec_test
