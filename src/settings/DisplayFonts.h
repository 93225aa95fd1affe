// The four display fonts made from the working fonts of the colour and font schemes: built at
// start-up (LoadColorFontSchemes) and made again when the look page changes the fonts.
// User-interface thread only.
#pragma once

#include "platform/gdi/Font.h"
#include "settings/ColorFontSchemes.h"

extern CFont g_DisplayFonts[kWorkingFonts];

inline CFont& ChartTextFont()
{
    return g_DisplayFonts[FONT_CHART_TEXT];
}
inline CFont& QuoteFont()
{
    return g_DisplayFonts[FONT_QUOTE];
}

// A face name of 1 to 31 bytes, a weight of 0 to 1000, a size within 1000 pixels and 0/1 flags.
bool CanCreateFont(const LOGFONT& lf);
// All four or none: false, leaving the fonts as they were, when one cannot be created.
bool CreateDisplayFonts(const LOGFONT (&fonts)[kWorkingFonts]);
