// The two colour lists of the colour picker: list A (40 named colours, black to white) for a
// palette setting of 0 or less, list B (20) otherwise. Constant data, read from any thread.
#pragma once

#include <span>

#include "platform/base/WinTypes.h"

struct tagCOLOR_ENTRY {
    COLORREF crColor;
    const char* pszName;
};

constexpr int kColorListACount = 40;
constexpr int kColorListBCount = 20;

extern const tagCOLOR_ENTRY kColorListA[kColorListACount];
extern const tagCOLOR_ENTRY kColorListB[kColorListBCount];

// The list a picker of that palette setting shows.
std::span<const tagCOLOR_ENTRY> GetColorList(int palette);
