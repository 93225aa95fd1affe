#include "settings/OptionSlots.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <iterator>

#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"

namespace {

using E = EOption;

constexpr float kAny = FLT_MAX;

constexpr const char* kChart = "圖形";
constexpr const char* kParams = "參數";
constexpr const char* kData = "數據";
constexpr const char* kOther = "選項";
constexpr const char* kAxis = "坐標";
constexpr const char* kLook = "外觀";
constexpr const char* kNone = "";

// Rows without a range take any value (the fallback is then never used).
constexpr tagOPTION_SLOT kSlots[] = {
    {E::ChartsPerRow, 1, 0, kChart, "多圖同列", 1, kAny, 3},
    {E::BuyFeeRate, 1, 1, kParams, "買入交易費率", -kAny, kAny, 0},
    {E::SellFeeRate, 1, 2, kParams, "賣出交易費率", -kAny, kAny, 0},
    {E::ShowSignalMarks, 1, 3, kChart, "解盤指標圖下方顯示[^]標示", -kAny, kAny, 0},
    {E::ChartMinuteGroups, 1, 4, kParams, "組1分鐘/5分鐘數據(用於技術分析視窗內指標計算, 0為全部)", -kAny, kAny, 0},
    {E::FuturesDetail, 1, 5, kChart, "期貨[細]顯示", -kAny, kAny, 0},
    {E::ScreenSplitAdjust, 1, 6, kData, "選股,交易系統權息校正", -kAny, kAny, 0},
    {E::SplitAdjustVolume, 1, 7, kData, "還權時調整成交量", -kAny, kAny, 0},
    {E::MidPriceMode, 1, 8, kParams, "中價計算方法", 0, 3, 0},
    {E::OpenTradeProfit, 1, 9, kParams, "未完成的收益", 0, 2, 0},
    {E::ListHighlightChanges, 1, 10, kOther, "報價表高亮顯示價格變動", -kAny, kAny, 0},
    {E::AlertSeconds, 1, 11, kParams, "預警時間間隔", 0, 3600, 60},
    {E::IndicatorSortMinutes, 1, 12, kParams, "指標排序更新", 0, 240, 0},
    {E::AutoPageSeconds, 1, 13, kParams, "自動換頁時間", 0, 240, 10},
    {E::RiseSpeedMinutes, 1, 14, kParams, "漲速比較時間", 1, 30, 5},
    {E::NewsDaysKept, 1, 15, kParams, "公告訊息", 0, kAny, 0},
    {E::TickDaysKept, 1, 16, kParams, "分筆成交", 0, 250, 30},
    {E::Min5DaysKept, 1, 17, kParams, "5分鐘數據", 0, kAny, 0},
    {E::DayBarDaysKept, 1, 18, kParams, "日線數據", 0, kAny, 0},
    {E::GridLinesH, 1, 19, kAxis, "顯示橫坐標線", -kAny, kAny, 0},
    {E::GridLinesV, 1, 20, kAxis, "顯示縱坐標線", -kAny, kAny, 0},
    {E::AutoRememberParams, 1, 21, kChart, "自動記憶指標參數", -kAny, kAny, 0},
    {E::DrawingsAutoHide, 1, 22, kChart, "畫線自動隱藏", -kAny, kAny, 0},
    {E::CrosshairQuoteWindow, 1, 23, kChart, "十字游標顯示行情訊息小窗", -kAny, kAny, 0},
    {E::AutoCloseOfDay, 1, 24, kNone, "automatic close of day after the last session", -kAny, kAny, 0},
    {E::SupplementMinuteLines, 1, 25, kNone, "補充即時線", -kAny, kAny, 0},
    {E::SupplementDayLines, 1, 26, kNone, "補充日線", -kAny, kAny, 0},
    {E::SupplementF10, 1, 27, kNone, "補充F10資料", -kAny, kAny, 0},
    {E::LoadFlag28, 1, 28, kNone, "set when loaded, unused", -kAny, kAny, 0},
    {E::TargetPeriods, 1, 29, kParams, "有效交易目標週期", 1, 1000, 20},
    {E::TargetProfit, 1, 30, kParams, "目標利潤", 0.01f, 300, 10},
    {E::SplitBackward, 1, 31, kData, "向後還權", -kAny, kAny, 0},
    {E::AfterCloseAction, 1, 33, kNone, "action after the automatic close: 0 stop receiving, 1 shut down, 2 close", 0, 2, 0},
    {E::CloseDelayMinutes, 1, 34, kNone, "minutes after the last close before the automatic close", 3, 60, 20},
    {E::ClipboardMonitor, 1, 35, kOther, "監視剪貼板(股票智慧輸入)", -kAny, kAny, 0},
    {E::ActAfterClose, 1, 36, kNone, "act after the automatic close", -kAny, kAny, 0},
    {E::AlertsAtStartup, 1, 37, kOther, "啟動時自動啟動預警", -kAny, kAny, 0},
    {E::AxisDivisions, 1, 38, kAxis, "等分坐標", 2, kAny, 3},
    {E::InitialBars, 1, 40, kChart, "初始K線數量", 20, 500, 130},
    {E::BookOnTop, 1, 41, kChart, "買賣盤口置頂顯示", -kAny, kAny, 0},
    {E::Min1DaysKept, 1, 42, kParams, "1分鐘數據", 1, 160, 160},
    {E::SupplementNews, 1, 43, kNone, "補充新聞公告", -kAny, kAny, 0},
    {E::FilledUpBodies, 1, 44, kChart, "實體陽線", -kAny, kAny, 0},
    {E::IndicatorDecimals, 1, 45, kChart, "指標數值顯示小數", 1, 5, 3},
    {E::BookEstimateLevels, 1, 46, kChart, "買賣盤推算上下", 1, kAny, 10},
    {E::SolarTermYears, 1, 47, kData, "干支紀年紀月以節氣為始止", -kAny, kAny, 0},
    {E::AxisFollowsBars, 1, 48, kAxis, "主圖坐標僅隨K線變動", -kAny, kAny, 0},
    {E::SplitProportional, 1, 49, kData, "等比還權", -kAny, kAny, 0},
    {E::KeepDrawingPen, 1, 50, kChart, "畫線後保持畫筆", -kAny, kAny, 0},
    {E::SettlementDays, 1, 51, kParams, "交收方式:T+", 0, 10, 1},
    {E::EntryPrice, 1, 52, kParams, "條件選股介入點", 0, 9, 4},
    {E::ExtendedQuoteMarks, 1, 53, kOther, "動態行情擴展標示(BS↑↓)", -kAny, kAny, 0},
    {E::RightMargin, 1, 54, kChart, "主圖末端空餘", 1, 300, 3},
    {E::IntradayAxisMode, 1, 55, kAxis, "即時圖坐標", 0, 2, 0},
    {E::IntradayAxisPercent, 1, 56, kAxis, "固定百分比", 1, 30, 10},
    {E::ExtDataDaysKept, 1, 57, kParams, "擴展數據", -kAny, kAny, 0},
    {E::CrosshairFixed, 1, 58, kChart, "十字游標不跟隨光標移動", -kAny, kAny, 0},
    {E::ChartSplitOff, 1, 59, kData, "圖形分析還權處理 (1: off)", -kAny, kAny, 0},
    {E::ListKeepSort, 1, 60, kOther, "列表切換板塊時保持排序", -kAny, kAny, 0},
    {E::IntradayAxisMinimum, 1, 61, kAxis, "自動 最小", 0.001f, 10, 1},
    {E::IntradayVolumeColors, 1, 62, kChart, "即時圖成交量", 0, 2, 1},
    {E::IntradayVolumeOverlay, 1, 63, kChart, "即時圖成交量疊加量比、持倉量", -kAny, kAny, 0},
    {E::DataWindowLunar, 1, 64, kChart, "行情小窗顯示陰曆訊息", -kAny, kAny, 0},
    {E::Supplement5MinLines, 1, 65, kNone, "補充5分鐘線", -kAny, kAny, 0},
    {E::ShowSpriteTips, 1, 66, kOther, "精靈助手操作提示", -kAny, kAny, 0},
    {E::SkipSuspended, 1, 67, kData, "停牌股(最新價為空)不計入報表自設指標、指標排序、板塊分析", -kAny, kAny, 0},
    {E::TotalProfitMethod, 1, 68, kParams, "交易系統總盈利率計算方法", 0, 1, 1},
    {E::LeadingRisers, 1, 69, kParams, "位為領漲股(異動分析等)", 5, 200, 100},

    {E::WizardFuzzyMatch, 2, 0, kOther, "鍵盤精靈模糊匹配", -kAny, kAny, 0},
    {E::TickPriceLine, 2, 1, kChart, "分筆成交價位連線", -kAny, kAny, 0},
    {E::GeometricAxisFromLast, 2, 2, kAxis, "等比坐標以最新價為基準", -kAny, kAny, 0},
    {E::GeometricAxisStep, 2, 3, kAxis, "等比坐標", 1, 50, 10},
    {E::OfferCloseOnExit, 2, 4, kNone, "offer the close of day when the frame closes on a trading day", -kAny, kAny, 0},
    {E::AskBeforeExit, 2, 5, kOther, "離開系統提示", -kAny, kAny, 0},
    {E::ClearAlertBlocksAtStart, 2, 6, kOther, "啟動預警時清空各預警輸出板塊", -kAny, kAny, 0},
    {E::ClearAlertBlockFirst, 2, 7, kOther, "預警輸出到板塊時先清空板塊", -kAny, kAny, 0},
    {E::DllTimesUtc, 2, 8, kData, "公式DLL接口行情時間轉換為UTC", -kAny, kAny, 0},
    {E::DoubleClickThreshold, 2, 9, kNone, "sub-chart maximise threshold of the chart view's double click", -kAny, kAny, 0},
    {E::PanelFlag10, 2, 10, kNone, "information panel flag, 0 when loaded", -kAny, kAny, 0},
    {E::CompressPastAll, 2, 11, kChart, "K線圖縮小到顯示所有後可繼續向左壓縮", -kAny, kAny, 0},
    {E::NetValueCashSplits, 2, 12, kData, "創建/更新投資淨值指數對資金增減模擬除權", -kAny, kAny, 0},
    {E::IntradayDirectionColors, 2, 13, kChart, "即時走勢分色", -kAny, kAny, 0},
    {E::Min1FromTicks, 2, 15, kData, "1分鐘週期僅從當天分筆成交數據生成", -kAny, kAny, 0},
    {E::SplitAmountOff, 2, 16, kData, "等比還權時調整成交額 (1: off)", -kAny, kAny, 0},
    {E::RestoreLayout, 2, 17, kOther, "啟動時調入離開時的視窗佈局", -kAny, kAny, 0},
    {E::KeepOverlays, 2, 18, kChart, "切換股票時保留主圖疊加", -kAny, kAny, 0},
    {E::OverlayPriceVolume, 2, 19, kNone, "疊加分價分量", -kAny, kAny, 0},
    {E::OverlayBook, 2, 20, kNone, "疊加買賣盤", -kAny, kAny, 0},
    {E::BatchMinuteBars, 2, 21, kParams, "組1分鐘/5分鐘數據(用於分鐘週期預警/選股/指標排序等)", 0, kAny, 960},
    {E::PageFlag22, 2, 22, kOther, "kept by the page without a control", -kAny, kAny, 0},
    {E::AxisLatestPrice, 2, 23, kAxis, "主圖坐標指示最新價", -kAny, kAny, 0},
    {E::DefaultLineWidth, 2, 24, kLook, "預設線寬", 1, 10, 1},
    {E::BShareForeignUnits, 2, 25, kData, "B股財務數據以外幣為單位", -kAny, kAny, 0},
    {E::ListFollowsSync, 2, 26, kOther, "[同步股票顯示]報價表定位同步股票", -kAny, kAny, 0},
    {E::DriverOnlyLimits, 2, 27, kParams, "本框內設定僅驅動啟用時有效", -kAny, kAny, 0},
    {E::LatestPriceLine, 2, 28, kChart, "疊加最新價線", -kAny, kAny, 0},
    {E::LimitHighlightOff, 2, 29, kOther, "觸及漲跌停價高亮背景顯示 (1: off)", -kAny, kAny, 0},
    {E::MultiDayNoAverage, 2, 30, kChart, "多日即時走勢不顯示均價線", -kAny, kAny, 0},
    {E::IssuePriceBar, 2, 31, kData, "自動添加發行價K線", -kAny, kAny, 0},
    {E::TodayNoAverage, 2, 32, kChart, "當日即時走勢不顯示均價線", -kAny, kAny, 0},
    {E::CustomIndexSeconds, 2, 33, kParams, "自定義指數更新", 1, 600, 60},
    {E::SwingPoints, 2, 34, kNone, "顯示波段高低價", -kAny, kAny, 0},
    {E::TicksNewestOnTop, 2, 35, kChart, "[細]最新成交在上方", -kAny, kAny, 0},
    {E::ContinuousGroups, 2, 36, kData, "多分鐘線單根K線可跨日", -kAny, kAny, 0},
    {E::CommonIndicatorBar, 2, 38, kNone, "顯示常用指標工具欄", -kAny, kAny, 0},
    {E::WizardNoWarrants, 2, 39, kOther, "權證不納入鍵盤精靈", -kAny, kAny, 0},
    {E::IndicatorInterval, 2, 40, kParams, "指標運算間隔", -kAny, kAny, 0},
    {E::TimePipeInterval, 2, 41, kParams, "RuzoZide運算間隔", 1000, 9999, 2500},
    {E::ListRefreshMs, 2, 42, kParams, "報表刷新速度", 100, 1000, 250},
    {E::HistoryDaysLoaded, 2, 43, kParams, "days of order statistics and downloaded history loaded, 0 all", 0, kAny, 20},
    {E::FillBeforeFirstTick, 2, 44, kChart, "即時圖首筆前走勢用開盤價填充", -kAny, kAny, 0},
    {E::ListGridLines, 2, 45, kOther, "顯示報價表框線", -kAny, kAny, 0},
    {E::TickSideColors, 2, 46, kChart, "[細]Tick價格取內外盤顏色", -kAny, kAny, 0},
    {E::MinuteSettlementClose, 2, 47, kData, "分線當日最末根使用結算價作為收盤價", -kAny, kAny, 0},
    {E::DaySettlementClose, 2, 48, kData, "日線使用結算價作為收盤價", -kAny, kAny, 0},
};

constexpr bool RowsInOrder()
{
    for (size_t i = 0; i < std::size(kSlots); ++i)
        if (static_cast<size_t>(kSlots[i].id) != i)
            return false;
    return std::size(kSlots) == static_cast<size_t>(E::DaySettlementClose) + 1;
}
static_assert(RowsInOrder(), "rows in the order of EOption, one each");

float& SlotValue(const tagOPTION_SLOT& row)
{
    CGlobalSettings& settings = *CProgramObject<CGlobalSettings>::Get();
    return row.nBlock == 1 ? settings.OptionValues[row.nSlot] : settings.OptionValues2[row.nSlot];
}

}  // namespace

const tagOPTION_SLOT& GetOptionSlot(EOption id)
{
    return kSlots[static_cast<size_t>(id)];
}

std::optional<EOption> FindOption(const char* label)
{
    for (const tagOPTION_SLOT& row : kSlots)
        if (std::strcmp(row.szLabel, label) == 0)
            return row.id;
    return std::nullopt;
}

int GetOptionCount()
{
    return static_cast<int>(std::size(kSlots));
}

float GetOptionValue(EOption id)
{
    const tagOPTION_SLOT& row = GetOptionSlot(id);
    const float value = SlotValue(row);
    return value >= row.fLow && value <= row.fHigh ? value : row.fFallback;
}

float GetRawOptionValue(EOption id)
{
    return SlotValue(GetOptionSlot(id));
}

int GetOptionInt(EOption id)
{
    const float value = std::trunc(GetOptionValue(id));
    return value >= -2147483520.0f && value <= 2147483520.0f ? static_cast<int>(value) : 0;
}

bool IsOptionOn(EOption id)
{
    return GetOptionInt(id) != 0;
}

void SetOptionValue(EOption id, float value)
{
    SlotValue(GetOptionSlot(id)) = value;
}
