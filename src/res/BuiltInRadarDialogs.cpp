// The templates of the movement radar's windows and the alert manager.
#include <array>

#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/AlertRes.h"
#include "res/ProgramResources.h"
#include "res/RadarRes.h"

namespace {

constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
constexpr DWORD kCheck = kVisTab | BS_AUTOCHECKBOX;
constexpr DWORD kRadio = kVisTab | BS_AUTORADIOBUTTON;
constexpr DWORD kList = kVisTab | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS;
constexpr DWORD kTrackList = kList | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | LVS_SINGLESEL;
constexpr DWORD kResizable = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | DS_SETFONT;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

constexpr auto kRadarItems = std::to_array<tagDLGITEM_RES>({
    {WC_LISTVIEW, IDC_RADAR_LIST, nullptr, 0, 0, 200, 110, kList, 0},
});

constexpr auto kRadarListItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_RADAR_TRACK_TITLE_FIRST, nullptr, 2, 2, 150, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_RADAR_TRACK_FIRST, nullptr, 2, 12, 150, 130, kTrackList, 0},
    {WC_STATIC, IDC_RADAR_TRACK_TITLE_FIRST + 1, nullptr, 162, 2, 150, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_RADAR_TRACK_FIRST + 1, nullptr, 162, 12, 150, 130, kTrackList, 0},
    {WC_STATIC, IDC_RADAR_TRACK_TITLE_FIRST + 2, nullptr, 322, 2, 150, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_RADAR_TRACK_FIRST + 2, nullptr, 322, 12, 150, 130, kTrackList, 0},
    {WC_STATIC, IDC_RADAR_TRACK_TITLE_FIRST + 3, nullptr, 2, 150, 150, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_RADAR_TRACK_FIRST + 3, nullptr, 2, 160, 150, 130, kTrackList, 0},
    {WC_STATIC, IDC_RADAR_TRACK_TITLE_FIRST + 4, nullptr, 162, 150, 150, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_RADAR_TRACK_FIRST + 4, nullptr, 162, 160, 150, 130, kTrackList, 0},
    {WC_STATIC, IDC_RADAR_TRACK_TITLE_FIRST + 5, nullptr, 322, 150, 150, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_RADAR_TRACK_FIRST + 5, nullptr, 322, 160, 150, 130, kTrackList, 0},
});

constexpr int K(int kind) { return IDC_RADAR_OPT_KIND_FIRST + kind; }

