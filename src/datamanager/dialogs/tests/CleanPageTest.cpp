// The work-page mechanics through the clean page: the checklist, the targets, the date range,
// the run and its result, the options each kind offers, and what the sheet's opener is told.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "DataManagerFixture.h"
#include "history/DailyTableRecords.h"
#include "history/HisClean.h"
#include "history/HisDataBuf.h"
#include "history/tests/HisStoreFixture.h"
#include "foundation/ProgramObject.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvComm.h"
#include "quotedriver/StkDrvData.h"
#include "res/DataManagerPageRes.h"

namespace {

// Period kinds as the store numbers them; in the page's kind list they are rows 0 and 1, as
// EachKindOffersItsOptions checks.
constexpr int kDay = 8;
constexpr int kFiveMinutes = 4;

// Runs the clean page with the driver objects installed and records each command sent to the
// driver, so that a test can tell whether a run notified it. The installed objects are members:
// they exist before the constructor's body sets the tap and until after the destructor's body
// clears it.
class CleanPageTest : public DataManagerFixture {
protected:
    CleanPageTest()
    {
        GetStkDrvData().SetCommandTap([this](const DriverBytes& command, BOOL) { m_commands.push_back(command); });
    }
    // The tap captures this fixture, so it must not stay behind for a later command to call.
    ~CleanPageTest() override { GetStkDrvData().SetCommandTap(nullptr); }

    void OnClean(const std::function<void(CPageDataClean&)>& work) { OnPage<CPageDataClean>(1, work); }
    // One bar per time, in the order given, priced at 10. The volume is a parameter so that bars
    // without trading can be made.
    static std::vector<tagHISDATA> Bars(std::initializer_list<time32_t> times, float volume = 10)
    {
        std::vector<tagHISDATA> bars;
        for (time32_t t : times) {
            tagHISDATA bar = MakeBar(t, 10);
            bar.fVolume = volume;
            bars.push_back(bar);
        }
        return bars;
    }
    // Sets the check without a click, so the page's click handler does not run; tests of what a
    // click enables or disables use dlgtest::Click instead.
    static void Tick(CPageDataClean& page, int id) { page.CheckDlgButton(id, BST_CHECKED); }
    // Rows are those of the checklist, where row 0 is the listed market "上市".
    static void TickMarket(CPageDataClean& page, int row) { page.GetTargetList().SetCheck(row, TRUE); }
    static void Run(CPageDataClean& page) { dlgtest::Click(page, IDC_DATA_RUN); }
    static std::string Status(CPageDataClean& page) { return dlgtest::Text(page, IDC_DATA_STATUS); }

