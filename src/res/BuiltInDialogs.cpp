// The program's own dialog templates.
#include <array>
#include <vector>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/ProgressDefs.h"
#include "platform/ui/SpinButtonDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/WndStyles.h"
#include "res/ChartPictureRes.h"
#include "res/ChartViewDialogRes.h"
#include "res/DrawingDialogRes.h"
#include "res/FormulaDialogRes.h"
#include "res/MarketDialogRes.h"
#include "res/ProgramResources.h"
#include "res/RankingRes.h"
#include "res/ReplayDialogRes.h"
#include "res/SettingsDialogRes.h"
#include "res/ShellDialogRes.h"
#include "res/SplitDialogRes.h"
#include "res/StatusWndRes.h"
#include "res/TickListRes.h"
#include "res/TickerRes.h"
#include "res/WidgetDialogRes.h"
#include "res/StkDocRes.h"
#include "res/QuoteListRes.h"
#include "res/StatsDialogRes.h"

namespace {

// The base of nearly every control that takes input. A control that leaves out WS_VISIBLE starts
// hidden, and a radio button that leaves out WS_TABSTOP is reached with the arrow keys from the
// first button of its group.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
// SS_LEFT is zero, so this equals plain WS_VISIBLE, and a label written with SS_LEFT alone starts
// hidden. Labels that show text with a possible ampersand add SS_NOPREFIX, since otherwise the
// ampersand is taken as an access key mark and not drawn.
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
// Despite the name, this does not limit typing to digits, which is what lets decimals and a minus
// sign in. Fields that want whole numbers add ES_NUMBER themselves. The formula editor also uses
// this style for names and descriptions, so putting ES_NUMBER in here would break both those and
// the price fields.
constexpr DWORD kNumberEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
// CBS_DROPDOWNLIST allows a choice from the list but no typing. The entries are not part of a
// template, so the dialog's code fills them in. The height given for such a combo box includes the
// opened list, which is why the items below ask for 60 to 120 units although the closed box is one
// line high.
constexpr DWORD kKindCombo = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;

// The order of the entries is also the Tab order, so the fields run from the date down to the
// price before the buttons. Labels stand two units lower than their edit boxes (29 against 27) so
// that the texts line up, and the rows repeat every 16 units. The lowest button ends at 114, and
// the dialog row in kDialogs gives a height of 122, so a new row needs both changed.
constexpr auto kSplitEditItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "除權時間:", 7, 9, 60, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_SPLIT_DATE, nullptr, 70, 7, 90, 14, kVisTab | WS_GROUP | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "股票股利", 7, 29, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_SPLIT_BONUS, nullptr, 70, 27, 90, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "元", 164, 29, 20, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "現金股利", 7, 45, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_SPLIT_CASH, nullptr, 70, 43, 90, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "元", 164, 45, 20, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "員工紅利配股率", 7, 61, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_SPLIT_EMPLOYEE, nullptr, 70, 59, 90, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 164, 61, 20, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "認購價", 7, 77, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_SPLIT_PRICE, nullptr, 70, 75, 90, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "元", 164, 77, 20, 8, kLabel, 0},
    {WC_BUTTON, IDC_SPLIT_GUESS, "猜測除權", 7, 100, 56, 14, kVisTab | WS_GROUP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 78, 100, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 134, 100, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The two mode buttons must stay next to each other although they are apart on the screen, at y =
// 7 and y = 42. A radio group runs from one WS_GROUP to the next, and the date picker opens a new
// one; if the second button came after it, both modes could be checked at once. Below, three kinds
// and two dates describe three stretches: from listing to the first date, on to the second, then
// to the current day. IDC_SPLIT_DATE also occurs in kSplitEditItems, since ids need to be unique
// only within one dialog.
constexpr auto kSplitExtItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_SPLIT_MODE_PIVOT, "個性還權", 7, 7, 80, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_SPLIT_MODE_RANGES, "任意還權", 7, 42, 80, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {DATETIMEPICK_CLASS, IDC_SPLIT_DATE, nullptr, 20, 21, 80, 14, kVisTab | WS_GROUP | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "之前向前還權,之後向後還權", 104, 24, 120, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "從上市日開始", 20, 58, 52, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SPLIT_KIND1, nullptr, 74, 56, 58, 60, kKindCombo, 0},
    {WC_STATIC, IDC_STATIC, "到", 136, 58, 10, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_SPLIT_TIME2, nullptr, 148, 55, 76, 14, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "然後", 20, 76, 52, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SPLIT_KIND2, nullptr, 74, 74, 58, 60, kKindCombo, 0},
    {WC_STATIC, IDC_STATIC, "到", 136, 76, 10, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_SPLIT_TIME3, nullptr, 148, 73, 76, 14, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "最後", 20, 94, 52, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SPLIT_KIND3, nullptr, 74, 92, 58, 60, kKindCombo, 0},
    {WC_STATIC, IDC_STATIC, "到當日", 136, 94, 40, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "確定", 118, 114, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 174, 114, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The text label and the edit box are two ways to show the same message and cover the same area,
// both ending at x = 157. The edit box starts hidden; when it is shown, the icon and label have to
// go, as it begins at x = 7 and lies over both. With ES_AUTOHSCROLL and a horizontal scroll bar it
// keeps long lines unbroken, while the label wraps. The icon's text "#124" names a resource by
// number.
constexpr auto kMsgBoxItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_MSGBOX_ICON, "#124", 7, 7, 21, 20, WS_VISIBLE | SS_ICON, 0},
    {WC_STATIC, IDC_MSGBOX_TEXT, nullptr, 34, 7, 123, 92, kLabel | SS_NOPREFIX, 0},
    {WC_EDIT, IDC_MSGBOX_EDIT, nullptr, 7, 7, 150, 92,
     WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 0},
    {WC_BUTTON, IDOK, "確定", 7, 105, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 63, 105, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// Yes and no are sent as IDOK and IDCANCEL, so Esc and the close box count as no, and yes carries
// the default button style. The question text is a filler that stays visible unless the caller
// replaces it. The count label starts empty: the template holds no timer, so the window has to run
// the countdown and write the remaining time there.
constexpr auto kTimeOutItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_TIMEOUT_QUESTION, "是否？", 7, 7, 166, 26, kLabel | SS_NOPREFIX, 0},
    {WC_STATIC, IDC_STATIC, "等待:", 7, 38, 24, 8, kLabel, 0},
    {WC_STATIC, IDC_TIMEOUT_COUNT, nullptr, 32, 38, 24, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "是", 66, 50, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "否", 123, 50, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The string pieces are joined by the compiler into one text, and the line breaks set the closing
// question apart. The refusing button is also the default one, so both Enter and Esc answer
// IDCANCEL, and agreeing takes a deliberate choice. Its place in the array is independent of the
// screen, where agreeing stands on the left at x = 100 and refusing at x = 163.
constexpr auto kWarningItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC,
     "本程式提供的行情資訊僅供使用者個人參考，不保證其正確與即時，"
     "亦不構成任何投資建議；使用者應自行判斷並承擔投資風險。"
     "行情資訊未經授權不得轉載、散布或作商業用途。\n\n您是否同意以上條款？",
     7, 7, 206, 64, kLabel | SS_NOPREFIX, 0},
    // Refusing comes first, so that it also has the focus.
    {WC_BUTTON, IDCANCEL, "不同意", 163, 78, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "同意", 100, 78, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// LBS_NOTIFY is needed for the parent to hear of selection changes and double clicks.
// LBS_NOINTEGRALHEIGHT keeps the box at its full 150 units, where it would otherwise shrink to a
// whole number of lines. Without LBS_SORT the blocks stay in the order in which they are added,
// and without a multiple selection style modify and remove have one chosen entry to work on.
constexpr auto kRecomPlatformItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "監控板塊", 7, 7, 60, 8, kLabel, 0},
    {WC_LISTBOX, IDC_RECOM_BLOCKS, nullptr, 7, 18, 140, 150,
     kVisTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0},
    {WC_BUTTON, IDC_RECOM_ADD, "新增", 154, 18, 50, 14, kVisTab | WS_GROUP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_RECOM_REMOVE, "移除", 154, 36, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_RECOM_MODIFY, "修改", 154, 54, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 154, 136, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 154, 154, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The application's small dialogs.
constexpr auto kAboutItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_ABOUT_LOGO, nullptr, 7, 7, 32, 32, WS_VISIBLE | SS_BITMAP, 0},
    {WC_STATIC, IDC_ABOUT_PRODUCT, "Lanwisp", 52, 12, 180, 12, kLabel | SS_NOPREFIX, 0},
    {WC_STATIC, IDC_ABOUT_VERSION, nullptr, 52, 32, 180, 9, kLabel | SS_NOPREFIX, 0},
    {WC_STATIC, IDC_ABOUT_RIGHTS, nullptr, 52, 46, 180, 9, kLabel | SS_NOPREFIX, 0},
    {WC_STATIC, IDC_ABOUT_HOME, nullptr, 52, 60, 180, 9, kLabel | SS_NOPREFIX, 0},
    {WC_STATIC, IDC_ABOUT_NOTICE, nullptr, 7, 76, 226, 40, kLabel | SS_NOPREFIX, 0},
    {WC_BUTTON, IDOK, "確定", 183, 122, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
});

// The etched frame comes first because the bulb and the text lie inside it: it spans 7 to 223
// across, the text 14 to 216. The bulb static starts hidden. "Some String" is a filler for the
// tip, which is drawn without access keys so that an ampersand in it shows. The check box and the
// buttons do have access keys, such as Alt+N for the next tip, and the closing button is the
// default.
constexpr auto kTipItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, nullptr, 7, 7, 216, 106, WS_VISIBLE | SS_ETCHEDFRAME, 0},
    {WC_STATIC, IDC_TIP_BULB, nullptr, 12, 12, 206, 20, SS_LEFT, 0},
    {WC_STATIC, IDC_TIP_TEXT, "Some String", 14, 36, 202, 72, kLabel | SS_NOPREFIX, 0},
    {WC_BUTTON, IDC_TIP_STARTUP, "每次開始時顯示(&S)", 7, 120, 100, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_TIP_NEXT, "下一個(&N)", 117, 118, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "關閉(&C)", 173, 118, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
});

// The add button has the id IDOK and the default style, so Enter in the name or path field means
// add, not close; closing is IDCANCEL. The list is a virtual one: LVS_OWNERDATA means it stores no
// rows, so the dialog must set the item count and answer each request for text, and set the count
// again after adding or removing. The same holds for the other lists here with that style.
constexpr auto kAddPlugItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_PLUG_LIST, nullptr, 7, 7, 266, 110,
     kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_STATIC, "插件名稱", 7, 124, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_PLUG_NAME, nullptr, 50, 122, 80, 12, kVisTab | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_BUTTON, IDC_PLUG_AUTORUN, "啟動時自動執行", 140, 123, 80, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_STATIC, IDC_STATIC, "插件檔案", 7, 142, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_PLUG_PATH, nullptr, 50, 140, 200, 12, kVisTab | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_BUTTON, IDC_PLUG_BROWSE, "...", 253, 140, 20, 12, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "新增", 111, 160, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDC_PLUG_REMOVE, "移除", 167, 160, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 223, 160, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// LVS_NOCOLUMNHEADER hides the header, but a report list still needs a column inserted before it
