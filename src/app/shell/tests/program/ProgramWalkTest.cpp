// The program as a trader uses it: the real application on a fresh demo folder with the real
// driver, frame, window openers, quote list and chart views, offscreen. Dialogs and boxes are
// the program's own, answered through the modal hook as a user would answer them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ProgramStores.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "chart/SeriesGroup.h"
#include "chart/StkChart.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/dialogs/RecallHisDlg.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/StkReport.h"
#include "history/OldTickFile.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/TestCmdUI.h"
#include "res/StkDocRes.h"
#include "foundation/TimeHelpers.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncResultItem.h"
#include "Wfl/FncRunner.h"
#include "analysis/market/CloneItem.h"
#include "analysis/market/CloneSearch.h"
#include "analysis/market/KeyboardCandidates.h"
#include "analysis/market/dialogs/CloneSearchDlg.h"
#include "analysis/market/dialogs/KeyboardDlg.h"
#include "app/AppContext.h"
#include "app/AppPaths.h"
#include "app/shell/ChildInvestFrame.h"
#include "app/shell/ChildListFrame.h"
#include "app/shell/MainFrame.h"
#include "app/shell/WispTraderApp.h"
#include "app/tests/TempFolder.h"
#include "chartview/ChartViewDefaults.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartBrowse.h"
#include "chart/StkBrowseChart.h"
#include "chartview/StkChartView.h"
#include "chartview/replay/TimeTunnelDlg.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/SelfDataManage.h"
#include "res/BrokerDialogRes.h"
#include "res/StatsDialogRes.h"
#include "formulas/FmlManageDlg.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaType.h"
#include "formulas/FormulaKind.h"
#include "Wfl/FormulaMailer.h"
#include "formulas/FormulaTree.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/editor/FncEditDlg.h"
#include "formulas/Indicator.h"
#include "settings/pickers/SeleFmlDlg.h"
#include "invest/InvestVar.h"
#include "invest/InvesterArray.h"
#include "invest/dialogs/InvestCaptionBar.h"
#include "invest/dialogs/InvestTreeView.h"
#include "invest/dialogs/InvestView.h"
#include "news/MobileSMS.h"
#include "news/NewsDirView.h"
#include "news/NewsView.h"
#include "app/NewsEntry.h"
#include "app/shell/ChildNewsFrame.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "platform/base/PathMap.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/Process.h"
#include "platform/sys/SyncApi.h"
#include "platform/sys/tests/support/LoopbackHttpServer.h"
#include "platform/sys/tests/support/LoopbackSmtpServer.h"
#include "platform/sys/tests/support/TestCertificateAuthority.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageBoxDlg.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowGrab.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/StkListView.h"
#include "res/CloneSearchRes.h"
#include "res/FormulaDialogRes.h"
#include "res/FrameRes.h"
#include "res/OptionSheetRes.h"
#include "res/QuoteListRes.h"
#include "res/SettingsDialogRes.h"
#include "screening/CombineCondition.h"
#include "settings/ColorEntries.h"
#include "settings/ColorFontSchemes.h"
#include "settings/MailSettings.h"
#include "settings/OptionSlots.h"
#include "settings/SetRemoteAlertDlg.h"
#include "settings/SystemOptions.h"
#include "trading/broker/Commission.h"
#include "widgets/TimeOutDlg.h"

namespace {

namespace fs = std::filesystem;

constexpr ULONGLONG kPatienceMs = 60000;  // a loaded machine may be slow; nothing waits this long when sound
constexpr UINT kFormulaManagerCommand = 33320;  // "公式管理器"
constexpr UINT kRankByRiseCommand = 33110;      // the list's quick ranking: by 漲幅, descending
constexpr int kRiseColumn = 14;

// Lets the program run until done holds, or gives up after the patience.
bool PumpUntil(const std::function<bool()>& done, ULONGLONG patience = kPatienceMs)
{
    const ULONGLONG deadline = GetTickCount64() + patience;
    while (!done()) {
        if (GetTickCount64() > deadline) return false;
        PumpUiEvents();
        Sleep(5);
    }
    return true;
}

// A key pressed and released as on the keyboard, with the focus in the window.
void PressKeyOn(CWnd& wnd, BYTE vk)
{
    wnd.GetParentFrame()->ActivateFrame();
    wnd.SetFocus();
    keybd_event(vk, 0, 0, 0);
    keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
    PumpUiEvents();
}

// A click of the mouse at the middle of the window, as the user gives it: a disabled window
// takes none.
void ClickAt(CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    SetCursorPos(rect.CenterPoint().x, rect.CenterPoint().y);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

// Where a window is, as its layout keeps it.
CRect NormalPlace(const CWnd& frame)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    frame.GetWindowPlacement(&placement);
    return CRect(placement.rcNormalPosition);
}

// What of the open windows a second start must bring back.
struct tagWINDOWS_SEEN {
    CRect listPlace;
    int sortColumn = -1;
    int sortDirection = -1;
    std::multimap<std::string, CRect> charts;  // security label -> where its window is
    std::multimap<std::string, int> panels;    // security label -> the information panel's width, 0 hidden

    bool operator==(const tagWINDOWS_SEEN&) const = default;
};

class ProgramWalk : public ::testing::Test {
protected:
    ProgramWalk()
    {
        // A dialog the walk does not expect is left as the user would leave it, and noted.
        CDialog::SetModalHook([this](CDialog& dialog) { m_unexpected.push_back(dialog.GetWindowText()); });
    }
    ~ProgramWalk() override
    {
        // A walk that stopped half-way still closes the program it started.
        if (m_app && m_app->GetMainFrame()) {
            CDialog::SetModalHook([](CDialog& dialog) { dialog.EndDialog(IDOK); });
            m_app->GetMainFrame()->PostMessage(WM_EXIT_REQUEST, 0, 0);
            m_app->Run();
        }
        CDialog::SetModalHook({});
        m_app.reset();
        m_context.reset();
        SetAppDir("");
    }

