/*
 * Fills a two-page toolbox from constant tables and translates a page and button number back into
 * a command. Captions and commands come from the same rows, so a button's index on its page is its
 * row in the table. Reordering a table therefore moves the caption and the command together.
 */
#include "app/shell/ToolBoxBar.h"

#include <array>
#include <span>
#include <string>

#include "platform/ui/UiMessageMap.h"

namespace {

struct tagTOOL {
    const char* pszText;
    UINT nCommand;
};

constexpr auto kInvestTools = std::to_array<tagTOOL>({
    {"投資管理", 32706}, {"存檔備忘錄", 33016}, {"新建帳戶", 35130}, {"帳戶內容", 35132}, {"移除帳戶", 35131},
    {"設定密碼", 35133}, {"帳戶列表", 35110}, {"匯總表", 35111},   {"資金帳", 35112},   {"交易記錄", 35113},
    {"新建記錄", 35141}, {"修改記錄", 35142},   {"移除記錄", 35143}, {"複製報表", 35148}, {"資金曲線", 33003},
});

constexpr auto kBasicTools = std::to_array<tagTOOL>({
    {"系統選項", 32783},   {"數據管理", 32789}, {"條件選股", 32793},   {"預警系統", 32929},   {"系統指示", 32983},
    {"移除指示", 32864},   {"綜合排名", 32888}, {"指標排序", 32715},   {"基本資料", 32863},   {"投資管理", 32706},
    {"訓練模式", 32962},   {"添模擬K線", 32959}, {"刪模擬K線", 32977}, {"數據接收", 32949},   {"自定義數據", 33211},
    {"板塊分析", 33150},   {"形態分析", 33094}, {"陰陽日曆", 32707},   {"小算盤", 32951},     {"水平並排", 57651},
    {"垂直並排", 57652},   {"即時圖", 32871},   {"日線圖", 32878},     {"交易訊息", 104},     {"即時指標", 33056},
});

// Page 0 is the only one tested for; any other number, even a negative one, gets the basic tools.
std::span<const tagTOOL> ToolsOf(int page) { return page == 0 ? std::span<const tagTOOL>(kInvestTools) : kBasicTools; }

std::string JoinTexts(std::span<const tagTOOL> tools)
{
    std::string joined;
    // The newline goes only between captions, so the text neither starts nor ends with an empty
    // one.
    for (const tagTOOL& tool : tools) joined.append(joined.empty() ? "" : "\n").append(tool.pszText);
    return joined;
}

}  // namespace

IMPLEMENT_DYNAMIC(CToolBoxBar, CMyToolBox)

BEGIN_MESSAGE_MAP(CToolBoxBar, CMyToolBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

UINT CToolBoxBar::CommandOf(int page, int button)
{
    const std::span<const tagTOOL> tools = ToolsOf(page);
    // The negative test precedes the cast, which would turn -1 into a huge index. Page 0, button 2
    // gives 35130; button 15 is past its fifteen rows and gives 0.
    return button >= 0 && static_cast<size_t>(button) < tools.size() ? tools[static_cast<size_t>(button)].nCommand : 0;
}

int CToolBoxBar::ButtonCount(int page) { return static_cast<int>(ToolsOf(page).size()); }

// A page whose pictures are missing stays out; the pane keeps the other.
int CToolBoxBar::OnCreate(LPCREATESTRUCT)
{
    // The default handling has to succeed before pages can be added; -1 makes the window's
    // creation fail.
    if (Default() == -1) return -1;
    AddPage("投資管理", kInvestBitmap, 16, JoinTexts(kInvestTools));
    AddPage("基本工具", kToolsBitmap, 16, JoinTexts(kBasicTools));
    SetActivePage(0);
    return 0;
}
