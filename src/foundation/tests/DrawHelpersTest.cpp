/*
 * Draws with each helper on a small in-memory canvas and checks the pixels, mostly by exact
 * position or count. The exclusive-or figures are drawn twice, since the second drawing must undo
 * the first. Several tests also check what a helper leaves behind in the device context: pen, font
 * and modes are restored, while the watermark's colours stay set. The watermark takes its look
 * from a provider registered globally, which the test must withdraw again.
 */
#include "foundation/DrawHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/ChartLookProvider.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/tests/GdiTestSupport.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A picture with something in it, so that an exclusive-or figure changes more than white.
void Stripes(CCanvas& canvas, int w, int h)
{
    // Stripes 2 pixels wide start every 4 pixels, so the original background shows between them.
    for (int x = 0; x < w; x += 4)
        canvas.dc().FillSolidRect(x, 0, 2, h, RGB(x % 256, 80, 160));
}

TEST(DrawHelpers, RubberBandsDrawnTwiceLeaveThePictureAsItWas)
{
    using Draw = std::function<void(CDC*)>;
    const std::pair<const char*, Draw> drawers[] = {
        {"square", [](CDC* pDC) { DrawXorSquare(pDC, 20, 20); }},
        {"frame", [](CDC* pDC) { DrawXorFrame(pDC, 5, 6, 50, 40); }},
        {"rect", [](CDC* pDC) { DrawXorRect(pDC, 3, 3, 45, 30, RGB(0, 255, 0), PS_DOT, 1); }},
        {"line", [](CDC* pDC) { DrawXorLine(pDC, 2, 50, 58, 7, RGB(255, 0, 255), PS_SOLID, 3); }},
    };
    for (const auto& [name, draw] : drawers) {
        CCanvas canvas(60, 60);
        Stripes(canvas, 60, 60);
        CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
        // A pen of the test's own is selected so that the check below can tell a restored pen from
        // a default one.
        CPen* pOld = canvas.dc().SelectObject(&pen);
        // The copy has pixels of its own and keeps the state before drawing while the canvas
        // changes.
        const QImage before = canvas.image().copy();
        draw(&canvas.dc());
        // Without this check a helper that draws nothing would pass the comparison after the
        // second call.
        EXPECT_FALSE(SameBytes(before, canvas.image())) << name;
        EXPECT_EQ(canvas.dc().GetROP2(), R2_COPYPEN) << name;
        EXPECT_EQ(canvas.dc().GetCurrentPen(), &pen) << name;
        draw(&canvas.dc());
        EXPECT_TRUE(SameBytes(before, canvas.image())) << name;
        // The pen is a local object, so it is deselected before it is destroyed.
        canvas.dc().SelectObject(pOld);
    }
}

TEST(DrawHelpers, XorSquareIsSevenRowsOfSixPixels)
{
    CCanvas canvas(40, 40);
    DrawXorSquare(&canvas.dc(), 20, 20);
    // The right and bottom edges are exclusive: columns 17 to 22 and rows 17 to 23, which gives 6
    // * 7 = 42 pixels.
    EXPECT_EQ(canvas.InkBox(), CRect(17, 17, 23, 24));
    EXPECT_EQ(canvas.Count(kBlack), 42);  // white exclusive-or white
}

TEST(DrawHelpers, DottedLinesSetEveryStepthPixelFromTheLowerEnd)
{
    CCanvas canvas(20, 20);
    // The ends are given in reverse, yet counting starts at the lower one: 0, 3, 6 and 9 are set,
    // and 10 is not.
    DrawDottedLine(&canvas.dc(), 10, 2, 0, 3, TRUE, kBlack);  // x from 0 to 10
    DrawDottedLine(&canvas.dc(), 15, 4, 13, 4, FALSE, kBlack);  // y from 4 to 13
    DrawDottedLine(&canvas.dc(), 0, 18, 19, 0, TRUE, kBlack);  // no step: nothing, and no endless loop
    for (int x : {0, 3, 6, 9})
        EXPECT_EQ(canvas.At(x, 2), kBlack) << x;
    for (int y : {4, 8, 12})
        EXPECT_EQ(canvas.At(15, y), kBlack) << y;
    // Four pixels from the horizontal line and three from the vertical one; the line with step 0
    // adds none.
    EXPECT_EQ(canvas.Count(kBlack), 7);
}

