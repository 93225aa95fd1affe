// The chart window's commands on the selected range: its statistics (of the bars, or of the day's
// ticks in intraday mode), the pattern made from it (designed and kept, or handed to screening
// as "TEMPPTN") and the quote list's rankings over its period. Commands go to an offscreen view.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "BaseObject/dialogs/StkViewBase.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "analysis/stats/PatternEditDlg.h"
#include "analysis/stats/PatternTree.h"
#include "analysis/stats/RangeStatDlg.h"
#include "app/AppPaths.h"
#include "app/tests/FakeWindowOpeners.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "formulas/FmlTreeWnd.h"
#include "foundation/NumberText.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TestCmdUI.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "res/StatsDialogRes.h"

namespace {

constexpr int kBars = 40;

// The quote list as the range rankings reach it: its past period and the commands it got.
class CQuoteListSpy : public CView, public CStkViewBase {
public:
    void OnDraw(CDC*) override {}
    EStkViewRole GetStkViewRole() const override { return EStkViewRole::quoteList; }
    void SetHistoryPeriod(time32_t from, time32_t to, int dayCount, bool useTicks) override
    {
        periods.push_back({from, to, dayCount, useTicks});
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Only noted, not swallowed: the message still goes on to CView.
        if (message == WM_COMMAND)
            commands.push_back(static_cast<UINT>(wParam));
        return CView::WindowProc(message, wParam, lParam);
    }
    struct tagPERIOD {
        time32_t from, to;
        int dayCount;
        bool useTicks;
        // Lets whole vectors of periods be compared in one check.
        bool operator==(const tagPERIOD&) const = default;
    };
    std::vector<tagPERIOD> periods;
    std::vector<UINT> commands;
};

// An offscreen chart window with 40 day bars, plus the pattern list and folder its commands work
// on. A test sets the view's range fields, sends a command through Command and looks at the
// dialog, the patterns or the hooks' records.
class CStatsBed {
public:
    CStatsBed()
    {
        View().SetViewStock(stk);
        View().m_bStockSet = TRUE;
        View().LoadHistory(DayBars(kBars), FALSE, TRUE, FALSE);
        // Designed patterns are saved under the temporary folder, where the tests look for their
        // files.
        paths->PatternDir = folder.Path() + "/Pattern/";
        // Drops whatever building the window reported, so a test sees its own messages only.
        GetRecordingUiSink().Clear();
    }
    ~CStatsBed()
    {
        // Both hooks are static and would otherwise carry over into the next test.
        CDialog::SetModalHook({});
        CFmlTreeWnd::SetHooks({});
    }
    CStkChartView& View() { return window.View(); }
    const CStkHisData& Bars() { return *View().m_pHisData; }
    // SendMessage returns after the command is done, modal dialog included, so the hook needs to
    // stand only around that call. Without work the hook is empty.
    void Command(UINT id, const std::function<void(CDialog&)>& work = {})
    {
        CDialog::SetModalHook(work);
        View().SendMessage(WM_COMMAND, id, 0);
        CDialog::SetModalHook({});
    }
    // The range statistics dialog as the command opened it.
    struct tagSEEN {
        bool intraday = false;
        int first = 0, last = 0;
        time32_t from = 0, to = 0;
        // Stays -1 if the dialog never opened, which keeps that apart from a dialog that counted 0
        // bars.
        int count = -1;
        std::vector<std::string> shown;  // the list's rows: item and value
    };
    tagSEEN RangeStatistics()
    {
        tagSEEN seen;
        // Everything is copied while the dialog is open, since it is gone once Command returns.
        // The cast to a reference throws if the command opens another kind of dialog.
        Command(ID_RANGE_STATISTICS, [&](CDialog& d) {
            auto& dlg = dynamic_cast<CRangeStatDlg&>(d);
            seen = {dlg.IsIntraday(), dlg.GetFirst(), dlg.GetLast(), dlg.GetFrom(), dlg.GetTo(), dlg.GetStat().m_nBars, {}};
            auto* list = static_cast<CListCtrl*>(d.GetDlgItem(IDC_RANGE_STAT_LIST));
            for (int row = 0; list && row < list->GetItemCount(); ++row)
                seen.shown.push_back(list->GetItemText(row, 0) + "=" + list->GetItemText(row, 1));
        });
        return seen;
    }

