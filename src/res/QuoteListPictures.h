// The pictures of the quote lists: the sort marks of a list's first column (ascending: a rising
// green arrow, descending: a falling red one). Pixel art of the built-in resource module.
#pragma once

#include <array>

#include "platform/res/ResTypes.h"

constexpr UINT IDB_SORT_ASCENDING = 598;
constexpr UINT IDB_SORT_DESCENDING = 599;

inline constexpr std::array<const char*, 1> kSortAscendingTiles{
    "....G...."
    "...GGG..."
    "..GGGGG.."
    ".GGGGGGG."
    "GGGGGGGGG"
    "...GGG..."
    "...GGG..."
    "...GGG..."
    "...GGG..."};

inline constexpr std::array<const char*, 1> kSortDescendingTiles{
    "...RRR..."
    "...RRR..."
    "...RRR..."
    "...RRR..."
    "RRRRRRRRR"
    ".RRRRRRR."
    "..RRRRR.."
    "...RRR..."
    "....R...."};

inline constexpr tagBITMAP_RES kSortAscendingBitmap{IDB_SORT_ASCENDING, 9, 9, "G2EE132", kSortAscendingTiles};
inline constexpr tagBITMAP_RES kSortDescendingBitmap{IDB_SORT_DESCENDING, 9, 9, "RFF5252", kSortDescendingTiles};
