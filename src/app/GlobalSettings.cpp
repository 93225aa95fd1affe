#include "app/GlobalSettings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/ChartPrintRecord.h"
#include "app/MarketSettings.h"
#include "app/MarketTables.h"
#include "app/SettingsKeys.h"
#include "foundation/RegInterface.h"
#include "foundation/TextHelpers.h"
#include "foundation/VersionText.h"

namespace {

constexpr float kDefaultOptions[kOptionSlots] = {
    3, 0.1425f, 0.4425f, 0, 6000, 0, 1, 1, 0, 0,     // 0-9
    1, 60, 0, 10, 5, 0, 30, 0, 0, 1,                 // 10-19
    0, 1, 0, 0, 0, 1, 1, 1, 0, 20,                   // 20-29
    10, 0, 0, 0, 20, 0, 0, 0, 3, 0,                  // 30-39
    130, 1, 0, 1, 0, 2, 0, 0, 1, 0,                  // 40-49
    0, 1, 4, 0, 3, 0, 10, 500, 0, 0,                 // 50-59
    0, 1, 1, 0, 0, 1, 0, 0, 1, 100,                  // 60-69
};
constexpr float kDefaultOptions2[kOptionSlots2] = {
    0, 1, 0, 10, 0, 0, 0, 0, 0, 0,                   // 0-9
    0, 0, 0, 1, 0, 0, 0, 0, 0, 0,                    // 10-19
    0, 960, 1, 1, 1, 0, 0, 1, 0, 0,                  // 20-29
    0, 0, 0, 60, 0, 0, 0, 0, 1, 1,                   // 30-39
    250, 2500, 250, 20, 0, 0, 1, 1, 1, 0,            // 40-49
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                    // 50-59
};

constexpr const char* kAppPathValue = "AppPath";
constexpr const char* kProductIdValue = "ProductID";
constexpr const char* kProductValue = "Product";
constexpr const char* kVersionValue = "Version";
constexpr const char* kBuildValue = "Build";

// Slot 42 of OptionValues2, the quote list's refresh period in milliseconds.
constexpr int kRefreshSlot = 42;

// Below the build (numerically: a five-digit build of 2007 is older than a six-digit one).
bool BuildBelow(const std::string& build, const char* stamp)
{
    return CompareVersionText(build, stamp) < 0;
}

// Reads a byte block: its size, -1 when it is missing.
int ReadBlock(CRegInterface& registry, const char* name, std::vector<BYTE>& data)
{
    return registry.ReadBinary(name, data) ? static_cast<int>(data.size()) : -1;
}

template <typename T>
void WriteBlock(CRegInterface& registry, const char* name, const T& block, size_t size = sizeof(T))
{
    registry.WriteBinary(name, reinterpret_cast<const BYTE*>(&block), static_cast<UINT>(size));
}

// A fixed block: taken when the stored one has exactly its size, else the default is written.
template <typename T>
void LoadFixedBlock(CRegInterface& registry, const char* name, T& block, bool writeDefault = true)
{
    std::vector<BYTE> data;
    if (ReadBlock(registry, name, data) == static_cast<int>(sizeof(T)))
        std::memcpy(&block, data.data(), sizeof(T));
    else if (writeDefault)
        WriteBlock(registry, name, block);
}

// The stored bytes that fit are copied over the defaults; true when the stored size differs.
bool LoadPrefixBlock(CRegInterface& registry, const char* name, void* block, size_t size)
{
    std::vector<BYTE> data;
    const int stored = ReadBlock(registry, name, data);
    if (stored > 0)
        std::memcpy(block, data.data(), std::min(data.size(), size));
    return stored != static_cast<int>(size);
}

void ReadInteger(CRegInterface& registry, const char* name, int& value, bool writeMissing)
{
    int stored = 0;
    if (registry.ReadInt(name, stored))
        value = stored;
    else if (writeMissing)
        registry.WriteInt(name, value);
}

std::string JoinItems(const std::vector<std::string>& items)
{
    std::string text;
    JoinStrings(text, items, ";");
    return text;
}

bool InRange(float value, float low, float high)
{
    return value >= low && value <= high;  // NaN is never in range
}

// The slot taken as an integer, as the option sheet does; NaN and huge values are out of range.
bool IntInRange(float value, long low, long high)
{
    if (!std::isfinite(value) || std::fabs(value) >= 2e9f)
        return false;
    const long whole = static_cast<long>(value);
    return whole >= low && whole <= high;
}

void Limit(float& slot, float low, float high, float fallback)
{
    if (!InRange(slot, low, high))
        slot = fallback;
}

void Limit(std::int32_t& value, std::int32_t low, std::int32_t high, std::int32_t fallback)
{
    if (value < low || value > high)
        value = fallback;
}

constexpr float kNoLimit = 3.4e38f;

}  // namespace