constexpr auto kRadarOptionItems = std::to_array<tagDLGITEM_RES>({
    {WC_TABCONTROL, IDC_RADAR_OPT_TAB, nullptr, 4, 4, 422, 14, kVisTab, 0},
    {WC_BUTTON, K(0), "火箭發射", 10, 24, 60, 10, kCheck, 0},
    {WC_BUTTON, K(5), "高台跳水", 74, 24, 60, 10, kCheck, 0},
    {WC_BUTTON, IDC_RADAR_OPT_SPEED, "漲速絕對值>=", 10, 38, 62, 10, kRadio | WS_GROUP, 0},
    {WC_EDIT, IDC_RADAR_OPT_RISE_SPEED, nullptr, 74, 37, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 106, 39, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_RADAR_OPT_TRADE, "單筆漲跌比率:", 126, 38, 64, 10, kRadio, 0},
    {WC_EDIT, IDC_RADAR_OPT_TRADE_CHANGE, nullptr, 192, 37, 30, 12, kEdit | WS_GROUP, 0},
    {WC_STATIC, IDC_STATIC, "%", 224, 39, 10, 8, kLabel, 0},
    {WC_BUTTON, K(1), "大筆主買", 10, 54, 50, 10, kCheck | WS_GROUP, 0},
    {WC_BUTTON, K(6), "大筆主賣", 62, 54, 50, 10, kCheck, 0},
    {WC_BUTTON, IDC_RADAR_OPT_VOL_LOTS, "按張數", 114, 54, 36, 10, kRadio | WS_GROUP, 0},
    {WC_EDIT, IDC_RADAR_OPT_BIG_VOL_LOTS, nullptr, 152, 53, 40, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "張", 194, 55, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_RADAR_OPT_VOL_RATIO, "按流通盤", 206, 54, 42, 10, kRadio, 0},
    {WC_EDIT, IDC_RADAR_OPT_BIG_VOL_RATIO, nullptr, 250, 53, 24, 12, kEdit | WS_GROUP, 0},
    {WC_STATIC, IDC_STATIC, "%", 276, 55, 10, 8, kLabel, 0},
    {WC_BUTTON, K(2), "有大買盤", 10, 70, 50, 10, kCheck | WS_GROUP, 0},
    {WC_BUTTON, K(7), "有大賣盤", 62, 70, 50, 10, kCheck, 0},
    {WC_BUTTON, IDC_RADAR_OPT_ORDER_LOTS, "按張數", 114, 70, 36, 10, kRadio | WS_GROUP, 0},
    {WC_EDIT, IDC_RADAR_OPT_BIG_ORDER_LOTS, nullptr, 152, 69, 40, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "張", 194, 71, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_RADAR_OPT_ORDER_RATIO, "按流通盤", 206, 70, 42, 10, kRadio, 0},
    {WC_EDIT, IDC_RADAR_OPT_BIG_ORDER_RATIO, nullptr, 250, 69, 24, 12, kEdit | WS_GROUP, 0},
    {WC_STATIC, IDC_STATIC, "%", 276, 71, 10, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "大買賣盤報警須現張>=", 22, 87, 90, 8, kLabel, 0},
    {WC_EDIT, IDC_RADAR_OPT_ORDER_MIN_VOL, nullptr, 114, 85, 40, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "張", 156, 87, 10, 8, kLabel, 0},
    {WC_BUTTON, K(3), "封漲停板", 10, 102, 50, 10, kCheck, 0},
    {WC_BUTTON, K(4), "漲停開啟", 62, 102, 50, 10, kCheck, 0},
    {WC_BUTTON, K(8), "封跌停板", 114, 102, 50, 10, kCheck, 0},
    {WC_BUTTON, K(9), "跌停開啟", 166, 102, 50, 10, kCheck, 0},
    {WC_BUTTON, K(10), "巨額成交", 10, 118, 50, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "單筆門限值:", 62, 119, 50, 8, kLabel, 0},
    {WC_EDIT, IDC_RADAR_OPT_BIG_AMOUNT, nullptr, 114, 117, 40, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "萬元", 156, 119, 20, 8, kLabel, 0},
    {WC_BUTTON, K(11), "大幅放量", 10, 134, 50, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "現張>=", 62, 135, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_RADAR_OPT_SURGE_MIN_VOL, nullptr, 94, 133, 40, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "且量比>=", 138, 135, 36, 8, kLabel, 0},
    {WC_EDIT, IDC_RADAR_OPT_VOL_RATIO_MIN, nullptr, 176, 133, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "倍", 208, 135, 10, 8, kLabel, 0},
    {WC_BUTTON, K(12), "創當日新高", 10, 150, 50, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "現張>=", 62, 151, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_RADAR_OPT_HIGH_MIN_VOL, nullptr, 94, 149, 40, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "且量比>=", 138, 151, 36, 8, kLabel, 0},
    {WC_EDIT, IDC_RADAR_OPT_HIGH_VOL_RATIO, nullptr, 176, 149, 30, 12, kEdit, 0},
    {WC_BUTTON, K(13), "創當日新低", 10, 166, 50, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "現張>=", 62, 167, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_RADAR_OPT_LOW_MIN_VOL, nullptr, 94, 165, 40, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "且量比>=", 138, 167, 36, 8, kLabel, 0},
    {WC_EDIT, IDC_RADAR_OPT_LOW_VOL_RATIO, nullptr, 176, 165, 30, 12, kEdit, 0},
    {WC_BUTTON, K(14), "低開長陽", 10, 182, 50, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "低開", 62, 183, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_RADAR_OPT_LOW_OPEN_GAP, nullptr, 84, 181, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "%且上漲", 116, 183, 34, 8, kLabel, 0},
    {WC_EDIT, IDC_RADAR_OPT_LOW_OPEN_RISE, nullptr, 152, 181, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 184, 183, 10, 8, kLabel, 0},
    {WC_BUTTON, K(15), "高開長陰", 10, 198, 50, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "高開", 62, 199, 20, 8, kLabel, 0},
    {WC_EDIT, IDC_RADAR_OPT_HIGH_OPEN_GAP, nullptr, 84, 197, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "%且下跌", 116, 199, 34, 8, kLabel, 0},
    {WC_EDIT, IDC_RADAR_OPT_HIGH_OPEN_FALL, nullptr, 152, 197, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 184, 199, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_RADAR_OPT_AUTORUN, "開機自啟動", 10, 216, 60, 10, kCheck, 0},
    {WC_BUTTON, IDC_RADAR_OPT_POPUP, "觸發彈出報警視窗", 74, 216, 90, 10, kCheck, 0},
    {WC_STATIC, IDC_RADAR_OPT_NOTE, "火眼監盤僅監控自選股", 170, 217, 110, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "監控板塊:", 290, 24, 60, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_RADAR_OPT_BLOCKS, nullptr, 290, 34, 134, 160,
     kVisTab | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0},
    {WC_STATIC, IDC_STATIC, "快速定位板塊", 290, 200, 60, 8, kLabel, 0},
    {WC_EDIT, IDC_RADAR_OPT_FIND, nullptr, 290, 210, 84, 12, kEdit, 0},
    {WC_BUTTON, IDC_RADAR_OPT_NEXT, "下一個", 378, 209, 46, 14, kButton, 0},
    {WC_BUTTON, IDC_RADAR_OPT_START, "啟動雷達", 10, 234, 60, 14, kButton, 0},
    {WC_BUTTON, IDOK, "存檔雷達設定", 290, 234, 70, 14, kButton | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 364, 234, 60, 14, kButton, 0},
});

