// The similarity search dialog offscreen, driven through its controls' notifications and
// buttons: the charts it opens come from window openers of the test's that make real chart
// windows in a main frame of the test's.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "analysis/market/CloneItem.h"
#include "analysis/market/CloneSearch.h"
#include "analysis/market/dialogs/CloneSearchDlg.h"
#include "analysis/market/tests/CloneTestSupport.h"
#include "analysis/stats/RangeStatDlg.h"
#include "app/WindowRegistry.h"
#include "app/tests/FakeWindowOpeners.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/DateTimeDefs.h"
#include "res/CloneSearchRes.h"
#include "res/StatsDialogRes.h"
#include "settings/SystemOptions.h"

using namespace clonetest;

namespace {

// Openers whose chart windows are real: a new child of the main frame with a chart view showing
// the security's day bars, for each request.
class CChartOpeners : public CFakeWindowOpeners {
public:
    explicit CChartOpeners(CMDIFrameWnd& main) : m_main(main) {}
    CWnd* OpenChartWindow(tagCHART_REQUEST request) override
    {
        // The security is copied out first, because the next line moves the request away.
        const StkHandle stk = request.pStk;
        // The base class notes the request, so tests can check charts and requests as with the
        // plain fake.
        CFakeWindowOpeners::OpenChartWindow(std::move(request));
        CCreateContext context;
        // The frame makes its view from this class while it is being created, which is why
        // GetActiveView has one to give below.
        context.m_pNewViewClass = CStkChartView::GetThisClass();
        auto* child = new CMDIChildWnd;
        child->Create(nullptr, "chart", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300), &m_main,
                      &context);
        child->InitialUpdateFrame(nullptr, TRUE);
        auto* view = dynamic_cast<CStkChartView*>(child->GetActiveView());
        // The security is set before its bars are loaded, and the view is marked as having one, as
        // if the user had opened it.
        view->SetViewStock(stk);
        view->m_bStockSet = TRUE;
        view->LoadHistory(stk->GetPeriodData(PERIOD_DAY), FALSE, TRUE, FALSE);
        // One view is noted per request, so views[0] is the chart of charts[0].
        views.push_back(view);
        return child;
    }
    std::vector<CStkChartView*> views;

private:
    CMDIFrameWnd& m_main;
};

// A main frame that counts the similarity search's command reaching it.
class CCountingFrame : public CMDIFrameWnd {
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The command is only counted and still goes to the base class, so what it normally does
        // happens as well.
        if (LOWORD(wParam) == ID_CLONE_SEARCH)
            ++cloneSearches;
        return CMDIFrameWnd::OnCommand(wParam, lParam);
    }
    int cloneSearches = 0;
};

