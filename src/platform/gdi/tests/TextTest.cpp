/*
 * Draws and measures Chinese and Latin text on small in-memory canvases and checks the resulting
 * pixels, extents and font metrics. The tests share a fixture whose SelectFont builds a font from
 * a UTF-8 face name and selects it into a canvas's DC, so it has to run before anything is
 * measured or drawn there. Expected sizes come from GetTextExtent or GetTextMetrics on the same
 * font instead of fixed numbers, which keeps most checks independent of the installed glyph
 * shapes. The last two tests compare DrawCachedText with DrawText through the shared layout cache,
 * which they clear first because its entries outlive a single test.
 */
#include <QFontInfo>

#include "GdiTestSupport.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/FontFace.h"
#include "platform/gdi/TextLayoutCache.h"

namespace {

// Canvases start out white, so a pixel of another colour counts as drawn.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Builds the font description the way a Big5 program would: the face name goes into the fixed-size
// field in code page 950, matching the charset, while the tests themselves write it in UTF-8. The
// empty initialiser zeroes the fields that are not set here.
LOGFONT MakeLogFont(LONG height, const char* faceUtf8, LONG weight = FW_NORMAL)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = CHINESEBIG5_CHARSET;
    WriteCp950Field(lf.lfFaceName, faceUtf8);
    return lf;
}

class TextTest : public ::testing::Test {
protected:
    // The font is a fixture member so that it lives on after this returns, while the DC still
    // draws with it. There is one such member, so it is emptied before it takes the next font.
    void SelectFont(CDC& dc, LONG height, const char* face)
    {
        const LOGFONT lf = MakeLogFont(height, face);
        m_font.DeleteObject();
        m_font.CreateFontIndirect(&lf);
        dc.SelectObject(&m_font);
    }
    CFont m_font;
    CTempDir m_dir;
};

TEST_F(TextTest, DrawTextCentresChineseTextInItsRectangle)
{
    CCanvas canvas(200, 80);
    SelectFont(canvas.dc(), -16, "細明體");
    canvas.dc().SetBkMode(TRANSPARENT);
    // The rectangle is 160 by 60 pixels with its centre at (100, 40).
    CRect rect(20, 10, 180, 70);
    canvas.dc().DrawText("台積電", &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const CRect ink = canvas.InkBox();
    // The streamed Grab runs only when the check fails, as gtest evaluates the message on failure
    // alone. The assertion stops the test here because margins of an empty box would mean nothing.
    ASSERT_FALSE(ink.IsRectEmpty()) << canvas.Grab(m_dir, "centre");
    // The difference of the two margins is twice the offset of the centre, so 2 here allows one
    // pixel. Ink from x 60 to 142 leaves margins of 40 and 38, a difference of 2, and its centre
    // is 101 instead of 100.
    EXPECT_LE(std::abs((ink.left - rect.left) - (rect.right - ink.right)), 2) << canvas.Grab(m_dir, "centre");
    EXPECT_LE(std::abs((ink.top - rect.top) - (rect.bottom - ink.bottom)), 2) << canvas.Grab(m_dir, "centre");
    // Within one pixel of the centre of the rectangle.
    EXPECT_LE(std::abs(ink.CenterPoint().x - rect.CenterPoint().x), 1);
    EXPECT_LE(std::abs(ink.CenterPoint().y - rect.CenterPoint().y), 1);
}

TEST_F(TextTest, TextExtentOfChineseTextGrowsWithItsLength)
{
    CCanvas canvas(10, 10);
    SelectFont(canvas.dc(), -12, "新細明體");
    // Each text begins with the one before it, so the width must grow strictly from step to step.
    // Starting from 0 also requires the first character to have a width.
    const std::string texts[] = {"台", "台積", "台積電", "台積電漲停", "台積電漲停板，成交量放大"};
    int previous = 0;
    for (const std::string& text : texts) {
        const CSize extent = canvas.dc().GetTextExtent(text);
        EXPECT_GT(extent.cx, previous) << text;
        EXPECT_GT(extent.cy, 0);
        previous = extent.cx;
    }
    EXPECT_EQ(canvas.dc().GetTextExtent("").cx, 0);
}

TEST_F(TextTest, FacesMapToInstalledFamiliesAndMetricsFollowTheHeight)
{
    struct Case {
        const char* face;
        const char* family;
    };
    // Three of the Windows faces map to the serif family and one to the sans family. The two
    // spellings of Arial check that the lookup ignores case.
    const Case cases[] = {{"細明體", "Noto Serif CJK TC"}, {"新細明體", "Noto Serif CJK TC"},
                          {"標楷體", "Noto Serif CJK TC"}, {"微軟正黑體", "Noto Sans CJK TC"},
                          {"Arial", "DejaVu Sans"},        {"arial", "DejaVu Sans"}};
    for (const Case& c : cases) {
        CFont font;
        const LOGFONT lf = MakeLogFont(-12, c.face);
        font.CreateFontIndirect(&lf);
        // QFontInfo tells the family that was really matched, not the one asked for, so this check
        // needs the Noto and DejaVu fonts on the machine.
        const QString family = QFontInfo(font.GetFace()->Font()).family();
        // Just the two Arial rows can be skipped here; the Chinese faces must match their family
        // exactly.
        if (QString(c.family) == "DejaVu Sans" && family.startsWith("Liberation")) continue;  // metric twin installed
        EXPECT_EQ(family.toStdString(), c.family) << c.face;
    }

    LOGFONT gui{};
    CFont::FromHandle(GetStockObject(DEFAULT_GUI_FONT))->GetLogFont(&gui);
    EXPECT_EQ(ReadCp950Field(gui.lfFaceName), "新細明體");
    EXPECT_EQ(gui.lfHeight, -12);

    CCanvas canvas(10, 10);
    // For -16 the cell height less the internal leading must be 16, whatever leading the font adds
    // on top. The last check ties GetTextExtent to the same cell height, which other tests rely on
    // when they count lines.
    for (LONG height : {-12, -16, -24}) {
        SelectFont(canvas.dc(), height, "細明體");
        TEXTMETRIC tm{};
        ASSERT_TRUE(canvas.dc().GetTextMetrics(&tm));
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -height);  // a negative height is the character height
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
        EXPECT_EQ(tm.tmExternalLeading, 0);
        EXPECT_GT(tm.tmMaxCharWidth, tm.tmAveCharWidth);
        EXPECT_EQ(canvas.dc().GetTextExtent("台").cy, tm.tmHeight);
    }
    SelectFont(canvas.dc(), 20, "Arial");  // a positive height is the cell height
    TEXTMETRIC tm{};
    canvas.dc().GetTextMetrics(&tm);
    // Asked for a cell of 20, the font may come out up to two pixels smaller but never taller.
    EXPECT_LE(tm.tmHeight, 20);
    EXPECT_GE(tm.tmHeight, 18);
}

