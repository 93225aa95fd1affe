// The financial analysis text: a whole report written out, the guards of the quotients, the
// report date's limit and the price behind the price-earnings row.
#include "news/FinanceText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "BaseObject/FinanceData.h"
#include "BaseObject/Stk.h"
#include "foundation/tests/FixedClock.h"

namespace {

// Words count from 1, so word 4 is kept in fValue[3]. No range is checked; word 0 would write in
// front of the array.
void Set(tagFINANCE_DATA& data, int word, float value)
{
    data.fValue[word - 1] = value;
}

// A report of 2024-03-31 in thousands: 現金 500, 流動資產 2000, 固定資產 4000, 資產總額 10000,
// 流動負債 1000, 長期負債 1600, 負債總額 4000, 股本 3000, 股東權益 6000, 營業收入 8000, 營業毛利
// 2400, 營業淨利 1600, 稅前淨利 1200, 稅後淨利 1000, 營業活動現金 900; EPS 2.5, and the stored
// ratios 150.5, 12.25, 8 and 4.5.
tagFINANCE_DATA Report()
{
    // The braces zero every word the table leaves out. In the table, word 4 is 現金, word 12 資產總額,
    // word 50 the EPS, and words 51 to 54 are the stored ratios.
    tagFINANCE_DATA data{};
    data.time = LocalTime(2024, 3, 31);
    const std::pair<int, float> words[] = {{4, 500},   {5, 2000},  {8, 4000},   {12, 10000}, {13, 1000},
                                           {16, 1600}, {19, 4000}, {20, 3000},  {23, 6000},  {24, 8000},
                                           {26, 2400}, {28, 1600}, {31, 1200},  {33, 1000},  {35, 900},
                                           {50, 2.5f}, {51, 150.5f}, {52, 12.25f}, {53, 8},  {54, 4.5f}};
    for (const auto& [word, value] : words) Set(data, word, value);
    return data;
}

// A null report leaves the stock without financial data, as the date test needs. A caller that
// keeps the handle can change the prices through GetReport() and build the text again.
StkHandle Security(const tagFINANCE_DATA* report, float last = 50, float prevClose = 48)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode("2330");
    stk->SetName("台積電");
    stk->GetReport().fLast = last;
    stk->GetReport().fPrevClose = prevClose;
    if (report) stk->SetFinance(*report);
    return stk;
}

// The line of the text that begins with the row's name (after its leading blank).
std::string Row(const std::string& text, const std::string& name)
{
    // The line break in front ties the match to the start of a row: "應收帳款周轉率 = " also occurs
    // inside the row of 應收帳款收現天數, which must not be returned in its place.
    const size_t at = text.find("\r\n " + name + " = ");
    // Without this return, npos + 3 would wrap round to 2 and a piece of the title would be
    // compared. The text returned instead names the missing row.
    if (at == std::string::npos) return "(no row " + name + ")";
    // Skips \r, \n and the blank. If no line break follows, the count is larger than the rest and
    // substr stops at the end.
    const size_t start = at + 3;
    return text.substr(start, text.find("\r\n", start) - start);
}

