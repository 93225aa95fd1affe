// The templates of the data manager's sheet pages: the code table and the clean page.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/DataManagerPageRes.h"
#include "res/ProgramResources.h"

namespace {

constexpr DWORD kPage = WS_CHILD | WS_DISABLED | DS_SETFONT;
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kCheck = kVisTab | BS_AUTOCHECKBOX;
constexpr DWORD kPicker = kVisTab | DTS_SHORTDATEFORMAT;
constexpr DWORD kOneColumn = kVisTab | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS;

constexpr auto kLabelItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "選擇市場", 7, 9, 36, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_LABEL_MARKET, nullptr, 46, 7, 110, 150, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {WC_STATIC, IDC_LABEL_COUNT, "", 166, 9, 90, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_LABEL_STKS, nullptr, 7, 24, 250, 176, kVisTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 0},
    {WC_BUTTON, IDC_LABEL_ADD, "新增", 264, 24, 56, 14, kButton, 0},
    {WC_BUTTON, IDC_LABEL_EDIT, "編輯", 264, 42, 56, 14, kButton, 0},
    {WC_BUTTON, IDC_LABEL_REMOVE, "移除", 264, 60, 56, 14, kButton, 0},
    {WC_BUTTON, IDC_LABEL_IMPORT, "匯入代碼", 264, 88, 56, 14, kButton, 0},
    {WC_BUTTON, IDC_LABEL_EXPORT, "輸出代碼", 264, 106, 56, 14, kButton, 0},
});

constexpr auto kCleanItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "數據類型", 7, 7, 60, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_DATA_KINDS, nullptr, 7, 17, 74, 52, kOneColumn | LVS_SINGLESEL, 0},
    {WC_STATIC, IDC_STATIC, "市場或股票", 7, 74, 60, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_DATA_TARGETS, nullptr, 7, 84, 74, 98, kOneColumn, 0},
    {WC_BUTTON, IDC_DATA_ADD_STKS, "加入個股", 7, 186, 74, 14, kButton, 0},
    {WC_BUTTON, IDC_STATIC, "清理方式", 88, 7, 232, 152, WS_VISIBLE | BS_GROUPBOX, 0},
    {WC_BUTTON, IDC_CLEAN_BAD_TIME, "無效時間", 96, 19, 100, 10, kCheck | WS_GROUP, 0},
    {WC_BUTTON, IDC_CLEAN_DISORDER, "時間紊亂錯位", 206, 19, 100, 10, kCheck, 0},
    {WC_BUTTON, IDC_CLEAN_REPEATS, "連續等值", 96, 33, 100, 10, kCheck, 0},
    {WC_BUTTON, IDC_CLEAN_NEG_VOLUME, "成交量為負", 206, 33, 100, 10, kCheck, 0},
    {WC_BUTTON, IDC_CLEAN_NO_PRICE, "價格小於等於0", 96, 47, 100, 10, kCheck, 0},
    {WC_BUTTON, IDC_CLEAN_HIGH_LOW, "最高最低價格紊亂", 206, 47, 100, 10, kCheck, 0},
    {WC_BUTTON, IDC_CLEAN_ZERO_VOLUME, "成交量為零", 96, 61, 100, 10, kCheck, 0},
    {WC_BUTTON, IDC_CLEAN_ABOVE, "價格超過", 206, 61, 48, 10, kCheck, 0},
    {WC_EDIT, IDC_CLEAN_PRICE, nullptr, 256, 60, 50, 12, kVisTab | WS_BORDER | ES_AUTOHSCROLL, 0},
    {WC_BUTTON, IDC_CLEAN_SPAN, "時段", 96, 77, 30, 10, kCheck, 0},
    {DATETIMEPICK_CLASS, IDC_DATA_FROM, nullptr, 130, 76, 70, 12, kPicker, 0},
    {WC_STATIC, IDC_STATIC, "至", 204, 78, 10, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_DATA_TO, nullptr, 216, 76, 70, 12, kPicker, 0},
    {WC_BUTTON, IDC_CLEAN_AMOUNT, "成交總額明顯錯誤則按(中價*成交量)重算", 96, 95, 200, 10, kCheck, 0},
    {WC_BUTTON, IDC_CLEAN_ALL, "移除全部歷史數據", 96, 111, 200, 10, kCheck, 0},
    {WC_BUTTON, IDC_CLEAN_REBUILD, "重建數據檔案(比如用於移除後的物理壓縮)", 96, 127, 200, 10, kCheck, 0},
    {WC_BUTTON, IDC_DATA_RUN, "執行清理", 264, 166, 56, 14, kButton, 0},
    {PROGRESS_CLASS, IDC_DATA_PROGRESS, nullptr, 88, 168, 170, 10, WS_VISIBLE | WS_BORDER, 0},
    {WC_STATIC, IDC_DATA_STATUS, "請選擇數據類型和清理方式", 88, 188, 232, 8, kLabel, 0},
});

constexpr auto kDataManagerPages = std::to_array<tagDIALOG_RES>({
    {IDD_PAGE_LABEL, "代碼對照", 9, "細明體", 0, 0, 327, 207, kPage, 0, kLabelItems},
    {IDD_PAGE_DATA_CLEAN, "清理", 9, "細明體", 0, 0, 327, 207, kPage, 0, kCleanItems},
});

}  // namespace

std::span<const tagDIALOG_RES> GetDataManagerPages()
{
    return kDataManagerPages;
}
