// The application's shared 16-pixel image list (bitmap 141): one cell per image, transparent
// where no colour is named (the list masks magenta). Cells no window draws yet stay blank; those in
// use are drawn here, at their numbers. The program's bitmaps also hold the buttons' pictures
// (res/WidgetPictures.h) and the assistant sprite's (res/SpritePictures.h).
#include <array>

#include "res/ProgramResources.h"
#include "res/SpritePictures.h"
#include "res/WidgetPictures.h"

namespace {

constexpr int kCell = 16;
constexpr int kCellCount = 91;
constexpr int kFirstMarkCell = 81;  // the marker icon of user mark n is cell 80 + n
constexpr int kLockEndCell = 40;    // an end of a chart's locked display range
constexpr int kMineSwitchCell = 61; // the main chart's information-mine switch
constexpr int kMarkedBarCell = 76;  // under a chart's marked bar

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
constexpr int kMarketTypeCell = 26;
constexpr int kOtherTypeCell = 27;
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

constexpr auto kCells = [] {
    std::array<const char*, kCellCount> cells{};
    cells.fill(kBlankCell.data());
    for (size_t i = 0; i < kMarkCells.size(); ++i)
        cells[kFirstMarkCell + i] = kMarkCells[i];
    cells[kBlockCell] = kBlockArt;
    cells[kMarketTypeCell] = kMarketTypeArt;
    cells[kOtherTypeCell] = kOtherTypeArt;
    cells[kLockEndCell] = kLockEnd;
    cells[kMineSwitchCell] = kMineSwitch;
    cells[kMarkedBarCell] = kMarkedBar;
    return cells;
}();

constexpr auto kBitmaps = std::to_array<tagBITMAP_RES>({
    {141, kCell, kCell,
     "RE03030 OF08020 YD0B000 G20A040 C10A0B0 B2050D0 P8040C0 KE050A0 N906030 A707070 WFFFFFF", kCells},
    kButtonOkBitmap,
    kButtonCancelBitmap,
    kSortArrowsBitmap,
    kSpriteBitmaps[0], kSpriteBitmaps[1], kSpriteBitmaps[2], kSpriteBitmaps[3], kSpriteBitmaps[4], kSpriteBitmaps[5],
    kSpriteBitmaps[6], kSpriteBitmaps[7], kSpriteBitmaps[8], kSpriteBitmaps[9], kSpriteBitmaps[10],
});

}  // namespace

std::span<const tagBITMAP_RES> GetProgramBitmaps()
{
    return kBitmaps;
}
