/*
 * Edits copies of the current colours, fonts and line width, so nothing outside changes until
 * Store. Store compares each group with the live values, writes back those that differ and marks
 * them in the caller's change record. Load must run first, or Store would compare the empty
 * defaults.
 */
#include "settings/LookPageModel.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/base/CodePage.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

namespace {

constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

}  // namespace

void CLookPageModel::Load()
{
    std::copy_n(SchemeColors(), kSchemeColors, m_colors);
    std::copy_n(g_ColorFontSchemes.GetFonts(), kWorkingFonts, m_fonts);
    m_nLineWidth = GetOptionInt(EOption::DefaultLineWidth);
}

bool CLookPageModel::SetFont(int font, const LOGFONT& lf)
{
    if (!CanCreateFont(lf))
        return false;
    m_fonts[font] = lf;
    return true;
}

void CLookPageModel::Store(tagOPTION_CHANGES& changes)
{
    // Both calls run before the test; joined by || directly, a colour change would skip the fonts.
    const bool colors = StoreColors();
    const bool fonts = StoreFonts();
    if (colors || fonts)
        SaveColorFontSchemes();
    // Marks are added with |=, so those already in the record survive.
    changes.bColors |= colors;
    changes.bFonts |= fonts;
    if (m_nLineWidth != GetOptionInt(EOption::DefaultLineWidth)) {
        SetOptionValue(EOption::DefaultLineWidth, static_cast<float>(m_nLineWidth));
        changes.Add(EOption::DefaultLineWidth);
        changes.bColors = true;
    }
}

bool CLookPageModel::StoreColors()
{
    COLORREF* current = g_ColorFontSchemes.GetCurrent().crColors;
    if (std::equal(m_colors, m_colors + kSchemeColors, current))
        return false;
    std::copy_n(m_colors, kSchemeColors, current);
    return true;
}

bool CLookPageModel::StoreFonts()
{
    // The display fonts are made before the schemes take the new set, so a refused set is neither
    // stored nor reported as a change.
    if (std::memcmp(m_fonts, g_ColorFontSchemes.GetFonts(), sizeof m_fonts) == 0 || !CreateDisplayFonts(m_fonts))
        return false;
    for (int i = 0; i < kWorkingFonts; ++i)
        g_ColorFontSchemes.SetFont(i, m_fonts[i]);
    return true;
}

std::string DescribeFont(const LOGFONT& lf)
{
    // Adding half the divisor rounds to the nearest point: height -14 gives (1008 + 48) / 96 = 11,
    // and -12 gives 912 / 96, cut to 9.
    const int points = (std::abs(lf.lfHeight) * kPointsPerInch + kScreenDpi / 2) / kScreenDpi;
    return ReadCp950Field(lf.lfFaceName, sizeof lf.lfFaceName) + " " + std::to_string(points) + "點";
}