CGlobalSettings::CGlobalSettings() : ChartPrint(CChartPrintRecord::Defaults())
{
    ResetOptionTables();
    SplitterPos = tagSPLITTER_POS{{200, 200, 1, 0}, {}, {100, 0, 200, 0, 200, 0}};
    constexpr float kIndicatorHeights[kChartPaneRows] = {0.3f, 0.23f, 0.22f, 0.18f, 0.15f, 0.15f, 0.15f, 0.15f};
    for (int row = 0; row < kChartPaneRows; ++row)
        for (int column = 0; column < kChartPaneColumns; ++column)
            SplitterPos.fPaneHeights[row][column] = column >= 1 && column <= row + 1 ? kIndicatorHeights[row] : 1.0f;
    MultiDayOption = tagMULTIDAY_OPTION{0, 0, 2, 0, 5, 0, 0, 3, 45, 0, 0, {}};
    constexpr std::int32_t kStkInfoHead[] = {8, 9, 10, 11, 4, 5, 6, 7};
    for (int i = 0; i < kPeriodCells; ++i) {
        BrowsePeriod[i] = i + 1;
        StkInfoPeriod[i] = i < 8 ? kStkInfoHead[i] : 1;
    }
}

void CGlobalSettings::ResetOptionTables()
{
    std::copy(std::begin(kDefaultOptions), std::end(kDefaultOptions), OptionValues);
    std::copy(std::begin(kDefaultOptions2), std::end(kDefaultOptions2), OptionValues2);
}

const float* CGlobalSettings::DefaultOptionValues()
{
    return kDefaultOptions;
}

const float* CGlobalSettings::DefaultOptionValues2()
{
    return kDefaultOptions2;
}

void CGlobalSettings::LoadSystemKeys(CRegInterface& registry, CMarketSettings& markets, const std::string& appDir)
{
    InitMarketCodeList(markets.GetMarkets());
    OpenSettingsKey(registry, kSystemKey, true);
    registry.WriteString(kAppPathValue, appDir.c_str());
    registry.WriteInt(kProductIdValue, kProductId);
    registry.WriteString(kProductValue, kProduct);
    registry.WriteString(kVersionValue, kVersion);
    if (!registry.ReadString(kBuildValue, PreviousBuild))
        PreviousBuild.clear();
    const bool fiveDigitBuild = PreviousBuild.size() == 5;
    if (PreviousBuild != kBuildStamp) {
        ClearWorkspaceSettings(registry);
        if (fiveDigitBuild && BuildBelow(PreviousBuild, "71218"))
            markets.ResetMainMarketKeys();
        OpenSettingsKey(registry, kSystemKey, true);
    }
    registry.WriteString(kBuildValue, kBuildStamp);

    int autoStart = 0;
    if (!registry.ReadInt("AutoStkDrv", autoStart))
        registry.WriteInt("AutoStkDrv", 1);
    registry.ReadInt("AutoStkDrv", AutoStkDrv);
    ReadInteger(registry, "QueryStkDrv", QueryStkDrv, true);
    ReadInteger(registry, "DataSysType", DataSysType, true);
    if (DataSysPath.empty())
        DataSysPath = appDir;
    std::string path;
    if (registry.ReadString("DataSysPath", path))
        DataSysPath = path;
    else
        registry.WriteString("DataSysPath", DataSysPath.c_str());

    markets.LoadMarkets();
    if (fiveDigitBuild && BuildBelow(PreviousBuild, "71120"))
        markets.SaveMarketDefinitions();
}