    CInstalledObject<CSTKDRV> m_driverLink;
    CInstalledObject<CStkDrvData> m_packetWindow;
    CInstalledObject<CStkDrvComm> m_channel;
    std::vector<DriverBytes> m_commands;
};

TEST_F(CleanPageTest, TheChecklistListsTheUsersOwnMarketsUnticked)
{
    OnClean([&](CPageDataClean& page) {
        CMarketSeleListCtrl& list = page.GetTargetList();
        std::vector<std::string> rows;
        for (int i = 0; i < list.GetItemCount(); ++i) {
            rows.push_back(list.GetItemText(i, 0));
            EXPECT_FALSE(list.GetCheck(i));
        }
        EXPECT_EQ(rows, (std::vector<std::string>{"上市", "自選", "板塊指數"}));
        EXPECT_EQ(Status(page), "請選擇數據類型和清理方式");
        EXPECT_EQ(dlgtest::Text(page, IDC_DATA_RUN), "執行清理");
    });
}

// The market's securities and the two added ones come to three handles in all, and a set of them
// has the same size, so none is there twice.
TEST_F(CleanPageTest, ASecurityTickedItselfAndThroughItsMarketIsOneTarget)
{
    OnClean([&](CPageDataClean& page) {
        page.AddStks({Stk("TW2002"), Stk("TW2330")});
        TickMarket(page, 0);
        StkArray targets;
        ASSERT_TRUE(page.CollectTargets(targets));
        EXPECT_EQ(targets.size(), 3u);
        EXPECT_EQ(std::set<StkHandle>(targets.begin(), targets.end()).size(), 3u);
        page.GetTargetList().SetCheck(0, FALSE);
        // The array still holds the three targets of the first call; getting exactly two shows
        // that collecting starts afresh and that added securities stand ticked by themselves.
        ASSERT_TRUE(page.CollectTargets(targets));
        EXPECT_EQ(targets, (StkArray{Stk("TW2002"), Stk("TW2330")}));
    });
}

TEST_F(CleanPageTest, RunsAreRefusedWithoutATickOrWithTheEndBeforeTheStart)
{
    Store(*Stk("TW2330"), kDay, Bars({WallDay(2024, 3, 4)}));
    OnClean([&](CPageDataClean& page) {
        // An option is ticked, so the missing target is the only reason left to refuse.
        Tick(page, IDC_CLEAN_BAD_TIME);
        Run(page);
        EXPECT_EQ(Messages(), std::vector<std::string>{"請選擇市場或股票"});
        TickMarket(page, 0);
        dlgtest::SetPickerDate(page, IDC_DATA_FROM, 20240305);
        dlgtest::SetPickerDate(page, IDC_DATA_TO, 20240304);
        // Forgets the first refusal, so that the list below holds the second message alone.
        GetRecordingUiSink().Clear();
        Run(page);
        EXPECT_EQ(Messages(), std::vector<std::string>{"終了時間不允許小於起始時間"});
        // The opening prompt is still there, which shows that neither refused run reached a
        // result.
        EXPECT_EQ(Status(page), "請選擇數據類型和清理方式");
    });
}

TEST_F(CleanPageTest, NoOptionOnDayDataReportsNoneAndLeavesTheFlag)
{
    Store(*Stk("TW2330"), kDay, Bars({WallDay(2024, 3, 4), WallDay(2024, 3, 5)}));
    OnClean([&](CPageDataClean& page) {
        // The span option starts ticked and has to be cleared for the run to have no option at
        // all.
        page.CheckDlgButton(IDC_CLEAN_SPAN, BST_UNCHECKED);
        TickMarket(page, 0);
        Run(page);
        EXPECT_EQ(Status(page), "共整理 0 組數據");
        EXPECT_EQ(dlgtest::Text(page, IDC_DATA_RUN), "執行清理");
        // The run button must be usable again with its own caption, even after a run that changed
        // nothing.
        EXPECT_TRUE(page.GetDlgItem(IDC_DATA_RUN)->IsWindowEnabled());
    });
    // A run without changes leaves no trace: no change flag, no chart reload, no driver command,
    // and both bars still stored.
    EXPECT_FALSE(IsDataManagerDataChanged());
    EXPECT_EQ(m_openers.reloads, 0);
    EXPECT_TRUE(m_commands.empty());
    EXPECT_EQ(StoredBars(*Stk("TW2330"), kDay).size(), 2u);
}

TEST_F(CleanPageTest, ASpanOfOneDayRemovesThatDaysBarsAndTheChartsReload)
{
    Store(*Stk("TW2330"), kDay, Bars({WallDay(2024, 3, 4), WallDay(2024, 3, 5), WallDay(2024, 3, 6)}));
    OnClean([&](CPageDataClean& page) {
        EXPECT_TRUE(page.GetDlgItem(IDC_DATA_FROM)->IsWindowEnabled());  // "時段" starts ticked
        // The same day at both ends takes in that whole day: of the bars of the 4th, 5th and 6th
        // only the middle one goes.
        dlgtest::SetPickerDate(page, IDC_DATA_FROM, 20240305);
        dlgtest::SetPickerDate(page, IDC_DATA_TO, 20240305);
        page.AddStks({Stk("TW2330")});
        Run(page);
        EXPECT_EQ(Status(page), "共整理 1 組數據");
        // Checked while the page is still open, since the flag is cleared once the sheet's opener
        // has seen it, as the check after the page shows.
        EXPECT_TRUE(IsDataManagerDataChanged());
    });
    EXPECT_EQ(BarTimes(StoredBars(*Stk("TW2330"), kDay)),
              (std::vector<time32_t>{WallDay(2024, 3, 4), WallDay(2024, 3, 6)}));
    EXPECT_FALSE(IsDataManagerDataChanged());  // the opener took it
    EXPECT_EQ(m_openers.reloads, 1);
    EXPECT_EQ(m_commands.size(), 1u);  // the driver told of market TW
}

TEST_F(CleanPageTest, MinuteDataIgnoresZeroVolume)
{
    // Nine in the morning; the second bar follows 300 seconds later, one five-minute step.
    const time32_t t = WallDay(2024, 3, 4) + 9 * 3600;
    Store(*Stk("TW2330"), kFiveMinutes, Bars({t, t + 300}, 0));
    OnClean([&](CPageDataClean& page) {
        page.CheckDlgButton(IDC_CLEAN_SPAN, BST_UNCHECKED);
        // Ticked before the kind changes, so the run also shows that a tick made for day data has
        // no effect once the option is disabled.
        Tick(page, IDC_CLEAN_ZERO_VOLUME);
        page.SelectKind(1);
        EXPECT_FALSE(page.GetDlgItem(IDC_CLEAN_ZERO_VOLUME)->IsWindowEnabled());
        TickMarket(page, 0);
        Run(page);
        EXPECT_EQ(Status(page), "共整理 0 組數據");
    });
    EXPECT_EQ(StoredBars(*Stk("TW2330"), kFiveMinutes).size(), 2u);
}

TEST_F(CleanPageTest, RemovingAllAsksAndDecliningRunsNothing)
{
    Store(*Stk("TW2330"), kDay, Bars({WallDay(2024, 3, 4), WallDay(2024, 3, 5)}));
    OnClean([&](CPageDataClean& page) {
        Tick(page, IDC_CLEAN_ALL);
        TickMarket(page, 0);
        // The answer set here is given to the question that the run asks; with No, the question
        // appears but the prompt and both bars stay.
        GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
        Run(page);
        EXPECT_EQ(Messages(), std::vector<std::string>{"是否確認移除所選市場或個股的所有數據?"});
        EXPECT_EQ(Status(page), "請選擇數據類型和清理方式");
        EXPECT_EQ(StoredBars(*Stk("TW2330"), kDay).size(), 2u);
        GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
        // The ticks are still in place, so a changed answer is enough for the second run. The
        // result counts bars, two here.
        Run(page);
        EXPECT_EQ(Status(page), "共整理 2 組數據");
    });
    EXPECT_TRUE(StoredBars(*Stk("TW2330"), kDay).empty());
}

TEST_F(CleanPageTest, ExtendedDataOffersTheTimeRulesOnlyAndRepeatsRemoveNothing)
{
    const time32_t d = WallDay(2024, 3, 4);
    // Three days in a row with the same value 1: a rule that dropped repeated values would remove
    // two of them, but all three must remain.
    Store(*Stk("TW2330"), CDataWorkPage::kExtDataKind,
          std::vector<ExtRecord>{{d, {1}}, {d + 86400, {1}}, {d + 2 * 86400, {1}}});
    OnClean([&](CPageDataClean& page) {
        page.CheckDlgButton(IDC_CLEAN_SPAN, BST_UNCHECKED);
        page.SelectKind(3);
        Tick(page, IDC_CLEAN_REPEATS);
        TickMarket(page, 0);
        Run(page);
        EXPECT_EQ(Status(page), "共整理 0 組數據");
    });
    CHisDataBuf records;
    EXPECT_EQ(LoadDailyTableRecords(*Stk("TW2330"), CDataWorkPage::kExtDataKind, records, false), 3);
}

// Compares the enabled options with a table, then follows the options that switch other controls.
// Row 0 offers all twelve; rows 1 and 2 lack only 1800, the zero-volume option that
// MinuteDataIgnoresZeroVolume finds disabled; row 3 keeps four.
TEST_F(CleanPageTest, EachKindOffersItsOptions)
{
    // Rows of the kind list, and the options enabled for each (1791 ..).
    const struct {
        int row;
        int kind;
        // In ascending order, because the loop below collects ids upwards and the vectors are
        // compared element by element.
        std::vector<int> enabled;
    } cases[] = {
        {0, 8, {1791, 1792, 1793, 1794, 1795, 1796, 1797, 1798, 1799, 1800, 1801, 1802}},
        {1, 4, {1791, 1792, 1793, 1794, 1795, 1796, 1797, 1798, 1799, 1801, 1802}},
        {2, 3, {1791, 1792, 1793, 1794, 1795, 1796, 1797, 1798, 1799, 1801, 1802}},
        {3, 20, {1791, 1792, 1798, 1802}},
    };
    OnClean([&](CPageDataClean& page) {
        for (const auto& c : cases) {
            page.SelectKind(c.row);
            EXPECT_EQ(page.GetPeriodKind(), c.kind);
            std::vector<int> enabled;
            // Relies on the option ids being consecutive from the first to the rebuild option, so
            // an option added between them belongs in the table too.
            for (int id = IDC_CLEAN_BAD_TIME; id <= IDC_CLEAN_REBUILD; ++id)
                if (page.GetDlgItem(id)->IsWindowEnabled()) enabled.push_back(id);
            EXPECT_EQ(enabled, c.enabled) << c.kind;
        }
        page.SelectKind(0);
        // A real click, so the page's handler runs: rebuilding excludes every other option, the
        // date range and the price field. The loop stops before the rebuild box itself.
        dlgtest::Click(page, IDC_CLEAN_REBUILD);
        for (int id = IDC_CLEAN_BAD_TIME; id < IDC_CLEAN_REBUILD; ++id) EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled());
        EXPECT_FALSE(page.GetDlgItem(IDC_DATA_FROM)->IsWindowEnabled());
        EXPECT_FALSE(page.GetDlgItem(IDC_CLEAN_PRICE)->IsWindowEnabled());
        // The second click unticks rebuilding, which frees the options again; only then can the
        // price option enable its field.
        dlgtest::Click(page, IDC_CLEAN_REBUILD);
        dlgtest::Click(page, IDC_CLEAN_ABOVE);
        EXPECT_TRUE(page.GetDlgItem(IDC_CLEAN_PRICE)->IsWindowEnabled());
    });
}

TEST_F(CleanPageTest, RebuildingWantsAMarketRow)
{
    OnClean([&](CPageDataClean& page) {
        Tick(page, IDC_CLEAN_REBUILD);
        // A single security is a target for other runs but not for rebuilding. The refusal appears
        // in the status line, with no message box.
        page.AddStks({Stk("TW2330")});
        Run(page);
        EXPECT_EQ(Status(page), "請選擇市場");
        EXPECT_TRUE(Messages().empty());
        TickMarket(page, 0);
        page.SelectKind(3);
        // Called directly and not through the run button; with one market ticked it returns 1.
        EXPECT_EQ(page.RebuildFiles(CDataWorkPage::kExtDataKind), 1);
        EXPECT_EQ(Status(page), "數據檔案重建完畢");
    });
}

}  // namespace