    // Members are destroyed in reverse order, so the window goes while the openers and the world
    // still stand.
    CViewTestWorld world;
    CFakeWindowOpeners openers;
    CChartWindow window{600, 400};
    StkHandle stk = MakeStk("2330");
    CTempDir folder;
    CInstalledObject<CAppPaths> paths;
    CInstalledObject<CPatternTree> patterns;
};

}  // namespace

TEST(StkChartViewStats, RangeStatisticsCoverTheSelectedBarsOrTheWholeHistory)
{
    CStatsBed bed;
    CStkChartView& view = bed.View();
    struct Case { const char* name; int first, last; int shownFirst, shownLast; };
    // The last index is inclusive: 5 to 9 are 5 bars. An end beyond the data is cut to the last
    // bar, so 0 to 43 becomes 0 to 39; 42 to -1 holds no bar at all and falls back to the whole
    // history.
    const Case cases[] = {
        {"a selected range", 5, 9, 5, 9},
        {"none selected", 0, kBars + 3, 0, kBars - 1},
        {"a range past the bars", kBars + 2, -1, 0, kBars - 1},
    };
    for (const Case& c : cases) {
        view.m_nRangeFirst = c.first;
        view.m_nRangeLast = c.last;
        const CStatsBed::tagSEEN seen = bed.RangeStatistics();
        EXPECT_FALSE(seen.intraday) << c.name;
        EXPECT_EQ(seen.first, c.shownFirst) << c.name;
        EXPECT_EQ(seen.last, c.shownLast) << c.name;
        EXPECT_EQ(seen.count, c.shownLast - c.shownFirst + 1) << c.name;
        // The corrected range is written back to the view, not just shown in the dialog.
        EXPECT_EQ(view.m_nRangeFirst, c.shownFirst) << c.name;
        EXPECT_EQ(view.m_nRangeLast, c.shownLast) << c.name;
        ASSERT_EQ(seen.shown.size(), 12u) << c.name;
        EXPECT_EQ(seen.shown[0], "K線數=" + std::to_string(seen.count)) << c.name;
        // The closing price is that of the range's last bar, with two decimals.
        EXPECT_EQ(seen.shown[6], "收盤價=" + FormatFloatDec(bed.Bars()[c.shownLast].fClose, 2)) << c.name;
    }

    // Empties the view's own history, so there is nothing to correct the range to.
    view.m_pHisData->SetCount(0);
    bool opened = false;
    bed.Command(ID_RANGE_STATISTICS, [&](CDialog&) { opened = true; });
    EXPECT_FALSE(opened) << "no bars, no dialog";
}

TEST(StkChartViewStats, IntradayStatisticsTakeThePanelsTicksWithTenMinutesAroundTheDay)
{
    CStatsBed bed;
    CStkChartView& view = bed.View();
    CStkInfoPanel* panel = view.GetInfoPanel();
    ASSERT_NE(panel, nullptr);
    const time32_t first = bed.Bars()[0].time;
    const time32_t last = bed.Bars()[kBars - 1].time;
    // Ticks just inside the margins and just outside them.
    CStkHisData ticks(4, 2);
    // The margin is 600 seconds and includes its ends: of these four ticks the middle two count,
    // and the outer two miss by one second.
    const time32_t times[] = {first - 601, first - 600, last + 600, last + 601};
    for (int i = 0; i < 4; ++i) {
        ticks[i] = tagHISDATA{};
        ticks[i].time = times[i];
        ticks[i].fOpen = ticks[i].fHigh = ticks[i].fLow = ticks[i].fClose = 50.0f;
    }
    view.m_bDyna = TRUE;
    // The panel gets the address of a local, which has to be taken back before the test ends.
    panel->m_pTickHistory = &ticks;

    view.m_nRangeFirst = 0;
    // One past the last bar, 40 where 39 is the last, and still taken as the whole day.
    view.m_nRangeLast = kBars;
    CStatsBed::tagSEEN seen = bed.RangeStatistics();
    EXPECT_TRUE(seen.intraday);
    EXPECT_EQ(seen.from, first - 600);
    EXPECT_EQ(seen.to, last + 600);
    EXPECT_EQ(seen.count, 2);

    // A range inside the day gets no margins: it runs from bar 3's time to bar 7's. The ticks all
    // lie before the first bar or after the last, so the count is 0.
    view.m_nRangeFirst = 3;
    view.m_nRangeLast = 7;
    seen = bed.RangeStatistics();
    EXPECT_EQ(seen.from, bed.Bars()[3].time);
    EXPECT_EQ(seen.to, bed.Bars()[7].time);
    EXPECT_EQ(seen.count, 0);

    panel->m_pTickHistory = nullptr;
    view.m_bDyna = FALSE;
}

