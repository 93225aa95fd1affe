/*
 * Drives the option sheet as a user would, by tabs, controls and the OK and Cancel buttons, and
 * checks what the process-wide settings hold afterwards. A table of controls feeds the main test:
 * for one row at a time it resets the store, takes a snapshot, edits one control, presses OK and
 * compares snapshots. Further tests cover corrected and refused values, Cancel, the change report,
 * colours, mail and cached bars. The fixture loads the globals from a test bed before a test and
 * puts them back after it. Its Run hands the sheet to the test's callback and other dialogs to
 * m_nested, so m_nested has to be set before Run. The look dialog's tests at the end use no
 * fixture and reset the look themselves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "OptionTestSupport.h"
#include "app/GlobalSettings.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/sys/RegistryStore.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/WndStyles.h"
#include "res/OptionSheetRes.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "platform/ui/VisualLook.h"
#include "settings/ColorFontSchemes.h"
#include "settings/CustomizeLookDlg.h"
#include "settings/OptionSecrets.h"
#include "settings/OptionSheet.h"
#include "settings/SystemOptions.h"

namespace {

using settest::RunModal;
using M = tagMULTIDAY_OPTION;

// The values are the tab positions in the sheet, from 0 for kParams: ShowPage compares them with
// GetActiveIndex and passes them to UserSelects. Inserting or moving a tab means changing the
// order here too.
enum Page { kParams, kOther, kAxis, kChart, kData, kLook, kMail };
// Shown and Set each have one case per kind, so a new kind needs a branch in both, and HasLabel
// must know whether its text is its own or a neighbour's.
enum class K { Check, Radio, List, Edit };

// One control of a page: what it shows at the defaults, what the user sets and what the store
// then holds. Checks and lists show and take "0"/"1" and indexes, radio groups the button index.
struct tagROW {
    Page page;
    K kind;
    // For a radio group this is the first button; button k is looked up as id + k, so the ids of a
    // group must be consecutive.
    int id;
    const char* label;  // in the control's own text or the texts beside it; null: none
    // Read only when word is null; the rows made by Word leave it value-initialised.
    EOption option;
    // Non-null means that the value lives in this 32-bit field of the multi-day options and not in
    // an option slot.
    std::int32_t M::*word;
    // Compared as text with what the control displays, so "0.1425" also pins down the number
    // format of an edit field.
    const char* shown;
    const char* typed;
    // Kept apart from typed because the two can differ: a box stored as its complement is set to
    // "0" and stores 1, and button 3 of the charts-per-row group stores 5.
    float stored;
};

// Builds a row backed by an option slot. The null word is what makes Where and Stored go by the
// option.
tagROW Slot(Page page, K kind, int id, const char* label, EOption option, const char* shown, const char* typed,
            float stored)
{
    return {page, kind, id, label, option, nullptr, shown, typed, stored};
}

// Builds a row backed by a multi-day field. These controls are all on the data page, so the page
// is fixed here.
tagROW Word(K kind, int id, const char* label, std::int32_t M::*word, const char* shown, const char* typed,
            float stored)
{
    return {kData, kind, id, label, EOption{}, word, shown, typed, stored};
}

// A check box that is clear at the defaults and gets ticked, with 1 as the stored result. Boxes
// stored as their complement cannot use this and are written out with Slot.
tagROW On(Page page, int id, const char* label, EOption option)
{
    return Slot(page, K::Check, id, label, option, "0", "1", 1);
}

// The reverse of On: ticked at the defaults, then cleared, with 0 as the stored result.
tagROW Off(Page page, int id, const char* label, EOption option)
{
    return Slot(page, K::Check, id, label, option, "1", "0", 0);
}

using E = EOption;

// The shown column must agree with the defaults that ResetStore produces, so changing a default
// means changing its row. The typed value has to differ from the shown one: the test expects
// exactly one difference per row and would find none otherwise.
const std::vector<tagROW>& Rows()
{
    // Built once and returned by reference; the rows hold pointers to string literals, which live
    // as long as the program.
    static const std::vector<tagROW> rows = {
        Slot(kParams, K::Edit, IDC_OPT_BUY_FEE, "買入交易費率", E::BuyFeeRate, "0.1425", "0.2", 0.2f),
        Slot(kParams, K::Edit, IDC_OPT_SELL_FEE, "賣出交易費率", E::SellFeeRate, "0.4425", "0.3", 0.3f),
        Slot(kParams, K::List, IDC_OPT_MID_PRICE, "中價計算方法", E::MidPriceMode, "0", "3", 3),
        Slot(kParams, K::List, IDC_OPT_OPEN_PROFIT, "未完成的收益", E::OpenTradeProfit, "0", "2", 2),
        Slot(kParams, K::List, IDC_OPT_TOTAL_PROFIT, "交易系統總盈利率計算方法", E::TotalProfitMethod, "1", "0", 0),
        Slot(kParams, K::Edit, IDC_OPT_TARGET_PERIODS, "有效交易目標週期", E::TargetPeriods, "20", "30", 30),
        Slot(kParams, K::Edit, IDC_OPT_TARGET_PROFIT, "目標利潤", E::TargetProfit, "10", "12.5", 12.5f),
        Slot(kParams, K::Edit, IDC_OPT_SETTLEMENT_DAYS, "交收方式:T+", E::SettlementDays, "1", "3", 3),
        Slot(kParams, K::List, IDC_OPT_ENTRY_PRICE, "條件選股介入點", E::EntryPrice, "4", "9", 9),
        Slot(kParams, K::Edit, IDC_OPT_ALERT_SECONDS, "預警時間間隔", E::AlertSeconds, "60", "30", 30),
        Slot(kParams, K::Edit, IDC_OPT_INDICATOR_SORT, "指標排序更新", E::IndicatorSortMinutes, "0", "15", 15),
        Slot(kParams, K::Edit, IDC_OPT_AUTO_PAGE, "自動換頁時間", E::AutoPageSeconds, "10", "20", 20),
        Slot(kParams, K::Edit, IDC_OPT_RISE_SPEED, "漲速比較時間", E::RiseSpeedMinutes, "5", "10", 10),
        Slot(kParams, K::Edit, IDC_OPT_LEADING_RISERS, "位為領漲股(異動分析等)", E::LeadingRisers, "100", "50", 50),
        Slot(kParams, K::Edit, IDC_OPT_INDICATOR_INTERVAL, "指標運算間隔", E::IndicatorInterval, "250", "500", 500),
        Slot(kParams, K::Edit, IDC_OPT_TIME_PIPE_INTERVAL, "RuzoZide運算間隔", E::TimePipeInterval, "2500", "3000",
             3000),
        Slot(kParams, K::Edit, IDC_OPT_LIST_REFRESH, "報表刷新速度", E::ListRefreshMs, "250", "500", 500),
        Slot(kParams, K::Edit, IDC_OPT_CUSTOM_INDEX, "自定義指數更新", E::CustomIndexSeconds, "60", "120", 120),
        Slot(kParams, K::Edit, IDC_OPT_NEWS_DAYS, "公告訊息", E::NewsDaysKept, "0", "30", 30),
        Slot(kParams, K::Edit, IDC_OPT_TICK_DAYS, "分筆成交", E::TickDaysKept, "30", "60", 60),
        Slot(kParams, K::Edit, IDC_OPT_MIN1_DAYS, "1分鐘數據", E::Min1DaysKept, "0", "10", 10),
        Slot(kParams, K::Edit, IDC_OPT_MIN5_DAYS, "5分鐘數據", E::Min5DaysKept, "0", "20", 20),
        Slot(kParams, K::Edit, IDC_OPT_DAY_DAYS, "日線數據", E::DayBarDaysKept, "0", "300", 300),
        Slot(kParams, K::Edit, IDC_OPT_EXT_DAYS, "擴展數據", E::ExtDataDaysKept, "500", "250", 250),
        Off(kParams, IDC_OPT_DRIVER_ONLY, "本框內設定僅驅動啟用時有效", E::DriverOnlyLimits),
        Slot(kParams, K::Edit, IDC_OPT_CHART_MINUTE_GROUPS, "組1分鐘/5分鐘數據(用於技術分析視窗內指標計算, 0為全部)",
             E::ChartMinuteGroups, "6000", "3000", 3000),
        Slot(kParams, K::Edit, IDC_OPT_HISTORY_DAYS, "天下載歷史數據", E::HistoryDaysLoaded, "20", "40", 40),
        Slot(kParams, K::Edit, IDC_OPT_BATCH_MINUTE_BARS, "組1分鐘/5分鐘數據(用於分鐘週期預警/選股/指標排序等)",
             E::BatchMinuteBars, "960", "480", 480),

        Off(kOther, IDC_OPT_LIST_HIGHLIGHT, "報價表高亮顯示價格變動", E::ListHighlightChanges),
        On(kOther, IDC_OPT_CLIPBOARD, "監視剪貼板(股票智慧輸入)", E::ClipboardMonitor),
        On(kOther, IDC_OPT_QUOTE_MARKS, "動態行情擴展標示(BS↑↓)", E::ExtendedQuoteMarks),
        On(kOther, IDC_OPT_KEEP_SORT, "列表切換板塊時保持排序", E::ListKeepSort),
        On(kOther, IDC_OPT_LIST_GRID, "顯示報價表框線", E::ListGridLines),
        // Stored as its complement.
        Slot(kOther, K::Check, IDC_OPT_LIMIT_HIGHLIGHT, "觸及漲跌停價高亮背景顯示", E::LimitHighlightOff, "1", "0", 1),
        On(kOther, IDC_OPT_LIST_FOLLOWS_SYNC, "[同步股票顯示]報價表定位同步股票", E::ListFollowsSync),
        On(kOther, IDC_OPT_FUZZY_MATCH, "鍵盤精靈模糊匹配", E::WizardFuzzyMatch),
        Off(kOther, IDC_OPT_NO_WARRANTS, "權證不納入鍵盤精靈", E::WizardNoWarrants),
        On(kOther, IDC_OPT_ALERTS_AT_START, "啟動時自動啟動預警", E::AlertsAtStartup),
        On(kOther, IDC_OPT_CLEAR_ALERT_BLOCKS, "啟動預警時清空各預警輸出板塊", E::ClearAlertBlocksAtStart),
        On(kOther, IDC_OPT_CLEAR_ALERT_BLOCK, "預警輸出到板塊時先清空板塊", E::ClearAlertBlockFirst),
        On(kOther, IDC_OPT_RESTORE_LAYOUT, "啟動時調入離開時的視窗佈局", E::RestoreLayout),
        On(kOther, IDC_OPT_ASK_BEFORE_EXIT, "離開系統提示", E::AskBeforeExit),
        On(kOther, IDC_OPT_SPRITE_TIPS, "精靈助手操作提示", E::ShowSpriteTips),

        Off(kAxis, IDC_OPT_GRID_H, "顯示橫坐標線", E::GridLinesH),
        On(kAxis, IDC_OPT_GRID_V, "顯示縱坐標線", E::GridLinesV),
        Off(kAxis, IDC_OPT_AXIS_LATEST, "主圖坐標指示最新價", E::AxisLatestPrice),
        Off(kAxis, IDC_OPT_AXIS_FOLLOWS_BARS, "主圖坐標僅隨K線變動", E::AxisFollowsBars),
        Slot(kAxis, K::Edit, IDC_OPT_AXIS_DIVISIONS, "等分坐標", E::AxisDivisions, "3", "5", 5),
        On(kAxis, IDC_OPT_GEOMETRIC_FROM_LAST, "等比坐標以最新價為基準", E::GeometricAxisFromLast),
        Slot(kAxis, K::Edit, IDC_OPT_GEOMETRIC_STEP, "等比坐標", E::GeometricAxisStep, "10", "20", 20),
        Slot(kAxis, K::Radio, IDC_OPT_INTRADAY_AUTO, "自動 最小", E::IntradayAxisMode, "0", "2", 2),
        Slot(kAxis, K::Edit, IDC_OPT_INTRADAY_MINIMUM, "/1000", E::IntradayAxisMinimum, "1", "0.5", 0.5f),
        Slot(kAxis, K::Edit, IDC_OPT_INTRADAY_PERCENT, "固定百分比", E::IntradayAxisPercent, "10", "15", 15),

        Slot(kChart, K::Radio, IDC_OPT_CHARTS_4, "4圖", E::ChartsPerRow, "1", "3", 5),
        Slot(kChart, K::Edit, IDC_OPT_INITIAL_BARS, "初始K線數量", E::InitialBars, "130", "200", 200),
        Slot(kChart, K::Edit, IDC_OPT_RIGHT_MARGIN, "主圖末端空餘", E::RightMargin, "3", "10", 10),
        Slot(kChart, K::Edit, IDC_OPT_DECIMALS, "指標數值顯示小數", E::IndicatorDecimals, "2", "3", 3),
        On(kChart, IDC_OPT_FILLED_BODIES, "實體陽線", E::FilledUpBodies),
        On(kChart, IDC_OPT_SIGNAL_MARKS, "解盤指標圖下方顯示[^]標示", E::ShowSignalMarks),
        Off(kChart, IDC_OPT_REMEMBER_PARAMS, "自動記憶指標參數", E::AutoRememberParams),
        On(kChart, IDC_OPT_DRAWINGS_HIDE, "畫線自動隱藏", E::DrawingsAutoHide),
        On(kChart, IDC_OPT_KEEP_PEN, "畫線後保持畫筆", E::KeepDrawingPen),
        On(kChart, IDC_OPT_CROSSHAIR_WINDOW, "十字游標顯示行情訊息小窗", E::CrosshairQuoteWindow),
        On(kChart, IDC_OPT_CROSSHAIR_FIXED, "十字游標不跟隨光標移動", E::CrosshairFixed),
        On(kChart, IDC_OPT_DATA_WINDOW_LUNAR, "行情小窗顯示陰曆訊息", E::DataWindowLunar),
        On(kChart, IDC_OPT_COMPRESS_ALL, "K線圖縮小到顯示所有後可繼續向左壓縮", E::CompressPastAll),
        On(kChart, IDC_OPT_KEEP_OVERLAYS, "切換股票時保留主圖疊加", E::KeepOverlays),
        On(kChart, IDC_OPT_LATEST_LINE, "疊加最新價線", E::LatestPriceLine),
        Off(kChart, IDC_OPT_BOOK_ON_TOP, "買賣盤口置頂顯示", E::BookOnTop),
        Slot(kChart, K::Edit, IDC_OPT_BOOK_LEVELS, "檔(0為10檔)", E::BookEstimateLevels, "0", "5", 5),
        Slot(kChart, K::Radio, IDC_OPT_FUTURES_NONE, "不顯示持倉訊息", E::FuturesDetail, "0", "2", 2),
        Off(kChart, IDC_OPT_TICK_LINE, "分筆成交價位連線", E::TickPriceLine),
        On(kChart, IDC_OPT_TICKS_ON_TOP, "[細]最新成交在上方", E::TicksNewestOnTop),
        Off(kChart, IDC_OPT_TICK_SIDE_COLORS, "[細]Tick價格取內外盤顏色", E::TickSideColors),
        Off(kChart, IDC_OPT_DIRECTION_COLORS, "即時走勢分色", E::IntradayDirectionColors),
        Slot(kChart, K::Radio, IDC_OPT_VOLUME_ONE_COLOR, "單色", E::IntradayVolumeColors, "1", "2", 2),
        On(kChart, IDC_OPT_VOLUME_OVERLAY, "即時圖成交量疊加量比、持倉量", E::IntradayVolumeOverlay),
        On(kChart, IDC_OPT_MULTIDAY_NO_AVERAGE, "多日即時走勢不顯示均價線", E::MultiDayNoAverage),
        On(kChart, IDC_OPT_TODAY_NO_AVERAGE, "當日即時走勢不顯示均價線", E::TodayNoAverage),
        On(kChart, IDC_OPT_FILL_FIRST_TICK, "即時圖首筆前走勢用開盤價填充", E::FillBeforeFirstTick),

        Off(kData, IDC_OPT_SCREEN_SPLIT, "選股,交易系統權息校正", E::ScreenSplitAdjust),
        Slot(kData, K::Check, IDC_OPT_CHART_SPLIT, "圖形分析還權處理", E::ChartSplitOff, "1", "0", 1),
        On(kData, IDC_OPT_SPLIT_BACKWARD, "向後還權", E::SplitBackward),
        On(kData, IDC_OPT_SPLIT_PROPORTIONAL, "等比還權", E::SplitProportional),
        Off(kData, IDC_OPT_SPLIT_VOLUME, "還權時調整成交量", E::SplitAdjustVolume),
        Slot(kData, K::Check, IDC_OPT_SPLIT_AMOUNT, "等比還權時調整成交額", E::SplitAmountOff, "1", "0", 1),
        On(kData, IDC_OPT_SKIP_SUSPENDED, "停牌股(最新價為空)不計入報表自設指標、指標排序、板塊分析", E::SkipSuspended),
        On(kData, IDC_OPT_CONTINUOUS_GROUPS, "多分鐘線單根K線可跨日", E::ContinuousGroups),
        Off(kData, IDC_OPT_MINUTE_SETTLEMENT, "分線當日最末根使用結算價作為收盤價", E::MinuteSettlementClose),
        Off(kData, IDC_OPT_DAY_SETTLEMENT, "日線使用結算價作為收盤價", E::DaySettlementClose),
        On(kData, IDC_OPT_SOLAR_TERMS, "干支紀年紀月以節氣為始止", E::SolarTermYears),
        On(kData, IDC_OPT_DLL_UTC, "公式DLL接口行情時間轉換為UTC", E::DllTimesUtc),
        On(kData, IDC_OPT_NET_VALUE_SPLITS, "創建/更新投資淨值指數對資金增減模擬除權", E::NetValueCashSplits),
        Word(K::Radio, IDC_OPT_SOLAR, "陽曆", &M::nCalendar, "0", "1", 1),
        Word(K::Check, IDC_OPT_REVERSE_MULTIDAY, "反向計算多日線", &M::nReverse, "0", "1", 1),
        Word(K::Radio, IDC_OPT_QUARTER_LINES, "季線", &M::nSolarKind, "2", "0", 0),
        Word(K::Edit, IDC_OPT_SOLAR_COUNT, "週期數", &M::nSolarCount, "5", "10", 10),
        Word(K::List, IDC_OPT_SOLAR_UNIT, nullptr, &M::nSolarUnit, "0", "2", 2),
        Word(K::List, IDC_OPT_LUNAR_KIND, "陰曆", &M::nLunarKind, "0", "4", 4),
        Word(K::Radio, IDC_OPT_FROM_LISTING, "上市日為起始", &M::nStartKind, "0", "1", 1),
        Word(K::Edit, IDC_OPT_START_DAY, "起始日:初", &M::nStartDay, "3", "15", 15),
        Word(K::Edit, IDC_OPT_MULTI_MINUTES, "多分鐘線:", &M::nMultiMinutes, "45", "90", 90),
        Word(K::List, IDC_OPT_MINUTE_UNIT, nullptr, &M::nMinuteUnit, "0", "1", 1),
        Word(K::Edit, IDC_OPT_MULTI_SECONDS, "多秒線:", &M::nMultiSeconds, "30", "15", 15),
    };
    return rows;
}

// The store as the program has it after start-up: default tables, validated.
void ResetStore()
{
    // Assigning a fresh object discards whatever an earlier case stored. Validation comes before a
    // snapshot is taken, so that a correction made by it cannot turn up later as a difference
    // caused by the sheet.
    TestSettings() = CGlobalSettings();
    TestSettings().ValidateSettings();
}

// A copy by value of both option tables and the multi-day fields, so later writes to the store
// leave it alone. Settings kept elsewhere, such as AutoStkDrv or g_Options, are not in it and need
// their own checks.
struct tagSTORE {
    float values[kOptionSlots];
    float values2[kOptionSlots2];
    tagMULTIDAY_OPTION periods;

    static tagSTORE Now()
    {
        tagSTORE s;
        // The byte counts come from the snapshot's arrays, so kOptionSlots and kOptionSlots2 must
        // match the lengths of the store's tables.
        std::memcpy(s.values, TestSettings().OptionValues, sizeof s.values);
        std::memcpy(s.values2, TestSettings().OptionValues2, sizeof s.values2);
        s.periods = TestSettings().MultiDayOption;
        return s;
    }
};

// The slots and words that differ between two stores, as "1/38" and "period 32".
std::vector<std::string> Differences(const tagSTORE& a, const tagSTORE& b)
{
    // The strings are built in table order and an empty result means that the stores agree. Their
    // form must stay the same as that of Where, because the tests compare the two directly.
    std::vector<std::string> out;
    // Exact comparison of floats is enough here, since both sides are plain copies of stored
    // values and an untouched slot is equal to itself.
    for (int i = 0; i < kOptionSlots; ++i)
        if (a.values[i] != b.values[i]) out.push_back("1/" + std::to_string(i));
    for (int i = 0; i < kOptionSlots2; ++i)
        if (a.values2[i] != b.values2[i]) out.push_back("2/" + std::to_string(i));
    // Walks the structure as an array of 32-bit words, which relies on its holding nothing but
    // 4-byte integers without padding. The word at index 8 is reported by its byte offset, as
    // "period 32".
    const auto* pa = reinterpret_cast<const std::int32_t*>(&a.periods);
    const auto* pb = reinterpret_cast<const std::int32_t*>(&b.periods);
    for (size_t i = 0; i < sizeof a.periods / 4; ++i)
        if (pa[i] != pb[i]) out.push_back("period " + std::to_string(i * 4));
    return out;
}

// Names the place a row should write to, in the same form as Differences: block and slot for an
// option, byte offset for a multi-day field.
std::string Where(const tagROW& row)
{
    if (row.word == nullptr) {
        const tagOPTION_SLOT& slot = GetOptionSlot(row.option);
        return std::to_string(slot.nBlock) + "/" + std::to_string(slot.nSlot);
    }
    tagMULTIDAY_OPTION probe{};
    // The row has a pointer to member, while offsetof wants a member's name, so the offset is
    // measured on a real object as the distance from its start to the selected field.
    const auto offset = reinterpret_cast<const char*>(&(probe.*row.word)) - reinterpret_cast<const char*>(&probe);
    return "period " + std::to_string(offset);
}

// Reads the value as it lies in the store, without undoing a complement. Multi-day integers are
// converted to float so that one expected column serves both kinds of row.
float Stored(const tagROW& row)
{
    if (row.word != nullptr)
        return static_cast<float>(TestSettings().MultiDayOption.*row.word);
    return GetRawOptionValue(row.option);
}

// Accepts null because GetWindow finds no neighbour for the first or last control of a page; that
// side then counts as empty text.
std::string TextOf(CWnd* pWnd)
{
    return pWnd != nullptr ? pWnd->GetWindowText() : std::string();
}

// Needs a row with a label and a control that exists on the page, both of which the calling test
// checks first.
bool HasLabel(CDialog& page, const tagROW& row)
{
    // Check boxes and radio buttons carry their own caption. An edit field or list has its text in
    // a separate control, which may stand before it, as a caption, or after it, as a unit, so both
    // neighbours are searched. The bar between the two texts stops a label from matching across
    // their border.
    CWnd* pCtrl = page.GetDlgItem(row.id);
    const std::string around = row.kind == K::Check || row.kind == K::Radio
        ? TextOf(pCtrl)
        : TextOf(pCtrl->GetWindow(GW_HWNDPREV)) + "|" + TextOf(pCtrl->GetWindow(GW_HWNDNEXT));
    return around.find(row.label) != std::string::npos;
}

// The checked button of the radio group that starts at id, -1 for none.
int RadioIndex(CDialog& page, int id)
{
    // Stops at the first id that has no control, so a group at the end of an id range needs no
    // button count.
    for (int k = 0; CWnd* pButton = page.GetDlgItem(id + k); ++k) {
        // WS_GROUP marks the start of the next group. The test is skipped for k = 0, because the
        // first button of this group can carry the style itself.
        if (k > 0 && (pButton->GetStyle() & WS_GROUP) != 0) break;
        if (page.IsDlgButtonChecked(id + k) == BST_CHECKED) return k;
    }
    return -1;
}

// Brings the state of a control into the text form of the table. A radio group without a checked
// button gives "-1", as does a list without a selection, so neither can pass for index 0.
std::string Shown(CDialog& page, const tagROW& row)
{
    switch (row.kind) {
    case K::Check: return std::to_string(page.IsDlgButtonChecked(row.id));
    case K::Radio: return std::to_string(RadioIndex(page, row.id));
    case K::List: return std::to_string(page.SendDlgItemMessage(row.id, CB_GETCURSEL));
    case K::Edit: return settest::Text(page, row.id);
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

// Check, radio and list values must be numbers, since std::stoi throws on other text. Edit text is
// passed on unconverted, which leaves the parsing to the page.
void Set(CDialog& page, const tagROW& row, const char* value)
{
    switch (row.kind) {
    case K::Check: page.CheckDlgButton(row.id, std::stoi(value)); break;
    // The value is an index within the group, so "2" clicks the control with id + 2. A click lets
    // the group clear the button that was checked before, where setting the state of one button
    // would not.
    case K::Radio: page.GetDlgItem(row.id + std::stoi(value))->SendMessage(BM_CLICK); break;
    case K::List: page.SendDlgItemMessage(row.id, CB_SETCURSEL, static_cast<WPARAM>(std::stoi(value))); break;
    case K::Edit: page.SetDlgItemText(row.id, value); break;
    }
}

// The page the row's control is on, shown as the user would by its tab.
CDialog& ShowPage(CDialog& d, int page)
{
    // The cast is unchecked: d must be the sheet itself and not a dialog opened from it. Run sees
    // to that by passing only a COptionSheet to the test's callback.
    auto& sheet = static_cast<CPropertySheet&>(d);
    // A page that is already active is left alone. EXPECT is used because the ASSERT macros return
    // without a value and this function has to return a reference.
    if (sheet.GetActiveIndex() != page)
        EXPECT_TRUE(sheet.GetTabControl()->UserSelects(page));
    // This is the page that is active now; if the tab could not be selected, the recorded failure
    // explains why the caller's controls are missing.
    return *sheet.GetActivePage();
}

// The store, g_Options, the colour schemes and the two hooks are shared by the whole process, so
// whatever a test changes in them has to be undone before the next one runs.
class OptionSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStore();
        g_Options.Load(m_bed.Path("Option.ini"), m_secrets);
        // A fatal failure here keeps the test body from running on schemes that were not loaded;
        // TearDown still runs.
        ASSERT_TRUE(LoadColorFontSchemes(m_bed.Path("ClrFnt.dat")));
    }
    void TearDown() override
    {
        // The hooks are emptied as well as the settings: tests install lambdas that capture their
        // local vectors by reference, and those vectors are gone once the test body has returned.
        ResetStore();
        g_Options.ResetToDefaults();
        g_ColorFontSchemes.SetBuiltIn();
        SetAlertIntervalHook({});
        SetMailSender({});
    }

    // Runs the sheet with work on it; the sheet's result.
    INT_PTR Run(COptionSheet& sheet, const std::function<void(CDialog&)>& work)
    {
        // The hook is called for the sheet and also for dialogs opened on top of it, such as the
        // colour dialog. The dynamic_cast tells them apart, so that work is not run again on a
        // nested dialog.
        return RunModal(sheet, [&](CDialog& d) {
            if (dynamic_cast<COptionSheet*>(&d) != nullptr)
                work(d);
            else if (m_nested)
                m_nested(d);
        });
    }

    // Must stay declared before m_secrets, which is built from m_bed.Store(): members are
    // initialised in the order of declaration.
    COptionTestBed m_bed;
    COptionSecrets m_secrets{m_bed.Store()};
    // Answers dialogs opened from the sheet. Left empty, it is skipped, so a test that opens one
    // must set it first.
    std::function<void(CDialog&)> m_nested;
};

// One sheet per row keeps the rows independent: a second control writing to the same slot, or a
// page that writes back a rounded or default value for a control nobody touched, shows up under
// the row that caused it.
TEST_F(OptionSheetTest, EveryControlShowsItsSlotAndWritesBackOnlyThatSlot)
{
    const auto& rows = Rows();
    for (const tagROW& row : rows) {
        SCOPED_TRACE(std::to_string(row.id) + " " + (row.label != nullptr ? row.label : Where(row)));
        ResetStore();
        // Taken after the reset and before the sheet exists, so that writes made while the pages
        // are being built are caught too.
        const tagSTORE before = tagSTORE::Now();
        COptionSheet sheet;
        const INT_PTR result = Run(sheet, [&](CDialog& d) {
            CDialog& page = ShowPage(d, row.page);
            // Inside the lambda a fatal failure leaves only the lambda. The sheet is then still
            // open and the IDOK check below fails as well.
            ASSERT_NE(page.GetDlgItem(row.id), nullptr);
            if (row.label != nullptr) EXPECT_TRUE(HasLabel(page, row));
            EXPECT_EQ(Shown(page, row), row.shown);
            Set(page, row, row.typed);
            static_cast<CPropertySheet&>(d).PressButton(PSBTN_OK);
        });
        EXPECT_EQ(result, IDOK);
        // Tolerates the last bits of values such as 0.2, which the page parses from text.
        EXPECT_FLOAT_EQ(Stored(row), row.stored);
        // Asks for exactly one difference at exactly this place, so writing nothing, writing to
        // the wrong slot and writing to a further slot all fail.
        EXPECT_EQ(Differences(before, tagSTORE::Now()), std::vector<std::string>{Where(row)});
    }
}

// Here stored is the input, put into the store before the sheet opens, and shown is the text the
// field should then display.
struct tagLOADED {
    Page page;
    int id;
    EOption option;
    std::int32_t M::*word;
    float stored;
    const char* shown;
};

// The cases sit on both sides of the limits: 600 minutes is shown as it is, while 601 falls back
// to 45. Loading is more lenient than typing for the intraday minimum: a stored 0.001 is kept,
// although the next test has the same number refused as input.
TEST_F(OptionSheetTest, PagesShowTheValuesAsLoadingCorrectsThem)
{
    const tagLOADED cases[] = {
        {kAxis, IDC_OPT_AXIS_DIVISIONS, E::AxisDivisions, nullptr, 1, "3"},
        {kAxis, IDC_OPT_AXIS_DIVISIONS, E::AxisDivisions, nullptr, 2, "2"},
        {kAxis, IDC_OPT_INTRADAY_MINIMUM, E::IntradayAxisMinimum, nullptr, 0.0005f, "1"},
        {kAxis, IDC_OPT_INTRADAY_MINIMUM, E::IntradayAxisMinimum, nullptr, 0.001f, "0.001"},
        {kAxis, IDC_OPT_INTRADAY_MINIMUM, E::IntradayAxisMinimum, nullptr, 10.5f, "1"},
        {kParams, IDC_OPT_RISE_SPEED, E::RiseSpeedMinutes, nullptr, 0, "5"},
        {kParams, IDC_OPT_RISE_SPEED, E::RiseSpeedMinutes, nullptr, 31, "5"},
        {kParams, IDC_OPT_RISE_SPEED, E::RiseSpeedMinutes, nullptr, 30, "30"},
        {kData, IDC_OPT_MULTI_MINUTES, E{}, &M::nMultiMinutes, 1, "45"},
        {kData, IDC_OPT_MULTI_MINUTES, E{}, &M::nMultiMinutes, 601, "45"},
        {kData, IDC_OPT_MULTI_MINUTES, E{}, &M::nMultiMinutes, 600, "600"},
        {kData, IDC_OPT_MULTI_SECONDS, E{}, &M::nMultiSeconds, 4, "30"},
        {kData, IDC_OPT_MULTI_SECONDS, E{}, &M::nMultiSeconds, 301, "30"},
        {kData, IDC_OPT_MULTI_SECONDS, E{}, &M::nMultiSeconds, 5, "5"},
    };
    for (const tagLOADED& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " stored " + std::to_string(c.stored));
        ResetStore();
        // The field is written directly and ValidateSettings is not called here, so the correction
        // has to come from the sheet's side.
        if (c.word != nullptr)
            TestSettings().MultiDayOption.*c.word = static_cast<std::int32_t>(c.stored);
        else
            SetOptionValue(c.option, c.stored);
        COptionSheet sheet;
        // No button is pressed; the sheet is only read and the result of Run is not needed.
        Run(sheet, [&](CDialog& d) { EXPECT_EQ(settest::Text(ShowPage(d, c.page), c.id), c.shown); });
    }
}

// One text that cannot be accepted and the complete message expected for it, limits included.
struct tagREFUSED {
    Page page;
    int id;
    const char* typed;
    const char* message;
};

// The values lie just outside a limit, 99 and 1001 for the range 100 to 1000, except "abc", which
// is no number and gets a message without a range.
TEST_F(OptionSheetTest, AValueOutOfItsRangeKeepsTheSheetOpenOnItsFieldAndChangesNothing)
{
    const tagREFUSED cases[] = {
        {kAxis, IDC_OPT_AXIS_DIVISIONS, "1", "請輸入介於 2 和 20 之間的整數。"},
        {kAxis, IDC_OPT_GEOMETRIC_STEP, "0", "請輸入介於 1 和 50 之間的整數。"},
        {kAxis, IDC_OPT_GEOMETRIC_STEP, "51", "請輸入介於 1 和 50 之間的整數。"},
        {kAxis, IDC_OPT_INTRADAY_PERCENT, "31", "請輸入介於 1 和 30 之間的整數。"},
        {kAxis, IDC_OPT_INTRADAY_MINIMUM, "0.001", "請輸入介於 0.01 和 10 之間的數字。"},
        {kParams, IDC_OPT_LIST_REFRESH, "99", "請輸入介於 100 和 1000 之間的整數。"},
        {kParams, IDC_OPT_LIST_REFRESH, "1001", "請輸入介於 100 和 1000 之間的整數。"},
        {kParams, IDC_OPT_RISE_SPEED, "31", "請輸入介於 1 和 30 之間的整數。"},
        {kParams, IDC_OPT_ALERT_SECONDS, "abc", "請輸入整數。"},
        {kData, IDC_OPT_MULTI_MINUTES, "1", "請輸入介於 2 和 600 之間的整數。"},
        {kData, IDC_OPT_MULTI_SECONDS, "301", "請輸入介於 5 和 300 之間的整數。"},
    };
    for (const tagREFUSED& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
        ResetStore();
        const tagSTORE before = tagSTORE::Now();
        COptionSheet sheet;
        bool open = false;
        bool focused = false;
        const INT_PTR result = Run(sheet, [&](CDialog& d) {
            // The reference is used again after the sheet has gone to another page and back, which
            // relies on pages staying alive while they are not active.
            CDialog& page = ShowPage(d, c.page);
            // A good value on the first page must not be written either.
            if (c.page != kParams) ShowPage(d, kParams).CheckDlgButton(IDC_OPT_DRIVER_ONLY, BST_UNCHECKED);
            // Goes back to the page under test after the detour to the first page; when that is
            // the page under test, this does nothing.
            ShowPage(d, c.page);
            page.SetDlgItemText(c.id, c.typed);
            // Clears what was recorded so far, so that the messages compared below come from this
            // press of OK alone.
            GetRecordingUiSink().Clear();
            static_cast<CPropertySheet&>(d).PressButton(PSBTN_OK);
            // Window state and focus are read inside the hook, because the sheet has ended by the
            // time Run returns.
            open = ::IsWindow(d.GetSafeHwnd()) && d.IsWindowVisible();
            focused = CWnd::GetFocus() == page.GetDlgItem(c.id);
        });
        EXPECT_EQ(result, IDCANCEL);  // still open when the hook left it
        EXPECT_TRUE(open);
        EXPECT_TRUE(focused);
        // One message only: the sheet must not report the same field twice or go on to complain
        // about others.
        EXPECT_EQ(COptionTestBed::Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(Differences(before, tagSTORE::Now()).empty());
    }
}

// Edits one thing on several pages, then cancels. The snapshot covers the slots and multi-day
// fields; the driver flag, text view colour, screen scheme and mail server live elsewhere and are
// checked one by one.
TEST_F(OptionSheetTest, CancelChangesNothing)
{
    const tagSTORE before = tagSTORE::Now();
    const COLORREF background = g_ColorFontSchemes.GetColor(0);
    // The colour dialog is confirmed with OK, so the sheet really holds new colours and it is the
    // sheet's own Cancel that has to drop them.
    m_nested = [](CDialog& d) {
        if (auto* pColor = dynamic_cast<CColorDialog*>(&d)) {
            pColor->SetCurrentColor(RGB(1, 2, 3));
            d.SendMessage(WM_COMMAND, IDOK);
        }
    };
    COptionSheet sheet;
    const INT_PTR result = Run(sheet, [&](CDialog& d) {
        ShowPage(d, kParams).SetDlgItemText(IDC_OPT_BUY_FEE, "1.5");
        ShowPage(d, kOther).CheckDlgButton(IDC_OPT_AUTO_DRIVER, BST_UNCHECKED);
        ShowPage(d, kChart).CheckDlgButton(IDC_OPT_FILLED_BODIES, BST_CHECKED);
        CDialog& data = ShowPage(d, kData);
        data.SetDlgItemText(IDC_OPT_MULTI_MINUTES, "120");
        data.GetDlgItem(IDC_OPT_TEXT_BACK)->SendMessage(BM_CLICK);
        ShowPage(d, kLook).GetDlgItem(IDC_LOOK_CHANGE_COLOR)->SendMessage(BM_CLICK);
        ShowPage(d, kMail).SetDlgItemText(IDC_MAIL_SMTP, "smtp.example.com");
        static_cast<CPropertySheet&>(d).PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(Differences(before, tagSTORE::Now()).empty());
    EXPECT_EQ(TestSettings().AutoStkDrv, 1);
    EXPECT_EQ(g_Options.TextView.crBack, RGB(255, 255, 255));
    EXPECT_EQ(g_ColorFontSchemes.GetColor(0), background);
    EXPECT_EQ(g_Options.EMail.strSmtp, "");
}

// The report must name the changed option and nothing else. Changes to split adjustment, driver
// limits or days kept also ask for the data to be redone; the clipboard, margin and candle body
// options do not.
TEST_F(OptionSheetTest, TheChangesSayWhatTheWindowsMustRedo)
{
    struct {
        Page page;
        int id;
        bool data;
        EOption option;
    } cases[] = {
        {kData, IDC_OPT_SPLIT_BACKWARD, true, E::SplitBackward},
        {kParams, IDC_OPT_DRIVER_ONLY, true, E::DriverOnlyLimits},
        {kParams, IDC_OPT_MIN5_DAYS, true, E::Min5DaysKept},
        {kOther, IDC_OPT_CLIPBOARD, false, E::ClipboardMonitor},
        {kChart, IDC_OPT_RIGHT_MARGIN, false, E::RightMargin},
        {kChart, IDC_OPT_FILLED_BODIES, false, E::FilledUpBodies},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ResetStore();
        COptionSheet sheet;
        Run(sheet, [&](CDialog& d) {
            CDialog& page = ShowPage(d, c.page);
            // The dialog code tells a button from an edit field, so the table needs no column for
            // the kind. A box is turned over from its current state; the "7" typed into fields
            // differs from the defaults of both fields listed, 0 and 3, and so counts as a change.
            if (page.GetDlgItem(c.id)->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON)
                page.CheckDlgButton(c.id, page.IsDlgButtonChecked(c.id) ? BST_UNCHECKED : BST_CHECKED);
            else
                page.SetDlgItemText(c.id, "7");
            static_cast<CPropertySheet&>(d).PressButton(PSBTN_OK);
        });
        const tagOPTION_CHANGES& changes = sheet.GetChanges();
        EXPECT_EQ(changes.bData, c.data);
        EXPECT_FALSE(changes.bColors);
        EXPECT_FALSE(changes.bFonts);
        // Comparing the whole list also catches options reported without having changed.
        EXPECT_EQ(changes.options, std::vector<EOption>{c.option});
    }
}

// Seconds typed on the page reach the hook as milliseconds, and only when the value has changed.
TEST_F(OptionSheetTest, ANewAlertIntervalReachesTheAlertManager)
{
    std::vector<UINT> periods;
    SetAlertIntervalHook([&](UINT ms) { periods.push_back(ms); });
    // The store is not reset between rounds, so each starts from the value before it. The default
    // is 60, so typing 60 calls nothing; 30 gives 30000 ms; 0 gives 100 ms, so a zero interval is
    // not passed on.
    for (const char* typed : {"60", "30", "0"}) {
        COptionSheet sheet;
        Run(sheet, [&](CDialog& d) {
            ShowPage(d, kParams).SetDlgItemText(IDC_OPT_ALERT_SECONDS, typed);
            static_cast<CPropertySheet&>(d).PressButton(PSBTN_OK);
        });
    }
    EXPECT_EQ(periods, (std::vector<UINT>{30000, 100}));  // the unchanged 60 re-arms nothing
}

// These settings are neither option slots nor multi-day fields, so the table of rows cannot cover
// them. The driver flag is a member of the global settings and the viewer belongs to
// g_Options.System.
TEST_F(OptionSheetTest, TheStartAndViewerSettingsOfTheOtherPage)
{
    COptionSheet sheet;
    Run(sheet, [&](CDialog& d) {
        CDialog& page = ShowPage(d, kOther);
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_OPT_AUTO_DRIVER), BST_CHECKED);
        page.CheckDlgButton(IDC_OPT_AUTO_DRIVER, BST_UNCHECKED);
        page.CheckDlgButton(IDC_OPT_OTHER_F10, BST_CHECKED);
        page.SetDlgItemText(IDC_OPT_F10_PATH, "/opt/f10/viewer");
        static_cast<CPropertySheet&>(d).PressButton(PSBTN_OK);
    });
    EXPECT_EQ(TestSettings().AutoStkDrv, 0);
    EXPECT_EQ(g_Options.System.bOtherF10Viewer, 1);
    EXPECT_EQ(g_Options.System.strOtherF10Viewer, "/opt/f10/viewer");
}

// Picks colours as the user would in the colour dialog.
std::function<void(CDialog&)> AnswerColor(COLORREF color)
{
    // Captures the colour by value, because the returned function is stored in m_nested and runs
    // after AnswerColor has returned. Dialogs of another type are left unanswered.
    return [color](CDialog& d) {
        if (auto* pColor = dynamic_cast<CColorDialog*>(&d)) {
            // Has to come before the OK command, which ends the dialog with the colour it holds at
            // that moment.
            pColor->SetCurrentColor(color);
            d.SendMessage(WM_COMMAND, IDOK);
        }
    };
}

TEST_F(OptionSheetTest, ANewColourOfEntryZeroChangesTheScreenSchemeAndItsFile)
{
    m_nested = AnswerColor(RGB(10, 20, 30));
    COptionSheet sheet;
    const INT_PTR result = Run(sheet, [&](CDialog& d) {
        CDialog& page = ShowPage(d, kLook);
        // The change button works on the selected entry, so the entry is selected first.
        page.SendDlgItemMessage(IDC_LOOK_COLORS, LB_SETCURSEL, 0);
        page.GetDlgItem(IDC_LOOK_CHANGE_COLOR)->SendMessage(BM_CLICK);
        // The list keeps the pending colour as item data while the shared scheme still has the old
        // one. This pair of checks shows that picking a colour is held back until OK.
        EXPECT_EQ(static_cast<COLORREF>(page.SendDlgItemMessage(IDC_LOOK_COLORS, LB_GETITEMDATA, 0)), RGB(10, 20, 30));
        EXPECT_EQ(g_ColorFontSchemes.GetColor(0), GetColorEntries()[0].crScreen) << "not before OK";
        static_cast<CPropertySheet&>(d).PressButton(PSBTN_OK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(SchemeColors()[0], RGB(10, 20, 30));
    EXPECT_TRUE(sheet.GetChanges().bColors);
    EXPECT_FALSE(sheet.GetChanges().bFonts);
    // A separate object reads the file again, so the check does not depend on the scheme in
    // memory. Entry 1 shows that saving one new colour left its neighbour as it was.
    CColorFontSchemes saved;
    ASSERT_EQ(saved.Load(m_bed.Path("ClrFnt.dat")), CColorFontSchemes::LoadResult::Loaded);
    EXPECT_EQ(saved.GetColor(0), RGB(10, 20, 30));
    EXPECT_EQ(saved.GetColor(1), GetColorEntries()[1].crScreen);
}

// The list index is one less than the width: index 2 is stored as 3. A new width is reported both
// as an option and as a colour change, because it is set on the look page.
TEST_F(OptionSheetTest, TheLineWidthIsPickedFromTheWidthList)
{
    COptionSheet sheet;
    Run(sheet, [&](CDialog& d) {
        CDialog& page = ShowPage(d, kLook);
        EXPECT_EQ(page.SendDlgItemMessage(IDC_LOOK_LINE_WIDTH, CB_GETCURSEL), 0);
        page.SendDlgItemMessage(IDC_LOOK_LINE_WIDTH, CB_SETCURSEL, 2);
        static_cast<CPropertySheet&>(d).PressButton(PSBTN_OK);
    });
    EXPECT_EQ(GetRawOptionValue(E::DefaultLineWidth), 3);
    EXPECT_TRUE(sheet.GetChanges().bColors);
    EXPECT_TRUE(sheet.GetChanges().Has(E::DefaultLineWidth));
}

// The button is on the data page, yet its change counts as colours and not as data. The text
// colour is checked too, as it must not follow the background.
TEST_F(OptionSheetTest, TheTextViewColoursOfTheDataPage)
{
    m_nested = AnswerColor(RGB(0, 0, 128));
    COptionSheet sheet;
    Run(sheet, [&](CDialog& d) {
        ShowPage(d, kData).GetDlgItem(IDC_OPT_TEXT_BACK)->SendMessage(BM_CLICK);
        static_cast<CPropertySheet&>(d).PressButton(PSBTN_OK);
    });
    EXPECT_EQ(g_Options.TextView.crBack, RGB(0, 0, 128));
    EXPECT_EQ(g_Options.TextView.crText, RGB(0, 0, 0));
    EXPECT_TRUE(sheet.GetChanges().bColors);
    EXPECT_FALSE(sheet.GetChanges().bData);
}

// The sheet keeps the mail password in the current user's registry store and not in the test
// bed's, so resetting the bed and the settings does not remove it.
class OptionSheetMailTest : public OptionSheetTest {
protected:
    void TearDown() override
    {
        // Runs before the base class's clean-up and also after a failed test, so the password
        // typed by one test does not stay behind for the next.
        COptionSecrets(CRegistryStore::CurrentUser()).Write(COptionSecrets::kMailPassword, "");
        OptionSheetTest::TearDown();
    }
};

// The fixture installs no sender and TearDown removes one left by an earlier test, so the test
// button has nothing to call and must be disabled.
TEST_F(OptionSheetMailTest, WithoutAMailerThereIsNoTest)
{
    COptionSheet sheet;
    Run(sheet, [&](CDialog& d) { EXPECT_FALSE(ShowPage(d, kMail).GetDlgItem(IDC_MAIL_TEST)->IsWindowEnabled()); });
}

TEST_F(OptionSheetMailTest, TheTestMailCarriesThePagesFieldsAndTheSettingsAreKept)
{
    std::vector<tagOUTGOING_MAIL> sent;
    // Installed before the sheet is created, because the page enables its test button only when
    // there is a sender.
    SetMailSender([&](const tagOUTGOING_MAIL& mail) { sent.push_back(mail); });
    COptionSheet sheet;
    Run(sheet, [&](CDialog& d) {
        CDialog& page = ShowPage(d, kMail);
        ASSERT_TRUE(page.GetDlgItem(IDC_MAIL_TEST)->IsWindowEnabled());
        const std::pair<int, const char*> typed[] = {
            {IDC_MAIL_SMTP, "smtp.example.com"}, {IDC_MAIL_FROM, "me@example.com"}, {IDC_MAIL_TO, "you@example.com"},
            {IDC_MAIL_CC, "cc@example.com"},     {IDC_MAIL_BCC, "bcc@example.com"}, {IDC_MAIL_ACCOUNT, "me"},
            {IDC_MAIL_PASSWORD, "s3cret"},       {IDC_MAIL_SUBJECT, "主題"},         {IDC_MAIL_BODY, "內容"}};
        for (const auto& [id, text] : typed)
            page.SetDlgItemText(id, text);
        page.CheckDlgButton(IDC_MAIL_NEED_AUTH, BST_CHECKED);
        // The test mail goes out before OK, so its contents must come from the fields on the page
        // and not from the saved settings.
        page.GetDlgItem(IDC_MAIL_TEST)->SendMessage(BM_CLICK);
        static_cast<CPropertySheet&>(d).PressButton(PSBTN_OK);
    });
    // Fatal, because the next line takes the first element; it also catches a mail sent twice.
    ASSERT_EQ(sent.size(), 1u);
    const tagOUTGOING_MAIL& m = sent[0];
    EXPECT_EQ(m.strSubject, "主題");
    EXPECT_EQ(m.strBody, "內容");
    EXPECT_EQ(m.strSmtp, "smtp.example.com");
    EXPECT_EQ(m.strFrom, "me@example.com");
    EXPECT_EQ(m.strTo, "you@example.com");
    EXPECT_EQ(m.strCc, "cc@example.com");
    EXPECT_EQ(m.strBcc, "bcc@example.com");
    EXPECT_EQ(m.strAccount, "me");
    EXPECT_EQ(m.strPassword, "s3cret");
    EXPECT_TRUE(m.bNeedAuth);
    EXPECT_TRUE(m.bShowResult);

    EXPECT_EQ(g_Options.EMail.strSmtp, "smtp.example.com");
    EXPECT_EQ(g_Options.EMail.bSmtpNeedAuth, 1);
    // The password takes a different way from the other mail settings: it must be found in the
    // registry store, while the last check makes sure that its plain text is not in the settings
    // file.
    EXPECT_EQ(COptionSecrets(CRegistryStore::CurrentUser()).Read(COptionSecrets::kMailPassword), "s3cret");
    const std::string saved = ReadBytes(m_bed.Path("Option.ini"));
    EXPECT_NE(saved.find("SMTP=smtp.example.com"), std::string::npos);
    EXPECT_EQ(saved.find("s3cret"), std::string::npos);
}

// A store with a stock and a future whose bar caches are filled.
class OptionSheetCacheTest : public OptionSheetTest {
protected:
    OptionSheetCacheTest()
    {
        // The code is set while the local pointer still owns the market. After the move only the
        // pointer returned by AddMarket may be used; the store owns the object.
        auto market = std::make_unique<CStkMarket>(m_store);
        market->SetCode("TW");
        CStkMarket* home = m_store.AddMarket(std::move(market));
        // Goes over the addresses of the two members, so the new objects land in the members
        // themselves, and the address also decides which code is given.
        for (StkHandle* stk : {&m_stock, &m_future}) {
            *stk = std::make_shared<CStk>();
            (*stk)->SetCode(stk == &m_stock ? "2330" : "TXF1");
            (*stk)->SetMarketIndex(home->GetMarketIndex());
            // Code and market index are set before the insertion, so the store receives a complete
            // entry.
            m_store.InsertStk(*stk, *home);
        }
        // This flag is the difference that matters between the two: the settlement options drop
        // the caches of the flagged one only.
        m_future->AddFlags(STK_FLAG_FUTURES);
    }

    // Puts empty histories in place. Filled tests just for null, so an empty history counts as a
    // filled cache. It runs for each case, since the case before may have dropped some.
    void FillCaches()
    {
        for (const StkHandle& stk : {m_stock, m_future}) {
            stk->SetDayHisData(std::make_unique<CStkHisData>());
            stk->SetMin5HisData(std::make_unique<CStkHisData>());
        }
    }

    // Which caches are still filled: stock day, stock 5-minute, future day, future 5-minute.
    std::vector<bool> Filled() const
    {
        // The cases below write their expected values in this order.
        return {m_stock->GetDayHisData() != nullptr, m_stock->GetMin5HisData() != nullptr,
                m_future->GetDayHisData() != nullptr, m_future->GetMin5HisData() != nullptr};
    }

    CStkData m_store;
    StkHandle m_stock;
    StkHandle m_future;
};

// Both settlement options drop the future's day and 5-minute bars and leave the stock alone. A new
// number of batch minute bars drops the 5-minute bars of both and keeps the day bars. Split
// adjustment counts as a data change in the sheet's report, yet it keeps all four caches.
TEST_F(OptionSheetCacheTest, ChangedBarOptionsDropTheCachedBarsTheyAffect)
{
    const struct {
        Page page;
        int id;
        const char* typed;  // null: the check box is turned over
        std::vector<bool> filled;
    } cases[] = {
        {kData, IDC_OPT_DAY_SETTLEMENT, nullptr, {true, true, false, false}},
        {kData, IDC_OPT_MINUTE_SETTLEMENT, nullptr, {true, true, false, false}},
        {kParams, IDC_OPT_BATCH_MINUTE_BARS, "480", {true, false, true, false}},
        {kParams, IDC_OPT_BATCH_MINUTE_BARS, "960", {true, true, true, true}},  // unchanged
        {kData, IDC_OPT_SPLIT_BACKWARD, nullptr, {true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + (c.typed != nullptr ? c.typed : ""));
        ResetStore();
        FillCaches();
        COptionSheet sheet;
        Run(sheet, [&](CDialog& d) {
            CDialog& page = ShowPage(d, c.page);
            if (c.typed != nullptr)
                page.SetDlgItemText(c.id, c.typed);
            else
                page.CheckDlgButton(c.id, page.IsDlgButtonChecked(c.id) ? BST_UNCHECKED : BST_CHECKED);
            static_cast<CPropertySheet&>(d).PressButton(PSBTN_OK);
        });
        EXPECT_EQ(Filled(), c.filled);
    }
}

// A click applies the look at once, before OK; OK then keeps it and makes it available from
// GetLook. The three buttons have consecutive ids, so the distance from the first one is the
// number of the look.
TEST(CustomizeLookDlg, AChoiceTakesEffectAtOnceAndOkGivesIt)
{
    CCustomizeLookDlg dlg(0);
    const INT_PTR result = RunModal(dlg, [](CDialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_LOOK_TRADITIONAL), BST_CHECKED);
        EXPECT_EQ(d.GetDlgItem(IDC_LOOK_TRADITIONAL + 1)->GetWindowText(), "Office XP 風格");
        d.GetDlgItem(IDC_LOOK_TRADITIONAL + 2)->SendMessage(BM_CLICK);
        EXPECT_EQ(GetVisualLook(), 2);
        settest::Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.GetLook(), 2);
    EXPECT_EQ(GetVisualLook(), 2);
    // The look is shared by the process and no fixture restores it, so the test sets it back to 0
    // itself.
    ApplyVisualLook(0);
}

// Clicking look 0 must take effect first, otherwise there would be nothing for Cancel to undo.
// Afterwards both the dialog and the process must be back at 1.
TEST(CustomizeLookDlg, CancelBringsBackTheLookItStartedWith)
{
    ApplyVisualLook(1);
    CCustomizeLookDlg dlg(1);
    const INT_PTR result = RunModal(dlg, [](CDialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_LOOK_TRADITIONAL + 1), BST_CHECKED);
        d.GetDlgItem(IDC_LOOK_TRADITIONAL)->SendMessage(BM_CLICK);
        EXPECT_EQ(GetVisualLook(), 0);
        settest::Click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dlg.GetLook(), 1);
    EXPECT_EQ(GetVisualLook(), 1);
    ApplyVisualLook(0);
}

// Accepted looks run from 0 to 2. Starting from 2 makes the check tell: if 3 or -1 were applied,
// or turned into look 0, the final value would no longer be 2.
TEST(CustomizeLookDlg, ALookOutsideTheThreeOnlyBeeps)
{
    ApplyVisualLook(2);
    ApplyVisualLook(3);
    ApplyVisualLook(-1);
    EXPECT_EQ(GetVisualLook(), 2);
    ApplyVisualLook(0);
}

}  // namespace