// can show rows. None of the buttons has the default style. The three check boxes switch
// themselves through BS_AUTOCHECKBOX and start unchecked, so saved settings have to be put in when
// the dialog opens. In kDialogs this window gets WS_EX_TOOLWINDOW and no modal frame.
constexpr auto kClipboardMonitorItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_CBM_LIST, nullptr, 7, 7, 140, 150,
     kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER, 0},
    {WC_STATIC, IDC_CBM_COUNT, nullptr, 7, 161, 140, 8, kLabel, 0},
    {WC_BUTTON, IDC_CBM_CODES, "股票代碼", 153, 7, 56, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_CBM_NAMES, "股票名稱", 153, 20, 56, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_CBM_STOP, "停止監視", 153, 33, 56, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_CBM_CLEAR, "清空", 153, 52, 56, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_CBM_REMOVE, "移除", 153, 70, 56, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_CBM_ADD_SELF, "加入自選", 153, 88, 56, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_CBM_ADD_BLOCK, "加入到板塊", 153, 106, 56, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 153, 143, 56, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The ten options use consecutive ids, and the number after IDC_BACKUP_FIRST_OPTION is the
// option's index: the daily bars, for example, are option 5. Code can therefore walk them in a
// loop, but inserting one in the middle changes the meaning of those after it. Options 5 to 9 are
// indented, starting at x = 17, under the broader choices. No box starts checked, and neither
// saving nor restoring has the default style, so neither is marked as the answer to Enter.
constexpr auto kBackupItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "備份路徑:", 7, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_BACKUP_PATH, nullptr, 50, 7, 190, 12, kVisTab | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_BUTTON, IDC_BACKUP_CHOOSE, "選擇", 246, 6, 40, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_BACKUP_FIRST_OPTION + 0, "自編公式、畫線、計算定義、投資帳戶等（User子目錄）", 7, 28, 279, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_BACKUP_FIRST_OPTION + 1, "系統公式、行情伺服器設定、選項（System子目錄）", 7, 41, 279, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_BACKUP_FIRST_OPTION + 2, "行情數據、財務除權、個股備忘錄（DATA子目錄）", 7, 54, 279, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_BACKUP_FIRST_OPTION + 3, "投資帳戶(Invest)", 7, 67, 279, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_BACKUP_FIRST_OPTION + 4, "分類板塊、板塊指數(StkBlock)", 7, 80, 279, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_BACKUP_FIRST_OPTION + 5, "日線", 17, 93, 60, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_BACKUP_FIRST_OPTION + 6, "5分鐘線", 82, 93, 60, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_BACKUP_FIRST_OPTION + 7, "1分鐘線", 147, 93, 60, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_BACKUP_FIRST_OPTION + 8, "歷史回憶（分筆）", 17, 106, 90, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_BACKUP_FIRST_OPTION + 9, "擴展數據", 112, 106, 60, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_BACKUP_SAVE, "備份", 124, 124, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_BACKUP_RESTORE, "恢復", 180, 124, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 236, 124, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// Has the same bits as kNumberEdit; the two names only tell what a field is for. Changing one does
// not change the other.
constexpr DWORD kTextEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
// ES_PASSWORD changes only what is drawn. The control's text remains what the user typed, and code
// reads it like that of any other edit box.
constexpr DWORD kPasswordEdit = kTextEdit | ES_PASSWORD;

// A general one-line question. The prompt is null here, so the caller has to set it, and its 20
// units leave room for about two lines above the edit box at y = 30. A longer prompt would be cut
// off, because a static control does not grow with its text.
constexpr auto kInputItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_INPUT_PROMPT, nullptr, 7, 7, 200, 20, kLabel, 0},
    {WC_EDIT, IDC_INPUT_TEXT, nullptr, 7, 30, 200, 12, kTextEdit, 0},
    {WC_BUTTON, IDOK, "確定", 101, 50, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 157, 50, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// Four different answers come back as four ids: yes to all, yes, no and cancel. Esc gives
// IDCANCEL, which is not the same as no, so the caller has to tell the two apart. The buttons
// repeat every 58 units (7, 65, 123, 181) and the last ends at 233, seven short of the dialog's
// width of 240; a fifth answer would need a wider dialog.
constexpr auto kQueryItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_QUERY_TEXT, nullptr, 7, 7, 226, 40, kLabel, 0},
    {WC_BUTTON, IDC_QUERY_YES_ALL, "全都是", 7, 54, 52, 14, kVisTab | WS_GROUP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDYES, "是", 65, 54, 52, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDNO, "否", 123, 54, 52, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 181, 54, 52, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The labels of the account name and the old password have ids of their own, so code can hide or
// rename a row together with its edit box. The labels of the new password and its confirmation
// share IDC_STATIC and cannot be looked up one by one. Nothing in the template compares the two
// new entries; that is left to the code that handles IDOK.
constexpr auto kPwdEditItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_PWD_PROMPT, nullptr, 7, 7, 170, 16, kLabel, 0},
    {WC_STATIC, IDC_PWD_NAME_LABEL, "帳戶名稱:", 7, 28, 56, 8, kLabel, 0},
    {WC_EDIT, IDC_PWD_NAME, nullptr, 66, 26, 110, 12, kTextEdit, 0},
    {WC_STATIC, IDC_PWD_OLD_LABEL, "原密碼:", 7, 46, 56, 8, kLabel, 0},
    {WC_EDIT, IDC_PWD_OLD, nullptr, 66, 44, 110, 12, kPasswordEdit, 0},
    {WC_STATIC, IDC_STATIC, "新密碼:", 7, 64, 56, 8, kLabel, 0},
    {WC_EDIT, IDC_PWD_NEW, nullptr, 66, 62, 110, 12, kPasswordEdit, 0},
    {WC_STATIC, IDC_STATIC, "確認新密碼:", 7, 82, 56, 8, kLabel, 0},
    {WC_EDIT, IDC_PWD_CONFIRM, nullptr, 66, 80, 110, 12, kPasswordEdit, 0},
    {WC_BUTTON, IDOK, "確定", 70, 102, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 126, 102, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The frame around the proxy kinds only draws; what makes the five radio buttons exclude each
// other is WS_GROUP on the first and on the host field that ends the group. A further kind has to
// be inserted between those two. Only the first radio button has WS_TABSTOP, and the arrow keys
// reach the others. The port field accepts letters as well, since it does not add ES_NUMBER.
constexpr auto kProxyItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "代理類型", 7, 4, 222, 28, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_PROXY_NONE, "不使用代理", 14, 16, 50, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_PROXY_SOCKS4, "Socks4", 68, 16, 38, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_PROXY_SOCKS4A, "Socks4A", 110, 16, 40, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_PROXY_SOCKS5, "Socks5", 154, 16, 36, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_PROXY_HTTP, "HTTP1.1", 192, 16, 36, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_STATIC, IDC_STATIC, "IP位址", 7, 42, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_PROXY_HOST, nullptr, 50, 40, 110, 12, kTextEdit | WS_GROUP, 0},
    {WC_STATIC, IDC_STATIC, "埠", 166, 42, 14, 8, kLabel, 0},
    {WC_EDIT, IDC_PROXY_PORT, nullptr, 182, 40, 47, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "用戶ID", 7, 60, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_PROXY_USER, nullptr, 50, 58, 70, 12, kTextEdit, 0},
    {WC_STATIC, IDC_STATIC, "密碼", 126, 60, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_PROXY_PASSWORD, nullptr, 150, 58, 79, 12, kPasswordEdit, 0},
    {WC_BUTTON, IDOK, "確定", 123, 80, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 179, 80, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The account frame spans y = 56 to 118 and holds three rows, the last ending at 112, so another
// account row needs a taller frame and everything below it moved down. The phone numbers use the
// text style: a leading plus sign or a separator can be typed, which ES_NUMBER would refuse. The
// test button has its own id and not the default style, so Enter is not directed to it.
constexpr auto kRemoteAlertItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_SMS_SEND_ALERT, "預警時發送手機短信", 7, 7, 120, 10, kVisTab | WS_GROUP | BS_AUTOCHECKBOX, 0},
    {WC_STATIC, IDC_STATIC, "報警接收手機號:", 7, 25, 70, 8, kLabel, 0},
    {WC_EDIT, IDC_SMS_ALERT_TO, nullptr, 80, 23, 110, 12, kTextEdit, 0},
    {WC_STATIC, IDC_STATIC, "其他接收手機號:", 7, 41, 70, 8, kLabel, 0},
    {WC_EDIT, IDC_SMS_SEND_TO, nullptr, 80, 39, 110, 12, kTextEdit, 0},
    {WC_BUTTON, IDC_STATIC, "短信帳戶", 7, 56, 190, 62, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_STATIC, IDC_STATIC, "帳號:", 14, 70, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_SMS_ACCOUNT, nullptr, 80, 68, 110, 12, kTextEdit, 0},
    {WC_STATIC, IDC_STATIC, "密碼:", 14, 86, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_SMS_PASSWORD, nullptr, 80, 84, 110, 12, kPasswordEdit, 0},
    {WC_STATIC, IDC_STATIC, "簡訊閘道:", 14, 102, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_SMS_GATEWAY, nullptr, 80, 100, 110, 12, kTextEdit, 0},
    {WC_BUTTON, IDC_SMS_TEST, "測試", 7, 126, 50, 14, kVisTab | WS_GROUP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 91, 126, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 147, 126, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// ES_WANTRETURN lets Enter start a new line in the note; without it Enter would go to the default
// button and close the dialog. There is no ES_AUTOHSCROLL on that box, so long lines wrap at its
// edge. The picker names no format style, and that gives the short date, whose style value is
// zero; a time of day appears only if a format is set at run time.
constexpr auto kInfoMineNoteItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "時間:", 7, 9, 30, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_NOTE_TIME, nullptr, 40, 7, 110, 14, kVisTab | WS_GROUP, 0},
    {WC_STATIC, IDC_STATIC, "標題:", 7, 27, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_NOTE_TITLE, nullptr, 40, 25, 200, 12, kTextEdit, 0},
    {WC_STATIC, IDC_STATIC, "內容:", 7, 43, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_NOTE_TEXT, nullptr, 40, 43, 200, 90,
     kVisTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 0},
    {WC_BUTTON, IDOK, "確定", 134, 140, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 190, 140, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// TVS_LINESATROOT is needed beside TVS_HASBUTTONS for top-level nodes to get their expand buttons.
// TVS_SHOWSELALWAYS keeps the chosen block marked while the focus is in the stock list or on a
// button, which matters because those act on the tree's selection.
constexpr DWORD kPickerTree = kVisTab | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
// Without LVS_SINGLESEL several stocks can be chosen at once, so code that reads the selection has
// to go through all chosen rows. Because of LVS_OWNERDATA the rows belong to the dialog.
constexpr DWORD kPickerList = kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS;

// This is a page for a surrounding window: kDialogs gives it WS_CHILD, and it has no buttons for
// accepting or cancelling. Both combo boxes keep their strings (CBS_HASSTRINGS) but leave the
// painting to the owner (CBS_OWNERDRAWFIXED), so the owner has to handle the draw requests or the
// entries stay blank. Unlike most lists here, the ratio list stores its own rows. The labels for
// the count and the cycles have ids, so that they can be shown or hidden along with their edit
// boxes.
constexpr auto kDrawParamItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_DRAW_PARAM_COUNT_LABEL, "分線數量", 7, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_PARAM_COUNT, nullptr, 50, 7, 30, 12, kNumberEdit, 0},
    {WC_LISTVIEW, IDC_DRAW_PARAM_RATIOS, nullptr, 7, 23, 110, 150, kVisTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_STATIC, "線型", 125, 9, 30, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_DRAW_PARAM_STYLE, nullptr, 158, 7, 75, 100, kKindCombo | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0},
    {WC_STATIC, IDC_STATIC, "線寬", 125, 27, 30, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_DRAW_PARAM_WIDTH, nullptr, 158, 25, 75, 100, kKindCombo | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0},
    {WC_BUTTON, IDC_DRAW_PARAM_COLOR, "設定顏色", 158, 43, 75, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_DRAW_PARAM_SWITCH0, "向右延長", 125, 63, 108, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_DRAW_PARAM_SWITCH1, "向左延長", 125, 77, 108, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_STATIC, IDC_DRAW_PARAM_CYCLES_LABEL, "週期數", 125, 95, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_PARAM_CYCLES, nullptr, 168, 93, 40, 12, kNumberEdit, 0},
    {WC_BUTTON, IDC_DRAW_PARAM_SAVE_DEFAULT, "存為預設參數", 125, 113, 108, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_STATIC, IDC_DRAW_PARAM_NOTE, "該線型尚無其他設定", 7, 178, 226, 8, kLabel, 0},
});

// Nine anchor points, each with a bar number and a value. Despite the name, the
// IDC_DRAW_ANCHOR_BAR ids serve both: counting points from 0, point n has its bar number at + 2n
// and its value at + 2n + 1. The third point thus uses + 4 and + 5, while its two labels use + 2.
// The 18 edit ids have to stay consecutive. Rows repeat every 16 units from y = 7, so the ninth is
// at 135, just above the time line at 155.
constexpr auto kDrawAnchorItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_DRAW_ANCHOR_BAR_LABEL + 0, "定點1 週期序號", 7, 9, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 0, nullptr, 70, 7, 50, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_VALUE_LABEL + 0, "數值", 128, 9, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 1, nullptr, 150, 7, 70, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_BAR_LABEL + 1, "定點2 週期序號", 7, 25, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 2, nullptr, 70, 23, 50, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_VALUE_LABEL + 1, "數值", 128, 25, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 3, nullptr, 150, 23, 70, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_BAR_LABEL + 2, "定點3 週期序號", 7, 41, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 4, nullptr, 70, 39, 50, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_VALUE_LABEL + 2, "數值", 128, 41, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 5, nullptr, 150, 39, 70, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_BAR_LABEL + 3, "定點4 週期序號", 7, 57, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 6, nullptr, 70, 55, 50, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_VALUE_LABEL + 3, "數值", 128, 57, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 7, nullptr, 150, 55, 70, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_BAR_LABEL + 4, "定點5 週期序號", 7, 73, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 8, nullptr, 70, 71, 50, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_VALUE_LABEL + 4, "數值", 128, 73, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 9, nullptr, 150, 71, 70, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_BAR_LABEL + 5, "定點6 週期序號", 7, 89, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 10, nullptr, 70, 87, 50, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_VALUE_LABEL + 5, "數值", 128, 89, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 11, nullptr, 150, 87, 70, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_BAR_LABEL + 6, "定點7 週期序號", 7, 105, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 12, nullptr, 70, 103, 50, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_VALUE_LABEL + 6, "數值", 128, 105, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 13, nullptr, 150, 103, 70, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_BAR_LABEL + 7, "定點8 週期序號", 7, 121, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 14, nullptr, 70, 119, 50, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_VALUE_LABEL + 7, "數值", 128, 121, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 15, nullptr, 150, 119, 70, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_BAR_LABEL + 8, "定點9 週期序號", 7, 137, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 16, nullptr, 70, 135, 50, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_VALUE_LABEL + 8, "數值", 128, 137, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_BAR + 17, nullptr, 150, 135, 70, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_TIME, "定位點對應時間: ", 7, 155, 220, 8, kLabel, 0},
    {WC_STATIC, IDC_DRAW_ANCHOR_SLOPE_LABEL, "斜率: 相對每根K線變動數值", 7, 171, 110, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_ANCHOR_SLOPE, nullptr, 120, 169, 100, 12, kNumberEdit, 0},
});

