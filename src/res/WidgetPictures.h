// The pictures the program's own buttons show: the OK and Cancel bitmaps of the dialogs, the
// two pin icons of the tool windows (pinned: the pin seen from above; unpinned: lying on its
// side) and the check boxes of the information grid. Pixel art of the built-in resource module;
// read-only data.
#pragma once

#include <array>

#include "platform/res/ResTypes.h"

constexpr UINT IDB_BUTTON_OK = 142;
constexpr UINT IDB_BUTTON_CANCEL = 117;
constexpr UINT IDI_PINNED = 130;
constexpr UINT IDI_UNPINNED = 350;
// The same numbers as IDI_TRUST_BOX_UNCHECKED and IDI_TRUST_BOX_CHECKED in TrustPaneRes.h, so a
// change of either id has to be made in both headers.
constexpr UINT IDI_GRID_UNCHECKED = 468;
constexpr UINT IDI_GRID_CHECKED = 469;
constexpr UINT IDB_SORT_ARROWS = 532;

// The sixteen literals have no commas between them and join into one string of 16 * 16 = 256
// characters. The pixel at row 2, column 14 is character 2 * 16 + 14 = 46, a 'g'. A row that is
// one character short shifts the rows after it.
inline constexpr std::array<const char*, 1> kButtonOkTiles{
    "................"
    "................"
    "..............g."
    ".............gG."
    "............gGG."
    "...........gGGg."
    "..g.......gGGg.."
    "..Gg.....gGGg..."
    "..GGg...gGGg...."
    "..gGGg.gGGg....."
    "...gGGgGGg......"
    "....gGGGg......."
    ".....gGg........"
    "......g........."
    "................"
    "................"};

inline constexpr std::array<const char*, 1> kButtonCancelTiles{
    "................"
    "................"
    "..rR........Rr.."
    "..RRr......rRR.."
    "..rRRr....rRRr.."
    "...rRRr..rRRr..."
    "....rRRrrRRr...."
    ".....rRRRRr....."
    ".....rRRRRr....."
    "....rRRrrRRr...."
    "...rRRr..rRRr..."
    "..rRRr....rRRr.."
    "..RRr......rRR.."
    "..rR........Rr.."
    "................"
    "................"};

inline constexpr std::array<const char*, 1> kPinnedTiles{
    "................"
    ".....KKKKKK....."
    "....KRRRRRRK...."
    "...KRWWRRRRRK..."
    "..KRWWRRRRRRRK.."
    "..KRWRRRRRRRRK.."
    "..KRRRRKKRRRRK.."
    "..KRRRRKKRRRRK.."
    "..KRRRRRRRRRDK.."
    "..KRRRRRRRRRDK.."
    "...KRRRRRRRDK..."
    "....KDRRRRDK...."
    ".....KKKKKK....."
    "................"
    "................"
    "................"};

inline constexpr std::array<const char*, 1> kUnpinnedTiles{
    "................"
    "................"
    "................"
    "..........KKK..."
    ".........KRRRK.."
    "........KRWWRRK."
    "......KKKRWRRRK."
    "GGGGGGKSKRRRRRK."
    "......KKKRRRRDK."
    "........KRRRDDK."
    ".........KDDDK.."
    "..........KKK..."
    "................"
    "................"
    "................"
    "................"};

// A palette entry is one letter followed by RRGGBB, and the letter's case counts: 'G' is the full
// green of the stroke and 'g' its soft edge. The edge colour lies halfway to white: (00 + FF) / 2
// gives 7F and (80 + FF) / 2 gives BF.
inline constexpr tagBITMAP_RES kButtonOkBitmap{IDB_BUTTON_OK, 16, 16, "G008000 g7FBF7F", kButtonOkTiles};
inline constexpr tagBITMAP_RES kButtonCancelBitmap{IDB_BUTTON_CANCEL, 16, 16, "RC80000 rE38080", kButtonCancelTiles};

// Shared by both pins so that their colours cannot drift apart. The pinned picture uses K, R, W
// and D; G and S occur only in the unpinned one.
constexpr const char* kPinPalette = "K202020 RD02828 WF8B0B0 D8C1010 G808080 SC0C0C0";
inline constexpr tagBITMAP_RES kPinnedIcon{IDI_PINNED, 16, 16, kPinPalette, kPinnedTiles};
inline constexpr tagBITMAP_RES kUnpinnedIcon{IDI_UNPINNED, 16, 16, kPinPalette, kUnpinnedTiles};

inline constexpr std::array<const char*, 1> kGridUncheckedTiles{
    "................"
    "................"
    "..GGGGGGGGGGGG.."
    "..G..........G.."
    "..G..........G.."
    "..G..........G.."
    "..G..........G.."
    "..G..........G.."
    "..G..........G.."
    "..G..........G.."
    "..G..........G.."
    "..G..........G.."
    "..G..........G.."
    "..GGGGGGGGGGGG.."
    "................"
    "................"};

// The frame matches the unchecked box pixel for pixel and only the Y pixels differ, so the box
// does not shift when it is toggled. Keep both frames alike when editing either.
inline constexpr std::array<const char*, 1> kGridCheckedTiles{
    "................"
    "................"
    "..GGGGGGGGGGGG.."
    "..G..........G.."
    "..G........Y.G.."
    "..G.......YY.G.."
    "..G..Y...YY..G.."
    "..G..YY.YY...G.."
    "..G...YYY....G.."
    "..G....Y.....G.."
    "..G..........G.."
    "..G..........G.."
    "..G..........G.."
    "..GGGGGGGGGGGG.."
    "................"
    "................"};

constexpr const char* kGridCheckPalette = "GB5B5B5 YFFDE00";
inline constexpr tagBITMAP_RES kGridUncheckedIcon{IDI_GRID_UNCHECKED, 16, 16, kGridCheckPalette, kGridUncheckedTiles};
inline constexpr tagBITMAP_RES kGridCheckedIcon{IDI_GRID_CHECKED, 16, 16, kGridCheckPalette, kGridCheckedTiles};

// The sort marks of the nested list's header: ascending (pointing up) and descending.
inline constexpr std::array<const char*, 2> kSortArrowTiles{
    "................"
    "................"
    "................"
    "................"
    ".......KK......."
    "......KKKK......"
    ".....KKKKKK....."
    "....KKKKKKKK...."
    "...KKKKKKKKKK..."
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................",
    "................"
    "................"
    "................"
    "................"
    "...KKKKKKKKKK..."
    "....KKKKKKKK...."
    ".....KKKKKK....."
    "......KKKK......"
    ".......KK......."
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"};
// 16 by 16 is the size of one tile, not of the whole bitmap. The comma after the sixteenth row of
// kSortArrowTiles separates the two tiles: index 0 points up, index 1 points down, and swapping
// them would reverse the marks.
inline constexpr tagBITMAP_RES kSortArrowsBitmap{IDB_SORT_ARROWS, 16, 16, "K404040", kSortArrowTiles};
