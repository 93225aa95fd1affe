// The back-test's summary, report and settings texts: golden texts, every value range read back
// by its UTF-16 position, the combined evaluation's security line, number forms, the fee ratio
// of a zero net profit, the money mode without repeat lines and the optimisation's run count.
#include "screening/backtest/TradeTestTexts.h"

#include <gtest/gtest.h>

#include <codecvt>
#include <fstream>
#include <sstream>

#include "BackTestFixtures.h"
#include "formulas/TradeSystem.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestModel.h"

namespace {

// Midnight at UTC+8: 1704038400 + 28800 = 1704067200, which is 2024/01/01 00:00 in UTC. Read as
// UTC the constant itself falls on 2023/12/31, so the dates expected below hold for Taipei time.
constexpr time32_t kStart = 1704038400;  // 2024/01/01 Taipei
constexpr time32_t kEnd = 1735574400;    // 2024/12/31

// Binary mode keeps the stored line ends, so the comparison is byte for byte. A file that cannot
// be opened gives an empty string, which shows up as a mismatch against any text that is not
// empty.
std::string Golden(const std::string& name)
{
    std::ifstream in(std::string(LANWISP_TEST_DATA) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text between two UTF-16 positions.
std::string Slice(const std::string& utf8, const CHARRANGE& range)
{
    // The ranges count UTF-16 units and the text is UTF-8, so the string is widened before it is
    // cut: the label "年回報率:" is 5 units but 13 bytes. A cpMin beyond the end makes substr throw.
    std::u16string wide = std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t>().from_bytes(utf8);
    const std::u16string part = wide.substr(static_cast<size_t>(range.cpMin),
                                            static_cast<size_t>(range.cpMax - range.cpMin));
    return std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t>().to_bytes(part);
}

// Takes off leading spaces and leaves trailing ones, so a range that runs past its value still
// fails the comparison. A text of spaces alone becomes empty.
std::string Trim(const std::string& s)
{
    const size_t begin = s.find_first_not_of(' ');
    return begin == std::string::npos ? std::string() : s.substr(begin);
}

// The values set here make each number in a text point back to its measure: 28.25% comes from
// measure 28 and a plain 4 from count 4. Quarters are exact in a float, so two decimals print
// without rounding.
class TradeTestTextsTest : public ::testing::Test {
protected:
    TradeTestTextsTest()
    {
        m_model.m_strConditionText = "交易系統-SYS";
        m_model.m_aStks = {m_install.Stk("TW2330"), m_install.Stk("TW1101")};
        m_evl.m_pStk = m_install.Stk("TW2330");
        m_evl.m_tStartTime = kStart;
        m_evl.m_tEndTime = kEnd;
        // Every measure i holds i + 0.25, or i for the counts.
        for (int i = 0; i < kMeasureCount; ++i) {
            if (kMeasures[static_cast<size_t>(i)].bInt)
                m_evl.SetInt(i, i);
            else
                m_evl.SetFloat(i, static_cast<float>(i) + 0.25f);
        }
    }

    // Declared first, so it exists before the model and evaluation that take securities from it
    // and is destroyed after them.
    CBackTestInstall m_install;
    CTradeTestModel m_model;
    CTradeTestEvl m_evl;
    std::string m_text;
    std::vector<CHARRANGE> m_ranges;
};

TEST_F(TradeTestTextsTest, TheSummaryMatchesItsGoldenTextAndRanges)
{
    FormatSummaryText(m_model, m_text, &m_evl, m_ranges);
    EXPECT_EQ(m_text, Golden("summary.txt"));
    // ASSERT rather than EXPECT, because the loop below indexes m_ranges by the expected values
    // and would run past a shorter vector.
    ASSERT_EQ(m_ranges.size(), 15u);
    const std::vector<std::string> values{"TW2330 台積電", "28.25%", "6.25", "5.25%", "51.25", "52.25%", "53.25",
                                          "54.25%", "55.25", "17.25", "46.25", "13.25", "14.25", "4", "19"};
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(Trim(Slice(m_text, m_ranges[i])), values[i]) << i;
    // A value's range follows its label's colon.
    EXPECT_EQ(Slice(m_text, {m_ranges[1].cpMin - 5, m_ranges[1].cpMin}), "年回報率:");
}

// A range's index and its measure's number differ: range 18 holds 51.25, the value of measure 51.
// The rows therefore pin the order of the report as well as the number forms.
TEST_F(TradeTestTextsTest, TheReportMatchesItsGoldenTextAndRanges)
{
    FormatReportText(m_model, m_text, &m_evl, m_ranges);
    EXPECT_EQ(m_text, Golden("report.txt"));
    // One more than the 52 report stats checked below, since range 0 belongs to the security.
    ASSERT_EQ(m_ranges.size(), 53u);
    // "7/8" is two counts, measures 7 and 8, in one range. The 34 days come from measure 34 and
    // not from the dates, which lie 365 days apart. The fee ratio is 33.25 / 0.25 = 133, printed
    // as 13300.000%.
    struct Row {
        int range;
        const char* value;
    } rows[] = {
        {0, "TW2330 台積電"}, {1, "0.25"}, {2, "1.25%"}, {5, "4"}, {8, "7/8"}, {9, "9"},
        {18, "51.25"}, {35, "13300.000%"},  // fees 33.25 / net 0.25
        {36, "2024/01/01 -- 2024/12/31  共 34 天"}, {37, "35"}, {52, "50.25%"},
    };
    for (const Row& r : rows) EXPECT_EQ(Trim(Slice(m_text, m_ranges[static_cast<size_t>(r.range)])), r.value) << r.range;
    const std::vector<tagREPORT_STAT> stats(GetReportStats().begin(), GetReportStats().end());
    ASSERT_EQ(stats.size(), 52u);
    EXPECT_STREQ(stats[23].name, "盈利係數");
    EXPECT_STREQ(GetSummaryStats()[13].name, "最大連虧次數");
}

// Without a security of its own the evaluation stands for the whole model, so the line shows the
// number of securities in m_aStks, which the fixture sets to 2.
TEST_F(TradeTestTextsTest, CombinedEvaluationsCountTheirSecuritiesAndNullIsEmpty)
{
    m_evl.m_pStk.reset();
    FormatSummaryText(m_model, m_text, &m_evl, m_ranges);
    EXPECT_NE(m_text.find("  測試品種數:               2\n"), std::string::npos);
    // Compared without Trim: the range covers the padding in front of the number too.
    EXPECT_EQ(Slice(m_text, m_ranges[0]), "               2");
    FormatReportText(m_model, m_text, &m_evl, m_ranges);
    EXPECT_NE(m_text.find("      測試品種數:               2 \n"), std::string::npos);

    // The text and ranges still hold the previous report here, so this shows that a null
    // evaluation clears both outputs.
    FormatReportText(m_model, m_text, nullptr, m_ranges);
    EXPECT_TRUE(m_text.empty());
    EXPECT_TRUE(m_ranges.empty());
}

// The net profit is the ratio's divisor. The fees keep their 33.25 from the fixture, so a plain
// division would give infinity where 0.000% is expected.
TEST_F(TradeTestTextsTest, AZeroNetProfitGivesAZeroFeeRatio)
{
    m_evl.SetFloat(EVL_NET_PROFIT, 0);
    FormatReportText(m_model, m_text, &m_evl, m_ranges);
    EXPECT_EQ(Trim(Slice(m_text, m_ranges[35])), "0.000%");
}

// A model of every kind of setting; the golden text shows each of them once.
class SettingsReportTest : public TradeTestTextsTest {
protected:
    // The base constructor has already set the condition text and the two securities. The two
    // parameter names go with the first two run values, which print as (5,20.5).
    SettingsReportTest()
    {
        m_system.m_strName = "SYS";
        m_system.m_nType = FML_TRADESYSTEM;
        m_system.m_nParamCount = 2;
        m_system.m_strParamName[0] = "N";
        m_system.m_strParamName[1] = "M";
        CTradeTestModel& m = m_model;
        m.m_Condition.m_nKind = COND_TRADESYSTEM;
        m.m_Condition.m_pFormula = &m_system;
        m.m_Condition.m_strText = "SYS";
        m.m_fRunParams[0] = 5;
        m.m_fRunParams[1] = 20.5f;
        m.m_tStartTime = kStart;
        m.m_tEndTime = kEnd;
        m.m_nMoneyMode = 1;
        m.m_fMoneyValue = 30;
        m.m_nRepeatMode = 2;
        m.m_fRepeatPercent = 50;
        m.m_bIgnoreRepeats = 1;
        m.m_nRepeatBars = 10;
        m.m_Stops.m_bStopLoss = 1;
        m.m_Stops.m_fStopLoss = 0.1f;
        m.m_Stops.m_bRetreat = 1;
        m.m_Stops.m_nRetreatBars = 4;
        m.m_Stops.m_fRetreat = 0.05f;
        m.m_bOneWay = 0;
        m.m_nLongExitPrice = 6;
        m.m_fBuyFeePercent = 0.1425f;
        m.m_fSellFeePercent = 0.4425f;
    }
    // A member and not a local of the constructor, because m_pFormula points at it when the tests
    // format the settings.
    CTradeSystem m_system;
};

TEST_F(SettingsReportTest, TheSettingsReportMatchesItsGoldenText)
{
    FormatSettingsReport(m_model, m_text, m_ranges);
    EXPECT_EQ(m_text, Golden("settings.txt"));
    // Catches a carriage return that stands in both the golden file and the output, which the
    // comparison above would let through.
    EXPECT_EQ(m_text.find('\r'), std::string::npos);
    ASSERT_GE(m_ranges.size(), 3u);
    EXPECT_EQ(Slice(m_text, m_ranges[0]), "交易系統-SYS(5,20.5)");
    EXPECT_EQ(Slice(m_text, m_ranges[1]), "2024/01/01 - 2024/12/31 \t強制平倉計算收益");
}

// The fixture's repeat mode, percentage and bar count stay set; money mode 0 alone has to suppress
// their lines. The first search also shows that the exit conditions follow after one blank line.
TEST_F(SettingsReportTest, MoneyModeZeroPrintsNoRepeatLines)
{
    m_model.m_nMoneyMode = 0;
    FormatSettingsReport(m_model, m_text, m_ranges);
    EXPECT_NE(m_text.find("使用全部資金開倉\n\n平倉條件："), std::string::npos);
    EXPECT_EQ(m_text.find("出現連續信號時"), std::string::npos);
    EXPECT_EQ(m_text.find("遞減"), std::string::npos);
}

// 1 / 0.3 is 3.33, so the grid has four values up to 0.9 and the end value 1 makes the fifth.
// Parameter M is not flagged and so does not multiply the count.
TEST_F(SettingsReportTest, TheOptimisationCountsTheRunsTheRunMakes)
{
    m_model.m_bLastRunOptimised = 1;
    m_model.m_bOptimiseFlags[0] = 1;
    m_model.m_Ranges[0] = {0, 0, 1, 0.3f};  // 0, 0.3, 0.6, 0.9 and 1
    FormatSettingsReport(m_model, m_text, m_ranges);
    // The line break straight after SYS is the proof: the run values 5 and 20.5 are still in the
    // model and would otherwise follow in brackets.
    EXPECT_NE(m_text.find("交易系統-SYS\n"), std::string::npos);  // no run values while optimising
    EXPECT_NE(m_text.find("系統將對以下參數進行優化:( 優化次數 5 )\n\tN：範圍( 0.00--1.00 )，間隔：0.30\n"),
              std::string::npos);
}

}  // namespace