class CloneSearchDlgTest : public CCloneTest {
protected:
    CloneSearchDlgTest()
    {
        m_main = new CCountingFrame;
        m_main->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 700));
        // The fixture's application gets the frame as its main window; the destructor clears the
        // pointer before the frame is destroyed.
        m_app.m_pMainWnd = m_main;
        m_openers = std::make_unique<CChartOpeners>(*m_main);
        // One security rises from 10 and the other falls from 90 over the same 40 days, so their
        // likeness to a rising template is exactly 1 and -1.
        m_a = AddStk("2330", 0, Rising(40, 10));
        m_b = AddStk("2317", 0, Rising(40, 90, -1));
        CStkType* type = m_store.AddType(std::make_unique<CStkType>("範圍", STK_TYPE_CUSTOM));
        CStkBlock* first = type->AddBlock("甲");
        CStkBlock* second = type->AddBlock("乙");
        first->AddStk(m_a, true);
        first->AddStk(m_b, true);
        // This security is in both blocks on purpose: a search over the range gives it one row for
        // each.
        second->AddStk(m_a, true);
        // The range is a global option that outlives the test, so the old text is kept and put
        // back.
        m_range = g_Options.Other.strCorrStkBlks;
        // The last name has no block, which lets a test check that such names are left out.
        g_Options.Other.strCorrStkBlks = "甲;乙;無此板塊;";
    }
    ~CloneSearchDlgTest() override
    {
        // The order matters: the dialog goes before the frame it was opened on, and the openers,
        // which hold a reference to the frame, before the frame is destroyed.
        m_dlg.reset();
        g_Options.Other.strCorrStkBlks = m_range;
        m_openers.reset();
        m_app.m_pMainWnd = nullptr;
        m_main->DestroyWindow();
        PumpUiEvents();
    }
    // A template file of the security: days 10..19 (an ordinary one, or a system one).
    void WriteTemplate(const std::string& name, const std::string& code, int fileCode = -24)
    {
        tagKTP k;
        k.nCode = fileCode;
        k.strName = name;
        k.strKey = "TW" + code;
        k.tStart = Day(10);
        k.tEnd = Day(19);
        // Days 10 to 19 with both ends counted are ten bars.
        k.nCount = k.nBars = 10;
        WriteFile(name + ".KTP", KtpBytes(k));
    }
    CCloneSearchDlg& Open()
    {
        // Template files must be written before Open, as they are read here and the dialog shows
        // its first template as soon as it is made.
        m_templates->LoadAll();
        m_dlg = std::make_unique<CCloneSearchDlg>(m_main);
        EXPECT_TRUE(m_dlg->CreateModeless(FALSE));
        m_dlg->ShowWindow(SW_SHOW);
        PumpUiEvents();
        return *m_dlg;
    }
    void Click(int id)
    {
        m_dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(m_dlg->GetDlgItem(id)->GetSafeHwnd()));
        PumpUiEvents();
    }
    void SelectTemplate(int row)
    {
        // Changing the item's state makes the list notify the dialog, the same way a click on the
        // row does.
        m_dlg->GetTemplateList().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        PumpUiEvents();
    }
    // The user picks a day in a date field.
    void PickDate(int id, time32_t t)
    {
        auto* picker = dynamic_cast<CDateTimeCtrl*>(m_dlg->GetDlgItem(id));
        // A date set from code isn't a pick by the user, so the change notification is sent by
        // hand afterwards. The dialog reads the new date from the picker.
        picker->SetTime(static_cast<long long>(t));
        NMDATETIMECHANGE change{};
        change.nmhdr.hwndFrom = picker->GetSafeHwnd();
        change.nmhdr.idFrom = static_cast<UINT_PTR>(id);
        change.nmhdr.code = DTN_DATETIMECHANGE;
        m_dlg->SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&change));
    }
    time32_t PickedDate(int id) const
    {
        long long t = 0;
        dynamic_cast<CDateTimeCtrl*>(m_dlg->GetDlgItem(id))->GetTime(t);
        return static_cast<time32_t>(t);
    }
    bool Shown(int id) const { return m_dlg->GetDlgItem(id)->IsWindowVisible() != FALSE; }
    static bool Highlights(const CStkChartView& view, int from, int to)
    {
        return view.m_pMainChart->m_bHighlight && view.m_pMainChart->m_nHiFrom == from && view.m_pMainChart->m_nHiTo == to;
    }
    std::vector<std::string> Messages() const { return ShownMessages(); }

    CViewTestWorld m_world;
    CViewTestApp m_app;
    CCountingFrame* m_main = nullptr;
    std::unique_ptr<CChartOpeners> m_openers;
    // Installed as the program's set of templates, so the dialog and the tests work on the same
    // one.
    CInstalledObject<CCloneSearch> m_templates;
    // Only a dialog made by Open is kept here. One opened by the frame's command is the class's
    // own instance and must be released by the test.
    std::unique_ptr<CCloneSearchDlg> m_dlg;
    StkHandle m_a, m_b;
    std::string m_range;
};

