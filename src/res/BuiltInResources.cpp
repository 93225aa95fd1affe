// The program's built-in resource module: the string table, the bitmaps and the icons, with the
// dialog templates. The program's menus, accelerators, toolbars, bitmaps and cursors join these tables.
#include <array>

#include "platform/res/ResModule.h"
#include "res/ProgramResources.h"
#include "res/WidgetPictures.h"

namespace {

// The program icon: rising and falling candles on a dark blue tile.
constexpr const char* kAppIconTile =
    "..BBBBBBBBBBBB.."
    ".BBBBBBBBBBBBBB."
    "BBBBBBBBBBBBBBBB"
    "BBBBBBBBBBBRBBBB"
    "BBBBBBBBBBRRRBBB"
    "BBBBBBGBBBRRRBBB"
    "BBBBBGGGBBRRRBBB"
    "BBBBBGGGBBRRRBBB"
    "BBRBBGGGBBBRBBBB"
    "BRRRBGGGBBBBBBBB"
    "BRRRBBGBBBBBBBBB"
    "BRRRBBBBBBBBBBBB"
    "BBRBBBBBBBBBBBBB"
    "BYYYYYYYYYYYYYYB"
    ".BBBBBBBBBBBBBB."
    "..BBBBBBBBBBBB..";
constexpr std::array<const char*, 1> kAppIconTiles{kAppIconTile};

// The two pictures of the information panel's switch box: pointing left (on) and right (off).
constexpr std::array<const char*, 1> kBoxOnTiles{
    "......K.."
    ".....KK.."
    "....KKK.."
    "...KKKK.."
    "..KKKKK.."
    "...KKKK.."
    "....KKK.."
    ".....KK.."
    "......K.."};
constexpr std::array<const char*, 1> kBoxOffTiles{
    "..K......"
    "..KK....."
    "..KKK...."
    "..KKKK..."
    "..KKKKK.."
    "..KKKK..."
    "..KKK...."
    "..KK....."
    "..K......"};

// The ticker's settings button: a gear.
constexpr std::array<const char*, 1> kTickerOptionsTiles{
    "................"
    ".......KK......."
    "...KK.KKKK.KK..."
    "...KKKKKKKKKK..."
    "....KKKKKKKK...."
    "...KKKK..KKKK..."
    ".KKKKK....KKKKK."
    ".KKKK......KKKK."
    ".KKKK......KKKK."
    ".KKKKK....KKKKK."
    "...KKKK..KKKK..."
    "....KKKKKKKK...."
    "...KKKKKKKKKK..."
    "...KK.KKKK.KK..."
    ".......KK......."
    "................"};

// A chart window's icon: candles on a tile while its security is free, a closed padlock while
// the window is locked to its security.
constexpr std::array<const char*, 1> kChartIconTiles{
    "BBBBBBBBBBBBBBBB"
    "BBBBBBBBBBBBBBBB"
    "BBBBBBBBBBRBBBBB"
    "BBBBBBBBBRRRBBBB"
    "BBBBBGBBBRRRBBBB"
    "BBBBGGGBBRRRBBBB"
    "BBBBGGGBBRRRBBBB"
    "BBRBGGGBBBRBBBBB"
    "BRRRGGGBBBBBBBBB"
    "BRRRBGBBBBBBBBBB"
    "BRRRBBBBBBBBBBBB"
    "BBRBBBBBBBBBBBBB"
    "BBBBBBBBBBBBBBBB"
    "BYYYYYYYYYYYYYYB"
    "BBBBBBBBBBBBBBBB"
    "BBBBBBBBBBBBBBBB"};
constexpr std::array<const char*, 1> kLockedChartIconTiles{
    "................"
    ".....KKKKKK....."
    "....KK....KK...."
    "...KK......KK..."
    "...KK......KK..."
    "...KK......KK..."
    "..YYYYYYYYYYYY.."
    "..YYYYYYYYYYYY.."
    "..YYYYYKKYYYYY.."
    "..YYYYKKKKYYYY.."
    "..YYYYYKKYYYYY.."
    "..YYYYYKKYYYYY.."
    "..YYYYYKKYYYYY.."
    "..YYYYYYYYYYYY.."
    "..YYYYYYYYYYYY.."
    "................"};

// The order link's state in the trading login and the order pane: two joined plugs while it stands, two plugs
// apart while it is down.
constexpr std::array<const char*, 1> kLinkUpTiles{
    "................"
    "................"
    "................"
    "................"
    "..GG........GG.."
    ".GGGG......GGGG."
    ".GGGGGGGGGGGGGG."
    ".GGGGGGGGGGGGGG."
    ".GGGG......GGGG."
    "..GG........GG.."
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"};
constexpr std::array<const char*, 1> kLinkDownTiles{
    "................"
    "................"
    "................"
    "........R......."
    "..KK....R...KK.."
    ".KKKK..R...KKKK."
    ".KKKKK.R..KKKKK."
    ".KKKKK..R.KKKKK."
    ".KKKK...R..KKKK."
    "..KK...R....KK.."
    ".......R........"
    "................"
    "................"
    "................"
    "................"
    "................"};

// The order pane: its account buttons (a person), the check states of its order-box lists,
// and its collapse button: an arrow down to expand, up to fold.
constexpr std::array<const char*, 1> kTrustAccountTiles{
    "................"
    "......KKKK......"
    ".....KYYYYK....."
    ".....KYYYYK....."
    ".....KYYYYK....."
    "......KYYK......"
    ".......KK......."
    "....KKBBBBKK...."
    "...KBBBBBBBBK..."
    "...KBBBBBBBBK..."
    "...KBBBBBBBBK..."
    "...KBBBBBBBBK..."
    "...KKKKKKKKKK..."
    "................"
    "................"
    "................"};
constexpr std::array<const char*, 1> kTrustBoxOffTiles{
    "................"
    "................"
    "..KKKKKKKKKKKK.."
    "..K..........K.."
    "..K..........K.."
    "..K..........K.."
    "..K..........K.."
    "..K..........K.."
    "..K..........K.."
    "..K..........K.."
    "..K..........K.."
    "..K..........K.."
    "..K..........K.."
    "..KKKKKKKKKKKK.."
    "................"
    "................"};
constexpr std::array<const char*, 1> kTrustBoxOnTiles{
    "................"
    "................"
    "..KKKKKKKKKKKK.."
    "..K..........K.."
    "..K..........K.."
    "..K..........K.."
    "..K..........K.."
    "..K.......GG.K.."
    "..K.GGG..GG..K.."
    "..K...GGGG...K.."
    "..K....GG....K.."
    "..K..........K.."
    "..K..........K.."
    "..KKKKKKKKKKKK.."
    "................"
    "................"};
constexpr std::array<const char*, 1> kTrustExpandTiles{
    "................"
    "................"
    "................"
    "................"
    "..KKKKKKKKKKKK.."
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
    "................"};
constexpr std::array<const char*, 1> kTrustFoldTiles{
    "................"
    "................"
    "................"
    "................"
    "................"
    "................"
    ".......KK......."
    "......KKKK......"
    ".....KKKKKK....."
    "....KKKKKKKK...."
    "...KKKKKKKKKK..."
    "..KKKKKKKKKKKK.."
    "................"
    "................"
    "................"
    "................"};

constexpr auto kIcons = std::to_array<tagBITMAP_RES>({
    {124, 16, 16, "B1F3A6E RE03030 G20A040 YF0C020", kAppIconTiles},
    {206, 9, 9, "K404040", kBoxOnTiles},
    {207, 9, 9, "K404040", kBoxOffTiles},
    kPinnedIcon,
    kUnpinnedIcon,
    kGridUncheckedIcon,
    kGridCheckedIcon,
    {401, 16, 16, "K505868", kTickerOptionsTiles},
    {145, 16, 16, "B1F3A6E RE03030 G20A040 YF0C020", kChartIconTiles},
    {520, 16, 16, "K404040 YE0B030", kLockedChartIconTiles},
    {486, 16, 16, "G20A040", kLinkUpTiles},
    {487, 16, 16, "K606060 RE03030", kLinkDownTiles},
    {148, 16, 16, "K404040 YF0D0A0 B3060C0", kTrustAccountTiles},
    {468, 16, 16, "K404040", kTrustBoxOffTiles},
    {469, 16, 16, "K404040 G20A040", kTrustBoxOnTiles},
    {491, 16, 16, "G20A040", kLinkUpTiles},
    {492, 16, 16, "K606060 RE03030", kLinkDownTiles},
    {493, 16, 16, "K404040", kTrustExpandTiles},
    {494, 16, 16, "K404040", kTrustFoldTiles},
});

const tagRES_MODULE& ProgramModule()
{
    static const tagRES_MODULE module{"program", GetStringTable(), GetProgramMenus(), GetProgramAccelerators(), GetProgramToolbars(),
                                      GetProgramBitmaps(), kIcons, GetProgramCursors()};
    return module;
}

bool RegisterProgramResources()
{
    SetBuiltInResources(&ProgramModule());
    SetBuiltInDialogs(GetProgramDialogs());
    return true;
}

}  // namespace

// Registered before main() runs, so every program and test that links these resources finds them.
// The link keeps this object for the symbol's sake (CMakeLists.txt).
extern "C" const bool lanwisp_program_resources = RegisterProgramResources();