void CGlobalSettings::LoadSettings(CRegInterface& registry)
{
    OpenSettingsKey(registry, kSettingsKey, true);
    ReadInteger(registry, "NumCharts", NumCharts, true);
    std::string charts;
    if (!registry.ReadString("Charts", charts) || charts.empty())
        registry.WriteString("Charts", Charts.c_str());
    else
        Charts = charts;

    LoadFixedBlock(registry, "SplitterPos", SplitterPos);
    LoadFixedBlock(registry, "MultiDayOption", MultiDayOption);
    LoadFixedBlock(registry, "ChartAxisOption", ChartAxisOption);
    LoadOptionBlocks(registry);
    const bool rewritePrint = LoadPrefixBlock(registry, "ChartPrint", &ChartPrint, sizeof ChartPrint);
    const tagCHART_PRINT stored = ChartPrint;
    CChartPrintRecord::Repair(ChartPrint);
    if (rewritePrint || std::memcmp(&stored, &ChartPrint, sizeof stored) != 0)
        WriteBlock(registry, "ChartPrint", ChartPrint);

    std::string text;
    registry.ReadString("DefaultStkBlk", DefaultStkBlk);
    ReadInteger(registry, "DefaultStkSort", DefaultStkSort, false);
    ReadInteger(registry, "DefaultStkSortAsc", DefaultStkSortAsc, false);
    registry.ReadString("MarketDefaultStkBlks", text);
    SplitString(text, MarketDefaultStkBlks, ";");
    std::string sysText;
    SplitString(registry.ReadString("SysDefaultStkBlks", sysText) ? sysText : text, SysDefaultStkBlks, ";");

    LoadFixedBlock(registry, "DrawTypeCount", DrawTypeCount, false);
    LoadFixedBlock(registry, "BrowsePeriod", BrowsePeriod, false);
    LoadFixedBlock(registry, "StkInfoPeriod", StkInfoPeriod, false);
    for (std::int32_t* periods : {BrowsePeriod, StkInfoPeriod})
        for (int i = 0; i < kPeriodCells; ++i)
            Limit(periods[i], 1, 14, 8);

    if (registry.ReadString("StatusBarStks", text)) {
        const size_t semicolon = text.find(';');
        StatusBarStks[0] = text.substr(0, semicolon);
        StatusBarStks[1] = semicolon == std::string::npos ? std::string() : text.substr(semicolon + 1);
    }
    ReadInteger(registry, "LatestDownload", LatestDownload, false);
    ReadInteger(registry, "StockDrvType", StockDrvType, false);
    LoadFixedBlock(registry, "DXRScrollBar", DXRScrollBar, false);
    ValidateSettings();
}

void CGlobalSettings::LoadOptionBlocks(CRegInterface& registry)
{
    if (LoadPrefixBlock(registry, "OptionValues", OptionValues, sizeof OptionValues))
        WriteBlock(registry, "OptionValues", OptionValues);
    bool rewrite = LoadPrefixBlock(registry, "OptionValues2", OptionValues2, sizeof OptionValues2);
    ApplyBuildUpgrades(rewrite);
    float& refresh = OptionValues2[kRefreshSlot];
    refresh = std::isnan(refresh) ? kDefaultOptions2[kRefreshSlot] : std::clamp(refresh, 100.0f, 1000.0f);
    if (rewrite)
        WriteBlock(registry, "OptionValues2", OptionValues2);
}

void CGlobalSettings::ApplyBuildUpgrades(bool& rewriteOptions2)
{
    if (BuildBelow(PreviousBuild, "120510")) {
        OptionValues2[kRefreshSlot] = 250;
        rewriteOptions2 = true;
    }
    if (BuildBelow(PreviousBuild, "150601"))
        OptionValues[56] = 10;
    if (BuildBelow(PreviousBuild, "191217"))
        OptionValues2[46] = 1;
    if (BuildBelow(PreviousBuild, "220504"))
        OptionValues2[47] = OptionValues2[48] = 1;
}

