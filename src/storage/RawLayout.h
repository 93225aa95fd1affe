// The raw form of a .qdb table (docs/formats/raw.md): the same header, free list and
// directory, but each key holds one byte string in a chain of raw pages.
#pragma once

#include <cstddef>

#include "storage/QdbLayout.h"

namespace stg {

constexpr BYTE kRawBasicDataKind = 23;   // stkbasc.qdb: one 992-byte record a security
constexpr BYTE kRawBlockKind = 50;       // block files: strings of any length
constexpr WORD kRawBasicDataSize = 992;
constexpr WORD kRawPageSize = 512;
constexpr BYTE kRawRecordType = 0;
constexpr UINT kRawPageHeadSize = 22;

#pragma pack(push, 1)

// .qdb raw page head; the payload, the next part of the key's string, follows.
struct struRawPageHead {
    LONG lOwner;         // directory entry index of the key
    LONG lPrev;          // previous page of the chain, 0 in the first
    LONG lNext;          // next page of the chain, 0 in the last
    ULONGLONG ullStamp;  // of the write that built the chain, the same in all its pages
    WORD wSpare;         // payload bytes at the end that hold no data; 0 but in the last page
};
static_assert(sizeof(struRawPageHead) == kRawPageHeadSize);
static_assert(offsetof(struRawPageHead, lNext) == 8 && offsetof(struRawPageHead, ullStamp) == 12);
static_assert(offsetof(struRawPageHead, wSpare) == 20);

#pragma pack(pop)

}  // namespace stg