TEST_F(TextTest, CalcRectMeasuresWithoutDrawing)
{
    CCanvas canvas(100, 100);
    SelectFont(canvas.dc(), -12, "細明體");
    const CSize one = canvas.dc().GetTextExtent("成交量");
    // The rectangle starts empty at (10, 10); DT_CALCRECT keeps that corner and moves the right
    // and bottom edges. The first line, with three characters against two, sets the width.
    CRect rect(10, 10, 10, 10);
    const int height = canvas.dc().DrawText("成交量\n委買", &rect, DT_CALCRECT);
    EXPECT_EQ(height, 2 * one.cy);
    EXPECT_EQ(rect, CRect(10, 10, 10 + one.cx, 10 + 2 * one.cy));
    // All 10,000 pixels are still white, so measuring drew nothing.
    EXPECT_EQ(canvas.Count(kWhite), 100 * 100);
}

TEST_F(TextTest, WordBreakAndEllipsisKeepLinesInsideTheRectangle)
{
    CCanvas canvas(300, 200);
    SelectFont(canvas.dc(), -12, "細明體");
    const CSize ch = canvas.dc().GetTextExtent("量");
    CRect narrow(0, 0, ch.cx * 4, 200);
    // DT_CALCRECT overwrites the rectangle it is given, so a copy is measured and the original
    // stays for the comparison.
    CRect measured = narrow;
    const int height = canvas.dc().DrawText("台積電漲停板成交量放大", &measured, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(height, 3 * ch.cy);  // 11 characters, 4 to a line
    EXPECT_LE(measured.Width(), narrow.Width());

    // Two pixels of slack let "alpha beta" fit on the first line, while "gamma" has to break to a
    // second one. Its lines are expected to be as high as those of the Chinese text, since the
    // font is the same.
    CRect words(0, 0, canvas.dc().GetTextExtent("alpha beta").cx + 2, 200);
    EXPECT_EQ(canvas.dc().DrawText("alpha beta gamma", &words, DT_WORDBREAK | DT_CALCRECT), 2 * ch.cy);

    canvas.dc().SetBkMode(TRANSPARENT);
    // Six characters go into a cell three characters wide, so the end must give way to the
    // ellipsis. The two calls above merely measured, so the ink box holds this text alone.
    CRect cell(10, 100, 10 + ch.cx * 3, 100 + ch.cy);
    canvas.dc().DrawText("台積電漲停板", &cell, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    const CRect ink = canvas.InkBox();
    EXPECT_GE(ink.left, cell.left);
    EXPECT_LE(ink.right, cell.right);
}

TEST_F(TextTest, AmpersandUnderlinesTheNextCharacterUnlessNoPrefix)
{
    CCanvas prefixed(120, 30), plain(120, 30);
    for (CCanvas* c : {&prefixed, &plain}) {
        SelectFont(c->dc(), -12, "Arial");
        c->dc().SetBkMode(TRANSPARENT);
    }
    // Both texts start at the same point, so the two canvases should differ just by the underline.
    CRect r1(2, 2, 118, 28), r2 = r1;
    prefixed.dc().DrawText("&File", &r1, DT_SINGLELINE);
    plain.dc().DrawText("File", &r2, DT_SINGLELINE | DT_NOPREFIX);
    TEXTMETRIC tm{};
    prefixed.dc().GetTextMetrics(&tm);
    // The text's top is 2, so with an ascent of 11 the first row below the baseline is 13 and the
    // row looked at is 14.
    const int underline = 2 + tm.tmAscent + 1;
    // Counts the pixels of one row that are not white. The rows of the two canvases are compared
    // with each other, so ink that the letters themselves leave there does not count as an
    // underline.
    const auto inkOnRow = [](const CCanvas& c, int y) {
        return c.CountIf([&](int x, int row) { return row == y && c.At(x, row) != kWhite; });
    };
    EXPECT_GT(inkOnRow(prefixed, underline), inkOnRow(plain, underline)) << prefixed.Grab(m_dir, "prefix");
    EXPECT_EQ(prefixed.dc().GetTextExtent("File").cx, plain.dc().GetTextExtent("File").cx);

    CRect r3(2, 2, 118, 28);
    CCanvas doubled(120, 30);
    SelectFont(doubled.dc(), -12, "Arial");
    // A doubled ampersand stands for one literal ampersand, so the measured width is that of three
    // characters, not four. GetTextExtent knows no prefixes and takes "A&B" as it stands.
    const int h = doubled.dc().DrawText("A&&B", &r3, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(r3.Width(), doubled.dc().GetTextExtent("A&B").cx);
    EXPECT_EQ(h, tm.tmHeight);
}

TEST_F(TextTest, TextOutAlignsAndFillsItsBackgroundWhenOpaque)
{
    CCanvas canvas(200, 60);
    SelectFont(canvas.dc(), -16, "細明體");
    const CSize extent = canvas.dc().GetTextExtent("成交");
    canvas.dc().SetBkColor(RGB(0, 0, 255));
    // With this alignment (150, 50) is the lower right corner of the text cell instead of its
    // upper left one.
    canvas.dc().SetTextAlign(TA_RIGHT | TA_BOTTOM);
    EXPECT_TRUE(canvas.dc().TextOut(150, 50, "成交"));
    // The background mode is left as the canvas has it, and the check needs it to be opaque: the
    // filled cell then makes the ink box exactly as large as the extent. Right and bottom are
    // exclusive, so the last filled pixel is (149, 49).
    EXPECT_EQ(canvas.InkBox(), CRect(150 - extent.cx, 50 - extent.cy, 150, 50));
    EXPECT_EQ(canvas.At(150 - extent.cx, 50 - extent.cy), RGB(0, 0, 255));

    CCanvas clipped(200, 60);
    SelectFont(clipped.dc(), -16, "細明體");
    clipped.dc().SetBkColor(RGB(255, 255, 0));
    // The box is 30 by 20 pixels. Five characters of a 16-pixel font starting at x 12 would run
    // far past its right edge at 40, so the ink box equals the box only if the fill covers all of
    // it and the clipping cuts the rest.
    const RECT box{10, 10, 40, 30};
    clipped.dc().ExtTextOut(12, 12, ETO_OPAQUE | ETO_CLIPPED, &box, "台積電漲停");
    EXPECT_EQ(clipped.InkBox(), CRect(box));
}

}  // namespace

// The cached drawing of a text must give exactly what DrawText draws, whatever the format.
TEST_F(TextTest, CachedTextDrawsTheSamePixelsAsDrawText)
{
    struct Case {
        const char* name;
        const char* text;
        UINT format;
        int bkMode;
        CRect rect;
    };
    // Each row stresses one part of the layout. In "overflow", for example, 15 characters of a
    // 14-pixel font, about 210 pixels, meet a rectangle 55 wide.
    const Case cases[] = {
        {"left", "台積電 2330", DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, TRANSPARENT, CRect(3, 4, 120, 24)},
        {"right", "1,234.50", DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX, TRANSPARENT, CRect(10, 30, 150, 50)},
        {"centre", "漲停", DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX, TRANSPARENT, CRect(0, 60, 100, 90)},
        {"opaque", "-0.35", DT_SINGLELINE | DT_RIGHT, OPAQUE, CRect(20, 100, 140, 118)},
        {"overflow", "成交量放大成交量放大成交量放大", DT_SINGLELINE | DT_NOPREFIX, TRANSPARENT, CRect(5, 120, 60, 136)},
        {"ellipsis", "台積電漲停板成交量", DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, TRANSPARENT, CRect(5, 140, 70, 156)},
        {"lines", "委買\n委賣 alpha beta", DT_WORDBREAK, TRANSPARENT, CRect(80, 120, 150, 190)},
        {"prefix", "&File 檔案", DT_SINGLELINE, TRANSPARENT, CRect(0, 170, 90, 190)},
    };
    // An entry left by an earlier test could otherwise serve the first cached drawing, and the
    // layout path would go untested.
    CTextLayoutCache::Shared().Clear();
    for (const Case& c : cases) {
        CCanvas plain(200, 200);
        CCanvas laid(200, 200);    // the first cached drawing lays the text out
        CCanvas cached(200, 200);  // the second takes it from the cache
        // The three contexts must agree in font, mode and colours, or the image comparison would
        // show those differences instead of the cache's.
        for (CCanvas* canvas : {&plain, &laid, &cached}) {
            SelectFont(canvas->dc(), -14, "細明體");
            canvas->dc().SetBkMode(c.bkMode);
            canvas->dc().SetBkColor(RGB(255, 255, 0));
            canvas->dc().SetTextColor(RGB(200, 0, 0));
        }
        CRect a = c.rect;
        CRect b = c.rect;
        const int drawn = plain.dc().DrawText(c.text, &a, c.format);
        EXPECT_EQ(laid.dc().DrawCachedText(c.text, &b, c.format), drawn) << c.name;
        EXPECT_EQ(cached.dc().DrawCachedText(c.text, &b, c.format), drawn) << c.name;
        // Whole images are compared, so ink outside the rectangle or a different background fill
        // fails as well.
        EXPECT_EQ(laid.image(), plain.image()) << c.name << " " << plain.Grab(m_dir, c.name) << " "
                                               << laid.Grab(m_dir, std::string(c.name) + "-laid");
        EXPECT_EQ(cached.image(), plain.image()) << c.name << " " << cached.Grab(m_dir, std::string(c.name) + "-cached");
    }
}

TEST_F(TextTest, CachedTextFollowsTheColourAndFontOfTheContext)
{
    CCanvas canvas(120, 30);
    CTextLayoutCache::Shared().Clear();
    SelectFont(canvas.dc(), -14, "細明體");
    canvas.dc().SetBkMode(TRANSPARENT);
    CRect rect(0, 0, 120, 30);
    canvas.dc().SetTextColor(RGB(255, 0, 0));
    canvas.dc().DrawCachedText("123.45", &rect, DT_SINGLELINE | DT_VCENTER);
    EXPECT_EQ(CTextLayoutCache::Shared().GetCount(), 1u);
    const int red = canvas.Count(RGB(255, 0, 0));
    EXPECT_GT(red, 0);
    // The same text in another colour comes from the same entry.
    canvas.dc().SetTextColor(RGB(0, 0, 255));
    canvas.dc().DrawCachedText("123.45", &rect, DT_SINGLELINE | DT_VCENTER);
    EXPECT_EQ(CTextLayoutCache::Shared().GetCount(), 1u);
    // The canvas is not cleared in between: blue is drawn over red. Equal counts and no red left
    // show that both drawings cover the same pixels.
    EXPECT_EQ(canvas.Count(RGB(0, 0, 255)), red);
    EXPECT_EQ(canvas.Count(RGB(255, 0, 0)), 0);
    // Another font of the same height is another entry, drawn in that font.
    const LOGFONT bold = MakeLogFont(-14, "細明體", FW_BOLD);
    // Declared before the two canvases, so it is destroyed after them and outlives their use of
    // it.
    CFont boldFont;
    boldFont.CreateFontIndirect(&bold);
    CCanvas cached(120, 30);
    CCanvas plain(120, 30);
    for (CCanvas* c : {&cached, &plain}) {
        c->dc().SelectObject(&boldFont);
        c->dc().SetBkMode(TRANSPARENT);
    }
    cached.dc().DrawCachedText("123.45", &rect, DT_SINGLELINE | DT_VCENTER);
    plain.dc().DrawText("123.45", &rect, DT_SINGLELINE | DT_VCENTER);
    // Text, format, rectangle and height are the same as before; the weight alone must lead to a
    // second entry.
    EXPECT_EQ(CTextLayoutCache::Shared().GetCount(), 2u);
    EXPECT_EQ(cached.image(), plain.image());
    CTextLayoutCache::Shared().Clear();
    EXPECT_EQ(CTextLayoutCache::Shared().GetCount(), 0u);
}