constexpr auto kRadarAnaItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC,
     "個股異動報警次數  (點擊表頭排序, 雙擊記錄檢視圖形. 若在[異動雷達]中移除當日以前的數據後則只統計當日異動)",
     4, 4, 420, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_RADAR_ANA_STATS, nullptr, 4, 14, 484, 110, kList | LVS_SINGLESEL, 0},
    {WC_STATIC, IDC_STATIC, "異動類型", 4, 132, 34, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_RADAR_ANA_KIND, nullptr, 40, 130, 80, 200, kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL, 0},
    {WC_STATIC, IDC_STATIC, "(點擊表頭排序)", 124, 132, 60, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_RADAR_ANA_HITS, nullptr, 4, 146, 240, 96, kList, 0},
    {WC_STATIC, IDC_STATIC, "領漲分類板塊  (雙擊檢視報價表)", 250, 146, 238, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_RADAR_ANA_BLOCKS, nullptr, 250, 156, 238, 86, kList | LVS_SINGLESEL | LVS_NOSORTHEADER, 0},
    {WC_BUTTON, IDC_RADAR_ANA_REFRESH, "更新", 330, 128, 46, 14, kButton, 0},
    {WC_BUTTON, IDC_RADAR_ANA_COPY, "複製", 380, 128, 46, 14, kButton, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 430, 128, 46, 14, kButton, 0},
});

constexpr DWORD kDropList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;

