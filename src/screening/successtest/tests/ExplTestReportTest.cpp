// The success-rate report over three small entries, the 50 % share, and the list's rows.
#include "screening/successtest/ExplTestReport.h"

#include <gtest/gtest.h>

#include <memory>

#include "BaseObject/Stk.h"
#include "screening/successtest/ExplResultRow.h"

namespace {

tagEXPL_RESULT Entry(int signals, int successes, int failures, int incomplete, float rate, float avg1, float avg2)
{
    tagEXPL_RESULT e;
    e.nSignals = signals;
    e.nSuccesses = successes;
    e.nFailures = failures;
    e.nIncomplete = incomplete;
    e.fSuccessRate = rate;
    e.fAvgProfit1 = avg1;
    e.fAvgProfit2 = avg2;
    return e;
}

}  // namespace

// The first entry has no signal: the largest and smallest averages come from the entries that
// have, not from a 0 that no entry has.
TEST(ExplTestReport, ThreeEntriesGolden)
{
    tagEXPL_RESULT first = Entry(0, 0, 0, 0, 0, 0, 0);
    tagEXPL_RESULT second = Entry(10, 6, 3, 1, 66.67f, 8.5f, 3.25f);
    second.nTwiceTarget = 2;
    second.nThriceTarget = 1;
    second.nEndedBelowEntry = 2;
    tagEXPL_RESULT third = Entry(4, 1, 3, 0, 25, 2.5f, -4.75f);
    third.nEndedBelowEntry = 3;
    EXPECT_EQ(BuildExplTestReport({first, second, third}),
              "測試結果(利潤1:用目標週期內最高價計算的全部指示的平均利潤,利潤2:期末價平均利潤)\r\n"
              "\r\n測試股票數：3\t曾指示股票數：2\r\n"
              "\r\n共發出指示：14  成功指示：7  失敗指示：6  未完成指示：1\r\n"
              "\r\n平均成功率：53.85%， 成功率達到50%的股票有：33.3%\r\n"
              "\r\n利潤1總平均：5.50%  利潤1最大值：8.50%  利潤1最小值：2.50%\r\n"
              "最高利潤達到2倍目標利潤以上指示: 2 (15.38%)\r\n最高利潤達到3倍目標利潤以上指示: 1 (7.69%)\r\n"
              "\r\n利潤2總平均: -0.75%  利潤2最大值: 3.25%  利潤2最小值: -4.75%\r\n"
              "期末低於介入點指示: 5 (38.46%)\r\n");
}

TEST(ExplTestReport, SharesOfSecuritiesAtHalfAndWithoutEntries)
{
    const std::string halves = BuildExplTestReport({Entry(2, 1, 1, 0, 50, 1, 1), Entry(1000, 499, 501, 0, 49.9f, 1, 1)});
    EXPECT_NE(halves.find("成功率達到50%的股票有：50.0%"), std::string::npos) << halves;

    // An entry whose signals are all incomplete has no measured rate and does not count either.
    const std::string open = BuildExplTestReport({Entry(3, 0, 0, 3, 0, 0, 0)});
    EXPECT_NE(open.find("平均成功率：0.00%， 成功率達到50%的股票有：0.0%"), std::string::npos) << open;
    EXPECT_NE(open.find("期末低於介入點指示: 0 (0.00%)"), std::string::npos) << open;

    const std::string none = BuildExplTestReport({});
    EXPECT_NE(none.find("測試股票數：0\t曾指示股票數：0"), std::string::npos) << none;
    EXPECT_NE(none.find("成功率達到50%的股票有：0.0%"), std::string::npos) << none;
}

TEST(ExplResultRow, TextsAndColoursByCounts)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode("2330");
    stk->SetName("台積電");
    struct tagCASE {
        int successes, failures;
        COLORREF text;
    };
    const tagCASE cases[] = {{3, 1, RGB(255, 0, 0)}, {1, 3, RGB(0, 128, 0)}, {2, 2, RGB(0, 0, 0)}, {0, 0, RGB(0, 0, 0)}};
    for (const tagCASE& c : cases) {
        tagEXPL_RESULT e = Entry(c.successes + c.failures + 1, c.successes, c.failures, 1, 62.5f, 4.25f, -1.5f);
        e.spStk = stk;
        e.fMaxProfit1 = 12.34f;
        EXPECT_EQ(GetExplResultTextColour(e), c.text) << c.successes << "/" << c.failures;
        const bool measured = c.successes + c.failures > 0;
        const std::string expected[kExplResultColumns] = {
            "2330", "台積電", std::to_string(c.successes), std::to_string(c.failures), "1",
            measured ? "62.5%" : "", measured ? "12.3%" : "", measured ? "4.2%" : "", measured ? "-1.5%" : ""};
        for (int column = 0; column < kExplResultColumns; ++column)
            EXPECT_EQ(GetExplResultText(e, column), expected[column]) << "column " << column;
        EXPECT_EQ(GetExplResultText(e, kExplResultColumns), "");
    }
    EXPECT_EQ(GetExplResultBackColour(0), RGB(255, 255, 255));
    EXPECT_EQ(GetExplResultBackColour(1), RGB(255, 255, 224));
    EXPECT_EQ(GetExplResultBackColour(2), RGB(255, 255, 255));
}
