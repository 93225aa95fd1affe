// The templates of the internet quote client (the receive option page, the server dialog, the
// connection dialog and the receiver window) and of the information mine (the browser and its
// settings), and the page dialog.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/ProgressDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/InetDialogRes.h"
#include "res/InfoMineDialogRes.h"
#include "res/ProgramResources.h"

namespace {

// Supplies the fixed layouts of seven dialogs as compile-time tables, so no layout has to be built
// while the program runs. Style constants feed the arrays of controls, those arrays feed the
// dialog table, and the accessor at the end hands that table out as a span. Texts given as
// nullptr, list columns and tree nodes are not in the tables; the dialog code has to fill them
// through the control ids. Array order carries meaning: it sets the Tab order, and a group of
// controls runs from one WS_GROUP item to the next.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
// With this style the height in a template covers the opened list, not the closed box. The server
// list is 100 high from y 66, yet the check boxes below it can sit at y 90.
constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kCheck = kVisTab | BS_AUTOCHECKBOX;
// Has neither WS_GROUP nor WS_TABSTOP, so a button with this style joins the group before it and
// is reached with the arrow keys. The first button of a group has to add both flags itself.
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// The page starts as a hidden, disabled child: it takes no input until its host shows and enables
// it.
constexpr DWORD kPage = WS_CHILD | WS_DISABLED | DS_SETFONT;

// Two radio groups share the page. The source buttons end at the group box, which carries
// WS_GROUP; the four proxy kinds end at the IP label, which carries it too. Dropping either flag
// would let the group run on into the controls after it. The frame and the texts use
// IDC_INET_TEXT_FIRST up to + 6, so a loop can reach them, unlike controls that share IDC_STATIC.
// ES_NUMBER keeps typing in the port to digits but sets no upper bound.
constexpr auto kInetOptionItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_INET_SOURCE_SYSTEM, "系統網路接收", 12, 10, 120, 10, kRadio | WS_GROUP | WS_TABSTOP, 0},
    {WC_BUTTON, IDC_INET_SOURCE_HIDDEN, nullptr, 140, 10, 60, 10, kRadio, 0},
    {WC_BUTTON, IDC_INET_SOURCE_INET, "天網類網路接收", 12, 24, 120, 10, kRadio, 0},
    {WC_BUTTON, IDC_INET_TEXT_FIRST, "天網類網路接收", 7, 40, 316, 84, WS_VISIBLE | WS_GROUP | BS_GROUPBOX, 0},
    {WC_STATIC, IDC_INET_TEXT_FIRST + 1, "請選擇或增加您所在營業部的行情伺服器:", 14, 54, 200, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_INET_SERVERS, nullptr, 14, 66, 230, 100, kDropList | WS_GROUP, 0},
    {WC_BUTTON, IDC_INET_ADD, "新增", 252, 52, 60, 14, kButton, 0},
    {WC_BUTTON, IDC_INET_MODIFY, "修改", 252, 70, 60, 14, kButton, 0},
    {WC_BUTTON, IDC_INET_REMOVE, "移除", 252, 88, 60, 14, kButton, 0},
    {WC_BUTTON, IDC_INET_AUTO_CONN, "斷開時自動重連伺服器", 14, 90, 110, 10, kCheck | WS_GROUP, 0},
    {WC_BUTTON, IDC_INET_CYCLE_CONN, "斷開時自動循環連接", 130, 90, 110, 10, kCheck, 0},
    {WC_BUTTON, IDC_INET_USE_PROXY, "使用代理伺服器", 14, 132, 100, 10, kCheck, 0},
    {WC_BUTTON, IDC_INET_PROXY_SOCKS5, "Socks5", 14, 148, 50, 10, kRadio | WS_GROUP | WS_TABSTOP, 0},
    {WC_BUTTON, IDC_INET_PROXY_SOCKS5 + 1, "Socks4", 70, 148, 50, 10, kRadio, 0},
    {WC_BUTTON, IDC_INET_PROXY_SOCKS5 + 2, "Socks4A", 126, 148, 50, 10, kRadio, 0},
    {WC_BUTTON, IDC_INET_PROXY_HTTP, "HTTP1.1", 182, 148, 50, 10, kRadio, 0},
    {WC_STATIC, IDC_INET_TEXT_FIRST + 2, "IP位址", 14, 166, 40, 8, kLabel | WS_GROUP, 0},
    {WC_EDIT, IDC_INET_PROXY_IP, nullptr, 56, 164, 110, 12, kEdit, 0},
    {WC_STATIC, IDC_INET_TEXT_FIRST + 3, "埠", 174, 166, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_PROXY_PORT, nullptr, 196, 164, 40, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_INET_TEXT_FIRST + 4, "用戶ID", 14, 184, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_PROXY_UID, nullptr, 56, 182, 110, 12, kEdit, 0},
    {WC_STATIC, IDC_INET_TEXT_FIRST + 5, "密碼", 174, 184, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_PROXY_PWD, nullptr, 196, 182, 80, 12, kEdit | ES_PASSWORD, 0},
    {WC_STATIC, IDC_INET_TEXT_FIRST + 6, "代理伺服器", 120, 132, 60, 8, kLabel, 0},
});

