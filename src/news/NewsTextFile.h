// Reading and searching news texts, which are code page 950 bytes. A news file is read as a
// text-mode stream reads it: CR LF becomes LF and a Ctrl-Z byte ends the content; the content
// ends at its first NUL. Thread-safe.
#pragma once

#include <cstddef>
#include <string>

// The content of the file into text, whose memory is reused; false (text empty) when the file
// cannot be opened or read.
bool ReadNewsText(const std::string& path, std::string& text);
// The first occurrence of the needle at or after pos (a character boundary) that starts on a
// character boundary of the code page 950 text; npos when none, or for an empty needle.
size_t FindCp950Text(const std::string& text, const std::string& needle, size_t pos);
// How many characters the edit control counts for the first bytes of the text (UTF-16 units).
long CountTextChars(const std::string& text, size_t bytes);