constexpr auto kStarRadarItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "縱", 2, 4, 8, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_STAR_Y_MEASURE, nullptr, 11, 2, 44, 200, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "橫", 58, 4, 8, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_STAR_X_MEASURE, nullptr, 67, 2, 44, 200, kDropList, 0},
    {WC_STATIC, IDC_STAR_Y_READOUT, "TEXT2", 114, 4, 30, 8, kLabel, 0},
    {WC_STATIC, IDC_STAR_X_READOUT, "TEXT1", 146, 4, 30, 8, kLabel, 0},
    {WC_BUTTON, IDC_STAR_LABEL_MARKED, "標注股名", 178, 3, 42, 10, kCheck, 0},
    {WC_BUTTON, IDC_STAR_CURRENT_LIST, "當前列表", 222, 3, 42, 10, kCheck, 0},
    {WC_COMBOBOX, IDC_STAR_BLOCK, nullptr, 266, 2, 60, 200, kDropList, 0},
    {WC_COMBOBOX, IDC_STAR_MARK_BLOCK, nullptr, 328, 2, 60, 200, kDropList, 0},
    {WC_BUTTON, IDC_STAR_RECALL_PREV, "<", 390, 2, 14, 12, kButton, 0},
    {WC_BUTTON, IDC_STAR_RECALL_NEXT, ">", 405, 2, 14, 12, kButton, 0},
    {WC_BUTTON, IDC_STAR_ZOOM_RESET, "1:1", 420, 2, 14, 12, kButton, 0},
    {WC_BUTTON, IDC_STAR_LINE_MODE, "/", 435, 2, 14, 12, kVisTab | BS_AUTOCHECKBOX | BS_PUSHLIKE, 0},
    {"RADAR_CHART_CTRL", IDC_STAR_CHART, nullptr, 0, 16, 452, 250, WS_VISIBLE, 0},
});

constexpr DWORD kReportList = kVisTab | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS;

// The buttons that stay with the fired alerts along the top; the condition pane's own below
// its list, above the fired alerts.
constexpr auto kAlertManageItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_ALERT_START_STOP, "啟動預警", 4, 3, 44, 13, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDC_ALERT_ANALYSIS, "預警分析", 52, 3, 44, 13, kButton, 0},
    {WC_BUTTON, IDC_ALERT_SHOW_HIDE, "隱藏條件", 100, 3, 44, 13, kButton, 0},
    {WC_BUTTON, IDC_ALERT_AUTO_START, "啟動時自動啟動預警", 150, 5, 86, 10, kCheck, 0},
    {WC_STATIC, IDC_ALERT_COUNT, "共有%d個預警", 238, 6, 42, 8, kLabel, 0},
    {WC_BUTTON, IDC_ALERT_CLOSE, "關閉視窗", 282, 3, 44, 13, kButton, 0},
    {WC_LISTVIEW, IDC_ALERT_CONDITIONS, nullptr, 4, 19, 322, 90, kReportList, 0},
    {WC_BUTTON, IDC_ALERT_ADD, "新增條件", 4, 111, 44, 11, kButton, 0},
    {WC_BUTTON, IDC_ALERT_MODIFY, "修改條件", 52, 111, 44, 11, kButton, 0},
    {WC_BUTTON, IDC_ALERT_REMOVE, "移除條件", 100, 111, 44, 11, kButton, 0},
    {WC_BUTTON, IDC_ALERT_CONTINUOUS, "不間斷", 150, 112, 40, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "請定期清理報警記錄, 以免影響系統性能.", 194, 113, 132, 8, kLabel, 0},
    {WC_LISTVIEW, IDC_ALERT_RECORDS, nullptr, 0, 124, 330, 147, kReportList, 0},
});

constexpr DWORD kDate = kVisTab | DTS_SHORTDATEFORMAT;
constexpr DWORD kTime = kVisTab | DTS_TIMEFORMAT;
constexpr DWORD kFormulaTree = kVisTab | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

