/*
 * Holds the built-in name and screen colour of each scheme entry and hands them out by index.
 * GetColorEntries gives the raw table, from which the built-in scheme copies its colours.
 * GetColorEntryName gives the names, adding a number where several entries share one.
 */
#include "settings/ColorEntries.h"

namespace {

constexpr const char* kIndicatorLine = "指標線";

// Rows are found by position alone, so their order must match the CLR_ values in the header. A row
// moved here without its enumerator would give a colour to the wrong use.
constexpr tagCOLOR_ENTRY kEntries[kSchemeColors] = {
    {"圖形背景", RGB(0, 0, 0)},
    {"圖形文字", RGB(216, 216, 243)},
    {"坐標軸線", RGB(181, 0, 0)},
    {"坐標數字", RGB(46, 225, 50)},
    {"陽線", RGB(255, 82, 82)},
    {"陰線", RGB(46, 225, 50)},
    {"美國線", RGB(0, 255, 255)},
    {"自畫線", RGB(255, 0, 255)},
    {"列表背景1", RGB(0, 0, 0)},
    {"列表背景2", RGB(28, 28, 28)},
    {"列表上漲字", RGB(255, 82, 82)},
    {"列表平盤字", RGB(216, 216, 243)},
    {"列表下跌字", RGB(46, 225, 50)},
    {"列表框線", RGB(181, 0, 0)},
    {"品種代碼", RGB(145, 173, 219)},
    {"品種名稱", RGB(255, 222, 0)},
    {"標籤文字", RGB(145, 173, 219)},
    {"數據文字", RGB(216, 216, 243)},
    {"資料文字", RGB(255, 222, 0)},
    {"歷史回憶背景", RGB(0, 64, 64)},
    {"高亮背景色", RGB(0, 0, 127)},
    {"成本獲利盤", RGB(255, 255, 0)},
    {"成本套牢盤", RGB(255, 255, 255)},
    {"平均成本", RGB(0, 255, 255)},
    {kIndicatorLine, RGB(255, 255, 255)},
    {kIndicatorLine, RGB(255, 255, 0)},
    {kIndicatorLine, RGB(255, 0, 255)},
    {kIndicatorLine, RGB(0, 255, 0)},
    {kIndicatorLine, RGB(191, 191, 191)},
    {kIndicatorLine, RGB(0, 0, 255)},
    {kIndicatorLine, RGB(255, 0, 255)},
    {kIndicatorLine, RGB(127, 127, 0)},
    {kIndicatorLine, RGB(127, 0, 127)},
    {kIndicatorLine, RGB(0, 127, 127)},
    {kIndicatorLine, RGB(191, 191, 191)},
    {kIndicatorLine, RGB(191, 216, 191)},
    {kIndicatorLine, RGB(160, 200, 239)},
    {kIndicatorLine, RGB(255, 248, 239)},
    {kIndicatorLine, RGB(159, 159, 160)},
    {kIndicatorLine, RGB(255, 0, 255)},
};

}  // namespace

const tagCOLOR_ENTRY* GetColorEntries()
{
    return kEntries;
}

std::string GetColorEntryName(int entry)
{
    if (entry < 0 || entry >= kSchemeColors)
        return {};
    if (entry < CLR_INDICATOR_LINE1)
        return kEntries[entry].szName;
    // Numbers start at 1: entry 24 is CLR_INDICATOR_LINE1 and gets 24 - 24 + 1 = 1, and entry 39
    // gets 16.
    return kIndicatorLine + std::to_string(entry - CLR_INDICATOR_LINE1 + 1);
}
