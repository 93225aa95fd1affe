// The built-in level-two pinyin table: the first letter (lower case) of the reading of each
// GB2312 level-two character, entry (lead - 0xD8) * 94 + (trail - 0xA1), then one byte 0x1A.
// Generated data (tools/pinyin); read-only.
#pragma once

#include <cstddef>

constexpr std::size_t kPinyinLevel2Entries = 3008;
constexpr std::size_t kPinyinLevel2TableSize = kPinyinLevel2Entries + 1;

extern const char kPinyinLevel2Table[kPinyinLevel2TableSize + 1];  // + the literal's zero