TEST_F(CloneSearchDlgTest, SelectingATemplateOpensItsChartWithItsRangeAndASystemOneShowsNoneOfItsOwn)
{
    WriteTemplate("A", "2330");
    WriteTemplate("S", "2317", -70);
    CCloneSearchDlg& dlg = Open();
    // Opening the dialog already selects row 0, so one chart is there before the test does
    // anything.
    ASSERT_EQ(m_openers->charts, std::vector<std::string>{"TW2330"}) << "row 0 is shown at once";
    EXPECT_EQ(m_openers->requests[0].nPeriod, PERIOD_DAY);
    EXPECT_EQ(dlg.GetChartView(), m_openers->views[0]);
    EXPECT_TRUE(Highlights(*m_openers->views[0], 10, 19));
    // The option lists three names and two of them have a block.
    EXPECT_EQ(dlg.GetRangeBlocks().size(), 2u) << "a name without a block is left out";
    for (const int id : {IDC_CLONE_CODE, IDC_CLONE_NAME, IDC_CLONE_START, IDC_CLONE_END})
        EXPECT_TRUE(Shown(id)) << id;

    SelectTemplate(1);
    EXPECT_EQ(dlg.GetTemplate(), m_templates->FindItem("S"));
    EXPECT_EQ(m_openers->charts.size(), 1u) << "a system template opens no chart";
    for (const int id : {IDC_CLONE_CODE, IDC_CLONE_NAME, IDC_CLONE_START, IDC_CLONE_END})
        EXPECT_FALSE(Shown(id)) << id;
    EXPECT_TRUE(Shown(IDC_CLONE_TPL_NAME));
}

TEST_F(CloneSearchDlgTest, AnEndBeforeTheStartSwapsTheDatesAndASaveTakesTheirBars)
{
    WriteTemplate("A", "2330");
    CCloneSearchDlg& dlg = Open();
    // Day 30 lies after the template's end, day 19. The dates change places, so the range becomes
    // 19 to 30 and not an empty one.
    PickDate(IDC_CLONE_START, Day(30));
    EXPECT_EQ(PickedDate(IDC_CLONE_START), Day(19));
    EXPECT_EQ(PickedDate(IDC_CLONE_END), Day(30));
    EXPECT_TRUE(Highlights(*m_openers->views[0], 19, 30));
    // Day 25 is before the end, so nothing is swapped; days 25 to 30 are six bars, the count
    // checked after the save.
    PickDate(IDC_CLONE_START, Day(25));
    Click(IDC_CLONE_SAVE);
    const CCloneItem& saved = *m_templates->FindItem("A");
    EXPECT_EQ(saved.GetBarCount(), 6);
    EXPECT_EQ(saved.GetBars()->GetData()[0].time, Day(25));
    EXPECT_EQ(saved.m_tEnd, Day(30));
    // Loading the file into a new item shows that the save reached the disk and not just the item
    // in memory.
    CCloneItem reread;
    reread.m_strName = "A";
    ASSERT_EQ(reread.Load(), 1);
    EXPECT_EQ(reread.GetBarCount(), 6);
    EXPECT_EQ(dlg.GetTemplate(), &saved);
}

TEST_F(CloneSearchDlgTest, ANewTemplateNeedsAFreeNameAndARenameMovesTheFile)
{
    WriteTemplate("A", "2330");
    WriteTemplate("B", "2317");
    CCloneSearchDlg& dlg = Open();
    auto* fresh = new CCloneItem;
    fresh->m_strName = "B";
    fresh->m_spStk = m_a;
    fresh->SetBars(m_a->GetPeriodData(PERIOD_DAY).get());
    // The item is handed to the dialog without being in the set, so saving it takes the way of a
    // new template.
    dlg.SetTemplate(fresh, 1);
    GetRecordingUiSink().Clear();
    // The name B belongs to a loaded template, so the save is refused: the set keeps its two items
    // and the dialog keeps the new one for another try.
    Click(IDC_CLONE_SAVE);
    EXPECT_EQ(Messages(), std::vector<std::string>{"名稱不合法或已存在,請改名"});
    EXPECT_EQ(m_templates->GetSize(), 2);

    dlg.SetDlgItemText(IDC_CLONE_TPL_NAME, "新形態");
    Click(IDC_CLONE_SAVE);
    // The very object given to the dialog joins the set at index 0, which moves A down to row 1
    // for the steps below.
    EXPECT_EQ(m_templates->GetItem(0), fresh) << "in front of the set";
    EXPECT_TRUE(Exists("新形態.KTP"));
    EXPECT_TRUE(Exists("B.KTP")) << "the other template's file stays";

    SelectTemplate(1);  // A
    ASSERT_EQ(dlg.GetTemplate()->m_strName, "A");
    GetRecordingUiSink().Clear();
    dlg.SetDlgItemText(IDC_CLONE_TPL_NAME, "B");
    Click(IDC_CLONE_SAVE);
    EXPECT_EQ(Messages(), std::vector<std::string>{"名稱不合法或已存在,請改名"}) << "a rename onto another's name";
    // A free name lets the rename through. The old file must go, or A would come back as a second
    // template at the next load.
    dlg.SetDlgItemText(IDC_CLONE_TPL_NAME, "C");
    Click(IDC_CLONE_SAVE);
    EXPECT_FALSE(Exists("A.KTP"));
    EXPECT_TRUE(Exists("C.KTP"));
    EXPECT_EQ(m_templates->FindItem("C"), dlg.GetTemplate());
}

