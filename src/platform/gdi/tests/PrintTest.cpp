/*
 * Prints to PDF files through a CDC and checks the files, the return codes and the reported paper.
 * A job runs in a fixed order: CreatePdfPrinterDC, StartDoc, StartPage and EndPage around the
 * drawing of a page, then EndDoc or AbortDoc. Calls out of that order are expected to return
 * SP_ERROR. The finished file is read back by CountPdfPages, and the paper size comes from the
 * settings shared through CPrinterDefaults.
 */
#include <QFile>
#include <QRegularExpression>

#include <filesystem>
#include <fstream>

#include "GdiTestSupport.h"
#include "platform/gdi/PrinterDefaults.h"

namespace {

// Pages of a PDF file: its page objects, "/Type /Page" but not "/Type /Pages".
int CountPdfPages(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = file.readAll();
    // -1 stands for a file that cannot be opened or is cut off at either end, so that it cannot be
    // mistaken for a PDF with 0 pages.
    if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF")) return -1;
    return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

// The test framework builds a new fixture for each test, so a test gets its own m_dir and output
// files.
class PrintTest : public ::testing::Test {
protected:
    CTempDir m_dir;
};

TEST_F(PrintTest, APrintedPageMakesAValidOnePagePdf)
{
    const std::string path = m_dir / "page.pdf";
    CDC dc;
    ASSERT_TRUE(dc.CreatePdfPrinterDC(path));
    EXPECT_TRUE(dc.IsPrinting());
    ASSERT_GT(dc.StartDoc("報價表"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    CPen pen(PS_SOLID, 5, RGB(0, 0, 0));
    dc.SelectObject(&pen);
    dc.Rectangle(600, 600, 4000, 3000);
    dc.SetTextColor(RGB(255, 0, 0));
    CFont font;
    // The size is in tenths of a point: 120 is 12 points, which is 100 pixels at 600 dpi.
    font.CreatePointFont(120, "Arial", &dc);
    dc.SelectObject(&font);
    dc.TextOut(700, 700, "台積電 2330");
    CCanvas picture(20, 20, RGB(0, 0, 255));
    // Either call may do the job. StretchBlt runs only if BitBlt returns false for an area larger
    // than the 20 by 20 source.
    EXPECT_TRUE(dc.BitBlt(700, 1500, 400, 400, &picture.dc(), 0, 0, SRCCOPY) ||
                dc.StretchBlt(700, 1500, 400, 400, &picture.dc(), 0, 0, 20, 20, SRCCOPY));
    EXPECT_GT(dc.EndPage(), 0);
    EXPECT_GT(dc.EndDoc(), 0);
    // font and pen are declared after dc and so destroyed before it; stock objects take their
    // place so that dc does not end up holding them.
    dc.SelectStockObject(SYSTEM_FONT);
    dc.SelectStockObject(BLACK_PEN);
    EXPECT_EQ(CountPdfPages(path), 1);
}

TEST_F(PrintTest, PagesFollowStartAndEndPage)
{
    const std::string path = m_dir / "three.pdf";
    CDC dc;
    dc.CreatePdfPrinterDC(m_dir / "unused.pdf");
    DOCINFO info{sizeof(DOCINFO), "doc", path.c_str(), nullptr, 0};
    ASSERT_GT(dc.StartDoc(&info), 0);  // the job's output file wins
    EXPECT_EQ(dc.EndPage(), SP_ERROR);  // no page open
    for (int page = 0; page < 3; ++page) {
        ASSERT_GT(dc.StartPage(), 0);
        // A second StartPage while a page is open fails and must not add a page, or the count
        // below would exceed 3.
        EXPECT_EQ(dc.StartPage(), SP_ERROR);
        dc.MoveTo(0, page * 100);
        dc.LineTo(4000, page * 100);
        ASSERT_GT(dc.EndPage(), 0);
    }
    dc.LineTo(0, 0);  // between pages nothing is drawn, and nothing breaks
    ASSERT_GT(dc.EndDoc(), 0);
    EXPECT_EQ(CountPdfPages(path), 3);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "unused.pdf"));
}

TEST_F(PrintTest, AnAbortedJobLeavesAnEarlierFileWhole)
{
    const std::string path = m_dir / "aborted.pdf";
    // The temporary stream closes at the end of this statement, so the 7 bytes are on disk before
    // the job starts.
    std::ofstream(path) << "earlier";
    CDC dc;
    dc.CreatePdfPrinterDC(path);
    dc.StartDoc("x");
    dc.StartPage();
    dc.Ellipse(0, 0, 1000, 1000);
    EXPECT_GT(dc.AbortDoc(), 0);
    EXPECT_EQ(std::filesystem::file_size(path), 7u);
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_EQ(dc.EndDoc(), SP_ERROR);
}

TEST_F(PrintTest, AJobThatCannotWriteItsFileFails)
{
    CDC dc;
    dc.CreatePdfPrinterDC(m_dir / "no/such/folder.pdf");
    // The missing folder does not show here yet: StartPage is the first call to fail, so a caller
    // has to check that one as well.
    ASSERT_GT(dc.StartDoc("x"), 0);
    EXPECT_EQ(dc.StartPage(), SP_ERROR);
    EXPECT_FALSE(dc.TextOut(0, 0, "lost"));
    EXPECT_GT(dc.EndDoc(), 0);  // a job of no pages writes nothing
    EXPECT_FALSE(std::filesystem::exists(m_dir / "no"));
}

TEST_F(PrintTest, PrinterCapabilitiesAreThoseOfAnA4PageAt600Dpi)
{
    CDC dc;
    dc.CreatePdfPrinterDC(m_dir / "caps.pdf");
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 600);
    // 210 mm / 25.4 * 600 is about 4961 pixels, and 297 mm about 7016.
    EXPECT_NEAR(dc.GetDeviceCaps(HORZRES), 4961, 4);
    EXPECT_NEAR(dc.GetDeviceCaps(VERTRES), 7016, 4);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), dc.GetDeviceCaps(HORZRES));
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALHEIGHT), dc.GetDeviceCaps(VERTRES));
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 0);
    EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 210);
    EXPECT_EQ(dc.GetDeviceCaps(VERTSIZE), 297);
    EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    RECT page{0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
    dc.DPtoLP(&page);
    SIZE margin{1500, 1000};  // 15 mm by 10 mm
    dc.HIMETRICtoDP(&margin);
    // HIMETRIC units are hundredths of a millimetre: 1500 / 2540 * 600 = 354.3, and 1000 / 2540 *
    // 600 = 236.2.
    EXPECT_EQ(margin.cx, 354);
    EXPECT_EQ(margin.cy, 236);
    CFont font;
    font.CreatePointFont(90, "Arial", &dc);
    LOGFONT lf{};
    font.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -75);  // 9 points at 600 dpi
}

}  // namespace

