#include "trading/orderlink/OrderFunctionName.h"

#include <algorithm>
#include <iterator>

namespace {

struct tagFUNCTION_NAME {
    int nCode;
    const char* pName;
};

// In ascending order of code.
constexpr tagFUNCTION_NAME kNames[] = {
    {20, "ping"},
    {100, "推送初始化密碼"},
    {101, "推送公共參數"},
    {103, "推送伺服器訊息"},
    {6011, "Login"},
    {6012, "查資金狀況"},
    {6013, "查成交"},
    {6014, "查持倉(部位?)"},
    {6015, "查交易統計"},
    {6016, "查資金出入明細"},
    {6017, "查行情"},
    {6018, "查交易所可合約品種"},
    {6019, "查委託"},
    {6020, "查委託狀態"},
    {6021, "委託下單"},
    {6022, "撤單"},
    {6023, "改交易密碼"},
    {6024, "修改資金密碼"},
    {6025, "查詢追保強平結束語句"},
    {6030, "讀系統日期"},
    {6031, "讀營業部名稱"},
    {6032, "查歷史資金狀況"},
    {6040, "查客戶交易編碼（相當於股東代碼）"},
    {6041, "銀期轉賬"},
    {6042, "查客戶的銀行賬號"},
    {6043, "查客戶的轉賬紀錄"},
    {6044, "查最大可開倉張數"},
    {6045, "查客戶訊息"},
    {6046, "交易結算單（月結單）"},
    {6053, "查歷史成交"},
    {6068, "查最大可平倉張數"},
    {6071, "確認需要日結賬單,大概讓系統生產日結單吧"},
    {6072, "電傳日結賬單"},
    {8002, "推送委託回報"},
    {8003, "推送撤單回報"},
    {8008, "推送成交回報"},
    {8009, "系統狀態改變"},
    {8010, "訊息發佈"},
};

}  // namespace

std::string GetOrderFunctionName(int nCode)
{
    const auto* it = std::lower_bound(std::begin(kNames), std::end(kNames), nCode,
                                      [](const tagFUNCTION_NAME& entry, int code) { return entry.nCode < code; });
    if (it != std::end(kNames) && it->nCode == nCode)
        return it->pName;
    return "未定義代碼:" + std::to_string(nCode);
}
