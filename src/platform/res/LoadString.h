// LoadString: the text of a string id as the program's code asks for it. Searches the added
// resource modules, then the program's string table, then the window layer's own texts; an
// unknown id gives an empty text. Thread-safe.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

std::string LoadString(UINT id);