constexpr auto kAlertEditItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "預警名稱", 6, 8, 36, 8, kLabel, 0},
    {WC_EDIT, IDC_ALERT_EDIT_NAME, nullptr, 44, 6, 120, 12, kEdit, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_DISABLED, "不啟用該預警條件", 172, 7, 80, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "預警條件", 6, 24, 36, 8, kLabel, 0},
    {WC_TREEVIEW, IDC_ALERT_EDIT_TREE, nullptr, 6, 34, 130, 130, kFormulaTree, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_USAGE, "用法註釋", 6, 168, 44, 13, kButton, 0},
    {WC_STATIC, IDC_ALERT_EDIT_PERIOD_LABEL, "計算週期", 58, 170, 34, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_ALERT_EDIT_PERIOD, nullptr, 94, 168, 42, 120, kDropList, 0},
    {WC_STATIC, IDC_ALERT_EDIT_PARAMS, nullptr, 142, 34, 128, 68, SS_LEFT | WS_BORDER, 0},
    {WC_BUTTON, IDC_STATIC, "監控股票", 276, 24, 108, 158, BS_GROUPBOX | WS_VISIBLE, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_ADD, "加入", 282, 36, 30, 13, kButton, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_REMOVE, "移除", 315, 36, 30, 13, kButton, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_CLEAR, "清空", 348, 36, 30, 13, kButton, 0},
    {WC_LISTVIEW, IDC_ALERT_EDIT_STOCKS, nullptr, 282, 52, 96, 96,
     kVisTab | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_FOLLOW_BLOCK, "監控板塊", 282, 152, 42, 10, kCheck, 0},
    {WC_COMBOBOX, IDC_ALERT_EDIT_BLOCK, nullptr, 282, 164, 96, 150, kDropList, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_POPUP, "彈出預警框", 142, 108, 60, 10, kCheck, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_REPEAT, "預警後保持監控", 142, 120, 70, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "(不滿足後到再次滿足條件)", 152, 131, 118, 8, kLabel, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_OUTPUT, "輸出到板塊", 142, 144, 52, 10, kCheck, 0},
    {WC_COMBOBOX, IDC_ALERT_EDIT_OUTPUT_BLOCK, nullptr, 196, 142, 74, 150, kDropList, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_TIME_WINDOW, "時段啟用", 142, 160, 44, 10, kCheck, 0},
    {DATETIMEPICK_CLASS, IDC_ALERT_EDIT_START, nullptr, 188, 158, 40, 13, kTime, 0},
    {DATETIMEPICK_CLASS, IDC_ALERT_EDIT_END, nullptr, 230, 158, 40, 13, kTime, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_SOUND, "發出聲音(可指定播放WAVE檔案)", 6, 188, 120, 10, kCheck, 0},
    {WC_EDIT, IDC_ALERT_EDIT_SOUND_FILE, nullptr, 128, 186, 124, 12, kEdit, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_SOUND_PICK, " ...", 254, 186, 16, 12, kButton, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_CONTINUOUS, "不間斷(無論有無新行情都定時計算)", 6, 204, 140, 10, kCheck, 0},
    {WC_STATIC, IDC_STATIC, "(須在預警管理中設定不間斷才有效)", 148, 205, 130, 8, kLabel, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_LOG, "報警輸出到文字檔案", 6, 218, 90, 10, BS_AUTOCHECKBOX, 0},
    {WC_BUTTON, IDOK, "確定", 282, 200, 46, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 334, 200, 46, 14, kButton, 0},
});

