// Settlement days by market: third Wednesdays, second-to-last weekdays, none elsewhere.
#include "options/SettlementDays.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "foundation/TimeHelpers.h"
#include "foundation/tests/TestFolder.h"
#include "options/OptionsData.h"

namespace {

// The settlement dates (yyyymmdd) of 2024 for a security of the market.
std::vector<int> DaysOf2024(const std::string& market)
{
    // The market object is handed to nothing here, so its code reaches the stock through state
    // outside this function. Declared first, it also outlives stk, since locals are destroyed in
    // reverse order.
    CFakeStkMarket m;
    m.code = market;
    CStk stk;
    std::vector<int> dates;
    for (time32_t t : BuildSettlementDays(stk)) {
        const int date = TimeToDateInt(t, 1);
        // Integer division strips month and day: 20240117 / 10000 is 2024.
        if (date / 10000 == 2024)
            dates.push_back(date);
    }
    return dates;
}

TEST(SettlementDays, MonthlyDaysByMarket)
{
    // A third Wednesday falls between the 15th and the 21st: May 2024 starts on a Wednesday and
    // gives the 15th, August starts on a Thursday and gives the 21st.
    const std::vector<int> third = {20240117, 20240221, 20240320, 20240417, 20240515, 20240619,
                                    20240717, 20240821, 20240918, 20241016, 20241120, 20241218};
    EXPECT_EQ(DaysOf2024("TF"), third);
    EXPECT_EQ(DaysOf2024("OP"), third);
    // March 2024 ends on a Sunday, June on a Sunday, August on a Saturday.
    const std::vector<int> sgx = {20240130, 20240228, 20240328, 20240429, 20240530, 20240627,
                                  20240730, 20240829, 20240927, 20241030, 20241128, 20241230};
    // March 29, 2024 was Good Friday yet counts as the last weekday here, which gives the 28th:
    // the expected rule skips weekends, not holidays.
    EXPECT_EQ(DaysOf2024("SF"), sgx);
    EXPECT_TRUE(DaysOf2024("TW").empty());
}

TEST(SettlementDays, AscendingLocalMidnightsOverTheWholeRange)
{
    CFakeStkMarket m;
    m.code = "TF";
    CStk stk;
    const std::vector<time32_t> days = BuildSettlementDays(stk);
    // Twelve days a year from 1998 through 2037, the last full year a 32-bit time can hold. A
    // wrong count ends the test here, so the indexing below does not run on a short list.
    ASSERT_EQ(days.size(), 40u * 12u);
    EXPECT_EQ(TimeToDateInt(days.front(), 1), 19980121);
    EXPECT_EQ(TimeToDateInt(days.back(), 1), 20371216);
    for (size_t i = 1; i < days.size(); ++i)
        ASSERT_LT(days[i - 1], days[i]);
    std::tm tm{};
    // Index 100 is the fifth month of the ninth year, May 2006. A day built at UTC midnight would
    // show hour 8 here at UTC+8.
    ASSERT_TRUE(LocalTime32(days[100], &tm));
    EXPECT_EQ(tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec, 0);
}

TEST(SettlementDays, TheRatesFilesDatesForTheProductOtherwiseTheRule)
{
    CTestFolder folder;
    const std::string path = folder / "rates.xml";
    // The dates stand as May, April, June while the expected list is ascending, so file order must
    // not come through.
    WriteBytes(path, "<rates>"
                     "<product code=\"TXO\" underlying=\"TFTXF1\"><settlement date=\"20240515\"/>"
                     "<settlement date=\"20240417\"/><settlement date=\"20240619\"/></product>"
                     "<product code=\"TEO\" underlying=\"TFTEF1\"/>"
                     "</rates>");
    COptionsData options;
    ASSERT_TRUE(options.LoadOptionRates(path));
    const std::vector<int> file = {20240417, 20240515, 20240619};
    const struct {
        const char* market;
        const char* code;
        bool fromFile;
        // Compared only when fromFile is false.
        std::size_t ruleDays;
    } cases[] = {
        {"OP", "TXO17000E4", true, 0},     // the contract's product gives its dates
        {"OP", "TXO17000Q4+", true, 0},
        {"TF", "TXF1", true, 0},           // the future the product is priced on
        {"OP", "TEO900E4", false, 480},    // a product without dates
        {"TF", "TEF1", false, 480},
        {"OP", "TFO900E4", false, 480},    // a product the file does not name
        {"SF", "TWN1", false, 480},
        {"TW", "2330", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.market) + c.code);
        CFakeStkMarket m;
        m.code = c.market;
        CStk stk;
        stk.SetCode(c.code);
        const std::vector<time32_t> days = BuildSettlementDays(stk);
        if (c.fromFile) {
            std::vector<int> dates;
            for (time32_t t : days) {
                std::tm tm{};
                ASSERT_TRUE(LocalTime32(t, &tm));
                EXPECT_EQ(tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec, 0) << "local midnight";
                dates.push_back(TimeToDateInt(t, 1));
            }
            // Comparing the whole list also shows that no date of the rule is mixed in.
            EXPECT_EQ(dates, file);
        } else {
            EXPECT_EQ(days.size(), c.ruleDays);
        }
    }
}

}  // namespace
