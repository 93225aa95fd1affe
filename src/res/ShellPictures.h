// The pictures of the application's small dialogs: the tip of the day's bulb (20 x 20) and the
// about box's logo (32 x 32). Pixel art: one character a pixel; a character the palette does not
// name is transparent.
#pragma once

#include <array>

#include "platform/res/ResTypes.h"
#include "res/ShellDialogRes.h"

namespace shellpictures {

// Pairs each of two character drawings with its size and a palette in a ready bitmap record, which
// the table in SmallImages.cpp lists. The row literals have no commas between them, so the
// compiler joins them into one string: 20 rows of 20 make 400 characters, with row r, column c at
// r * 20 + c.
constexpr std::array<const char*, 1> kBulbTiles{
    "......KKKKKKK......."
    ".....KYYYYYYYK......"
    "....KYYWWYYYYYK....."
    "...KYYWWYYYYYYYK...."
    "...KYWWYYYYYYYYK...."
    "...KYWYYYYYYYYYK...."
    "...KYYYYYYYYYYYK...."
    "...KYYYYYYYYYYYK...."
    "....KYYYYYYYYYK....."
    ".....KYYYYYYYK......"
    "......KYYYYYK......."
    "......KKKKKKK......."
    "......KSSSSSK......."
    "......KKKKKKK......."
    "......KSSSSSK......."
    "......KKKKKKK......."
    ".......KSSSK........"
    "........KKK........."
    "...................."
    "...................."};

// 32 rows of 32 join into 1024 characters. A comma between rows would start a second element,
// which an array of size 1 rejects; a row one character short still compiles but shifts every
// later pixel.
constexpr std::array<const char*, 1> kLogoTiles{
    "................................"
    "..BBBBBBBBBBBBBBBBBBBBBBBBBBBB.."
    ".BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB."
    ".BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB."
    ".BBWWBBBBBBBBBBBBBBBBBBBBBBBBBB."
    ".BBWWBBBBBBBBBBBBBBBBBBBBBBGGBB."
    ".BBWWBBBBBBBBBBBBBBBBBBBBBGGGBB."
    ".BBWWBBBBBBBBBBBBBBBBBBBBGGBBBB."
    ".BBWWBBBBBBBBBBBBBBBBBBBGGBBBBB."
    ".BBWWBBBBBBBBBBBBBBBBBBGGBBBBBB."
    ".BBWWBBBBBBBBBBBBBBBBBGGBBBBBBB."
    ".BBWWBBBBBBBBBGGBBBBBGGBBBBBBBB."
    ".BBWWBBBBBBBBGGGGBBBGGBBBBBBBBB."
    ".BBWWBBBBBBBGGBBGGBGGBBBBBBBBBB."
    ".BBWWBBBBBBGGBBBBGGGBBBBBBBBBBB."
    ".BBWWBBBBBGGBBBBBBGBBBBBBBBBBBB."
    ".BBWWBBBBGGBBBBBBBBBBBBBBBBBBBB."
    ".BBWWBBBGGBBBBBBBBBBBBBBBBBBBBB."
    ".BBWWBBGGBBBBBBBBBBBBBBBBBBBBBB."
    ".BBWWBBBBBBBBBBBBBBBBBBBBBBBBBB."
    ".BBWWBBBBBBBBBBBBBBBBBBBBBBBBBB."
    ".BBWWBBBBBBBBBBBBBBBBBBBBBBBBBB."
    ".BBWWWWWWWWWWWWBBBBBBBBBBBBBBBB."
    ".BBWWWWWWWWWWWWBBBBBBBBBBBBBBBB."
    ".BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB."
    ".BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB."
    ".BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB."
    ".BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB."
    ".BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB."
    ".BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB."
    "..BBBBBBBBBBBBBBBBBBBBBBBBBBBB.."
    "................................"};

// A palette entry is a key letter followed directly by six hex digits: YF8E040 gives Y the colour
// F8E040.
inline constexpr tagBITMAP_RES kBulbBitmap{IDB_TIP_BULB, 20, 20, "K404040 YF8E040 WFFFFF0 SA0A0A0", kBulbTiles};
// Letters belong to their own palette: B is 1E3C78 here but 2050D0 in the shared image list.
inline constexpr tagBITMAP_RES kLogoBitmap{IDB_ABOUT_LOGO, 32, 32, "B1E3C78 WFFFFFF G50D080", kLogoTiles};

}  // namespace shellpictures