// The tree adds check boxes to the shared picker style, and the checked nodes, not the selected
// one, mark the lines to transfer. The selected one can be described in the read-only box on the
// right, which scrolls and allows copying. The mode label and both radio buttons have ids, so the
// row can be hidden or changed as a whole. WS_GROUP on the OK button ends the radio group.
constexpr auto kDrawPortItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_DRAW_PORT_NOTE, "請在選中的畫線前打勾", 7, 7, 160, 8, kLabel, 0},
    {WC_TREEVIEW, IDC_DRAW_PORT_TREE, nullptr, 7, 18, 160, 170, kPickerTree | TVS_CHECKBOXES, 0},
    {WC_STATIC, IDC_STATIC, "畫線明細", 173, 7, 80, 8, kLabel, 0},
    {WC_EDIT, IDC_DRAW_PORT_DETAILS, nullptr, 173, 18, 150, 170,
     kVisTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, 0},
    {WC_STATIC, IDC_DRAW_PORT_MODE_LABEL, "匯入方式:", 7, 197, 40, 8, kLabel, 0},
    {WC_BUTTON, IDC_DRAW_PORT_APPEND, "添加", 50, 196, 36, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_DRAW_PORT_REPLACE, "覆蓋", 90, 196, 36, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 217, 194, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 273, 194, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The simplest of four picker layouts that share ids for the tree and the other parts, so code can
// look up a part in the same way whichever layout is open. A part that a layout lacks, such as the
// add button here, is then not found.
constexpr auto kSeleStkItems = std::to_array<tagDLGITEM_RES>({
    {WC_TREEVIEW, IDC_PICKER_TREE, nullptr, 7, 7, 130, 190, kPickerTree, 0},
    {WC_LISTVIEW, IDC_PICKER_STKS, nullptr, 143, 7, 150, 190, kPickerList, 0},
    {WC_BUTTON, IDOK, "確定", 187, 203, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 243, 203, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// Like kSeleStkItems with a caption above the stock list. The list starts 11 units lower and is 11
// units shorter, so that it still ends at 197 like the tree: 18 + 179 = 7 + 190. The caption has
// its own id and can be changed at run time.
constexpr auto kSeleStkBlkItems = std::to_array<tagDLGITEM_RES>({
    {WC_TREEVIEW, IDC_PICKER_TREE, nullptr, 7, 7, 130, 190, kPickerTree, 0},
    {WC_STATIC, IDC_PICKER_STKS_LABEL, "板塊股票:", 143, 7, 60, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_PICKER_STKS, nullptr, 143, 18, 150, 179, kPickerList, 0},
    {WC_BUTTON, IDOK, "確定", 187, 203, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 243, 203, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// Here IDC_PICKER_PICKED is a list box, while kSetStksItems uses the same id for a list view. The
// two take different messages, so code shared by the pickers must not treat that control alike in
// both. LBS_EXTENDEDSEL allows several entries to be marked with Shift and Ctrl and removed
// together. The list box has no LBS_SORT, so the blocks keep the order in which they were added.
constexpr auto kSeleStkBlksItems = std::to_array<tagDLGITEM_RES>({
    {WC_TREEVIEW, IDC_PICKER_TREE, nullptr, 7, 7, 130, 190, kPickerTree, 0},
    {WC_BUTTON, IDC_PICKER_ADD, "加入 >>", 143, 70, 50, 14, kVisTab | WS_GROUP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_PICKER_REMOVE, "<< 移除", 143, 90, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_LISTBOX, IDC_PICKER_PICKED, nullptr, 199, 7, 120, 190,
     kVisTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT, 0},
    {WC_BUTTON, IDOK, "確定", 213, 203, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 269, 203, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// Three columns: the tree offers blocks, the middle list their stocks, and the right list holds
// the choice. Both lists are virtual, so moving stocks means changing the dialog's own data and
// then the item counts. The columns are 7 to 127, 133 to 263, the buttons 269 to 319, and 325 to
// 455, which with the margin gives the width of 462 in kDialogs.
constexpr auto kSetStksItems = std::to_array<tagDLGITEM_RES>({
    {WC_TREEVIEW, IDC_PICKER_TREE, nullptr, 7, 7, 120, 190, kPickerTree, 0},
    {WC_LISTVIEW, IDC_PICKER_STKS, nullptr, 133, 7, 130, 190, kPickerList, 0},
    {WC_BUTTON, IDC_PICKER_ADD, "加入 >>", 269, 70, 50, 14, kVisTab | WS_GROUP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_PICKER_REMOVE, "<< 移除", 269, 90, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_LISTVIEW, IDC_PICKER_PICKED, nullptr, 325, 7, 130, 190, kPickerList | WS_GROUP, 0},
    {WC_BUTTON, IDOK, "確定", 349, 203, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 405, 203, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// There are two independent radio groups, the file kind (BMP or GIF) and the GIF coding. A
// WS_GROUP has to stand between them; without any, choosing a coding would clear the file kind.
// The options stand on the screen row of the kind they belong to: compression at y = 46 beside
// BMP, the codings at y = 62 beside GIF. The template does not disable the options of the other
// kind. Width and height take any text, so they have to be checked when read.
constexpr auto kSaveChartItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "檔案名", 7, 9, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_SAVE_CHART_FILE, nullptr, 40, 7, 160, 12, kTextEdit, 0},
    {WC_BUTTON, IDC_SAVE_CHART_BROWSE, "瀏覽", 205, 6, 40, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_STATIC, IDC_STATIC, "存檔圖形大小 寬=", 7, 28, 64, 8, kLabel, 0},
    {WC_EDIT, IDC_SAVE_CHART_WIDTH, nullptr, 72, 26, 36, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "像素  高=", 111, 28, 36, 8, kLabel, 0},
    {WC_EDIT, IDC_SAVE_CHART_HEIGHT, nullptr, 148, 26, 36, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "像素", 187, 28, 20, 8, kLabel, 0},
    {WC_BUTTON, IDC_SAVE_CHART_BMP, "BMP檔案", 7, 46, 56, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_SAVE_CHART_GIF, "GIF檔案", 7, 62, 56, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_SAVE_CHART_COMPRESS, "壓縮", 72, 46, 50, 10, kVisTab | WS_GROUP | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_SAVE_CHART_GIF_NORMAL, "一般編碼", 72, 62, 50, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_SAVE_CHART_GIF_INTERLACED, "交錯編碼", 128, 62, 50, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_STATIC, IDC_STATIC, nullptr, 7, 78, 238, 1, WS_VISIBLE | SS_ETCHEDHORZ, 0},
    {WC_BUTTON, IDC_SAVE_CHART_KEEP, "保留以上設定供下次用", 7, 84, 120, 10, kVisTab | WS_GROUP | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_SAVE_CHART_COPY, "複製到剪貼板", 7, 100, 70, 14, kVisTab | WS_GROUP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 141, 100, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 195, 100, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The list starts empty and is filled with the days on offer. It has no LBS_SORT, so the days
// appear in the order in which they are added, and an entry's index follows that order. LBS_NOTIFY
// is what would report a double click on a day.
constexpr auto kRecallHisItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "請選擇要回憶的日期:", 7, 7, 120, 8, kLabel, 0},
    {WC_LISTBOX, IDC_RECALL_DAYS, nullptr, 7, 19, 120, 120,
     kVisTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0},
    {WC_BUTTON, IDOK, "確定", 134, 19, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 134, 37, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The tabs lie behind the list: made first, so the list stands above them.
constexpr auto kStatusInfoItems = std::to_array<tagDLGITEM_RES>({
    {WC_TABCONTROL, IDC_STATUS_TABS, nullptr, 0, 0, 209, 135, WS_VISIBLE | TCS_BOTTOM, 0},
    {WC_LISTVIEW, IDC_STATUS_LIST, nullptr, 0, 0, 209, 121,
     kVisTab | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA | LVS_NOCOLUMNHEADER, 0},
});

// Shared by the two lists that lie on top of each other in kTickListItems, so that switching
// between them changes the contents and not the look.
constexpr DWORD kTickListStyle = kVisTab | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA;

// Several controls share a place, and the window has to choose among them. Both lists fill 0, 22
// to 459, 261; all start visible, so the one not wanted must be hidden. The summary line runs from
// x = 46 to 450, across the filter controls, and so replaces them rather than joining them. The
// totals and the note use one rectangle at x = 280, one writing from the left and the other from
// the right, so both fit only while they are short. The limits accept digits only.
constexpr auto kTickListItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_TICK_COPY, "複製", 4, 4, 36, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_TICK_FILTER, "過濾出大單", 46, 6, 60, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_STATIC, IDC_TICK_LOWER_LABEL, "大單量下限", 108, 7, 44, 8, WS_VISIBLE | SS_RIGHT, 0},
    {WC_EDIT, IDC_TICK_LOWER, nullptr, 154, 4, 36, 13, kNumberEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_TICK_LOWER_UNIT, "張", 192, 7, 10, 8, kLabel, 0},
    {WC_STATIC, IDC_TICK_UPPER_LABEL, "上限", 204, 7, 22, 8, WS_VISIBLE | SS_RIGHT, 0},
    {WC_EDIT, IDC_TICK_UPPER, nullptr, 228, 4, 36, 13, kNumberEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_TICK_UPPER_UNIT, "張", 266, 7, 10, 8, kLabel, 0},
    {WC_STATIC, IDC_TICK_BIG_TOTALS, nullptr, 280, 7, 170, 8, kLabel, 0},
    {WC_STATIC, IDC_TICK_BIG_NOTE, nullptr, 280, 7, 170, 8, WS_VISIBLE | SS_RIGHT, 0},
    {WC_STATIC, IDC_TICK_SUMMARY, nullptr, 46, 7, 404, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_TICK_LIST, nullptr, 0, 22, 459, 239, kTickListStyle, 0},
    {WC_LISTVIEW, IDC_TICK_PRICE_VOL, nullptr, 0, 22, 459, 239, kTickListStyle, 0},
});

// Nine lists, three by three, each under its label; the window lays them out on every resize.
constexpr const char* kRankingLabelTexts[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
// One row can be selected in each list, independently of the other lists. With the header hidden,
// the widths and order of the columns can only be set by code.
constexpr DWORD kRankingList = kVisTab | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA
                               | LVS_NOCOLUMNHEADER | LVS_NOSORTHEADER;

// Builds the caption above ranking i, counting from 0. The index has to be within 0 to 8, because
// there are nine texts; when called for a constant table, a larger one stops the build.
constexpr tagDLGITEM_RES RankingLabel(int i)
{
    // The rankings run down the columns: i / 3 is the column and i % 3 the row. For i = 5 that is
    // column 1, row 2, so x = 2 + 150 = 152 and y = 4 + 200 = 204. The casts are needed because i
    // is a parameter, and braces do not allow an int to narrow to short by itself.
    return {WC_STATIC, IDC_SORTED_LABEL_FIRST + i, kRankingLabelTexts[i], static_cast<short>(2 + (i / 3) * 150), static_cast<short>(4 + (i % 3) * 100), 146, 10,
            kLabel, 0};
}
// The partner of RankingLabel: it uses the same column and row for the same i, so a change to the
// grid has to be made in both.
constexpr tagDLGITEM_RES RankingList(int i)
{
    // The list starts 12 units below its label and is 84 high. For i = 5 it runs from y = 216 to
    // 300, two short of the dialog's 302. In the top row it ends at 100, and the next label begins
    // at 104.
    return {WC_LISTVIEW, IDC_SORTED_LIST_FIRST + i, nullptr, static_cast<short>(2 + (i / 3) * 150), static_cast<short>(16 + (i % 3) * 100), 146, 84,
            kRankingList, 0};
}

// The label and list with the same offset belong together, so each base id needs nine consecutive
// ids. The labels take no focus, so Tab passes through the lists in index order, which goes down
// each column.
constexpr auto kSortedListsItems = std::to_array<tagDLGITEM_RES>({
    RankingLabel(0), RankingList(0), RankingLabel(1), RankingList(1), RankingLabel(2), RankingList(2),
    RankingLabel(3), RankingList(3), RankingLabel(4), RankingList(4), RankingLabel(5), RankingList(5),
    RankingLabel(6), RankingList(6), RankingLabel(7), RankingList(7), RankingLabel(8), RankingList(8),
});

// The ticker: the settings button at the left edge; the strip beside it is made by the window.
constexpr auto kScrollWndItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_SCROLL_OPTIONS_BUTTON, nullptr, 0, 0, 15, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The four content radio buttons come first without a break, although the news and file fields
// stand beside them on the screen. The news field opens the next group; placed between the
// buttons, its WS_GROUP would split them and allow two kinds at once. The text of the fourth
// choice says that it needs vertical scrolling, but nothing here links it to the direction
// buttons, so the code has to. The interval, length and height take digits only, which still
// allows an empty field or zero.
constexpr auto kScrollOptionItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "顯示內容", 7, 4, 226, 74, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_SCROLL_KIND_NEWS, "新聞公告子類", 14, 16, 70, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_SCROLL_KIND_STOCKS, "顯示自選股訊息", 14, 30, 120, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_SCROLL_KIND_FILE, "顯示檔案", 14, 44, 50, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_SCROLL_KIND_MOVERS, "顯示當前板塊漲跌前三名(須設垂直滾動)", 14, 58, 200, 10,
     WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_EDIT, IDC_SCROLL_NEWS_SUB, nullptr, 88, 14, 138, 13, kNumberEdit | WS_GROUP, 0},
    {WC_EDIT, IDC_SCROLL_FILE, nullptr, 66, 42, 122, 13, kNumberEdit, 0},
    {WC_BUTTON, IDC_SCROLL_BROWSE, "選擇", 192, 41, 34, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_SCROLL_HORIZONTAL, "水平滾動", 14, 84, 60, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_SCROLL_VERTICAL, "垂直滾動", 84, 84, 60, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_STATIC, IDC_STATIC, "滾動間隔係數", 7, 102, 56, 8, kLabel, 0},
    {WC_EDIT, IDC_SCROLL_ELAPSE, nullptr, 66, 100, 40, 13, kNumberEdit | WS_GROUP | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "係數越大,滾動越慢", 112, 102, 100, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "卷軸長度", 7, 120, 56, 8, kLabel, 0},
    {WC_EDIT, IDC_SCROLL_LENGTH, nullptr, 66, 118, 40, 13, kNumberEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "卷軸高度", 120, 120, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_SCROLL_HEIGHT, nullptr, 164, 118, 40, 13, kNumberEdit | ES_NUMBER, 0},
    {WC_BUTTON, IDOK, "確定", 122, 140, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 180, 140, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// A list that stores its own rows, with one selectable at a time, so that modify and remove have a
// single target. LVS_SHOWSELALWAYS keeps that row marked when the focus moves to a button.
constexpr DWORD kMarketList = kVisTab | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
// Both hidden and disabled: to offer such a button, code has to show it and enable it, as one step
// alone leaves it out of reach. Tab skips it until then.
constexpr DWORD kHiddenButton = WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON;

// As the template stands, only modify and leave can be pressed. Add, remove, up and down start
// hidden, and save is visible but disabled, so it has to be enabled once there is something to
// write. The warning needs its height of 18 units for two lines, split by the line break in the
// text. The number field takes digits only and completes the sentence formed by the two labels
// around it.
constexpr auto kMarketManageItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_MARKET_WARNING, "更改市場參數務必慎重！！否則可能導致系統無法正常執行。\r\n更改後請按[存檔]並離開系統重新執行！",
     7, 7, 236, 18, kLabel, 0},
    {WC_LISTVIEW, IDC_MARKET_LIST, nullptr, 7, 30, 180, 138, kMarketList, 0},
    {WC_BUTTON, IDC_MARKET_MODIFY, "修改", 193, 30, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_MARKET_ADD, "新增", 193, 50, 50, 14, kHiddenButton, 0},
    {WC_BUTTON, IDC_MARKET_REMOVE, "移除", 193, 70, 50, 14, kHiddenButton, 0},
    {WC_BUTTON, IDC_MARKET_UP, "上移", 193, 90, 50, 14, kHiddenButton, 0},
    {WC_BUTTON, IDC_MARKET_DOWN, "下移", 193, 110, 50, 14, kHiddenButton, 0},
    {WC_STATIC, IDC_STATIC, "後", 7, 177, 10, 8, kLabel, 0},
    {WC_EDIT, IDC_MARKET_OTHERS, nullptr, 19, 175, 24, 12, kNumberEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "個歸類到其它市場中", 47, 177, 80, 8, kLabel, 0},
    {WC_BUTTON, IDC_MARKET_SAVE, "存檔", 137, 174, 50, 14, kVisTab | WS_DISABLED | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "離開", 193, 174, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The add, remove and modify buttons reuse the ids from kMarketManageItems. Here they stand under
// the category list at x = 123, so a handler has to know which dialog it serves. The session list
// adds LVS_NOSORTHEADER, which makes its header ignore clicks. None of the number fields adds
// ES_NUMBER, so a time zone can be typed with a minus sign, but letters get in too and must be
// dealt with when the values are read. The mask label states the syntax that the edit box below it
// expects.
constexpr auto kMarketEditItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "市場序號", 7, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_MKT_INDEX, nullptr, 48, 7, 30, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "市場代碼", 84, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_MKT_CODE, nullptr, 125, 7, 30, 12, kTextEdit, 0},
    {WC_STATIC, IDC_STATIC, "市場名稱", 161, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_MKT_NAME, nullptr, 202, 7, 60, 12, kTextEdit, 0},
    {WC_STATIC, IDC_STATIC, "市場簡稱", 268, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_MKT_SHORT_NAME, nullptr, 309, 7, 44, 12, kTextEdit, 0},
    {WC_STATIC, IDC_STATIC, "代碼長度", 7, 27, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_MKT_LABEL_LEN, nullptr, 48, 25, 30, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "名稱長度", 84, 27, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_MKT_NAME_LEN, nullptr, 125, 25, 30, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "市場時區", 161, 27, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_MKT_TIME_ZONE, nullptr, 202, 25, 30, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "檔買賣盤", 268, 27, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_MKT_DEPTH, nullptr, 309, 25, 44, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "大盤指數代碼", 7, 45, 52, 8, kLabel, 0},
    {WC_EDIT, IDC_MKT_MAIN_INDEX, nullptr, 60, 43, 95, 12, kTextEdit, 0},
    {WC_STATIC, IDC_STATIC, "屏蔽代碼", 161, 45, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_MKT_FORBIDEN, nullptr, 202, 43, 151, 12, kTextEdit, 0},
    {WC_STATIC, IDC_STATIC, "分類識別掩碼(#通配數字,@配字母,*配任意[掩碼,券種序號])", 7, 61, 346, 8, kLabel, 0},
    {WC_EDIT, IDC_MKT_TYPE_MASK, nullptr, 7, 71, 346, 12, kTextEdit, 0},
    {WC_LISTVIEW, IDC_MKT_SESSIONS, nullptr, 7, 89, 110, 96, kMarketList | LVS_NOSORTHEADER, 0},
    {WC_LISTVIEW, IDC_MKT_CATEGORIES, nullptr, 123, 89, 230, 96, kMarketList, 0},
    {WC_BUTTON, IDC_MARKET_ADD, "新增", 123, 189, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_MARKET_REMOVE, "移除", 179, 189, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_MARKET_MODIFY, "修改", 235, 189, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_MKT_SPLIT_BY_HOUR, "15/30/60分鐘線按整點切分", 7, 211, 140, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDOK, "確定", 247, 208, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 303, 208, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The details of one category. The single percent sign at x = 176 stands after the lower limit but
// applies to both limit fields. Kind and currency can only be picked from their lists. The number
// fields accept any text, including a blank, so the check belongs to the code that handles IDOK.
constexpr auto kMarketSubTypeItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "序號", 7, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_SUBTYPE_INDEX, nullptr, 50, 7, 40, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "名稱", 100, 9, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_SUBTYPE_NAME, nullptr, 132, 7, 80, 12, kTextEdit, 0},
    {WC_STATIC, IDC_STATIC, "小數位", 7, 27, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_SUBTYPE_DECIMALS, nullptr, 50, 25, 40, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "每張單位", 100, 27, 32, 8, kLabel, 0},
    {WC_EDIT, IDC_SUBTYPE_UNIT, nullptr, 132, 25, 80, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "類別", 7, 45, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SUBTYPE_KIND, nullptr, 50, 43, 62, 120, kKindCombo, 0},
    {WC_STATIC, IDC_STATIC, "幣種", 118, 45, 20, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SUBTYPE_CURRENCY, nullptr, 142, 43, 70, 80, kKindCombo, 0},
    {WC_STATIC, IDC_STATIC, "漲停限幅", 7, 63, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_SUBTYPE_LIMIT_UP, nullptr, 50, 61, 40, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "跌停限幅", 100, 63, 32, 8, kLabel, 0},
    {WC_EDIT, IDC_SUBTYPE_LIMIT_DOWN, nullptr, 132, 61, 40, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 176, 63, 10, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "確定", 106, 82, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 162, 82, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// Made to be worked from left to right: the category on the left decides what the function list
// shows, and the chosen function fills the description. Both lists allow one selection, so there
// is one function to insert. The description is a read-only edit box and not a label, so long text
// can be scrolled and copied. Both sides end at the same height: 7 + 200 on the left, 142 + 65 on
// the right.
constexpr auto kFncInsertItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_FNC_CATEGORIES, nullptr, 7, 7, 90, 200,
     kVisTab | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0},
    {WC_LISTVIEW, IDC_FNC_FUNCTIONS, nullptr, 103, 7, 250, 120,
     kVisTab | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_FNC_COUNT, nullptr, 103, 131, 250, 8, kLabel, 0},
    {WC_EDIT, IDC_FNC_DESCRIPTION, nullptr, 103, 142, 250, 65,
     kVisTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY, 0},
    {WC_BUTTON, IDOK, "確定", 247, 213, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 303, 213, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The same bits as kKindCombo under another name, used by the formula dialogs.
constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
// CBS_DROPDOWN adds typing to the list, so an operand can be a number of the user's own as well as
// an entry offered. Reading it therefore needs the text and not just the selected index, which is
// missing when the text was typed. CBS_AUTOHSCROLL allows text longer than the box.
constexpr DWORD kDropDown = kVisTab | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL;

// The condition is one line read from left to right. The second operand and the words around it
// start hidden, as they only make sense for a comparison with a range, and have to be shown
// together. The expression kDropDown & ~WS_VISIBLE takes that single bit out of the shared style
// and keeps the rest, so later changes to kDropDown apply here as well. Since the middle word is
// null, it has to be set before it is shown.
constexpr auto kIndiEnterItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_ENTER_ON, "設定指標買入信號", 7, 7, 120, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_STATIC, IDC_STATIC, "指標線", 7, 25, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_ENTER_LINE, nullptr, 50, 23, 90, 100, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "滿足下面條件時：", 7, 43, 100, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_ENTER_COMPARE, nullptr, 7, 57, 50, 100, kDropList, 0},
    {WC_COMBOBOX, IDC_ENTER_FIRST, nullptr, 60, 57, 70, 100, kDropDown, 0},
    {WC_STATIC, IDC_ENTER_BETWEEN, nullptr, 133, 59, 50, 8, SS_LEFT, 0},
    {WC_COMBOBOX, IDC_ENTER_SECOND, nullptr, 186, 57, 70, 100, kDropDown & ~WS_VISIBLE, 0},
    {WC_STATIC, IDC_ENTER_AFTER, "之間", 259, 59, 30, 8, SS_LEFT, 0},
    {WC_STATIC, IDC_STATIC, "發出買入信號", 7, 77, 100, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "確定", 183, 95, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 239, 95, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The field for the seconds accepts any text, so zero, a negative number or letters can arrive and
// have to be handled before the value is used as an interval.
constexpr auto kIndiRefreshItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "更新間隔", 7, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_REFRESH_SECONDS, nullptr, 50, 7, 50, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "秒", 104, 9, 20, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "確定", 20, 28, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 76, 28, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// BS_AUTOCHECKBOX makes the control switch its own mark on a click, so code only reads the state.
constexpr DWORD kRuleCheck = kVisTab | BS_AUTOCHECKBOX;
// Four closing rules, 18 units apart, which can be switched on independently since they are check
// boxes. The first two compare with the opening price and need only a percentage; the other two
// also take a number of bars at x = 119, which completes the sentence begun by the check box text.
// The edit boxes stay enabled whether or not their rule is checked, unless code changes that. As
// the frame's text says, a position is closed as a whole at the closing price.
constexpr auto kStopSetItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "止損平倉條件(滿足下列條件時按照收盤價全部平倉)", 4, 4, 275, 92, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_STOP_TAKE_PROFIT, "目標利潤止贏：與開倉價相比價格有利變動達到", 10, 21, 222, 10, kRuleCheck, 0},
    {WC_EDIT, IDC_STOP_TAKE_PROFIT_PCT, nullptr, 236, 19, 30, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "% ", 268, 21, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_STOP_LOSS, "最大損失止損：與開倉價相比價格不利變動達到", 10, 39, 222, 10, kRuleCheck, 0},
    {WC_EDIT, IDC_STOP_LOSS_PCT, nullptr, 236, 37, 30, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 268, 39, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_STOP_RETREAT, "回落平倉：與最高市值相比", 10, 57, 108, 10, kRuleCheck, 0},
    {WC_EDIT, IDC_STOP_RETREAT_BARS, nullptr, 119, 55, 22, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "週期內價格不利變動達到", 143, 57, 92, 8, kLabel, 0},
    {WC_EDIT, IDC_STOP_RETREAT_PCT, nullptr, 236, 55, 30, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 268, 57, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_STOP_SIDEWAYS, "橫盤平倉：與開倉價相比在", 10, 75, 108, 10, kRuleCheck, 0},
    {WC_EDIT, IDC_STOP_SIDEWAYS_BARS, nullptr, 119, 73, 22, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "週期內價格有利幅度小於", 143, 75, 92, 8, kLabel, 0},
    {WC_EDIT, IDC_STOP_SIDEWAYS_PCT, nullptr, 236, 73, 30, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 268, 75, 10, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "確定", 171, 106, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 229, 106, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// For the second and later buttons of a group. The first one has to be written out with WS_TABSTOP
// and WS_GROUP, or the group could not be reached by Tab and would join the one before.
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
// There are two radio groups, for the snapshot and for the distribution; the frames around them
// only draw, and WS_GROUP on the second group's first button keeps them apart. The coefficient
// field ends the second group. Each row of periods uses four consecutive ids from its base, so
// IDC_CALC_MC_PERIODS2 has to lie outside the four that start at IDC_CALC_MC_PERIODS1. The apply
// button has its own id beside IDOK, so code can take over the values without closing.
constexpr auto kCalcMcItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "籌碼快照", 7, 4, 222, 28, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_CALC_MC_NONE, "不顯示", 14, 16, 50, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_CALC_MC_OLDER, "遠期籌碼", 70, 16, 60, 10, kRadio, 0},
    {WC_BUTTON, IDC_CALC_MC_RECENT, "近期籌碼", 136, 16, 60, 10, kRadio, 0},
    {WC_BUTTON, IDC_STATIC, "分佈", 7, 36, 222, 28, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_CALC_MC_EVEN, "平均分佈", 14, 48, 60, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_CALC_MC_TRIANGLE, "三角形分佈", 80, 48, 60, 10, kRadio, 0},
    {WC_STATIC, IDC_STATIC, "衰減係數", 7, 72, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_CALC_MC_COEF, nullptr, 70, 70, 40, 12, kNumberEdit | WS_GROUP, 0},
    {WC_STATIC, IDC_STATIC, "換手率基準天數", 116, 72, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_CALC_MC_DAYS, nullptr, 180, 70, 40, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "遠期籌碼週期", 7, 90, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_CALC_MC_PERIODS1, nullptr, 70, 88, 34, 12, kNumberEdit, 0},
    {WC_EDIT, IDC_CALC_MC_PERIODS1 + 1, nullptr, 108, 88, 34, 12, kNumberEdit, 0},
    {WC_EDIT, IDC_CALC_MC_PERIODS1 + 2, nullptr, 146, 88, 34, 12, kNumberEdit, 0},
    {WC_EDIT, IDC_CALC_MC_PERIODS1 + 3, nullptr, 184, 88, 34, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "近期籌碼週期", 7, 106, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_CALC_MC_PERIODS2, nullptr, 70, 104, 34, 12, kNumberEdit, 0},
    {WC_EDIT, IDC_CALC_MC_PERIODS2 + 1, nullptr, 108, 104, 34, 12, kNumberEdit, 0},
    {WC_EDIT, IDC_CALC_MC_PERIODS2 + 2, nullptr, 146, 104, 34, 12, kNumberEdit, 0},
    {WC_EDIT, IDC_CALC_MC_PERIODS2 + 3, nullptr, 184, 104, 34, 12, kNumberEdit, 0},
    {WC_BUTTON, IDC_CALC_MC_APPLY, "應用", 7, 126, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 123, 126, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 179, 126, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The apply button borrows IDC_CALC_MC_APPLY from kCalcMcItems, so giving that id another meaning
// affects both dialogs. The single field takes a count of bars for an average, and the style does
// not keep out zero or text.
constexpr auto kSetupSpecialItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "逆時鐘量價圖參數(均線週期數)", 7, 9, 120, 8, kLabel, 0},
    {WC_EDIT, IDC_SPECIAL_BARS, nullptr, 130, 7, 40, 12, kNumberEdit | WS_GROUP, 0},
    {WC_BUTTON, IDC_CALC_MC_APPLY, "應用", 7, 28, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 67, 28, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 123, 28, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// IDC_INDI_PARAMS_AREA starts hidden and has no text, so it paints nothing. It marks out a
// rectangle of 220 by 110 units that the other controls keep clear, and code can ask for its
// position instead of repeating the numbers. The buttons begin at y = 124, just under its lower
// edge at 117.
constexpr auto kSetIndiParamsItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_INDI_PARAMS_AREA, nullptr, 7, 7, 220, 110, SS_LEFT, 0},
    {WC_BUTTON, IDC_INDI_PARAMS_DEFAULT, "設為預設參數", 7, 124, 60, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_INDI_PARAMS_RESTORE, "恢復預設參數", 71, 124, 60, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 137, 124, 42, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 185, 124, 42, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The labels of the period, the line and the decimals have ids, so parts that a caller does not
// need can be hidden. The comparison row reads as a sentence, with the second operand between its
// two words. kRangeFmlItems reuses the ids for the tree, the period, the line and the comparison
// but has neither the two words nor the decimals and the colour check, so code that serves both
// has to allow for those controls not being found.
constexpr auto kSeleFmlItems = std::to_array<tagDLGITEM_RES>({
    {WC_TREEVIEW, IDC_FML_TREE, nullptr, 7, 7, 130, 196,
     kVisTab | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_SELE_PERIOD_LABEL, "分析週期", 144, 9, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SELE_PERIOD, nullptr, 186, 7, 70, 120, kDropList, 0},
    {WC_STATIC, IDC_SELE_LINE_LABEL, "指標線", 144, 27, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SELE_LINE, nullptr, 186, 25, 70, 120, kDropList, 0},
    {WC_COMBOBOX, IDC_SELE_COMPARE, nullptr, 144, 43, 40, 120, kDropList, 0},
    {WC_COMBOBOX, IDC_SELE_FIRST, nullptr, 186, 43, 50, 120, kDropDown, 0},
    {WC_STATIC, IDC_SELE_BETWEEN, "與", 239, 45, 14, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SELE_SECOND, nullptr, 255, 43, 50, 120, kDropDown, 0},
    {WC_STATIC, IDC_SELE_AFTER, "之間", 308, 45, 20, 8, kLabel, 0},
    {WC_STATIC, IDC_SELE_PARAMS, nullptr, 144, 62, 190, 110, kLabel, 0},
    {WC_STATIC, IDC_SELE_DECIMALS_LABEL, "小數位數", 144, 180, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_SELE_DECIMALS, nullptr, 186, 178, 24, 12, kNumberEdit, 0},
    {WC_BUTTON, IDC_SELE_SIGN_COLOR, "按正負著色", 216, 179, 60, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDOK, "確定", 228, 196, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 284, 196, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// Each spin button follows its edit box, whose buddy it becomes; all start hidden.
constexpr auto kParamPanelItems = [] {
    // The table is built by a lambda because it is regular, and at compile time because the result
    // is constexpr. The size of 33 is 16 pairs plus one button. Changing the number of parameters
    // means changing this size, the loop limit and the button's index together.
    std::array<tagDLGITEM_RES, 33> items{};
    // Pair i takes places 2i and 2i + 1, so parameter 3 has its edit box at index 6 and its spin
    // button at index 7.
    for (int i = 0; i < 16; ++i) {
        // The edit boxes get the ids 1711 to 1726. They all lie at the origin here, so the panel's
        // code has to place them as well as show them. ES_RIGHT lines the numbers up on the right.
        items[static_cast<size_t>(2 * i)] = {WC_EDIT, 1711 + i, nullptr, 0, 0, 30, 12,
                                             WS_TABSTOP | WS_BORDER | ES_RIGHT | ES_AUTOHSCROLL, 0};
        // The ids run from 1831 to 1846, always 120 above the edit box of the same parameter.
        // UDS_AUTOBUDDY takes the control created just before as the buddy, so nothing may come
        // between the two entries. UDS_SETBUDDYINT writes the position into that box, and
        // UDS_NOTHOUSANDS keeps separators out of it. There is no alignment flag, so the spin
        // button does not attach itself to the box and has to be moved along with it.
        items[static_cast<size_t>(2 * i + 1)] = {UPDOWN_CLASS, 1831 + i, nullptr, 30, 0, 8, 12,
                                                 UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0};
    }
    // Uses the last place, right after the final pair at 30 and 31. Like the pairs it starts
    // hidden and at the origin.
    items[32] = {WC_BUTTON, 1771, "設為預設參數", 0, 0, 60, 14, WS_TABSTOP | BS_PUSHBUTTON, 0};
    return items;
}();

// LBS_EXTENDEDSEL lets several columns be marked and moved in one step, so the buttons' code has
// to work through a set of entries. LBS_NOTIFY reports selection changes, which the buttons depend
// on to become enabled or disabled.
constexpr DWORD kColumnList = kVisTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT;

// The four buttons in the middle start disabled, because nothing is selected when the dialog
// opens; code has to enable them as the selection changes. Neither list sorts itself, and the
// applied list must not, since its order is what the up and down buttons change. The columns span
// 5 to 80, 87 to 137 and 144 to 219, which leaves a margin of five in the width of 224.
constexpr auto kListColumnItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "可選欄目", 5, 2, 60, 8, kLabel, 0},
    {WC_LISTBOX, IDC_COLUMN_AVAILABLE, nullptr, 5, 13, 75, 147, kColumnList, 0},
    {WC_STATIC, IDC_STATIC, "套用欄目", 144, 2, 60, 8, kLabel, 0},
    {WC_LISTBOX, IDC_COLUMN_APPLIED, nullptr, 144, 13, 75, 147, kColumnList, 0},
    {WC_BUTTON, IDC_COLUMN_ADD, "增加 ->", 87, 17, 50, 14, kVisTab | WS_DISABLED | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_COLUMN_REMOVE, "<- 減少", 87, 37, 50, 14, kVisTab | WS_DISABLED | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_COLUMN_UP, "上移", 87, 57, 50, 14, kVisTab | WS_DISABLED | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_COLUMN_DOWN, "下移", 87, 77, 50, 14, kVisTab | WS_DISABLED | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 87, 108, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 87, 129, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The formula editor: identity, checks and buttons on top, the parameter grid (four rows of a
// page) with the indicator's axis lines or the trading system's signals beside it, the command
// row, the message line and the source text.
constexpr DWORD kCheck = kVisTab | BS_AUTOCHECKBOX;
// A plain button, as opposed to the default one; the editor's IDOK entry is written out for that
// reason.
constexpr DWORD kPush = kVisTab | BS_PUSHBUTTON;
// A fixed table and a computed grid of 4 rows with 6 controls are put together at compile time,
// which gives 40 + 24 = 64 items. In template order the grid comes after everything else, so Tab
// reaches its cells after the source text unless the window changes the order.
constexpr auto kFncEditItems = [] {
    // Holds the controls of all formula kinds; those for a certain kind start hidden, and the
    // window shows what it needs. Some share a place on purpose: the recompute and axis checks
    // both start at 7, 25, and the axis line fields lie where the signal tabs do. Showing both of
    // a pair would draw one over the other. The password check box is BS_CHECKBOX without the
    // automatic part, so it changes only when code sets it, and the password field beside it
    // starts disabled. ES_WANTRETURN keeps Enter inside the source text.
    constexpr tagDLGITEM_RES fixed[] = {
        {WC_STATIC, IDC_STATIC, "名稱", 7, 9, 20, 8, kLabel, 0},
        {WC_EDIT, IDC_EDIT_NAME, nullptr, 30, 7, 80, 12, kNumberEdit, 0},
        {WC_STATIC, IDC_STATIC, "快捷碼", 115, 9, 28, 8, kLabel, 0},
        {WC_EDIT, IDC_EDIT_SHORTCUT, nullptr, 145, 7, 40, 12, kNumberEdit, 0},
        {WC_STATIC, IDC_STATIC, "說明", 190, 9, 18, 8, kLabel, 0},
        {WC_EDIT, IDC_EDIT_DESCRIPTION, nullptr, 210, 7, 120, 12, kNumberEdit, 0},
        {WC_BUTTON, IDC_EDIT_PASSWORD_ON, "密碼加密", 335, 8, 45, 10, WS_VISIBLE | WS_TABSTOP | BS_CHECKBOX, 0},
        {WC_EDIT, IDC_EDIT_PASSWORD, nullptr, 382, 7, 74, 12, kNumberEdit | ES_PASSWORD | WS_DISABLED, 0},
        {WC_BUTTON, IDC_EDIT_RECOMPUTE, "隨畫面重算", 7, 25, 55, 10, WS_TABSTOP | BS_AUTOCHECKBOX, 0},
        {WC_BUTTON, IDC_EDIT_HIDE_AXIS, "不顯示坐標線", 7, 25, 60, 10, WS_TABSTOP | BS_AUTOCHECKBOX, 0},
        {WC_BUTTON, IDC_EDIT_OVERLAY, "主圖疊加", 70, 25, 45, 10, WS_TABSTOP | BS_AUTOCHECKBOX, 0},
        {WC_BUTTON, IDC_EDIT_MAIN_CHART, "主圖", 120, 25, 30, 10, WS_TABSTOP | BS_AUTOCHECKBOX, 0},
        {WC_BUTTON, IDC_EDIT_CHINESE, "中文公式", 160, 25, 45, 10, kCheck, 0},
        {WC_BUTTON, IDC_EDIT_STOPS, "止損條件", 250, 23, 46, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
        {WC_BUTTON, IDC_EDIT_APPLY, "套用於圖", 300, 23, 46, 14, kPush, 0},
        {WC_BUTTON, IDC_EDIT_FAST_CALC, "快速計算", 350, 23, 46, 14, kPush, 0},
        {WC_TABCONTROL, IDC_EDIT_PARAM_TABS, nullptr, 7, 42, 286, 80, kVisTab, 0},
        {WC_STATIC, IDC_STATIC, "參數名", 30, 60, 60, 8, kLabel, 0},
        {WC_STATIC, IDC_STATIC, "預設", 95, 60, 40, 8, kLabel, 0},
        {WC_STATIC, IDC_STATIC, "最小", 143, 60, 40, 8, kLabel, 0},
        {WC_STATIC, IDC_STATIC, "最大", 191, 60, 40, 8, kLabel, 0},
        {WC_STATIC, IDC_EDIT_STEP_LABEL, "測試間隔", 239, 60, 40, 8, SS_LEFT, 0},
        {WC_STATIC, IDC_EDIT_AXIS_LABEL, "坐標線(最多7個,分號分隔)", 298, 46, 158, 8, SS_LEFT, 0},
        {WC_EDIT, IDC_EDIT_AXIS_LINES, nullptr, 298, 58, 158, 12, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0},
        {WC_BUTTON, IDC_EDIT_LIMIT_COORDS, "限制坐標", 298, 76, 50, 10, WS_TABSTOP | BS_AUTOCHECKBOX, 0},
        {WC_TABCONTROL, IDC_EDIT_SIGNAL_TABS, nullptr, 298, 42, 158, 80, WS_TABSTOP, 0},
        {WC_STATIC, IDC_EDIT_PRICE_LABEL, "介入點", 304, 64, 34, 8, SS_LEFT, 0},
        {WC_COMBOBOX, IDC_EDIT_PRICE_RULE, nullptr, 340, 62, 110, 150, kDropList & ~WS_VISIBLE, 0},
        {WC_STATIC, IDC_EDIT_COLOR_LABEL, "指示顏色", 304, 84, 34, 8, SS_LEFT, 0},
        {WC_COMBOBOX, IDC_EDIT_SIGNAL_COLOR, nullptr, 340, 82, 110, 150,
         (kDropList & ~WS_VISIBLE) | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0},
        {WC_BUTTON, IDC_EDIT_USAGE, "用法註釋", 7, 128, 50, 14, kPush, 0},
        {WC_BUTTON, IDC_EDIT_PARAM_GUIDE, "參數精靈", 63, 128, 50, 14, kPush, 0},
        {WC_BUTTON, IDC_EDIT_INSERT_FNC, "插入函數", 119, 128, 50, 14, kPush, 0},
        {WC_BUTTON, IDC_EDIT_COMPILE, "編譯公式", 175, 128, 50, 14, kPush, 0},
        {WC_BUTTON, IDC_EDIT_IMPORT, "匯入公式", 231, 128, 50, 14, kPush, 0},
        {WC_BUTTON, IDC_EDIT_PERIODS, "禁用週期", 287, 128, 50, 14, kPush, 0},
        {WC_BUTTON, IDOK, "確定", 350, 128, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
        {WC_BUTTON, IDCANCEL, "取消", 406, 128, 50, 14, kPush, 0},
        {WC_STATIC, IDC_EDIT_MESSAGE, "調試訊息:", 7, 147, 449, 10, kLabel | SS_NOPREFIX, 0},
        {RICHEDIT_CLASS, IDC_EDIT_SOURCE, nullptr, 7, 160, 449, 120,
         kVisTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, 0},
    };
    // Taken from the table itself, so that controls can be added above without counting. It has to
    // be a constant because it sets the array size below, which is why the table is constexpr too.
    constexpr size_t kFixed = std::size(fixed);
    // The empty braces set every entry to a defined value before the loops fill them in, as
    // building a constant requires.
    std::array<tagDLGITEM_RES, kFixed + 4 * 6> items{};
    for (size_t i = 0; i < kFixed; ++i)
        items[i] = fixed[i];
    // The row captions are string literals, which last for the whole run. The array that lists
    // them ends with the lambda, but only the pointers to the literals are copied into the items.
    constexpr const char* kRowNumbers[] = {"1", "2", "3", "4"};
    constexpr DWORD kCell = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
    // Each pass adds one line of the grid. The ids go up by r from a base for each column, so
    // every column needs four consecutive ids; the row number on the screen says nothing about
    // which tab page is showing.
    for (int r = 0; r < 4; ++r) {
        // Gives 72, 84, 96 and 108, with cells 12 high that touch each other. The last row ends at
        // 120, inside the tab control, which ends at 122, so a fifth row would not fit without a
        // taller tab control.
        const short y = static_cast<short>(72 + 12 * r);
        // Points at the first of this row's six places behind the fixed controls: row 2 starts at
        // 40 + 12 = 52. The pointer may be used only for indexes 0 to 5, as the next place belongs
        // to the following row.
        tagDLGITEM_RES* row = &items[kFixed + 6 * static_cast<size_t>(r)];
        // The number stands two units lower than the cells so that its text lines up with theirs.
        // The cast is needed because y + 2 is an int.
        row[0] = {WC_STATIC, IDC_EDIT_ROW_LABEL + r, kRowNumbers[r], 15, static_cast<short>(y + 2), 12, 8, kLabel, 0};
        // The x positions from here on repeat those of the headings in the fixed table (30, 95,
        // 143, 191 and 239), so a column has to be moved in both places.
        row[1] = {WC_EDIT, IDC_EDIT_PARAM_NAME + r, nullptr, 30, y, 60, 12, kCell, 0};
        row[2] = {WC_EDIT, IDC_EDIT_PARAM_DEFAULT + r, nullptr, 95, y, 44, 12, kCell, 0};
        row[3] = {WC_EDIT, IDC_EDIT_PARAM_MIN + r, nullptr, 143, y, 44, 12, kCell, 0};
        row[4] = {WC_EDIT, IDC_EDIT_PARAM_MAX + r, nullptr, 191, y, 44, 12, kCell, 0};
        // Starts hidden, as does the heading IDC_EDIT_STEP_LABEL above the column; the two have to
        // be shown together. The expression removes only the visible bit, so the cells otherwise
        // match the rest of the row.
        row[5] = {WC_EDIT, IDC_EDIT_PARAM_STEP + r, nullptr, 239, y, 44, 12, kCell & ~WS_VISIBLE, 0};
    }
    return items;
}();

// One heading, 13 check boxes and four closing controls, 18 items in all. A checked box means that
// the period is forbidden for the formula, not that it is allowed, so the marks have to be read in
// that sense.
constexpr auto kFmlPeriodItems = [] {
    // The position in this list is the offset of the check box id: the daily bars are at index 6
    // and get IDC_PERIOD_FIRST_BOX + 6. Reordering the names alone would therefore change which
    // period a box stands for.
    constexpr const char* kPeriods[] = {"分筆成交", "1分鐘線", "5分鐘線", "15分鐘線", "30分鐘線", "60分鐘線", "日線",
                                        "周線", "月線", "年線", "多日線", "多分鐘線", "多秒線"};
    // The 13 matches both the list of names and the loop limit, and the 5 counts the other
    // controls. All three places have to change when a period is added.
    std::array<tagDLGITEM_RES, 13 + 5> items{};
    items[0] = {WC_STATIC, IDC_STATIC, "勾選的週期不允許使用此公式:", 7, 7, 160, 8, kLabel, 0};
    // The boxes fill two columns, going across and then down: i % 2 picks the column and i / 2 the
    // row. For i = 7 that is x = 14 + 70 = 84 and y = 20 + 39 = 59. The last one, i = 12, stands
    // alone at y = 98 and ends at 108, above the next label at 116. They are stored from index 1,
    // since 0 is the heading.
    for (int i = 0; i < 13; ++i)
        items[static_cast<size_t>(i + 1)] = {WC_BUTTON, IDC_PERIOD_FIRST_BOX + i, kPeriods[i],
                                             static_cast<short>(14 + 70 * (i % 2)), static_cast<short>(20 + 13 * (i / 2)),
                                             64, 10, kVisTab | BS_AUTOCHECKBOX, 0};
    // The fixed indexes 14 to 17 continue after the boxes at 1 to 13. One more period would
    // overwrite this label unless these indexes move up as well.
    items[14] = {WC_STATIC, IDC_STATIC, "默認週期", 7, 116, 40, 8, kLabel, 0};
    items[15] = {WC_COMBOBOX, IDC_PERIOD_DEFAULT, nullptr, 50, 114, 80, 150, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0};
    items[16] = {WC_BUTTON, IDOK, "確定", 30, 136, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0};
    items[17] = {WC_BUTTON, IDCANCEL, "取消", 86, 136, 50, 14, kVisTab | BS_PUSHBUTTON, 0};
    return items;
}();

// The tree does three jobs: its check boxes mark the formulas to take, its selection picks the one
// described on the right, and TVS_EDITLABELS allows renaming in place. The same-name button is a
// check box drawn as a button through BS_PUSHLIKE, so it stays pressed while it is on. The heading
// above the tree is null and has to be set. IDC_PORT_AS_SYSTEM starts hidden and measures one unit
// by one. The three boxes on the right are read-only and can still be scrolled or copied from.
constexpr auto kFncPortItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_PORT_LABEL, nullptr, 7, 7, 150, 8, kLabel, 0},
    {WC_TREEVIEW, IDC_PORT_TREE, nullptr, 7, 18, 150, 200,
     kVisTab | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_CHECKBOXES |
         TVS_EDITLABELS, 0},
    {WC_STATIC, IDC_STATIC, "說明:", 165, 7, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_PORT_DESCRIPTION, nullptr, 165, 18, 200, 14, kVisTab | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL, 0},
    {WC_STATIC, IDC_STATIC, "用法註釋:", 165, 36, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_PORT_USAGE, nullptr, 165, 47, 200, 60,
     kVisTab | WS_BORDER | ES_READONLY | ES_MULTILINE | WS_VSCROLL, 0},
    {WC_STATIC, IDC_STATIC, "公式:", 165, 111, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_PORT_SOURCE, nullptr, 165, 122, 200, 96,
     kVisTab | WS_BORDER | ES_READONLY | ES_MULTILINE | WS_VSCROLL, 0},
    {WC_BUTTON, IDC_PORT_FULL_ENCRYPT, "完全加密", 7, 224, 80, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_PORT_SAME_NAME, "同名公式內容", 165, 224, 70, 12, kVisTab | BS_AUTOCHECKBOX | BS_PUSHLIKE, 0},
    {WC_BUTTON, IDC_PORT_INTO_GROUP, "所有公式匯入到公式組:", 7, 240, 100, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_EDIT, IDC_PORT_GROUP, nullptr, 110, 238, 60, 12, kVisTab | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_BUTTON, IDOK, "確定", 259, 238, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 315, 238, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_PORT_AS_SYSTEM, "&S", 0, 0, 1, 1, WS_CHILD | BS_PUSHBUTTON, 0},
});

// The same as kPickerList with LVS_SINGLESEL added, so that modifying or unbinding has one row to
// act on.
constexpr DWORD kTplList = kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_SINGLESEL;

// The first list holds the templates themselves and the other three their bindings to periods,
// stocks and security types, each with its own removal button. The two radio buttons choose which
// binding wins when several apply: stock before type before period, or period before stock before
// type. No control after them has WS_GROUP, so their group runs to the end of the dialog, and
// another radio button added below would join it unless it opened its own group.
constexpr auto kIndiTplManageItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "模組(按[修改]鍵修改選中的模組)", 7, 7, 195, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_TPL_TEMPLATES, nullptr, 7, 18, 195, 100, kTplList, 0},
    {WC_STATIC, IDC_STATIC, "名稱", 7, 124, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_TPL_NAME, nullptr, 28, 122, 80, 12, kVisTab | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_STATIC, IDC_STATIC, "快捷碼", 114, 124, 28, 8, kLabel, 0},
    {WC_EDIT, IDC_TPL_SHORTCUT, nullptr, 142, 122, 60, 12, kVisTab | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_BUTTON, IDC_TPL_MODIFY, "修改", 7, 139, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_TPL_REMOVE, "移除模組", 62, 139, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_STATIC, IDC_STATIC, "模組綁定到週期(可移除選中項)", 208, 7, 195, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_TPL_PERIODS, nullptr, 208, 18, 195, 100, kTplList, 0},
    {WC_BUTTON, IDC_TPL_UNBIND_PERIOD, "移除週期綁定", 208, 122, 60, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_TPL_STOCK_FIRST, "股票>券種>週期", 280, 122, 90, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_TPL_PERIOD_FIRST, "週期>股票>券種", 280, 136, 90, 10, kVisTab | BS_AUTORADIOBUTTON, 0},
    {WC_STATIC, IDC_STATIC, "模組綁定到股票(可移除選中項)", 7, 160, 195, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_TPL_STOCKS, nullptr, 7, 171, 195, 100, kTplList, 0},
    {WC_BUTTON, IDC_TPL_UNBIND_STOCK, "移除股票綁定", 7, 275, 60, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_STATIC, IDC_STATIC, "模組綁定到券種(可移除選中項)", 208, 160, 195, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_TPL_TYPES, nullptr, 208, 171, 195, 100, kTplList, 0},
    {WC_BUTTON, IDC_TPL_UNBIND_TYPE, "移除券種綁定", 208, 275, 60, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 353, 275, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The left side goes from directories to files to the formulas inside a file, and the right side
// shows the chosen formula. Several files can be selected at once, while the formula list has
// LVS_SINGLESEL because only one text can be displayed. The text boxes are read-only, so they show
// source without changing it. The usage label is null and is set at run time. No button has the
// default style, so the template does not single one out for Enter.
constexpr auto kTranFmlItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_TRAN_CHOOSE_SOURCE, "檔案目錄", 7, 7, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_EDIT, IDC_TRAN_SOURCE, nullptr, 60, 8, 180, 12, kVisTab | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_BUTTON, IDC_TRAN_CHOOSE_TARGET, "轉換目錄", 7, 24, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_EDIT, IDC_TRAN_TARGET, nullptr, 60, 25, 180, 12, kVisTab | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_STATIC, IDC_STATIC, "公式檔案：", 7, 43, 100, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_TRAN_FILES, nullptr, 7, 54, 233, 110, kVisTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_STATIC, "檔案所含公式：", 7, 168, 100, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_TRAN_FORMULAS, nullptr, 7, 179, 233, 110,
     kVisTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL, 0},
    {WC_EDIT, IDC_TRAN_HEADER, nullptr, 248, 8, 220, 48,
     kVisTab | WS_BORDER | ES_READONLY | ES_MULTILINE | WS_VSCROLL, 0},
    {WC_STATIC, IDC_STATIC, "公式源碼：", 248, 60, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_TRAN_TEXT, nullptr, 248, 71, 220, 120,
     kVisTab | WS_BORDER | ES_READONLY | ES_MULTILINE | WS_VSCROLL, 0},
    {WC_STATIC, IDC_TRAN_USAGE_LABEL, nullptr, 248, 195, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_TRAN_USAGE, nullptr, 248, 206, 220, 60,
     kVisTab | WS_BORDER | ES_READONLY | ES_MULTILINE | WS_VSCROLL, 0},
    {WC_STATIC, IDC_TRAN_STATUS, nullptr, 248, 270, 220, 8, kLabel, 0},
    {WC_BUTTON, IDC_TRAN_CONVERT, "轉換", 248, 282, 40, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_TRAN_IMPORT, "匯入", 292, 282, 40, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_TRAN_REMOVE, "移除", 336, 282, 40, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_TRAN_SHOW, "顯示", 380, 282, 40, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 428, 282, 40, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// There is neither an IDOK nor an IDCANCEL button, so the window is closed through its caption.
// The list takes up only x = 7 to 167 of a width of 510; the rest has no controls. The ">>"
// control is a check box drawn as a button and stays down while the automatic play runs, so its
// state can be read like any other check box. The two radio buttons choose how stocks without data
// count: with their previous value, or not at all.
constexpr auto kFmlHxtjItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_HXTJ_CHOOSE, "選取指標", 7, 7, 45, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_HXTJ_UPDATE, "計算更新", 55, 7, 45, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_STATIC, IDC_STATIC, "範圍", 106, 10, 18, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_HXTJ_RANGE, nullptr, 125, 7, 80, 150, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {WC_STATIC, IDC_STATIC, "日期", 211, 10, 18, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_HXTJ_DATE, nullptr, 230, 7, 60, 14, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_BUTTON, IDC_HXTJ_PREV_DAY, "<", 293, 7, 14, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_HXTJ_NEXT_DAY, ">", 309, 7, 14, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_HXTJ_AUTO_PLAY, ">>", 325, 7, 16, 14, kVisTab | BS_AUTOCHECKBOX | BS_PUSHLIKE, 0},
    {WC_STATIC, IDC_STATIC, "空缺數據時:", 347, 10, 42, 8, kLabel, 0},
    {WC_BUTTON, IDC_HXTJ_USE_PREVIOUS, "取前一組數值", 390, 9, 58, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_HXTJ_LEAVE_OUT, "不統計在內", 450, 9, 52, 10, kVisTab | BS_AUTORADIOBUTTON, 0},
    {WC_LISTVIEW, IDC_HXTJ_LIST, nullptr, 7, 26, 160, 230, kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0},
    {WC_BUTTON, IDC_HXTJ_ADD_TO_BLOCK, "加入到板塊", 7, 260, 55, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_HXTJ_COPY, "複製列表", 66, 260, 55, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The loop check box starts hidden and lies across the row of the three radio buttons, from y = 32
// against 34, so it cannot be shown there together with them. The radio buttons set what is
// played: all formulas, one type or one group. The trackbar has no range in the template, so code
// has to set it. The name line starts empty and is filled as the formula changes.
constexpr auto kFmlPlayerItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_PLAYER_PREV, "前一個", 4, 4, 30, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_PLAYER_PLAY, "播放", 36, 4, 30, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_PLAYER_NEXT, "後一個", 68, 4, 30, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_PLAYER_SIZE, "<<", 100, 4, 16, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_STATIC, IDC_PLAYER_NAME, nullptr, 4, 21, 112, 8, kLabel, 0},
    {WC_BUTTON, IDC_PLAYER_LOOP, "循環播放", 4, 32, 50, 10, WS_CHILD | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_PLAYER_ALL, "所有", 4, 34, 34, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_PLAYER_TYPE, "類別", 40, 34, 34, 10, kVisTab | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_PLAYER_GROUP, "公式組", 76, 34, 40, 10, kVisTab | BS_AUTORADIOBUTTON, 0},
    {TRACKBAR_CLASS, IDC_PLAYER_SPEED, nullptr, 4, 46, 112, 14, kVisTab, 0},
    {WC_TREEVIEW, IDC_PLAYER_TREE, nullptr, 4, 62, 112, 160,
     kVisTab | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0},
});

// The search button is IDOK and the default, so Enter in the text field starts a search. Its
// handler has to decide whether the dialog stays open; the other button is labelled close, not
// cancel.
constexpr auto kFmlSearchItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "請輸入公式全部或部分名稱:", 7, 7, 150, 8, kLabel, 0},
    {WC_EDIT, IDC_FML_SEARCH_TEXT, nullptr, 7, 18, 150, 12, kVisTab | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_BUTTON, IDOK, "尋找", 51, 36, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 107, 36, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The combo box is a pure list, so a formula can only be moved to a group that is offered there; a
// new group name cannot be typed in.
constexpr auto kFmlModifyItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "公式組:", 7, 9, 30, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_FML_MODIFY_GROUP, nullptr, 40, 7, 110, 150, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {WC_BUTTON, IDOK, "確定", 30, 28, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 86, 28, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The buttons act on the node selected in the tree, and TVS_SHOWSELALWAYS keeps that node marked
// while one of them has the focus. Unlike the tree in kFncPortItems, this one has neither check
// boxes nor label editing. The gap between y = 57 and 69 sets export and import apart from the
// changes. The line at the bottom points the user to the context menu.
constexpr auto kFmlManageItems = std::to_array<tagDLGITEM_RES>({
    {WC_TREEVIEW, IDC_FML_MANAGE_TREE, nullptr, 7, 7, 180, 230,
     kVisTab | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0},
    {WC_BUTTON, IDC_FML_MANAGE_NEW, "新建", 195, 7, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_FML_MANAGE_MODIFY, "修改", 195, 25, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_FML_MANAGE_REMOVE, "移除", 195, 43, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_FML_MANAGE_EXPORT, "匯出", 195, 69, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_FML_MANAGE_IMPORT, "匯入", 195, 87, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 195, 223, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_STATIC, IDC_FML_MANAGE_NOTE, "公式樹各節點右鍵選單可進行更多功能操作", 7, 242, 240, 8, kLabel, 0},
});

// ES_WANTRETURN gives Enter to the text, so it adds a line and does not confirm the dialog. The
// dialog has a sizing border in kDialogs, but controls do not move by themselves, so its code has
// to fit the edit box and the buttons to a new size. Its caption is null there and is up to the
// caller.
constexpr auto kInputTextsItems = std::to_array<tagDLGITEM_RES>({
    {WC_EDIT, IDC_INPUT_TEXTS_EDIT, nullptr, 0, 2, 283, 125,
     kVisTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, 0},
    {WC_BUTTON, IDOK, "確定", 176, 129, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 233, 129, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// Cancelling is the only thing offered, and Esc sends the same id. The calculation has to look for
// that id, since the template cannot stop anything. The button ends exactly at the dialog's width
// of 101, so there is no room left on the right.
constexpr auto kCalcWaitItems = std::to_array<tagDLGITEM_RES>({
    {PROGRESS_CLASS, IDC_CALC_PROGRESS, nullptr, 3, 6, 74, 7, WS_VISIBLE | WS_BORDER | PBS_SMOOTH, 0},
    {WC_BUTTON, IDCANCEL, "取消", 80, 3, 21, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The replay window: the step row and the clock, the pickers and the step settings down to
// the size button (the short window), the random pick down to the trading switch (the middle
// window), then the simulated trading.
constexpr DWORD kTunnelButton = kVisTab | BS_PUSHBUTTON;
// The same bits as kCheck and kRuleCheck. The by-bar box adds WS_GROUP to it, and that is what
// ends the radio group for the step unit just before.
constexpr DWORD kTunnelCheck = kVisTab | BS_AUTOCHECKBOX;
// UDS_AUTOBUDDY attaches the spin button to the control created just before it, so each must
// directly follow its edit box. UDS_NOTHOUSANDS keeps 1000 from being written as 1,000, which code
// reading plain digits could misread. The spin button is no Tab stop; the arrow keys in the edit
// box drive it through UDS_ARROWKEYS.
constexpr DWORD kTunnelSpin = WS_VISIBLE | UDS_ARROWKEYS | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_NOTHOUSANDS;
// The window can be shortened, so the heights matter: the size button ends at y = 93 and the
// random pick begins at 100, and the trading switch ends at 144 with the prices beginning at 151.
// A control placed across one of those gaps would be cut in two. The step buttons have no text and
// have to be given their faces at run time. The brackets around the warrant choice are split
// between a small label and the check box text, so the label must be hidden along with the box.
constexpr auto kTimeTunnelItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_TT_FAST_BACK, nullptr, 7, 7, 20, 14, kTunnelButton, 0},
    {WC_BUTTON, IDC_TT_BACK, nullptr, 29, 7, 20, 14, kTunnelButton, 0},
    {WC_BUTTON, IDC_TT_FORWARD, nullptr, 51, 7, 20, 14, kTunnelButton, 0},
    {WC_BUTTON, IDC_TT_FAST_FORWARD, nullptr, 73, 7, 20, 14, kTunnelButton, 0},
    {WC_BUTTON, IDC_TT_AUTO, nullptr, 95, 7, 20, 14, kVisTab | BS_AUTOCHECKBOX | BS_PUSHLIKE, 0},
    {WC_STATIC, IDC_TT_CLOCK, nullptr, 140, 4, 44, 44, WS_VISIBLE | SS_LEFT, 0},
    {DATETIMEPICK_CLASS, IDC_TT_DATE, nullptr, 7, 27, 62, 14, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {DATETIMEPICK_CLASS, IDC_TT_TIME, nullptr, 72, 27, 56, 14, kVisTab | DTS_TIMEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "速度:", 7, 51, 22, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_SPEED, nullptr, 30, 49, 26, 12, kNumberEdit | ES_NUMBER, 0},
    {UPDOWN_CLASS, IDC_TT_SPEED_SPIN, nullptr, 56, 49, 10, 12, kTunnelSpin, 0},
    {WC_STATIC, IDC_TT_INTERVAL_LABEL, "間隔:", 72, 51, 22, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_INTERVAL, nullptr, 95, 49, 26, 12, kNumberEdit | ES_NUMBER, 0},
    {UPDOWN_CLASS, IDC_TT_INTERVAL_SPIN, nullptr, 121, 49, 10, 12, kTunnelSpin, 0},
    {WC_BUTTON, IDC_TT_SECONDS, "秒", 7, 66, 30, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_TT_MINUTES, "分鐘", 40, 66, 36, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_TT_DAYS, "天", 80, 66, 30, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_TT_BY_BAR, "按K線步進", 7, 81, 60, 10, kTunnelCheck | WS_GROUP, 0},
    {WC_BUTTON, IDC_TT_RECALL, "動態行情歷史回憶", 70, 81, 90, 10, kTunnelCheck, 0},
    {WC_BUTTON, IDC_TT_TOGGLE_SIZE, ">>", 164, 79, 20, 14, kTunnelButton, 0},
    {WC_BUTTON, IDC_TT_RANDOM, "隨機選取股票/時間", 7, 100, 80, 14, kTunnelButton, 0},
    {WC_BUTTON, IDC_TT_RANDOM_FACTOR, "價格乘隨機係數", 92, 102, 90, 10, kTunnelCheck, 0},
    {WC_BUTTON, IDC_TT_FROM_MARKET, "從當前市場隨機選取", 7, 119, 84, 10, kTunnelCheck, 0},
    {WC_STATIC, IDC_TT_WARRANT_NOTE, "(", 92, 120, 4, 8, kLabel, 0},
    {WC_BUTTON, IDC_TT_NO_WARRANTS, "權證商品不納入)", 97, 119, 84, 10, kTunnelCheck, 0},
    {WC_BUTTON, IDC_TT_TRADING, "模擬操盤", 7, 134, 60, 10, kTunnelCheck, 0},
    {WC_STATIC, IDC_STATIC, "價:", 7, 153, 14, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_PRICE, nullptr, 22, 151, 60, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "量:", 92, 153, 14, 8, kLabel, 0},
    {WC_EDIT, IDC_TT_VOLUME, nullptr, 107, 151, 60, 12, kNumberEdit | ES_NUMBER, 0},
    {WC_BUTTON, IDC_TT_LONG_BUY, "多頭買入", 7, 168, 42, 14, kTunnelButton, 0},
    {WC_BUTTON, IDC_TT_LONG_SELL, "多頭賣出", 51, 168, 42, 14, kTunnelButton, 0},
    {WC_BUTTON, IDC_TT_SHORT_OPEN, "空頭開倉", 95, 168, 42, 14, kTunnelButton, 0},
    {WC_BUTTON, IDC_TT_SHORT_CLOSE, "空頭平倉", 139, 168, 42, 14, kTunnelButton, 0},
    {WC_BUTTON, IDC_TT_REMOVE, "移除", 7, 186, 42, 14, kTunnelButton, 0},
    {WC_BUTTON, IDC_TT_VIEW, "查閱", 51, 186, 42, 14, kTunnelButton, 0},
    {WC_STATIC, IDC_TT_STATUS, nullptr, 7, 204, 177, 28, kLabel, 0},
});

// The displayed range: both pickers with their checks, which the chart keeps hidden.
constexpr auto kTimeRangeItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_TR_START_ON, "起始", 7, 9, 40, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {DATETIMEPICK_CLASS, IDC_TR_START, nullptr, 50, 7, 80, 14, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_BUTTON, IDC_TR_END_ON, "結束", 7, 29, 40, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {DATETIMEPICK_CLASS, IDC_TR_END, nullptr, 50, 27, 80, 14, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_BUTTON, IDC_TR_LOCK, "鎖定時段", 7, 49, 60, 10, kVisTab | BS_AUTOCHECKBOX | WS_DISABLED, 0},
    {WC_BUTTON, IDOK, "確定", 26, 66, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 80, 66, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The date row holds two pickers: the second shows a time and starts hidden, for bars that need
// more than a day. The ex-rights button starts hidden and disabled, so using it takes both showing
// and enabling. From the amount down, the labels have ids, so code can rename a field or hide it
// with its label when a kind of bar has no such value. Nothing here checks that the high is above
// the low; the number fields accept any text.
constexpr auto kVirtualKLineItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "日期:", 7, 9, 40, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_KLINE_DATE, nullptr, 50, 7, 80, 14, kVisTab | WS_GROUP | DTS_SHORTDATEFORMAT, 0},
    {DATETIMEPICK_CLASS, IDC_KLINE_DATE2, nullptr, 134, 7, 60, 14, WS_TABSTOP | DTS_TIMEFORMAT, 0},
    {WC_STATIC, IDC_STATIC, "開盤價:", 7, 29, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_KLINE_OPEN, nullptr, 50, 27, 60, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "最高價:", 116, 29, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_KLINE_HIGH, nullptr, 159, 27, 60, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "最低價:", 7, 45, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_KLINE_LOW, nullptr, 50, 43, 60, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "收盤價:", 116, 45, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_KLINE_CLOSE, nullptr, 159, 43, 60, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "成交量", 7, 61, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_KLINE_VOLUME, nullptr, 50, 59, 60, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_KLINE_AMOUNT_LABEL, "成交額", 116, 61, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_KLINE_AMOUNT, nullptr, 159, 59, 60, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_KLINE_COUNT1_LABEL, "成交分筆", 7, 77, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_KLINE_COUNT1, nullptr, 50, 75, 60, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_KLINE_COUNT2_LABEL, "下跌數", 116, 77, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_KLINE_COUNT2, nullptr, 159, 75, 60, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_KLINE_ADD_COUNT_LABEL, "一次添加組數：", 7, 93, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_KLINE_ADD_COUNT, nullptr, 70, 91, 40, 12, kNumberEdit, 0},
    {WC_BUTTON, IDC_KLINE_EX_RIGHTS, "除權...", 7, 112, 50, 14, WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_KLINE_REMOVE, "移除", 60, 112, 56, 14, kVisTab | WS_GROUP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 119, 112, 48, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 171, 112, 48, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// Each check box on the left decides whether the value beside it is used. The row for the minor
// unit starts hidden, but its space is kept: it ends at 77 within the frame that closes at 82, so
// it can be shown without moving anything. The edit boxes stay enabled when their box is
// unchecked, unless code changes that. The last check box, below the frame, lets the extremes
// follow the bars alone.
constexpr auto kYAxisPropItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "坐標刻度", 7, 4, 170, 78, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_YAXIS_FIXED_MAX, "固定最大值", 15, 18, 70, 10, kVisTab | WS_GROUP | BS_AUTOCHECKBOX, 0},
    {WC_EDIT, IDC_YAXIS_MAX, nullptr, 95, 17, 70, 12, kNumberEdit, 0},
    {WC_BUTTON, IDC_YAXIS_FIXED_MIN, "固定最小值", 15, 34, 70, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_EDIT, IDC_YAXIS_MIN, nullptr, 95, 33, 70, 12, kNumberEdit, 0},
    {WC_BUTTON, IDC_YAXIS_MAJOR_UNIT, "主要單位", 15, 50, 70, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_EDIT, IDC_YAXIS_MAJOR, nullptr, 95, 49, 70, 12, kNumberEdit, 0},
    {WC_BUTTON, IDC_YAXIS_MINOR_UNIT, "次要單位", 15, 66, 70, 10, WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {WC_EDIT, IDC_YAXIS_MINOR, nullptr, 95, 65, 70, 12, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_BUTTON, IDC_YAXIS_FOLLOW_BARS, "最大值最小值僅隨K線變動", 7, 88, 170, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDOK, "確定", 71, 106, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 127, 106, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The chart print setup: margins with their spin buttons (each follows its edit), the ratio, black
// and white, the footer and the preview frame; the split printing controls stay hidden.
constexpr DWORD kPrintSpin = WS_VISIBLE | UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ARROWKEYS |
                             UDS_NOTHOUSANDS;
// The same behaviour as kPrintSpin, but hidden and disabled, for the spin buttons of the split
// printing. Changes to the number handling belong in both.
constexpr DWORD kHiddenSpin = WS_DISABLED | UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ARROWKEYS |
                              UDS_NOTHOUSANDS;

// The six spin buttons use consecutive ids from IDC_PRINT_LEFT_SPIN in the order left, right, top,
// bottom, columns, rows, so the bottom margin is + 3. The margins are in millimetres and take
// digits only. For split printing the frame, the check box, both edit boxes and both spin buttons
// start hidden, and all but the frame are disabled as well, so they have to be switched on
// together. The preview is an empty frame of 120 by 132 units that leaves the drawing to the
// dialog.
constexpr auto kChartPrintItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "列印機:", 7, 9, 30, 8, kLabel, 0},
    {WC_STATIC, IDC_PRINT_PRINTER_NAME, nullptr, 40, 9, 140, 8, kLabel, 0},
    {WC_BUTTON, IDC_PRINT_SETUP_PRINTER, "設定列印機...", 190, 6, 64, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_STATIC, IDC_STATIC, "頁腳:", 7, 27, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_PRINT_FOOTER, nullptr, 40, 25, 214, 12, kTextEdit, 0},
    {WC_BUTTON, IDC_PRINT_PREVIEW, "列印位置預覽", 7, 44, 120, 132, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_STATIC, "頁邊距(毫米)", 134, 44, 120, 50, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_STATIC, IDC_STATIC, "左", 140, 59, 10, 8, kLabel, 0},
    {WC_EDIT, IDC_PRINT_LEFT, nullptr, 152, 57, 36, 12, kNumberEdit | ES_NUMBER, 0},
    {UPDOWN_CLASS, IDC_PRINT_LEFT_SPIN, nullptr, 188, 57, 8, 12, kPrintSpin, 0},
    {WC_STATIC, IDC_STATIC, "右", 198, 59, 10, 8, kLabel, 0},
    {WC_EDIT, IDC_PRINT_RIGHT, nullptr, 210, 57, 36, 12, kNumberEdit | ES_NUMBER, 0},
    {UPDOWN_CLASS, IDC_PRINT_LEFT_SPIN + 1, nullptr, 246, 57, 8, 12, kPrintSpin, 0},
    {WC_STATIC, IDC_STATIC, "上", 140, 76, 10, 8, kLabel, 0},
    {WC_EDIT, IDC_PRINT_TOP, nullptr, 152, 74, 36, 12, kNumberEdit | ES_NUMBER, 0},
    {UPDOWN_CLASS, IDC_PRINT_LEFT_SPIN + 2, nullptr, 188, 74, 8, 12, kPrintSpin, 0},
    {WC_STATIC, IDC_STATIC, "下", 198, 76, 10, 8, kLabel, 0},
    {WC_EDIT, IDC_PRINT_BOTTOM, nullptr, 210, 74, 36, 12, kNumberEdit | ES_NUMBER, 0},
    {UPDOWN_CLASS, IDC_PRINT_LEFT_SPIN + 3, nullptr, 246, 74, 8, 12, kPrintSpin, 0},
    {WC_STATIC, IDC_STATIC, "列印幅形比", 134, 103, 45, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_PRINT_RATIO, nullptr, 182, 101, 72, 120, kKindCombo, 0},
    {WC_BUTTON, IDC_PRINT_MONOCHROME, "黑白單色列印", 134, 121, 120, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_STATIC, "拆分列印", 134, 136, 120, 40, BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_PRINT_SPLIT, "允許拆分列印", 140, 148, 100, 10, WS_DISABLED | WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {WC_EDIT, IDC_PRINT_SPLIT_COLUMNS, nullptr, 140, 160, 36, 12, WS_DISABLED | WS_TABSTOP | WS_BORDER | ES_NUMBER, 0},
    {UPDOWN_CLASS, IDC_PRINT_LEFT_SPIN + 4, nullptr, 176, 160, 8, 12, kHiddenSpin, 0},
    {WC_EDIT, IDC_PRINT_SPLIT_ROWS, nullptr, 198, 160, 36, 12, WS_DISABLED | WS_TABSTOP | WS_BORDER | ES_NUMBER, 0},
    {UPDOWN_CLASS, IDC_PRINT_LEFT_SPIN + 5, nullptr, 234, 160, 8, 12, kHiddenSpin, 0},
    {WC_BUTTON, IDOK, "確定", 148, 184, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 204, 184, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The data manager's code and name of a security.
constexpr auto kStkNameEditItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "股票代碼", 7, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_STK_EDIT_CODE, nullptr, 50, 7, 90, 12, kTextEdit, 0},
    {WC_STATIC, IDC_STATIC, "股票名稱", 7, 27, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_STK_EDIT_NAME, nullptr, 50, 25, 90, 12, kTextEdit, 0},
    {WC_STATIC, IDC_STATIC, "快捷碼", 7, 45, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_STK_EDIT_SHORT, nullptr, 50, 43, 90, 12, kTextEdit, 0},
    {WC_BUTTON, IDOK, "確定", 150, 7, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 150, 25, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The days of a past-period computation.
constexpr auto kPredictItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "預測天數", 7, 9, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_PREDICT_DAYS, nullptr, 60, 7, 40, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "上限(%)", 7, 25, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_PREDICT_UPPER, nullptr, 60, 23, 40, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "下限(%)", 7, 41, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_PREDICT_LOWER, nullptr, 60, 39, 40, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "寬度(%)", 7, 57, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_PREDICT_WIDTH, nullptr, 60, 55, 40, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "點數", 7, 73, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_PREDICT_POINTS, nullptr, 60, 71, 40, 12, kNumberEdit, 0},
    {WC_BUTTON, IDOK, "確定", 7, 92, 45, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 58, 92, 45, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The five range radio buttons come first, and the days field ends their group although it stands
// beside the last of them. UDS_ALIGNRIGHT makes the spin button fit itself to the right edge of
// that field and narrow it, so its own position here is only a start; the other spin buttons in
// these tables stay where they are put. It also lacks UDS_NOTHOUSANDS, so a value of 1000 is
// written with a separator. The two date pickers are meant for the first two choices, but the
// template leaves them enabled for all.
constexpr auto kRangeSetItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_RANGE_PERIOD, "歷史時段", 7, 7, 60, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_RANGE_DAY, "歷史某日", 7, 22, 60, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_RANGE_WEEK, "最近一周", 7, 37, 60, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_RANGE_MONTH, "最近一月", 7, 52, 60, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_RANGE_LAST, "最近", 7, 67, 35, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_EDIT, IDC_RANGE_DAYS, nullptr, 44, 66, 36, 12, kTextEdit | WS_GROUP | ES_NUMBER, 0},
    {UPDOWN_CLASS, IDC_RANGE_DAYS_SPIN, nullptr, 80, 66, 10, 12,
     WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 0},
    {WC_STATIC, IDC_STATIC, "天", 94, 68, 12, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_RANGE_START, nullptr, 74, 5, 80, 14, kVisTab | WS_GROUP | DTS_SHORTDATEFORMAT, 0},
    {DATETIMEPICK_CLASS, IDC_RANGE_END, nullptr, 160, 5, 80, 14, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_BUTTON, IDC_RANGE_SPLIT, "還權處理", 7, 86, 60, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_RANGE_BLOCK_ONLY, "僅計算當前板塊", 74, 86, 80, 10, kVisTab | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDOK, "確定", 134, 104, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 190, 104, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The formula-and-condition page of the range state, with its source and where it shows.
constexpr auto kRangeFmlItems = std::to_array<tagDLGITEM_RES>({
    {WC_TREEVIEW, IDC_FML_TREE, nullptr, 7, 7, 130, 196,
     kVisTab | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_SELE_PERIOD_LABEL, "分析週期", 144, 9, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SELE_PERIOD, nullptr, 186, 7, 70, 120, kDropList, 0},
    {WC_STATIC, IDC_SELE_LINE_LABEL, "指標線", 144, 27, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_SELE_LINE, nullptr, 186, 25, 70, 120, kDropList, 0},
    {WC_COMBOBOX, IDC_SELE_COMPARE, nullptr, 144, 43, 40, 120, kDropList, 0},
    {WC_COMBOBOX, IDC_SELE_FIRST, nullptr, 186, 43, 50, 120, kDropDown, 0},
    {WC_COMBOBOX, IDC_SELE_SECOND, nullptr, 255, 43, 50, 120, kDropDown, 0},
    {WC_STATIC, IDC_SELE_PARAMS, nullptr, 144, 62, 190, 80, kLabel, 0},
    {WC_BUTTON, IDC_STATIC, "數據來源", 144, 146, 190, 28, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_RANGE_FML_OWN, "本品種", 150, 158, 40, 10, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_RANGE_FML_INDEX, "大盤指數", 192, 158, 46, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_RANGE_FML_NAMED, "指定品種", 240, 158, 46, 10, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_EDIT, IDC_RANGE_FML_STK, nullptr, 288, 156, 42, 12, kTextEdit | WS_GROUP, 0},
    {WC_BUTTON, IDC_STATIC, "顯示方式", 144, 176, 190, 18, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_RANGE_FML_EVERY, "所有圖形", 150, 184, 50, 8, kVisTab | WS_GROUP | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDC_RANGE_FML_NOT_MAIN, "主圖除外", 210, 184, 50, 8, WS_VISIBLE | BS_AUTORADIOBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 228, 200, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 284, 200, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// The common look of the dialogs with a fixed size. DS_SETFONT is required for the font name and
// size in a row of kDialogs to count, and since template units are scaled by the font, changing
// the font also changes the size of everything. There is no sizing border; rows that need one add
// WS_THICKFRAME.
constexpr DWORD kModalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// The close button is IDCANCEL and also has the default style, so Enter and Esc both close the
// window. The list stores its own rows and allows no sorting by header, which keeps the figures in
// the order in which they are inserted. The other button has its own id and leads on to the
// pattern analysis.
constexpr auto kRangeStatItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_RANGE_STAT_LIST, nullptr, 7, 7, 170, 170, kVisTab | WS_BORDER | LVS_REPORT | LVS_NOSORTHEADER, 0},
    {WC_BUTTON, IDC_RANGE_STAT_TEMPLATE, "形態分析", 7, 183, 60, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 132, 183, 45, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
});

// Only the name can be changed. The security, the range and the number of bars are labels that
// start empty and show what was chosen beforehand, so the code that opens the dialog has to fill
// them by id. An empty name is not refused here and has to be checked on IDOK.
constexpr auto kPatternEditItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "名稱", 7, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_PATTERN_NAME, nullptr, 50, 7, 130, 12, kVisTab | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_STATIC, IDC_STATIC, "品種", 7, 27, 40, 8, kLabel, 0},
    {WC_STATIC, IDC_PATTERN_STK, nullptr, 50, 27, 130, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "時段", 7, 41, 40, 8, kLabel, 0},
    {WC_STATIC, IDC_PATTERN_RANGE, nullptr, 50, 41, 130, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "K線", 7, 55, 40, 8, kLabel, 0},
    {WC_STATIC, IDC_PATTERN_BARS, nullptr, 50, 55, 130, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "確定", 80, 72, 45, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 135, 72, 45, 14, kVisTab | BS_PUSHBUTTON, 0},
});

// One row per dialog: id, caption, font size and face, position, width and height, style, extended
// style and the item array. The width and height are not computed from the items, so a control
// added at the edge needs its row enlarged too; in the first row the cancel button ends at 184 by
// 114 in a dialog of 192 by 122. A null caption is left for code to set. An item list of {} gives
// a window without template controls. The two drawing pages and the parameter panel have WS_CHILD,
// as they live inside another window.
constexpr auto kDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_SPLIT_EDIT, "除權數據", 9, "細明體", 0, 0, 192, 122, kModalStyle, 0, kSplitEditItems},
    {IDD_SPLIT_EXT, "高級還權", 9, "細明體", 0, 0, 232, 136, kModalStyle, 0, kSplitExtItems},
    {IDD_MYMSGBOX, "消息框", 10, "System", 0, 0, 164, 126, kModalStyle, 0, kMsgBoxItems},
    {IDD_SPECIAL_CHAR, "選擇符號", 12, "System", 0, 0, 124, 110, kModalStyle, 0, {}},
    {IDD_STK_RECOM_PLATFORM, "薦股平台管理", 9, "細明體", 0, 0, 211, 175, kModalStyle, 0, kRecomPlatformItems},
    {IDD_ABOUTBOX, "關於Lanwisp", 9, "細明體", 0, 0, 240, 143, kModalStyle, 0, kAboutItems},
    {IDD_TIP, "今日提示", 9, "細明體", 0, 0, 230, 139, kModalStyle, 0, kTipItems},
    {IDD_ADD_PLUG, "插件管理", 9, "細明體", 0, 0, 280, 181, kModalStyle, 0, kAddPlugItems},
    {IDD_CLIPBOARD_MONITOR, "股票智慧輸入", 9, "細明體", 0, 0, 216, 176,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, WS_EX_TOOLWINDOW, kClipboardMonitorItems},
    {IDD_BACKUP, "數據備份/恢復", 9, "細明體", 0, 0, 293, 145, kModalStyle, 0, kBackupItems},
    {IDD_TIMEOUT, "請確認", 9, "細明體", 0, 0, 180, 71, kModalStyle, 0, kTimeOutItems},
    {IDD_WARNING, "使用聲明", 9, "細明體", 0, 0, 220, 99, kModalStyle, 0, kWarningItems},
    {IDD_INPUT, "輸入", 9, "細明體", 0, 0, 214, 71, kModalStyle, 0, kInputItems},
    {IDD_QUERY, "詢問", 9, "細明體", 0, 0, 240, 75, kModalStyle, 0, kQueryItems},
    {IDD_PWD_EDIT, "設定密碼", 9, "細明體", 0, 0, 184, 123, kModalStyle, 0, kPwdEditItems},
    {IDD_PROXY_SETTING, "設定代理", 9, "細明體", 0, 0, 236, 101, kModalStyle, 0, kProxyItems},
    {IDD_REMOTE_ALERT, "手機短信遠程報警", 9, "細明體", 0, 0, 204, 147, kModalStyle, 0, kRemoteAlertItems},
    {IDD_CUSTOM_INFO_MINE, "用戶備註", 9, "細明體", 0, 0, 247, 161, kModalStyle, 0, kInfoMineNoteItems},
    {IDD_SELE_STK, "選擇股票", 9, "細明體", 0, 0, 300, 224, kModalStyle, 0, kSeleStkItems},
    {IDD_SELE_STK_BLK, "板塊", 9, "細明體", 0, 0, 300, 224, kModalStyle, 0, kSeleStkBlkItems},
    {IDD_SELE_STK_BLKS, "選擇板塊", 9, "細明體", 0, 0, 326, 224, kModalStyle, 0, kSeleStkBlksItems},
    {IDD_SET_STKS, "設定股票", 9, "細明體", 0, 0, 462, 224, kModalStyle, 0, kSetStksItems},
    {IDD_STATUS_INFO, "提示訊息", 9, "細明體", 0, 0, 209, 135,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | DS_SETFONT, 0, kStatusInfoItems},
    {IDD_TICK_LIST, "成交明細", 12, "Fixedsys", 0, 0, 459, 261,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_SETFONT, 0,
     kTickListItems},
    {IDD_SPECIAL_CHART, nullptr, 9, "細明體", 0, 0, 320, 240,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_SETFONT, 0, {}},
    {IDD_SORTED_LISTS, "綜合排行榜", 12, "細明體", 0, 0, 452, 302,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_SETFONT | DS_CENTER, 0,
     kSortedListsItems},
    {IDD_SCROLL_WND, nullptr, 9, "細明體", 0, 0, 300, 14, WS_POPUP | WS_THICKFRAME | DS_SETFONT, 0, kScrollWndItems},
    {IDD_SCROLL_OPTION, "跑馬燈設定", 9, "細明體", 0, 0, 240, 161, kModalStyle, 0, kScrollOptionItems},
    {IDD_MARKET_MANAGE, "市場管理", 9, "細明體", 0, 0, 250, 195, kModalStyle, 0, kMarketManageItems},
    {IDD_MARKET_EDIT, "市場設定", 9, "細明體", 0, 0, 360, 229, kModalStyle, 0, kMarketEditItems},
    {IDD_MARKET_SUBTYPE, "分類券種", 9, "細明體", 0, 0, 219, 103, kModalStyle, 0, kMarketSubTypeItems},
    {IDD_SAVE_CHART, "存檔圖形設定", 9, "細明體", 0, 0, 252, 121, kModalStyle, 0, kSaveChartItems},
    {IDD_FNC_INSERT, "插入函數", 9, "細明體", 0, 0, 360, 234, kModalStyle, 0, kFncInsertItems},
    {IDD_INDI_ENTER, "指標買入信號", 9, "細明體", 0, 0, 296, 116, kModalStyle, 0, kIndiEnterItems},
    {IDD_INDI_REFRESH, "自設指標自動更新設定", 10, "細明體", 0, 0, 146, 49, kModalStyle, 0, kIndiRefreshItems},
    {IDD_STOP_SET, "交易系統止損平倉條件", 9, "細明體", 0, 0, 283, 127, kModalStyle, 0, kStopSetItems},
    {IDD_SETUP_CALC_MC, "成本分佈設定", 9, "細明體", 0, 0, 236, 147, kModalStyle, 0, kCalcMcItems},
    {IDD_SETUP_SPECIAL, "逆時鐘量價圖設定", 9, "細明體", 0, 0, 180, 49, kModalStyle, 0, kSetupSpecialItems},
    {IDD_SET_INDI_PARAMS, "調整指標參數", 9, "細明體", 0, 0, 234, 145, kModalStyle, 0, kSetIndiParamsItems},
    {IDD_SELE_FML, "選擇指標", 9, "細明體", 0, 0, 341, 217, kModalStyle, 0, kSeleFmlItems},
    {IDD_PARAM_PANEL, nullptr, 9, "細明體", 0, 0, 200, 120, WS_CHILD | WS_VSCROLL | DS_SETFONT | DS_CONTROL, 0,
     kParamPanelItems},
    {IDD_LIST_COLUMN, "列表欄目管理", 9, "細明體", 0, 0, 224, 163, kModalStyle, 0, kListColumnItems},
    {IDD_FNC_EDIT, nullptr, 9, "細明體", 0, 0, 463, 287, kModalStyle | WS_THICKFRAME, 0, kFncEditItems},
    {IDD_FML_PERIOD, "公式禁用分析週期設定", 9, "細明體", 0, 0, 170, 157, kModalStyle, 0, kFmlPeriodItems},
    {IDD_FNC_PORT, "匯入公式", 9, "細明體", 0, 0, 372, 258, kModalStyle, 0, kFncPortItems},
    {IDD_FML_PLAYER, "播放公式", 9, "細明體", 0, 0, 120, 226, kModalStyle, 0, kFmlPlayerItems},
    {IDD_INDI_TPL_MANAGE, "模組管理", 9, "細明體", 0, 0, 410, 296, kModalStyle, 0, kIndiTplManageItems},
    {IDD_TRAN_FML, "公式瀏覽器", 9, "細明體", 0, 0, 475, 303, kModalStyle | WS_MINIMIZEBOX, 0, kTranFmlItems},
    {IDD_FML_HXTJ, "指標橫向分佈", 9, "細明體", 0, 0, 510, 280, kModalStyle | WS_THICKFRAME | WS_MINIMIZEBOX, 0,
     kFmlHxtjItems},
    {IDD_FML_SEARCH, "尋找公式", 9, "細明體", 0, 0, 164, 57, kModalStyle, 0, kFmlSearchItems},
    {IDD_FML_MODIFY, "轉移到公式組", 9, "細明體", 0, 0, 160, 49, kModalStyle, 0, kFmlModifyItems},
    {IDD_FML_MANAGE, " 公式管理", 9, "細明體", 0, 0, 252, 256, kModalStyle, 0, kFmlManageItems},
    {IDD_INPUT_TEXTS, nullptr, 9, "細明體", 0, 0, 285, 143,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | DS_SETFONT, 0, kInputTextsItems},
    {IDD_CALC_WAIT, "正在計算,請稍等...", 9, "細明體", 0, 0, 101, 19, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 0,
     kCalcWaitItems},
    {IDD_DRAW_PROP_PARAMS, "參數/線型/顏色", 9, "細明體", 0, 0, 240, 190, WS_CHILD | WS_DISABLED | DS_SETFONT, 0,
     kDrawParamItems},
    {IDD_DRAW_PROP_ANCHORS, "定位點", 9, "細明體", 0, 0, 240, 190, WS_CHILD | WS_DISABLED | DS_SETFONT, 0,
     kDrawAnchorItems},
    {IDD_DRAW_PORT, "匯入畫線", 9, "細明體", 0, 0, 330, 215, kModalStyle, 0, kDrawPortItems},
    {IDD_RECALL_HIS, "歷史回憶", 9, "細明體", 0, 0, 191, 146, kModalStyle, 0, kRecallHisItems},
    {IDD_TIME_TUNNEL, "訓練模式", 9, "細明體", 0, 0, 191, 238, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 0,
     kTimeTunnelItems},
    {IDD_TIME_RANGE, "顯示時段設定", 9, "細明體", 0, 0, 137, 87, kModalStyle, 0, kTimeRangeItems},
    {IDD_VIRTUAL_KLINE, "修改數據", 9, "細明體", 0, 0, 226, 133, kModalStyle, 0, kVirtualKLineItems},
    {IDD_YAXIS_PROP, "主圖坐標Y軸內容", 9, "細明體", 0, 0, 184, 127, kModalStyle, 0, kYAxisPropItems},
    {IDD_CHART_PRINT_SETUP, "圖形列印設定", 9, "細明體", 0, 0, 261, 205, kModalStyle, 0, kChartPrintItems},
    {IDD_STK_NAME_EDIT, "編輯股票代碼及名稱", 9, "細明體", 0, 0, 207, 63, kModalStyle, 0, kStkNameEditItems},
    {IDD_PREDICT, "預測分析", 9, "細明體", 0, 0, 110, 113, kModalStyle, 0, kPredictItems},
    {IDD_RANGE_SET, "歷史行情計算設定", 9, "細明體", 0, 0, 247, 125, kModalStyle, 0, kRangeSetItems},
    {IDD_RANGE_FML, "區間狀態", 9, "細明體", 0, 0, 341, 221, kModalStyle, 0, kRangeFmlItems},
    {IDD_RANGE_STAT, "區間統計", 9, "細明體", 0, 0, 184, 204, kModalStyle, 0, kRangeStatItems},
    {IDD_PATTERN_EDIT, "模式匹配設計", 9, "細明體", 0, 0, 187, 93, kModalStyle, 0, kPatternEditItems},
});

}  // namespace

// Gives the complete set of templates as one continuous range: the rows of kDialogs followed by
// those of the other sources, including the data view file. To add a new set, its function has to
// be called inside, since a set that is not appended is not in the result.
std::span<const tagDIALOG_RES> GetProgramDialogs()
{
    // Built on the first call and kept until the program ends; C++ makes sure that this happens
    // once even if several threads call together. Being const, the vector cannot grow afterwards,
    // which matters because a reallocation would leave the spans already handed out pointing at
    // freed memory. The functions called here must not call GetProgramDialogs themselves, as
    // entering the initialization again is undefined.
    static const std::vector<tagDIALOG_RES> all = [] {
        // Starts with a copy of the program's own rows, so they keep the same positions at the
        // front whatever is appended later.
        std::vector<tagDIALOG_RES> dialogs(kDialogs.begin(), kDialogs.end());
        // From here on each set is fetched as a span and its rows are copied to the end. The span
        // only has to be valid until that insert is done. An empty set would simply add nothing,
        // and nothing compares ids between the sets, so a dialog id must not be given out twice.
        const std::span<const tagDIALOG_RES> options = GetOptionDialogs();
        // The vector may move its storage while it grows, which does no harm here because nothing
        // refers into it until it is finished.
        dialogs.insert(dialogs.end(), options.begin(), options.end());
        const std::span<const tagDIALOG_RES> broker = GetBrokerDialogs();
        dialogs.insert(dialogs.end(), broker.begin(), broker.end());
        const std::span<const tagDIALOG_RES> trustSetting = GetTrustSettingDialogs();
        dialogs.insert(dialogs.end(), trustSetting.begin(), trustSetting.end());
        const std::span<const tagDIALOG_RES> analysis = GetAnalysisDialogs();
        dialogs.insert(dialogs.end(), analysis.begin(), analysis.end());
        const std::span<const tagDIALOG_RES> blockAna = GetBlockAnaDialogs();
        dialogs.insert(dialogs.end(), blockAna.begin(), blockAna.end());
        const std::span<const tagDIALOG_RES> radar = GetRadarDialogs();
        dialogs.insert(dialogs.end(), radar.begin(), radar.end());
        const std::span<const tagDIALOG_RES> screening = GetScreeningDialogs();
        dialogs.insert(dialogs.end(), screening.begin(), screening.end());
        const std::span<const tagDIALOG_RES> news = GetNewsDialogs();
        dialogs.insert(dialogs.end(), news.begin(), news.end());
        const std::span<const tagDIALOG_RES> backTest = GetBackTestDialogs();
        dialogs.insert(dialogs.end(), backTest.begin(), backTest.end());
        const std::span<const tagDIALOG_RES> optionCalc = GetOptionCalcDialogs();
        dialogs.insert(dialogs.end(), optionCalc.begin(), optionCalc.end());
        const std::span<const tagDIALOG_RES> tradeSys = GetTradeSysDialogs();
        dialogs.insert(dialogs.end(), tradeSys.begin(), tradeSys.end());
        const std::span<const tagDIALOG_RES> inet = GetInetDialogs();
        dialogs.insert(dialogs.end(), inet.begin(), inet.end());
        const std::span<const tagDIALOG_RES> dataManager = GetDataManagerDialogs();
        dialogs.insert(dialogs.end(), dataManager.begin(), dataManager.end());
        const std::span<const tagDIALOG_RES> selfData = GetSelfDataDialogs();
        dialogs.insert(dialogs.end(), selfData.begin(), selfData.end());
        // The data manager supplies two sets: its dialogs, added above, and these pages, which
        // come from a function of their own. Both have to be appended for either kind to be found
        // in the result.
        const std::span<const tagDIALOG_RES> dataPages = GetDataManagerPages();
        dialogs.insert(dialogs.end(), dataPages.begin(), dataPages.end());
        // Adds the two rows of kDataViewDialogs, the small data window and the record viewer.
        const std::span<const tagDIALOG_RES> dataView = GetDataViewDialogs();
        dialogs.insert(dialogs.end(), dataView.begin(), dataView.end());
        // The last set. The order of the calls decides only the order of the rows; none of the
        // sets depends on another having been added before it.
        const std::span<const tagDIALOG_RES> invest = GetInvestDialogs();
        dialogs.insert(dialogs.end(), invest.begin(), invest.end());
        // The finished vector becomes the static object without its rows being copied once more.
        return dialogs;
    }();
    // The vector turns into a span over its rows, so callers get a read-only view and own nothing.
    // Later calls return the same view without building anything again, and pointers to single
    // rows stay valid between calls.
    return all;
}
