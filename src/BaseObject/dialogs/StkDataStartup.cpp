/*
 * Turns the program's global settings into the option sets of the security store, and starts and
 * releases that store. StartStkData applies the settings before the store starts;
 * ApplyStoreSettings can also be called alone to apply them again. The remembered blocks travel
 * both ways: into the store before its start and back to the settings after its release.
 */
#include "BaseObject/dialogs/StkDataStartup.h"

#include "BaseObject/StkData.h"
#include "BaseObject/StkOptions.h"
#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "app/MarketInfos.h"
#include "foundation/CycleHelpers.h"
#include "history/HisBarOptions.h"

namespace {

// Slots of OptionValues and OptionValues2 by their meaning.
enum : int {
    kTypicalPriceSlot = 8,
    kSplitVolumeSlot = 7,
    kMin5KeptSlot = 17,
    kDayKeptSlot = 18,
    kSplitBackwardSlot = 31,
    kMin1KeptSlot = 42,
    kSplitProportionalSlot = 49,
    kExtDayKeptSlot = 57,
};
// These index OptionValues2, those above OptionValues. Both sets are plain ints, so a slot used
// with the wrong array still compiles.
enum : int {
    kMin1FromTicksSlot2 = 15,
    kKeepAmountOffSlot2 = 16,  // 1 while "等比還權時調整成交額" is off
    kIssuePriceBarSlot2 = 31,
    kContinuousGroupsSlot2 = 36,
    kOtherSettlementSlot2 = 47,
    kDaySettlementSlot2 = 48,
};

bool IsOn(float slot)
{
    return slot != 0;
}

tagSTK_OPTIONS StkOptionsOf(const CGlobalSettings& s)
{
    // Starts from the options in force, so fields the settings do not carry, such as the ex-rights
    // ranges of CSplitExtDlg, survive.
    tagSTK_OPTIONS o = GetStkOptions();
    o.nTypicalPriceMode = static_cast<int>(s.OptionValues[kTypicalPriceSlot]);
    o.bSplitVolume = IsOn(s.OptionValues[kSplitVolumeSlot]);
    o.bSplitBackward = IsOn(s.OptionValues[kSplitBackwardSlot]);
    o.bSplitProportional = IsOn(s.OptionValues[kSplitProportionalSlot]);
    o.bSplitKeepAmount = IsOn(s.OptionValues2[kKeepAmountOffSlot2]);
    o.bMin1FromTicks = IsOn(s.OptionValues2[kMin1FromTicksSlot2]);
    o.bIssuePriceBar = IsOn(s.OptionValues2[kIssuePriceBarSlot2]);
    o.bContinuousGroups = IsOn(s.OptionValues2[kContinuousGroupsSlot2]);
    o.bSettlementClose = IsOn(s.OptionValues2[kDaySettlementSlot2]);
    o.bMultiDayRemainderFirst = s.MultiDayOption.nReverse != 0;
    o.bLunarStartDayFixed = s.MultiDayOption.nStartKind != 0;
    o.nLunarStartDay = s.MultiDayOption.nStartDay;
    return o;
}

tagCUSTOM_PERIODS CustomPeriodsOf(const tagMULTIDAY_OPTION& m)
{
    // Filled by position: the order here has to match the member order of tagCUSTOM_PERIODS.
    return {m.nCalendar, m.nSolarKind, m.nSolarUnit, m.nSolarCount, m.nLunarKind,
            m.nMultiMinutes, m.nMinuteUnit, m.nMultiSeconds};
}

tagHIS_BAR_OPTIONS HisBarOptionsOf(const CGlobalSettings& s)
{
    tagHIS_BAR_OPTIONS o;
    o.fDayBarsKept = s.OptionValues[kDayKeptSlot];
    o.fMin5BarsKept = s.OptionValues[kMin5KeptSlot];
    o.fMin1BarsKept = s.OptionValues[kMin1KeptSlot];
    o.fExtDayKept = s.OptionValues[kExtDayKeptSlot];
    // The same slot also sets bSettlementClose in StkOptionsOf, so one setting drives both option
    // sets.
    o.bDaySettlement = IsOn(s.OptionValues2[kDaySettlementSlot2]);
    o.bOtherSettlement = IsOn(s.OptionValues2[kOtherSettlementSlot2]);
    return o;
}

}  // namespace

void ApplyStoreSettings(const CGlobalSettings& settings)
{
    SetStkOptions(StkOptionsOf(settings));
    SetCustomPeriods(CustomPeriodsOf(settings.MultiDayOption));
    SetHisBarOptions(HisBarOptionsOf(settings));
}

bool StartStkData(CStkData& store)
{
    store.SetFolders(g_AppPaths.DataDir, g_AppPaths.StkBlockDir, g_AppPaths.AppDir);
    ApplyStoreSettings(g_GlobalSettings);
    // Folders, options and remembered blocks are all set before Start, so that it finds them in
    // place.
    store.m_rememberedBlocks = g_GlobalSettings.MarketDefaultStkBlks;
    return store.Start(MarketInfos, NumOtherMarkets, g_GlobalSettings.PreviousBuild);
}

void ReleaseStkData(CStkData& store)
{
    store.Release();
    // Read after Release, so the settings receive the blocks as the store leaves them.
    g_GlobalSettings.MarketDefaultStkBlks = store.m_rememberedBlocks;
}
