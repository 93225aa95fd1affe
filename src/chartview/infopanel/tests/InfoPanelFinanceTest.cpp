/*
 * Drives the finance page from a stock record to the painted text. A bed puts the stock and its
 * optional record into the panel, then scrolls, paints and pairs the texts found inside the list
 * into label and value. The tests compare those pairs with numbers worked out from the record, so
 * they check what the page draws and not how it stores its figures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/FinanceData.h"
#include "BaseObject/Stk.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/tests/InfoPanelTestSupport.h"
#include "settings/ColorEntries.h"

namespace {

// The finance page of a stock without a quote (its price then reads 10) with the record given.
struct tagFINANCE_BED : tagPANEL_BED {
    // The record goes on the stock before Show opens the page. A null pointer leaves the stock
    // without one, the state the N/A case needs.
    tagFINANCE_BED(CPanelWorld& world, const tagFINANCE_DATA* finance)
    {
        Make();
        StkHandle stk = world.Add("TW", "2330");
        if (finance)
            stk->SetFinance(*finance);
        Show(stk, CStkInfoPanel::PAGE_FINANCE);
    }
    // A label's or a value's box: in the list, 3 or 13 pixels in (the tabs are not).
    bool InList(const CRect& r) const
    {
        const CRect& L = panel->m_rcList;
        return r.top >= L.top && r.bottom <= L.bottom && (r.left == L.left + 3 || r.left == L.left + 13);
    }
    // The label and value of every row from the scroll position on.
    std::vector<std::pair<std::string, const tagCHART_TEXT*>> Rows(int first)
    {
        panel->m_listBar.SetPos(first);
        Paint();
        // The values point into m_arrTexts, so read them before the next paint changes that array.
        std::vector<std::pair<std::string, const tagCHART_TEXT*>> out;
        std::vector<const tagCHART_TEXT*> t;
        for (const tagCHART_TEXT& text : panel->m_arrTexts)
            if (InList(text.rect))
                t.push_back(&text);
        // Texts are paired in painting order, label first; a label left over at the end without
        // its value is dropped.
        for (size_t i = 0; i + 1 < t.size(); i += 2)
            out.emplace_back(t[i]->text, t[i + 1]);
        return out;
    }
};

// Day 30 exists in the months used here (1, 3, 6 and 12) but not in February. Figures that are not
// set stay zero.
tagFINANCE_DATA Report(int year, int month, float eps)
{
    tagFINANCE_DATA f{};
    f.time = LocalTime(year, month, 30, 0, 0);
    f.fValue[kFinanceForecastEps - 1] = eps;
    f.fValue[kFinanceFloatShares - 1] = 1234.0f;
    return f;
}

}  // namespace

TEST(StkInfoPanelFinance, RowsRunFromTheEstimatedRatioToTheLastFigure)
{
    CPanelWorld world;
    const tagFINANCE_DATA june = Report(2024, 6, 2.5f);
    tagFINANCE_BED bed(world, &june);
    auto top = bed.Rows(0);
    ASSERT_GE(top.size(), 3u);
    EXPECT_EQ(top[0].first, "本益比(預估)");
    // Price over forecast earnings: 10 / 2.5 = 4.00.
    EXPECT_EQ(top[0].second->text, "4.00");
    EXPECT_EQ(top[1].first, "更新日期");
    EXPECT_EQ(top[1].second->text, "2024/06/30");
    EXPECT_EQ(top[2].first, "流通股數(張)");
    EXPECT_EQ(top[2].second->text, "1234");
    EXPECT_EQ(top[3].first, "現金");
    // Scrolled past the end: the last rows are the forecast and the ratios, nothing after them.
    auto end = bed.Rows(CStkInfoPanel::kFinanceRows);
    std::vector<std::string> labels;
    for (const auto& row : end)
        labels.push_back(row.first);
    ASSERT_GE(labels.size(), 5u);
    const size_t tail = labels.size() - 5;
    EXPECT_EQ(std::vector<std::string>(labels.begin() + static_cast<std::ptrdiff_t>(tail), labels.end()),
              (std::vector<std::string>{"每股盈餘(預)", "速動比率", "利息保障倍數(累計)", "應收帳款周轉率", "存貨周轉率"}));
    // The same 2.5 that divided the price in the first row is shown here as a figure of its own.
    EXPECT_EQ(end[tail].second->text, "2.50");
}

TEST(StkInfoPanelFinance, ValuesReadNotAvailableWithoutAReportAndTakeTheReportsColour)
{
    struct tagCASE {
        bool report;
        int month;
        float eps;
        const char* ratio;
        int colour;
    };
    CPanelWorld world;
    // The ratio needs earnings above zero: 0 and -1 give N/A, while 5 gives 10 / 5 = 2.00. The
    // colour follows the report's month, whatever the ratio says.
    for (const tagCASE c : {tagCASE{false, 0, 0.0f, "N/A", CLR_DATA_TEXT}, tagCASE{true, 6, 0.0f, "N/A", CLR_LIST_RISE},
                            tagCASE{true, 12, -1.0f, "N/A", CLR_DATA_TEXT}, tagCASE{true, 3, 5.0f, "2.00", CLR_LIST_FLAT}}) {
        // Without a report the month falls back to 1, just to build a valid date; the record is
        // then not handed on.
        const tagFINANCE_DATA f = Report(2024, c.report ? c.month : 1, c.eps);
        tagFINANCE_BED bed(world, c.report ? &f : nullptr);
        auto rows = bed.Rows(0);
        ASSERT_GT(rows.size(), 5u) << c.month;
        EXPECT_EQ(rows[0].second->text, c.ratio) << c.month;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].second->colour, ChartColor(c.colour)) << c.month << " row " << i;
            // Row 0 was compared through the ratio above; without a report the other rows must
            // read N/A as well.
            if (!c.report && i > 0) {
                EXPECT_EQ(rows[i].second->text, "N/A") << i;
            }
        }
    }
}