TEST(StkChartViewStats, PatternScreeningTwiceLeavesOneTempPatternWithTheRangesBars)
{
    CStatsBed bed;
    CStkChartView& view = bed.View();
    std::vector<std::shared_ptr<CPattern>> handed;
    tagFMLTREE_HOOKS hooks;
    // Screening from a range hands over a pattern alone, with neither formula nor condition.
    // Keeping the shared pointers lets the first pattern be examined after the second has replaced
    // it.
    hooks.screening = [&](CFormula* formula, const std::shared_ptr<CCombineCondition>& condition,
                          const std::shared_ptr<CPattern>& pattern) {
        EXPECT_EQ(formula, nullptr);
        EXPECT_EQ(condition, nullptr);
        handed.push_back(pattern);
    };
    CFmlTreeWnd::SetHooks(hooks);
    // An ordinary pattern already in the list, to show that replacing the temporary one leaves the
    // others alone.
    auto kept = std::make_shared<CPattern>();
    kept->m_strName = "M頭";
    bed.patterns->Add(kept);

    view.m_nRangeFirst = 2;
    view.m_nRangeLast = 6;
    bed.Command(ID_PATTERN_SCREENING);
    // The second range starts before the data: -4 is raised to 0, so bars 0 to 11 make 12.
    view.m_nRangeFirst = -4;
    view.m_nRangeLast = 11;
    bed.Command(ID_PATTERN_SCREENING);

    // The kept pattern and one temporary one: the second screening replaced the first's entry
    // instead of adding another.
    ASSERT_EQ(bed.patterns->GetSize(), 2);
    EXPECT_EQ(bed.patterns->GetAt(0), kept);
    const auto temp = bed.patterns->FindByName("TEMPPTN");
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_bars.GetCount(), 12) << "the range raised to the first bar";
    EXPECT_EQ(temp->m_tFrom, bed.Bars()[0].time);
    EXPECT_EQ(temp->m_tTo, bed.Bars()[11].time);
    EXPECT_EQ(temp->m_stock, bed.stk);
    EXPECT_EQ(view.m_nRangeFirst, 0);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1], temp);
    // The first pattern still has its 5 bars, 2 to 6, so the second screening made a new object
    // and did not refill the one already handed out.
    EXPECT_EQ(handed[0]->m_bars.GetCount(), 5);
    EXPECT_FALSE(std::filesystem::exists(bed.folder / "Pattern/TEMPPTN.ptn")) << "the temporary one is not kept";
}

