// The binary data blocks built into the program, found by resource id. Read-only; thread-safe.
#pragma once

#include "platform/base/WinTypes.h"

// The level-two pinyin table (see PinyinLevel2Table.h).
constexpr UINT IDR_PINYIN_LEVEL2 = 212;

// The block of that id, with its size in *size when given; null when the program has none.
const BYTE* LoadBinaryResource(UINT id, DWORD* size = nullptr);
