#include "settings/OptionHandOver.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <mutex>

#include "app/GlobalSettings.h"
#include "formulas/IndiTmplArray.h"
#include "foundation/ProgramObject.h"
#include "options/CalcMcParam.h"
#include "platform/sys/ProfileStore.h"
#include "settings/ColorFontSchemes.h"
#include "settings/OptionSlots.h"
#include "settings/SystemOptions.h"

namespace {

std::mutex& FncSettingsLock()
{
    static std::mutex lock;
    return lock;
}

tagFNC_SETTINGS& PublishedFncSettings()
{
    static tagFNC_SETTINGS settings;
    return settings;
}

// How long a formula script block may run: milliseconds in "ScriptTimeLimit" of the Settings
// key, else the engine's default.
int ScriptTimeLimitSetting()
{
    const int ms = std::atoi(GetProfileString("Settings", "ScriptTimeLimit").c_str());
    return ms > 0 ? ms : kDefaultScriptTimeLimitMs;
}

}  // namespace

tagSTK_OPTIONS MakeStkOptions(const tagSTK_OPTIONS& current)
{
    tagSTK_OPTIONS o;
    o.bReceiving = current.bReceiving;
    o.nTypicalPriceMode = GetOptionInt(EOption::MidPriceMode);
    o.nRecentDays = g_Options.CalcMc.nTurnoverDays;
    o.bIssuePriceBar = IsOptionOn(EOption::IssuePriceBar);
    o.bSettlementClose = IsOptionOn(EOption::DaySettlementClose);
    o.bMin1FromTicks = IsOptionOn(EOption::Min1FromTicks);
    o.nMinuteBars = GetOptionInt(EOption::ChartMinuteGroups);
    o.bMinuteBarsWhileReceiving = IsOptionOn(EOption::DriverOnlyLimits);
    o.nMin5Bars = GetOptionInt(EOption::Min5DaysKept);
    o.bContinuousGroups = IsOptionOn(EOption::ContinuousGroups);
    const tagMULTIDAY_OPTION& periods = CProgramObject<CGlobalSettings>::Get()->MultiDayOption;
    o.bMultiDayRemainderFirst = periods.nReverse != 0;
    o.bLunarStartDayFixed = periods.nStartKind != 0;
    o.nLunarStartDay = periods.nStartDay;
    o.bSplitBackward = IsOptionOn(EOption::SplitBackward);
    o.bSplitVolume = IsOptionOn(EOption::SplitAdjustVolume);
    o.bSplitProportional = IsOptionOn(EOption::SplitProportional);
    o.bSplitKeepAmount = IsOptionOn(EOption::SplitAmountOff);
    const tagEXT_SPLIT_OPTIONS& split = g_Options.ExtSplit;
    o.nExtSplitType = split.nExtSplitType;
    for (int i = 0; i < 3; ++i) {
        o.nSplitType[i] = split.nSplitType[i];
        o.tSplitTime[i] = split.tSplitTime[i];
    }
    o.crRise = g_ColorFontSchemes.GetRiseColor();
    o.crFall = g_ColorFontSchemes.GetFallColor();
    o.crUnchanged = g_ColorFontSchemes.GetUnchangedColor();
    o.crText = g_ColorFontSchemes.GetTextColor();
    return o;
}

tagHIS_BAR_OPTIONS MakeHisBarOptions()
{
    tagHIS_BAR_OPTIONS o;
    o.fDayBarsKept = GetOptionValue(EOption::DayBarDaysKept);
    o.fMin5BarsKept = GetOptionValue(EOption::Min5DaysKept);
    o.fMin1BarsKept = GetOptionValue(EOption::Min1DaysKept);
    o.fExtDayKept = GetOptionValue(EOption::ExtDataDaysKept);
    o.bDaySettlement = IsOptionOn(EOption::DaySettlementClose);
    o.bOtherSettlement = IsOptionOn(EOption::MinuteSettlementClose);
    o.nRiseMinutes = GetOptionInt(EOption::RiseSpeedMinutes);
    o.nBookDepth = GetOptionInt(EOption::BookEstimateLevels);
    o.nTickDaysKept = GetOptionInt(EOption::TickDaysKept);
    return o;
}

tagCUSTOM_PERIODS MakeCustomPeriods()
{
    const tagMULTIDAY_OPTION& m = CProgramObject<CGlobalSettings>::Get()->MultiDayOption;
    tagCUSTOM_PERIODS p;
    p.nLunarMode = m.nCalendar;
    p.nMultiDayKind = m.nSolarKind;
    p.nMultiDayUnit = m.nSolarUnit;
    p.nMultiDayCount = m.nSolarCount;
    p.nLunarLineKind = m.nLunarKind;
    p.nMultiMinCount = m.nMultiMinutes;
    p.nMultiMinUnit = m.nMinuteUnit;
    p.nMultiSecCount = m.nMultiSeconds;
    return p;
}

