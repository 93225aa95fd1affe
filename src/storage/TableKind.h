// The table kinds a new .qdb file can be made for, with their record type, page and record size.
#pragma once

#include "platform/base/WinTypes.h"

namespace stg {

struct tagTableKind {
    BYTE byKind;
    BYTE byRecordType;
    WORD wPageSize;
    WORD wRecordSize;  // 0 for a variable-record table
};

// Null for a kind no file is made for.
const tagTableKind* FindTableKind(BYTE kind);

// Whether records of recordSize bytes can be read from pages of pageSize bytes: 0 (variable
// records), or at least the 8-byte key and at most a page body; a record type with a codec
// takes only its own record size.
bool IsSoundRecordLayout(BYTE recordType, UINT recordSize, UINT pageSize);

}  // namespace stg
