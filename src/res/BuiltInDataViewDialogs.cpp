// The templates of the stored-record viewer and the chart data window.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/DataViewDialogRes.h"
#include "res/ProgramResources.h"

namespace {

// Controls that leave out WS_VISIBLE start hidden and have to be shown by the window's code.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kValue = WS_VISIBLE | SS_RIGHT;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr int kRowHeight = 10;
// Works out to 2 + 13 * 10 + 2 = 134. The last of the 13 rows starts at 122 and ends at 131, which
// leaves a small gap before the two lunar lines.
constexpr int kLunarTop = 2 + 13 * kRowHeight + 2;

// Expands to two items, a name on the left and its value on the right. Row 3 sits at y = 32 and
// takes the ids NAME_FIRST + 3 and VALUE_FIRST + 3, so each base id needs 13 consecutive ids kept
// free.
#define DVP_ROW(i)                                                                                      \
    {WC_STATIC, IDC_DVP_NAME_FIRST + (i), nullptr, 2, 2 + (i) * kRowHeight, 30, 9, kLabel, 0},          \
    {                                                                                                   \
        WC_STATIC, IDC_DVP_VALUE_FIRST + (i), nullptr, 32, 2 + (i) * kRowHeight, 72, 9, kValue, 0       \
    }

// The texts are null, so the window fills them by id at run time. A row added here also needs the
// 13 in kLunarTop raised, or it would run into the lunar lines.
constexpr auto kDataViewPopItems = std::to_array<tagDLGITEM_RES>({
    DVP_ROW(0), DVP_ROW(1), DVP_ROW(2), DVP_ROW(3), DVP_ROW(4), DVP_ROW(5), DVP_ROW(6),
    DVP_ROW(7), DVP_ROW(8), DVP_ROW(9), DVP_ROW(10), DVP_ROW(11), DVP_ROW(12),
    {WC_STATIC, IDC_DVP_LUNAR_DATE, nullptr, 2, kLunarTop, 102, 9, kLabel, 0},
    {WC_STATIC, IDC_DVP_LUNAR_PILLARS, nullptr, 2, kLunarTop + kRowHeight, 102, 9, kLabel, 0},
});

#undef DVP_ROW

// The edit and save buttons lack WS_VISIBLE and so start hidden. The list keeps no rows itself
// because of LVS_OWNERDATA: its owner sets the count and supplies the text on request.
constexpr auto kDataViewerItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "類型", 5, 8, 18, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_DVW_KIND, nullptr, 25, 6, 80, 150, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {WC_BUTTON, IDC_DVW_CHOOSE_STK, "選擇股票", 110, 5, 45, 14, kButton, 0},
    {WC_BUTTON, IDC_DVW_COPY, "複製", 158, 5, 40, 14, kButton, 0},
    {WC_STATIC, IDC_DVW_DATE_LABEL, "時間", 204, 8, 18, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_DVW_DATE, nullptr, 224, 6, 60, 12, kVisTab | DTS_SHORTDATEFORMAT, 0},
    {WC_BUTTON, IDC_DVW_EDIT, "添加/修改", 290, 5, 45, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
    {WC_BUTTON, IDC_DVW_SAVE, "存檔", 338, 5, 40, 14, WS_TABSTOP | BS_PUSHBUTTON, 0},
    {WC_LISTVIEW, IDC_DVW_LIST, nullptr, 0, 24, 400, 226,
     kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0},
});

// There is no WS_SYSMENU here, so the small window's caption has no close box.
constexpr DWORD kPopStyle = WS_POPUP | WS_CAPTION | DS_SETFONT;
constexpr DWORD kViewerStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
                               DS_SETFONT;

// The first height follows the rows: 134 + 2 * 10 + 1 = 155.
constexpr auto kDataViewDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_DATA_VIEW_POP, nullptr, 9, "細明體", 0, 0, 106, kLunarTop + 2 * kRowHeight + 1, kPopStyle,
     WS_EX_TOOLWINDOW, kDataViewPopItems},
    {IDD_DATA_VIEWER, "數據瀏覽器", 9, "細明體", 0, 0, 400, 250, kViewerStyle, 0, kDataViewerItems},
});

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
// GetProgramDialogs appends these rows to its own.
std::span<const tagDIALOG_RES> GetDataViewDialogs()
{
    return kDataViewDialogs;
}
