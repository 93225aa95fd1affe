// The templates of the broker's dialogs: the fee table's, the trading login, the order panes
// and the batch-order dialog.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/SpinButtonDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/BrokerDialogRes.h"
#include "res/TrustPaneRes.h"
#include "res/WtcjPaneRes.h"
#include "res/ProgramResources.h"

namespace {

// Defines nine constant templates for trading: seven dialogs with captions (fee table, fee entry,
// login, batch order, history, and two for conditional orders) and two child panes for placing and
// following orders. Rows are built from the shared style constants, and two short-lived macros
// expand one line into a label with its field. The last table joins each control array to its
// dialog, and GetBrokerDialogs returns a view of it. In the panes and the history dialog the
// coordinates are partly or wholly replaced at run time, while the row order still governs
// tabbing, radio groups and the pairing of spin buttons.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
// Used for fixed captions and for texts that change while the dialog is open. The latter have ids
// of their own, such as IDC_BATCH_SENT, because IDC_STATIC occurs many times in a dialog and
// cannot single out one control.
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
// Callers add what the field needs: ES_NUMBER lets only digits be typed, so neither a sign nor a
// decimal point; ES_READONLY and ES_PASSWORD are added in the same way. ES_NUMBER does not
// guarantee a value, since the box can be empty or hold a number out of range, so the reader still
// has to check.
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
// Rows give the height with the list opened. IDC_FEE_MARKET at y 25 is 100 high and so reaches 125
// on paper, across the rows below it, but the closed box covers one line only.
constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
// Where a row adds WS_GROUP, the button ends the group before it, so a radio set above does not
// run on into the buttons and the arrow keys stay within one set.
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
// The control stores the fee rows itself, as there is no LVS_OWNERDATA. One row can be selected at
// a time, which gives the modify and remove buttons a single target, but nothing may be selected
// at all, and their handlers must cope with that. LVS_SHOWSELALWAYS keeps the chosen row marked
// while the focus is on a button.
constexpr DWORD kFeeList = kVisTab | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
// A frame that cannot be resized by itself. The history dialog adds WS_THICKFRAME to it, while the
// login and batch-order dialogs spell out their styles without DS_MODALFRAME.
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// The list and the buttons beside it share the top edge, 53, and the buttons follow 18 units
// apart. The right edges end at 393 (343 + 50), which leaves the same margin of 7 in the dialog's
// 400 as on the left. Both rate edits accept free text, so the numbers have to be parsed and
// checked when IDOK is pressed.
constexpr auto kCommissionItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "外幣匯率", 7, 7, 60, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "美元：", 7, 22, 26, 8, kLabel, 0},
    {WC_EDIT, IDC_FEE_USD_RATE, nullptr, 34, 20, 50, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "港幣：", 96, 22, 26, 8, kLabel, 0},
    {WC_EDIT, IDC_FEE_HKD_RATE, nullptr, 123, 20, 50, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "券種費率", 7, 42, 60, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_FEE_LIST, nullptr, 7, 53, 330, 130, kFeeList, 0},
    {WC_BUTTON, IDC_FEE_ADD, "新增", 343, 53, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_FEE_MODIFY, "修改", 343, 71, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_FEE_REMOVE, "移除", 343, 89, 50, 14, kButton, 0},
    {WC_BUTTON, IDOK, "確定", 287, 190, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 343, 190, 50, 14, kButton, 0},
});

// A label and its edit on one row, with the unit after the edit.
#define FEE_ROW(y, label, id, unit)                                                                \
    {WC_STATIC, IDC_STATIC, label, 7, (y) + 2, 50, 8, kLabel, 0},                                  \
        {WC_EDIT, id, nullptr, 60, y, 60, 12, kEdit, 0},                                           \
        {WC_STATIC, IDC_STATIC, unit, 124, (y) + 2, 40, 8, kLabel, 0}