    std::string Path(const std::string& relative) const { return m_dir / relative; }
    void MakeDemo()
    {
        std::string output;
        ASSERT_TRUE(CProcess::ReadOutput({LWSHELL_DEMO, m_dir.Path(), LWSHELL_DRIVER}, output, kPatienceMs)) << output;
    }
    bool Start()
    {
        m_args = {"lanwisp", "--appdir", m_dir.Path(), "/nosplash"};
        m_argv.clear();
        for (std::string& a : m_args) m_argv.push_back(a.data());
        m_context = std::make_unique<CAppContext>();
        m_app = std::make_unique<CWispTraderApp>();
        m_app->SetCommandLine(static_cast<int>(m_argv.size()), m_argv.data());
        return m_app->InitInstance();
    }
    // The user closes the main window and says yes to the exit question: the program's exit code.
    int CloseAsUser()
    {
        CDialog::SetModalHook([](CDialog& dialog) {
            if (dynamic_cast<CTimeOutDlg*>(&dialog)) dialog.EndDialog(IDOK);
        });
        m_app->GetMainFrame()->PostMessage(WM_CLOSE, 0, 0);
        const int code = m_app->Run();
        m_app.reset();
        m_context.reset();
        return code;
    }
    CMainFrame& Frame() const { return *m_app->GetMainFrame(); }
    CStkListView* List() const
    {
        CChildListFrame* frame = CChildListFrame::Instance();
        return frame ? dynamic_cast<CStkListView*>(frame->GetActiveView()) : nullptr;
    }
    std::vector<CStkChartView*> Charts() const
    {
        std::vector<CStkChartView*> charts;
        if (CStkDoc* doc = m_app->GetDocument())
            doc->ForEachView([&](CView& view, CStkViewBase&) {
                if (auto* chart = dynamic_cast<CStkChartView*>(&view)) charts.push_back(chart);
            });
        return charts;
    }
    // The windows of the last exit's layout are open (a start restores them after its end).
    void WaitForTheWindows(size_t charts)
    {
        ASSERT_TRUE(PumpUntil([&] {
            return List() && List()->GetTable() && List()->GetTable()->GetRowStks().size() > 6 && Charts().size() == charts;
        })) << Charts().size() << " charts";
    }
    // A row of the quote list clicked on, as a user clicks it (twice: a double click).
    void ClickRow(int row, bool twice)
    {
        CStkListCtrl& list = List()->GetListCtrl();
        CRect item;
        ASSERT_TRUE(list.GetItemRect(row, &item, LVIR_BOUNDS));
        const LPARAM at = MAKELPARAM(item.left + 60, item.CenterPoint().y);
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        list.SendMessage(WM_LBUTTONUP, 0, at);
        if (twice) {
            list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
            list.SendMessage(WM_LBUTTONUP, 0, at);
        }
        PumpUiEvents();
    }
    StkHandle RowStk(int row) const { return List()->GetTable()->GetRowStks()[static_cast<size_t>(row)]; }
    CStkChartView* ChartOf(const StkHandle& stk) const
    {
        for (CStkChartView* chart : Charts())
            if (chart->GetViewStk() == stk) return chart;
        return nullptr;
    }
    tagWINDOWS_SEEN Seen() const
    {
        tagWINDOWS_SEEN seen;
        seen.listPlace = NormalPlace(*CChildListFrame::Instance());
        seen.sortColumn = List()->GetListCtrl().GetSortState(&seen.sortDirection);
        for (CStkChartView* chart : Charts()) {
            const std::string label = chart->GetViewStk() ? chart->GetViewStk()->GetStkLabel() : "";
            seen.charts.emplace(label, NormalPlace(*chart->GetParentFrame()));
            seen.panels.emplace(label, chart->IsInfoPanelOn() ? chart->m_rcInfo.Width() : 0);
        }
        return seen;
    }
    // 公式管理器 with MA chosen and "修改" pressed; each box it raises goes to `box`.
    void ModifyMaInTheManager(const std::function<void(CMessageBoxDlg&, const CFmlManageDlg&)>& box)
    {
        CFmlManageDlg* open = nullptr;
        CDialog::SetModalHook([&](CDialog& dialog) {
            if (auto* manager = dynamic_cast<CFmlManageDlg*>(&dialog)) {
                m_opened.push_back("manager");
                open = manager;
                PressModifyOnMa(*manager);
                if (CDialog::GetInnermostModal() == manager) manager->EndDialog(IDOK);
            } else if (auto* question = dynamic_cast<CMessageBoxDlg*>(&dialog); question && open) {
                m_opened.push_back("question");
                box(*question, *open);
            } else {
                m_opened.push_back(dialog.GetWindowText());
            }
        });
        Frame().SendMessage(WM_COMMAND, kFormulaManagerCommand, 0);
    }
    static void PressModifyOnMa(CFmlManageDlg& manager)
    {
        const CFormula* ma = CProgramObject<CFormulaTree>::Get()->FindFormula("MA", FML_INDICATOR);
        const HTREEITEM item = ma ? manager.GetTree().FindFormulaItem(ma) : nullptr;
        ASSERT_NE(item, nullptr);
        manager.GetTree().SelectItem(item);
        manager.GetDlgItem(IDC_FML_MANAGE_MODIFY)->SendMessage(BM_CLICK);
    }

    CTempFolder m_dir;
    std::vector<std::string> m_args;
    std::vector<char*> m_argv;
    std::unique_ptr<CAppContext> m_context;
    std::unique_ptr<CWispTraderApp> m_app;
    std::vector<std::string> m_opened;      // what the formula manager's walk met, in order
    std::vector<std::string> m_unexpected;  // captions of dialogs the walk did not expect
};

TEST_F(ProgramWalk, ATraderWalksThroughTheProgramAndASecondStartBringsItAllBack)
{
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);  // the demo's quote list and TAIEX chart

    // A double click on a row: a chart window shows that security and paints its bars.
    const StkHandle picked = RowStk(2);
    ClickRow(2, true);
    ASSERT_TRUE(PumpUntil([&] {
        const CStkChartView* chart = ChartOf(picked);
        return chart && chart->GetViewBars() && chart->GetViewBars()->GetCount() > 20;
    })) << picked->GetStkLabel();
    CStkChartView& chart = *ChartOf(picked);
    const tagWINDOW_PICTURE picture = CWindowGrab::Grab(chart);
    int candles = 0;
    for (const COLORREF pixel : picture.pixels)
        candles += pixel == g_ColorFontSchemes.GetColor(CLR_UP_BAR) || pixel == g_ColorFontSchemes.GetColor(CLR_DOWN_BAR);
    EXPECT_GT(candles, 200);

    // F8 steps to the next period (F5 has a walk of its own below).
    const int day = chart.GetPeriod();
    PressKeyOn(chart, VK_F8);
    EXPECT_NE(chart.GetPeriod(), day);

    // 系統選項 opens, and its OK keeps the option changed.
    const float grid = GetOptionValue(EOption::ListGridLines);
    std::string sheetCaption;
    CDialog::SetModalHook([&](CDialog& dialog) {
        auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);
        if (!sheet) return;
        sheetCaption = sheet->GetWindowText();
        sheet->SetActivePage(1);  // "選項"
        sheet->GetActivePage()->CheckDlgButton(IDC_OPT_LIST_GRID, grid != 0.0f ? BST_UNCHECKED : BST_CHECKED);
        sheet->PressButton(PSBTN_OK);
    });
    Frame().SendMessage(WM_COMMAND, ID_SYSTEM_OPTIONS, 0);
    EXPECT_EQ(sheetCaption, "選項");
    const float changedGrid = grid != 0.0f ? 0.0f : 1.0f;
    EXPECT_EQ(GetOptionValue(EOption::ListGridLines), changedGrid);

    // Inside the formula manager the question about a system formula takes the user's "否": the
    // editor does not open.
    bool questionEnabled = false;
    bool ownedByTheManager = false;
    ModifyMaInTheManager([&](CMessageBoxDlg& question, const CFmlManageDlg& manager) {
        questionEnabled = question.IsWindowEnabled() != FALSE;
        ownedByTheManager = question.GetOwner() == &manager;
        ClickAt(*question.GetDlgItem(IDNO));
    });
    EXPECT_EQ(m_opened, (std::vector<std::string>{"manager", "question"}));
    EXPECT_TRUE(questionEnabled);
    EXPECT_TRUE(ownedByTheManager);

    // Two more windows of their own, each somewhere else, and the list sorted by 漲幅.
    for (const int row : {4, 6}) {
        ClickRow(row, false);
        List()->SendMessage(WM_COMMAND, ID_LIST_OPEN_NEW_WINDOW, 0);
    }
    ASSERT_TRUE(PumpUntil([&] { return Charts().size() == 3 && ChartOf(RowStk(4)) && ChartOf(RowStk(6)); }));
    const CRect places[] = {{300, 10, 700, 330}, {320, 60, 760, 400}, {10, 200, 500, 560}};
    for (size_t i = 0; i < Charts().size(); ++i) {
        CWnd* frame = Charts()[i]->GetParentFrame();
        frame->ShowWindow(SW_RESTORE);
        frame->MoveWindow(&places[i]);
    }
    CChildListFrame::Instance()->ShowWindow(SW_RESTORE);
    CChildListFrame::Instance()->MoveWindow(20, 30, 520, 400);
    List()->SendMessage(WM_COMMAND, kRankByRiseCommand, 0);
    // The picked security's window shows its information panel.
    if (!ChartOf(picked)->IsInfoPanelOn()) ChartOf(picked)->SendMessage(WM_COMMAND, ID_INFO_PANEL, 0);
    PumpUiEvents();
    const tagWINDOWS_SEEN before = Seen();
    EXPECT_EQ(before.sortColumn, kRiseColumn);
    EXPECT_EQ(before.charts.size(), 3u);
    EXPECT_EQ(before.panels.find(picked->GetStkLabel())->second, CChartViewDefaults::kDefaultInfoWidth);
    EXPECT_EQ(CloseAsUser(), 0);

    // The second start: the same windows at the same places with the same securities, the
    // list sorted as it was, the option as it was left.
    ASSERT_TRUE(Start());
    WaitForTheWindows(3);
    ASSERT_TRUE(PumpUntil([&] { return Seen() == before; }, 10000)) << "list " << Seen().listPlace.left << ","
                                                                      << Seen().listPlace.top << " sort "
                                                                      << Seen().sortColumn;
    EXPECT_EQ(GetOptionValue(EOption::ListGridLines), changedGrid);
    EXPECT_EQ(CloseAsUser(), 0);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