TEST_F(PrintTest, ThePaperComesFromThePrinterSettings)
{
    struct Case {
        short code;
        short orientation;
        short width, length;  // tenths of a millimetre, for the user code
        float mmWide, mmHigh;
    };
    // Landscape swaps the sides: a user paper of 1000 by 1500 tenths becomes 150 mm wide and 100
    // mm high. Codes 42 and 0 are expected to give the same size as DMPAPER_A4.
    const Case cases[] = {
        {DMPAPER_A4, DMORIENT_PORTRAIT, 0, 0, 210, 297},
        {DMPAPER_LETTER, DMORIENT_PORTRAIT, 0, 0, 215.9f, 279.4f},
        {5, DMORIENT_PORTRAIT, 0, 0, 215.9f, 355.6f},
        {8, DMORIENT_PORTRAIT, 0, 0, 297, 420},
        {11, DMORIENT_LANDSCAPE, 0, 0, 210, 148},
        {12, DMORIENT_PORTRAIT, 0, 0, 250, 354},
        {13, DMORIENT_PORTRAIT, 0, 0, 182, 257},
        {DMPAPER_LAST, DMORIENT_PORTRAIT, 0, 0, 215.9f, 330.2f},
        {DMPAPER_USER, DMORIENT_PORTRAIT, 2100, 2970, 210, 297},
        {DMPAPER_USER, DMORIENT_LANDSCAPE, 1000, 1500, 150, 100},
        {42, DMORIENT_PORTRAIT, 0, 0, 210, 297},
        {0, DMORIENT_PORTRAIT, 0, 0, 210, 297},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Get hands out the shared settings by reference. All four fields are written on each
        // pass, so no size is left over from the case before, and CreatePdfPrinterDC picks them up
        // without being passed them.
        DEVMODE& devMode = CPrinterDefaults::Get();
        devMode.dmPaperSize = c.code;
        devMode.dmOrientation = c.orientation;
        devMode.dmPaperWidth = c.width;
        devMode.dmPaperLength = c.length;
        float wide = 0;
        float high = 0;
        CPrinterDefaults::PaperSizeMm(devMode, wide, high);
        EXPECT_FLOAT_EQ(wide, c.mmWide);
        EXPECT_FLOAT_EQ(high, c.mmHigh);
        CDC dc;
        ASSERT_TRUE(dc.CreatePdfPrinterDC(m_dir / "paper.pdf"));
        // Pixels * 25.4 / dpi gives millimetres again; the slack covers rounding to whole pixels.
        EXPECT_NEAR(dc.GetDeviceCaps(HORZRES) * 25.4 / dc.GetDeviceCaps(LOGPIXELSX), c.mmWide, 0.3);
        EXPECT_NEAR(dc.GetDeviceCaps(VERTRES) * 25.4 / dc.GetDeviceCaps(LOGPIXELSY), c.mmHigh, 0.3);
    }
    // Puts the shared settings back, so that the last case does not set the paper for later tests.
    CPrinterDefaults::Reset();
    EXPECT_EQ(CPrinterDefaults::PaperCode(210, 297), DMPAPER_A4);
    EXPECT_EQ(CPrinterDefaults::PaperCode(215.9f, 279.4f), DMPAPER_LETTER);
    // One millimetre off is no match, so the size gets the user code.
    EXPECT_EQ(CPrinterDefaults::PaperCode(211, 297), DMPAPER_USER);
}
