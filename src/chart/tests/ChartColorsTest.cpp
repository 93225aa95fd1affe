/*
 * Reads chart colours through the global colour scheme, first with the print colours switched on
 * and off, then after a direct edit of one scheme entry. Both tests share g_ColorFontSchemes, so
 * each starts from SetBuiltIn, and the second calls it again at its end to drop its edit.
 */
#include "chart/ChartColors.h"

#include <gtest/gtest.h>

#include "foundation/ChartLookProvider.h"
#include "settings/ColorEntries.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"

namespace {

TEST(ChartColors, ThePrintSchemeComesAndGoesWithAllFortyScreenEntriesBack)
{
    g_ColorFontSchemes.SetBuiltIn();
    for (int i = 0; i < kSchemeColors; ++i)
        EXPECT_EQ(ChartColor(i), GetColorEntries()[i].crScreen) << i;

    ResetChartColors(TRUE);
    for (int i = 0; i < kSchemeColors; ++i) {
        const COLORREF c = ChartColor(i);
        // Two list entries keep dark greys in print; the others become pure black or white.
        if (i == CLR_LIST_BACK2) {
            EXPECT_EQ(c, RGB(28, 28, 28));
        } else if (i == CLR_LIST_LINE) {
            EXPECT_EQ(c, RGB(48, 48, 48));
        } else {
            EXPECT_TRUE(c == RGB(0, 0, 0) || c == RGB(255, 255, 255)) << i;
        }
    }
    EXPECT_EQ(ChartColor(CLR_CHART_BACK), RGB(255, 255, 255));
    EXPECT_EQ(SeriesColor(15), RGB(0, 0, 0));

    ResetChartColors(FALSE);
    for (int i = 0; i < kSchemeColors; ++i)
        EXPECT_EQ(ChartColor(i), SchemeColors()[i]) << i;
    EXPECT_EQ(SeriesColor(0), GetColorEntries()[CLR_INDICATOR_LINE1].crScreen);
    // kSchemeColors is one past the last entry, and an index out of range reads as black.
    EXPECT_EQ(ChartColor(kSchemeColors), RGB(0, 0, 0));
}

TEST(ChartColors, AChangedScreenSchemeShowsAtTheNextReadAndInTheWatermarksLook)
{
    g_ColorFontSchemes.SetBuiltIn();
    // No reset call follows this edit, so the next read must see it unaided.
    g_ColorFontSchemes.GetCurrent().crColors[CLR_UP_BAR] = RGB(1, 2, 3);
    EXPECT_EQ(ChartColor(CLR_UP_BAR), RGB(1, 2, 3));

    const CChartLookProvider* look = GetChartLookProvider();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->GetChartColor(CLR_UP_BAR), RGB(1, 2, 3));
    EXPECT_EQ(look->GetChartFont(), &ChartTextFont());
    g_ColorFontSchemes.SetBuiltIn();
}

}  // namespace