// F5 switches a chart between the day's trend and its day bars, through the frame's accelerators.
TEST_F(ProgramWalk, F5SwitchesAChartBetweenTheDaysTrendAndItsDayBars)
{
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    CStkChartView& chart = *Charts().front();
    ASSERT_TRUE(PumpUntil([&] { return chart.GetViewBars() && chart.GetViewBars()->GetCount() > 0; }));
    const int day = chart.GetPeriod();
    PressKeyOn(chart, VK_F5);
    EXPECT_TRUE(chart.IsIntradayMode());
    PressKeyOn(chart, VK_F5);
    EXPECT_EQ(chart.GetPeriod(), day);
    EXPECT_EQ(CloseAsUser(), 0);
}

// Characters typed into a window as on the keyboard (a scan code with each, as keys have); the
// keyboard wizard they open takes the row whose label begins with `row` and Enter, or Enter
// alone when `row` is empty. False when the wizard did not open or offered no such row.
bool TypeIntoWizard(CWnd& window, const std::string& typed, const std::string& row)
{
    CFrameWnd* frame = window.GetParentFrame();
    if (frame) frame->ActivateFrame();
    window.SetFocus();
    PumpUiEvents();
    bool opened = false;
    bool picked = false;
    const CDialog::ModalHook previous = CDialog::SetModalHook([&](CDialog& dialog) {
        auto* wizard = dynamic_cast<CKeyboardDlg*>(&dialog);
        if (!wizard) {
            dialog.EndDialog(IDCANCEL);
            return;
        }
        opened = true;
        const CKeyboardCandidates& rows = wizard->GetCandidates();
        for (int i = 0; i < rows.GetShownCount() && !picked && !row.empty(); ++i) {
            if (rows.GetShown(i)->strText.rfind(row, 0) != 0) continue;
            wizard->GetList().SetItemState(-1, 0, LVIS_SELECTED);
            wizard->GetList().SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            picked = true;
        }
        keybd_event(VK_RETURN, 0x1C, 0, 0);
        keybd_event(VK_RETURN, 0x1C, KEYEVENTF_KEYUP, 0);
    });
    for (const char ch : typed) {
        const auto vk = static_cast<BYTE>(std::toupper(static_cast<unsigned char>(ch)));
        keybd_event(vk, 0x10, 0, 0);
        keybd_event(vk, 0x10, KEYEVENTF_KEYUP, 0);
    }
    PumpUntil([&] { return opened && CKeyboardDlg::GetOpen() == nullptr; }, 10000);
    for (int i = 0; i < 5; ++i) PumpUiEvents();
    CDialog::SetModalHook(previous);
    return opened && (picked || row.empty());
}

// The keyboard wizard in the quote list, a chart and the news window: Enter on a row does in
// each what the row stands for there, through the program's own commands.
TEST_F(ProgramWalk, EachWindowDoesWithTheKeyboardWizardsRowWhatTheRowStandsForThere)
{
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    Frame().PostMessage(WM_COMMAND, 33038, 0);  // 公告新聞
    ASSERT_TRUE(PumpUntil([] { return CNewsView::Get() != nullptr; }));
    CStkChartView& chart = *Charts().front();
    CStkData& store = *GetStkData();
    const StkHandle tsmc = store.FindStkInMarket("2330", store.GetMarket(0));
    const StkHandle foxconn = store.FindStkInMarket("2317", store.GetMarket(0));
    ASSERT_TRUE(tsmc && foxconn);
    CStkBlock* firstBlock = store.GetType(0) ? store.GetType(0)->GetBlock(1) : nullptr;
    ASSERT_NE(firstBlock, nullptr);
    const CFormula* macd = CProgramObject<CFormulaTree>::Get()->FindFormula("MACD", FML_INDICATOR);
    const auto shows = [&chart](const CFormula* formula) {
        for (const CStkChart* pane : chart.m_charts)
            for (const auto& group : pane->m_groups)
                if (group->m_pFormula == formula) return true;
        return false;
    };
    const auto unsorted = [this] { List()->GetListCtrl().ClearSort(); };
    const auto sortedByRise = [this] {
        int direction = -1;
        return List()->GetListCtrl().GetSortState(&direction) == kRiseColumn && direction == 0 &&
               Frame().MDIGetActive() == CChildListFrame::Instance();
    };
    bool drawBar = Frame().IsDrawToolBarShown() != FALSE;
    const auto drawBarToggled = [&] {
        const bool now = Frame().IsDrawToolBarShown() != FALSE;
        return std::exchange(drawBar, now) != now;
    };
    enum class EPlace { list, chart, news };
    struct tagCASE {
        EPlace place;
        const char* typed;
        const char* row;  // the label's start; empty: Enter on the typed text alone
        std::function<void()> before;
        std::function<bool()> done;
    };
    const tagCASE cases[] = {
        // The list: a security moves its cursor there (a second Enter is the list's own).
        {EPlace::list, "2330", "2330", {}, [&] {
             return List()->GetListCtrl().GetSelectedStock() == tsmc && Charts().size() == 1 && chart.GetViewStk() != tsmc;
         }},
        {EPlace::list, "30", "30 ", unsorted, sortedByRise},
        {EPlace::list, "09", "09 ", {}, drawBarToggled},
        // A chart: a security, a formula, a period, a command, the rankings of the quote list.
        {EPlace::chart, "2317", "2317", {}, [&] { return chart.GetViewStk() == foxconn; }},
        {EPlace::chart, "MACD", "MACD", {}, [&] { return shows(macd); }},
        {EPlace::chart, "5", "5   ", {}, [&] { return chart.GetPeriod() == PERIOD_MIN60; }},
        {EPlace::chart, "09", "09 ", {}, drawBarToggled},
        {EPlace::chart, "30", "30 ", unsorted, sortedByRise},
        {EPlace::chart, "61", "61 ", unsorted, [&] {
             int direction = -1;
             return List()->GetTable()->GetShownBlock() == firstBlock && List()->GetListCtrl().GetSortState(&direction) == kRiseColumn &&
                    Frame().MDIGetActive() == CChildListFrame::Instance();
         }},
        // The news window: digits open the wizard on its commands, which act by themselves.
        {EPlace::news, "09", "09 ", {}, drawBarToggled},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " → " + c.row);
        if (c.before) c.before();
        PumpUiEvents();
        CWnd* window = c.place == EPlace::list    ? static_cast<CWnd*>(&List()->GetListCtrl())
                       : c.place == EPlace::chart ? static_cast<CWnd*>(&chart)
                                                  : static_cast<CWnd*>(CNewsView::Get());
        ASSERT_TRUE(TypeIntoWizard(*window, c.typed, c.row));
        EXPECT_TRUE(PumpUntil(c.done, 5000));
    }
    EXPECT_EQ(CloseAsUser(), 0);
}