// FEE_ROW expands to three rows without outer braces, so each use adds three controls. FEE_ROW(99,
// ...) puts the label at 7, 101, the edit at 60, 99 and the unit at 124, 101; the extra 2 centres
// an 8-high text on a 12-high edit, (12 - 8) / 2. The unit is part of the meaning: tax and
// commission are percentages, but the minimum commission and the surcharge are amounts of money.
// The code length is read-only for the user and has to be filled in by the program.
constexpr auto kCommissionInputItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "分類簡稱", 7, 9, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_FEE_NAME, nullptr, 60, 7, 104, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "市場", 7, 27, 50, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_FEE_MARKET, nullptr, 60, 25, 104, 100, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "代碼長度", 7, 45, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_FEE_CODE_LENGTH, nullptr, 60, 43, 30, 12, kEdit | ES_READONLY, 0},
    {WC_STATIC, IDC_STATIC, "特徵代碼", 7, 63, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_FEE_PREFIX, nullptr, 60, 61, 60, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "買賣方向", 7, 81, 50, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_FEE_DIRECTION, nullptr, 60, 79, 60, 60, kDropList, 0},
    FEE_ROW(99, "交易稅", IDC_FEE_TAX, "%"),
    FEE_ROW(117, "手續費", IDC_FEE_COMMISSION, "%"),
    FEE_ROW(135, "最低手續費", IDC_FEE_MIN_COMMISSION, "元"),
    FEE_ROW(153, "過戶費", IDC_FEE_TRANSFER, "% 股數"),
    FEE_ROW(171, "附加費", IDC_FEE_SURCHARGE, "元"),
    {WC_BUTTON, IDOK, "確定", 58, 194, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 114, 194, 50, 14, kButton, 0},
});

#undef FEE_ROW

// With SS_ICON the text is not a caption but names a resource, and "#487" means the icon with
// number 487. If the icon is renumbered, this string must follow, and the compiler will not notice
// a mismatch. The sign-up button starts hidden and lies at 102 to 116, beyond the dialog's height
// of 106, so it shows in full only after the dialog has been made taller.
constexpr auto kLoginItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "營業部", 10, 12, 30, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_LOGIN_SERVER, nullptr, 44, 10, 120, 100, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "客戶號", 10, 30, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_LOGIN_CLIENT_ID, nullptr, 44, 28, 120, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "密碼", 10, 48, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_LOGIN_PASSWORD, nullptr, 44, 46, 120, 12, kEdit | ES_PASSWORD, 0},
    {WC_BUTTON, IDC_LOGIN_REMEMBER, "記住客戶號", 44, 64, 70, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_STATIC, IDC_LOGIN_LINK_ICON, "#487", 148, 62, 16, 16, WS_VISIBLE | SS_ICON, 0},
    {WC_BUTTON, IDOK, "確定", 10, 84, 48, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 63, 84, 48, 14, kButton, 0},
    {WC_BUTTON, IDC_LOGIN_PROXY, "代理設定", 116, 84, 48, 14, kButton, 0},
    {WC_BUTTON, IDC_LOGIN_SIGN_UP, "模擬註冊", 116, 102, 48, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
});

// The order pane: the pane lays every control out in pixels itself (the form of the chosen
// kind, the top row, the lists), so the template's places only hold until the first layout.
constexpr DWORD kRadio = kVisTab | BS_AUTORADIOBUTTON;
// A frame only: it neither owns the controls drawn inside it nor starts a radio group. When a part
// of the pane is hidden, the frame and its controls have to be hidden one by one.
constexpr DWORD kGroup = WS_VISIBLE | BS_GROUPBOX;
// The owner keeps the rows and answers requests for their text; the control knows only how many
// there are. After the data shrinks, the count must be lowered before the next repaint, or the
// control asks for rows that no longer exist. Several rows can be selected, which the order boxes,
// the contracts and the positions use.
constexpr DWORD kOwnerList = kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA;
// The same owner-data list limited to one selected row, for views where an action or a detail
// concerns a single entry. The selection stays visible when the focus moves to a button.
constexpr DWORD kOneList = kOwnerList | LVS_SINGLESEL | LVS_SHOWSELALWAYS;