// Rows are 18 units apart, and a label starts 2 below its field so that 8-high text is centred on
// a 12-high edit: the name edit is at y 28, its label at y 30. The labels share IDC_STATIC, so
// they cannot be told apart by id and their texts stay as given here.
constexpr auto kInetServerItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "接口類型", 10, 12, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_INET_SERVER_TYPE, nullptr, 54, 10, 110, 60, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "站點名稱", 10, 30, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_SERVER_NAME, nullptr, 54, 28, 110, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "IP位址", 10, 48, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_SERVER_ADDRESS, nullptr, 54, 46, 110, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "埠號", 10, 66, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_SERVER_PORT, nullptr, 54, 64, 50, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "用戶", 10, 84, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_SERVER_USER, nullptr, 54, 82, 110, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "密碼", 10, 102, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_SERVER_PASSWORD, nullptr, 54, 100, 110, 12, kEdit | ES_PASSWORD, 0},
    {WC_BUTTON, IDOK, "確定", 40, 122, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 100, 122, 50, 14, kButton, 0},
});

constexpr DWORD kTool = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_SETFONT;
// TVS_SHOWSELALWAYS keeps the selected node marked after a click on one of the buttons beside the
// tree has taken the focus.
constexpr DWORD kTree = kVisTab | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS |
                        TVS_CHECKBOXES;

// The status text and the progress bar lack WS_VISIBLE, so the dialog opens with just Cancel until
// code shows them. Both ids occur again in the receiver window, so a lookup has to start from the
// right dialog.
constexpr auto kInetConnectItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_INET_REQUEST_STATUS, "正在登入行情伺服器，請稍後...", 10, 10, 180, 8, SS_LEFT, 0},
    {PROGRESS_CLASS, IDC_INET_PROGRESS, nullptr, 10, 24, 180, 10, WS_BORDER, 0},
    {WC_BUTTON, IDCANCEL, "取消", 75, 42, 50, 14, kButton, 0},
});

