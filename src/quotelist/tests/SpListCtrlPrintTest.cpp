// Printing a quote list: how many pages its rows take, where the columns go on paper and what
// the footer says.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/base/Clock.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PrintInfo.h"
#include "quotelist/QuoteColumnTable.h"
#include "quotelist/tests/QuoteListTestSupport.h"

namespace {

// Mark, code, name and 最新 over a PDF printer's page.
class SpListCtrlPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuoteColumns(*host.list.CreateColumnManager());
        const std::vector<int> order = {0, 1, 2, 7};
        host.list.GetColumnManager()->SetColumnOrder(static_cast<int>(order.size()), order.data());
        host.list.ApplyColumns();
        host.list.SetCellTextCallback([](CWnd*, int row, int, std::string& text) { text = std::to_string(row); });
        ASSERT_TRUE(dc.CreatePdfPrinterDC((dir.path() + "/list.pdf").toStdString()));
        // The printable area in device pixels, later handed over as the drawing rectangle.
        page = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        // Millimetres in the order left, top, right, bottom.
        host.list.SetPrintMargins(15, 10, 10, 10);
    }
    void SetRows(int n)
    {
        StkArray stks;
        for (int i = 0; i < n; ++i) stks.push_back(MakeStk("S" + std::to_string(i)));
        host.SetRows(std::move(stks));
    }
    // The pages BeginPrinting gives.
    UINT Pages()
    {
        CPrintInfo info;
        // The page count is worked out here from the current rows, so a test calls this again
        // after each SetRows.
        host.list.BeginPrinting(&dc, &info);
        return info.GetMaxPage();
    }

    // Declared before dc and so destroyed after it: the folder is removed only when the printer
    // context is gone.
    QTemporaryDir dir;
    CQuoteListHost host;
    CDC dc;
    CRect page;
};

}  // namespace

TEST_F(SpListCtrlPrintTest, EveryPageHoldsRowsAndATinyPageStillOneRow)
{
    host.list.SetPrintOptions(SPPRINT_TITLE | SPPRINT_PAGE_NUMBER | SPPRINT_DATE);
    // GetPrintRowsPerPage is read after a BeginPrinting, because the number depends on the device,
    // the margins and the footer.
    Pages();
    const int perPage = host.list.GetPrintRowsPerPage();
    ASSERT_GT(perPage, 20);
    const struct {
        // Pages are rounded up, and an empty list still prints one. With perPage rows there is one
        // page, and one row more makes two.
        int rows;
        UINT pages;
    } cases[] = {{0, 1}, {1, 1}, {perPage, 1}, {perPage + 1, 2}, {2 * perPage, 2}, {2 * perPage + 1, 3}};
    for (const auto& c : cases) {
        SetRows(c.rows);
        EXPECT_EQ(Pages(), c.pages) << c.rows << " rows";
    }
    // Margins taller than the page.
    host.list.SetPrintMargins(15, 200, 10, 200);
    SetRows(3);
    // No height is left for rows, but each page still takes one, so three rows need three pages
    // and the division never meets a 0.
    EXPECT_EQ(Pages(), 3u);
    EXPECT_EQ(host.list.GetPrintRowsPerPage(), 1);
    host.list.EndPrinting();
}

TEST_F(SpListCtrlPrintTest, ThePaperKeepsTheScreenProportionsAndTheFooterSaysTitlePageAndDate)
{
    host.list.SetPrintOptions(SPPRINT_TITLE | SPPRINT_PAGE_NUMBER | SPPRINT_DATE);
    host.list.SetPrintTitle("數據列表-股票");
    Pages();
    const int perPage = host.list.GetPrintRowsPerPage();
    SetRows(perPage + 5);
    CPrintInfo info;
    host.list.BeginPrinting(&dc, &info);
    // Pages count from 1. Page 1 holds rows 0 to perPage - 1, so page 2 starts at row perPage with
    // the 5 that remain.
    info.m_nCurPage = 2;
    info.m_rectDraw = page;
    const tagLIST_PRINT_PAGE layout = host.list.LayoutPrintPage(dc, info);
    EXPECT_EQ(layout.nFirstRow, perPage);
    EXPECT_EQ(layout.nRowCount, 5);

    // Paper width = the page less the margins of 15 and 10 mm; each column its screen share.
    CSize left(1500, 0), right(1000, 0);
    dc.HIMETRICtoDP(&left);
    dc.HIMETRICtoDP(&right);
    const int paperLeft = page.left + left.cx;
    const int paperWidth = page.right - right.cx - paperLeft;
    ASSERT_EQ(layout.columnRights.size(), 4u);
    int screen = 0;
    for (int p = 0; p < 4; ++p) screen += host.list.GetColumnWidth(p);
    int shown = 0;
    for (int p = 0; p < 4; ++p) {
        shown += host.list.GetColumnWidth(p);
        // Each right edge is the running sum of screen widths scaled to the paper. With 40 of 200
        // screen pixels, the first column would end after a fifth of the paper width. One device
        // pixel is allowed for rounding.
        EXPECT_NEAR(layout.columnRights[static_cast<size_t>(p)], paperLeft + static_cast<double>(paperWidth) * shown / screen, 1.0)
            << p;
    }
    // The last edge has no such tolerance: rounding must not leave a gap at the right margin.
    EXPECT_EQ(layout.columnRights.back(), page.right - right.cx);

    SYSTEMTIME today{};
    GetLocalTime(&today);
    char date[40];
    std::snprintf(date, sizeof date, "列印日期：%d-%02d-%02d", today.wYear, today.wMonth, today.wDay);
    ASSERT_EQ(layout.footer.size(), 3u);
    EXPECT_EQ(layout.footer[0].text, "數據列表-股票");
    // DT_LEFT is 0 and cannot be tested as a bit, so left alignment shows as neither centred nor
    // right.
    EXPECT_EQ(layout.footer[0].format & (DT_CENTER | DT_RIGHT), 0u);
    EXPECT_EQ(layout.footer[1].text, "第2頁");
    EXPECT_NE(layout.footer[1].format & DT_CENTER, 0u);
    EXPECT_EQ(layout.footer[2].text, date);
    EXPECT_NE(layout.footer[2].format & DT_RIGHT, 0u);
    host.list.EndPrinting();
}