// The array order matters more than the places here. Five radio sets each begin with WS_GROUP:
// cash, margin or short; buy or sell; open, close or close today; ROD, IOC or FOK; and the three
// conditional kinds. A button moved out of its run would join another set and clear the wrong
// choice. The four large lists share one rectangle and are all created visible, so the pane has to
// pick one. IDC_TRUST_OPTION_MONTH is the only control that starts hidden, and
// IDC_TRUST_REVERSE_LOTS starts disabled. SS_NOTIFY lets the link icon report clicks to the pane.
constexpr auto kTrustPaneItems = std::to_array<tagDLGITEM_RES>({
    {WC_TABCONTROL, IDC_TRUST_KIND_TAB, nullptr, 0, 0, 471, 14, kVisTab, 0},
    {WC_BUTTON, IDC_TRUST_REFRESH, "更新", 253, 0, 40, 12, kButton, 0},
    {WC_BUTTON, IDC_TRUST_HISTORY, "查歷史", 295, 0, 40, 12, kButton, 0},
    {WC_BUTTON, IDC_TRUST_REPORTS, "回報", 413, 0, 27, 12, kButton, 0},
    {WC_BUTTON, IDC_TRUST_SETTINGS, "設定", 441, 0, 27, 12, kButton, 0},
    {WC_BUTTON, IDC_TRUST_DISCLAIMER, "免責條款", 469, 0, 53, 12, kButton, 0},
    {WC_BUTTON, IDC_TRUST_COLLAPSE, nullptr, 457, 0, 12, 12, kButton | BS_ICON, 0},
    {WC_STATIC, IDC_TRUST_CLIENT, "客戶號1", 371, 0, 40, 11, kLabel, 0},
    {WC_STATIC, IDC_TRUST_LINK_ICON, "#492", 469, 0, 11, 11, WS_VISIBLE | SS_ICON | SS_NOTIFY, 0},
    {WC_BUTTON, IDC_TRUST_FORUM, "Lanwisp論壇", 481, 0, 53, 12, kButton, 0},
    {WC_STATIC, IDC_TRUST_CODE_LABEL, "股號", 3, 21, 20, 10, kLabel, 0},
    {WC_EDIT, IDC_TRUST_CODE, nullptr, 23, 18, 33, 12, kEdit, 0},
    {WC_STATIC, IDC_TRUST_NAME, nullptr, 59, 21, 47, 10, kLabel, 0},
    {WC_BUTTON, IDC_TRUST_STOCK_KIND_GROUP, nullptr, 109, 11, 69, 21, kGroup, 0},
    {WC_BUTTON, IDC_TRUST_STOCK_CASH, "現", 110, 18, 20, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TRUST_STOCK_MARGIN, "資", 132, 18, 20, 10, kRadio, 0},
    {WC_BUTTON, IDC_TRUST_STOCK_SHORT, "券", 154, 18, 20, 10, kRadio, 0},
    {WC_BUTTON, IDC_TRUST_SIDE_GROUP, nullptr, 180, 11, 47, 21, kGroup, 0},
    {WC_BUTTON, IDC_TRUST_BUY, "買", 181, 18, 20, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TRUST_SELL, "賣", 203, 18, 20, 10, kRadio, 0},
    {WC_BUTTON, IDC_TRUST_OPEN_CLOSE_GROUP, nullptr, 107, 19, 75, 20, kGroup, 0},
    {WC_BUTTON, IDC_TRUST_OPEN, "開", 109, 23, 20, 13, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TRUST_CLOSE, "平", 131, 23, 20, 13, kRadio, 0},
    {WC_BUTTON, IDC_TRUST_CLOSE_TODAY, "平今", 153, 23, 28, 13, kRadio, 0},
    {WC_BUTTON, IDC_TRUST_TIF_GROUP, nullptr, 231, 13, 83, 21, kGroup, 0},
    {WC_BUTTON, IDC_TRUST_ROD, "ROD", 232, 19, 26, 13, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TRUST_IOC, "IOC", 258, 19, 26, 13, kRadio, 0},
    {WC_BUTTON, IDC_TRUST_FOK, "FOK", 284, 19, 26, 13, kRadio, 0},
    {WC_STATIC, IDC_TRUST_PRICE_LABEL, "價格", 229, 20, 19, 10, kLabel, 0},
    {WC_EDIT, IDC_TRUST_PRICE, nullptr, 248, 17, 33, 14, kEdit, 0},
    {WC_BUTTON, IDC_TRUST_PRICE_MENU, "價格", 281, 17, 11, 14, kButton, 0},
    {WC_STATIC, IDC_TRUST_LOTS_LABEL, "張數", 295, 20, 19, 10, kLabel, 0},
    {WC_EDIT, IDC_TRUST_LOTS, nullptr, 314, 17, 33, 14, kEdit, 0},
    {UPDOWN_CLASS, IDC_TRUST_SPIN, nullptr, 347, 17, 8, 14, WS_VISIBLE | UDS_ARROWKEYS, 0},
    {WC_BUTTON, IDC_TRUST_SEND, "下單", 350, 17, 33, 14, kButton, 0},
    {WC_BUTTON, IDC_TRUST_PRE_ORDER, "預下", 385, 17, 67, 14, kButton, 0},
    {WC_BUTTON, IDC_TRUST_MARKET, "市價", 350, 35, 40, 14, kButton, 0},
    {WC_BUTTON, IDC_TRUST_SPLIT, "分批", 392, 35, 40, 14, kButton, 0},
    {WC_COMBOBOX, IDC_TRUST_OPTION_SERIES, nullptr, 3, 19, 53, 67, kDropList, 0},
    {WC_COMBOBOX, IDC_TRUST_OPTION_MONTH, nullptr, 57, 19, 40, 67, WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {WC_COMBOBOX, IDC_TRUST_OPTION_KIND, nullptr, 99, 19, 33, 67, kDropList, 0},
    {WC_STATIC, IDC_TRUST_AVAILABLE, "可用:", 3, 38, 67, 15, kLabel, 0},
    {WC_STATIC, IDC_TRUST_OPENABLE, "可開:", 69, 38, 67, 15, kLabel, 0},
    {WC_STATIC, IDC_TRUST_CLOSABLE, "可平:", 136, 38, 80, 15, kLabel, 0},
    {WC_STATIC, IDC_TRUST_CODE_TITLE, "交易編碼", 224, 38, 40, 15, kLabel, 0},
    {WC_COMBOBOX, IDC_TRUST_TRADE_CODE, nullptr, 265, 37, 53, 67, kDropList, 0},
    {WC_COMBOBOX, IDC_TRUST_HEDGE, nullptr, 319, 37, 26, 67, kDropList, 0},
    {WC_STATIC, IDC_TRUST_SIDE_HINT, "買入/開倉", 350, 38, 40, 10, kLabel, 0},
    {WC_COMBOBOX, IDC_TRUST_STOCK_ACCOUNTS, nullptr, 3, 53, 80, 67, kDropList, 0},
    {WC_COMBOBOX, IDC_TRUST_FUTURES_ACCOUNTS, nullptr, 85, 53, 80, 67, kDropList, 0},
    {WC_BUTTON, IDC_TRUST_STOP_GROUP, nullptr, 313, 19, 97, 34, kGroup, 0},
    {WC_BUTTON, IDC_TRUST_STOP_ENABLE, "啟用", 314, 30, 30, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_STATIC, IDC_TRUST_STOP_LABEL, "止損", 346, 24, 20, 12, kLabel, 0},
    {WC_EDIT, IDC_TRUST_STOP_PRICE, nullptr, 366, 23, 42, 12, kEdit, 0},
    {WC_STATIC, IDC_TRUST_PROFIT_LABEL, "止贏", 346, 39, 20, 12, kLabel, 0},
    {WC_EDIT, IDC_TRUST_PROFIT_PRICE, nullptr, 366, 38, 42, 12, kEdit, 0},
    {WC_BUTTON, IDC_TRUST_REVERSE_GROUP, nullptr, 313, 19, 120, 34, kGroup, 0},
    {WC_BUTTON, IDC_TRUST_REVERSE, "平倉後反向開倉", 314, 30, 73, 11, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_EDIT, IDC_TRUST_REVERSE_LOTS, nullptr, 389, 28, 27, 15, kEdit | WS_DISABLED, 0},
    {WC_STATIC, IDC_TRUST_REVERSE_UNIT, "張", 417, 30, 8, 11, kLabel, 0},
    {WC_BUTTON, IDC_TRUST_BOX_GROUP, "預下單", 0, 53, 427, 111, kGroup, 0},
    {WC_BUTTON, IDC_TRUST_BOX_SEND_CHECKED, "送出勾選的委託", 0, 64, 75, 15, kButton, 0},
    {WC_BUTTON, IDC_TRUST_BOX_SEND_BOX, "送出下單匣內委託", 75, 64, 85, 15, kButton, 0},
    {WC_BUTTON, IDC_TRUST_BOX_CLEAR, "清空下單匣", 161, 64, 53, 15, kButton, 0},
    {WC_BUTTON, IDC_TRUST_BOX_REMOVE_CHECKED, "移除勾選的委託", 215, 64, 75, 15, kButton, 0},
    {WC_BUTTON, IDC_TRUST_BOX_SEND_ALL, "送出全部委託", 291, 64, 75, 15, kButton, 0},
    {WC_BUTTON, IDC_TRUST_BOX_SEND_ONE, "送出單筆委託", 0, 80, 64, 15, kButton, 0},
    {WC_BUTTON, IDC_TRUST_BOX_MODIFY, "修改委託", 65, 80, 43, 15, kButton, 0},
    {WC_BUTTON, IDC_TRUST_BOX_REMOVE_BOX, "移除下單匣", 109, 80, 53, 15, kButton, 0},
    {WC_BUTTON, IDC_TRUST_BOX_ADD_BOX, "新增下單匣", 163, 80, 53, 15, kButton, 0},
    {WC_BUTTON, IDC_TRUST_BOX_IMPORT, "匯入檔案", 217, 80, 43, 15, kButton, 0},
    {WC_TABCONTROL, IDC_TRUST_BOX_TAB, nullptr, 0, 80, 427, 15, kVisTab, 0},
    {WC_LISTVIEW, IDC_TRUST_USER_BOX, nullptr, 1, 96, 425, 64, kOwnerList, 0},
    {WC_LISTVIEW, IDC_TRUST_ONE_KEY_BOX, nullptr, 1, 96, 425, 64, kOwnerList, 0},
    {WC_BUTTON, IDC_TRUST_COND_GROUP, "條件單指令", 428, 53, 43, 111, kGroup, 0},
    {WC_BUTTON, IDC_TRUST_COND_REST, "掛單", 435, 73, 80, 13, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TRUST_COND_CHASE, "滿足價格後追進", 435, 90, 80, 13, kRadio, 0},
    {WC_BUTTON, IDC_TRUST_COND_FOLLOW, "追隨成交", 435, 107, 47, 13, kRadio, 0},
    {WC_EDIT, IDC_TRUST_COND_TEXT, nullptr, 483, 103, 47, 17, kEdit, 0},
    {WC_BUTTON, IDC_TRUST_COND_ADD, "新增", 435, 123, 67, 17, kButton, 0},
    {WC_STATIC, IDC_TRUST_ORDER_NO_LABEL, "委託號", 3, 38, 27, 10, kLabel, 0},
    {WC_EDIT, IDC_TRUST_ORDER_NO, nullptr, 31, 37, 47, 12, kEdit, 0},
    {WC_LISTVIEW, IDC_TRUST_CONTRACTS, nullptr, 0, 16, 471, 231, kOwnerList, 0},
    {WC_LISTVIEW, IDC_TRUST_POSITIONS, nullptr, 0, 16, 471, 231, kOwnerList, 0},
    {WC_LISTVIEW, IDC_TRUST_COMMANDS, nullptr, 0, 16, 471, 231, kOneList, 0},
    {WC_LISTVIEW, IDC_TRUST_FUNDS, nullptr, 0, 16, 471, 231, kOneList, 0},
});

// The batch-order dialog: the order's terms on the left, the batches on the right, the log below.
constexpr DWORD kValue = WS_VISIBLE | SS_LEFT | SS_SUNKEN;
// UDS_AUTOBUDDY attaches the spin button to the control created just before it, so each spin row
// must directly follow its edit; a row put between them would become the partner instead.
// UDS_SETBUDDYINT then writes the position into that edit, and UDS_ALIGNRIGHT sets the arrows
// against its right edge. The style sets no range, so code has to set the limits for lots and
// seconds. The spin button of the order pane does not use this style and needs its partner set by
// hand.
constexpr DWORD kSpin = WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS;

// A label and the value beside it.
#define BATCH_ROW(x, y, label, id) \
    {WC_STATIC, IDC_STATIC, label, x, (y) + 1, 36, 8, kLabel, 0}, {WC_STATIC, id, nullptr, (x) + 38, y, 56, 10, kValue, 0}

// BATCH_ROW(12, 29, ...) gives a label at 12, 30 and a sunken value box at 50, 29; the 1 centres
// an 8-high text in a 10-high box. Rows stand 13 apart, and the last ends at 104, inside the frame
// that ends at 108. The value boxes hold no text until the order's terms are written into them.
// The three price choices form one radio group, which ends at IDOK because that button carries
// WS_GROUP. The log is read-only and scrolls, so the program appends lines and the user can only
// read or copy them.
constexpr auto kBatchOrderItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "委託", 7, 4, 104, 104, kGroup, 0},
    BATCH_ROW(12, 16, "合約", IDC_BATCH_CONTRACT),
    BATCH_ROW(12, 29, "總張", IDC_BATCH_TOTAL_LOTS),
    BATCH_ROW(12, 42, "開平", IDC_BATCH_OPEN_CLOSE),
    BATCH_ROW(12, 55, "買賣", IDC_BATCH_BUY_SELL),
    BATCH_ROW(12, 68, "價格", IDC_BATCH_PRICE),
    BATCH_ROW(12, 81, "投保", IDC_BATCH_HEDGE),
    BATCH_ROW(12, 94, "交易編碼", IDC_BATCH_TRADE_CODE),
    {WC_BUTTON, IDC_STATIC, "分批", 116, 4, 118, 104, kGroup, 0},
    {WC_STATIC, IDC_STATIC, "每批張數", 121, 17, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_BATCH_LOTS, nullptr, 173, 15, 40, 12, kEdit | ES_NUMBER, 0},
    {UPDOWN_CLASS, IDC_BATCH_LOTS_SPIN, nullptr, 213, 15, 10, 12, kSpin, 0},
    {WC_STATIC, IDC_BATCH_COUNT, "共  批", 121, 31, 100, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "批次間隔(秒)", 121, 45, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_BATCH_INTERVAL, nullptr, 173, 43, 40, 12, kEdit | ES_NUMBER, 0},
    {UPDOWN_CLASS, IDC_BATCH_INTERVAL_SPIN, nullptr, 213, 43, 10, 12, kSpin, 0},
    {WC_BUTTON, IDC_BATCH_FIXED_PRICE, "固定價格", 121, 60, 50, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_BATCH_BEST_PRICE, "買一賣一", 173, 60, 50, 10, kRadio, 0},
    {WC_BUTTON, IDC_BATCH_LAST_PRICE, "最新價", 121, 73, 50, 10, kRadio, 0},
    {WC_BUTTON, IDC_STATIC, "發送狀態", 7, 111, 227, 86, kGroup, 0},
    {WC_STATIC, IDC_STATIC, "已經發送", 12, 124, 34, 8, kLabel, 0},
    {WC_STATIC, IDC_BATCH_SENT, "0", 48, 124, 16, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "批", 66, 124, 10, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "成功發送", 82, 124, 34, 8, kLabel, 0},
    {WC_STATIC, IDC_BATCH_ACCEPTED, "0", 118, 124, 16, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "批", 136, 124, 10, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "下次發送", 152, 124, 34, 8, kLabel, 0},
    {WC_STATIC, IDC_BATCH_NEXT, "0", 188, 124, 16, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "秒之後", 204, 124, 26, 8, kLabel, 0},
    {WC_EDIT, IDC_BATCH_LOG, nullptr, 12, 136, 217, 56,
     kVisTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, 0},
    {WC_BUTTON, IDOK, "確定", 128, 202, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 184, 202, 50, 14, kButton, 0},
});

