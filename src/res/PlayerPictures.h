// The sound player's buttons: choose files (a folder with a note), previous and next file.
// Pixel art of the built-in resource module; read-only data.
#pragma once

#include <array>

#include "platform/res/ResTypes.h"
#include "res/NewsRes.h"

namespace playerpictures {

// Draws three 16 by 16 toolbar pictures as text and ties each to a resource id. The rows have no
// commas between them, so the compiler joins them into the array's one string of 256 characters.
inline constexpr std::array<const char*, 1> kOpenTiles{
    "................"
    "................"
    ".........KK....."
    ".........K.K...."
    ".........K..K..."
    "..YYYY...K......"
    ".YYYYYY..K......"
    ".YYYYYYYKK......"
    ".YYYYYYKKKYYYY.."
    ".YYYYYYKKKYYYY.."
    ".YYYYYYYYYYYYY.."
    ".YYYYYYYYYYYYY.."
    ".YYYYYYYYYYYYY.."
    ".YYYYYYYYYYYYY.."
    "................"
    "................"};

// Exact left-to-right mirror of kNextTiles, so a change to one shape needs the mirrored change in
// the other.
inline constexpr std::array<const char*, 1> kPreviousTiles{
    "................"
    "................"
    "................"
    "...KK.....K....K"
    "...KK....KK...KK"
    "...KK...KKK..KKK"
    "...KK..KKKK.KKKK"
    "...KK.KKKKKKKKKK"
    "...KK..KKKK.KKKK"
    "...KK...KKK..KKK"
    "...KK....KK...KK"
    "...KK.....K....K"
    "................"
    "................"
    "................"
    "................"};

inline constexpr std::array<const char*, 1> kNextTiles{
    "................"
    "................"
    "................"
    "K....K.....KK..."
    "KK...KK....KK..."
    "KKK..KKK...KK..."
    "KKKK.KKKK..KK..."
    "KKKKKKKKKK.KK..."
    "KKKK.KKKK..KK..."
    "KKK..KKK...KK..."
    "KK...KK....KK..."
    "K....K.....KK..."
    "................"
    "................"
    "................"
    "................"};

// Shared by all three bitmaps. The tiles use the letters K and Y, which each open an entry here;
// the dot has none.
inline constexpr const char* kPalette = "K203080 YE0B040";
// The two 16s must match the tile text, 16 rows of 16 characters.
inline constexpr tagBITMAP_RES kOpenBitmap{IDB_MP3_OPEN, 16, 16, kPalette, kOpenTiles};
inline constexpr tagBITMAP_RES kPreviousBitmap{IDB_MP3_PREVIOUS, 16, 16, kPalette, kPreviousTiles};
inline constexpr tagBITMAP_RES kNextBitmap{IDB_MP3_NEXT, 16, 16, kPalette, kNextTiles};

}  // namespace playerpictures