TEST_F(CloneSearchDlgTest, WithoutTemplatesTheDialogSaysSoAndSavesAndComputesNothing)
{
    GetRecordingUiSink().Clear();
    Open();
    EXPECT_EQ(Messages(), std::vector<std::string>{"請先在圖形分析下的[時段統計]中創建形態模組"});
    // Saving and computing each check for a template first and give the same message, so neither
    // goes on with a null one.
    for (const int id : {IDC_CLONE_SAVE, IDC_CLONE_COMPUTE}) {
        GetRecordingUiSink().Clear();
        Click(id);
        EXPECT_EQ(Messages(), std::vector<std::string>{"無形態模組"}) << id;
    }
    EXPECT_TRUE(m_dlg->GetRows().empty());
}

TEST_F(CloneSearchDlgTest, RowsOfTheRangeSortByTheHeadersAndOpenChartsAfterTheirViewClosed)
{
    WriteTemplate("A", "2330");
    CCloneSearchDlg& dlg = Open();
    Click(IDC_CLONE_COMPUTE);
    // The first block gives two rows and the second one more; a security isn't merged over blocks,
    // as a row stands for a security in a block.
    ASSERT_EQ(dlg.GetRows().size(), 3u) << "2330 is in both blocks";
    EXPECT_EQ(dlg.GetResultList().GetItemCount(), 3);
    // Without a header click the likest comes first: 1.0000 on top and -1.0000 last.
    EXPECT_EQ(dlg.GetRows()[0].spStk, m_a);
    EXPECT_EQ(dlg.GetResultList().GetItemText(0, 1), "1.0000");
    EXPECT_EQ(dlg.GetResultList().GetItemText(2, 1), "-1.0000");
    NMLISTVIEW click{};
    click.hdr.idFrom = IDC_CLONE_RESULTS;
    click.hdr.code = LVN_COLUMNCLICK;
    click.hdr.hwndFrom = dlg.GetResultList().GetSafeHwnd();
    // Column 0 is the code. Ascending, 2317 comes before 2330, so the least like security moves to
    // the top.
    click.iSubItem = 0;
    dlg.SendMessage(WM_NOTIFY, IDC_CLONE_RESULTS, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(dlg.GetRows()[0].spStk, m_b) << "by code";

    // The template's chart goes; the dialog forgets it, and a row opens a new one.
    m_openers->views[0]->GetParentFrame()->DestroyWindow();
    // After this the dialog must have dropped its pointer to the closed view, as the next steps
    // would otherwise work on a destroyed window.
    PumpUiEvents();
    EXPECT_EQ(dlg.GetChartView(), nullptr);
    PickDate(IDC_CLONE_END, Day(20));  // nothing to highlight
    // After the sort, row 0 is 2317, so the chart opened by the double click must be its chart.
    dlg.GetResultList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    NMITEMACTIVATE twice{};
    twice.hdr.idFrom = IDC_CLONE_RESULTS;
    twice.hdr.code = NM_DBLCLK;
    twice.hdr.hwndFrom = dlg.GetResultList().GetSafeHwnd();
    dlg.SendMessage(WM_NOTIFY, IDC_CLONE_RESULTS, reinterpret_cast<LPARAM>(&twice));
    ASSERT_EQ(m_openers->views.size(), 2u);
    EXPECT_EQ(m_openers->charts.back(), "TW2317");
    EXPECT_EQ(dlg.GetChartView(), m_openers->views[1]);
    // The template has ten bars and the security 40, so its last ten are indexes 30 to 39.
    EXPECT_TRUE(Highlights(*m_openers->views[1], 30, 39)) << "its last ten bars";
}

TEST_F(CloneSearchDlgTest, TheFramesCommandOpensTheOneDialog)
{
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindRunnableCommand(ID_CLONE_SEARCH);
    ASSERT_NE(command, nullptr);
    m_templates->LoadAll();
    command->run(*m_main);
    CCloneSearchDlg* dlg = CCloneSearchDlg::GetInstance();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    // A second run has to bring back the same dialog instead of making another.
    command->run(*m_main);
    EXPECT_EQ(CCloneSearchDlg::GetInstance(), dlg);
    // The command's own release destroys the single dialog, and the instance pointer must be
    // cleared with it.
    command->release();
    EXPECT_EQ(CCloneSearchDlg::GetInstance(), nullptr);
}

TEST_F(CloneSearchDlgTest, TheRangeStatisticsButtonMakesANewTemplateOfTheRange)
{
    m_templates->LoadAll();
    // The chart is opened through the test's own openers, so its view is at index 0 and the range
    // can be set on it directly.
    m_openers->OpenChartWindow({.pStk = m_a, .nPeriod = PERIOD_DAY});
    CStkChartView& view = *m_openers->views.at(0);
    const CStkHisData& bars = *view.m_pHisData;
    ASSERT_EQ(bars.GetCount(), 40);
    // Both ends belong to the range, so 10 to 29 makes a template of 20 bars.
    view.m_nRangeFirst = 10;
    view.m_nRangeLast = 29;
    bool enabled = false;
    // The statistics dialog is modal, so the hook presses its button from inside. It also notes
    // whether the button was enabled, because sending the command directly would work on a grey
    // one too.
    CDialog::SetModalHook([&](CDialog& d) {
        enabled = d.GetDlgItem(IDC_RANGE_STAT_TEMPLATE)->IsWindowEnabled() != FALSE;
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RANGE_STAT_TEMPLATE, BN_CLICKED),
                      reinterpret_cast<LPARAM>(d.GetDlgItem(IDC_RANGE_STAT_TEMPLATE)->GetSafeHwnd()));
    });
    view.SendMessage(WM_COMMAND, ID_RANGE_STATISTICS, 0);
    // The hook holds references to this test's locals and is removed before another dialog can run
    // it.
    CDialog::SetModalHook({});
    PumpUiEvents();

    EXPECT_TRUE(enabled);
    // The button reaches the search through the main frame's command, and does so once.
    EXPECT_EQ(m_main->cloneSearches, 1);
    CCloneSearchDlg* dlg = CCloneSearchDlg::GetInstance();
    ASSERT_NE(dlg, nullptr);
    CCloneItem* item = dlg->GetTemplate();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_strName, "新形態");
    EXPECT_EQ(item->m_strDesc, "形態類別");
    EXPECT_EQ(item->m_spStk, m_a);
    EXPECT_EQ(item->m_tStart, bars[10].time);
    EXPECT_EQ(item->m_tEnd, bars[29].time);
    ASSERT_EQ(item->GetBarCount(), 20);
    // The template's bars start at the range and not at the chart's beginning: its bar 0 is the
    // chart's bar 10.
    EXPECT_EQ((*item->GetBars())[0].fClose, bars[10].fClose);
    // The dialog takes over the chart the range came from and doesn't open a second one.
    EXPECT_EQ(dlg->GetChartView(), &view);
    EXPECT_EQ(m_templates->GetSize(), 0) << "the template is the dialog's until saved";

    // Running the command again must keep the unsaved template. With no saved templates in the
    // set, a fresh start would clear the fields and show the message about creating one.
    CWindowRegistry::FindRunnableCommand(ID_CLONE_SEARCH)->run(*m_main);
    ASSERT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(dlg->GetDlgItem(IDC_CLONE_TPL_NAME)->GetWindowText(), "新形態");
    EXPECT_EQ(dlg->GetDlgItem(IDC_CLONE_CODE)->GetWindowText(), "2330");
    EXPECT_TRUE(Messages().empty()) << "no word of a missing template";
    // This dialog isn't held by m_dlg, so the fixture wouldn't close it; it is released here while
    // the frame still exists.
    CCloneSearchDlg::ReleaseInstance();
}

}  // namespace