TEST(FinanceText, AReportIsWrittenOutRowByRow)
{
    const tagFINANCE_DATA report = Report();
    // Comparing the whole text also fixes the order of the rows, the headings and the units. The
    // per-share rows scale their operands: 稅後淨利 1000 × 1000 = 1000000, 股本 3000 × 100 = 300000
    // shares, quotient 3.33. Two stored ratios are used again as divisors: 360 ÷ 8 = 45 days, 360
    // ÷ 4.5 = 80 days.
    EXPECT_EQ(BuildFinanceText(Security(&report)),
              "2330  台積電    2024/03/31 財務數據靜態分析\r\n"
              "\r\n 償債分析 \r\n"
              " 流動比率 = 流動資產 ÷ 流動負債 = 2000 ÷ 1000 = 200.00%\r\n"
              " 負債比率 = 負債總額 ÷ 資產總額 = 4000 ÷ 10000 = 40.00%\r\n"
              " 現金比率 = 現金 ÷ 流動資產 = 500 ÷ 2000 = 25.00%\r\n"
              " 速動比率 = 150.50%\r\n"
              " 利息保障倍數(累計) = 12.25%\r\n"
              "\r\n 經營獲利 \r\n"
              " 營業毛利率 = 營業毛利 ÷ 營業收入 = 2400 ÷ 8000 = 30.00%\r\n"
              " 營業淨利率 = 營業淨利 ÷ 營業收入 = 1600 ÷ 8000 = 20.00%\r\n"
              " 稅前淨利率 = 稅前淨利 ÷ 營業收入 = 1200 ÷ 8000 = 15.00%\r\n"
              " 稅後淨利率 = 稅後淨利 ÷ 營業收入 = 1000 ÷ 8000 = 12.50%\r\n"
              " 稅前淨值報酬率 = 稅前淨利 ÷ (資產總額-負債總額) = 1200 ÷ (10000-4000) = 20.00%\r\n"
              " 稅後淨值報酬率 = 稅後淨利 ÷ (資產總額-負債總額) = 1000 ÷ (10000-4000) = 16.67%\r\n"
              " 總資產報酬率 = 稅前淨利 ÷ 資產總額 = 1200 ÷ 10000 = 12.00%\r\n"
              " 固定資產周轉率 = 營業收入 ÷ 固定資產 = 8000 ÷ 4000 = 2.00(倍)\r\n"
              " 應收帳款周轉率 = 8.00(倍)\r\n"
              " 存貨周轉率 = 4.50(倍)\r\n"
              " 應收帳款收現天數 = 360 ÷ 應收帳款周轉率 = 45.00(天)\r\n"
              " 存貨周轉天數 = 360 ÷ 存貨周轉率 = 80.00(天)\r\n"
              "\r\n 資本結構 \r\n"
              " 負債對總資產比率 = 負債總額 ÷ 資產總額 = 4000 ÷ 10000 = 0.40(倍)\r\n"
              " 股東權益對總資產比率 = 股東權益 ÷ 資產總額 = 6000 ÷ 10000 = 0.60(倍)\r\n"
              " 負債對股東權益比率 = 負債總額 ÷ 股東權益 = 4000 ÷ 6000 = 0.67(倍)\r\n"
              " 流動資產對總資產比率 = 流動資產 ÷ 資產總額 = 2000 ÷ 10000 = 0.20(倍)\r\n"
              " 固定資產對總資產比率 = 固定資產 ÷ 資產總額 = 4000 ÷ 10000 = 0.40(倍)\r\n"
              " 長期負債對總資產比率 = 長期負債 ÷ 資產總額 = 1600 ÷ 10000 = 0.16(倍)\r\n"
              " 流動資產對總負債比率 = 流動資產 ÷ 負債總額 = 2000 ÷ 4000 = 0.50(倍)\r\n"
              " 流動負債對總負債比率 = 流動負債 ÷ 負債總額 = 1000 ÷ 4000 = 0.25(倍)\r\n"
              " 股東權益對固定資產比率 = 股東權益 ÷ 固定資產 = 6000 ÷ 4000 = 1.50(倍)\r\n"
              " 長期資金對固定資產比率 = (長期負債 + 股東權益) ÷ 固定資產 = (1600 + 6000) ÷ 4000 = 1.90(倍)\r\n"
              "\r\n 現金流量 \r\n"
              " 現金流量比率 = 營業活動現金流量 ÷ 流動負債 = 900 ÷ 1000 = 0.90(倍)\r\n"
              " 每股現金流量 = 營業活動現金流量 ÷ 期末股本 = 900000 ÷ 300000 = 3.00(元)\r\n"
              // 0.225 as a float is just below the half: printed from the double it would be 0.23.
              " 營業活動現金流量對總負債比率 = 營業活動現金流量 ÷ 負債總額 = 900 ÷ 4000 = 0.22(倍)\r\n"
              "\r\n 每股比率 \r\n"
              " 每股營業收入 = 營業收入 ÷ 期末股本 = 8000000 ÷ 300000 = 26.67(元)\r\n"
              " 每股營業淨利 = 營業淨利 ÷ 期末股本 = 1600000 ÷ 300000 = 5.33(元)\r\n"
              " 每股稅前淨利 = 稅前淨利 ÷ 期末股本 = 1200000 ÷ 300000 = 4.00(元)\r\n"
              " 每股稅後淨利 = 稅後淨利 ÷ 期末股本 = 1000000 ÷ 300000 = 3.33(元)\r\n"
              " 每股負債 = 負債總額 ÷ 期末股本 = 4000000 ÷ 300000 = 13.33(元)\r\n"
              " 本益比(預估) = 每股市價 ÷ 每股盈餘(預估) = 50.00 ÷ 2.50 = 20.00(倍)\r\n"
              " 期末股本 = 300000(股)\r\n");
}

