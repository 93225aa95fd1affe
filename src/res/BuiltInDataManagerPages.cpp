// The templates of the data manager's sheet pages (code table, clean, import, export) and of the
// text layout dialog the import and export pages open.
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

// Lays out four property pages and two modal dialogs as constant tables, which GetDataManagerPages
// returns as one span. The clean, import and export pages reuse the same ids for kinds, date
// pickers, run button, progress bar and status line, so a control must be looked up inside its own
// page window, not by id alone. Import and export also share their left-hand lists through a
// macro, and the text layout dialog builds its grid of combo boxes with another. Item order sets
// both tab order and radio groups. Page templates are disabled children without WS_VISIBLE, since
// a property sheet enables and shows them itself.
constexpr DWORD kPage = WS_CHILD | WS_DISABLED | DS_SETFONT;
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
// Because BS_PUSHBUTTON is 0, adding BS_DEFPUSHBUTTON to this gives a default button. That works
// for this constant alone: the other BS_ kinds are numbers, so kCheck with BS_GROUPBOX would give
// 3 | 7 = 7, a group box.
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kCheck = kVisTab | BS_AUTOCHECKBOX;
constexpr DWORD kPicker = kVisTab | DTS_SHORTDATEFORMAT;
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
// Read-only text can still be selected and copied. With neither ES_AUTOHSCROLL nor WS_HSCROLL long
// lines wrap at the box edge, and line breaks must be CR LF pairs to show. ES_WANTRETURN is
// absent, so Enter goes to the dialog's default button.
constexpr DWORD kShowText = kVisTab | WS_BORDER | ES_MULTILINE | ES_READONLY | WS_VSCROLL | ES_AUTOVSCROLL;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
// Hiding the header does not remove the need for a column: in report view nothing is drawn until
// one has been inserted. Several rows can be selected unless LVS_SINGLESEL is added, as the kinds
// and formats lists do.
constexpr DWORD kOneColumn = kVisTab | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS;

// The list has no LVS_SINGLESEL, so the edit and remove commands can arrive with several rows
// selected, or with none.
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

// The cleaning choices are separate check boxes, so any mix of them can be ticked, including none.
// IDC_CLEAN_PRICE gives the limit for IDC_CLEAN_ABOVE, and the two pickers give the range for
// IDC_CLEAN_SPAN; the template does not link them, so they stay enabled whatever is ticked. Unlike
// on the import and export pages, the run button is not a default button here.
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

// Kind, format and checklist on the left, as on the clean page.
#define DATA_PAGE_LISTS(formatLabel, targetsId)                                                      \
    {WC_STATIC, IDC_STATIC, "數據類型：", 7, 7, 60, 8, kLabel, 0},                                 \
    {WC_LISTVIEW, IDC_DATA_KINDS, nullptr, 7, 17, 74, 52, kOneColumn | LVS_SINGLESEL, 0},           \
    {WC_STATIC, IDC_STATIC, formatLabel, 88, 7, 60, 8, kLabel, 0},                                  \
    {WC_LISTVIEW, IDC_DATA_FORMATS, nullptr, 88, 17, 74, 30, kOneColumn | LVS_SINGLESEL, 0},        \
    {WC_STATIC, IDC_STATIC, "市場或股票", 7, 74, 60, 8, kLabel, 0},                                 \
    {WC_LISTVIEW, targetsId, nullptr, 7, 84, 74, 98, kOneColumn, 0},                                \
    {WC_BUTTON, IDC_DATA_ADD_STKS, "加入個股", 7, 186, 74, 14, kButton, 0}