// The six update buttons have consecutive ids and stand 18 units apart: button n is
// IDC_INET_UPDATE_QUOTES + n at y 32 + 18n, so n = 5 lands at y 122. Reordering them means
// changing ids and whatever handles them together. The source switch button starts hidden, and its
// place in the column stays empty until it is shown.
constexpr auto kInetReceiverItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "請求：", 7, 8, 26, 8, kLabel, 0},
    {WC_STATIC, IDC_INET_REQUEST_STATUS, nullptr, 34, 8, 150, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "接收：", 7, 20, 26, 8, kLabel, 0},
    {WC_STATIC, IDC_INET_RECEIVE_STATUS, nullptr, 34, 20, 150, 8, kLabel, 0},
    {WC_TREEVIEW, IDC_INET_STOCK_TREE, nullptr, 7, 32, 180, 190, kTree, 0},
    {WC_BUTTON, IDC_INET_UPDATE_QUOTES, "更新報價", 194, 32, 62, 14, kButton, 0},
    {WC_BUTTON, IDC_INET_UPDATE_QUOTES + 1, "補分筆成交", 194, 50, 62, 14, kButton, 0},
    {WC_BUTTON, IDC_INET_UPDATE_QUOTES + 2, "補即時線", 194, 68, 62, 14, kButton, 0},
    {WC_BUTTON, IDC_INET_UPDATE_QUOTES + 3, "補五分鐘線", 194, 86, 62, 14, kButton, 0},
    {WC_BUTTON, IDC_INET_UPDATE_QUOTES + 4, "補日線", 194, 104, 62, 14, kButton, 0},
    {WC_BUTTON, IDC_INET_UPDATE_QUOTES + 5, "補F10資料", 194, 122, 62, 14, kButton, 0},
    {WC_BUTTON, IDC_INET_NEWS, "交易所公告", 194, 140, 62, 14, kButton, 0},
    {WC_BUTTON, IDC_INET_SWITCH_SOURCE, "切換數據源", 194, 158, 62, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
    {WC_STATIC, IDC_STATIC, "補日線數:", 194, 180, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_DAY_BARS, nullptr, 226, 178, 30, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "補5分鐘線數:", 194, 196, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_INET_FIVE_MINUTE_BARS, nullptr, 226, 208, 30, 12, kEdit | ES_NUMBER, 0},
    {PROGRESS_CLASS, IDC_INET_PROGRESS, nullptr, 7, 226, 249, 8, WS_VISIBLE | WS_BORDER, 0},
});

// An owner-drawn button paints nothing by itself: the dialog must answer WM_DRAWITEM or the button
// stays blank. The button kind is one value, not a set of flags, so BS_DEFPUSHBUTTON cannot be
// added to it.
constexpr DWORD kOwnerDraw = WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW;
constexpr DWORD kInfoList = kVisTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS;
// ES_WANTRETURN makes Enter start a new line instead of pressing the dialog's default button.
// Without ES_AUTOHSCROLL, long lines wrap at the right edge.
constexpr DWORD kInfoText = kVisTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
// WS_THICKFRAME lets the user resize the window, but child controls do not follow by themselves.
// The template's positions hold for the opening size, and the dialog has to move its controls
// after that.
constexpr DWORD kResizable = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | DS_SETFONT;

// The browser: OK, Cancel, "->" and the progress bar belong to the several-securities mode.
constexpr auto kInfoBrowserItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_INFO_LIST, nullptr, 0, 0, 330, 110, kInfoList, 0},
    {WC_STATIC, IDC_INFO_COUNT, nullptr, 2, 114, 80, 8, kLabel, 0},
    {WC_BUTTON, IDC_INFO_ADD, "增", 84, 112, 18, 12, kButton, 0},
    {WC_BUTTON, IDC_INFO_REMOVE, "刪", 104, 112, 18, 12, kButton, 0},
    {WC_BUTTON, IDC_INFO_CHANGE, "改", 124, 112, 18, 12, kButton, 0},
    {WC_BUTTON, IDC_INFO_NEXT_STOCK, "->", 144, 112, 18, 12, WS_TABSTOP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_INFO_PREV, "▲", 164, 112, 18, 12, kButton, 0},
    {WC_BUTTON, IDC_INFO_NEXT, "▼", 184, 112, 18, 12, kButton, 0},
    {WC_STATIC, IDC_INFO_TITLE, nullptr, 206, 114, 124, 8, kLabel, 0},
    {RICHEDIT_CLASS, IDC_INFO_TEXT, nullptr, 0, 128, 330, 112, kInfoText, 0},
    {PROGRESS_CLASS, IDC_INFO_PROGRESS, nullptr, 2, 230, 200, 8, WS_BORDER, 0},
    {WC_BUTTON, IDOK, "確定", 210, 228, 50, 12, WS_DISABLED | WS_TABSTOP | BS_OWNERDRAW, 0},
    {WC_BUTTON, IDCANCEL, "取消", 270, 228, 50, 12, WS_TABSTOP | BS_OWNERDRAW, 0},
});

