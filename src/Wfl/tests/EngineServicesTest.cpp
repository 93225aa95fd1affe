/*
 * Covers the services around the compiler: tips for the word at the caret, translation of function
 * names, date digits, values published per chart, formula DLL handles and period lengths.
 * Published values and DLL handles live in shared state, so their tests empty it before they end.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "Wfl/DateDigits.h"
#include "Wfl/FncParser.h"
#include "Wfl/FormulaDlls.h"
#include "Wfl/InnerFncInfo.h"
#include "Wfl/PeriodContext.h"
#include "Wfl/PublishedValues.h"

namespace {

std::string Help(int id)
{
    // The result of the lookup is used unchecked, so the id must exist in the table.
    return g_InnerFncInfo.FindById(id)->pszHelp;
}

TEST(FunctionTip, WordAtTheCaret)
{
    // A tip is the English name, a space, the Chinese name, a line break and the help text. In
    // MA(CLOSE,5) the word CLOSE covers positions 3 to 7, and position 2 is the bracket.
    const std::string close = "CLOSE 收盤價\r\n" + Help(5);
    const std::string text = "MA(CLOSE,5)";
    EXPECT_EQ(CFncParser::GetFunctionTip(text, 3), close);
    EXPECT_EQ(CFncParser::GetFunctionTip(text, 6), close) << "inside the word";
    EXPECT_EQ(CFncParser::GetFunctionTip("X:=收盤價;", 5), close);
    EXPECT_EQ(CFncParser::GetFunctionTip("c+1", 0), close) << "the alias, upper-cased";
    EXPECT_EQ(CFncParser::GetFunctionTip(text, 2), "") << "not on a letter";
    EXPECT_EQ(CFncParser::GetFunctionTip(text, 99), "");
    // The 17 bytes are 8 for the name, 1 space, 6 for two Chinese characters and 2 for the line
    // break.
    EXPECT_EQ(CFncParser::GetFunctionTip("COLORRED", 2).substr(0, 17), "COLORRED 紅色\r\n");
    EXPECT_EQ(CFncParser::GetFunctionTip("A[1]", 1).substr(0, 2), "[]");
    // 15 letters and 2 more just fill the limit of 17 bytes; the next case has 18.
    EXPECT_EQ(CFncParser::GetFunctionTip("CLOSECLOSECLOSEXX", 0), "") << "17 letters match nothing";
    EXPECT_EQ(CFncParser::GetFunctionTip("CLOSECLOSECLOSEXXX", 0), "") << "cut to 17 letters";
}

TEST(FunctionTip, SysParamLines)
{
    const std::string tip = CFncParser::GetFunctionTip("SYSPARAM(1)", 0);
    EXPECT_EQ(tip,
              "SYSPARAM 系統參數\r\n"
              "SYSPARAM(1) 畫面上光標位置(K線序號)\r\nSYSPARAM(2) 主圖可見K線最初位置\r\n"
              "SYSPARAM(3) 主圖可見K線最後位置\r\nSYSPARAM(4) 主圖可見K線最高價\r\n"
              "SYSPARAM(5) 主圖可見K線最低價\r\nSYSPARAM(6) 畫面上光標數值\r\n");
}

TEST(TranslateNames, BothWays)
{
    struct {
        const char* pszEnglish;
        const char* pszChinese;
    } const cases[] = {
        {"ma(close,5)", "簡單移動平均(收盤價,5)"},
        {"X:=\"MACD.DIF\"+C;{MA} 'MA' <%MA%>", "X:=\"MACD.DIF\"+收盤價;{MA} 'MA' <%MA%>"},
        {"A:=1.5E3*VOL; // MA", "A:=1.5E3*成交量; // 簡單移動平均"},
        {"MA5:=MA(C,5)", "MA5:=簡單移動平均(收盤價,5)"},
        {"COLORRED", "COLORRED"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CFncParser::TranslateNames(c.pszEnglish, true), c.pszChinese) << c.pszEnglish;
    }
    // The way back gives full names: a C that became 收盤價 returns as CLOSE.
    EXPECT_EQ(CFncParser::TranslateNames("簡單移動平均(收盤價,5)", false), "MA(CLOSE,5)");
    EXPECT_EQ(CFncParser::TranslateNames("", true), "");
    // A quote that is never closed protects the rest of the text.
    EXPECT_EQ(CFncParser::TranslateNames("'open", true), "'open");
}

// Gives expected values in the machine's own time zone, so the cases hold wherever the tests run.
std::time_t LocalMidnight(int year, int month, int day)
{
    std::tm tm = {};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    return t < 0 ? 0 : t;  // east of UTC, the first hours of 1970 lie before the epoch
}

TEST(ParseDateDigits, Forms)
{
    // The length picks the form. Six digits give the last day of a month, five the last day of a
    // quarter (20241 is 03-31), eight a single day. Month 00 steps back to the end of the year
    // before, and day 00 means the last day of its month. Anything else gives 0, such as seven
    // digits or 02-30.
    struct {
        const char* pszText;
        std::time_t expected;
    } const cases[] = {
        {"202403", LocalMidnight(2024, 3, 31)},
        {"20241", LocalMidnight(2024, 3, 31)},
        {"20244", LocalMidnight(2024, 12, 31)},
        {"202400", LocalMidnight(2023, 12, 31)},
        {"202402", LocalMidnight(2024, 2, 29)},
        {"20240305", LocalMidnight(2024, 3, 5)},
        {"20240300", LocalMidnight(2024, 3, 31)},
        {"19700101", LocalMidnight(1970, 1, 1)},
        {"19700102", LocalMidnight(1970, 1, 2)},
        {"20341231", LocalMidnight(2034, 12, 31)},
        {"202413", 0},
        {"20245", 0},
        {"19691231", 0},
        {"203412", 0},
        {"20240230", 0},
        {"20241301", 0},
        {"20240132", 0},
        {"2024030", 0},
        {"2024a3", 0},
        {"", 0},
        {"196912", 0},  // the last day of 1969 lies before what a time since 1970 can hold
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDateDigits(c.pszText), c.expected) << c.pszText;
}

TEST(PublishedValues, CopyPerChart)
{
    // The two integers just lend distinct addresses as keys; their values are not used.
    int chartA = 0, chartB = 0;
    EXPECT_TRUE(GetPublishedValues(&chartA).empty());
    PublishValues(&chartA, {{1, 10.0f}, {6, 3.5f}});
    PublishValues(&chartB, {{1, 20.0f}});
    PublishedValueMap a = GetPublishedValues(&chartA);
    EXPECT_EQ(a.size(), 2u);
    EXPECT_EQ(a[6], 3.5f);
    // Changes the local map alone; the next line reads the stored one again.
    a[1] = 99.0f;
    EXPECT_EQ(GetPublishedValues(&chartA)[1], 10.0f) << "callers get a copy";
    RemovePublishedValues(&chartA);
    EXPECT_TRUE(GetPublishedValues(&chartA).empty());
    EXPECT_EQ(GetPublishedValues(&chartB).size(), 1u);
    RemovePublishedValues(&chartB);
}

TEST(FormulaDlls, FreeSetsHandlesToNull)
{
    std::vector<HMODULE>& handles = GetFormulaDllHandles();
    // Null entries let the test run without loading a module. The count returned covers them too,
    // and the entries stay in the list until it is cleared.
    handles.assign(3, nullptr);
    EXPECT_EQ(FreeFormulaDlls(), 3);
    for (HMODULE h : handles)
        EXPECT_EQ(h, nullptr);
    handles.clear();
    EXPECT_EQ(FreeFormulaDlls(), 0);
}

TEST(PeriodContext, LengthsOfUserPeriods)
{
    tagPERIOD_LENGTHS lengths;
    // Just this length is set, and context value 14 returns it. The 5 and 45 come from the
    // structure's defaults, and 8 has no length here and gives 0.
    lengths.nMultiSec = 30;
    EXPECT_EQ(GetPeriodContextValue(12, lengths), 5);
    EXPECT_EQ(GetPeriodContextValue(13, lengths), 45);
    EXPECT_EQ(GetPeriodContextValue(14, lengths), 30);
    EXPECT_EQ(GetPeriodContextValue(8, lengths), 0);
}

} // namespace
