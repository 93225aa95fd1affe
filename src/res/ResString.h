// The program's string table: its texts by resource id, in UTF-8. Read-only data; thread-safe.
#pragma once

#include <span>
#include <string>

#include "platform/base/WinTypes.h"

struct tagRES_STRING {
    UINT id;
    const char* text;
};

// The text of the id, or an empty text when the table has none.
std::string LoadResString(UINT id);
bool HasResString(UINT id);

// The whole table, sorted by id without duplicates.
std::span<const tagRES_STRING> GetStringTable();