#undef BATCH_ROW

// The order history dialog: the dialog places the tabs, the lists and the close button itself.
constexpr auto kTrustHisItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "合約", 7, 7, 20, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_HIS_CONTRACT, nullptr, 28, 5, 60, 100, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "起始日期", 95, 7, 35, 8, kLabel, 0},
    {WC_EDIT, IDC_HIS_FIRST_DAY, nullptr, 131, 5, 45, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "結束日期", 183, 7, 35, 8, kLabel, 0},
    {WC_EDIT, IDC_HIS_LAST_DAY, nullptr, 219, 5, 45, 12, kEdit | ES_NUMBER, 0},
    {WC_BUTTON, IDC_HIS_QUERY, "查詢", 271, 4, 40, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDC_HIS_COPY, "複製數據", 316, 4, 45, 14, kButton, 0},
    {WC_STATIC, IDC_HIS_SYSTEM_DATE, "系統日期：", 366, 7, 70, 8, kLabel, 0},
    {WC_TABCONTROL, IDC_HIS_TAB, nullptr, 0, 23, 438, 13, kVisTab, 0},
    {WC_BUTTON, IDC_HIS_DETAIL, "明細", 7, 40, 30, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_HIS_MERGED, "合併", 40, 40, 30, 10, kRadio, 0},
    {WC_LISTVIEW, IDC_HIS_FILLS, nullptr, 0, 52, 438, 183, kOneList, 0},
    {WC_LISTVIEW, IDC_HIS_FUNDS, nullptr, 0, 40, 438, 195, kOneList, 0},
    {WC_LISTVIEW, IDC_HIS_COMMANDS, nullptr, 0, 40, 438, 195, kOneList, 0},
    {WC_LISTVIEW, IDC_HIS_ALERTS, nullptr, 0, 40, 438, 195, kOneList, 0},
    {WC_BUTTON, IDOK, "關閉", 383, 239, 50, 14, kButton, 0},
});

