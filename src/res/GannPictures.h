// The Gann window's tool-strip pictures: zoom in and out, and the pan and line buttons off and
// on. Pixel art of the built-in resource module; magenta is the buttons' see-through colour.
#pragma once

#include <array>

#include "platform/res/ResTypes.h"
#include "res/GannRes.h"

namespace gannpictures {

// Turns letter drawings into six 16 by 16 bitmap resources that share this one palette. Each
// palette entry is a letter followed by six hex digits, so "MFF00FF" makes M the magenta. The tile
// strings name a pixel's colour by that letter, and the resource entries at the end join an id, a
// size, the palette and a drawing. A letter used in a drawing therefore needs an entry here.
inline constexpr const char* kPalette = "MFF00FF K202020 G808080 WFFFFFF B1060C0 RE02020 L9CC8F0";

// The rows have no commas between them, so they join into one string of 256 letters, the array's
// single element. A comma after a row would give the array too many initializers.
inline constexpr std::array<const char*, 1> kZoomInTiles{
    "MMMMMMMMMMMMMMMM"
    "MMMMKKKKMMMMMMMM"
    "MMMKLLLLKMMMMMMM"
    "MMKLLKKLLKMMMMMM"
    "MKLLLKKLLLKMMMMM"
    "MKLKKKKKKLKMMMMM"
    "MKLKKKKKKLKMMMMM"
    "MKLLLKKLLLKMMMMM"
    "MMKLLKKLLKMMMMMM"
    "MMMKLLLLKKMMMMMM"
    "MMMMKKKKMKKMMMMM"
    "MMMMMMMMMMKKMMMM"
    "MMMMMMMMMMMKKMMM"
    "MMMMMMMMMMMMKKMM"
    "MMMMMMMMMMMMMKMM"
    "MMMMMMMMMMMMMMMM"};

// Differs from the zoom-in drawing in eight pixels: the plus sign's upright arms, KK in four rows,
// are LL here.
inline constexpr std::array<const char*, 1> kZoomOutTiles{
    "MMMMMMMMMMMMMMMM"
    "MMMMKKKKMMMMMMMM"
    "MMMKLLLLKMMMMMMM"
    "MMKLLLLLLKMMMMMM"
    "MKLLLLLLLLKMMMMM"
    "MKLKKKKKKLKMMMMM"
    "MKLKKKKKKLKMMMMM"
    "MKLLLLLLLLKMMMMM"
    "MMKLLLLLLKMMMMMM"
    "MMMKLLLLKKMMMMMM"
    "MMMMKKKKMKKMMMMM"
    "MMMMMMMMMMKKMMMM"
    "MMMMMMMMMMMKKMMM"
    "MMMMMMMMMMMMKKMM"
    "MMMMMMMMMMMMMKMM"
    "MMMMMMMMMMMMMMMM"};

// Four arrows from the middle: the chart moves with the mouse.
#define GANN_PAN_ART(c)                                                                                        \
    "MMMMMMMMMMMMMMMM" "MMMMMMM" c "MMMMMMMM" "MMMMMM" c c c "MMMMMMM" "MMMMM" c c c c c "MMMMMM"             \
    "MMMMMMM" c "MMMMMMMM" "MMM" c "MMM" c "MMM" c "MMMM" "MM" c c "MMM" c "MMM" c c "MMM"                     \
    "M" c c c c c c c c c c c c c "MM" "MM" c c "MMM" c "MMM" c c "MMM" "MMM" c "MMM" c "MMM" c "MMMM"          \
    "MMMMMMM" c "MMMMMMMM" "MMMMM" c c c c c "MMMMMM" "MMMMMM" c c c "MMMMMMM" "MMMMMMM" c "MMMMMMMM"          \
    "MMMMMMMMMMMMMMMM" "MMMMMMMMMMMMMMMM"

// The argument must be a quoted letter, because the macro relies on adjacent literals being
// joined.
inline constexpr std::array<const char*, 1> kPanOffTiles{GANN_PAN_ART("G")};
inline constexpr std::array<const char*, 1> kPanOnTiles{GANN_PAN_ART("R")};

// A ruled line between two end marks.
#define GANN_LINE_ART(c)                                                                                       \
    "MMMMMMMMMMMMMMMM" "MMMMMMMMMMMKKKMM" "MMMMMMMMMMMKWKMM" "MMMMMMMMMMMKKKMM" "MMMMMMMMMM" c "MMMMM"        \
    "MMMMMMMMM" c "MMMMMM" "MMMMMMMM" c "MMMMMMM" "MMMMMMM" c "MMMMMMMM" "MMMMMM" c "MMMMMMMMM"                \
    "MMMMM" c "MMMMMMMMMM" "MMMM" c "MMMMMMMMMMM" "MMKKKMMMMMMMMMMM" "MMKWKMMMMMMMMMMM" "MMKKKMMMMMMMMMMM"      \
    "MMMMMMMMMMMMMMMM" "MMMMMMMMMMMMMMMM"

// Only the seven diagonal pixels take the letter; the end marks stay K and W in both states.
inline constexpr std::array<const char*, 1> kLinesOffTiles{GANN_LINE_ART("G")};
inline constexpr std::array<const char*, 1> kLinesOnTiles{GANN_LINE_ART("B")};

#undef GANN_PAN_ART
#undef GANN_LINE_ART

inline constexpr tagBITMAP_RES kZoomInBitmap{IDB_GANN_ZOOM_IN, 16, 16, kPalette, kZoomInTiles};
inline constexpr tagBITMAP_RES kZoomOutBitmap{IDB_GANN_ZOOM_OUT, 16, 16, kPalette, kZoomOutTiles};
// Off and on ids are not neighbours (406 and 411 here, 399 and 410 for the lines), so neither
// follows from the other by a fixed step.
inline constexpr tagBITMAP_RES kPanOffBitmap{IDB_GANN_PAN_OFF, 16, 16, kPalette, kPanOffTiles};
inline constexpr tagBITMAP_RES kPanOnBitmap{IDB_GANN_PAN_ON, 16, 16, kPalette, kPanOnTiles};
inline constexpr tagBITMAP_RES kLinesOffBitmap{IDB_GANN_LINES_OFF, 16, 16, kPalette, kLinesOffTiles};
inline constexpr tagBITMAP_RES kLinesOnBitmap{IDB_GANN_LINES_ON, 16, 16, kPalette, kLinesOnTiles};

}  // namespace gannpictures
