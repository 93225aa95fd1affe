/*
 * Checks the display texts of the trade commands: kind, action, state and firing condition. Both
 * tests walk a table of inputs and compare the exact text, so a changed wording or a shifted code
 * shows up together with the value that caused it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "trading/orderlink/TcTexts.h"

namespace {

struct TextCase {
    const char* table;
    // Holding the function in the row lets three text functions share one loop; the table name
    // only labels a failure.
    std::function<std::string(int)> text;
    int value;
    const char* expected;
};

TEST(TcTexts, EveryCodeOfEveryTableAndItsInvalidNeighbours)
{
    // Valid codes run from 0 to 4 for kinds, 0 to 5 for actions and 0 to 6 for states. The value
    // on either side of each range must give the text for an invalid code.
    const TextCase cases[] = {
        {"kind", GetTcCommandText, -1, "非法指令"},     {"kind", GetTcCommandText, 0, "止損"},
        {"kind", GetTcCommandText, 1, "止盈"},          {"kind", GetTcCommandText, 2, "追單"},
        {"kind", GetTcCommandText, 3, "掛單"},          {"kind", GetTcCommandText, 4, "跟隨成交"},
        {"kind", GetTcCommandText, 5, "非法指令"},      {"action", GetTcActionText, -1, "非法動作"},
        {"action", GetTcActionText, 0, "買入平今"},     {"action", GetTcActionText, 1, "賣出平今"},
        {"action", GetTcActionText, 2, "買入平倉"},     {"action", GetTcActionText, 3, "賣出平倉"},
        {"action", GetTcActionText, 4, "買入開倉"},     {"action", GetTcActionText, 5, "賣出開倉"},
        {"action", GetTcActionText, 6, "非法動作"},     {"state", GetTcStateText, -1, "非法狀態"},
        {"state", GetTcStateText, 0, "等待成交激活"},   {"state", GetTcStateText, 1, "暫停"},
        {"state", GetTcStateText, 2, "已經移除"},       {"state", GetTcStateText, 3, "已經激活,待命"},
        {"state", GetTcStateText, 4, "已經執行"},       {"state", GetTcStateText, 5, "相配對指令已經執行"},
        {"state", GetTcStateText, 6, "執行時被拒絕"},   {"state", GetTcStateText, 7, "非法狀態"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.text(c.value), c.expected) << c.table << " " << c.value;
}

struct ConditionCase {
    int dynaIndex;
    int cmpDirect;
    float trigerPrice;
    const char* sourceHtxh;
    const char* expected;
};

TEST(TcTexts, ConditionsOfEveryComparisonAndField)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Prices are shown rounded to whole numbers: 17500.6 gives 17501, 17500.4 gives 17500 and -5.4
    // gives -5. Comparison 2 names the source order instead and leaves the price out, so even a
    // NaN does no harm there. Comparisons 3 and -1 are invalid whatever the field.
    const ConditionCase cases[] = {
        {7, 0, 17500.6f, "", "最新價大於等於17501"},
        {7, 1, 17500.4f, "", "最新價小於等於17500"},
        {28, 0, 98, "", "買一價大於等於98"},
        {34, 1, 99, "", "賣一價小於等於99"},
        {8, 0, 17500, "", "最新價大於等於17500"},  // a number that names no price field
        {-1, 1, 0, "", "最新價小於等於0"},
        {7, 0, 1e-39f, "", "最新價大於等於0"},
        {7, 1, -5.4f, "", "最新價小於等於-5"},
        {7, 2, 17500, "12345", "當委託12345成交後"},
        {34, 2, nan, "-3", "當委託-3成交後"},
        {7, 3, 17500, "12345", "非法條件"},
        {7, -1, 17500, "", "非法條件"},
    };
    for (const ConditionCase& c : cases) {
        EXPECT_EQ(GetTcConditionText(c.dynaIndex, c.cmpDirect, c.trigerPrice, c.sourceHtxh), c.expected)
            << c.dynaIndex << " " << c.cmpDirect << " " << c.trigerPrice;
    }
}

}  // namespace