// The orders-and-fills pane: the pane places the lists and the tool rows itself.
constexpr auto kWtcjPaneItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_WTCJ_ORDERS_TITLE, "委託", 0, 0, 20, 8, kLabel, 0},
    {WC_STATIC, IDC_WTCJ_FILLS_TITLE, "成交", 236, 0, 20, 8, kLabel, 0},
    {WC_BUTTON, IDC_WTCJ_ORDERS_ALL, "全部", 17, 1, 26, 12, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_WTCJ_ORDERS_WORKING, "可撤", 44, 1, 26, 12, kRadio, 0},
    {WC_BUTTON, IDC_WTCJ_ORDERS_DONE, "不可撤", 71, 1, 35, 12, kRadio, 0},
    {WC_BUTTON, IDC_WTCJ_CANCEL, "撤單", 113, 1, 47, 12, kButton | WS_GROUP, 0},
    {WC_BUTTON, IDC_WTCJ_CHANGE, "改單", 161, 1, 47, 12, kButton, 0},
    {WC_BUTTON, IDC_WTCJ_CANCEL_ALL, "全部撤單", 209, 1, 47, 12, kButton, 0},
    {WC_BUTTON, IDC_WTCJ_REFRESH, "更新", 257, 1, 47, 12, kButton, 0},
    {WC_BUTTON, IDC_WTCJ_FILLS_ALL, "明細", 17, 1, 26, 12, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_WTCJ_FILLS_BY_ORDER, "同委託號同價格合併", 44, 1, 76, 12, kRadio, 0},
    {WC_BUTTON, IDC_WTCJ_FILLS_BY_PRICE, "同價格合併", 121, 1, 58, 12, kRadio, 0},
    {WC_BUTTON, IDC_WTCJ_CLOSE, "×", 460, 2, 9, 9, kButton | WS_GROUP, 0},  // no bitmap of its own yet
    {WC_LISTVIEW, IDC_WTCJ_ORDERS, nullptr, 0, 1, 233, 150, kOneList, 0},
    {WC_LISTVIEW, IDC_WTCJ_FILLS, nullptr, 236, 1, 233, 150, kOneList, 0},
});