void CGlobalSettings::ValidateSettings()
{
    if (NumCharts < 1 || NumCharts > 9)
        NumCharts = 3;
    float* o = OptionValues;
    float* o2 = OptionValues2;
    Limit(o[0], 1, kNoLimit, 3);
    Limit(o2[33], 1, 600, 60);
    Limit(o2[21], 0, kNoLimit, 960);
    Limit(o2[3], 1, 50, 10);
    Limit(o2[24], 1, 10, 1);
    Limit(o2[43], 0, kNoLimit, 20);
    o2[10] = 0;
    Limit(o[69], 5, 200, 100);
    Limit(o[45], 1, 5, 3);
    Limit(o[14], 1, 30, 5);
    Limit(o[34], 3, 60, 20);
    for (int slot : {17, 15})
        if (!IntInRange(o[slot], 0, 2000000000))
            o[slot] = 0;
    if (!IntInRange(o[54], 1, 300))
        o[54] = 3;
    if (!IntInRange(o[38], 2, 2000000000))
        o[38] = 3;
    Limit(o[40], 20, 500, 130);
    Limit(o[56], 1, 30, 10);
    Limit(o[61], 0.001f, 10, 1);
    Limit(DXRScrollBar, 0.005f, 0.5f, 0.06733f);
    for (int slot : {25, 26, 27, 28, 43, 65})
        o[slot] = 1;
    Limit(MultiDayOption.nMultiMinutes, 2, 600, 45);
    Limit(MultiDayOption.nMinuteUnit, 0, 1, 0);
    Limit(MultiDayOption.nMultiSeconds, 5, 300, 30);
    constexpr std::int32_t kAxisHigh[5] = {1, 4, 0, 1, 5};
    for (int i = 0; i < 5; ++i)
        Limit(ChartAxisOption.nValues[i], 0, kAxisHigh[i], 0);
}

void CGlobalSettings::SaveOptionValues(CRegInterface& registry) const
{
    OpenSettingsKey(registry, kSystemKey, true);
    registry.WriteInt("AutoStkDrv", AutoStkDrv);
    registry.WriteInt("QueryStkDrv", QueryStkDrv);
    OpenSettingsKey(registry, kSettingsKey, true);
    WriteBlock(registry, "OptionValues", OptionValues);
    WriteBlock(registry, "OptionValues2", OptionValues2);
}

void CGlobalSettings::SaveChartPrintSettings(CRegInterface& registry) const
{
    OpenSettingsKey(registry, kSettingsKey, true);
    WriteBlock(registry, "ChartPrint", ChartPrint);
}

void CGlobalSettings::SaveSettings(CRegInterface& registry) const
{
    OpenSettingsKey(registry, kSettingsKey, true);
    registry.WriteInt("NumCharts", NumCharts);
    registry.WriteString("Charts", Charts.c_str());
    WriteBlock(registry, "SplitterPos", SplitterPos);
    registry.WriteString("DefaultStkBlk", DefaultStkBlk.c_str());
    registry.WriteInt("DefaultStkSort", DefaultStkSort);
    registry.WriteInt("DefaultStkSortAsc", DefaultStkSortAsc);
    registry.WriteString("MarketDefaultStkBlks", JoinItems(MarketDefaultStkBlks).c_str());
    registry.WriteString("SysDefaultStkBlks", JoinItems(SysDefaultStkBlks).c_str());
    WriteBlock(registry, "MultiDayOption", MultiDayOption);
    WriteBlock(registry, "ChartAxisOption", ChartAxisOption);
    WriteBlock(registry, "DrawTypeCount", DrawTypeCount);
    WriteBlock(registry, "BrowsePeriod", BrowsePeriod);
    WriteBlock(registry, "StkInfoPeriod", StkInfoPeriod);
    WriteBlock(registry, "DXRScrollBar", DXRScrollBar);
    registry.WriteString("StatusBarStks", (StatusBarStks[0] + ";" + StatusBarStks[1]).c_str());
    if (LatestDownload > 0)
        registry.WriteInt("LatestDownload", LatestDownload);
}

void CGlobalSettings::ClearWorkspaceSettings(CRegInterface& registry)
{
    if (!OpenSettingsKey(registry, kWorkspaceKey, false))
        return;
    std::vector<std::string> names;
    registry.ReadSubKeys(names);
    for (const std::string& name : names)
        registry.DeleteKey((std::string(kWorkspaceKey) + "\\" + name).c_str(), FALSE);
    names.clear();
    if (!OpenSettingsKey(registry, kWorkspaceKey, false))
        return;
    registry.ReadKeyValues(names);
    for (const std::string& name : names)
        registry.DeleteValue(name.c_str());
}