// The macro expands to seven items and ends without a comma, so the comma after its use is
// required. The three mode radios form a group that ends at the WS_GROUP on the first date picker;
// without that flag the pickers and the buttons after them would belong to the radios' group, and
// arrow keys could leave the radios.
constexpr auto kImportItems = std::to_array<tagDLGITEM_RES>({
    DATA_PAGE_LISTS("數據格式：", IDC_DATA_TARGETS),
    {WC_STATIC, IDC_STATIC, "數據來源：", 88, 54, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_IMPORT_SOURCE, nullptr, 88, 64, 190, 12, kEdit, 0},
    {WC_BUTTON, IDC_DATA_CHOOSE, "選擇", 282, 63, 38, 14, kButton, 0},
    {WC_BUTTON, IDC_IMPORT_OVERWRITE, "覆蓋方式", 88, 84, 70, 10, kRadio | WS_GROUP | WS_TABSTOP, 0},
    {WC_BUTTON, IDC_IMPORT_SUPPLEMENT, "補充方式", 162, 84, 70, 10, kRadio, 0},
    {WC_BUTTON, IDC_IMPORT_SPAN, "時段方式", 236, 84, 70, 10, kRadio, 0},
    {WC_STATIC, IDC_STATIC, "從", 88, 102, 10, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_DATA_FROM, nullptr, 100, 100, 70, 12, kPicker | WS_GROUP, 0},
    {WC_STATIC, IDC_STATIC, "到", 176, 102, 10, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_DATA_TO, nullptr, 188, 100, 70, 12, kPicker, 0},
    {WC_BUTTON, IDC_IMPORT_TO_QUOTES, "日線生成行情報價", 88, 124, 90, 14, kButton, 0},
    {WC_BUTTON, IDC_DATA_TEXT_FORMAT, "文字格式設定", 182, 124, 70, 14, kButton, 0},
    {WC_BUTTON, IDC_DATA_RUN, "執行匯入", 264, 166, 56, 14, kButton | BS_DEFPUSHBUTTON, 0},
    {PROGRESS_CLASS, IDC_DATA_PROGRESS, nullptr, 88, 168, 170, 10, WS_VISIBLE | WS_BORDER, 0},
    {WC_STATIC, IDC_DATA_STATUS, "請選擇匯入數據類型、格式、檔案或目錄", 88, 188, 232, 8, kLabel, 0},
});

// Passes IDC_EXPORT_TARGETS to the macro where the import page passes IDC_DATA_TARGETS, so code
// written for both pages cannot use one id for the target list. IDC_EXPORT_SPLIT has no WS_VISIBLE
// and is not seen at first. The radios for all data or a date span are closed off by the WS_GROUP
// on the first picker.
constexpr auto kExportItems = std::to_array<tagDLGITEM_RES>({
    DATA_PAGE_LISTS("匯出格式：", IDC_EXPORT_TARGETS),
    {WC_BUTTON, IDC_EXPORT_ALL, "所有數據", 170, 17, 70, 10, kRadio | WS_GROUP | WS_TABSTOP, 0},
    {WC_BUTTON, IDC_EXPORT_SPAN, "指定時段", 170, 31, 70, 10, kRadio, 0},
    {WC_STATIC, IDC_STATIC, "從", 88, 56, 10, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_DATA_FROM, nullptr, 100, 54, 70, 12, kPicker | WS_GROUP, 0},
    {WC_STATIC, IDC_STATIC, "到", 176, 56, 10, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_DATA_TO, nullptr, 188, 54, 70, 12, kPicker, 0},
    {WC_STATIC, IDC_STATIC, "匯出檔案：", 88, 74, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_EXPORT_PATH, nullptr, 88, 84, 190, 12, kEdit, 0},
    {WC_BUTTON, IDC_DATA_CHOOSE, "選擇", 282, 83, 38, 14, kButton, 0},
    {WC_BUTTON, IDC_EXPORT_SPLIT, "進行還權處理", 170, 104, 70, 10, WS_TABSTOP | BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDC_EXPORT_APPEND, "追加方式", 88, 104, 70, 10, kCheck, 0},
    {WC_BUTTON, IDC_DATA_TEXT_FORMAT, "文字格式設定", 182, 124, 70, 14, kButton, 0},
    {WC_BUTTON, IDC_DATA_RUN, "執行匯出", 264, 166, 56, 14, kButton | BS_DEFPUSHBUTTON, 0},
    {PROGRESS_CLASS, IDC_DATA_PROGRESS, nullptr, 88, 168, 170, 10, WS_VISIBLE | WS_BORDER, 0},
    {WC_STATIC, IDC_DATA_STATUS, "請選擇匯出數據類型、格式、檔案或目錄", 88, 188, 232, 8, kLabel, 0},
});

#undef DATA_PAGE_LISTS

// Places field n in a grid of six columns, using the remainder for the column and integer division
// for the row. For n = 7 that is column 1, row 1, so x = 14 + 56 = 70 and y = 19 + 18 = 37. Ids
// follow n, so IDC_TXT_FIELD_FIRST and the eleven ids after it must stay free for these boxes.
// Each box starts disabled.
#define TXT_FIELD(n) {WC_COMBOBOX, IDC_TXT_FIELD_FIRST + (n), nullptr, 14 + ((n) % 6) * 56, 19 + ((n) / 6) * 18, 52, 150, kDropList | WS_DISABLED, 0}

