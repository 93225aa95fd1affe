/*
 * Checks how option values reach the parts of the program that use them. ApplySystemOptions copies
 * the option tables, g_Options and the current colours out to the stock model, history bars, text
 * formats, periods and calculation engine. TakeBackSystemOptions carries the split settings the
 * other way. All of this is shared state, so a test sets its options, applies them and then reads
 * the receivers, and the fixture resets everything around it.
 */
#include <gtest/gtest.h>

#include "app/GlobalSettings.h"
#include "formulas/IndiTmplArray.h"
#include "foundation/ProgramObject.h"
#include "options/CalcMcParam.h"
#include "platform/sys/ProfileStore.h"
#include "platform/sys/RegistryStore.h"
#include "settings/tests/OptionTestSupport.h"
#include "settings/ColorFontSchemes.h"
#include "settings/OptionHandOver.h"
#include "settings/OptionSlots.h"
#include "settings/SystemOptions.h"

namespace {

class OptionHandOver : public ::testing::Test {
protected:
    // Resetting on both sides protects a test from what ran earlier and later tests from its own
    // changes.
    OptionHandOver() { Reset(); }
    ~OptionHandOver() override { Reset(); }

    static void Reset()
    {
        TestSettings().ResetOptionTables();
        TestSettings().MultiDayOption = tagMULTIDAY_OPTION{0, 0, 2, 0, 5, 0, 0, 3, 45, 0, 30, {}};
        g_Options.ResetToDefaults();
        g_ColorFontSchemes.SetBuiltIn();
        // The receivers are cleared as well, because applying does not overwrite all their fields:
        // bReceiving, for one, survives it. The defaults are applied last, when all the sources
        // are reset.
        SetStkOptions(tagSTK_OPTIONS());
        SetHisBarOptions(tagHIS_BAR_OPTIONS());
        SetCustomPeriods(tagCUSTOM_PERIODS());
        ApplySystemOptions();
    }
};

TEST_F(OptionHandOver, TheModelTheHistoryStoreAndTheEngineGetTheLoadedValues)
{
    SetOptionValue(EOption::MidPriceMode, 2);
    SetOptionValue(EOption::SplitProportional, 1);
    SetOptionValue(EOption::SplitAmountOff, 1);
    SetOptionValue(EOption::DayBarDaysKept, 800);
    SetOptionValue(EOption::MinuteSettlementClose, 0);
    SetOptionValue(EOption::ChartMinuteGroups, 3000);
    SetOptionValue(EOption::HistoryDaysLoaded, -4);
    SetOptionValue(EOption::DllTimesUtc, 1);
    TestSettings().MultiDayOption.nMultiMinutes = 90;
    TestSettings().MultiDayOption.nStartKind = 1;
    g_Options.ExtSplit = {1, {0, 1, 2}, {100, 200, 300}};
    g_Options.CalcMc.nTurnoverDays = 60;
    g_Options.TxtImport.nSkipLines = 2;
    g_Options.TxtExport.bMultiStk = 1;
    g_Options.TxtExport.strFileExt = "CSV";
    g_ColorFontSchemes.GetCurrent().crColors[CLR_LIST_RISE] = RGB(250, 0, 0);
    // bReceiving belongs to the model and not to the options. It is set on a copy of the current
    // values, and applying must leave it on.
    tagSTK_OPTIONS receiving = GetStkOptions();
    receiving.bReceiving = 1;
    SetStkOptions(receiving);

    ApplySystemOptions();

    const tagSTK_OPTIONS stk = GetStkOptions();
    EXPECT_EQ(stk.nTypicalPriceMode, 2);
    EXPECT_EQ(stk.bSplitProportional, 1);
    EXPECT_EQ(stk.bSplitKeepAmount, 1);
    EXPECT_EQ(stk.bSplitVolume, 1);
    EXPECT_EQ(stk.nRecentDays, 60);
    EXPECT_EQ(stk.nMinuteBars, 3000);
    EXPECT_EQ(stk.bMinuteBarsWhileReceiving, 1);
    EXPECT_EQ(stk.bLunarStartDayFixed, 1);
    EXPECT_EQ(stk.nLunarStartDay, 3);
    EXPECT_EQ(stk.nExtSplitType, 1);
    EXPECT_EQ(stk.nSplitType[2], 2);
    EXPECT_EQ(stk.tSplitTime[1], 200);
    EXPECT_EQ(stk.crRise, RGB(250, 0, 0));
    // Not changed above, so this is the built-in colour, handed over beside the edited one.
    EXPECT_EQ(stk.crFall, RGB(46, 225, 50));
    EXPECT_EQ(stk.bReceiving, 1);

    const tagHIS_BAR_OPTIONS bars = GetHisBarOptions();
    EXPECT_EQ(bars.fDayBarsKept, 800);
    EXPECT_EQ(bars.fExtDayKept, 500);
    // Switching off the minute option leaves the daily bars' settlement on.
    EXPECT_TRUE(bars.bDaySettlement);
    EXPECT_FALSE(bars.bOtherSettlement);

    EXPECT_EQ(GetTxtImportFormat().nSkipLines, 2);
    // Several securities were allowed for export alone, so import must not pick that up.
    EXPECT_FALSE(GetTxtImportFormat().bMultiStk);
    EXPECT_TRUE(GetTxtExportFormat().bMultiStk);
    EXPECT_EQ(GetTxtExportFormat().strFileExt, "CSV");

    EXPECT_EQ(GetCustomPeriods().nMultiMinCount, 90);
    EXPECT_EQ(GetCustomPeriods().nMultiSecCount, 30);

    const tagFNC_SETTINGS fnc = GetFncSettings();
    EXPECT_EQ(fnc.nOrderStatDays, 20);
    EXPECT_TRUE(fnc.bOrderStatWhileReceiving);
    EXPECT_EQ(fnc.nBatchMinuteBars, 960);
    // ChartMinuteGroups goes to two receivers: nMinuteBars of the model above and nMin1Groups of
    // the engine here.
    EXPECT_EQ(fnc.nMin1Groups, 3000);
    EXPECT_TRUE(fnc.bDllShiftTimes);
}

TEST_F(OptionHandOver, TheScriptTimeLimitIsASetting)
{
    // A positive number is taken as milliseconds. Zero, a negative number, a word or no value at
    // all gives 2000. The unset case must come first, because each written value stays until the
    // next replaces it.
    const struct {
        const char* value;  // null: not set
        int ms;
    } cases[] = {{nullptr, 2000}, {"500", 500}, {"0", 2000}, {"-3", 2000}, {"soon", 2000}};
    for (const auto& c : cases) {
        if (c.value != nullptr)
            ASSERT_TRUE(WriteProfileString("Settings", "ScriptTimeLimit", c.value));
        ApplySystemOptions();
        EXPECT_EQ(GetFncSettings().nScriptTimeLimitMs, c.ms) << (c.value != nullptr ? c.value : "not set");
    }
    // The value would outlast the test in the registry, so it is deleted. With an empty profile
    // key the section stands at the top, otherwise below that key.
    const std::string& key = GetRegistryProfileKey();
    CRegistryStore::CurrentUser().DeleteValue(key.empty() ? "Settings" : key + "\\Settings", "ScriptTimeLimit");
}

TEST_F(OptionHandOver, TheCostDistributionGetsItsSection)
{
    // Installed for the length of the test, so that ApplySystemOptions finds an object to fill.
    CInstalledObject<CCalcMcParam> param;
    g_Options.CalcMc.nType = 2;
    g_Options.CalcMc.nCalcType = 1;
    g_Options.CalcMc.fMovingCoef = 0.5f;
    // Index 3 is the fourth period of the second set, so PeriodsOf(2) ends in 250 while
    // PeriodsOf(1) keeps its 120.
    g_Options.CalcMc.nPeriods2[3] = 250;
    ApplySystemOptions();
    EXPECT_EQ(param->m_nType, 2);
    EXPECT_EQ(param->m_nCalcType, 1);
    EXPECT_EQ(param->m_fMovingCoef, 0.5f);
    EXPECT_EQ(param->m_nTurnoverDays, 100);
    EXPECT_EQ(param->PeriodsOf(1), (std::vector<int>{5, 30, 60, 120}));
    EXPECT_EQ(param->PeriodsOf(2), (std::vector<int>{5, 30, 60, 250}));
}

TEST_F(OptionHandOver, TheAdjustmentDialogsChangesComeBackBeforeASave)
{
    tagSTK_OPTIONS edited = GetStkOptions();
    edited.nExtSplitType = 1;
    edited.nSplitType[0] = 0;
    edited.tSplitTime[2] = 1680278400;
    SetStkOptions(edited);
    // The edits went straight into the model's options, and g_Options learns of them through this
    // call. Saving without it would write the old split settings.
    TakeBackSystemOptions();
    EXPECT_EQ(g_Options.ExtSplit.nExtSplitType, 1);
    EXPECT_EQ(g_Options.ExtSplit.nSplitType[0], 0);
    EXPECT_EQ(g_Options.ExtSplit.tSplitTime[2], 1680278400);
}

TEST_F(OptionHandOver, TheTemplateListBindsInTheOptionStore)
{
    CInstalledObject<CIndiTmplArray> templates;
    g_Options.IndiTmpl.bAutoBind = 1;
    ApplySystemOptions();
    EXPECT_EQ(templates->Bindings().bAutoBind, 1);
    // Bindings refers to the option store itself, so this change shows in g_Options at once, with
    // nothing to take back.
    templates->Bindings().arrStkLabels = {"TW2330"};  // a chart view binds a security
    EXPECT_EQ(g_Options.IndiTmpl.arrStkLabels, std::vector<std::string>{"TW2330"});
}

TEST_F(OptionHandOver, TheDriverLinkAsksTheSupplementOptionsByRequestKind)
{
    // Kinds 1 and 2 hang on the same option, the other two on one each.
    const struct {
        int kind;
        EOption option;
    } cases[] = {{1, EOption::SupplementMinuteLines}, {2, EOption::SupplementMinuteLines},
                 {5, EOption::SupplementF10}, {6, EOption::SupplementNews}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(IsRequestOptionOn(c.kind));
        SetOptionValue(c.option, 0);
        EXPECT_FALSE(IsRequestOptionOn(c.kind));
        // Puts the option on again. Without this, kind 2 would start with the option that kind 1
        // has just switched off.
        TestSettings().ResetOptionTables();
    }
    SetOptionValue(EOption::SupplementNews, 0);
    // Kind 3 does not depend on the news option and stays on without it.
    EXPECT_TRUE(IsRequestOptionOn(3));
}

}  // namespace