TEST(FinanceText, AFailedGuardPrintsZeroWithTheOperandsAsStored)
{
    struct Case {
        const char* what;
        std::function<void(tagFINANCE_DATA&)> change;
        const char* name;
        // The complete row without its leading blank, as Row returns it.
        const char* row;
    };
    // The cases sit on both sides of the limits. A divisor of 1 gives zero, but 1.5 passes: 2000 ÷
    // 1.5 is 133333.33%, though the row shows the divisor rounded to 2. The return on equity is
    // guarded by the difference, so 4001 - 4000 = 1 fails as -1000 does. The EPS has a finer
    // limit: 0.0002 gives 250000, 0.0001 gives zero, and both print as 0.00. With 股本 1 the scaled
    // divisor is 100, yet the result is zero: the guard tests the stored value.
    const Case cases[] = {
        {"流動負債 1", [](tagFINANCE_DATA& d) { Set(d, 13, 1); }, "流動比率",
         "流動比率 = 流動資產 ÷ 流動負債 = 2000 ÷ 1 = 0.00%"},
        {"流動負債 1", [](tagFINANCE_DATA& d) { Set(d, 13, 1); }, "現金流量比率",
         "現金流量比率 = 營業活動現金流量 ÷ 流動負債 = 900 ÷ 1 = 0.00(倍)"},
        {"流動負債 1.5", [](tagFINANCE_DATA& d) { Set(d, 13, 1.5f); }, "流動比率",
         "流動比率 = 流動資產 ÷ 流動負債 = 2000 ÷ 2 = 133333.33%"},
        {"negative equity", [](tagFINANCE_DATA& d) { Set(d, 12, 3000); }, "稅前淨值報酬率",
         "稅前淨值報酬率 = 稅前淨利 ÷ (資產總額-負債總額) = 1200 ÷ (3000-4000) = 0.00%"},
        {"negative equity", [](tagFINANCE_DATA& d) { Set(d, 12, 3000); }, "稅後淨值報酬率",
         "稅後淨值報酬率 = 稅後淨利 ÷ (資產總額-負債總額) = 1000 ÷ (3000-4000) = 0.00%"},
        {"equity of 1", [](tagFINANCE_DATA& d) { Set(d, 12, 4001); }, "稅後淨值報酬率",
         "稅後淨值報酬率 = 稅後淨利 ÷ (資產總額-負債總額) = 1000 ÷ (4001-4000) = 0.00%"},
        {"EPS -1", [](tagFINANCE_DATA& d) { Set(d, 50, -1); }, "本益比(預估)",
         "本益比(預估) = 每股市價 ÷ 每股盈餘(預估) = 50.00 ÷ -1.00 = 0.00(倍)"},
        {"EPS 0.0002", [](tagFINANCE_DATA& d) { Set(d, 50, 0.0002f); }, "本益比(預估)",
         "本益比(預估) = 每股市價 ÷ 每股盈餘(預估) = 50.00 ÷ 0.00 = 250000.00(倍)"},
        {"EPS 0.0001", [](tagFINANCE_DATA& d) { Set(d, 50, 0.0001f); }, "本益比(預估)",
         "本益比(預估) = 每股市價 ÷ 每股盈餘(預估) = 50.00 ÷ 0.00 = 0.00(倍)"},
        {"turnover 0", [](tagFINANCE_DATA& d) { Set(d, 53, 0); }, "應收帳款收現天數",
         "應收帳款收現天數 = 360 ÷ 應收帳款周轉率 = 0.00(天)"},
        {"股本 1", [](tagFINANCE_DATA& d) { Set(d, 20, 1); }, "每股稅後淨利",
         "每股稅後淨利 = 稅後淨利 ÷ 期末股本 = 1000000 ÷ 100 = 0.00(元)"},
        {"固定資產 0", [](tagFINANCE_DATA& d) { Set(d, 8, 0); }, "長期資金對固定資產比率",
         "長期資金對固定資產比率 = (長期負債 + 股東權益) ÷ 固定資產 = (1600 + 6000) ÷ 0 = 0.00(倍)"},
    };
    for (const Case& c : cases) {
        // A fresh report for each case, so that no change reaches the next one.
        tagFINANCE_DATA report = Report();
        c.change(report);
        EXPECT_EQ(Row(BuildFinanceText(Security(&report)), c.name), c.row) << c.what;
    }
}