// The conditional-order edit dialog.
constexpr auto kTcEditItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "基本訊息", 7, 4, 207, 62, kGroup, 0},
    {WC_STATIC, IDC_TC_EDIT_CONTRACT, nullptr, 14, 16, 190, 8, kLabel, 0},
    {WC_STATIC, IDC_TC_EDIT_KIND, nullptr, 14, 28, 190, 8, kLabel, 0},
    {WC_STATIC, IDC_TC_EDIT_ACTION, nullptr, 14, 40, 190, 8, kLabel, 0},
    {WC_STATIC, IDC_TC_EDIT_CONDITION, nullptr, 14, 52, 190, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "委託數量", 14, 75, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_TC_EDIT_QUANTITY, nullptr, 58, 73, 60, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "觸發價格", 14, 93, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_TC_EDIT_PRICE, nullptr, 58, 91, 60, 12, kEdit, 0},
    {WC_BUTTON, IDC_STATIC, "觸發元素", 7, 108, 207, 26, kGroup, 0},
    {WC_BUTTON, IDC_TC_EDIT_LAST, "最新價", 14, 119, 50, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TC_EDIT_BID, "買一價", 78, 119, 50, 10, kRadio, 0},
    {WC_BUTTON, IDC_TC_EDIT_ASK, "賣一價", 142, 119, 50, 10, kRadio, 0},
    {WC_BUTTON, IDOK, "確定", 108, 140, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 164, 140, 50, 14, kButton, 0},
});

