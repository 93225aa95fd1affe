// Conversions between the program's text (UTF-8), the code page 936 form that simplified-Chinese
// peers send and receive, and the stored code page 950 form, with the mapping between
// traditional and simplified characters. Stateless and thread-safe. A character the target code
// page lacks becomes '?'.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/CodePage.h"

// A text with its traditional characters mapped to simplified ones, in code page 936 bytes.
std::string Big5ToGb(const std::string& text);
// Code page 936 bytes with their simplified characters mapped to traditional ones, as the
// program's text.
std::string GbToBig5(const std::string& gbText);

// The stored (code page 950) form and back; embedded zero bytes are carried.
inline std::string AnsiToUtf8(std::string_view cp950) { return Cp950ToUtf8(cp950); }
inline std::string Utf8ToAnsi(std::string_view utf8) { return Utf8ToCp950(utf8); }

// The program's text and wide (UTF-32) strings; a malformed sequence becomes U+FFFD.
std::string WideToMultiByte(const std::wstring& wide);
std::wstring MultiByteToWide(const std::string& text);

// The text of a file's bytes: UTF-16LE after its byte-order mark (an unpaired surrogate
// becomes U+FFFD), UTF-8 after its mark, else code page 950. False for UTF-16 of an odd length.
bool TextFileToUtf8(const std::string& bytes, std::string& text);