TEST(StkChartViewStats, ADesignedPatternIsSavedAndKeptAndACancelledOneIsNot)
{
    CStatsBed bed;
    CStkChartView& view = bed.View();
    view.m_nRangeFirst = 10;
    view.m_nRangeLast = 14;
    // Opens the design dialog on bars 10 to 14, types the name and presses a button. The bar count
    // is checked on each opening, so a cancelled or refused design must leave the range as it was.
    const auto design = [&](const char* name, bool ok) {
        bed.Command(ID_PATTERN_DESIGN, [&](CDialog& d) {
            EXPECT_EQ(dynamic_cast<CPatternEditDlg&>(d).GetPattern().m_bars.GetCount(), 5);
            d.GetDlgItem(IDC_PATTERN_NAME)->SetWindowText(name);
            dlgtest::Click(d, ok ? IDOK : IDCANCEL);  // a refused name leaves it open, to end as cancelled
        });
    };
    design("取消的", false);
    // A name with a path in it is refused as a file name, even though OK is pressed.
    design("../逃出", true);
    EXPECT_EQ(bed.patterns->GetSize(), 0);
    const auto& calls = GetRecordingUiSink().Calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& call) {
        return call.kind == CRecordingUiSink::Kind::MessageBox && call.text.find("檔案名稱") != std::string::npos;
    })) << "the refused name is told";
    design("三重底", true);
    ASSERT_EQ(bed.patterns->GetSize(), 1);
    const auto saved = bed.patterns->GetAt(0);
    EXPECT_EQ(saved->m_strName, "三重底");
    EXPECT_EQ(saved->m_tFrom, bed.Bars()[10].time);
    // Read back from disk into a fresh pattern, which shows that the file holds the bars and not
    // just the list in memory.
    CPattern back;
    ASSERT_TRUE(back.Load(bed.folder / "Pattern/三重底.ptn"));
    EXPECT_EQ(back.m_bars.GetCount(), 5);
    // Where "../" would lead from the pattern folder: the refused name must not have written there
    // either.
    EXPECT_FALSE(std::filesystem::exists(bed.folder / "逃出.ptn"));
    EXPECT_FALSE(std::filesystem::exists(bed.folder / "Pattern/取消的.ptn"));
}

TEST(StkChartViewStats, RangeRankingsGiveTheListTheRangesPeriodAndItsRanking)
{
    CStatsBed bed;
    CStkChartView& view = bed.View();
    auto& list = *new CQuoteListSpy;  // a view deletes itself with its window
    ASSERT_TRUE(list.Create(nullptr, "list", WS_CHILD, CRect(0, 0, 50, 50), AfxGetMainWnd(), 1));
    // The faked opener gives this view out as the quote list, so the ranking commands reach the
    // spy.
    bed.openers.quoteListView = &list;

    struct Case { UINT id; int first, last; int from, to; bool dyna; UINT posted; };
    // Each ranking has its own command for the list. The second case also corrects its range, -2
    // to 45 becoming 0 to 39, and intraday mode turns into the period's useTicks.
    const Case cases[] = {
        {ID_RANGE_GAIN_RANKING, 3, 8, 3, 8, false, 33110},
        {ID_RANGE_SWING_RANKING, -2, kBars + 5, 0, kBars - 1, true, 33115},
    };
    for (const Case& c : cases) {
        // The spy gathers over both cases, so it is emptied to compare each with exactly one
        // period and one command.
        list.periods.clear();
        list.commands.clear();
        view.m_nRangeFirst = c.first;
        view.m_nRangeLast = c.last;
        view.m_bDyna = c.dyna;
        bed.Command(c.id);
        view.m_bDyna = FALSE;
        // The list's command is posted, not sent, and arrives only when the events are pumped.
        PumpUiEvents();
        const CQuoteListSpy::tagPERIOD period{bed.Bars()[c.from].time, bed.Bars()[c.to].time, 0, c.dyna};
        EXPECT_EQ(list.periods, std::vector<CQuoteListSpy::tagPERIOD>{period}) << c.id;
        EXPECT_EQ(list.commands, std::vector<UINT>{c.posted}) << c.id;
    }
    // The list is asked for once per command.
    EXPECT_EQ(bed.openers.quoteLists, 2);
}

TEST(StkChartViewStats, PatternScreeningIsGreyedWithoutTheScreeningWindow)
{
    CStatsBed bed;
    // The case without the hook comes first: a temporary pattern left by the other would make its
    // check for none fail.
    for (const bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        tagFMLTREE_HOOKS hooks;
        if (installed)
            hooks.screening = [](CFormula*, const std::shared_ptr<CCombineCondition>&, const std::shared_ptr<CPattern>&) {};
        CFmlTreeWnd::SetHooks(hooks);
        CTestCmdUI ui;
        ui.m_nID = ID_PATTERN_SCREENING;
        ui.DoUpdate(&bed.View(), FALSE);
        // The command is enabled exactly when a screening hook is installed.
        EXPECT_EQ(ui.m_bEnabled != FALSE, installed);
        // Sent anyway, it leaves no pattern for a screening that is not there.
        bed.Command(ID_PATTERN_SCREENING);
        EXPECT_EQ(bed.patterns->FindByName("TEMPPTN") != nullptr, installed);
    }
}