tagTXTDATA_FORMAT MakeTxtDataFormat(const tagTXT_FORMAT_OPTIONS& options)
{
    tagTXTDATA_FORMAT f;
    f.strFileExt = options.strFileExt;
    f.nSkipLines = options.nSkipLines;
    f.nSeparator = options.nSeparator;
    f.nDateFormat = options.nDateFormat;
    f.bMultiStk = options.bMultiStk != 0;
    f.bStkName = options.bStkName != 0;
    f.bMarketLabel = options.bMarketLabel != 0;
    return f;
}

tagFNC_SETTINGS MakeFncSettings()
{
    tagFNC_SETTINGS s;
    s.nBatchMinuteBars = GetOptionInt(EOption::BatchMinuteBars);
    s.nOrderStatDays = GetOptionInt(EOption::HistoryDaysLoaded);
    s.bOrderStatWhileReceiving = IsOptionOn(EOption::DriverOnlyLimits);
    s.nMin1Groups = s.nMin5Groups = GetOptionInt(EOption::ChartMinuteGroups);
    s.bDllShiftTimes = IsOptionOn(EOption::DllTimesUtc);
    s.nScriptTimeLimitMs = ScriptTimeLimitSetting();
    return s;
}

tagFNC_SETTINGS GetFncSettings()
{
    std::lock_guard guard(FncSettingsLock());
    return PublishedFncSettings();
}

bool IsRequestOptionOn(int kind)
{
    switch (kind) {
    case 1:
    case 2: return IsOptionOn(EOption::SupplementMinuteLines);
    case 5: return IsOptionOn(EOption::SupplementF10);
    case 6: return IsOptionOn(EOption::SupplementNews);
    default: return true;
    }
}

static_assert(CCalcMcParam::kPeriodKinds == tagCALC_MC_OPTIONS::kPeriodKinds);

void ApplyCalcMcParam(CCalcMcParam& param)
{
    const tagCALC_MC_OPTIONS& o = g_Options.CalcMc;
    param.m_nType = o.nType;
    param.m_nCalcType = o.nCalcType;
    param.m_fMovingCoef = o.fMovingCoef;
    param.m_nTurnoverDays = o.nTurnoverDays;
    param.m_aPeriods1.assign(std::begin(o.nPeriods1), std::end(o.nPeriods1));
    param.m_aPeriods2.assign(std::begin(o.nPeriods2), std::end(o.nPeriods2));
    param.m_nAnalysisMode = o.nSpecialMode;
    std::copy(std::begin(o.nCounterClockwise), std::end(o.nCounterClockwise), param.m_aCounterClockwise.begin());
}

void StoreCalcMcParam(const CCalcMcParam& param)
{
    tagCALC_MC_OPTIONS& o = g_Options.CalcMc;
    o.nType = param.m_nType;
    o.nCalcType = param.m_nCalcType;
    o.fMovingCoef = param.m_fMovingCoef;
    o.nTurnoverDays = param.m_nTurnoverDays;
    for (int i = 0; i < tagCALC_MC_OPTIONS::kPeriods; ++i) {
        if (static_cast<size_t>(i) < param.m_aPeriods1.size())
            o.nPeriods1[i] = param.m_aPeriods1[static_cast<size_t>(i)];
        if (static_cast<size_t>(i) < param.m_aPeriods2.size())
            o.nPeriods2[i] = param.m_aPeriods2[static_cast<size_t>(i)];
    }
    o.nSpecialMode = param.m_nAnalysisMode;
    std::copy(param.m_aCounterClockwise.begin(), param.m_aCounterClockwise.end(), std::begin(o.nCounterClockwise));
}

void ApplySystemOptions()
{
    if (CCalcMcParam* param = CProgramObject<CCalcMcParam>::Get())
        ApplyCalcMcParam(*param);
    if (CIndiTmplArray* templates = CProgramObject<CIndiTmplArray>::Get())
        templates->UseBindings(&g_Options.IndiTmpl);
    SetStkOptions(MakeStkOptions(GetStkOptions()));
    SetHisBarOptions(MakeHisBarOptions());
    SetCustomPeriods(MakeCustomPeriods());
    SetTxtDataFormats(MakeTxtDataFormat(g_Options.TxtImport), MakeTxtDataFormat(g_Options.TxtExport));
    std::lock_guard guard(FncSettingsLock());
    PublishedFncSettings() = MakeFncSettings();
}

void TakeBackSystemOptions()
{
    const tagSTK_OPTIONS o = GetStkOptions();
    tagEXT_SPLIT_OPTIONS& split = g_Options.ExtSplit;
    split.nExtSplitType = o.nExtSplitType;
    for (int i = 0; i < 3; ++i) {
        split.nSplitType[i] = o.nSplitType[i];
        split.tSplitTime[i] = o.tSplitTime[i];
    }
}
