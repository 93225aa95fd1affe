// The letter code of a Chinese name, by which the user finds a security or formula: the initial
// of the Mandarin reading of each character, ASCII letters upper-cased, digits and "+" kept.
// Stateless and thread-safe.
#pragma once

constexpr int kPinyinCodeSize = 8;  // at most seven letters and the terminating zero

// Writes the code of the name (UTF-8; null counts as empty) into out, always zero-terminated.
void GetPinyinInitials(const char* name, char out[kPinyinCodeSize]);
