/*
 * Turns a market code and a data kind into display text by walking two constant tables from the
 * top. The first matching entry wins, and input without an entry gets a fallback text, so both
 * lookups return something printable.
 */
#include "app/shell/StatusNames.h"

#include <algorithm>
#include <cctype>

namespace {

struct tagMARKET_NAME {
    const char* code;
    const char* name;
};

constexpr tagMARKET_NAME kMarketNames[] = {
    {"TW", "上市"}, {"TO", "上櫃"}, {"TF", "期貨"},     {"OP", "選權"},
    {"SF", "摩臺"}, {"ID", "國際指數"}, {"WH", "外匯"}, {"00", "綜合"},
};

struct tagKIND_NAME {
    int kind;
    const char* name;
};

constexpr tagKIND_NAME kKindNames[] = {
    {1, "分筆數據"},    {2, "1分鐘K線"},   {3, "5分鐘K線"},   {4, "日K線"},         {5, "財務數據"},
    {6, "除權數據"},    {7, "歷史資料庫"}, {8, "融資融券"},   {9, "三大法人"},      {10, "外資數據"},
    {11, "主力進出"},   {12, "三大法人"},  {13, "大額交易人"}, {14, "集保庫存"},     {15, "當沖數據"},
    {20, "月營收"},     {21, "季績效"},    {22, "行事曆"},    {23, "基本資料"},     {24, "分紅派息"},
    {25, "董監事公司派"}, {26, "借券數據"}, {27, "增減資"},    {50, "分類板塊"},     {51, "臺灣經濟數據"},
    {52, "美國經濟數據"}, {80, "主力券商"}, {81, "官股券商"},
};

}  // namespace

std::string MarketCodeToName(const std::string& code)
{
    std::string upper = code;
    // The lambda takes unsigned char because toupper is undefined for the negative values a plain
    // char can hold.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    for (const tagMARKET_NAME& market : kMarketNames)
        if (upper == market.code) return market.name;
    // The code goes back as it was passed, not in the upper-case form used for matching.
    return code;
}

std::string DataKindToName(int kind)
{
    // The higher bits are dropped before the search: 0x104 becomes 4 and gives "日K線".
    const int low = kind & 0xFF;
    for (const tagKIND_NAME& entry : kKindNames)
        if (entry.kind == low) return entry.name;
    return "未知";
}