// Twelve fields fill two rows inside the group box, whose bottom is at 57; a third row would start
// at 19 + 36 = 55 and run over the controls below. ES_NUMBER restricts the characters typed, not
// the range, so the count box can hold 99 although there are twelve field boxes, or be empty.
constexpr auto kTxtFormatItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "各欄目數據域", 7, 7, 346, 50, WS_VISIBLE | BS_GROUPBOX, 0},
    TXT_FIELD(0), TXT_FIELD(1), TXT_FIELD(2), TXT_FIELD(3), TXT_FIELD(4), TXT_FIELD(5),
    TXT_FIELD(6), TXT_FIELD(7), TXT_FIELD(8), TXT_FIELD(9), TXT_FIELD(10), TXT_FIELD(11),
    {WC_STATIC, IDC_STATIC, "欄目數量", 7, 66, 36, 8, kLabel, 0},
    {WC_EDIT, IDC_TXT_FIELD_COUNT, nullptr, 45, 64, 24, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "跳過檔案頭", 80, 66, 44, 8, kLabel, 0},
    {WC_EDIT, IDC_TXT_SKIP_LINES, nullptr, 126, 64, 24, 12, kEdit | ES_NUMBER, 0},
    {WC_STATIC, IDC_STATIC, "行", 154, 66, 10, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "檔名後置", 172, 66, 36, 8, kLabel, 0},
    {WC_EDIT, IDC_TXT_FILE_EXT, nullptr, 210, 64, 32, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "(例如: TXT、CSV等)", 246, 66, 100, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "數據分割符", 7, 84, 44, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TXT_SEPARATOR, nullptr, 53, 82, 70, 100, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "日期格式", 132, 84, 36, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_TXT_DATE_FORMAT, nullptr, 170, 82, 100, 100, kDropList, 0},
    {WC_BUTTON, IDC_TXT_MULTI_STK, "單檔案多股票格式", 7, 100, 90, 10, kCheck, 0},
    {WC_BUTTON, IDC_TXT_STK_NAME, "股票代碼+股票名稱", 102, 100, 90, 10, kCheck, 0},
    {WC_BUTTON, IDC_TXT_MARKET_LABEL, "市場前置代碼", 197, 100, 80, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "數據檔案樣板", 7, 116, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_TXT_SAMPLE, nullptr, 7, 126, 346, 44, kShowText, 0},
    {WC_STATIC, IDC_STATIC, "預覽數據檔案", 7, 176, 60, 8, kLabel, 0},
    {WC_BUTTON, IDC_TXT_VIEW_FILE, "檢視數據檔案", 283, 173, 70, 14, kButton, 0},
    {WC_EDIT, IDC_TXT_PREVIEW, nullptr, 7, 190, 346, 44, kShowText, 0},
    {WC_BUTTON, IDOK, "確定", 241, 242, 54, 14, kButton | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 299, 242, 54, 14, kButton, 0},
});

#undef TXT_FIELD

// SS_NOPREFIX keeps an ampersand in the summary as it is; without it the character would vanish
// and underline the next one. OK is the default button, and Esc still sends IDCANCEL although no
// button has that id.
constexpr auto kImportRefusalsItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_IMPORT_REFUSED_SUMMARY, nullptr, 7, 7, 306, 8, kLabel | SS_NOPREFIX, 0},
    {WC_EDIT, IDC_IMPORT_REFUSED_LIST, nullptr, 7, 19, 306, 150, kShowText, 0},
    {WC_BUTTON, IDC_IMPORT_REFUSED_COPY, "複製", 199, 175, 54, 14, kButton, 0},
    {WC_BUTTON, IDOK, "確定", 259, 175, 54, 14, kButton | BS_DEFPUSHBUTTON, 0},
});

// The four pages share the size 327 by 207, which leaves a margin of 7 around controls that reach
// 320 and 200, so a change to one page's size should be made to all. A property sheet takes the
// tab text from the caption here unless told otherwise. The last two rows use kModal and have
// sizes of their own.
constexpr auto kDataManagerPages = std::to_array<tagDIALOG_RES>({
    {IDD_PAGE_LABEL, "代碼對照", 9, "細明體", 0, 0, 327, 207, kPage, 0, kLabelItems},
    {IDD_PAGE_DATA_CLEAN, "清理", 9, "細明體", 0, 0, 327, 207, kPage, 0, kCleanItems},
    {IDD_PAGE_DATA_IMPORT, "匯入", 9, "細明體", 0, 0, 327, 207, kPage, 0, kImportItems},
    {IDD_PAGE_DATA_EXPORT, "匯出", 9, "細明體", 0, 0, 327, 207, kPage, 0, kExportItems},
    {IDD_TXT_DATA_FORMAT, "數據文字格式", 9, "細明體", 0, 0, 360, 263, kModal, 0, kTxtFormatItems},
    {IDD_IMPORT_REFUSALS, "匯入結果", 9, "細明體", 0, 0, 320, 196, kModal, 0, kImportRefusalsItems},
});

}  // namespace

// Returns a view of the static table, not a copy, so it can be kept for the whole run.
std::span<const tagDIALOG_RES> GetDataManagerPages()
{
    return kDataManagerPages;
}
