// The application's shared 16-pixel image list (bitmap 141): one cell per image, transparent
// where no colour is named (the list masks magenta). Cells no window draws yet stay blank; those in
// use are drawn here, at their numbers. The program's bitmaps also hold the buttons' pictures
// (res/WidgetPictures.h, res/ReplayPictures.h), the assistant sprite's (res/SpritePictures.h) and the formula drawings'
// (res/FormulaArt.h).
#include <array>
#include <utility>
#include <vector>

#include "res/BackTestPictures.h"
#include "res/CommentaryPictures.h"
#include "res/FormulaArt.h"
#include "res/GannPictures.h"
#include "res/InvestPictures.h"
#include "res/MarkArt.h"
#include "res/ProgramResources.h"
#include "res/QuoteListPictures.h"
#include "res/PlayerPictures.h"
#include "res/ReplayPictures.h"
#include "res/FramePictures.h"
#include "res/ShellPictures.h"
#include "res/SpritePictures.h"
#include "res/ToolBoxPictures.h"
#include "res/WidgetPictures.h"

namespace {

// Builds the table of the program's bitmaps as constant data and hands it out through one
// function. Drawings of 16 x 16 characters, from here and from the included headers, are placed by
// cell number in an array of pointers whose unclaimed cells share one blank drawing. That array
// becomes the tiles of bitmap 141, whose palette gives the letters their colours. The table puts
// this bitmap first, then the finished records of the other headers, and the function at the end
// returns a view of it. Nothing has to be run or loaded before that call.
constexpr int kCell = 16;
// The marks end the list: ten of them from cell 81 reach cell 90, the last index of 91 cells. An
// eleventh mark needs a larger count here, or the store into kCells no longer compiles.
constexpr int kCellCount = 91;
constexpr int kFirstMarkCell = 81;  // the marker icon of user mark n is cell 80 + n
constexpr int kLockEndCell = 40;    // an end of a chart's locked display range
constexpr int kMineSwitchCell = 61; // the main chart's information-mine switch
constexpr int kMarkedBarCell = 76;  // under a chart's marked bar
constexpr int kCopyTextCell = 46;   // the information panel's commentary copy icon

// Makes the drawing of an empty cell in a loop instead of 16 typed rows. The array has one element
// more than the 256 pixels; the braces set it to zero and the loop stops before it, so data() is a
// terminated string like the literals. It is a namespace-scope constant because kCells stores its
// address, which must be fixed at compile time and stay valid.
constexpr auto kBlankCell = [] {
    std::array<char, kCell * kCell + 1> cell{};
    for (int i = 0; i < kCell * kCell; ++i)
        cell[static_cast<size_t>(i)] = '.';
    return cell;
}();

// User marks 1 to 10: a numbered badge in the mark's colour.
constexpr std::array<const char*, 10> kMarkCells{
    // Mark 1.
    "................"
    "..RRRRRRRRRRRR.."
    ".RRRRRRRRRRRRRR."
    ".RRRRRRWWRRRRRR."
    ".RRRRRRWWRRRRRR."
    ".RRRRWWWWRRRRRR."
    ".RRRRWWWWRRRRRR."
    ".RRRRRRWWRRRRRR."
    ".RRRRRRWWRRRRRR."
    ".RRRRRRWWRRRRRR."
    ".RRRRRRWWRRRRRR."
    ".RRRRWWWWWWRRRR."
    ".RRRRWWWWWWRRRR."
    ".RRRRRRRRRRRRRR."
    "..RRRRRRRRRRRR.."
    "................",
    // Mark 2.
    "................"
    "..OOOOOOOOOOOO.."
    ".OOOOOOOOOOOOOO."
    ".OOOOWWWWWWOOOO."
    ".OOOOWWWWWWOOOO."
    ".OOOOOOOOWWOOOO."
    ".OOOOOOOOWWOOOO."
    ".OOOOWWWWWWOOOO."
    ".OOOOWWWWWWOOOO."
    ".OOOOWWOOOOOOOO."
    ".OOOOWWOOOOOOOO."
    ".OOOOWWWWWWOOOO."
    ".OOOOWWWWWWOOOO."
    ".OOOOOOOOOOOOOO."
    "..OOOOOOOOOOOO.."
    "................",
    // Mark 3.
    "................"
    "..YYYYYYYYYYYY.."
    ".YYYYYYYYYYYYYY."
    ".YYYYWWWWWWYYYY."
    ".YYYYWWWWWWYYYY."
    ".YYYYYYYYWWYYYY."
    ".YYYYYYYYWWYYYY."
    ".YYYYWWWWWWYYYY."
    ".YYYYWWWWWWYYYY."
    ".YYYYYYYYWWYYYY."
    ".YYYYYYYYWWYYYY."
    ".YYYYWWWWWWYYYY."
    ".YYYYWWWWWWYYYY."
    ".YYYYYYYYYYYYYY."
    "..YYYYYYYYYYYY.."
    "................",
    // Mark 4.
    "................"
    "..GGGGGGGGGGGG.."
    ".GGGGGGGGGGGGGG."
    ".GGGGWWGGWWGGGG."
    ".GGGGWWGGWWGGGG."
    ".GGGGWWGGWWGGGG."
    ".GGGGWWGGWWGGGG."
    ".GGGGWWWWWWGGGG."
    ".GGGGWWWWWWGGGG."
    ".GGGGGGGGWWGGGG."
    ".GGGGGGGGWWGGGG."
    ".GGGGGGGGWWGGGG."
    ".GGGGGGGGWWGGGG."
    ".GGGGGGGGGGGGGG."
    "..GGGGGGGGGGGG.."
    "................",
    // Mark 5.
    "................"
    "..CCCCCCCCCCCC.."
    ".CCCCCCCCCCCCCC."
    ".CCCCWWWWWWCCCC."
    ".CCCCWWWWWWCCCC."
    ".CCCCWWCCCCCCCC."
    ".CCCCWWCCCCCCCC."
    ".CCCCWWWWWWCCCC."
    ".CCCCWWWWWWCCCC."
    ".CCCCCCCCWWCCCC."
    ".CCCCCCCCWWCCCC."
    ".CCCCWWWWWWCCCC."
    ".CCCCWWWWWWCCCC."
    ".CCCCCCCCCCCCCC."
    "..CCCCCCCCCCCC.."
    "................",
    // Mark 6.
    "................"
    "..BBBBBBBBBBBB.."
    ".BBBBBBBBBBBBBB."
    ".BBBBWWWWWWBBBB."
    ".BBBBWWWWWWBBBB."
    ".BBBBWWBBBBBBBB."
    ".BBBBWWBBBBBBBB."
    ".BBBBWWWWWWBBBB."
    ".BBBBWWWWWWBBBB."
    ".BBBBWWBBWWBBBB."
    ".BBBBWWBBWWBBBB."
    ".BBBBWWWWWWBBBB."
    ".BBBBWWWWWWBBBB."
    ".BBBBBBBBBBBBBB."
    "..BBBBBBBBBBBB.."
    "................",
    // Mark 7.
    "................"
    "..PPPPPPPPPPPP.."
    ".PPPPPPPPPPPPPP."
    ".PPPPWWWWWWPPPP."
    ".PPPPWWWWWWPPPP."
    ".PPPPPPPPWWPPPP."
    ".PPPPPPPPWWPPPP."
    ".PPPPPPWWPPPPPP."
    ".PPPPPPWWPPPPPP."
    ".PPPPPPWWPPPPPP."
    ".PPPPPPWWPPPPPP."
    ".PPPPPPWWPPPPPP."
    ".PPPPPPWWPPPPPP."
    ".PPPPPPPPPPPPPP."
    "..PPPPPPPPPPPP.."
    "................",
    // Mark 8.
    "................"
    "..KKKKKKKKKKKK.."
    ".KKKKKKKKKKKKKK."
    ".KKKKWWWWWWKKKK."
    ".KKKKWWWWWWKKKK."
    ".KKKKWWKKWWKKKK."
    ".KKKKWWKKWWKKKK."
    ".KKKKWWWWWWKKKK."
    ".KKKKWWWWWWKKKK."
    ".KKKKWWKKWWKKKK."
    ".KKKKWWKKWWKKKK."
    ".KKKKWWWWWWKKKK."
    ".KKKKWWWWWWKKKK."
    ".KKKKKKKKKKKKKK."
    "..KKKKKKKKKKKK.."
    "................",
    // Mark 9.
    "................"
    "..NNNNNNNNNNNN.."
    ".NNNNNNNNNNNNNN."
    ".NNNNWWWWWWNNNN."
    ".NNNNWWWWWWNNNN."
    ".NNNNWWNNWWNNNN."
    ".NNNNWWNNWWNNNN."
    ".NNNNWWWWWWNNNN."
    ".NNNNWWWWWWNNNN."
    ".NNNNNNNNWWNNNN."
    ".NNNNNNNNWWNNNN."
    ".NNNNWWWWWWNNNN."
    ".NNNNWWWWWWNNNN."
    ".NNNNNNNNNNNNNN."
    "..NNNNNNNNNNNN.."
    "................",
    // Mark 10.
    "................"
    "..AAAAAAAAAAAA.."
    ".AAAAAAAAAAAAAA."
    ".AAAAAAAAAAAAAA."
    ".AAAAAAAAAAAAAA."
    ".AAAAWAAWWWAAAA."
    ".AAAWWAAWAWAAAA."
    ".AAAAWAAWAWAAAA."
    ".AAAAWAAWAWAAAA."
    ".AAAWWWAWWWAAAA."
    ".AAAAAAAAAAAAAA."
    ".AAAAAAAAAAAAAA."
    ".AAAAAAAAAAAAAA."
    ".AAAAAAAAAAAAAA."
    "..AAAAAAAAAAAA.."
    "................",

};

// A blue diamond with a white spark: the information-mine switch.
constexpr const char* kMineSwitch =
    "................"
    ".......BB......."
    "......BBBB......"
    ".....BBWWBB....."
    "....BBBWWBBB...."
    "...BBBBWWBBBB..."
    "..BBBWWWWWWBBB.."
    ".BBBBWWWWWWBBBB."
    ".BBBBBBWWBBBBBB."
    "..BBBBBWWBBBBB.."
    "...BBBBBBBBBB..."
    "....BBBBBBBB...."
    ".....BBBBBB....."
    "......BBBB......"
    ".......BB......."
    "................";

// A red arrow pointing up at the marked bar.
constexpr const char* kMarkedBar =
    "................"
    ".......RR......."
    "......RRRR......"
    ".....RRRRRR....."
    "....RRRRRRRR...."
    "...RRRRRRRRRR..."
    "..RRRRRRRRRRRR.."
    "......RRRR......"
    "......RRRR......"
    "......RRRR......"
    "......RRRR......"
    "......RRRR......"
    "......RRRR......"
    "......RRRR......"
    "................"
    "................";

// The block trees' pictures: a block (a list sheet), a market's classification (a yellow folder)
// and every other category (a green folder).
constexpr int kBlockCell = 1;
// This folder and the next differ in outline and fill only, so the two categories are told apart
// by colour, not by shape.
constexpr int kMarketTypeCell = 26;
constexpr int kOtherTypeCell = 27;
// The 16 rows join into one string of 256 characters, row r and column c at r * 16 + c: the first
// A, in row 3 and column 4, is character 52. A plain pointer carries no length, so the compiler
// does not notice a missing character, and all pixels after it move. W is painted white while a
// dot lets the background through, so the sheet stays white on any background.
constexpr const char* kBlockArt =
    "................"
    "..KKKKKKKKKKK..."
    "..KWWWWWWWWWK..."
    "..KWAAWAAAAWK..."
    "..KWWWWWWWWWK..."
    "..KWAAWAAAAWK..."
    "..KWWWWWWWWWK..."
    "..KWAAWAAAAWK..."
    "..KWWWWWWWWWK..."
    "..KWAAWAAAAWK..."
    "..KWWWWWWWWWK..."
    "..KWAAWAAAAWK..."
    "..KWWWWWWWWWK..."
    "..KKKKKKKKKKK..."
    "................"
    "................";
// The outline letter N is the palette's brown 906030 and the fill Y its D0B000. The folder covers
// rows 2 to 12, which leaves two empty rows above it and three below.
constexpr const char* kMarketTypeArt =
    "................"
    "................"
    ".NNNNN.........."
    "NYYYYYN........."
    "NYYYYYNNNNNNNNN."
    "NYYYYYYYYYYYYYN."
    "NYYYYYYYYYYYYYN."
    "NYYYYYYYYYYYYYN."
    "NYYYYYYYYYYYYYN."
    "NYYYYYYYYYYYYYN."
    "NYYYYYYYYYYYYYN."
    "NYYYYYYYYYYYYYN."
    "NNNNNNNNNNNNNNN."
    "................"
    "................"
    "................";
// Same silhouette as kMarketTypeArt, pixel for pixel, with N replaced by K and Y by G. A change to
// the shape belongs in both, or the folders no longer line up in a tree.
constexpr const char* kOtherTypeArt =
    "................"
    "................"
    ".KKKKK.........."
    "KGGGGGK........."
    "KGGGGGKKKKKKKKK."
    "KGGGGGGGGGGGGGK."
    "KGGGGGGGGGGGGGK."
    "KGGGGGGGGGGGGGK."
    "KGGGGGGGGGGGGGK."
    "KGGGGGGGGGGGGGK."
    "KGGGGGGGGGGGGGK."
    "KGGGGGGGGGGGGGK."
    "KKKKKKKKKKKKKKK."
    "................"
    "................"
    "................";
// A yellow pin pointing down at the bar where a locked range ends.
constexpr const char* kLockEnd =
    "................"
    ".....YYYYYY....."
    "....YYYYYYYY...."
    "....YYAAAAYY...."
    "....YYA..AYY...."
    "....YYA..AYY...."
    "....YYYYYYYY...."
    "....YYYYYYYY...."
    ".....YYYYYY....."
    "......YYYY......"
    ".......YY......."
    ".......YY......."
    ".......YY......."
    ".......YY......."
    "................"
    "................";

// Two sheets, one over the other: copy the page's text.
constexpr const char* kCopyText =
    "................"
    ".AAAAAAAA......."
    ".AWWWWWWA......."
    ".AWDDDDWA......."
    ".AWWWWWWA......."
    ".AWDDAAAAAAAA..."
    ".AWWWAWWWWWWA..."
    ".AWDDAWBBBBWA..."
    ".AWWWAWWWWWWA..."
    ".AAAAAWBBBBWA..."
    ".....AWWWWWWA..."
    ".....AWBBBWWA..."
    ".....AWWWWWWA..."
    ".....AAAAAAAA..."
    "................"
    "................";

// The formula library's pictures: an indicator (a chart page), an indicator over the main chart,
// a screening condition (a funnel), a trading system (buy and sell arrows), a candle pattern, a
// built-in function, a formula group (a blue folder), a formula type (a drawer), a combined
// condition (two rings), the formula tree's root (a tree), the fundamental conditions (a coin), the
// combined conditions (a folder of rings), the patterns (a chart of candles) and a pattern (a wave).
constexpr int kIndicatorCell = 2;
// These numbers are indexes into kCells, so each must stay below kCellCount and differ from the
// number of every other picture. Cells 2 to 7 form one run; the formula pictures after them are
// scattered between cells that belong to other windows.
constexpr int kOverlayCell = 3;
constexpr int kExplorationCell = 4;
constexpr int kTradeSystemCell = 5;
constexpr int kCandlePatternCell = 6;
constexpr int kFunctionCell = 7;
constexpr int kGroupCell = 18;
constexpr int kTypeCell = 19;
constexpr int kCombinedCell = 22;
constexpr int kRootCell = 29;
constexpr int kFundamentalsCell = 45;
constexpr int kCombinedRootCell = 49;
// The two pattern cells sit just below the run of the user marks, which begins at 81, so this pair
// cannot grow far upwards without meeting them.
constexpr int kPatternRootCell = 78;
constexpr int kPatternCell = 79;
// The blue curve and the red bars lie on a white page inside a dark frame. The D of the frame is
// 303030, the darkest colour of the palette; there is no black entry.
constexpr const char* kIndicatorArt =
    "................"
    ".DDDDDDDDDDDDDD."
    ".DWWWWWWWWWWWWD."
    ".DWWWWWWWWWWBWD."
    ".DWWWWWWWWWBWWD."
    ".DWWWWWWWWBWWWD."
    ".DWWBWWWWBWWWWD."
    ".DWBWBWWBWWWWWD."
    ".DWBWWBBWWWWWWD."
    ".DBWWWWWWWWWWWD."
    ".DWWWWWWWWWWWWD."
    ".DWWRRWWWWRRWWD."
    ".DWWRRWRRWRRWWD."
    ".DWWRRWRRWRRWWD."
    ".DDDDDDDDDDDDDD."
    "................";
// No W is used, so the candles and the curve stand directly on the background, unlike the white
// page of kIndicatorArt. The Y pixels replace R pixels where the curve crosses the red candle, as
// in row 6, RYR: a pixel holds one letter, so what lies on top is decided in the drawing.
constexpr const char* kOverlayArt =
    "................"
    "..........YY...."
    ".....R...Y..Y..."
    "....RRR.Y....Y.."
    "....RRRY.......Y"
    "....RRY........."
    "....RYR....G...."
    "...YRRR...GGG..."
    "..Y.RRR...GGG..."
    ".Y...R....GGG..."
    "Y.........GGG..."
    "...........G...."
    "................"
    ".DDDDDDDDDDDDDD."
    "................"
    "................";
// The funnel narrows by one pixel on each side per row until its neck is four wide at row 7. The
// two red rows under it are what passes through.
constexpr const char* kExplorationArt =
    "................"
    ".CCCCCCCCCCCCCC."
    ".CWWWWWWWWWWWWC."
    "..CWWWWWWWWWWC.."
    "...CWWWWWWWWC..."
    "....CWWWWWWC...."
    ".....CWWWWC....."
    "......CWWC......"
    "......CWWC......"
    "......CWWC......"
    "......CWWC......"
    "......CWWC......"
    "......CCCC......"
    ".......RR......."
    ".......RR......."
    "................";
// Red points up and green points down, and the green arrow starts lower, so the two stay distinct
// even where the colours are hard to tell apart.
constexpr const char* kTradeSystemArt =
    "................"
    "....R..........."
    "...RRR.........."
    "..RRRRR........."
    ".RRRRRRR........"
    "....R..........."
    "....R......G...."
    "....R......G...."
    "....R......G...."
    "....R......G...."
    "....R...GGGGGGG."
    ".........GGGGG.."
    "..........GGG..."
    "...........G...."
    "................"
    "................";
// The three candles are staggered in height and colour; the purple frame below them sets this
// picture apart from the candles of kOverlayArt, which stand over a plain line.
constexpr const char* kCandlePatternArt =
    "................"
    "...R............"
    "..RRR......Y...."
    "..RRR.....YYY..."
    "..RRR.....YYY..."
    "..RRR..G..YYY..."
    "...R..GGG.YYY..."
    "......GGG..Y...."
    "......GGG......."
    "......GGG......."
    ".......G........"
    "................"
    ".PPPPPPPPPPPPPP."
    ".P............P."
    ".PPPPPPPPPPPPPP."
    "................";
constexpr const char* kFunctionArt =
    "................"
    "..DDDDDDDDDDD..."
    "..DWWWWWWWWWD..."
    "..DWWWWPPPWWD..."
    "..DWWWPWWWWWD..."
    "..DWWWPWWWWWD..."
    "..DWWPPPPWWWD..."
    "..DWWWPWWWWWD..."
    "..DWWWPWWWWWD..."
    "..DWWWPWWWWWD..."
    "..DWWWPWWWWWD..."
    "..DWWPWWWWWWD..."
    "..DWWWWWWWWWD..."
    "..DDDDDDDDDDD..."
    "................"
    "................";
// An open folder: the C area is its back, and the white front leans to the right by moving its
// edge from row to row. The shape itself differs from the closed folders of the block trees.
constexpr const char* kGroupArt =
    "................"
    "................"
    ".BBBBB.........."
    "BCCCCCB........."
    "BCCCCCBBBBBBBB.."
    "BCCCCCCCCCCCCB.."
    "BCCBBBBBBBBBBBBB"
    "BCBWWWWWWWWWWWB."
    "BCBWWWWWWWWWWWB."
    "BBWWWWWWWWWWWB.."
    "BBWWWWWWWWWWWB.."
    "BWWWWWWWWWWWB..."
    "BBBBBBBBBBBBB..."
    "................"
    "................"
    "................";
// The three drawers share their dividing lines, at rows 1, 5, 9 and 13, so each drawer takes four
// rows including the line above it.
constexpr const char* kTypeArt =
    "................"
    ".NNNNNNNNNNNNNN."
    ".NOOOOOOOOOOOON."
    ".NOOOOWWWWOOOON."
    ".NOOOOOOOOOOOON."
    ".NNNNNNNNNNNNNN."
    ".NOOOOOOOOOOOON."
    ".NOOOOWWWWOOOON."
    ".NOOOOOOOOOOOON."
    ".NNNNNNNNNNNNNN."
    ".NOOOOOOOOOOOON."
    ".NOOOOWWWWOOOON."
    ".NOOOOOOOOOOOON."
    ".NNNNNNNNNNNNNN."
    "................"
    "................";
// The ring colours O and B return in kCombinedRootArt only in part: there the left ring is R,
// because O already outlines that folder.
constexpr const char* kCombinedArt =
    "................"
    "................"
    "...OOOO..BBBB..."
    "..O....OB....B.."
    ".O....BO.O....B."
    ".O...B.O..O...B."
    ".O...B.O..O...B."
    ".O...B.O..O...B."
    ".O...B.O..O...B."
    ".O....BO.O....B."
    "..O....OB....B.."
    "...OOOO..BBBB..."
    "................"
    "................"
    "................"
    "................";
constexpr const char* kRootArt =
    "................"
    ".......GG......."
    "......GGGG......"
    ".....GGGGGG....."
    "....GGGGGGGG...."
    "......GGGG......"
    ".....GGGGGG....."
    "....GGGGGGGG...."
    "...GGGGGGGGGG..."
    "..GGGGGGGGGGGG.."
    "......NNNN......"
    "......NNNN......"
    "......NNNN......"
    "....NNNNNNNN...."
    "................"
    "................";
constexpr const char* kFundamentalsArt =
    "................"
    ".....YYYYYY....."
    "...YYYYYYYYYY..."
    "..YYYYNNNNYYYY.."
    "..YYYNYYYYYYYY.."
    ".YYYYNYYYYYYYYY."
    ".YYYYYNNNNYYYYY."
    ".YYYYYYYYYNYYYY."
    ".YYYYYYYYYNYYYY."
    ".YYYYNNNNNYYYYY."
    "..YYYYYNYYYYYY.."
    "..YYYYYYYYYYYY.."
    "...YYYYYYYYYY..."
    ".....YYYYYY....."
    "................"
    "................";
// Uses the closed folder silhouette of kMarketTypeArt, with O as outline, and draws the rings over
// the Y fill. Moving the folder's edges means changing three drawings.
constexpr const char* kCombinedRootArt =
    "................"
    "................"
    ".OOOOO.........."
    "OYYYYYO........."
    "OYYYYYOOOOOOOOO."
    "OYYYYYYYYYYYYYO."
    "OYYYRRYYYYBBYYO."
    "OYYRYYRYYBYYBYO."
    "OYYRYYRBYBYYBYO."
    "OYYRYYRYYBYYBYO."
    "OYYYRRYYYYBBYYO."
    "OYYYYYYYYYYYYYO."
    "OOOOOOOOOOOOOOO."
    "................"
    "................"
    "................";
constexpr const char* kPatternRootArt =
    "................"
    ".CCCCCCCCCCCCCC."
    ".CWWWWWWWWWWWWC."
    ".CWRWWWWWWWGWWC."
    ".CWRWWWGWWWGWWC."
    ".CWRWWGGGWWGWWC."
    ".CWRWWGGGWWWWWC."
    ".CWWWWGGGWRWWWC."
    ".CWWWWWGWWRWWWC."
    ".CWWWWWWWWRWWWC."
    ".CWWWWWWWWRWWWC."
    ".CWWWWWWWWWWWWC."
    ".CCCCCCCCCCCCCC."
    "................"
    "................"
    "................";
// The wave is drawn on the bare background above a grey line, whereas its parent picture,
// kPatternRootArt, has a framed white page.
constexpr const char* kPatternArt =
    "................"
    "................"
    "................"
    "..P............."
    ".P.P.......P...."
    ".P.P......P.P..."
    "P...P.....P.P..."
    "....P....P...P.."
    ".....P...P...P.."
    ".....P..P.....P."
    "......PP......P."
    "...............P"
    "................"
    ".AAAAAAAAAAAAAA."
    "................"
    "................";

// The block analysis's marks: a block holding a selected sample (a sheet with a red corner) and a
// sample held by a selected block (a red tick).
constexpr int kMarkedBlockCell = 68;
// The held sample's cell directly follows the marked block's, but each is assigned by its own name
// in kCells, so neither depends on the other's position.
constexpr int kHeldSampleCell = 69;
// Identical to kBlockArt except for rows 2 to 4, where a red corner of two, three and four pixels
// replaces part of the sheet. Keep the remaining rows equal, or a block seems to move when its
// mark appears.
constexpr const char* kMarkedBlockArt =
    "................"
    "..KKKKKKKKKKK..."
    "..KWWWWWWWRRK..."
    "..KWAAWAARRRK..."
    "..KWWWWWRRRRK..."
    "..KWAAWAAAAWK..."
    "..KWWWWWWWWWK..."
    "..KWAAWAAAAWK..."
    "..KWWWWWWWWWK..."
    "..KWAAWAAAAWK..."
    "..KWWWWWWWWWK..."
    "..KWAAWAAAAWK..."
    "..KWWWWWWWWWK..."
    "..KKKKKKKKKKK..."
    "................"
    "................";
// Only the tick is painted; the rest is transparent, so it shows on whatever background the row
// has.
constexpr const char* kHeldSampleArt =
    "................"
    "................"
    "............RR.."
    "...........RRR.."
    "..........RRR..."
    ".........RRR...."
    "..RR....RRR....."
    "..RRR..RRR......"
    "...RRRRRR......."
    "....RRRR........"
    ".....RR........."
    "................"
    "................"
    "................"
    "................"
    "................";

// The ticker's pictures: a security (a rising chart) and a headline (a folded page).
constexpr int kTickerStockCell = 0;
constexpr int kTickerLineCell = 33;
constexpr const char* kTickerStockArt =
    "................"
    "................"
    ".A.............."
    ".A..........RR.."
    ".A.........RRR.."
    ".A........RRRR.."
    ".A.......RR.R..."
    ".A..R...RR......"
    ".A.RRR.RR......."
    ".ARR.RRR........"
    ".AR...R........."
    ".A.............."
    ".A.............."
    ".AAAAAAAAAAAAAA."
    "................"
    "................";
// The page has no outline: its edge is W against transparent pixels, so it stands out only on a
// background darker than white. The stepped upper right corner makes the fold.
constexpr const char* kTickerLineArt =
    "................"
    "..WWWWWWWWW....."
    "..WAAAAAAAWW...."
    "..WWWWWWWWWWW..."
    "..WAAAAAAAAAW..."
    "..WWWWWWWWWWW..."
    "..WAAAAAAAAAW..."
    "..WWWWWWWWWWW..."
    "..WAAAAAAAAAW..."
    "..WWWWWWWWWWW..."
    "..WAAAAAAAAAW..."
    "..WWWWWWWWWWW..."
    "..WAAAAAAWWWW..."
    "..WWWWWWWWWWW..."
    "................"
    "................";

// Collects the drawings by cell number while compiling. That makes the index checks strict: a
// number outside the 91 cells is an error in a constant expression and stops the build. A number
// used twice is not caught; the later assignment wins and the earlier picture disappears.
constexpr auto kCells = [] {
    std::array<const char*, kCellCount> cells{};
    // The braces above leave null pointers. Filling first gives every cell a readable drawing, so
    // only the cells in use need an assignment; done after the assignments, it would wipe them
    // all.
    cells.fill(kBlankCell.data());
    // Index 0 holds mark 1 and goes to cell 81, index 9 holds mark 10 and goes to cell 90. The
    // order of kMarkCells is therefore the numbering of the marks.
    for (size_t i = 0; i < kMarkCells.size(); ++i)
        cells[kFirstMarkCell + i] = kMarkCells[i];
    cells[kBlockCell] = kBlockArt;
    cells[kMarketTypeCell] = kMarketTypeArt;
    cells[kOtherTypeCell] = kOtherTypeArt;
    cells[kLockEndCell] = kLockEnd;
    cells[kCopyTextCell] = kCopyText;
    cells[kMineSwitchCell] = kMineSwitch;
    cells[kMarkedBarCell] = kMarkedBar;
    // Cell 0 is a real picture, so an image number of zero does not mean "no image" in this list.
    cells[kTickerStockCell] = kTickerStockArt;
    cells[kTickerLineCell] = kTickerLineArt;
    cells[kMarkedBlockCell] = kMarkedBlockArt;
    cells[kHeldSampleCell] = kHeldSampleArt;
    cells[kAlertImage] = framepictures::kPaneCell21;
    cells[kReceiveImage] = framepictures::kPaneCell55;
    // The receive picture takes two neighbouring cells. Only the first has a name, so moving
    // kReceiveImage moves both, and the cell after it has to be free.
    cells[kReceiveImage + 1] = framepictures::kPaneCell56;
    cells[kIdleImage] = framepictures::kPaneCell57;
    cells[kAlertImage2] = framepictures::kPaneCell58;
    // Only the first element spells std::pair: it fixes the element type of the list, and the
    // braced pairs after it convert to that type. Keep the name on whichever entry comes first.
    // The cast turns the int cell number into the array's unsigned index; a negative number would
    // become a huge one and fail to compile.
    for (const auto& [cell, art] : {std::pair{kColorKLayerCell, kColorKLayerArt}, {kTradeLayerCell, kTradeLayerArt},
                                    {kGreenArrowCell, kGreenArrowArt}, {kRedArrowCell, kRedArrowArt},
                                    {kSplitMarkCell, kSplitMarkArt}, {kSplitBackCell, kSplitBackArt}})
        cells[static_cast<size_t>(cell)] = art;
    // Takes the formula library's fourteen pictures, each number beside its own drawing, so a
    // mismatched pair is easy to spot.
    for (const auto& [cell, art] : {std::pair{kIndicatorCell, kIndicatorArt}, {kOverlayCell, kOverlayArt},
                                    {kExplorationCell, kExplorationArt}, {kTradeSystemCell, kTradeSystemArt},
                                    {kCandlePatternCell, kCandlePatternArt}, {kFunctionCell, kFunctionArt},
                                    {kGroupCell, kGroupArt}, {kTypeCell, kTypeArt}, {kCombinedCell, kCombinedArt},
                                    {kRootCell, kRootArt}, {kFundamentalsCell, kFundamentalsArt},
                                    {kCombinedRootCell, kCombinedRootArt}, {kPatternRootCell, kPatternRootArt},
                                    {kPatternCell, kPatternArt}})
        cells[static_cast<size_t>(cell)] = art;
    for (const auto& [cell, art] : {std::pair{kTradeWinCell, kTradeWinArt}, {kTradeLossCell, kTradeLossArt},
                                    {kTradeEvenCell, kTradeEvenArt}, {kAllSecuritiesCell, kAllSecuritiesArt},
                                    {kTradeOpenCell, kTradeOpenArt}})
        cells[static_cast<size_t>(cell)] = art;
    return cells;
}();

// The table's length is counted from its entries, so a bitmap is added by naming its record here,
// and one left out is absent from what GetProgramBitmaps returns. The sprite's records are listed
// one by one, so a longer kSpriteBitmaps needs more entries. In the first record, 16 x 16 is the
// size of one cell, not of all 91 together. Its K is E050A0, a pink, where the bulb's K is a dark
// grey: a drawing moved between palettes changes colour. Pure magenta, FF00FF, must stay out of
// this palette, as the list masks it.
constexpr auto kBitmaps = std::to_array<tagBITMAP_RES>({
    {141, kCell, kCell,
     "RE03030 OF08020 YD0B000 G20A040 C10A0B0 B2050D0 P8040C0 KE050A0 N906030 A707070 WFFFFFF D303030", kCells},
    kButtonOkBitmap,
    kButtonCancelBitmap,
    shellpictures::kBulbBitmap,
    shellpictures::kLogoBitmap,
    kInvestStateBitmap,
    toolboxpictures::kInvestBitmap,
    toolboxpictures::kToolsBitmap,
    kSortArrowsBitmap,
    kSortAscendingBitmap,
    kSortDescendingBitmap,
    kFormulaIconsBitmap,
    kFormulaPictureBitmap,
    kCommentaryBitmap,
    kStandardToolbarBitmap,
    kStandardHotBitmap,
    kStandardDisabledBitmap,
    kDrawToolbarBitmap,
    kPeriodToolbarBitmap,
    kPeriodDisabledBitmap,
    kTinyImagesBitmap,
    kSpriteBitmaps[0], kSpriteBitmaps[1], kSpriteBitmaps[2], kSpriteBitmaps[3], kSpriteBitmaps[4], kSpriteBitmaps[5],
    kSpriteBitmaps[6], kSpriteBitmaps[7], kSpriteBitmaps[8], kSpriteBitmaps[9], kSpriteBitmaps[10],
    replaypictures::kFastBackBitmap,
    replaypictures::kBackBitmap,
    replaypictures::kForwardBitmap,
    replaypictures::kFastForwardBitmap,
    replaypictures::kAutoOffBitmap,
    replaypictures::kAutoOnBitmap,
    playerpictures::kOpenBitmap,
    playerpictures::kPreviousBitmap,
    playerpictures::kNextBitmap,
    gannpictures::kZoomInBitmap,
    gannpictures::kZoomOutBitmap,
    gannpictures::kPanOffBitmap,
    gannpictures::kPanOnBitmap,
    gannpictures::kLinesOffBitmap,
    gannpictures::kLinesOnBitmap,
});

}  // namespace

// Gives access to the table without copying it. The array is a constant with static storage, so
// the view stays valid for the whole run, and the function can be called even while other static
// objects are being set up. The table itself is private to this source file, which makes this call
// the way in from elsewhere.
std::span<const tagBITMAP_RES> GetProgramBitmaps()
{
    return kBitmaps;
}