// A formula made in the formula manager with "主圖疊加" ticked: F3 puts it on the main chart over
// the candles, and the keyboard wizard offers it at once (choosing it again takes it away).
TEST_F(ProgramWalk, AnOverlayFormulaMadeInTheManagerGoesOverTheCandlesAndTheWizardOffersItAtOnce)
{
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    CStkChartView& chart = *Charts().front();
    ASSERT_TRUE(PumpUntil([&] { return chart.GetViewBars() && chart.GetViewBars()->GetCount() > 0; }));
    CFormulaTree& library = *CProgramObject<CFormulaTree>::Get();
    bool edited = false;
    CDialog::SetModalHook([&](CDialog& dialog) {
        if (auto* manager = dynamic_cast<CFmlManageDlg*>(&dialog)) {
            // 新建 on the group of MA, as the user picks it.
            CFmlTreeWnd& tree = manager->GetTree();
            const HTREEITEM ma = tree.FindFormulaItem(library.FindFormula("MA", FML_INDICATOR));
            ASSERT_NE(ma, nullptr);
            tree.SelectItem(tree.GetParentItem(ma));
            manager->GetDlgItem(IDC_FML_MANAGE_NEW)->SendMessage(BM_CLICK);
            manager->EndDialog(IDOK);
        } else if (dynamic_cast<CFncEditDlg*>(&dialog) != nullptr) {
            // The editor: the name typed (its shortcut follows it), 主圖疊加 ticked, a line of code.
            CWnd& name = *dialog.GetDlgItem(IDC_EDIT_NAME);
            name.SetFocus();
            for (const BYTE vk : {'A', 'B', 'C'}) {
                keybd_event(vk, 0x1E, 0, 0);
                keybd_event(vk, 0x1E, KEYEVENTF_KEYUP, 0);
            }
            PumpUiEvents();
            ClickAt(*dialog.GetDlgItem(IDC_EDIT_OVERLAY));
            dialog.GetDlgItem(IDC_EDIT_SOURCE)->SetWindowText("X:MA(CLOSE,5);");
            PumpUiEvents();
            edited = true;
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        } else if (auto* chooser = dynamic_cast<CSeleFmlDlg*>(&dialog)) {
            chooser->GetTree().SelectFormula(library.FindFormula("ABC", FML_INDICATOR), 0);
            PumpUiEvents();
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        } else {
            m_unexpected.push_back(dialog.GetWindowText());
        }
    });
    Frame().SendMessage(WM_COMMAND, kFormulaManagerCommand, 0);
    ASSERT_TRUE(edited);
    const auto* made = dynamic_cast<CIndicator*>(library.FindFormula("ABC", FML_INDICATOR));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_bOverlay, 1);
    const auto onMainChart = [&] {
        const CStkChart* main = chart.m_charts.front();
        return !main->m_groups.empty() && main->m_groups.front()->m_pFormula == made;
    };
    Frame().SetActiveWindow();  // back in the main window from the manager's
    PumpUiEvents();
    PressKeyOn(chart, VK_F3);
    PumpUiEvents();
    EXPECT_TRUE(onMainChart());
    for (size_t i = 1; i < chart.m_charts.size(); ++i)
        for (const auto& group : chart.m_charts[i]->m_groups) EXPECT_NE(group->m_pFormula, made) << "in sub-chart " << i;
    EXPECT_TRUE(TypeIntoWizard(chart, "ABC", "ABC"));
    EXPECT_FALSE(onMainChart());
    EXPECT_EQ(CloseAsUser(), 0);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

// A second start shows a moving market at once, whatever the hour: the next quote of a listed
// security moves within ten seconds, the simulated driver going on from the ticks the store holds.
TEST_F(ProgramWalk, ASecondStartShowsTheNextQuoteMoveWithinTenSeconds)
{
    const auto prices = [this] {
        std::vector<float> last;
        for (const StkHandle& stk : List()->GetTable()->GetRowStks()) last.push_back(stk->GetReport().fLast);
        return last;
    };
    MakeDemo();
    for (const char* run : {"first", "second"}) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(Start());
        WaitForTheWindows(1);
        const std::vector<float> first = prices();
        EXPECT_TRUE(PumpUntil([&] { return prices() != first; }, 10000));
        EXPECT_EQ(CloseAsUser(), 0);
    }
}

// Ctrl+C in the terminal while a box inside the formula manager waits: the box and the manager
// end, the program closes and ends, and its layout brings every window back at the next start.
TEST_F(ProgramWalk, CtrlCWithABoxOpenEndsTheProgramWithAGoodLayoutOnDisk)
{
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    ClickRow(5, false);
    List()->SendMessage(WM_COMMAND, ID_LIST_OPEN_NEW_WINDOW, 0);
    ASSERT_TRUE(PumpUntil([&] { return Charts().size() == 2; }));
    const tagWINDOWS_SEEN before = Seen();

    bool boxEnded = false;
    Frame().PostMessage(WM_COMMAND, kFormulaManagerCommand, 0);
    CDialog::SetModalHook([&](CDialog& dialog) {
        if (auto* manager = dynamic_cast<CFmlManageDlg*>(&dialog)) {
            PressModifyOnMa(*manager);
        } else if (dynamic_cast<CMessageBoxDlg*>(&dialog)) {
            std::raise(SIGINT);
            boxEnded = PumpUntil([&] { return CDialog::GetInnermostModal() != &dialog; });
        }
    });
    EXPECT_EQ(m_app->Run(), 0);
    EXPECT_TRUE(boxEnded);
    m_app.reset();
    m_context.reset();
    EXPECT_FALSE(Exists(Path("System/running.lock")));

    ASSERT_TRUE(Start());
    WaitForTheWindows(2);
    EXPECT_TRUE(PumpUntil([&] { return Seen() == before; }, 10000));
    EXPECT_EQ(CloseAsUser(), 0);
}

// The e-mail page's test mail and the formulas' mail both reach the mail server through the
// mailer the program installs; the test mail's outcome shows in a box.
TEST_F(ProgramWalk, TheTestMailAndAFormulaMailReachTheMailServer)
{
    CLoopbackSmtpServer server({});
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    ASSERT_TRUE(GetMailSender());
    ASSERT_NE(GetFormulaMailer(), nullptr);
    g_Options.EMail.strSmtp = server.Address();
    g_Options.EMail.strFrom = "me@example.com";
    g_Options.EMail.strTo = "you@example.com";
    g_Options.EMail.bFmlSendMail = 1;
    bool shown = false;
    CDialog::SetModalHook([&](CDialog& dialog) {
        if (dynamic_cast<CMessageBoxDlg*>(&dialog)) {
            shown = true;
            dialog.EndDialog(IDOK);
        }
    });
    CMailSettings(g_Options.EMail).SendTest();
    EXPECT_TRUE(PumpUntil([&] { return shown; }));
    EXPECT_EQ(server.Mails().size(), 1u);
    ASSERT_TRUE(GetFormulaMailer()->IsFormulaMailOn());
    GetFormulaMailer()->SendFormulaMail("signal", "body", nullptr, nullptr, Time32Now(), 8);
    EXPECT_TRUE(server.WaitForMails(2));
    EXPECT_EQ(CloseAsUser(), 0);
}

