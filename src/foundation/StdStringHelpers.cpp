/*
 * Splits, trims, replaces, parses and formats byte strings. The blank-trimming functions change
 * their argument and also return it, while the white-space ones work on their own copy.
 * FormatStdString only starts the argument list and leaves the work to FormatStdStringV.
 */
#include "foundation/StdStringHelpers.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

int SplitStdString(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces)
{
    size_t found = delimiter.empty() ? std::string::npos : text.find(delimiter);
    if (found == std::string::npos) {
        if (!text.empty())
            pieces.push_back(text);
        return 0;
    }
    int count = 0;
    size_t start = 0;
    for (; found != std::string::npos; found = text.find(delimiter, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + delimiter.size();
        ++count;
    }
    // The rest after the last delimiter, even when empty: "a,,b" gives "a", "", "b" and returns 2;
    // "a," gives "a", "" and returns 1.
    pieces.push_back(text.substr(start));
    return count;
}

std::string TrimLeftStd(std::string& text)
{
    // For a text of blanks only, the search gives npos and the erase empties the text.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string TrimRightStd(std::string& text)
{
    const size_t last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

std::string TrimStd(std::string& text)
{
    TrimRightStd(text);
    return TrimLeftStd(text);
}

std::string TrimRightWhiteStd(std::string text)
{
    const size_t last = text.find_last_not_of(" \t\r\n");
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

std::string TrimWhiteStd(std::string text)
{
    text = TrimRightWhiteStd(std::move(text));
    text.erase(0, std::min(text.size(), text.find_first_not_of(" \t\r\n")));
    return text;
}

// Mind the order of the arguments: the replacement comes before the target.
int ReplaceAllStd(std::string& text, const std::string& replacement, const std::string& target)
{
    if (target.empty())
        return -1;
    // Going on behind the inserted text lets the loop end when the replacement contains the
    // target: "a" to "aa" turns "aba" into "aabaa".
    for (size_t pos = text.find(target); pos != std::string::npos;
         pos = text.find(target, pos + replacement.size()))
        text.replace(pos, target.size(), replacement);
    return -1;
}

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

int StrToIntBase(const char* text, int base)
{
    if (!text)
        return 0;
    if (base == 10)
        return static_cast<int>(std::strtol(text, nullptr, 10));
    if (base != 16)
        return 0;
    unsigned value = 0;
    // Stops at the first character that is no hexadecimal digit, the terminator included: "1Fz"
    // gives 31, and "0x1F" gives 0 because of the x. Being unsigned, the value wraps, so only the
    // last eight digits count.
    for (int digit; (digit = HexValue(*text)) >= 0; ++text)
        value = value * 16 + static_cast<unsigned>(digit);
    return static_cast<int>(value);
}

std::string FormatStdStringV(const char* format, va_list args)
{
    va_list copy;
    // Measuring uses up an argument list, so it runs on a copy and args stays fresh for the second
    // pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

std::string FormatStdString(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatStdStringV(format, args);
    va_end(args);
    return text;
}
