// Printing the chart window: the page inside the record's margins at its ratio, on white under a
// dark screen scheme, black and white on request, the print command without the
// common-indicator bar, and the print setup command.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <string>
#include <vector>

#include "app/ChartPrintRecord.h"
#include "chart/ChartColors.h"
#include "chart/StkMainChart.h"
#include "chart/DateTimeAxis.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/dialogs/ChartPrintSetupDlg.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "platform/base/tests/TempDir.h"
#include "platform/gdi/PrinterDefaults.h"
#include "platform/res/LoadString.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PrintInfo.h"
#include "res/ChartViewDialogRes.h"
#include "settings/ColorEntries.h"

namespace {

// The page is drawn at 96 dots per inch, 25.4 mm each, so A4's 210 mm come to 793.7 pixels and its
// 297 mm to 1122.5: the 794 x 1123 page checked below.
constexpr double kPixelsPerMm = 96 / 25.4;  // the preview's page
constexpr QRgb kWhite = 0xFFFFFFu;

// The smallest rectangle of the page's pixels that are not white.
QRect InkBox(const QImage& page)
{
    // Starts as a null rectangle, which a union ignores, so the first inked pixel becomes the box
    // and later ones stretch it. A blank page or a null image comes back empty. The mask drops the
    // alpha byte before comparing.
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((page.pixel(x, y) & 0xFFFFFFu) != kWhite)
                box |= QRect(x, y, 1, 1);
    return box;
}

// SetUp blackens the scheme's chart background, so white paper has to come from the printing
// itself. The record, the printer defaults and the scheme outlive one print, which is why each
// test starts from reset ones.
class StkChartViewPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetRecordingUiSink().Clear();
        CPrinterDefaults::Reset();
        // The colour scheme is global: the old background is kept here for TearDown to put back,
        // or later tests would draw on black.
        m_screenBack = g_ColorFontSchemes.GetCurrent().crColors[CLR_CHART_BACK];
        g_ColorFontSchemes.GetCurrent().crColors[CLR_CHART_BACK] = RGB(0, 0, 0);
        CStkChartView& view = m_window.View();
        Rebuild(view, "MA;MACD", 2);
        view.SetViewStock(MakeStk("2330"));
        view.m_pMainChart->SetHisData(DayBars(60));
        view.m_pXAxis->SetRangeF(0, 64);
        view.m_pMainChart->AutoScale(TRUE);
    }
    void TearDown() override
    {
        // A hook set by a test captures that test's locals by reference, so it must not outlive
        // the test.
        CDialog::SetModalHook({});
        g_ColorFontSchemes.GetCurrent().crColors[CLR_CHART_BACK] = m_screenBack;
        CPrinterDefaults::Reset();
        GetRecordingUiSink().Clear();
    }
    // Renders through the preview path, with no printer or file. The checks are EXPECT because
    // ASSERT cannot leave a function that returns a value. With no page it returns a null image,
    // which InkBox also finds empty, so the page count of 1 is what tells a blank page from a
    // missing one.
    QImage PrintedPage()
    {
        CPrintInfo info;
        info.m_bPreview = TRUE;
        EXPECT_TRUE(m_window.View().OnPreparePrinting(&info));
        std::vector<QImage> pages;
        EXPECT_EQ(m_window.View().RenderPreviewPages(info, pages), 1);
        return pages.empty() ? QImage() : pages.front();
    }
    // A reference into the world's settings: assigning to it changes what the next print reads.
    tagCHART_PRINT& Record() { return m_world.Settings().ChartPrint; }

    // Declared before the window, so it is built first and destroyed last.
    CViewTestWorld m_world;
    CChartWindow m_window{700, 400};
    COLORREF m_screenBack = 0;
};