// 手機短信遠程報警's "測試" goes out through the sender the program installs: the gateway gets
// the dialog's number and the test text, and its answer comes back in a box.
TEST_F(ProgramWalk, TheTextMessageDialogsTestReachesTheGateway)
{
    CTestCertificateAuthority ca;
    const CTestCertificateAuthority::tagISSUED issued = ca.Issue({"127.0.0.1"});
    CLoopbackHttpServer gateway(issued.strCertFile, issued.strKeyFile);
    gateway.Answer("/send.php", {200, "", "OK"});
    CMobileSMS::SetCaFile(ca.CaFile());
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    g_Options.Sms.strGateway = "127.0.0.1:" + std::to_string(gateway.Port());
    bool enabled = false;
    bool answered = false;
    CDialog::SetModalHook([&](CDialog& dialog) {
        if (auto* box = dynamic_cast<CMessageBoxDlg*>(&dialog)) {
            answered = true;
            box->EndDialog(IDOK);
            return;
        }
        if (!dynamic_cast<CSetRemoteAlertDlg*>(&dialog)) return;
        enabled = dialog.GetDlgItem(IDC_SMS_TEST)->IsWindowEnabled() != FALSE;
        dialog.GetDlgItem(IDC_SMS_ALERT_TO)->SetWindowText("0933444555");
        dialog.GetDlgItem(IDC_SMS_TEST)->SendMessage(BM_CLICK);
        PumpUntil([&] { return answered; });
        dialog.EndDialog(IDCANCEL);
    });
    Frame().SendMessage(WM_COMMAND, 33022, 0);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(answered);
    ASSERT_EQ(gateway.Targets().size(), 1u);
    EXPECT_NE(gateway.Targets()[0].find("&mobile=0933444555&message=%BB%F9"), std::string::npos) << gateway.Targets()[0];
    EXPECT_EQ(CloseAsUser(), 0);
    CMobileSMS::SetCaFile({});
}

}  // namespace

// 公告新聞 in the running program: the status window's news event (its posted 33038) opens the news
// window on the demo's news, a ticker headline opens its file, and a second start brings the
// window back with the layout.
TEST_F(ProgramWalk, TheNewsEventOpensTheNewsWindowOnTheDemosNewsAndAStartBringsItBack)
{
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    Frame().PostMessage(WM_COMMAND, 33038, 0);
    ASSERT_TRUE(PumpUntil([] { return CNewsDirView::Get() != nullptr && CNewsView::Get() != nullptr; }));
    CNewsDirView& folders = *CNewsDirView::Get();
    EXPECT_GT(folders.GetList().GetItemCount(), 0);
    EXPECT_FALSE(CNewsView::Get()->GetRichEditCtrl().GetWindowText().empty());
    // The newest day's first source is selected.
    CTreeCtrl& tree = folders.GetTree();
    const std::string day = tree.GetItemText(tree.GetParentItem(tree.GetSelectedItem()));
    ASSERT_EQ(day.size(), 8u);

    const std::string brokers = CProgramObject<CAppPaths>::Get()->NewsDir + day + "\\券商";
    EXPECT_TRUE(ShowNewsItem(brokers, "金融股展望.txt"));
    EXPECT_NE(CNewsView::Get()->GetRichEditCtrl().GetWindowText().find("國泰金"), std::string::npos);
    EXPECT_EQ(CChildNewsFrame::Instance()->GetWindowText(), "公告新聞-" + MapPath(brokers + "\\金融股展望.txt"));
    EXPECT_EQ(CChildNewsFrame::Instance()->GetWindowText().find('\\'), std::string::npos) << "one separator";

    EXPECT_EQ(CloseAsUser(), 0);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(PumpUntil([] { return CNewsDirView::Get() != nullptr; }));
    EXPECT_EQ(CloseAsUser(), 0);
}

// The account book opens from its command on the demo's account, once only, and closes; the
// replay trades on its training account.
TEST_F(ProgramWalk, TheAccountBookOpensOnTheDemosAccountOnce)
{
    constexpr const char* kDemoAccount = "示範帳戶";  // two holdings
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    Frame().PostMessage(WM_COMMAND, ID_ACCOUNT_BOOK, 0);
    ASSERT_TRUE(PumpUntil([] { return CChildInvestFrame::Instance() != nullptr && CInvestVar::Get().m_pTreeView; }));
    CInvestTreeView& tree = *CInvestVar::Get().m_pTreeView;
    CInvester* account = CProgramObject<CInvesterArray>::Get()->FindByName(kDemoAccount);
    ASSERT_NE(account, nullptr);
    HTREEITEM item = tree.FindAccountItem(account);
    ASSERT_NE(item, nullptr);
    tree.GetTreeCtrl().SelectItem(item);
    EXPECT_EQ(CInvestView::Get()->GetMode(), CInvestView::kHoldings);
    EXPECT_EQ(CInvestView::Get()->GetListCtrl().GetItemCount(), 2);
    EXPECT_EQ(CChildInvestFrame::Instance()->GetWindowText(), std::string("投資管理-") + kDemoAccount);
    EXPECT_EQ(dynamic_cast<CInvestCaptionBar*>(CChildInvestFrame::Instance()->GetCaptionBar()), CInvestCaptionBar::Get());
    EXPECT_EQ(CInvestVar::Get().m_pFrame, CChildInvestFrame::Instance());
    // The replay's simulated trading trades on the training account, which the open book shows.
    const tagTRAINING_BOOK_ENTRIES& training = CTimeTunnelDlg::GetTrainingBook();
    ASSERT_TRUE(training.IsFilled());
    ASSERT_TRUE(training.open());
    tagTRAINING_TRADE trade;
    trade.fPrice = 100;
    trade.nVolume = 1000;
    trade.fAmount = 100000;
    trade.stk = account->m_holdings.GetItem(0)->m_stk;
    trade.time = static_cast<time32_t>(account->GetItem(account->GetSize() - 1)->m_time + 86400);
    training.addTrade(trade);
    training.show();
    EXPECT_EQ(CInvestView::Get()->GetAccount(), CProgramObject<CInvesterArray>::Get()->FindByName("模擬訓練"));
    EXPECT_EQ(training.holding(trade.stk)->nQuantity, 1000);
    training.removeTrades();
    training.save();
    CWnd* first = CChildInvestFrame::Instance();
    Frame().SendMessage(WM_COMMAND, ID_ACCOUNT_BOOK, 0);
    PumpUiEvents();
    EXPECT_EQ(CChildInvestFrame::Instance(), first);
    CChildInvestFrame::Instance()->SendMessage(WM_CLOSE);
    EXPECT_TRUE(PumpUntil([] { return CChildInvestFrame::Instance() == nullptr; }));
    EXPECT_EQ(CInvestVar::Get().m_pFrame, nullptr);
    EXPECT_EQ(CloseAsUser(), 0);
}

// 形態分析 in the running program: a template made from a security's last bars is saved, the
// market's securities are compared with it, the formulas read it, and a second start has it.
TEST_F(ProgramWalk, TheRangeStatisticsOfAChartMakeATemplateInTheSimilaritySearch)
{
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    const StkHandle stk = RowStk(2);
    ClickRow(2, true);
    ASSERT_TRUE(PumpUntil([&] {
        const CStkChartView* chart = ChartOf(stk);
        return chart && chart->GetViewBars() && chart->GetViewBars()->GetCount() > 20;
    }));
    CStkChartView* chart = ChartOf(stk);
    const int count = chart->GetViewBars()->GetCount();
    chart->m_nRangeFirst = count - 15;
    chart->m_nRangeLast = count - 6;
    CDialog::SetModalHook([&](CDialog& dialog) {
        if (CWnd* button = dialog.GetDlgItem(IDC_RANGE_STAT_TEMPLATE); button && button->IsWindowEnabled())
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RANGE_STAT_TEMPLATE, BN_CLICKED), 0);
        else
            dialog.EndDialog(IDOK);
    });
    chart->SendMessage(WM_COMMAND, ID_RANGE_STATISTICS, 0);
    ASSERT_TRUE(PumpUntil([] { return CCloneSearchDlg::GetInstance() && CCloneSearchDlg::GetInstance()->IsWindowVisible(); }));
    CDialog::SetModalHook({});
    const CCloneItem* item = CCloneSearchDlg::GetInstance()->GetTemplate();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_strName, "新形態");
    EXPECT_EQ(item->m_spStk, stk);
    EXPECT_EQ(item->GetBarCount(), 10);
    EXPECT_EQ(CCloneSearchDlg::GetInstance()->GetChartView(), chart);
    EXPECT_EQ(CloseAsUser(), 0);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

