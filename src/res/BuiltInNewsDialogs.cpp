// The templates of the information windows: the news search, the broker-number lookup and the
// sound player.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/NewsRes.h"
#include "res/ProgramResources.h"

namespace {

// Lays out three windows as constant tables: a broker lookup, a text search and a small player.
// Control arrays are built from shared styles, joined to a caption, size and font in one dialog
// table, and returned as a span. Some controls start hidden, and the lists, bitmaps and combo
// entries must be supplied by the dialog code.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
// Rows stay in the order they were inserted, as far as the header goes, because LVS_NOSORTHEADER
// stops it from acting as a button. With LVS_SINGLESEL at most one row is selected.
constexpr DWORD kList = kVisTab | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;
constexpr DWORD kModeless = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;

// The search button is the default one, so Enter arrives as IDC_BROKER_SEARCH, not IDOK. The firm
// box is CBS_DROPDOWN, so its text can be typed and need not match an entry. Three lists stand
// side by side with gaps of 4: 7 to 69, 73 to 185 and 189 to 301.
constexpr auto kOrderDetailItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "經紀編號：", 7, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_BROKER_NUMBER, nullptr, 48, 7, 36, 12, kEdit, 0},
    {WC_COMBOBOX, IDC_BROKER_FIRM, nullptr, 90, 7, 110, 120, kVisTab | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0},
    {WC_BUTTON, IDC_BROKER_SEARCH, "搜索", 206, 6, 44, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "離開", 256, 6, 44, 14, kButton, 0},
    {WC_LISTVIEW, IDC_BROKER_FIRM_LIST, nullptr, 7, 26, 62, 160, kList, 0},
    {WC_LISTVIEW, IDC_BROKER_BUY_LIST, nullptr, 73, 26, 112, 160, kList, 0},
    {WC_LISTVIEW, IDC_BROKER_SELL_LIST, nullptr, 189, 26, 112, 160, kList, 0},
});

// The play bar the dialog draws takes the top 370 x 23 pixels.
constexpr auto kPlayerItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_MP3_OPEN, nullptr, 4, 20, 16, 14, kVisTab | BS_PUSHBUTTON | BS_BITMAP, 0},
    {WC_BUTTON, IDC_MP3_MORE, ">>", 22, 20, 16, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_MP3_PREVIOUS, nullptr, 22, 20, 16, 14, kVisTab | BS_PUSHBUTTON | BS_BITMAP, 0},
    {WC_BUTTON, IDC_MP3_NEXT, nullptr, 40, 20, 16, 14, kVisTab | BS_PUSHBUTTON | BS_BITMAP, 0},
    {WC_STATIC, IDC_STATIC, "樂曲間隙", 62, 23, 34, 8, kLabel, 0},
    {WC_EDIT, IDC_MP3_INTERVAL, nullptr, 98, 21, 24, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "秒", 125, 23, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_MP3_HIDE, "隱藏", 138, 20, 30, 14, kButton, 0},
    {WC_COMBOBOX, IDC_MP3_FILES, nullptr, 172, 21, 72, 120, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
});

// The check boxes stay hidden: the search always matches bytes.
constexpr auto kNewsSearchItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "搜索文字", 7, 10, 36, 8, kLabel, 0},
    {WC_EDIT, IDC_NEWS_SEARCH_TEXT, nullptr, 46, 8, 150, 12, kEdit, 0},
    {WC_BUTTON, IDC_NEWS_WHOLE_WORD, "全字匹配", 46, 26, 50, 10, WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_NEWS_MATCH_CASE, "區分大小寫", 100, 26, 56, 10, WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_NEWS_PICK_STOCK, "股票", 200, 7, 36, 14, kButton, 0},
    {WC_BUTTON, IDOK, "確定", 122, 42, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 186, 42, 50, 14, kButton, 0},
});

// The player uses another font than its neighbours, so equal numbers give other pixel sizes there.
// Its bar is measured in pixels and its buttons in dialog units, so a new font would shift one
// against the other. Its hidden \">>\" button occupies the same spot as the previous-track button,
// so one must be hidden before the other is shown.
constexpr auto kNewsDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_ORDER_DETAIL, "經紀查詢", 9, "細明體", 0, 0, 308, 193, kModeless, 0, kOrderDetailItems},
    {IDD_NEWS_SEARCH, "新聞檢索", 9, "細明體", 0, 0, 244, 62, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME, 0,
     kNewsSearchItems},
    {IDD_MP3_PLAYER, "播放器", 8, "MS Sans Serif", 0, 0, 248, 40, kModeless | WS_MINIMIZEBOX, 0, kPlayerItems},
});

}  // namespace

// Returns a view of constant static data; callers may keep the span but cannot change a template
// through it.
std::span<const tagDIALOG_RES> GetNewsDialogs()
{
    return kNewsDialogs;
}
