// The back-test lists' icons: cells of the shared 16-pixel list (bitmap 141), in its palette: a
// trade that opens a position, a winning, a losing and an even close, and the row of all
// securities together. Read-only data.
#pragma once

// Pairs cell numbers with pictures for five list icons. Each picture is one string of 256
// characters, because the sixteen literals of sixteen characters join without a break, so the
// pixel at column x of row y is character y * 16 + x. Only the shared name ties a number to its
// picture, so the two have to be changed together.
constexpr int kTradeWinCell = 8;
constexpr int kTradeLossCell = 9;
constexpr int kTradeEvenCell = 10;
constexpr int kAllSecuritiesCell = 34;
constexpr int kTradeOpenCell = 44;

// The tip of the arrow shows the indexing: its first R is at row 2, column 7, which is character 2
// * 16 + 7 = 39. A row that is one character short would shift all the pixels after it.
inline constexpr const char* kTradeWinArt =
    "................"
    "................"
    ".......RR......."
    "......RRRR......"
    ".....RRRRRR....."
    "....RRRRRRRR...."
    "...RRRRRRRRRR..."
    "..RRRRRRRRRRRR.."
    ".RRRRRRRRRRRRRR."
    "......RRRR......"
    "......RRRR......"
    "......RRRR......"
    "......RRRR......"
    "......RRRR......"
    "................"
    "................";

// The rows of the winning arrow in reverse order, with G for R, so a change of shape belongs in
// both.
inline constexpr const char* kTradeLossArt =
    "................"
    "................"
    "......GGGG......"
    "......GGGG......"
    "......GGGG......"
    "......GGGG......"
    "......GGGG......"
    ".GGGGGGGGGGGGGG."
    "..GGGGGGGGGGGG.."
    "...GGGGGGGGGG..."
    "....GGGGGGGG...."
    ".....GGGGGG....."
    "......GGGG......"
    ".......GG......."
    "................"
    "................";

inline constexpr const char* kTradeEvenArt =
    "................"
    "................"
    "................"
    "................"
    "..AAAAAAAAAAAA.."
    "..AAAAAAAAAAAA.."
    "................"
    "................"
    "................"
    "..AAAAAAAAAAAA.."
    "..AAAAAAAAAAAA.."
    "................"
    "................"
    "................"
    "................"
    "................";

inline constexpr const char* kAllSecuritiesArt =
    "................"
    ".BBBBBBBBBBBBB.."
    ".BWWWWWWWWWWWB.."
    ".BBBBBBBBBBBBB.."
    "................"
    ".BBBBBBBBBBBBB.."
    ".BWWWWWWWWWWWB.."
    ".BBBBBBBBBBBBB.."
    "................"
    ".BBBBBBBBBBBBB.."
    ".BWWWWWWWWWWWB.."
    ".BBBBBBBBBBBBB.."
    "................"
    "................"
    "................"
    "................";

inline constexpr const char* kTradeOpenArt =
    "................"
    "................"
    "..BBBBBBBBBBBB.."
    "..BBBBBBBBBBBB.."
    "..BBBBBWWBBBBB.."
    "..BBBBBWWBBBBB.."
    "..BBBBBWWBBBBB.."
    "..BBWWWWWWWWBB.."
    "..BBWWWWWWWWBB.."
    "..BBBBBWWBBBBB.."
    "..BBBBBWWBBBBB.."
    "..BBBBBWWBBBBB.."
    "..BBBBBBBBBBBB.."
    "..BBBBBBBBBBBB.."
    "................"
    "................";