constexpr auto kAlertLineItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_ALERT_EDIT_OUTPUT, "輸出到板塊", 8, 9, 52, 10, kCheck, 0},
    {WC_COMBOBOX, IDC_ALERT_EDIT_OUTPUT_BLOCK, nullptr, 64, 7, 90, 150, kDropList, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_REPEAT, "預警後保持監控", 8, 25, 80, 10, kCheck, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_POPUP, "彈出預警框", 8, 39, 80, 10, kCheck, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_SOUND, "發出聲音(可指定播放WAVE檔案)", 8, 53, 130, 10, kCheck, 0},
    {WC_EDIT, IDC_ALERT_EDIT_SOUND_FILE, nullptr, 8, 67, 120, 12, kEdit, 0},
    {WC_BUTTON, IDC_ALERT_EDIT_SOUND_PICK, "選擇", 132, 66, 30, 13, kButton, 0},
    {WC_BUTTON, IDOK, "確定", 60, 88, 46, 14, kVisTab | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 114, 88, 46, 14, kButton, 0},
});

constexpr auto kAlertFilterItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "預警條件", 4, 6, 34, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_ALERT_FILTER_CONDITION, nullptr, 40, 4, 70, 150, kDropList, 0},
    {WC_STATIC, IDC_STATIC, "預警股票", 114, 6, 34, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_ALERT_FILTER_STOCK, nullptr, 150, 4, 70, 150, kDropList | CBS_SORT, 0},
    {WC_STATIC, IDC_STATIC, "開始時間", 4, 22, 34, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_ALERT_FILTER_START, nullptr, 40, 20, 70, 13, kDate, 0},
    {WC_STATIC, IDC_STATIC, "結束時間", 114, 22, 34, 8, kLabel, 0},
    {DATETIMEPICK_CLASS, IDC_ALERT_FILTER_END, nullptr, 150, 20, 70, 13, kDate, 0},
    {WC_STATIC, IDC_ALERT_FILTER_COUNT, nullptr, 226, 22, 50, 8, kLabel, 0},
    {WC_BUTTON, IDC_ALERT_FILTER_ANALYSE, "分析", 280, 4, 34, 13, kButton, 0},
    {WC_BUTTON, IDC_ALERT_FILTER_COPY, "複製", 318, 4, 34, 13, kButton, 0},
    {WC_BUTTON, IDCANCEL, "關閉", 356, 4, 34, 13, kButton, 0},
    {WC_LISTVIEW, IDC_ALERT_FILTER_RECORDS, nullptr, 0, 38, 394, 181, kReportList, 0},
});

constexpr auto kRadarDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_ALERT_MANAGE, "預警管理", 9, "細明體", 0, 0, 330, 271, kResizable | WS_MAXIMIZEBOX | DS_CENTER, 0,
     kAlertManageItems},
    {IDD_ALERT_EDIT, "預警條件設定", 9, "細明體", 0, 0, 390, 232, kModal | DS_CENTER, 0, kAlertEditItems},
    {IDD_ALERT_LINE, "趨勢線預警設定", 9, "細明體", 0, 0, 170, 108, kModal | DS_CENTER, 0, kAlertLineItems},
    {IDD_ALERT_FILTER, "預警分析", 9, "細明體", 0, 0, 394, 219, kResizable | DS_CENTER, 0, kAlertFilterItems},
    {IDD_RADAR, "異動雷達", 9, "細明體", 0, 0, 200, 110, kResizable, 0, kRadarItems},
    {IDD_RADAR_LIST, "強弱跟蹤", 9, "細明體", 0, 0, 474, 292, kResizable | WS_MAXIMIZEBOX, 0, kRadarListItems},
    {IDD_RADAR_OPTION, "雷達設定", 9, "細明體", 0, 0, 430, 254, kModal, 0, kRadarOptionItems},
    {IDD_RADAR_ANA, "異動分析", 9, "細明體", 0, 0, 492, 246, kResizable | WS_MAXIMIZEBOX, 0, kRadarAnaItems},
    {IDD_STAR_RADAR, "太陽風暴", 9, "細明體", 0, 0, 452, 266, kResizable | WS_MAXIMIZEBOX, 0, kStarRadarItems},
});

}  // namespace

std::span<const tagDIALOG_RES> GetRadarDialogs()
{
    return kRadarDialogs;
}
