#include "chart/ChartColors.h"

#include "chart/ChartLook.h"
#include "settings/ColorFontSchemes.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Black on white, but for the second list background and the list lines, which stay grey.
constexpr COLORREF kPrintScheme[kSchemeColors] = {
    kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack,                   // 0-7
    kWhite, RGB(28, 28, 28), kBlack, kBlack, kBlack, RGB(48, 48, 48), kBlack, kBlack,  // 8-15
    kBlack, kBlack, kBlack, kWhite, kWhite, kBlack, kBlack, kBlack,                   // 16-23
    kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack,                   // 24-31
    kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack,                   // 32-39
};

bool g_bPrintScheme = false;
bool g_bWhiteBackground = false;

CChartLook g_ChartLook;

// The charts' look is there for the watermark from the start of the run.
[[maybe_unused]] const bool g_bLookInstalled = (SetChartLookProvider(&g_ChartLook), true);

}  // namespace

COLORREF ChartColor(int entry)
{
    if (entry < 0 || entry >= kSchemeColors)
        return kBlack;
    if (entry == 0 && g_bWhiteBackground)
        return kWhite;
    return g_bPrintScheme ? kPrintScheme[entry] : SchemeColors()[entry];
}

COLORREF SeriesColor(int k)
{
    return ChartColor(CLR_INDICATOR_LINE1 + k);
}

void ResetChartColors(BOOL bPrint)
{
    g_bPrintScheme = bPrint != FALSE;
}

void SetWhiteChartBackground(BOOL bWhite)
{
    g_bWhiteBackground = bWhite != FALSE;
}

const COLORREF* PrintSchemeColors()
{
    return kPrintScheme;
}
