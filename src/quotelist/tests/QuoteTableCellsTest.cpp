/*
 * Checks the caption, layout, text and colour of the quote table's cells, column by column and
 * then for special cases. One security with known values sits in a row source; the cell formatter
 * reads it by row and column id, and a table of expected results lists what must come out. The
 * formatter is handed the row source alone, while decimals, sign colours and titles of the custom
 * columns come from a report installed for the program. Tests change the security, the report or
 * the period flag and read the cells again, so no refresh step is needed between them.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>

#include "chart/ChartColors.h"
#include "formulas/StkIndiReport.h"
#include "foundation/ProgramObject.h"
#include "quotelist/LXHDREX.h"
#include "quotelist/QuoteColumnIds.h"
#include "quotelist/QuoteColumnTable.h"
#include "quotelist/QuoteTableCells.h"
#include "quotelist/SpListColumnManager.h"
#include "quotelist/tests/QuoteListTestSupport.h"
#include "settings/ColorEntries.h"

namespace {

// 2330 台積電 in the middle of a session: every quote field set, finance data of June 2024,
// two indicator-sort values and custom values.
StkHandle MakeFixtureStk()
{
    // MakeStk gives two price decimals and a previous close of 10; word 3 below replaces that
    // close with 500, the price the rise and fall colours are measured against.
    StkHandle stk = MakeStk("2330", "台積電");
    // The index is the report word and, for columns 3 to 54, also the column id. Some cells are
    // derived from it: word 10 is shown divided by 10000 (6.25e8 gives 62500), and word 40 by its
    // bits, 165 being 10100101, shown as + - + - - + - +. That pattern reads the same from both
    // ends, so it does not fix the bit order. Column 55 is the sum of words 22 and 23, 5000 + 7000
    // = 12000.
    const float values[kReportWords] = {
        0, 0, 0, 500, 505, 510, 495, 507, 12345, 12,                       // 0-9
        6.25e8f, 503.5f, 7, 3, 1.4f, 20, 300, 1.25f, 900, 600,             // 10-19
        506, 507, 5000, 7000, 0.5f, 10, 20, 30, 506, 505.5f,               // 20-29
        505, 15, 25, 35, 507, 507.5f, 508, 0.45f, 11000, 18.5f,            // 30-39
        165, 1.3e7f, 1.2e7f, 40, 50, 504.5f, 504, 45, 55, 508.5f,          // 40-49
        509, 2000, 6.17f, 550, 450, 0, 0, 0, 0};                           // 50-58
    // Starts at word 3, so the three leading zeros of the array are never written; the time is set
    // through its own field.
    for (int n = 3; n < kReportWords; ++n) SetReportFloat(stk->GetReport(), n, values[n]);
    stk->GetReport().time = 1704180000;
    stk->SetLastMove(1);
    tagFINANCE_DATA finance{};
    finance.time = 1719792000;  // 2024/07/01 08:00 Taipei
    // Column 100 + n shows value n - 1 of the array, filled with 1000 + n, so a column that reads
    // its neighbour's value is noticed: column 101 must show 1001.
    for (int n = 1; n < kFinanceWords; ++n) finance.fValue[n - 1] = static_cast<float>(1000 + n);
    // Has decimals, unlike its neighbours, to show the rounding to two places: column 134 gives
    // 12.35.
    finance.fValue[34 - 1] = 12.345f;
    stk->SetFinance(finance);
    // Sort value 0 belongs to column 200. The other seven are left unset and their columns 201 to
    // 207 stay blank.
    stk->SetSortValue(0, 1.234f);
    auto custom = std::make_shared<StkCustomValues>();
    // FLT_MIN stands for "no value" and gives a blank cell, so columns 222 to 249 are empty. Zero
    // would not do, since it is a value of its own.
    custom->fill(FLT_MIN);
    (*custom)[0] = 3.14159f;
    (*custom)[1] = -2.5f;
    stk->SetCustomValues(custom);
    return stk;
}

// A COLORREF holds blue in its high byte and red in its low one, so the digits read blue, green,
// red: 5252FF is a red with FF as its red part, 32E12E a green.
std::string Hex(COLORREF c)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(c));
    return text;
}

// One expected column. The rows of the array below must stand in the order in which
// AddQuoteColumns adds the columns, since the two are compared by position.
struct ColumnCase {
    int id;
    const char* caption;
    const char* record;  // alignment, width / flags
    const char* text;
    const char* color;   // "-": the list's own text colour
};

// Every column of the quote table with the fixture's cell.
const ColumnCase kColumns[] = {
    {0, "", "C40/8", "   1", "-"},
    {1, "代碼", "L56/20", "2330", "DBAD91"},
    {2, "名稱", "L72/20", "台積電", "00DEFF"},
    {3, "前收", "R64/30", "500.00", "-"},
    {4, "今開", "R64/30", "505.00", "5252FF"},
    {5, "最高", "R64/30", "510.00", "5252FF"},
    {6, "最低", "R64/30", "495.00", "32E12E"},
    {7, "最新", "R64/30", "507.00", "5252FF"},
    {8, "總張", "R64/30", "12345", "-"},
    {9, "現張", "R64/30", "12", "5252FF"},
    {10, "總額(持倉)", "R64/30", "62500", "-"},
    {11, "均價", "R64/30", "503.50", "5252FF"},
    {12, "漲跌", "R64/30", "7.00", "5252FF"},
    {13, "振幅", "R64/30", "3.00%", "-"},
    {14, "漲幅", "R64/30", "1.40%", "5252FF"},
    {15, "委比", "R64/30", "20.00%", "5252FF"},
    {16, "委差", "R64/30", "300", "5252FF"},
    {17, "量比", "R64/30", "1.25", "-"},
    {18, "委買量", "R64/30", "900", "5252FF"},
    {19, "委賣量", "R64/30", "600", "32E12E"},
    {20, "委買價", "R64/30", "506.00", "-"},
    {21, "委賣價", "R64/30", "507.00", "-"},
    {22, "內盤(賣成筆)", "R64/30", "5000", "32E12E"},
    {23, "外盤(買成筆)", "R64/30", "7000", "5252FF"},
    {24, "漲速", "R64/30", "0.50%", "5252FF"},
    {25, "買一量", "R64/30", "10", "5252FF"},
    {26, "買二量", "R64/30", "20", "5252FF"},
    {27, "買三量", "R64/30", "30", "5252FF"},
    {28, "買一價", "R64/30", "506.00", "5252FF"},
    {29, "買二價", "R64/30", "505.50", "5252FF"},
    {30, "買三價", "R64/30", "505.00", "5252FF"},
    {31, "賣一量", "R64/30", "15", "32E12E"},
    {32, "賣二量", "R64/30", "25", "32E12E"},
    {33, "賣三量", "R64/30", "35", "32E12E"},
    {34, "賣一價", "R64/30", "507.00", "5252FF"},
    {35, "賣二價", "R64/30", "507.50", "5252FF"},
    {36, "賣三價", "R64/30", "508.00", "5252FF"},
    {37, "換手率(增倉)", "R64/30", "0.45%", "-"},
    {38, "5日均量", "R64/30", "11000", "-"},
    {39, "本益比", "R64/30", "18.50", "-"},
    {40, "成交方向", "R64/20", "+ - + - - + - + ", "-"},
    {41, "總市值(昨持倉)", "R64/30", "13000000", "-"},
    {42, "流通市值", "R64/30", "12000000", "-"},
    {43, "買四量", "R64/30", "40", "5252FF"},
    {44, "買五量", "R64/30", "50", "5252FF"},
    {45, "買四價", "R64/30", "504.50", "5252FF"},
    {46, "買五價", "R64/30", "504.00", "5252FF"},
    {47, "賣四量", "R64/30", "45", "32E12E"},
    {48, "賣五量", "R64/30", "55", "32E12E"},
    {49, "賣四價", "R64/30", "508.50", "5252FF"},
    {50, "賣五價", "R64/30", "509.00", "5252FF"},
    {51, "分筆總數", "R64/30", "2000", "-"},
    {52, "分筆均量", "R64/30", "6.17", "-"},
    {53, "漲停價", "R64/30", "550.00", "5252FF"},
    {54, "跌停價", "R64/30", "450.00", "32E12E"},
    {55, "成交總筆", "R64/30", "12000", "-"},
    {100, "更新日期", "R64/20", "2024/07/01", "F3D8D8"},
    {101, "流通股數(張)", "R64/30", "1001", "F3D8D8"},
    {102, "普通股(仟元)", "R64/30", "1002", "F3D8D8"},
    {103, "特別股(仟元)", "R64/30", "1003", "F3D8D8"},
    {104, "現金", "R64/30", "1004", "F3D8D8"},
    {105, "流動資產", "R64/30", "1005", "F3D8D8"},
    {106, "放款買匯", "R64/30", "1006", "F3D8D8"},
    {107, "長期投資", "R64/30", "1007", "F3D8D8"},
    {108, "固定資產", "R64/30", "1008", "F3D8D8"},
    {109, "無形資產", "R64/30", "1009", "F3D8D8"},
    {110, "其它資產", "R64/30", "1010", "F3D8D8"},
    {111, "受託借項", "R64/30", "1011", "F3D8D8"},
    {112, "資產總額", "R64/30", "1012", "F3D8D8"},
    {113, "流動負債", "R64/30", "1013", "F3D8D8"},
    {114, "存款匯款", "R64/30", "1014", "F3D8D8"},
    {115, "同業融資", "R64/30", "1015", "F3D8D8"},
    {116, "長期負債", "R64/30", "1016", "F3D8D8"},
    {117, "其它負債", "R64/30", "1017", "F3D8D8"},
    {118, "受託貸項", "R64/30", "1018", "F3D8D8"},
    {119, "負債總額", "R64/30", "1019", "F3D8D8"},
    {120, "股本", "R64/30", "1020", "F3D8D8"},
    {121, "資本公積", "R64/30", "1021", "F3D8D8"},
    {122, "保留盈餘", "R64/30", "1022", "F3D8D8"},
    {123, "股東權益", "R64/30", "1023", "F3D8D8"},
    {124, "營業收入", "R64/30", "1024", "F3D8D8"},
    {125, "營業成本", "R64/30", "1025", "F3D8D8"},
    {126, "營業毛利", "R64/30", "1026", "F3D8D8"},
    {127, "營業費用", "R64/30", "1027", "F3D8D8"},
    {128, "營業淨利", "R64/30", "1028", "F3D8D8"},
    {129, "營業外收支", "R64/30", "1029", "F3D8D8"},
    {130, "營業外支出", "R64/30", "1030", "F3D8D8"},
    {131, "稅前淨利", "R64/30", "1031", "F3D8D8"},
    {132, "所得稅費用", "R64/30", "1032", "F3D8D8"},
    {133, "稅後淨利", "R64/30", "1033", "F3D8D8"},
    {134, "每股盈餘", "R64/30", "12.35", "F3D8D8"},
    {135, "營業活動現金", "R80/30", "1035", "F3D8D8"},
    {136, "投資活動現金", "R80/30", "1036", "F3D8D8"},
    {137, "理財活動現金", "R80/30", "1037", "F3D8D8"},
    {138, "匯率影響數", "R80/30", "1038", "F3D8D8"},
    {139, "本期淨現金", "R80/30", "1039", "F3D8D8"},
    {200, " 指標排序1 ", "R64/30", "1.23", "-"},
    {201, " 指標排序2 ", "R64/30", "", "-"},
    {202, " 指標排序3 ", "R64/30", "", "-"},
    {203, " 指標排序4 ", "R64/30", "", "-"},
    {204, " 指標排序5 ", "R64/30", "", "-"},
    {205, " 指標排序6 ", "R64/30", "", "-"},
    {206, " 指標排序7 ", "R64/30", "", "-"},
    {207, " 指標排序8 ", "R64/30", "", "-"},
    {220, "自設指標1", "R64/30", "3.142", "-"},
    {221, "自設指標2", "R64/30", "-2", "32E12E"},
    {222, "自設指標3", "R64/30", "", "-"},
    {223, "自設指標4", "R64/30", "", "-"},
    {224, "自設指標5", "R64/30", "", "-"},
    {225, "自設指標6", "R64/30", "", "-"},
    {226, "自設指標7", "R64/30", "", "-"},
    {227, "自設指標8", "R64/30", "", "-"},
    {228, "自設指標9", "R64/30", "", "-"},
    {229, "自設指標10", "R64/30", "", "-"},
    {230, "自設指標11", "R64/30", "", "-"},
    {231, "自設指標12", "R64/30", "", "-"},
    {232, "自設指標13", "R64/30", "", "-"},
    {233, "自設指標14", "R64/30", "", "-"},
    {234, "自設指標15", "R64/30", "", "-"},
    {235, "自設指標16", "R64/30", "", "-"},
    {236, "自設指標17", "R64/30", "", "-"},
    {237, "自設指標18", "R64/30", "", "-"},
    {238, "自設指標19", "R64/30", "", "-"},
    {239, "自設指標20", "R64/30", "", "-"},
    {240, "自設指標21", "R64/30", "", "-"},
    {241, "自設指標22", "R64/30", "", "-"},
    {242, "自設指標23", "R64/30", "", "-"},
    {243, "自設指標24", "R64/30", "", "-"},
    {244, "自設指標25", "R64/30", "", "-"},
    {245, "自設指標26", "R64/30", "", "-"},
    {246, "自設指標27", "R64/30", "", "-"},
    {247, "自設指標28", "R64/30", "", "-"},
    {248, "自設指標29", "R64/30", "", "-"},
    {249, "自設指標30", "R64/30", "", "-"},
};

// Holds one row and a report of two custom columns, set apart by decimals and sign colour so that
// columns 220 and 221 show which settings were applied.
class QuoteTableCellsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rows.stks = {MakeFixtureStk()};
        for (int k = 0; k < 2; ++k) report->Add(new CStkIndiDefine);
        // With 3 decimals 3.14159 becomes 3.142; with none -2.5 becomes -2. The second column also
        // colours by sign, so its negative value takes the fall colour, while the first keeps the
        // list's own.
        report->GetColumn(0)->m_nDecimals = 3;
        report->GetColumn(1)->m_nDecimals = 0;
        report->GetColumn(1)->m_bSignColor = 1;
    }
    // The result of FormatCell is not looked at, so an empty string means either a blank cell or a
    // row that does not exist.
    std::string Text(int id, int row = 0) const
    {
        std::string text;
        cells.FormatCell(row, id, text);
        return text;
    }
    // The colour the table answers, "-" for none.
    std::string Color(int id, int row = 0) const
    {
        // The answer 0 means the request was accepted. The colour counts only when its flag is
        // set; without the flag the list draws in its own text colour.
        LXHDREX request;
        request.nKind = kCellFormatRequest;
        request.nRow = row;
        request.nColumnId = id;
        if (cells.GetCellFormat(request) == 0) return "refused";
        return (request.uFlags & kCellTextColor) != 0 ? Hex(request.crText) : "-";
    }

    // Installed as the program's report for the life of the fixture; neither the formatter nor
    // AddQuoteColumns receives it as an argument.
    CInstalledObject<CStkIndiReport> report;
    CTestRowSource rows;
    CQuoteTableCells cells{rows};
};

}  // namespace

TEST_F(QuoteTableCellsTest, EveryColumnShowsItsCaptionTextAndColour)
{
    CSpListColumnManager manager;
    AddQuoteColumns(manager);
    // Must stop the test on a mismatch, because the loop uses the manager's index to read
    // kColumns.
    ASSERT_EQ(manager.GetColumnCount(), static_cast<int>(std::size(kColumns)));
    for (int i = 0; i < manager.GetColumnCount(); ++i) {
        const CSpListColumnManager::CStkColumn& column = manager.GetColumn(i);
        const ColumnCase& c = kColumns[i];
        ASSERT_EQ(column.id, c.id);
        char record[32];
        // The format number picks the letter: 0 is L, 1 is R, 2 is C. Format 1, width 64 and flags
        // 0x30 give R64/30.
        std::snprintf(record, sizeof record, "%c%d/%X", "LRC"[column.format], column.width, column.flags);
        EXPECT_EQ(column.caption, c.caption) << c.id;
        EXPECT_EQ(record, std::string(c.record)) << c.id;
        EXPECT_EQ(Text(c.id), c.text) << c.id;
        EXPECT_EQ(Color(c.id), c.color) << c.id;
    }
}

TEST_F(QuoteTableCellsTest, TrialMatchingBlanksTheBookOnly)
{
    // A book time other than zero blanks the prices and volumes of the five levels. Last price,
    // the separate bid price in column 20 and the limit price in column 53 stay visible.
    rows.stks[0]->GetReport().nBookTime = 93000;
    for (int id : {25, 28, 31, 34, 36, 43, 46, 47, 50}) EXPECT_EQ(Text(id), "") << id;
    EXPECT_EQ(Text(7), "507.00");
    EXPECT_EQ(Text(20), "506.00");
    EXPECT_EQ(Text(53), "550.00");
}

TEST_F(QuoteTableCellsTest, BestPricesAtMarketShowTheWord)
{
    struct Case {
        int id;
        float value;
        const char* text;
    };
    // The word needs the sign of its side: 1000000 for the first bid, -1000000 for the first ask.
    // 999990 falls short of the limit and is shown as a number, and so is a positive 1000000 on
    // the ask side.
    const Case cases[] = {{28, 1000000, "市價"}, {34, -1000000, "市價"}, {28, 999990, "999990.00"},
                          {34, -999990, "-999990.00"}, {34, 1000000, "1000000.00"}};
    for (const Case& c : cases) {
        SetReportFloat(rows.stks[0]->GetReport(), c.id, c.value);
        EXPECT_EQ(Text(c.id), c.text) << c.id << " " << c.value;
    }
}

TEST_F(QuoteTableCellsTest, LastPriceCarriesTheTickMarkWhenAsked)
{
    COptionScope marks(EOption::ExtendedQuoteMarks, 1);
    // A move of 0 still adds two spaces after the price, so the text differs from the plain 507.00
    // shown with the option off.
    const std::pair<int, const char*> cases[] = {{1, "507.00↑"}, {-1, "507.00↓"}, {2, "507.00║"}, {0, "507.00  "}};
    for (auto [move, text] : cases) {
        rows.stks[0]->SetLastMove(move);
        EXPECT_EQ(Text(7), text) << move;
    }
    // The price is now read from the period quote, which this test never fills, hence an empty
    // cell and not 507.00 without its mark.
    rows.history = true;  // a past period has no ticks to mark
    EXPECT_EQ(Text(7), "");
}

TEST_F(QuoteTableCellsTest, HistoryPeriodReadsThePeriodQuoteButNotTheTickTotal)
{
    COptionScope marks(EOption::ExtendedQuoteMarks, 1);
    // The period falls from 480 to 470 while the current quote rises from 500 to 507, so both text
    // and colour tell which of the two was read. The mark option is on, yet 470.00 must come
    // without a mark.
    tagSTK_REPORT& period = rows.stks[0]->GetReport2();
    period.fPrevClose = 480;
    period.fLast = 470;
    period.fVolume = 50;
    period.fInnerVolume = 1;
    period.fOuterVolume = 1;
    rows.history = true;
    EXPECT_EQ(Text(7), "470.00");
    EXPECT_EQ(Color(7), Hex(ChartColor(CLR_LIST_FALL)));
    EXPECT_EQ(Text(8), "50");
    // The period's inner and outer volumes would add up to 2; 12000 proves that this column still
    // adds those of the current quote.
    EXPECT_EQ(Text(kColTickTotal), "12000");
}

TEST_F(QuoteTableCellsTest, CustomColumnsTakeTheReportsDecimals)
{
    (*rows.stks[0]->GetCustomValues())[5] = 1.0f / 3;  // the report has two columns only
    // Entry 5 belongs to column 225. Beyond the report's columns two decimals apply, so a third is
    // shown as 0.33.
    EXPECT_EQ(Text(225), "0.33");
    (*rows.stks[0]->GetCustomValues())[1] = 0;  // zero has no sign colour
    EXPECT_EQ(Color(221), "-");
    rows.stks[0]->SetCustomValues(nullptr);
    EXPECT_EQ(Text(220), "");
}

TEST_F(QuoteTableCellsTest, FinanceDatesGiveTextAndMonthColours)
{
    struct Case {
        time32_t time;
        const char* date;
        const char* value;
        const char* color;
    };
    // The cases keep bare pointers into these two strings, so the strings must outlive the array.
    const std::string rise = Hex(ChartColor(CLR_LIST_RISE));
    const std::string flat = Hex(ChartColor(CLR_LIST_FLAT));
    // The month picks the colour of the finance cells. A time of 86400 is not shown as a date but
    // still lets the values through, without a colour; a time of 0 blanks them too.
    const Case cases[] = {
        {1717200000, "2024/06/01", "1001", rise.c_str()},  // June
        {1733011200, "2024/12/01", "1001", "-"},           // December
        {1709251200, "2024/03/01", "1001", flat.c_str()},
        {86400, "", "1001", "-"},                          // no date
        {0, "", "", "-"},                                  // no finance data
    };
    for (const Case& c : cases) {
        // Changes the time in a copy and sets the whole record back, so the value 1001 in column
        // 101 stays the same from case to case.
        tagFINANCE_DATA finance = rows.stks[0]->CopyFinance();
        finance.time = c.time;
        rows.stks[0]->SetFinance(finance);
        EXPECT_EQ(Text(kColFinanceDate), c.date) << c.time;
        EXPECT_EQ(Text(101), c.value) << c.time;
        EXPECT_EQ(Color(101), c.color) << c.time;
    }
}

TEST_F(QuoteTableCellsTest, RequestsOutsideTheRowsOrOfOtherKindsAreRefused)
{
    // There is one row, number 0, so row 1 is the first outside.
    EXPECT_EQ(Color(7, 1), "refused");
    EXPECT_EQ(Text(7, 1), "");
    LXHDREX request;
    request.nKind = 2;
    EXPECT_EQ(cells.GetCellFormat(request), 1);
    // Kind 1 is accepted, unlike kind 2, but it sets no flags, so the caller gets no colour from
    // it.
    request.nKind = 1;
    EXPECT_EQ(cells.GetCellFormat(request), 0);
    EXPECT_EQ(request.uFlags, 0u);
}

TEST_F(QuoteTableCellsTest, ReportTitlesNameTheCustomColumnsCutTo79Bytes)
{
    std::string longTitle;
    // The character takes three bytes in this UTF-8 string but counts as two towards the limit. Of
    // the 50, 39 make 78 bytes; a fortieth would need 80 and is dropped whole, not split.
    for (int i = 0; i < 50; ++i) longTitle += "指";
    report->GetColumn(0)->m_strTitle = "MACD";
    report->GetColumn(1)->m_strTitle = longTitle;
    // The titles are set before this point because AddQuoteColumns takes the captions as it adds
    // the columns. Column 222 has no report column behind it and keeps its numbered caption.
    CSpListColumnManager manager;
    AddQuoteColumns(manager);
    EXPECT_EQ(manager.FindRecord(220)->caption, "MACD");
    EXPECT_EQ(manager.FindRecord(221)->caption, longTitle.substr(0, 39 * 3));  // 39 characters, 78 bytes
    EXPECT_EQ(manager.FindRecord(222)->caption, "自設指標3");
}
