/*
 * Checks how the program's settings reach the securities, the custom periods and the history
 * store. One test fills the settings arrays, calls ApplySystemOptions and reads the results back
 * through the three option getters. The other starts and releases a CStkData with no market
 * defined, so it sees what has been handed over by the time the start fails. All these options are
 * shared by the whole process, which is why the fixture puts them back to defaults around each
 * test.
 */
#include "settings/StkDataStartup.h"

#include <gtest/gtest.h>

#include "BaseObject/StkData.h"
#include "BaseObject/StkOptions.h"
#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "app/MarketInfos.h"
#include "foundation/CycleHelpers.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/TestFolder.h"
#include "history/HisBarOptions.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "settings/OptionHandOver.h"
#include "settings/SystemOptions.h"
#include "settings/tests/OptionTestSupport.h"

namespace {

// The installed paths and markets are members, so they exist before the constructor body runs and
// outlive the destructor body.
class StkDataStartupTest : public ::testing::Test {
protected:
    StkDataStartupTest() { g_Options.ResetToDefaults(); }
    ~StkDataStartupTest() override
    {
        // Undoes what a test wrote into the process-wide holders; values left here would leak into
        // whichever test runs next.
        TestSettings() = CGlobalSettings();
        g_Options.ResetToDefaults();
        SetStkOptions({});
        SetCustomPeriods({});
        SetHisBarOptions({});
    }

    CInstalledObject<CAppPaths> m_paths;
    CInstalledObject<CMarketInfos> m_markets;
};

TEST_F(StkDataStartupTest, SettingsReachTheSecuritiesThePeriodsAndTheHistoryStore)
{
    CGlobalSettings& settings = TestSettings();
    float* o = settings.OptionValues;
    float* o2 = settings.OptionValues2;
    o[8] = 2;      // typical price
    o[7] = 0;      // no volume adjustment
    o[31] = 1;     // backward
    o[49] = 1;     // proportional
    o[18] = 500;   // day bars kept
    o[17] = 2000;  // five-minute bars kept
    o[42] = 90;    // days of one-minute bars kept (at most 160)
    o[57] = 300;   // extended day data kept
    o[14] = 7;     // rise-speed minutes
    o[46] = 20;    // order-book estimate levels
    o2[16] = 1;    // "等比還權時調整成交額" off: the amount is kept
    o2[15] = 1;
    o2[31] = 1;
    o2[36] = 1;
    o2[47] = 0;
    o2[48] = 1;
    // Filled by position, so the order of the struct's members matters: 0, 2, 7 come back as
    // multi-day kind, unit and count, 4 as the lunar line, 1 and 12 as the fixed lunar start day,
    // 30 and 1 as multi-minute count and unit, 15 as the multi-second count.
    settings.MultiDayOption = {1, 1, 0, 2, 7, 4, 1, 12, 30, 1, 15, {}};
    // Nothing above has an effect until this call; the getters below must be read after it.
    ApplySystemOptions();

    const tagSTK_OPTIONS stk = GetStkOptions();
    const tagCUSTOM_PERIODS periods = GetCustomPeriods();
    const tagHIS_BAR_OPTIONS his = GetHisBarOptions();
    // A table instead of separate checks, so that one run reports each wrong option by its name.
    const struct {
        const char* name;
        int value, expected;
    } cases[] = {
        {"typical price", stk.nTypicalPriceMode, 2},
        {"split volume", stk.bSplitVolume, 0},
        {"split backward", stk.bSplitBackward, 1},
        {"split proportional", stk.bSplitProportional, 1},
        {"split keeps the amount", stk.bSplitKeepAmount, 1},
        {"1-minute from ticks", stk.bMin1FromTicks, 1},
        {"issue-price bar", stk.bIssuePriceBar, 1},
        {"continuous groups", stk.bContinuousGroups, 1},
        {"settlement close", stk.bSettlementClose, 1},
        {"remainder first", stk.bMultiDayRemainderFirst, 1},
        {"lunar start day fixed", stk.bLunarStartDayFixed, 1},
        {"lunar start day", stk.nLunarStartDay, 12},
        {"lunar calendar", periods.nLunarMode, 1},
        {"multi-day kind", periods.nMultiDayKind, 0},
        {"multi-day unit", periods.nMultiDayUnit, 2},
        {"multi-day count", periods.nMultiDayCount, 7},
        {"lunar line", periods.nLunarLineKind, 4},
        {"multi-minute count", periods.nMultiMinCount, 30},
        {"multi-minute unit", periods.nMultiMinUnit, 1},
        {"multi-second count", periods.nMultiSecCount, 15},
        {"day bars kept", static_cast<int>(his.fDayBarsKept), 500},
        {"five-minute bars kept", static_cast<int>(his.fMin5BarsKept), 2000},
        {"one-minute bars kept", static_cast<int>(his.fMin1BarsKept), 90},
        {"extended day data kept", static_cast<int>(his.fExtDayKept), 300},
        {"day settlement", his.bDaySettlement, 1},
        {"other settlement", his.bOtherSettlement, 0},
        {"rise-speed minutes", his.nRiseMinutes, 7},
        {"book estimate depth", his.nBookDepth, 20},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST_F(StkDataStartupTest, StartAndReleaseOnTheProgramsSettings)
{
    CTestFolder dir;
    CAppPaths& paths = *m_paths;
    paths.BuildInstallPaths(dir / "install");  // no market defined
    TestSettings().OptionValues[18] = 250;
    TestSettings().MarketDefaultStkBlks = {"股票"};
    // The sink is shared, so it is emptied to make the single call counted below belong to
    // StartStkData.
    GetRecordingUiSink().Clear();
    CStkData store;
    // The start fails for want of a market, yet folders, remembered blocks and history options
    // must already be set.
    EXPECT_FALSE(StartStkData(store));
    EXPECT_EQ(store.GetDataFolder(), paths.DataDir);
    EXPECT_EQ(store.GetBlockFolder(), paths.StkBlockDir);
    EXPECT_EQ(store.GetInstallFolder(), paths.AppDir);
    EXPECT_EQ(store.m_rememberedBlocks, std::vector<std::string>{"股票"});
    EXPECT_EQ(GetHisBarOptions().fDayBarsKept, 250);  // handed on before the markets load
    // Stops the test on a wrong count, because the next line indexes the first call.
    ASSERT_EQ(GetRecordingUiSink().Calls().size(), 1u);
    EXPECT_EQ(GetRecordingUiSink().Calls()[0].text, "調入市場失敗");
    // Releasing after a failed start must not overwrite the saved block list with an empty one.
    ReleaseStkData(store);
    EXPECT_EQ(TestSettings().MarketDefaultStkBlks, std::vector<std::string>{"股票"});  // nothing started, nothing new
}

}  // namespace
