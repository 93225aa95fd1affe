// The pictures of the chart's marks: cells of the shared 16-pixel list (bitmap 141) for the
// title icons of the main chart's formula layers, the screening arrows and the ex-rights marks
// (in the palette of that list), and the 12-pixel mask list (bitmap 327) whose cells 3 and 4 are
// the information-mine glyph and the small diamond, white on black. Read-only data.
#pragma once

#include <array>

#include "platform/res/ResTypes.h"

constexpr UINT IDB_TINY_IMAGES = 327;

constexpr int kColorKLayerCell = 11;   // the colour K-line layer's title icon
constexpr int kTradeLayerCell = 12;    // the trade-signal layer's
constexpr int kGreenArrowCell = 13;    // a screening signal of another value
constexpr int kRedArrowCell = 14;      // a screening signal of 1; the screening layer's icon
constexpr int kSplitMarkCell = 20;     // an ex-rights date
constexpr int kSplitBackCell = 63;     // an ex-rights date of bars adjusted backwards

inline constexpr const char* kColorKLayerArt =
    "................"
    "................"
    "...A......A....."
    "...A......A....."
    "..RRR....GGG...."
    "..RRR....GGG..A."
    "..RRR....GGG..A."
    "..RRR..A.GGG.YYY"
    "..RRR..A.GGG.YYY"
    "...A..BBB..A.YYY"
    "...A..BBB..A.YYY"
    "......BBB.....A."
    ".......A......A."
    ".......A........"
    "................"
    "................";
inline constexpr const char* kTradeLayerArt =
    "................"
    "................"
    "...R............"
    "..RRR.......AAA."
    ".RRRRR.....AAAA."
    "...R......AA..A."
    "...R.....AA....."
    "...R....AA......"
    "...R...AA...G..."
    "...R..AA....G..."
    "...R.AA.....G..."
    "...RAA....GGGGG."
    "..AA.......GGG.."
    ".AA.........G..."
    "................"
    "................";
inline constexpr const char* kGreenArrowArt =
    "................"
    "......GGG......."
    "......GGG......."
    "......GGG......."
    "......GGG......."
    "......GGG......."
    "......GGG......."
    "..GGGGGGGGGGG..."
    "...GGGGGGGGG...."
    "....GGGGGGG....."
    ".....GGGGG......"
    "......GGG......."
    ".......G........"
    "................"
    "................"
    "................";
inline constexpr const char* kRedArrowArt =
    "................"
    ".......R........"
    "......RRR......."
    ".....RRRRR......"
    "....RRRRRRR....."
    "...RRRRRRRRR...."
    "..RRRRRRRRRRR..."
    "......RRR......."
    "......RRR......."
    "......RRR......."
    "......RRR......."
    "......RRR......."
    "......RRR......."
    "................"
    "................"
    "................";
inline constexpr const char* kSplitMarkArt =
    ".......R........"
    "......RRR......."
    ".....RRRRR......"
    "................"
    ".....RRRRR......"
    "....RR...RR....."
    "....RR.........."
    ".....RRR........"
    ".......RRR......"
    ".........RR....."
    "....RR...RR....."
    ".....RRRRR......"
    "................"
    "................"
    "................"
    "................";
inline constexpr const char* kSplitBackArt =
    ".....RRRRR......"
    "......RRR......."
    ".......R........"
    "................"
    ".....RRRRR......"
    "....RR...RR....."
    "....RR.........."
    ".....RRR........"
    ".......RRR......"
    ".........RR....."
    "....RR...RR....."
    ".....RRRRR......"
    "................"
    "................"
    "................"
    "................";

inline constexpr std::array<const char*, 5> kTinyImageTiles{
    "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK"
    "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK",
    "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK"
    "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK",
    "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK"
    "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK" "KKKKKKKKKKKK",
    // The mine: a round body with a fuse and sparks.
    "KKKKKKKKWKWK"
    "KKKKKKKWKWKK"
    "KKKKKKWKKKWK"
    "KKKKWWWWKKKK"
    "KKWWWWWWWWKK"
    "KWWKWWWWWWWK"
    "KWKWWWWWWWWK"
    "KWWWWWWWWWWK"
    "KWWWWWWWWWWK"
    "KKWWWWWWWWKK"
    "KKKWWWWWWKKK"
    "KKKKKKKKKKKK",
    // The small diamond.
    "KKKKKKKKKKKK"
    "KKKKKKKKKKKK"
    "KKKKKWWKKKKK"
    "KKKKWWWWKKKK"
    "KKKWWWWWWKKK"
    "KKWWWWWWWWKK"
    "KKWWWWWWWWKK"
    "KKKWWWWWWKKK"
    "KKKKWWWWKKKK"
    "KKKKKWWKKKKK"
    "KKKKKKKKKKKK"
    "KKKKKKKKKKKK",
};

inline constexpr tagBITMAP_RES kTinyImagesBitmap{IDB_TINY_IMAGES, 12, 12, "K000000 WFFFFFF", kTinyImageTiles};
