// tagINFOMINE_RECORD: one 128-byte record of an information-mine index file ("<label>.lst"),
// little-endian, texts code page 950 and NUL-terminated (docs/formats/info-mine.md).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/WinTypes.h"

#pragma pack(push, 1)
struct tagINFOMINE_RECORD {
    std::int32_t tEntry;       // when the record was written (UTC seconds)
    std::int32_t nTextOffset;  // of the text in the text file ("<label>.dat")
    std::int32_t nTextLength;
    std::int32_t tInfo;        // the time the item concerns; the sort key
    BYTE reserved1[8];         // zeros in new records; kept by a change
    char szCategory[9];        // user notes: "用戶備註"
    char szType[9];            // user notes: " "
    BYTE reserved2[8];
    char szTitle[69];
    char szLabel[9];           // the security's label
};
#pragma pack(pop)

static_assert(sizeof(tagINFOMINE_RECORD) == 128);
static_assert(offsetof(tagINFOMINE_RECORD, nTextOffset) == 4 && offsetof(tagINFOMINE_RECORD, nTextLength) == 8 &&
              offsetof(tagINFOMINE_RECORD, tInfo) == 12 && offsetof(tagINFOMINE_RECORD, reserved1) == 16 &&
              offsetof(tagINFOMINE_RECORD, szCategory) == 24 && offsetof(tagINFOMINE_RECORD, szType) == 33 &&
              offsetof(tagINFOMINE_RECORD, reserved2) == 42 && offsetof(tagINFOMINE_RECORD, szTitle) == 50 &&
              offsetof(tagINFOMINE_RECORD, szLabel) == 119);
