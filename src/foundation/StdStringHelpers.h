// Helpers on std::string: split, trim, replace, number parsing and printf-style formatting.
// Stateless and thread-safe; positions count bytes.
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

// Appends the pieces between the delimiters (empty pieces too) and returns how many delimiters
// were found; a text without one (or an empty delimiter) is appended whole when not empty.
// The vector is not emptied first.
int SplitStdString(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces);

// Remove blanks (the space character only) in place and return a copy of the result.
std::string TrimStd(std::string& text);
std::string TrimLeftStd(std::string& text);
std::string TrimRightStd(std::string& text);
// A copy without white space (space, tab, CR, LF) at both ends, or at the right end.
std::string TrimWhiteStd(std::string text);
std::string TrimRightWhiteStd(std::string text);

// Replaces every occurrence of target, scanning on after each replacement; an empty target
// replaces nothing. Returns -1, as callers expect.
int ReplaceAllStd(std::string& text, const std::string& replacement, const std::string& target);

// Base 10: atoi; base 16: the leading hexadecimal digits; any other base: 0.
int StrToIntBase(const char* text, int base);

std::string FormatStdString(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same over an argument list that the caller started.
std::string FormatStdStringV(const char* format, va_list args);