TEST(FinanceText, OnlyAReportFromTheSecondDayOfTheEpochOnIsAnalysed)
{
    tagFINANCE_DATA report = Report();
    // 86400 seconds is one full day after the epoch and the earliest time accepted; 86399, one
    // second less, is treated like a stock without a report.
    report.time = 86400;
    const std::string first = BuildFinanceText(Security(&report));
    EXPECT_EQ(first.substr(0, first.find("\r\n")), "2330  台積電    1970/01/02 財務數據靜態分析");
    report.time = 86399;
    EXPECT_EQ(BuildFinanceText(Security(&report)), "2330  台積電    無財務數據,無法分析");
    EXPECT_EQ(BuildFinanceText(Security(nullptr)), "2330  台積電    無財務數據,無法分析");
    // Without a stock there is no code or name to print, so even the no-data line is left out.
    EXPECT_EQ(BuildFinanceText(nullptr), "");
}

TEST(FinanceText, ThePriceEarningsRowFollowsTheCurrentPrice)
{
    const tagFINANCE_DATA report = Report();
    // One handle serves all the steps: the prices are read anew at each call, so a change shows in
    // the next text.
    const StkHandle stk = Security(&report, 50, 48);
    const std::string name = "本益比(預估)";
    EXPECT_EQ(Row(BuildFinanceText(stk), name), "本益比(預估) = 每股市價 ÷ 每股盈餘(預估) = 50.00 ÷ 2.50 = 20.00(倍)");
    stk->GetReport().fLast = 60;
    EXPECT_EQ(Row(BuildFinanceText(stk), name), "本益比(預估) = 每股市價 ÷ 每股盈餘(預估) = 60.00 ÷ 2.50 = 24.00(倍)");
    // A last price of 0 makes the row fall back to the previous close: 48 ÷ 2.5 = 19.20.
    stk->GetReport().fLast = 0;
    EXPECT_EQ(Row(BuildFinanceText(stk), name), "本益比(預估) = 每股市價 ÷ 每股盈餘(預估) = 48.00 ÷ 2.50 = 19.20(倍)");
    stk->GetReport().fPrevClose = 0;
    EXPECT_EQ(Row(BuildFinanceText(stk), name), "本益比(預估) = 每股市價 ÷ 每股盈餘(預估) = 0.00 ÷ 2.50 = 0.00(倍)");
}

}  // namespace
