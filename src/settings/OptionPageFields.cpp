#include "settings/OptionPageFields.h"

#include <array>

#include "formulas/TradeSystem.h"
#include "res/OptionSheetRes.h"

namespace {

using E = EOption;
using C = EOptionControl;
using M = tagMULTIDAY_OPTION;

constexpr unsigned kData = kFieldAffectsData;

constexpr tagOPTION_FIELD Check(int id, EOption option, unsigned flags = 0)
{
    return {id, C::Check, option, 0, 1, flags};
}

constexpr tagOPTION_FIELD Number(int id, EOption option, float low, float high, unsigned flags = 0)
{
    return {id, C::Int, option, low, high, flags};
}

constexpr const char* kMidPrices = "(高+低+收)/3\n(高+低+2*收)/4\n(開+高+低+收)/4\n收\n";
constexpr const char* kOpenProfits = "不計收益\n收益減半\n計算收益\n";
constexpr const char* kTotalProfits = "復利累計\n簡單相加\n";
constexpr const char* kSolarUnits = "日\n周\n月\n年\n";
constexpr const char* kLunarKinds = "月線\n年線\n季節線\n半年線\n節氣線\n節氣月線\n";
constexpr const char* kMinuteUnits = "分鐘\n小時\n";

constexpr std::array kParamFields{
    tagOPTION_FIELD{IDC_OPT_BUY_FEE, C::Real, E::BuyFeeRate, 0, 100},
    tagOPTION_FIELD{IDC_OPT_SELL_FEE, C::Real, E::SellFeeRate, 0, 100},
    tagOPTION_FIELD{IDC_OPT_MID_PRICE, C::Choice, E::MidPriceMode, 0, 3, kData, kMidPrices},
    tagOPTION_FIELD{IDC_OPT_OPEN_PROFIT, C::Choice, E::OpenTradeProfit, 0, 2, 0, kOpenProfits},
    tagOPTION_FIELD{IDC_OPT_TOTAL_PROFIT, C::Choice, E::TotalProfitMethod, 0, 1, 0, kTotalProfits},
    Number(IDC_OPT_TARGET_PERIODS, E::TargetPeriods, 1, 1000),
    tagOPTION_FIELD{IDC_OPT_TARGET_PROFIT, C::Real, E::TargetProfit, 0.01f, 300},
    Number(IDC_OPT_SETTLEMENT_DAYS, E::SettlementDays, 0, 10),
    tagOPTION_FIELD{IDC_OPT_ENTRY_PRICE, C::Choice, E::EntryPrice, 0, 9, 0, kPriceRuleNames},
    Number(IDC_OPT_ALERT_SECONDS, E::AlertSeconds, 0, 3600),
    Number(IDC_OPT_INDICATOR_SORT, E::IndicatorSortMinutes, 0, 240),
    Number(IDC_OPT_AUTO_PAGE, E::AutoPageSeconds, 0, 240),
    Number(IDC_OPT_RISE_SPEED, E::RiseSpeedMinutes, 1, 30),
    Number(IDC_OPT_LEADING_RISERS, E::LeadingRisers, 5, 200),
    Number(IDC_OPT_INDICATOR_INTERVAL, E::IndicatorInterval, 0, 60000),
    Number(IDC_OPT_TIME_PIPE_INTERVAL, E::TimePipeInterval, 1000, 9999),
    Number(IDC_OPT_LIST_REFRESH, E::ListRefreshMs, 100, 1000),
    Number(IDC_OPT_CUSTOM_INDEX, E::CustomIndexSeconds, 1, 600),
    Number(IDC_OPT_NEWS_DAYS, E::NewsDaysKept, 0, 250),
    Number(IDC_OPT_TICK_DAYS, E::TickDaysKept, 0, 250),
    Number(IDC_OPT_MIN1_DAYS, E::Min1DaysKept, 0, 160, kFieldRawLoad | kData),
    Number(IDC_OPT_MIN5_DAYS, E::Min5DaysKept, 0, 100000, kData),
    Number(IDC_OPT_DAY_DAYS, E::DayBarDaysKept, 0, 100000, kData),
    Number(IDC_OPT_EXT_DAYS, E::ExtDataDaysKept, 0, 100000, kData),
    Check(IDC_OPT_DRIVER_ONLY, E::DriverOnlyLimits, kData),
    Number(IDC_OPT_CHART_MINUTE_GROUPS, E::ChartMinuteGroups, 0, 1000000, kData),
    Number(IDC_OPT_HISTORY_DAYS, E::HistoryDaysLoaded, 0, 100000, kData),
    Number(IDC_OPT_BATCH_MINUTE_BARS, E::BatchMinuteBars, 0, 1000000, kData),
};

constexpr std::array kOtherFields{
    Check(IDC_OPT_LIST_HIGHLIGHT, E::ListHighlightChanges),
    Check(IDC_OPT_CLIPBOARD, E::ClipboardMonitor),
    Check(IDC_OPT_QUOTE_MARKS, E::ExtendedQuoteMarks),
    Check(IDC_OPT_KEEP_SORT, E::ListKeepSort),
    Check(IDC_OPT_LIST_GRID, E::ListGridLines),
    tagOPTION_FIELD{IDC_OPT_LIMIT_HIGHLIGHT, C::CheckOff, E::LimitHighlightOff, 0, 1},
    Check(IDC_OPT_LIST_FOLLOWS_SYNC, E::ListFollowsSync),
    Check(IDC_OPT_FUZZY_MATCH, E::WizardFuzzyMatch),
    Check(IDC_OPT_NO_WARRANTS, E::WizardNoWarrants),
    Check(IDC_OPT_ALERTS_AT_START, E::AlertsAtStartup),
    Check(IDC_OPT_CLEAR_ALERT_BLOCKS, E::ClearAlertBlocksAtStart),
    Check(IDC_OPT_CLEAR_ALERT_BLOCK, E::ClearAlertBlockFirst),
    Check(IDC_OPT_RESTORE_LAYOUT, E::RestoreLayout),
    Check(IDC_OPT_ASK_BEFORE_EXIT, E::AskBeforeExit),
    Check(IDC_OPT_SPRITE_TIPS, E::ShowSpriteTips),
};

constexpr std::array kAxisFields{
    Check(IDC_OPT_GRID_H, E::GridLinesH),
    Check(IDC_OPT_GRID_V, E::GridLinesV),
    Check(IDC_OPT_AXIS_LATEST, E::AxisLatestPrice),
    Check(IDC_OPT_AXIS_FOLLOWS_BARS, E::AxisFollowsBars),
    Number(IDC_OPT_AXIS_DIVISIONS, E::AxisDivisions, 2, 20),
    Check(IDC_OPT_GEOMETRIC_FROM_LAST, E::GeometricAxisFromLast),
    Number(IDC_OPT_GEOMETRIC_STEP, E::GeometricAxisStep, 1, 50),
    tagOPTION_FIELD{IDC_OPT_INTRADAY_AUTO, C::Radio, E::IntradayAxisMode, 0, 2},
    tagOPTION_FIELD{IDC_OPT_INTRADAY_MINIMUM, C::Real, E::IntradayAxisMinimum, 0.01f, 10},
    Number(IDC_OPT_INTRADAY_PERCENT, E::IntradayAxisPercent, 1, 30),
};

constexpr std::array kChartFields{
    tagOPTION_FIELD{IDC_OPT_CHARTS_4, C::Radio, E::ChartsPerRow, 2, 5},
    Number(IDC_OPT_INITIAL_BARS, E::InitialBars, 20, 500),
    Number(IDC_OPT_RIGHT_MARGIN, E::RightMargin, 1, 300),
    Number(IDC_OPT_DECIMALS, E::IndicatorDecimals, 1, 5),
    Check(IDC_OPT_FILLED_BODIES, E::FilledUpBodies),
    Check(IDC_OPT_SIGNAL_MARKS, E::ShowSignalMarks),
    Check(IDC_OPT_REMEMBER_PARAMS, E::AutoRememberParams),
    Check(IDC_OPT_DRAWINGS_HIDE, E::DrawingsAutoHide),
    Check(IDC_OPT_KEEP_PEN, E::KeepDrawingPen),
    Check(IDC_OPT_CROSSHAIR_WINDOW, E::CrosshairQuoteWindow),
    Check(IDC_OPT_CROSSHAIR_FIXED, E::CrosshairFixed),
    Check(IDC_OPT_DATA_WINDOW_LUNAR, E::DataWindowLunar),
    Check(IDC_OPT_COMPRESS_ALL, E::CompressPastAll),
    Check(IDC_OPT_KEEP_OVERLAYS, E::KeepOverlays),
    Check(IDC_OPT_LATEST_LINE, E::LatestPriceLine),
    Check(IDC_OPT_BOOK_ON_TOP, E::BookOnTop),
    Number(IDC_OPT_BOOK_LEVELS, E::BookEstimateLevels, 0, 30, kFieldRawLoad),
    tagOPTION_FIELD{IDC_OPT_FUTURES_NONE, C::Radio, E::FuturesDetail, 0, 2},
    Check(IDC_OPT_TICK_LINE, E::TickPriceLine),
    Check(IDC_OPT_TICKS_ON_TOP, E::TicksNewestOnTop),
    Check(IDC_OPT_TICK_SIDE_COLORS, E::TickSideColors),
    Check(IDC_OPT_DIRECTION_COLORS, E::IntradayDirectionColors),
    tagOPTION_FIELD{IDC_OPT_VOLUME_ONE_COLOR, C::Radio, E::IntradayVolumeColors, 0, 2},
    Check(IDC_OPT_VOLUME_OVERLAY, E::IntradayVolumeOverlay),
    Check(IDC_OPT_MULTIDAY_NO_AVERAGE, E::MultiDayNoAverage),
    Check(IDC_OPT_TODAY_NO_AVERAGE, E::TodayNoAverage),
    Check(IDC_OPT_FILL_FIRST_TICK, E::FillBeforeFirstTick),
};

constexpr tagOPTION_FIELD Period(int id, EOptionControl kind, std::int32_t M::*word, float low, float high,
                       const char* choices = nullptr, float fallback = 0)
{
    return {id, kind, EOption{}, low, high, kData, choices, word, fallback};
}

constexpr std::array kDataFields{
    Check(IDC_OPT_SCREEN_SPLIT, E::ScreenSplitAdjust, kData),
    tagOPTION_FIELD{IDC_OPT_CHART_SPLIT, C::CheckOff, E::ChartSplitOff, 0, 1, kData},
    Check(IDC_OPT_SPLIT_BACKWARD, E::SplitBackward, kData),
    Check(IDC_OPT_SPLIT_PROPORTIONAL, E::SplitProportional, kData),
    Check(IDC_OPT_SPLIT_VOLUME, E::SplitAdjustVolume, kData),
    tagOPTION_FIELD{IDC_OPT_SPLIT_AMOUNT, C::CheckOff, E::SplitAmountOff, 0, 1, kData},
    Check(IDC_OPT_SKIP_SUSPENDED, E::SkipSuspended, kData),
    Check(IDC_OPT_CONTINUOUS_GROUPS, E::ContinuousGroups, kData),
    Check(IDC_OPT_MINUTE_SETTLEMENT, E::MinuteSettlementClose, kData),
    Check(IDC_OPT_DAY_SETTLEMENT, E::DaySettlementClose, kData),
    Check(IDC_OPT_SOLAR_TERMS, E::SolarTermYears, kData),
    Check(IDC_OPT_DLL_UTC, E::DllTimesUtc, kData),
    Check(IDC_OPT_NET_VALUE_SPLITS, E::NetValueCashSplits, kData),
    Period(IDC_OPT_SOLAR, C::Radio, &M::nCalendar, 0, 1),
    Period(IDC_OPT_REVERSE_MULTIDAY, C::Check, &M::nReverse, 0, 1),
    Period(IDC_OPT_QUARTER_LINES, C::Radio, &M::nSolarKind, 0, 2),
    Period(IDC_OPT_SOLAR_COUNT, C::Int, &M::nSolarCount, 2, 999),
    Period(IDC_OPT_SOLAR_UNIT, C::Choice, &M::nSolarUnit, 0, 3, kSolarUnits),
    Period(IDC_OPT_LUNAR_KIND, C::Choice, &M::nLunarKind, 0, 5, kLunarKinds),
    Period(IDC_OPT_FROM_LISTING, C::Radio, &M::nStartKind, 0, 1),
    Period(IDC_OPT_START_DAY, C::Int, &M::nStartDay, 1, 30),
    Period(IDC_OPT_MULTI_MINUTES, C::Int, &M::nMultiMinutes, 2, 600, nullptr, 45),
    Period(IDC_OPT_MINUTE_UNIT, C::Choice, &M::nMinuteUnit, 0, 1, kMinuteUnits),
    Period(IDC_OPT_MULTI_SECONDS, C::Int, &M::nMultiSeconds, 5, 300, nullptr, 30),
};

}  // namespace

std::span<const tagOPTION_FIELD> ParamPageFields()
{
    return kParamFields;
}

std::span<const tagOPTION_FIELD> OtherPageFields()
{
    return kOtherFields;
}

std::span<const tagOPTION_FIELD> AxisPageFields()
{
    return kAxisFields;
}

std::span<const tagOPTION_FIELD> ChartPageFields()
{
    return kChartFields;
}

std::span<const tagOPTION_FIELD> DataPageFields()
{
    return kDataFields;
}
