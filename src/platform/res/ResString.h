// The program's string table: its texts by resource id, in UTF-8, as the program's resource module
// registered it (see ResModule.h). Thread-safe.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

struct tagRES_STRING {
    UINT id;
    const char* text;
};

// The text of the id, or an empty text when the table has none.
std::string LoadResString(UINT id);
bool HasResString(UINT id);