TEST_F(ProgramWalk, ASavedPatternTemplateServesTheSearchAndTheFormulasAndComesBack)
{
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    // The security's chart brings its day bars.
    const StkHandle stk = RowStk(2);
    ClickRow(2, true);
    ASSERT_TRUE(PumpUntil([&] {
        const CStkChartView* chart = ChartOf(stk);
        return chart && chart->GetViewBars() && chart->GetViewBars()->GetCount() > 20;
    }));
    const std::unique_ptr<CStkHisData> days = stk->GetPeriodData(PERIOD_DAY, 0, 1);
    ASSERT_TRUE(days && days->GetCount() > 20);

    int boxes = 0;
    CDialog::SetModalHook([&](CDialog& dialog) {
        if (dynamic_cast<CMessageBoxDlg*>(&dialog)) ++boxes;
        dialog.EndDialog(IDOK);
    });
    Frame().SendMessage(WM_COMMAND, ID_CLONE_SEARCH, 0);
    CCloneSearchDlg* dlg = CCloneSearchDlg::GetInstance();
    ASSERT_TRUE(dlg && dlg->IsWindowVisible());
    EXPECT_EQ(boxes, 1) << "no template yet";
    EXPECT_EQ(dlg->GetRangeBlocks().size(), 2u) << "上市股票 and 上櫃股票";

    auto* item = new CCloneItem;
    item->m_strName = "walk";
    item->m_spStk = stk;
    CStkHisData last;
    last.CopyFrom(days.get(), days->GetCount() - 20, days->GetCount() - 1);
    item->SetBars(&last);
    item->m_tStart = last[0].time;
    item->m_tEnd = last.Last().time;
    dlg->SetTemplate(item, 1);
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CLONE_SAVE, BN_CLICKED), 0);
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CLONE_COMPUTE, BN_CLICKED), 0);
    ASSERT_GT(dlg->GetRows().size(), 5u);
    const auto own = std::find_if(dlg->GetRows().begin(), dlg->GetRows().end(),
                                  [&](const tagCLONE_VALUE& row) { return row.spStk == stk; });
    ASSERT_NE(own, dlg->GetRows().end());
    EXPECT_GT(own->fPriceSim, 0.9f) << "its own last bars";

    // The program's formulas read the template.
    CFormula* formula = CFormulaType::CreateFormula(FML_INDICATOR);
    formula->m_strSource = "N:TPLDATACOUNT('walk');R:CORRTPL('walk',C,3,1);";
    ASSERT_EQ(CompileFormula(*formula, CProgramObject<CFormulaTree>::Get()), 0);
    CFncRunner runner(0);
    runner.SetStock(stk);
    runner.SetHisData(days.get());
    runner.SetFormula(MakeRunUnit(*formula));
    ASSERT_EQ(runner.Run(), 0);
    const int at = days->GetCount() - 1;
    EXPECT_EQ((*runner.GetResult(0).m_pData)[at], 20.0f);
    EXPECT_NEAR((*runner.GetResult(1).m_pData)[at], 1.0f, 1e-4);
    delete formula;
    CDialog::SetModalHook({});
    EXPECT_EQ(CloseAsUser(), 0);

    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    ASSERT_NE(CCloneSearch::Get(), nullptr);
    const CCloneItem* kept = CCloneSearch::Get()->FindItem("walk");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetBarCount(), 20);
    Frame().SendMessage(WM_COMMAND, ID_CLONE_SEARCH, 0);
    ASSERT_NE(CCloneSearchDlg::GetInstance(), nullptr);
    EXPECT_EQ(CCloneSearchDlg::GetInstance()->GetTemplate(), kept);
    EXPECT_EQ(CloseAsUser(), 0);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

namespace {

// The recorded days of a market's folder, earliest first, as the demo left them.
std::vector<int> RecordedDays(const std::string& folder)
{
    std::vector<int> days;
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        if (file.path().extension() == ".QRT" && file.path().stem().string().size() == 8)
            days.push_back(std::stoi(file.path().stem().string()));
    std::sort(days.begin(), days.end());
    return days;
}

// The quote recorded beside a security's ticks in a day's file.
tagSTK_REPORT RecordedQuote(const std::string& file, const std::string& code)
{
    COldTickFile qrt;
    tagSTK_REPORT quote{};
    EXPECT_TRUE(qrt.Open(file, nullptr)) << file;
    EXPECT_TRUE(qrt.ReadQuote(code, reinterpret_cast<BYTE*>(&quote))) << code;
    return quote;
}

bool IsEnabled(CFrameWnd& frame, UINT id)
{
    CTestCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(&frame, TRUE);
    return ui.m_bEnabled != FALSE;
}

}  // namespace