TEST(DrawHelpers, RectFrameOutlineAndFill)
{
    CCanvas outline(20, 20);
    DrawRectFrame(&outline.dc(), 2, 3, 12, 10, FALSE);
    EXPECT_EQ(outline.InkBox(), CRect(2, 3, 12, 10));
    // The outline covers columns 2 to 11 and rows 3 to 9: two full rows of 10, and two sides of 5
    // without the corners already counted.
    EXPECT_EQ(outline.Count(kBlack), 2 * 10 + 2 * 5);
    CCanvas filled(20, 20);
    DrawRectFrame(&filled.dc(), 2, 3, 12, 10, TRUE);
    EXPECT_EQ(filled.InkBox(), CRect(2, 3, 13, 10));  // the right column is filled too
    // Filling reaches one column further than the outline, so columns 2 to 12 over 7 rows give 77
    // pixels.
    EXPECT_EQ(filled.Count(kBlack), 11 * 7);
}

TEST(DrawHelpers, PlusAndMinusBoxStrokes)
{
    struct Case { BOOL withVertical; BOOL outlineOnly; };
    for (const Case c : {Case{TRUE, TRUE}, Case{FALSE, TRUE}, Case{TRUE, FALSE}, Case{FALSE, FALSE}}) {
        CCanvas canvas(20, 20);
        CPen red(PS_SOLID, 1, RGB(255, 0, 0));
        CPen* pOld = canvas.dc().SelectObject(&red);
        DrawPlusMinusBox(&canvas.dc(), 0, 0, 11, 11, c.withVertical, c.outlineOnly);
        canvas.dc().SelectObject(pOld);
        const std::string label = std::to_string(c.withVertical) + std::to_string(c.outlineOnly);
        // The box of width 11 has half 5: strokes at row and column 5, from 1 to 9.
        for (int i = 1; i <= 9; ++i)
            EXPECT_EQ(canvas.At(i, 5), RGB(255, 0, 0)) << label << " x " << i;
        for (int i = 2; i <= 8; ++i) {
            // Row 5 belongs to the horizontal stroke and is red in all four cases, so it tells
            // nothing about the vertical one.
            if (i != 5) {
                EXPECT_EQ(canvas.At(5, i) == RGB(255, 0, 0), c.withVertical == TRUE) << label << " y " << i;
            }
        }
        EXPECT_EQ(canvas.At(0, 0) == RGB(255, 0, 0), c.outlineOnly == TRUE) << label;  // a frame's corner
    }
}

// Supplies fixed colours, entry 0 for the background and any other for the text, so that the
// caption's pixels can be told apart from the white canvas.
class CTestLook : public CChartLookProvider {
public:
    CTestLook() { m_font.CreatePointFont(120, "細明體"); }
    COLORREF GetChartColor(int entry) const override { return entry == 0 ? RGB(0, 0, 96) : RGB(255, 255, 0); }
    // The method is const but must return a pointer to a mutable font, hence the cast.
    CFont* GetChartFont() const override { return const_cast<CFont*>(&m_font); }

private:
    CFont m_font;
};

TEST(DrawHelpers, WatermarkStandsTwoPixelsAboveTheBottomInTheChartsLook)
{
    CCanvas canvas(200, 100);
    DrawWatermark(&canvas.dc(), 10, 80);  // no provider: nothing
    EXPECT_EQ(canvas.Count(kWhite), 200 * 100);

    CTestLook look;
    SetChartLookProvider(&look);
    CFont* pFont = canvas.dc().GetCurrentFont();
    const int mode = canvas.dc().GetBkMode();
    DrawWatermark(&canvas.dc(), 10, 80);
    // Withdrawn before look goes out of scope, so that no later drawing reaches a destroyed
    // provider.
    SetChartLookProvider(nullptr);

    CFont* pOld = canvas.dc().SelectObject(look.GetChartFont());
    // The height depends on the font in use, so the expected rows are measured with the caption's
    // own font rather than written as numbers.
    const int height = canvas.dc().GetTextExtent("飛").cy;
    canvas.dc().SelectObject(pOld);
    // The caption's background cell: rows 80 - height - 2 up to 78, from x 11.
    const auto background = [&](int x, int y) { return canvas.At(x, y) == RGB(0, 0, 96); };
    EXPECT_TRUE(background(11, 80 - height - 2));
    EXPECT_TRUE(background(11, 77));
    // Counts background pixels outside the cell; rows 78 and 79 must stay free, which is the gap
    // of two pixels above the bottom.
    EXPECT_EQ(canvas.CountIf([&](int x, int y) { return background(x, y) && (y >= 78 || y < 78 - height || x < 11); }),
              0);
    // How many pixels the glyphs cover depends on the font, so only their presence is checked.
    EXPECT_GT(canvas.Count(RGB(255, 255, 0)), 0);
    EXPECT_EQ(canvas.dc().GetCurrentFont(), pFont);
    EXPECT_EQ(canvas.dc().GetBkMode(), mode);
    EXPECT_EQ(canvas.dc().GetTextColor(), RGB(255, 255, 0));  // the colours stay set
    EXPECT_EQ(canvas.dc().GetBkColor(), RGB(0, 0, 96));
}

}  // namespace