TEST_F(StkChartViewPrintTest, ThePageHoldsTheWindowInsideTheMarginsAtTheRatioOnWhite)
{
    // Shapes of 1.75 and 3 to 1, neither of them the record's 1.333, so a page that kept the
    // window's own shape would miss the expected edges.
    for (const CSize& window : {CSize(700, 400), CSize(900, 300)}) {
        SCOPED_TRACE(window.cx);
        m_window.View().MoveWindow(0, 0, window.cx, window.cy);
        PumpUiEvents();
        const QImage page = PrintedPage();
        ASSERT_EQ(page.size(), QSize(794, 1123));  // A4
        page.save(QString::fromStdString(m_window.Grab("printed-window")).replace(".png", "-page.png"));
        // The window's client maps onto 185 x 185 / 1.333 mm from 15 mm in and 10 mm down,
        // whatever the window's shape: the charts' frames show where.
        const CStkChartView& view = m_window.View();
        const CRect client = view.m_rcClient;
        const CRect first = view.m_charts.front()->GetRect();
        const CRect last = view.m_charts.back()->GetRect();
        // Each axis is scaled on its own: the middle of the client lands at 15 + 92.5 = 107.5 mm
        // across and at 10 + 69.4 = 79.4 mm down.
        const auto mmX = [&](int x) { return 15 + 185.0 * x / client.Width(); };
        const auto mmY = [&](int y) { return 10 + 185.0 / 1.333 * y / client.Height(); };
        const QRect ink = InkBox(page);
        // Half a millimetre is about 1.9 pixels, room for rounding and line width. QRect's right
        // and bottom name the last pixel inside, hence the + 1 on those two edges.
        EXPECT_NEAR(ink.left() / kPixelsPerMm, mmX(first.left), 0.5);
        EXPECT_NEAR(ink.top() / kPixelsPerMm, mmY(first.top), 0.5);
        EXPECT_NEAR((ink.right() + 1) / kPixelsPerMm, mmX(first.right), 0.5);
        EXPECT_NEAR((ink.bottom() + 1) / kPixelsPerMm, mmY(last.bottom), 0.5);
        // The black screen background prints white.
        const QRect plot(QPoint(static_cast<int>(mmX(first.left + first.Width() / 4) * kPixelsPerMm),
                                static_cast<int>(mmY(first.top + first.Height() / 4) * kPixelsPerMm)),
                         QSize(ink.width() / 4, ink.height() / 8));
        int white = 0;
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x)
                white += (page.pixel(x, y) & 0xFFFFFFu) == kWhite;
        // Lines may cross the sample, so a fifth of it may be inked; a background left black would
        // leave hardly any white.
        EXPECT_GT(white, plot.width() * plot.height() * 8 / 10);
    }
    // Printing must leave the scheme's black background and the printing flag as they were.
    EXPECT_EQ(ChartColor(CLR_CHART_BACK), RGB(0, 0, 0));
    EXPECT_FALSE(CStkChartView::s_bPrinting);
}

TEST_F(StkChartViewPrintTest, BlackAndWhitePrintsInThePrintSchemeAndTheScreenColoursComeBack)
{
    Record().bMonochrome = 1;
    // Read before printing, to show afterwards that the print scheme did not stay in force.
    const COLORREF series = SeriesColor(0);
    const QImage page = PrintedPage();
    EXPECT_EQ(CPrinterDefaults::Get().dmColor, DMCOLOR_MONOCHROME);
    // A pixel counts as coloured when its red, green and blue differ, so greys from smoothed edges
    // pass. A blank page would pass too, which is why ink is asked for below.
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            coloured += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
        }
    EXPECT_EQ(coloured, 0);
    EXPECT_FALSE(InkBox(page).isEmpty());
    EXPECT_EQ(SeriesColor(0), series);
    // Back to colour: the monochrome mode left in the printer defaults by the first print must not
    // stick.
    Record().bMonochrome = 0;
    PrintedPage();
    EXPECT_EQ(CPrinterDefaults::Get().dmColor, DMCOLOR_COLOR);
}

TEST_F(StkChartViewPrintTest, NoRatioOrNoWindowPrintsNothing)
{
    // One page is still expected by PrintedPage, only with nothing drawn on it.
    Record().fRatio = 0;
    EXPECT_TRUE(InkBox(PrintedPage()).isEmpty());
    // Restores the ratio, so that the second half depends on the window's zero width alone.
    Record() = CChartPrintRecord::Defaults();
    m_window.View().MoveWindow(0, 0, 0, 300);
    PumpUiEvents();
    EXPECT_TRUE(InkBox(PrintedPage()).isEmpty());
}

