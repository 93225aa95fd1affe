/*
 * Reads a column as text, with number columns taking one extra step that cuts a trailing ".0".
 */
#include "trading/orderlink/TcFields.h"

#include <algorithm>
#include <cctype>

#include "foundation/SqliteRow.h"

namespace {

bool IsWholeNumberWithPointZero(const std::string& text)
{
    if (text.size() < 3 || text.compare(text.size() - 2, 2, ".0") != 0)
        return false;
    const size_t point = text.size() - 2;
    // At least one digit, and nothing but digits, must stand between the sign and the point:
    // "-5.0" becomes "-5", while "-.0", "1e5.0" and "17500.5" stay as they are.
    const size_t first = text[0] == '-' ? 1 : 0;
    return point > first && std::all_of(text.begin() + first, text.begin() + point,
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::string ReadFieldText(const CSqliteRow& row, int column)
{
    const CSqliteField field = row.GetField(column);
    return field.GetText() ? field.GetText() : "";
}

std::string ReadNumberText(const CSqliteRow& row, int column)
{
    std::string text = ReadFieldText(row, column);
    if (IsWholeNumberWithPointZero(text))
        text.resize(text.size() - 2);
    return text;
}
