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

}  // namespace stg
