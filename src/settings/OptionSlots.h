// The system options kept in the two float blocks of the registry settings (OptionValues and
// OptionValues2 of CGlobalSettings), read and written by name. One table gives each option its
// block, slot, page of the option sheet and label; the defaults are the blocks' default tables.
// A value the table's range refuses reads as its fallback. User-interface thread, as the blocks.
#pragma once

#include <optional>

enum class EOption {
    // OptionValues
    ChartsPerRow, BuyFeeRate, SellFeeRate, ShowSignalMarks, ChartMinuteGroups, FuturesDetail,
    ScreenSplitAdjust, SplitAdjustVolume, MidPriceMode, OpenTradeProfit, ListHighlightChanges,
    AlertSeconds, IndicatorSortMinutes, AutoPageSeconds, RiseSpeedMinutes, NewsDaysKept,
    TickDaysKept, Min5DaysKept, DayBarDaysKept, GridLinesH, GridLinesV, AutoRememberParams,
    DrawingsAutoHide, CrosshairQuoteWindow, AutoCloseOfDay, SupplementMinuteLines,
    SupplementDayLines, SupplementF10, LoadFlag28, TargetPeriods, TargetProfit, SplitBackward,
    AfterCloseAction, CloseDelayMinutes, ClipboardMonitor, ActAfterClose, AlertsAtStartup,
    AxisDivisions, InitialBars, BookOnTop, Min1DaysKept, SupplementNews, FilledUpBodies,
    IndicatorDecimals, BookEstimateLevels, SolarTermYears, AxisFollowsBars, SplitProportional,
    KeepDrawingPen, SettlementDays, EntryPrice, ExtendedQuoteMarks, RightMargin, IntradayAxisMode,
    IntradayAxisPercent, ExtDataDaysKept, CrosshairFixed, ChartSplitOff, ListKeepSort,
    IntradayAxisMinimum, IntradayVolumeColors, IntradayVolumeOverlay, DataWindowLunar,
    Supplement5MinLines, ShowSpriteTips, SkipSuspended, TotalProfitMethod, LeadingRisers,
    // OptionValues2
    WizardFuzzyMatch, TickPriceLine, GeometricAxisFromLast, GeometricAxisStep, OfferCloseOnExit,
    AskBeforeExit, ClearAlertBlocksAtStart, ClearAlertBlockFirst, DllTimesUtc,
    DoubleClickThreshold, PanelFlag10, CompressPastAll, NetValueCashSplits, IntradayDirectionColors,
    Min1FromTicks, SplitAmountOff, RestoreLayout, KeepOverlays, OverlayPriceVolume, OverlayBook,
    BatchMinuteBars, PageFlag22, AxisLatestPrice, DefaultLineWidth, BShareForeignUnits,
    ListFollowsSync, DriverOnlyLimits, LatestPriceLine, LimitHighlightOff, MultiDayNoAverage,
    IssuePriceBar, TodayNoAverage, CustomIndexSeconds, SwingPoints, TicksNewestOnTop,
    ContinuousGroups, CommonIndicatorBar, WizardNoWarrants, IndicatorInterval, TimePipeInterval,
    ListRefreshMs, HistoryDaysLoaded, FillBeforeFirstTick, ListGridLines, TickSideColors,
    MinuteSettlementClose, DaySettlementClose,
};

struct tagOPTION_SLOT {
    EOption id;
    int nBlock;          // 1 OptionValues, 2 OptionValues2
    int nSlot;
    const char* szPage;  // caption of the option sheet's page; empty: no control
    const char* szLabel; // the control's label, or what the option means
    // Values read outside [fLow, fHigh] give fFallback.
    float fLow;
    float fHigh;
    float fFallback;
};

// The table row of an option; rows are in the order of EOption.
const tagOPTION_SLOT& GetOptionSlot(EOption id);
// The row whose label is exactly the text; empty when none.
std::optional<EOption> FindOption(const char* label);
int GetOptionCount();

float GetOptionValue(EOption id);
// As the block holds it, whatever the range says.
float GetRawOptionValue(EOption id);
// Truncated toward zero, as the option sheet and its readers take counts and choices.
int GetOptionInt(EOption id);
// The integer part is not 0.
bool IsOptionOn(EOption id);
void SetOptionValue(EOption id, float value);
