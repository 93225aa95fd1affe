// The security keys of Alert.alt: 18 bytes (market code and code, zero-padded; 18 zeros for no
// security), 12 bytes in older records, and in the oldest the market code and the code as two
// strings. Reading looks the label up in the program's store (null when it has none).
#pragma once

#include "BaseObject/StkArray.h"

class CArchive;

void WriteAlertStkKey(CArchive& ar, const StkHandle& stk);
// keyBytes 18 or 12; 0 reads the two strings.
StkHandle ReadAlertStkKey(CArchive& ar, int keyBytes);
