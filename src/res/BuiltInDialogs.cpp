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
#include "res/FormulaDialogRes.h"
#include "res/ProgramResources.h"
#include "res/SettingsDialogRes.h"
#include "res/SplitDialogRes.h"
#include "res/StatusWndRes.h"
#include "res/WidgetDialogRes.h"
#include "res/StkDocRes.h"

namespace {

constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kNumberEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kKindCombo = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;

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

constexpr auto kMsgBoxItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_MSGBOX_ICON, "#124", 7, 7, 21, 20, WS_VISIBLE | SS_ICON, 0},
    {WC_STATIC, IDC_MSGBOX_TEXT, nullptr, 34, 7, 123, 92, kLabel | SS_NOPREFIX, 0},
    {WC_EDIT, IDC_MSGBOX_EDIT, nullptr, 7, 7, 150, 92,
     WS_TABSTOP | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 0},
    {WC_BUTTON, IDOK, "確定", 7, 105, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 63, 105, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

constexpr auto kTimeOutItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_TIMEOUT_QUESTION, "是否？", 7, 7, 166, 26, kLabel | SS_NOPREFIX, 0},
    {WC_STATIC, IDC_STATIC, "等待:", 7, 38, 24, 8, kLabel, 0},
    {WC_STATIC, IDC_TIMEOUT_COUNT, nullptr, 32, 38, 24, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "是", 66, 50, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "否", 123, 50, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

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

constexpr DWORD kTextEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kPasswordEdit = kTextEdit | ES_PASSWORD;

constexpr auto kInputItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_INPUT_PROMPT, nullptr, 7, 7, 200, 20, kLabel, 0},
    {WC_EDIT, IDC_INPUT_TEXT, nullptr, 7, 30, 200, 12, kTextEdit, 0},
    {WC_BUTTON, IDOK, "確定", 101, 50, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 157, 50, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

constexpr auto kQueryItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_QUERY_TEXT, nullptr, 7, 7, 226, 40, kLabel, 0},
    {WC_BUTTON, IDC_QUERY_YES_ALL, "全都是", 7, 54, 52, 14, kVisTab | WS_GROUP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDYES, "是", 65, 54, 52, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDNO, "否", 123, 54, 52, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 181, 54, 52, 14, kVisTab | BS_PUSHBUTTON, 0},
});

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