TEST_F(StkChartViewPrintTest, ThePrintedPdfIsOnePageOfThePrintersPaper)
{
    CTempDir dir;
    const std::string path = dir.Path() + "/chart.pdf";
    // A3 differs from the A4 page of the preview tests, so the size found must come from the
    // printer defaults.
    CPrinterDefaults::Get().dmPaperSize = 8;  // A3
    ASSERT_TRUE(m_window.View().PrintToFile(path.c_str()));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The lookahead skips the "/Pages" tree node, which would otherwise be counted as a page.
    // Latin-1 turns each byte into one character, so the binary parts do no harm to the search.
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page(?!s)")), 1);
    const QRegularExpressionMatch box =
        QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)").match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch());
    // MediaBox is in points, 72 to the inch: 297 x 420 mm make 841.9 x 1190.6.
    EXPECT_NEAR(box.captured(1).toDouble(), 297 * 72 / 25.4, 1.0);
    EXPECT_NEAR(box.captured(2).toDouble(), 420 * 72 / 25.4, 1.0);
}

TEST_F(StkChartViewPrintTest, ThePrintCommandPrintsWithoutTheCommonIndicatorBar)
{
    COptionScope bar(EOption::CommonIndicatorBar, 1.0f);
    CStkChartView& view = m_window.View();
    view.RecalcLayout();
    // Without a visible bar at the start, finding it gone during the print would prove nothing.
    ASSERT_GT(view.m_rcIndiBar.Height(), 0);
    bool asked = false;
    // Runs while the command has its file dialog open, the moment at which the bar must be hidden
    // and the printing flag set. Rejecting the chooser then cancels the print.
    CDialog::SetModalHook([&](CDialog& d) {
        ASSERT_NE(dynamic_cast<CFileDialog*>(&d), nullptr);
        asked = true;
        EXPECT_FALSE(IsOptionOn(EOption::CommonIndicatorBar));
        EXPECT_LE(view.m_rcIndiBar.Height(), 0);
        EXPECT_TRUE(CStkChartView::s_bPrinting);
        static_cast<CCommonDialog&>(d).GetChooser()->reject();
    });
    view.SendMessage(WM_COMMAND, ID_FILE_PRINT);
    // The checks in the hook are skipped if no dialog opens, so its run is checked too.
    EXPECT_TRUE(asked);
    EXPECT_FALSE(CStkChartView::s_bPrinting);
    // The flag is down as soon as the command returns; the bar is looked for after the pending
    // events have run.
    PumpUiEvents();
    EXPECT_TRUE(IsOptionOn(EOption::CommonIndicatorBar));
    EXPECT_GT(view.m_rcIndiBar.Height(), 0);
}

TEST_F(StkChartViewPrintTest, ThePrintSetupWarnsOfColourPrintingOnADarkBackground)
{
    struct Case {
        const char* name;
        bool monochrome;
        int button;
        int left;
        bool warned;
    };
    // Each case types a left margin of 20. OK stores it, while Cancel keeps the default 15 and
    // gives no warning even though colour stays chosen.
    const Case cases[] = {
        {"colour", false, IDOK, 20, true},
        {"black and white", true, IDOK, 20, false},
        {"cancelled", false, IDCANCEL, 15, false},
    };
    const std::string warning = LoadString(64323);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetRecordingUiSink().Clear();
        // The click on the monochrome box toggles it, so each case has to start from the default
        // record, not from the one before.
        Record() = CChartPrintRecord::Defaults();
        CDialog::SetModalHook([&](CDialog& d) {
            ASSERT_NE(dynamic_cast<CChartPrintSetupDlg*>(&d), nullptr);
            d.SetDlgItemText(IDC_PRINT_LEFT, "20");
            if (c.monochrome)
                d.GetDlgItem(IDC_PRINT_MONOCHROME)->SendMessage(BM_CLICK);
            d.GetDlgItem(c.button)->SendMessage(BM_CLICK);
        });
        m_window.View().SendMessage(WM_COMMAND, ID_CHART_PRINT_SETUP);
        EXPECT_EQ(Record().nLeftMargin, c.left);
        // The texts of all recorded calls are compared, so a second or unrelated message fails the
        // case as well.
        std::vector<std::string> texts;
        for (const auto& call : GetRecordingUiSink().Calls())
            texts.push_back(call.text);
        EXPECT_EQ(texts, c.warned ? std::vector<std::string>{warning} : std::vector<std::string>{});
    }
}

}  // namespace
