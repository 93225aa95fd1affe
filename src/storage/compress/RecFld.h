// stg::struRECFLD: one field of a schema-described record, as the key "!1-RECFLDS" of a
// variable-record table stores it (128 bytes, docs/formats/codecs.md). A key's field list is its
// schema's field records in key order; the first describes the 64-bit key.
#pragma once

#include <cstddef>

#include "platform/base/WinTypes.h"

namespace stg {

constexpr int kFieldNameSize = 40;

// Type letters of a field.
constexpr char kFieldChar = 'C';    // one byte
constexpr char kFieldNumber = 'D';  // a whole number of width 4 or 8
constexpr char kFieldBytes = 'F';   // raw bytes (floating-point values of width 4 or 8)
constexpr char kFieldString = 'S';  // a zero-terminated string

#pragma pack(push, 1)
struct struRECFLD {
    ULONGLONG key;               // schema number in the high 32 bits; the low 32 bits order the fields
    char name[kFieldNameSize];   // zero-terminated; looked up without regard to letter case
    char type;                   // one of the type letters above
    WORD width;                  // bytes of the field in the record
    BYTE decimals;               // decimal places of a 'D' field, applied when the stream is decoded
    BYTE reserved[76];           // kept and copied with the record
};
#pragma pack(pop)
static_assert(sizeof(struRECFLD) == 128);
static_assert(offsetof(struRECFLD, name) == 8 && offsetof(struRECFLD, type) == 48);
static_assert(offsetof(struRECFLD, width) == 49 && offsetof(struRECFLD, decimals) == 51);
static_assert(offsetof(struRECFLD, reserved) == 52);

}  // namespace stg