// The new stop-loss and take-profit dialog.
constexpr auto kTcNewItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_TC_NEW_CONTRACT, nullptr, 7, 7, 215, 8, kLabel, 0},
    {WC_STATIC, IDC_TC_NEW_POSITION, nullptr, 7, 19, 215, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "平倉數量", 7, 36, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_TC_NEW_LOTS, nullptr, 50, 34, 60, 12, kEdit | ES_NUMBER, 0},
    {WC_BUTTON, IDC_STATIC, "動作", 7, 52, 215, 40, kGroup, 0},
    {WC_BUTTON, IDC_TC_NEW_BUY_TODAY, "平今買入", 14, 63, 60, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TC_NEW_SELL_TODAY, "平今賣出", 110, 63, 60, 10, kRadio, 0},
    {WC_BUTTON, IDC_TC_NEW_BUY, "平倉買入", 14, 77, 60, 10, kRadio, 0},
    {WC_BUTTON, IDC_TC_NEW_SELL, "平倉賣出", 110, 77, 60, 10, kRadio, 0},
    {WC_BUTTON, IDC_STATIC, "觸發元素", 7, 98, 215, 26, kGroup, 0},
    {WC_BUTTON, IDC_TC_NEW_LAST, "最新價", 14, 109, 50, 10, kRadio | WS_GROUP, 0},
    {WC_BUTTON, IDC_TC_NEW_BID, "買一價", 78, 109, 50, 10, kRadio, 0},
    {WC_BUTTON, IDC_TC_NEW_ASK, "賣一價", 142, 109, 50, 10, kRadio, 0},
    {WC_STATIC, IDC_STATIC, "止損價", 7, 134, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_TC_NEW_STOP, nullptr, 50, 132, 60, 12, kEdit | WS_GROUP | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "止盈價", 7, 152, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_TC_NEW_PROFIT, nullptr, 50, 150, 60, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "提示:止損價或止盈價填0表示不生成對應指令", 7, 172, 215, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "確定", 116, 240, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 172, 240, 50, 14, kButton, 0},
});

