// Column values of tc.db rows as the stores hand them on. Stateless and thread-safe.
#pragma once

#include <string>

class CSqliteRow;

// The column's text; a NULL, or a column the row lacks, reads as an empty text.
std::string ReadFieldText(const CSqliteRow& row, int column);
// The text of a number column as it was written: the engine gives a whole number stored in a
// float column back with ".0", which is dropped ("17500.0" gives "17500"); anything else as
// ReadFieldText.
std::string ReadNumberText(const CSqliteRow& row, int column);
