// CGlobalSettings: the application-wide settings of the registry store: the values under
// ...\System and ...\System\Settings, with the two blocks of system options that every
// subsystem reads. The program's one (made by the application context) is built with every
// default, loaded once at start-up and saved once at exit (and the options whenever the option
// sheet is confirmed). User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "app/SettingsRecords.h"
#include "platform/base/WinTypes.h"

class CMarketSettings;
class CRegInterface;

class CGlobalSettings {
public:
    static constexpr const char* kBuildStamp = "230612";
    static constexpr const char* kVersion = "5.2";
    static constexpr const char* kProduct = "Lanwisp";
    static constexpr int kProductId = 61;
    static constexpr const char* kDefaultCharts = "MA;VOL;KDJ;RSI;MACD;ARBR;DMI;CCI;OBV";

    CGlobalSettings();

    // Both option blocks take their default tables.
    void ResetOptionTables();
    static const float* DefaultOptionValues();   // kOptionSlots
    static const float* DefaultOptionValues2();  // kOptionSlots2

    // The product values and stamps under ...\System, then the market definitions. Keeps the
    // stored build as PreviousBuild; an older one resets what it would misread.
    void LoadSystemKeys(CRegInterface& registry, CMarketSettings& markets, const std::string& appDir);
    // The values under ...\System\Settings; a missing or wrongly sized value keeps its default,
    // which is written back; then ValidateSettings.
    void LoadSettings(CRegInterface& registry);
    // Values out of their ranges take their defaults.
    void ValidateSettings();

    void SaveOptionValues(CRegInterface& registry) const;
    void SaveSettings(CRegInterface& registry) const;
    void SaveChartPrintSettings(CRegInterface& registry) const;
    // Deletes the saved window, toolbar and docking state (...\System\NewFrameSettings).
    static void ClearWorkspaceSettings(CRegInterface& registry);

    // ...\System
    std::string PreviousBuild;  // the stored build found at start-up; empty when there was none
    int AutoStkDrv = 1;
    int QueryStkDrv = 1;
    int DataSysType = 0;
    std::string DataSysPath;

    // ...\System\Settings
    int NumCharts = 3;
    std::string Charts = kDefaultCharts;
    tagSPLITTER_POS SplitterPos;
    float OptionValues[kOptionSlots];
    float OptionValues2[kOptionSlots2];
    tagCHART_PRINT ChartPrint;  // CChartPrintRecord's defaults; repaired on load
    std::string DefaultStkBlk;
    // The quote list's sort when its window last closed: the column id (-1 none) and the
    // direction (1 ascending, 0 descending).
    int DefaultStkSort = -1;
    int DefaultStkSortAsc = 0;
    std::vector<std::string> MarketDefaultStkBlks;  // entry i for market i
    std::vector<std::string> SysDefaultStkBlks;
    tagMULTIDAY_OPTION MultiDayOption;
    tagCHART_AXIS_OPTION ChartAxisOption = {};
    std::int32_t DrawTypeCount[kDrawTypes] = {};
    std::int32_t BrowsePeriod[kPeriodCells];
    std::int32_t StkInfoPeriod[kPeriodCells];
    std::string StatusBarStks[2];  // labels of the status bar's two securities
    int LatestDownload = 0;
    int StockDrvType = 0;
    // The share of a sheet-tab strip's width that its column scroll bar takes (all strips).
    float DXRScrollBar = 0.125f;

private:
    void LoadOptionBlocks(CRegInterface& registry);
    void ApplyBuildUpgrades(bool& rewriteOptions2);
};