constexpr auto kRemoteAlertItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_SMS_SEND_ALERT, "預警時發送手機短信", 7, 7, 120, 10, kVisTab | WS_GROUP | BS_AUTOCHECKBOX, 0},
    {WC_STATIC, IDC_STATIC, "報警接收手機號:", 7, 25, 70, 8, kLabel, 0},
    {WC_EDIT, IDC_SMS_ALERT_TO, nullptr, 80, 23, 110, 12, kTextEdit, 0},
    {WC_STATIC, IDC_STATIC, "其他接收手機號:", 7, 41, 70, 8, kLabel, 0},
    {WC_EDIT, IDC_SMS_SEND_TO, nullptr, 80, 39, 110, 12, kTextEdit, 0},
    {WC_BUTTON, IDC_STATIC, "短信帳戶", 7, 56, 190, 46, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_STATIC, IDC_STATIC, "帳號:", 14, 70, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_SMS_ACCOUNT, nullptr, 80, 68, 110, 12, kTextEdit, 0},
    {WC_STATIC, IDC_STATIC, "密碼:", 14, 86, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_SMS_PASSWORD, nullptr, 80, 84, 110, 12, kPasswordEdit, 0},
    {WC_BUTTON, IDC_SMS_TEST, "測試", 7, 110, 50, 14, kVisTab | WS_GROUP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 91, 110, 50, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 147, 110, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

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

constexpr DWORD kPickerTree = kVisTab | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
constexpr DWORD kPickerList = kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS;

constexpr auto kSeleStkItems = std::to_array<tagDLGITEM_RES>({
    {WC_TREEVIEW, IDC_PICKER_TREE, nullptr, 7, 7, 130, 190, kPickerTree, 0},
    {WC_LISTVIEW, IDC_PICKER_STKS, nullptr, 143, 7, 150, 190, kPickerList, 0},
    {WC_BUTTON, IDOK, "確定", 187, 203, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 243, 203, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

constexpr auto kSeleStkBlkItems = std::to_array<tagDLGITEM_RES>({
    {WC_TREEVIEW, IDC_PICKER_TREE, nullptr, 7, 7, 130, 190, kPickerTree, 0},
    {WC_STATIC, IDC_PICKER_STKS_LABEL, "板塊股票:", 143, 7, 60, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_PICKER_STKS, nullptr, 143, 18, 150, 179, kPickerList, 0},
    {WC_BUTTON, IDOK, "確定", 187, 203, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 243, 203, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

constexpr auto kSeleStkBlksItems = std::to_array<tagDLGITEM_RES>({
    {WC_TREEVIEW, IDC_PICKER_TREE, nullptr, 7, 7, 130, 190, kPickerTree, 0},
    {WC_BUTTON, IDC_PICKER_ADD, "加入 >>", 143, 70, 50, 14, kVisTab | WS_GROUP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_PICKER_REMOVE, "<< 移除", 143, 90, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_LISTBOX, IDC_PICKER_PICKED, nullptr, 199, 7, 120, 190,
     kVisTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT, 0},
    {WC_BUTTON, IDOK, "確定", 213, 203, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 269, 203, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

constexpr auto kSetStksItems = std::to_array<tagDLGITEM_RES>({
    {WC_TREEVIEW, IDC_PICKER_TREE, nullptr, 7, 7, 120, 190, kPickerTree, 0},
    {WC_LISTVIEW, IDC_PICKER_STKS, nullptr, 133, 7, 130, 190, kPickerList, 0},
    {WC_BUTTON, IDC_PICKER_ADD, "加入 >>", 269, 70, 50, 14, kVisTab | WS_GROUP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_PICKER_REMOVE, "<< 移除", 269, 90, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_LISTVIEW, IDC_PICKER_PICKED, nullptr, 325, 7, 130, 190, kPickerList | WS_GROUP, 0},
    {WC_BUTTON, IDOK, "確定", 349, 203, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 405, 203, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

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

constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
constexpr DWORD kDropDown = kVisTab | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL;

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

constexpr auto kIndiRefreshItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "更新間隔", 7, 9, 40, 8, kLabel, 0},
    {WC_EDIT, IDC_REFRESH_SECONDS, nullptr, 50, 7, 50, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "秒", 104, 9, 20, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "確定", 20, 28, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 76, 28, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

constexpr DWORD kRuleCheck = kVisTab | BS_AUTOCHECKBOX;
constexpr auto kStopSetItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STOP_TAKE_PROFIT, "目標利潤止贏：與開倉價相比價格有利變動達到", 7, 9, 190, 10, kRuleCheck, 0},
    {WC_EDIT, IDC_STOP_TAKE_PROFIT_PCT, nullptr, 200, 7, 40, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 244, 9, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_STOP_LOSS, "最大損失止損：與開倉價相比價格不利變動達到", 7, 27, 190, 10, kRuleCheck, 0},
    {WC_EDIT, IDC_STOP_LOSS_PCT, nullptr, 200, 25, 40, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 244, 27, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_STOP_RETREAT, "回落平倉：與最高市值相比", 7, 45, 110, 10, kRuleCheck, 0},
    {WC_EDIT, IDC_STOP_RETREAT_BARS, nullptr, 120, 43, 30, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "週期內回落", 154, 45, 44, 8, kLabel, 0},
    {WC_EDIT, IDC_STOP_RETREAT_PCT, nullptr, 200, 43, 40, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 244, 45, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_STOP_SIDEWAYS, "橫盤平倉：與開倉價相比在", 7, 63, 110, 10, kRuleCheck, 0},
    {WC_EDIT, IDC_STOP_SIDEWAYS_BARS, nullptr, 120, 61, 30, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "週期內變動小於", 154, 63, 44, 8, kLabel, 0},
    {WC_EDIT, IDC_STOP_SIDEWAYS_PCT, nullptr, 200, 61, 40, 12, kNumberEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 244, 63, 10, 8, kLabel, 0},
    {WC_BUTTON, IDOK, "確定", 148, 83, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 204, 83, 50, 14, kVisTab | BS_PUSHBUTTON, 0},
});

constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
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

constexpr auto kSetIndiParamsItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_INDI_PARAMS_AREA, nullptr, 7, 7, 220, 110, SS_LEFT, 0},
    {WC_BUTTON, IDC_INDI_PARAMS_DEFAULT, "設為預設參數", 7, 124, 60, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_INDI_PARAMS_RESTORE, "恢復預設參數", 71, 124, 60, 14, kVisTab | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDOK, "確定", 137, 124, 42, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 185, 124, 42, 14, kVisTab | BS_PUSHBUTTON, 0},
});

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
    std::array<tagDLGITEM_RES, 33> items{};
    for (int i = 0; i < 16; ++i) {
        items[static_cast<size_t>(2 * i)] = {WC_EDIT, 1711 + i, nullptr, 0, 0, 30, 12,
                                             WS_TABSTOP | WS_BORDER | ES_RIGHT | ES_AUTOHSCROLL, 0};
        items[static_cast<size_t>(2 * i + 1)] = {UPDOWN_CLASS, 1831 + i, nullptr, 30, 0, 8, 12,
                                                 UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0};
    }
    items[32] = {WC_BUTTON, 1771, "設為預設參數", 0, 0, 60, 14, WS_TABSTOP | BS_PUSHBUTTON, 0};
    return items;
}();

constexpr DWORD kColumnList = kVisTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT;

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

constexpr auto kCalcWaitItems = std::to_array<tagDLGITEM_RES>({
    {PROGRESS_CLASS, IDC_CALC_PROGRESS, nullptr, 3, 6, 74, 7, WS_VISIBLE | WS_BORDER | PBS_SMOOTH, 0},
    {WC_BUTTON, IDCANCEL, "取消", 80, 3, 21, 14, kVisTab | BS_PUSHBUTTON, 0},
});

constexpr DWORD kModalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

constexpr auto kDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_SPLIT_EDIT, "除權數據", 9, "細明體", 0, 0, 192, 122, kModalStyle, 0, kSplitEditItems},
    {IDD_SPLIT_EXT, "高級還權", 9, "細明體", 0, 0, 232, 136, kModalStyle, 0, kSplitExtItems},
    {IDD_MYMSGBOX, "消息框", 10, "System", 0, 0, 164, 126, kModalStyle, 0, kMsgBoxItems},
    {IDD_SPECIAL_CHAR, "選擇符號", 12, "System", 0, 0, 124, 110, kModalStyle, 0, {}},
    {IDD_STK_RECOM_PLATFORM, "薦股平台管理", 9, "細明體", 0, 0, 211, 175, kModalStyle, 0, kRecomPlatformItems},
    {IDD_TIMEOUT, "請確認", 9, "細明體", 0, 0, 180, 71, kModalStyle, 0, kTimeOutItems},
    {IDD_WARNING, "使用聲明", 9, "細明體", 0, 0, 220, 99, kModalStyle, 0, kWarningItems},
    {IDD_INPUT, "輸入", 9, "細明體", 0, 0, 214, 71, kModalStyle, 0, kInputItems},
    {IDD_QUERY, "詢問", 9, "細明體", 0, 0, 240, 75, kModalStyle, 0, kQueryItems},
    {IDD_PWD_EDIT, "設定密碼", 9, "細明體", 0, 0, 184, 123, kModalStyle, 0, kPwdEditItems},
    {IDD_PROXY_SETTING, "設定代理", 9, "細明體", 0, 0, 236, 101, kModalStyle, 0, kProxyItems},
    {IDD_REMOTE_ALERT, "手機短信遠程報警", 9, "細明體", 0, 0, 204, 131, kModalStyle, 0, kRemoteAlertItems},
    {IDD_CUSTOM_INFO_MINE, "用戶備註", 9, "細明體", 0, 0, 247, 161, kModalStyle, 0, kInfoMineNoteItems},
    {IDD_SELE_STK, "選擇股票", 9, "細明體", 0, 0, 300, 224, kModalStyle, 0, kSeleStkItems},
    {IDD_SELE_STK_BLK, "板塊", 9, "細明體", 0, 0, 300, 224, kModalStyle, 0, kSeleStkBlkItems},
    {IDD_SELE_STK_BLKS, "選擇板塊", 9, "細明體", 0, 0, 326, 224, kModalStyle, 0, kSeleStkBlksItems},
    {IDD_SET_STKS, "設定股票", 9, "細明體", 0, 0, 462, 224, kModalStyle, 0, kSetStksItems},
    {IDD_STATUS_INFO, "提示訊息", 9, "細明體", 0, 0, 209, 135,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | DS_SETFONT, 0, kStatusInfoItems},
    {IDD_SAVE_CHART, "存檔圖形設定", 9, "細明體", 0, 0, 252, 121, kModalStyle, 0, kSaveChartItems},
    {IDD_FNC_INSERT, "插入函數", 9, "細明體", 0, 0, 360, 234, kModalStyle, 0, kFncInsertItems},
    {IDD_INDI_ENTER, "指標買入信號", 9, "細明體", 0, 0, 296, 116, kModalStyle, 0, kIndiEnterItems},
    {IDD_INDI_REFRESH, "自設指標自動更新設定", 10, "細明體", 0, 0, 146, 49, kModalStyle, 0, kIndiRefreshItems},
    {IDD_STOP_SET, "交易系統止損平倉條件", 9, "細明體", 0, 0, 262, 104, kModalStyle, 0, kStopSetItems},
    {IDD_SETUP_CALC_MC, "成本分佈設定", 9, "細明體", 0, 0, 236, 147, kModalStyle, 0, kCalcMcItems},
    {IDD_SET_INDI_PARAMS, "調整指標參數", 9, "細明體", 0, 0, 234, 145, kModalStyle, 0, kSetIndiParamsItems},
    {IDD_SELE_FML, "選擇指標", 9, "細明體", 0, 0, 341, 217, kModalStyle, 0, kSeleFmlItems},
    {IDD_PARAM_PANEL, nullptr, 9, "細明體", 0, 0, 200, 120, WS_CHILD | WS_VSCROLL | DS_SETFONT | DS_CONTROL, 0,
     kParamPanelItems},
    {IDD_LIST_COLUMN, "列表欄目管理", 9, "細明體", 0, 0, 224, 163, kModalStyle, 0, kListColumnItems},
    {IDD_CALC_WAIT, "正在計算,請稍等...", 9, "細明體", 0, 0, 101, 19, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 0,
     kCalcWaitItems},
    {IDD_RECALL_HIS, "歷史回憶", 9, "細明體", 0, 0, 191, 146, kModalStyle, 0, kRecallHisItems},
});

}  // namespace

std::span<const tagDIALOG_RES> GetProgramDialogs()
{
    static const std::vector<tagDIALOG_RES> all = [] {
        std::vector<tagDIALOG_RES> dialogs(kDialogs.begin(), kDialogs.end());
        const std::span<const tagDIALOG_RES> options = GetOptionDialogs();
        dialogs.insert(dialogs.end(), options.begin(), options.end());
        return dialogs;
    }();
    return all;
}
