// Conversions between UTF-8 (the program's text) and the stored code pages 950 and 936, over
// iconv. Thread-safe. A character the target lacks, or a malformed byte sequence, becomes '?'
// and sets *lossy when given. Lengths and cuts count bytes of the code page 950 form.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/WinTypes.h"

constexpr UINT CP_ACP = 0;      // the ANSI code page of the stored forms: 950
constexpr UINT CP_UTF8 = 65001;
constexpr UINT kAnsiCodePage = 950;

UINT GetACP();

// Any of 950, 936, CP_ACP and CP_UTF8 to any other; an unknown code page gives an empty text
// and sets *lossy.
std::string ConvertCodePage(std::string_view text, UINT fromCodePage, UINT toCodePage, bool* lossy = nullptr);

std::string Utf8ToCp950(std::string_view utf8, bool* lossy = nullptr);
std::string Cp950ToUtf8(std::string_view cp950, bool* lossy = nullptr);
std::string Utf8ToCp936(std::string_view utf8, bool* lossy = nullptr);
std::string Cp936ToUtf8(std::string_view cp936, bool* lossy = nullptr);

// True for a byte that starts a two-byte character of code page 950.
constexpr bool IsCp950LeadByte(BYTE b) { return b >= 0x81 && b <= 0xFE; }

// Bytes of the code page 950 form of a UTF-8 text.
size_t Cp950Length(std::string_view utf8);
// The longest whole-character prefix of a UTF-8 text whose 950 form has at most maxBytes.
std::string CutToCp950Length(std::string_view utf8, size_t maxBytes);

// A fixed char field of a packed record: the 950 form of the text, cut at a character boundary
// to fieldSize - 1 bytes, zero-terminated and zero-padded.
void WriteCp950Field(char* field, size_t fieldSize, std::string_view utf8, bool* lossy = nullptr);
// The UTF-8 text of a field: its bytes up to the first zero (or the whole field).
std::string ReadCp950Field(const char* field, size_t fieldSize, bool* lossy = nullptr);

template <size_t N>
void WriteCp950Field(char (&field)[N], std::string_view utf8, bool* lossy = nullptr)
{
    WriteCp950Field(field, N, utf8, lossy);
}
template <size_t N>
std::string ReadCp950Field(const char (&field)[N], bool* lossy = nullptr)
{
    return ReadCp950Field(field, N, lossy);
}