// There is no Cancel button, yet Esc and the caption's close box still reach the dialog as
// IDCANCEL. The folder field opens a new group, so the arrow keys do not carry on from the kind
// boxes into it.
constexpr auto kInfoSetupItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_INFO_SHOW_FIRST, "顯示訊息地雷", 12, 10, 90, 10, kCheck | WS_GROUP, 0},
    {WC_BUTTON, IDC_INFO_SHOW_FIRST + 1, "圖形底部同時指示", 110, 10, 90, 10, kCheck, 0},
    {WC_BUTTON, IDC_INFO_SHOW_FIRST + 2, "日線顯示小圖示", 12, 26, 90, 10, kCheck, 0},
    {WC_BUTTON, IDC_INFO_SHOW_FIRST + 3, "分時線顯示小圖示", 110, 26, 90, 10, kCheck, 0},
    {WC_BUTTON, IDC_INFO_SHOW_FIRST + 4, "每天僅顯示1條", 12, 42, 90, 10, kCheck, 0},
    {WC_BUTTON, IDC_INFO_SHOW_LAST, "自動顯示當日訊息", 110, 42, 90, 10, kCheck, 0},
    {WC_BUTTON, IDC_STATIC, "顯示類別", 7, 58, 200, 28, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_INFO_KIND_FIRST, "用戶備註", 16, 70, 80, 10, kCheck | WS_GROUP, 0},
    {WC_BUTTON, IDC_INFO_KIND_LAST, "訊息地雷", 110, 70, 80, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "訊息檔案安裝路徑：", 7, 94, 100, 8, kLabel, 0},
    {WC_EDIT, IDC_INFO_FOLDER, nullptr, 7, 106, 176, 12, kEdit | WS_GROUP, 0},
    {WC_BUTTON, IDC_INFO_BROWSE, "...", 187, 105, 20, 14, kButton, 0},
    {WC_BUTTON, IDOK, "確定", 80, 126, 50, 14, kOwnerDraw | WS_GROUP, 0},
});

// Sizes are in dialog units, measured from the font named in the same row: a quarter of the
// average character width and an eighth of its height. With a 6 x 12 pixel character, the 330 x
// 240 browser would open at 495 x 360 pixels, so a change of font rescales the whole dialog. The
// last row has no items, so its window must create its own content.
constexpr auto kInetDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_PAGE_INET_OPTION, "接收", 9, "細明體", 0, 0, 330, 205, kPage, 0, kInetOptionItems},
    {IDD_INET_SERVER, "行情伺服器", 9, "細明體", 0, 0, 174, 143, kModal, 0, kInetServerItems},
    {IDD_INET_CONNECT, "登入行情伺服器", 9, "細明體", 0, 0, 200, 63, kModal, 0, kInetConnectItems},
    {IDD_INET_RECEIVER, "網上行情接收系統", 9, "細明體", 0, 0, 263, 240, kTool, 0, kInetReceiverItems},
    {IDD_INFO_BROWSER, "訊息瀏覽器", 9, "細明體", 0, 0, 330, 240, kResizable, 0, kInfoBrowserItems},
    {IDD_INFO_SETUP, "訊息地雷設定", 9, "細明體", 0, 0, 214, 147, kModal, 0, kInfoSetupItems},
    {IDD_HTML_VIEW, "", 9, "細明體", 0, 0, 400, 300, kResizable, 0, {}},
});

}  // namespace

// The std::array turns into a span of seven templates without a copy. The table and the item
// arrays have static storage, so the result stays valid for the whole run and the caller has
// nothing to free.
std::span<const tagDIALOG_RES> GetInetDialogs()
{
    return kInetDialogs;
}
