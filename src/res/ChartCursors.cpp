// The program's mouse cursors: black strokes with a white rim, 16 x 16, each with its hot spot.
#include <array>

#include "res/ProgramResources.h"

namespace {

constexpr const char* kCursorPalette = "K000000 WFFFFFF";

constexpr std::array<const char*, 1> kRowSplitTiles{
    ".....WWKWW......"
    "....WWKKKWW....."
    "...WWKKKKKWW...."
    "...WKKKKKKKW...."
    "...WWWWKWWWW...."
    ".WWWWWWKWWWWWW.."
    ".WKKKKKKKKKKKW.."
    ".WWWWWWKWWWWWW.."
    ".WKKKKKKKKKKKW.."
    ".WWWWWWKWWWWWW.."
    "...WWWWKWWWW...."
    "...WKKKKKKKW...."
    "...WWKKKKKWW...."
    "....WWKKKWW....."
    ".....WWKWW......"
    "......WWW......."};

constexpr std::array<const char*, 1> kColumnSplitTiles{
    "................"
    ".....WWWWW......"
    ".....WKWKW......"
    "..WWWWKWKWWWW..."
    ".WWKWWKWKWWKWW.."
    "WWKKWWKWKWWKKWW."
    "WKKKWWKWKWWKKKWW"
    "KKKKKKKKKKKKKKKW"
    "WKKKWWKWKWWKKKWW"
    "WWKKWWKWKWWKKWW."
    ".WWKWWKWKWWKWW.."
    "..WWWWKWKWWWW..."
    ".....WKWKW......"
    ".....WWWWW......"
    "................"
    "................"};

constexpr std::array<const char*, 1> kTimeAxisTiles{
    "................"
    "................"
    "................"
    "..WWW.....WWW..."
    ".WWKW.....WKWW.."
    "WWKKW.....WKKWW."
    "WKKKWWWWWWWKKKWW"
    "KKKKKKKKKKKKKKKW"
    "WKKKWWWWWWWKKKWW"
    "WWKKW.....WKKWW."
    ".WWKW.....WKWW.."
    "..WWW.....WWW..."
    "................"
    "................"
    "................"
    "................"};

constexpr std::array<const char*, 1> kDrawTiles{
    "......WWW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "WWWWWWWWWWWWWWW."
    "WKKKKKW.WKKKKKW."
    "WWWWWWWWWWWWWWW."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WWW......."
    "................"};

constexpr std::array<const char*, 1> kBrowseButtonTiles{
    "KWW............."
    "KKWW............"
    "KKKWW..........."
    "KKKKWW.........."
    "KKKKKWW........."
    "KKKKKKWW........"
    "KKKKKKKW........"
    "KKKKKKKW........"
    "KKKKKKKWWWWWWWWW"
    "KKKKKKKWWKKKKKKW"
    "KKKKKKKWWKWKWWKW"
    "WWWWWWWWWKKKKKKW"
    "........WKWKWWKW"
    "........WKWKWWKW"
    "........WKKKKKKW"
    "........WWWWWWWW"};

constexpr std::array<const char*, 1> kOverDrawingTiles{
    ".....WWKWW......"
    "....WWKKKWW....."
    "...WWKKKKKWW...."
    "..WWKKKKKKKWW..."
    ".WWKWWWKWWWKWW.."
    "WWKKW.WKW.WKKWW."
    "WKKKWWWKWWWKKKWW"
    "KKKKKKKKKKKKKKKW"
    "WKKKWWWKWWWKKKWW"
    "WWKKW.WKW.WKKWW."
    ".WWKWWWKWWWKWW.."
    "..WWKKKKKKKWW..."
    "...WWKKKKKWW...."
    "....WWKKKWW....."
    ".....WWKWW......"
    "......WWW......."};

constexpr std::array<const char*, 1> kUpArrowTiles{
    ".....WWKWW......"
    "....WWKKKWW....."
    "...WWKKKKKWW...."
    "..WWKKKKKKKWW..."
    ".WWKKKKKKKKKWW.."
    ".WKKKKKKKKKKKW.."
    ".WWWWWWKWWWWWW.."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WWW......."};

constexpr std::array<const char*, 1> kDownArrowTiles{
    "......WWW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    ".WWWWWWKWWWWWW.."
    ".WKKKKKKKKKKKW.."
    ".WWKKKKKKKKKWW.."
    "..WWKKKKKKKWW..."
    "...WWKKKKKWW...."
    "....WWKKKWW....."
    ".....WWKWW......"};

constexpr std::array<const char*, 1> kMagnifyTiles{
    "................"
    "...WWWWWWW......"
    "..WWKKKKKWW....."
    ".WWKKWWWKKWW...."
    ".WKKWW.WWKKW...."
    ".WKWW...WWKW...."
    ".WKW.....WKW...."
    ".WKWW...WWKW...."
    ".WKKWW.WWKKW...."
    ".WWKKWWWKKKWW..."
    "..WWKKKKKWKKWW.."
    "...WWWWWWWWKKWW."
    "..........WWKKWW"
    "...........WWKKW"
    "............WWKW"
    ".............WWW"};

constexpr std::array<const char*, 1> kPanTiles{
    ".....WWKWW......"
    "....WWKKKWW....."
    "...WWKKKKKWW...."
    "..WWKKKKKKKWW..."
    ".WWKWWWKWWWKWW.."
    "WWKKWKKKKKWKKWW."
    "WKKKWKKKKKWKKKWW"
    "KKKKKKKKKKKKKKKW"
    "WKKKWKKKKKWKKKWW"
    "WWKKWKKKKKWKKWW."
    ".WWKWWWKWWWKWW.."
    "..WWKKKKKKKWW..."
    "...WWKKKKKWW...."
    "....WWKKKWW....."
    ".....WWKWW......"
    "......WWW......."};

constexpr std::array<const char*, 1> kPriceAxisTiles{
    ".....WWKWW......"
    "....WWKKKWW....."
    "...WWKKKKKWW...."
    "...WKKKKKKKW...."
    "...WWWWKWWWW...."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "...WWWWKWWWW...."
    "...WKKKKKKKW...."
    "...WWKKKKKWW...."
    "....WWKKKWW....."
    ".....WWKWW......"
    "......WWW......."};

constexpr std::array<const char*, 1> kCopyDrawingTiles{
    "...WWKWW........"
    "..WWKKKWW......."
    ".WWKKKKKWW......"
    "WWKKKKKKKWW....."
    "WKKKWKWKKKWW...."
    "KKKKKKKKKKKW...."
    "WKKKWKWKKKWW...."
    "WWKKKKKKKWW....."
    ".WWKKKKKWW......"
    "..WWKKKWW...WWW."
    "...WWKWW....WKW."
    "....WWW...WWWKWW"
    "..........WKKKKK"
    "..........WWWKWW"
    "............WKW."
    "............WKW."};

constexpr std::array<const char*, 1> kMeasureTiles{
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "WWWWWWWKWWWWWWWW"
    "KKKKKKKKKKKKKKKW"
    "WKWKWKWKWKWKWKWW"
    "WKWKWKWKWKWKWKW."
    "WWWWWWWKWWWWWWW."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WKW......."
    "......WWW......."};

constexpr std::array<const char*, 1> kZoomInTiles{
    "................"
    "...WWWWWWW......"
    "..WWKKKKKWW....."
    ".WWKKWWWKKWW...."
    ".WKKWWKWWKKW...."
    ".WKWWWKWWWKW...."
    ".WKWKKKKKWKW...."
    ".WKWWWKWWWKW...."
    ".WKKWWKWWKKW...."
    ".WWKKWWWKKKWW..."
    "..WWKKKKKWKKWW.."
    "...WWWWWWWWKKWW."
    "..........WWKKWW"
    "...........WWKKW"
    "............WWKW"
    ".............WWW"};

constexpr std::array<const char*, 1> kZoomOutTiles{
    "................"
    "...WWWWWWW......"
    "..WWKKKKKWW....."
    ".WWKKWWWKKWW...."
    ".WKKWW.WWKKW...."
    ".WKWWWWWWWKW...."
    ".WKWKKKKKWKW...."
    ".WKWWWWWWWKW...."
    ".WKKWW.WWKKW...."
    ".WWKKWWWKKKWW..."
    "..WWKKKKKWKKWW.."
    "...WWWWWWWWKKWW."
    "..........WWKKWW"
    "...........WWKKW"
    "............WWKW"
    ".............WWW"};

// A row drag from the quote list: over nothing that takes rows, over a block that takes them,
// over a tree item that does not.
constexpr std::array<const char*, 1> kDragNoneTiles{
    "WW.............."
    "WKW............."
    "WKKW............"
    "WKKKW..........."
    "WKKKKW.........."
    "WKKKKKW........."
    "WKKKKKKW........"
    "WKKKKWWW........"
    "WKWWKW.........."
    "WW.WKW.........."
    "....WKW........."
    "....WW.........."
    "......WWWWWWWW.."
    "......WKKKKKKW.."
    "......WKKKKKKW.."
    "......WWWWWWWW.."};

constexpr std::array<const char*, 1> kDragDropTiles{
    "WW.............."
    "WKW............."
    "WKKW............"
    "WKKKW..........."
    "WKKKKW.........."
    "WKKKKKW........."
    "WKKKKKKW........"
    "WKKKKWWW........"
    "WKWWKW.........."
    "WW.WKW.........."
    "....WKW........."
    "....WW.........."
    "......WWWWWWWW.."
    "......WKWKWKKW.."
    "......WKKWKWKW.."
    "......WWWWWWWW.."};

constexpr std::array<const char*, 1> kDragRefusedTiles{
    "WW.............."
    "WKW............."
    "WKKW............"
    "WKKKW..........."
    "WKKKKW.........."
    "WKKKKKW........."
    "WKKKKKKW........"
    "WKKKKWWW........"
    "WKWWKW.........."
    "WW.WKW.........."
    "....WKW........."
    "....WW.........."
    "......WWWWWW...."
    "......WKWWKW...."
    "......WWKKWW...."
    "......WKWWKW...."};

// Over a check box of the internet quote receiver's tree: a tick.
constexpr std::array<const char*, 1> kCheckBoxTiles{
    "................"
    "................"
    "............WW.."
    "...........WKKW."
    "..........WKKW.."
    ".........WKKW..."
    "..WW....WKKW...."
    ".WKKW..WKKW....."
    "..WKKWWKKW......"
    "...WKKKKW......."
    "....WKKW........"
    ".....WW........."
    "................"
    "................"
    "................"
    "................"};

constexpr std::array kCursors{
    tagCURSOR_RES{30985, 7, 7, {30985, 16, 16, kCursorPalette, kRowSplitTiles}},
    tagCURSOR_RES{30987, 7, 7, {30987, 16, 16, kCursorPalette, kColumnSplitTiles}},
    tagCURSOR_RES{266, 7, 7, {266, 16, 16, kCursorPalette, kTimeAxisTiles}},
    tagCURSOR_RES{354, 7, 7, {354, 16, 16, kCursorPalette, kDrawTiles}},
    tagCURSOR_RES{185, 0, 0, {185, 16, 16, kCursorPalette, kBrowseButtonTiles}},
    tagCURSOR_RES{186, 7, 7, {186, 16, 16, kCursorPalette, kOverDrawingTiles}},
    tagCURSOR_RES{355, 7, 0, {355, 16, 16, kCursorPalette, kUpArrowTiles}},
    tagCURSOR_RES{356, 7, 15, {356, 16, 16, kCursorPalette, kDownArrowTiles}},
    tagCURSOR_RES{159, 6, 6, {159, 16, 16, kCursorPalette, kMagnifyTiles}},
    tagCURSOR_RES{318, 7, 7, {318, 16, 16, kCursorPalette, kPanTiles}},
    tagCURSOR_RES{30988, 7, 7, {30988, 16, 16, kCursorPalette, kPriceAxisTiles}},
    tagCURSOR_RES{30989, 5, 5, {30989, 16, 16, kCursorPalette, kCopyDrawingTiles}},
    tagCURSOR_RES{30990, 7, 7, {30990, 16, 16, kCursorPalette, kMeasureTiles}},
    tagCURSOR_RES{476, 6, 6, {476, 16, 16, kCursorPalette, kZoomInTiles}},
    tagCURSOR_RES{477, 6, 6, {477, 16, 16, kCursorPalette, kZoomOutTiles}},
    tagCURSOR_RES{164, 0, 0, {164, 16, 16, kCursorPalette, kDragNoneTiles}},
    tagCURSOR_RES{165, 0, 0, {165, 16, 16, kCursorPalette, kDragDropTiles}},
    tagCURSOR_RES{166, 0, 0, {166, 16, 16, kCursorPalette, kDragRefusedTiles}},
    tagCURSOR_RES{319, 5, 9, {319, 16, 16, kCursorPalette, kCheckBoxTiles}},
};

}  // namespace

std::span<const tagCURSOR_RES> GetProgramCursors()
{
    return kCursors;
}
