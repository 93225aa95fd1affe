// Byte blocks of the registry values under ...\System\Settings (REG_BINARY, little-endian), as
// the chart view, the option sheet and the print setup keep them.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kOptionSlots = 70;   // OptionValues
constexpr int kOptionSlots2 = 60;  // OptionValues2
constexpr int kChartPaneRows = 8;  // rows for 2 .. 9 panes
constexpr int kChartPaneColumns = 9;
constexpr int kPeriodCells = 25;
constexpr int kDrawTypes = 80;
constexpr int kChartPrintBytes = 300;

#pragma pack(push, 1)

// "SplitterPos": the chart view's pane proportions and the splitter sizes.
struct tagSPLITTER_POS {
    std::int32_t nHead[4];
    float fPaneHeights[kChartPaneRows][kChartPaneColumns];  // row k: k + 2 panes, main pane first
    std::int32_t nTail[6];
};
static_assert(sizeof(tagSPLITTER_POS) == 328);
static_assert(offsetof(tagSPLITTER_POS, fPaneHeights) == 16 && offsetof(tagSPLITTER_POS, nTail) == 304);

// "MultiDayOption": multi-day, multi-minute and multi-second period definitions.
struct tagMULTIDAY_OPTION {
    std::int32_t nCalendar;       // 0 solar, 1 lunar
    std::int32_t nReverse;        // count multi-day bars backwards
    std::int32_t nSolarKind;      // 0 quarter, 1 half year, 2 a number of units
    std::int32_t nSolarUnit;      // 0 day, 1 week, 2 month, 3 year
    std::int32_t nSolarCount;     // 2 .. 999
    std::int32_t nLunarKind;      // 0 month .. 5 solar-term month
    std::int32_t nStartKind;      // 0 from the listing day, 1 from a lunar day
    std::int32_t nStartDay;       // 1 .. 30
    std::int32_t nMultiMinutes;   // 2 .. 600
    std::int32_t nMinuteUnit;     // 0 minutes, 1 hours
    std::int32_t nMultiSeconds;   // 5 .. 300
    std::int32_t nReserved[17];
};
static_assert(sizeof(tagMULTIDAY_OPTION) == 112);
static_assert(offsetof(tagMULTIDAY_OPTION, nMultiMinutes) == 32 && offsetof(tagMULTIDAY_OPTION, nMinuteUnit) == 36 &&
              offsetof(tagMULTIDAY_OPTION, nMultiSeconds) == 40);

// "ChartAxisOption": the chart view's axis state.
struct tagCHART_AXIS_OPTION {
    std::int32_t nValues[5];
};
static_assert(sizeof(tagCHART_AXIS_OPTION) == 20);

// "ChartPrint": the chart printing settings. The split fields are carried, not used.
struct tagCHART_PRINT {
    char szFooter[256];         // NUL-terminated, code page 950
    std::int32_t nLeftMargin;   // millimetres
    std::int32_t nRightMargin;
    std::int32_t nTopMargin;
    std::int32_t nBottomMargin;
    std::int32_t bMonochrome;   // print in the print colour scheme, black and white
    std::int32_t nRatioIndex;   // 0 .. 8, width to height
    float fRatio;               // the value of that index
    std::int32_t bSplit;
    std::int32_t nSplitColumns;
    std::int32_t nSplitRows;
    std::int32_t nReserved;
};
static_assert(sizeof(tagCHART_PRINT) == kChartPrintBytes);
static_assert(offsetof(tagCHART_PRINT, nLeftMargin) == 256 && offsetof(tagCHART_PRINT, bMonochrome) == 272 &&
              offsetof(tagCHART_PRINT, fRatio) == 280 && offsetof(tagCHART_PRINT, nReserved) == 296);

#pragma pack(pop)

static_assert(sizeof(float) * kOptionSlots == 280 && sizeof(float) * kOptionSlots2 == 240);
static_assert(sizeof(std::int32_t) * kPeriodCells == 100 && sizeof(std::int32_t) * kDrawTypes == 320);
