#include <QFile>
#include <QRegularExpression>

#include <filesystem>
#include <fstream>

#include "GdiTestSupport.h"

namespace {

// Pages of a PDF file: its page objects, "/Type /Page" but not "/Type /Pages".
int CountPdfPages(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF")) return -1;
    return static_cast<int>(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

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
    font.CreatePointFont(120, "Arial", &dc);
    dc.SelectObject(&font);
    dc.TextOut(700, 700, "台積電 2330");
    CCanvas picture(20, 20, RGB(0, 0, 255));
    EXPECT_TRUE(dc.BitBlt(700, 1500, 400, 400, &picture.dc(), 0, 0, SRCCOPY) ||
                dc.StretchBlt(700, 1500, 400, 400, &picture.dc(), 0, 0, 20, 20, SRCCOPY));
    EXPECT_GT(dc.EndPage(), 0);
    EXPECT_GT(dc.EndDoc(), 0);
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
    EXPECT_EQ(margin.cx, 354);
    EXPECT_EQ(margin.cy, 236);
    CFont font;
    font.CreatePointFont(90, "Arial", &dc);
    LOGFONT lf{};
    font.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -75);  // 9 points at 600 dpi
}

}  // namespace
