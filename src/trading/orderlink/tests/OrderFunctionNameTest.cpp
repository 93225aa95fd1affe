/*
 * Checks the lookup from an order function code to its display name, including the fallback text
 * that carries the unknown number.
 */
#include "trading/orderlink/OrderFunctionName.h"

#include <gtest/gtest.h>

TEST(OrderFunctionNameTest, KnownCodesHaveTheirNamesAndOthersAreUndefined)
{
    // 104 is a code the link does send at log-off, yet it takes the fallback like 102.
    const struct {
        int nCode;
        const char* name;
    } cases[] = {
        {20, "ping"},
        {100, "推送初始化密碼"},
        {6011, "Login"},
        {6040, "查客戶交易編碼（相當於股東代碼）"},
        {6071, "確認需要日結賬單,大概讓系統生產日結單吧"},
        {8002, "推送委託回報"},
        {8003, "推送撤單回報"},
        {8008, "推送成交回報"},
        {8010, "訊息發佈"},
        {0, "未定義代碼:0"},
        {102, "未定義代碼:102"},
        {104, "未定義代碼:104"},
        {8011, "未定義代碼:8011"},
        {-1, "未定義代碼:-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetOrderFunctionName(c.nCode), c.name) << c.nCode;
}
