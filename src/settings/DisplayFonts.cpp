/*
 * Tests font descriptions and rebuilds the global display fonts from them.
 */
#include "settings/DisplayFonts.h"

#include <algorithm>
#include <cstring>

CFont g_DisplayFonts[kWorkingFonts];

namespace {

constexpr LONG kLargestSize = 1000;

bool IsFlag(BYTE b)
{
    return b <= 1;
}

bool IsSize(LONG size)
{
    return size >= -kLargestSize && size <= kLargestSize;
}

}  // namespace

bool CanCreateFont(const LOGFONT& lf)
{
    // A name that fills all the bytes without a terminator is refused, as is an empty one.
    const char* end = static_cast<const char*>(std::memchr(lf.lfFaceName, 0, LF_FACESIZE));
    return end != nullptr && end != lf.lfFaceName && lf.lfWeight >= 0 && lf.lfWeight <= 1000
        && IsSize(lf.lfHeight) && IsSize(lf.lfWidth)
        && IsFlag(lf.lfItalic) && IsFlag(lf.lfUnderline) && IsFlag(lf.lfStrikeOut);
}

bool CreateDisplayFonts(const LOGFONT (&fonts)[kWorkingFonts])
{
    // All are tested before the first old font is deleted.
    if (!std::all_of(std::begin(fonts), std::end(fonts), CanCreateFont))
        return false;
    for (int i = 0; i < kWorkingFonts; ++i) {
        // The CFont objects are reused, so references from ChartTextFont and QuoteFont stay valid.
        g_DisplayFonts[i].DeleteObject();
        g_DisplayFonts[i].CreateFontIndirect(&fonts[i]);
    }
    return true;
}