// 開啟歷史回憶 from the frame's menu: the day picker opens, the chosen recorded day shows in the
// chart (its day bars end with that day, its trend holds that day's ticks) and in the list (the
// day's recorded quotes); 關閉歷史回憶 brings the live day back.
TEST_F(ProgramWalk, HistoryRecallShowsTheChosenRecordedDayAndItsCloseGoesBackToLive)
{
    MakeDemo();
    const std::vector<int> days = RecordedDays(Path("DATA/TW"));
    ASSERT_EQ(days.size(), 2u);
    const int day = days.front();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    CStkChartView& chart = *Charts().front();
    ASSERT_TRUE(PumpUntil([&] { return chart.GetViewBars() && chart.GetViewBars()->GetCount() > 20; }));
    const StkHandle index = chart.GetViewStk();
    const StkHandle row = RowStk(2);
    const std::string file = Path("DATA/TW/" + std::to_string(day) + ".QRT");
    const tagSTK_REPORT indexQuote = RecordedQuote(file, index->GetCode());
    const tagSTK_REPORT rowQuote = RecordedQuote(file, row->GetCode());
    ASSERT_GT(indexQuote.fLast, 0.0f);
    ASSERT_GT(rowQuote.fLast, 0.0f);
    EXPECT_FALSE(IsEnabled(Frame(), ID_RECALL_DISPLAY));
    EXPECT_FALSE(IsEnabled(Frame(), ID_RECALL_CLOSE));

    bool picked = false;
    CDialog::SetModalHook([&](CDialog& dialog) {
        if (!dynamic_cast<CRecallHisDlg*>(&dialog)) return m_unexpected.push_back(dialog.GetWindowText());
        picked = true;
        dialog.SendDlgItemMessage(IDC_RECALL_DAYS, LB_SETCURSEL, 0);
        ClickAt(*dialog.GetDlgItem(IDOK));
    });
    chart.GetParentFrame()->ActivateFrame();
    Frame().SendMessage(WM_COMMAND, ID_RECALL_OPEN, 0);
    ASSERT_TRUE(picked);
    const time32_t dayStart = MakeTime(day, 0);
    const auto lastBar = [&] { return chart.GetViewBars() ? chart.GetViewBars()->Last() : tagHISDATA{}; };
    EXPECT_TRUE(PumpUntil([&] { return lastBar().time == dayStart; }, 10000)) << lastBar().time;
    EXPECT_FLOAT_EQ(lastBar().fClose, indexQuote.fLast);
    EXPECT_TRUE(IsEnabled(Frame(), ID_RECALL_DISPLAY));
    EXPECT_TRUE(IsEnabled(Frame(), ID_RECALL_CLOSE));
    ASSERT_TRUE(List()->GetTable()->IsHistoryPeriod());
    EXPECT_FLOAT_EQ(row->GetReport2().fLast, rowQuote.fLast);
    EXPECT_FLOAT_EQ(row->GetReport2().fPrevClose, rowQuote.fPrevClose);
    EXPECT_NE(List()->GetTable()->GetTitle().find(std::to_string(day / 10000) + "/"), std::string::npos);

    // The day's trend: its ticks up to the recorded close.
    PressKeyOn(chart, VK_F5);
    ASSERT_TRUE(chart.IsIntradayMode());
    EXPECT_TRUE(PumpUntil([&] { return TimeToDateInt(lastBar().time, 1) == day; }, 10000)) << lastBar().time;
    EXPECT_FLOAT_EQ(lastBar().fClose, indexQuote.fLast);

    Frame().SendMessage(WM_COMMAND, ID_RECALL_CLOSE, 0);
    EXPECT_TRUE(PumpUntil([&] { return TimeToDateInt(lastBar().time, 1) > days.back(); }, 10000)) << lastBar().time;
    EXPECT_FALSE(List()->GetTable()->IsHistoryPeriod());
    EXPECT_FALSE(IsEnabled(Frame(), ID_RECALL_CLOSE));
    EXPECT_EQ(CloseAsUser(), 0);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

// The management pane, hidden and shown again twice with Shift+W, stays where and as large as it
// was, also after a restart.
TEST_F(ProgramWalk, APaneShownAgainComesBackWhereItWasAlsoAfterARestart)
{
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    const auto paneRect = [this] {
        CRect rect;
        Frame().GetWorkspace().GetWindowRect(&rect);
        return rect;
    };
    const CRect pane = paneRect();
    ASSERT_GT(pane.Height(), 200);
    for (int round = 0; round < 2; ++round) {
        Frame().SendMessage(WM_COMMAND, ID_VIEW_WORKSPACE, 0);
        PumpUiEvents();
        EXPECT_FALSE(Frame().GetWorkspace().IsVisible());
        Frame().SendMessage(WM_COMMAND, ID_VIEW_WORKSPACE, 0);
        PumpUiEvents();
        EXPECT_TRUE(Frame().GetWorkspace().IsVisible());
        EXPECT_EQ(paneRect(), pane) << "round " << round;
    }

    CDialog::SetModalHook([this](CDialog& dialog) { m_unexpected.push_back(dialog.GetWindowText()); });
    EXPECT_EQ(CloseAsUser(), 0);

    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    EXPECT_EQ(paneRect(), pane);
    EXPECT_EQ(CloseAsUser(), 0);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}

// The demo's securities have the short codes a driver's list gives them, the pinyin initials of
// their names: TJD typed on the quote list opens the keyboard wizard on 台積電.
TEST_F(ProgramWalk, APinyinShortCodeTypedOnTheListFindsItsSecurity)
{
    constexpr LPARAM kKeyFlags = 0x001E0001;  // a key's repeat count and scan code
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    std::vector<std::string> firstRows;
    CDialog::SetModalHook([&](CDialog& dialog) {
        auto* wizard = dynamic_cast<CKeyboardDlg*>(&dialog);
        if (!wizard) return m_unexpected.push_back(dialog.GetWindowText());
        PumpUntil([&] { return wizard->GetCandidates().GetShownCount() > 0; }, 5000);
        const CKeyboardCandidates& rows = wizard->GetCandidates();
        for (int i = 0; i < rows.GetShownCount() && i < 3; ++i) firstRows.push_back(rows.GetShown(i)->strText);
        wizard->EndDialog(IDCANCEL);
    });
    CStkListCtrl& list = List()->GetListCtrl();
    list.GetParentFrame()->ActivateFrame();
    list.SetFocus();
    for (const char ch : std::string("TJD")) list.PostMessage(WM_CHAR, static_cast<BYTE>(ch), kKeyFlags);
    EXPECT_TRUE(PumpUntil([&] { return !firstRows.empty(); }, 10000));
    ASSERT_FALSE(firstRows.empty());
    EXPECT_NE(firstRows.front().find("台積電"), std::string::npos) << firstRows.front();
    CDialog::SetModalHook([this](CDialog& dialog) { m_unexpected.push_back(dialog.GetWindowText()); });
    EXPECT_EQ(CloseAsUser(), 0);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}
// 多圖同列 (Ctrl+M) on the layout's TAIEX chart, opened before any quote came: the grid pages
// through the TAIEX's category, which in the demo holds the TAIEX alone; its cell shows its
// bars and every other cell says that it shows nothing.
TEST_F(ProgramWalk, CtrlMOnTheTaiexChartShowsItsCellAndSaysTheOthersAreEmpty)
{
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    CStkChartView& chart = *Charts().front();
    ASSERT_TRUE(PumpUntil([&] { return chart.GetViewBars() && chart.GetViewBars()->GetCount() > 20; }));
    chart.GetParentFrame()->ActivateFrame();
    chart.SetFocus();
    keybd_event(VK_CONTROL, 0, 0, 0);
    keybd_event('M', 0, 0, 0);
    keybd_event('M', 0, KEYEVENTF_KEYUP, 0);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    PumpUiEvents();
    ASSERT_TRUE(chart.IsBrowseMode());
    const CStkChartBrowse& grid = *chart.GetBrowseGrid();
    ASSERT_EQ(grid.GetCellCount(), 9);
    ASSERT_EQ(grid.GetCellsInUse(), 1);
    EXPECT_EQ(grid.GetCell(0)->m_spStk, chart.GetViewStk());
    ASSERT_TRUE(PumpUntil([&] { return grid.GetCell(0)->GetHisData() && grid.GetCell(0)->GetHisData()->GetCount() > 20; }));
    chart.Invalidate(FALSE);
    PumpUiEvents();
    const tagWINDOW_PICTURE picture = CWindowGrab::Grab(chart);
    const auto count = [&](const CRect& cell, COLORREF colour) {
        int n = 0;
        for (int y = cell.top + 1; y < cell.bottom - 1; ++y)
            for (int x = cell.left + 1; x < cell.right - 1; ++x) n += picture.At(x, y) == colour;
        return n;
    };
    const COLORREF back = g_ColorFontSchemes.GetColor(CLR_CHART_BACK);
    EXPECT_GT(count(grid.GetCell(0)->m_rcChart, g_ColorFontSchemes.GetColor(CLR_UP_BAR)) +
                  count(grid.GetCell(0)->m_rcChart, g_ColorFontSchemes.GetColor(CLR_DOWN_BAR)), 20);
    for (int i = 1; i < grid.GetCellCount(); ++i) {
        const CRect& cell = grid.GetCell(i)->m_rcChart;
        const int inside = (cell.Width() - 2) * (cell.Height() - 2);
        EXPECT_GT(inside - count(cell, back), 40) << "the words in cell " << i;
    }
    EXPECT_EQ(CloseAsUser(), 0);
    EXPECT_TRUE(m_unexpected.empty()) << m_unexpected.front();
}
namespace {

// A file the program reads at start-up (the trading server list when the login opens), and how
// many of its first bytes mark its kind (0: its first line); behind them any bytes may follow.
struct tagSTART_FILE {
    const char* path;
    size_t mark;
};

constexpr tagSTART_FILE kStartFiles[] = {
    {"User/Alert.alt", 8},         {"User/Radar.RDR", 8},          {"User/示範帳戶.IVS", 8},
    {"StkBlock/AA01.CBK", 8},      {"User/選股.FCC", 8},            {"User/EXTDATA.EDA", 8},
    {"User/SelfData/SELFDATA.SDA", 8}, {"System/Fee.dat", 8},      {"System/ClrFnt.dat", 8},
    {"System/SysFml.fal", 8},      {"User/default.lyt", 8},        {"User/registry.lwr", 0},
    {"User/userMarket.xml", 0},    {"User/ticked.xml", 0},         {"DATA/rates.xml", 0},
    {"DATA/OP/prevol.txt", 0},     {"DATA/tc.db", 100},            {"System/Option.ini", 0},
    {"HqOnline.ini", 0},           {"TradeAddr2.xml", 0},          {"User/Draw.DRW", 8},
    {"User/DrawParam.DPR", 8},     {"User/UserFml.fal", 8},        {"System/accounts.xml", 0},
};

enum class EDamage { cut, random, empty };

std::string DamagedBytes(const std::string& good, size_t mark, EDamage how)
{
    if (mark == 0) mark = good.find('\n') + 1;
    if (how == EDamage::empty) return {};
    if (how == EDamage::cut) return good.substr(0, std::max(mark + 1, good.size() / 2));
    std::minstd_rand random(static_cast<unsigned>(good.size()));
    std::string bytes = good.substr(0, mark);
    for (size_t i = mark; i < std::max<size_t>(good.size(), mark + 64); ++i) bytes += static_cast<char>(random());
    return bytes;
}

class DamagedStart : public ProgramWalk, public ::testing::WithParamInterface<EDamage> {
protected:
    // The start-up files a first run on the demo does not write, as the program writes them.
    void MakeTheOtherStartFiles()
    {
        CExtDataManage extData;
        extData.SetFolder(Path("User/"));
        extData.Load();
        ASSERT_TRUE(extData.Save());
        CSelfDataManage selfData;
        selfData.SetFolder(Path("User/SelfData/"));
        ASSERT_TRUE(selfData.Save());
        CCombineCondition condition;
        condition.m_strName = "選股";
        ASSERT_EQ(condition.SaveFile(Path("User/")), 1);
        CCommission fees;
        fees.SetFolder(Path("System/"));
        ASSERT_EQ(fees.Save(), 1);
        CColorFontSchemes schemes;
        schemes.Load(Path("System/ClrFnt.dat"));
        ASSERT_TRUE(schemes.Save());
        PutFile(Path("HqOnline.ini"), "[HQ_Server]\r\nServer_Num=2\r\nCur_Server=1\r\nPORT=7000\r\nName_0=台北\r\n"
                                      "Address_0=127.0.0.1\r\nName_1=台中\r\nAddress_1=127.0.0.2\r\nPort_1=7001\r\n\r\n");
        PutFile(Path("System/accounts.xml"), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<accounts>\n"
                                             "  <item><type>0</type><account>9801</account><name>證券</name></item>\n"
                                             "</accounts>\n");
        PutFile(Path("TradeAddr2.xml"), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TradeAddr version=\"1\">\n"
                                        "  <server name=\"demo\" addr=\"127.0.0.1\" port=\"7100\"/>\n</TradeAddr>\n");
    }
    // Every box the program shows is answered with OK and its text kept; any other dialog is
    // cancelled and noted.
    void AnswerEveryBox()
    {
        CDialog::SetModalHook([this](CDialog& dialog) {
            if (auto* box = dynamic_cast<CMessageBoxDlg*>(&dialog)) {
                m_boxes.push_back(box->GetText());
                box->EndDialog(IDOK);
            } else if (dynamic_cast<CTimeOutDlg*>(&dialog)) {
                dialog.EndDialog(IDOK);
            } else {
                m_unexpected.push_back(dialog.GetWindowText());
                dialog.EndDialog(IDCANCEL);
            }
        });
    }

    std::vector<std::string> m_boxes;
};

// Cut, random bytes behind the right mark, empty: each start-up file is set aside as ".err" at
// the start, told in one box that names it, and the rest starts as usual; the exit writes
// nothing over the damaged bytes.
TEST_P(DamagedStart, EachDamagedFileIsSetAsideOnceToldOnceAndNeverWrittenOver)
{
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    ASSERT_TRUE(SaveTheDrawingsAndTheUserFormulas());
    ASSERT_EQ(CloseAsUser(), 0);
    MakeTheOtherStartFiles();
    std::map<std::string, std::string> damaged;
    for (const tagSTART_FILE& file : kStartFiles) {
        const std::string good = ReadBytes(Path(file.path));
        ASSERT_FALSE(good.empty()) << file.path;
        damaged[file.path] = DamagedBytes(good, file.mark, GetParam());
        WriteBytes(Path(file.path), damaged[file.path]);
    }

    AnswerEveryBox();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(PumpUntil([&] { return List() && List()->GetTable() && List()->GetTable()->GetRowStks().size() > 6; }));
    Frame().SendMessage(WM_COMMAND, ID_TRADE_LOGIN, 0);
    PumpUiEvents();
    AnswerEveryBox();
    Frame().PostMessage(WM_CLOSE, 0, 0);
    EXPECT_EQ(m_app->Run(), 0);
    m_app.reset();
    m_context.reset();

    for (const tagSTART_FILE& file : kStartFiles) {
        SCOPED_TRACE(file.path);
        const std::string name = fs::path(file.path).filename().string();
        EXPECT_EQ(std::count_if(m_boxes.begin(), m_boxes.end(),
                                [&](const std::string& text) { return text.find(name) != std::string::npos; }),
                  1);
        EXPECT_TRUE(ReadBytes(Path(file.path) + ".err") == damaged[file.path]) << "the damaged bytes are kept";
        EXPECT_FALSE(Exists(Path(file.path)) && ReadBytes(Path(file.path)) == damaged[file.path])
            << "and they are still in the way";
    }
    EXPECT_EQ(m_boxes.size(), std::size(kStartFiles)) << testing::PrintToString(m_boxes);
    EXPECT_TRUE(m_unexpected.empty()) << testing::PrintToString(m_unexpected);
}

// The temporary files a kill in the middle of saves left: the next start finishes a save whose
// file was written whole, and deletes the others, whatever writer left them.
TEST_F(ProgramWalk, AStartFinishesAWholeInterruptedSaveAndRemovesTheOtherTemporaryFiles)
{
    MakeDemo();
    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    ASSERT_EQ(CloseAsUser(), 0);
    const auto save = [this](float usdRate) {
        CCommission fees;
        fees.SetFolder(Path("System/"));
        fees.m_fUsdRate = usdRate;
        EXPECT_EQ(fees.Save(), 1);
        return ReadBytes(Path("System/Fee.dat"));
    };
    const std::string newer = save(31.5f);
    const std::string older = save(30.0f);
    const std::string account = ReadBytes(Path("User/示範帳戶.IVS"));
    const std::string alerts = ReadBytes(Path("User/Alert.alt"));
    const std::map<std::string, std::string> left = {
        {"System/Fee.dat.tmp", newer},                                // whole: finished
        {"User/示範帳戶.IVS.tmp", account.substr(0, account.size() / 2)},  // cut: deleted
        {"User/Alert.alt.tmp", alerts + "x"},                          // more than a save: deleted
        {"User/Alert.alt.BAK.tmp", alerts.substr(0, 9)},
        {"System/Option.ini.tmp", "[System]\r\nAppNa"},
        {"DATA/TW/tick.cache.tmp", std::string(40, '\x7F')},
        {"User/registry.lwr.tmp", "LWREG 1\n"},
    };
    for (const auto& [path, bytes] : left) {
        WriteBytes(Path(path), bytes);
        fs::last_write_time(Path(path), fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    ASSERT_TRUE(Start());
    WaitForTheWindows(1);
    for (const auto& [path, bytes] : left) EXPECT_FALSE(Exists(Path(path))) << path;
    EXPECT_TRUE(ReadBytes(Path("System/Fee.dat")) == newer) << "the whole save is finished";
    EXPECT_TRUE(ReadBytes(Path("System/Fee.dat.BAK")) == older);
    EXPECT_TRUE(ReadBytes(Path("User/示範帳戶.IVS")) == account);
    EXPECT_TRUE(ReadBytes(Path("User/Alert.alt")) == alerts);
    EXPECT_EQ(CloseAsUser(), 0);
    EXPECT_TRUE(m_unexpected.empty()) << testing::PrintToString(m_unexpected);
}

INSTANTIATE_TEST_SUITE_P(ThreeWays, DamagedStart, ::testing::Values(EDamage::cut, EDamage::random, EDamage::empty),
                         [](const auto& info) {
                             return std::string(info.param == EDamage::cut      ? "Cut"
                                                : info.param == EDamage::random ? "RandomBehindTheMark"
                                                                                : "Empty");
                         });

}  // namespace
