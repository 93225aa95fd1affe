// Where the correlation files live and how they name securities: the folder "Corr" of the User
// folder (CAppPaths::CorrDir), and keys of the market code followed by the code, NUL-terminated,
// in an 18-byte field (12 bytes in the older form). User-interface thread, as the store is.
#pragma once

#include <cstddef>
#include <string>

#include "BaseObject/StkArray.h"

// The correlation folder, ending in a separator; empty before the program's paths are built.
std::string GetCorrFolder();
// The security the store knows under the key field; null for an empty or unknown key.
StkHandle FindStkOfKey(const char* field, size_t width);
// The security's key, zero-padded; all zeros without a security. False (and all zeros) when its
// label does not fit the field with its terminator.
bool WriteKeyOfStk(char* field, size_t width, const StkHandle& stk);