// The point size differs from row to row (9, 10 or 12), and dialog units grow with it, so the same
// numbers make a larger window in the login dialog than in the fee dialog. Controls moved from one
// dialog to another with a different size change their real dimensions. The two panes have
// WS_CHILD and no caption: they need a parent window when they are created and cannot stand alone.
// Each dialog id must occur once, or a search by id would find only one of the two rows.
constexpr auto kBrokerDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_COMMISSION, "設定選項、費率", 9, "細明體", 0, 0, 400, 211, kModal, 0, kCommissionItems},
    {IDD_COMMISSION_INPUT, "券種費率", 9, "細明體", 0, 0, 171, 215, kModal, 0, kCommissionInputItems},
    {IDD_LOGIN, kLoginCaption, 12, "細明體", 0, 0, 174, 106, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 0,
     kLoginItems},
    {IDD_BATCH_ORDER, "分批下單", 9, "細明體", 0, 0, 241, 222, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 0,
     kBatchOrderItems},
    {IDD_TRUST_HISTORY, "查歷史", 10, "細明體", 0, 0, 438, 257, kModal | WS_THICKFRAME, 0, kTrustHisItems},
    {IDD_TC_EDIT, "修改交易指令", 9, "細明體", 0, 0, 221, 159, kModal, 0, kTcEditItems},
    {IDD_TC_NEW, "新建止損止盈指令", 9, "細明體", 0, 0, 229, 261, kModal, 0, kTcNewItems},
    {IDD_TRUST_PANE, nullptr, 10, "細明體", 0, 0, 471, 247, WS_CHILD | DS_SETFONT, 0, kTrustPaneItems},
    {IDD_WTCJ_PANE, nullptr, 9, "細明體", 0, 0, 471, 152, WS_CHILD | DS_SETFONT, 0, kWtcjPaneItems},
});

}  // namespace

// The single way to these templates from other source files, since the arrays have internal
// linkage. Callers may hold the span for the whole run and must treat the rows as read-only.
std::span<const tagDIALOG_RES> GetBrokerDialogs()
{
    // No work is done at run time: the table is already in the program's constant data, and the
    // span is just its address and its length of nine, so calling this repeatedly costs next to
    // nothing and gives the same rows.
    return kBrokerDialogs;
}
