// The drawing tree, offscreen: its items, its context menu and commands, viewing a list's chart,
// removing all drawings, the imported lists' colour and the refused change of drawing file while
// trend-line alerts are watched.
#include <QFileDialog>
#include <gtest/gtest.h>

#include "BaseObject/dialogs/tests/ChartViewRoleStub.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "DrawingTestSupport.h"
#include "alerts/Alert.h"
#include "analysis/market/InputTextsDlg.h"
#include "app/WindowRegistry.h"
#include "app/tests/FakeWindowOpeners.h"
#include "drawing/DrawPortDlg.h"
#include "drawing/DrawTreeCtrl.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/View.h"
#include "res/DrawTreeRes.h"
#include "res/FormulaDialogRes.h"
#include "widgets/tests/WidgetTestSupport.h"

namespace {

using wtest::CPicture;

// The period given to the lists and alerts of these tests, which a chart request must carry back.
constexpr int kDay = 8;

// Puts a real tree into a host window over the store and securities of DrawStoreTest. The tests
// change the store, call Init or Refresh so that the tree shows it, and then select an item and
// send a command.
class DrawTreeCtrlTest : public DrawStoreTest {
protected:
    DrawTreeCtrlTest()
    {
        // A second security beside the base's TW2330, so that order and removal can be tested with
        // two lists.
        AddStk("TW2303", "聯電");
        m_host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300), nullptr, 0);
        m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, CRect(0, 0, 280, 280),
                      &m_host, 100);
        m_host.ShowWindow(SW_SHOW);
        // The tree works on the fixture's own store and alerts, and it must have both before a
        // test fills it.
        m_tree.SetStore(&m_drawings);
        m_tree.SetAlerts(&m_alerts);
    }
    // Runs before the members are destroyed, so the windows are gone while the tree object, the
    // alerts and the base's store still exist.
    ~DrawTreeCtrlTest() override { m_host.DestroyWindow(); }

    // Adds a list holding one line, so GetAt(0) is valid in the tests. The store keeps the list;
    // the pointer is good until the list is removed or the store is emptied.
    CChartDrawObjects* AddList(const char* label, const char* name)
    {
        CChartDrawObjects* list = m_drawings.Add(m_data.FindStk(label, true), kDay, name);
        list->Add(std::make_unique<CDrawObject>(DRAW_LINE));
        return list;
    }
    // Gives the texts of the items directly under the root, in the order shown.
    std::vector<std::string> Titles()
    {
        std::vector<std::string> titles;
        const HTREEITEM root = m_tree.GetRootItem();
        for (HTREEITEM item = m_tree.GetChildItem(root); item != nullptr; item = m_tree.GetNextSiblingItem(item))
            titles.push_back(m_tree.GetItemText(item));
        return titles;
    }

    // Finds a list's item by the pointer kept as item data, not by its title. It returns null if
    // the tree has not been filled since the list was added.
    HTREEITEM ItemOf(const CChartDrawObjects* list)
    {
        for (HTREEITEM item = m_tree.GetChildItem(m_tree.GetRootItem()); item != nullptr;
             item = m_tree.GetNextSiblingItem(item))
            if (m_tree.GetItemData(item) == reinterpret_cast<DWORD_PTR>(list))
                return item;
        return nullptr;
    }

    // Declared before the tree, so the tree object is destroyed first.
    CWnd m_host;
    CDrawTreeCtrl m_tree;
    CAlert m_alerts;
};

// A chart view that keeps the formula it was given.
class CAppliedChartView : public CView, public CChartViewRoleStub {
public:
    // The formula stays with the library. Tests set this back to null before each case, so an old
    // value cannot pass for a new call.
    CFormula* m_pApplied = nullptr;
    bool ApplyFormula(CFormula* formula) override
    {
        m_pApplied = formula;
        return true;
    }
    void OnDraw(CDC*) override {}
};

// The openers answer a chart request with one frame whose active view is the one above.
class CChartOpeners : public CFakeWindowOpeners {
public:
    // The frame window has to exist before the view is made its active one, since that is where
    // the tree's command looks for the view.
    CChartOpeners()
    {
        m_pFrame->Create(nullptr, "chart");
        m_pFrame->SetActiveView(&m_view, FALSE);
    }
    ~CChartOpeners() override
    {
        // The view is a member of this class and not the frame's to free, so it is detached before
        // the frame goes.
        m_pFrame->SetActiveView(nullptr, FALSE);
        m_pFrame->DestroyWindow();  // a frame frees itself
    }
    CWnd* OpenChartWindow(tagCHART_REQUEST request) override
    {
        // The base records the request, which the tests read from `requests`; this override adds
        // the frame as the answer.
        CFakeWindowOpeners::OpenChartWindow(std::move(request));
        return m_pFrame;
    }

    // On the heap and without a delete, because destroying the window also frees the object.
    CFrameWnd* m_pFrame = new CFrameWnd;
    CAppliedChartView m_view;
};

// Both the root and a list must get the same commands in the same order; the item decides only
// whether View is greyed.
TEST_F(DrawTreeCtrlTest, TheContextMenuListsTheFileCommandsAndGreysViewOnTheRoot)
{
    CChartDrawObjects* list = AddList("TW2330", "K");
    m_tree.Init();
    // A zero stands for a separator, whose id is given as 0.
    const std::vector<UINT> order = {ID_DRAW_VIEW,   ID_DRAW_DETAILS,     ID_DRAW_REMOVE,  0,
                                     ID_DRAW_IMPORT, ID_DRAW_IMPORT_TEMP, ID_DRAW_EXPORT,  0,
                                     ID_DRAW_SAVE_AS, ID_DRAW_OPEN_FILE,  ID_DRAW_DEFAULT_FILE};
    for (const HTREEITEM item : {m_tree.GetRootItem(), ItemOf(list)}) {
        CMenu menu;
        CMenu* popup = m_tree.PrepareItemMenu(menu, item);
        ASSERT_NE(popup, nullptr);
        std::vector<UINT> ids;
        for (int i = 0; i < popup->GetMenuItemCount(); ++i)
            ids.push_back(popup->GetMenuItemID(i));
        EXPECT_EQ(ids, order);
        const bool greyed = (popup->GetMenuState(ID_DRAW_VIEW, MF_BYCOMMAND) & MF_GRAYED) != 0;
        // Compared both ways: View is greyed on the root, which has no chart of its own, and
        // enabled on a list.
        EXPECT_EQ(greyed, item == m_tree.GetRootItem());
    }
}

// A list's name also chooses the indicator: if the library has a formula of that name, it is
// applied to the view of the chart just opened. Otherwise the chart opens without it.
TEST_F(DrawTreeCtrlTest, ViewingAListOpensItsChartInItsPeriodWithItsIndicator)
{
    // Puts a formula library in place for this test, holding the one indicator that the list's
    // name is looked up against.
    CInstalledObject<CFormulaTree> library;
    auto* macd = library->AddFormula(new CFormula, FML_INDICATOR, FALSE);
    macd->m_strName = "MACD";
    CChartOpeners openers;
    const struct {
        const char* name;      // the list's chart; null: the root is selected
        bool opened;
        bool applied;
    } cases[] = {{"MACD", true, true}, {"K", true, false}, {"GONE", true, false}, {nullptr, false, false}};
    for (const auto& c : cases) {
        m_drawings.RemoveAll();
        CChartDrawObjects* list = c.name != nullptr ? AddList("TW2330", c.name) : nullptr;
        // The items hold pointers to the lists just removed, so the tree is rebuilt before an item
        // is looked for.
        m_tree.Refresh();
        m_tree.SelectItem(list != nullptr ? ItemOf(list) : m_tree.GetRootItem());
        openers.requests.clear();
        openers.m_view.m_pApplied = nullptr;
        // Sent as the menu sends it, so the routing from the id to its handler is tested too.
        m_tree.SendMessage(WM_COMMAND, ID_DRAW_VIEW, 0);
        // ASSERT, because the first request is read next.
        ASSERT_EQ(openers.requests.size(), c.opened ? 1u : 0u) << (c.name ? c.name : "root");
        if (c.opened) {
            EXPECT_EQ(openers.requests[0].pStk, list->m_stk);
            EXPECT_EQ(openers.requests[0].nPeriod, kDay);
        }
        // Compares the pointer itself, so a formula that merely has the same name would fail.
        EXPECT_EQ(openers.m_view.m_pApplied, c.applied ? macd : nullptr) << (c.name ? c.name : "root");
    }
}

// Each command of the menu shows what it starts with; every dialog is cancelled.
TEST_F(DrawTreeCtrlTest, EveryMenuCommandReachesItsAction)
{
    CChartDrawObjects* list = AddList("TW2330", "K");
    list->GetAt(0)->m_nPoints = 2;
    const struct {
        UINT id;
        const char* shown;
    } cases[] = {{ID_DRAW_DETAILS, "details:畫線統計"}, {ID_DRAW_IMPORT, "open"},  {ID_DRAW_IMPORT_TEMP, "open"},
                 {ID_DRAW_EXPORT, "port:匯出畫線"},      {ID_DRAW_SAVE_AS, "save"}, {ID_DRAW_OPEN_FILE, "open"}};
    for (const auto& c : cases) {
        // Each case starts from a tree filled again and then a selection, because the commands act
        // on the selected item.
        m_tree.Init();
        m_tree.SelectItem(ItemOf(list));
        // Stays empty when no dialog opens, which then fails the comparison with the expected
        // text.
        std::string shown;
        // The hook gets each dialog as it goes modal and must close it, otherwise the SendMessage
        // below would not return.
        CDialog::SetModalHook([&](CDialog& d) {
            if (auto* file = dynamic_cast<CFileDialog*>(&d)) {
                auto* chooser = static_cast<QFileDialog*>(file->GetChooser());
                // Opening and saving use the same dialog class; the accept mode tells them apart.
                // The dialog is closed through its Qt chooser, so the hook returns before
                // EndDialog.
                shown = chooser->acceptMode() == QFileDialog::AcceptOpen ? "open" : "save";
                chooser->reject();
                return;
            }
            if (auto* details = dynamic_cast<CInputTextsDlg*>(&d)) {
                shown = "details:" + details->GetWindowText();
                // The statistics use a dialog made for input, so it has to be shown without OK and
                // with its edit box read-only.
                EXPECT_EQ(details->GetDlgItem(IDOK)->IsWindowVisible(), FALSE);
                EXPECT_NE(details->GetDlgItem(IDC_INPUT_TEXTS_EDIT)->GetStyle() & ES_READONLY, 0u);
                EXPECT_EQ(details->GetText(), list->GetDetails());
            } else if (dynamic_cast<CDrawPortDlg*>(&d) != nullptr) {
                shown = "port:" + d.GetWindowText();
            }
            // Also closes a dialog of any other class, which leaves `shown` empty and fails the
            // case instead of hanging.
            d.EndDialog(IDCANCEL);
        });
        m_tree.SendMessage(WM_COMMAND, c.id, 0);
        // The hook refers to this round's `shown`, so it is taken out before that variable ends.
        CDialog::SetModalHook({});
        EXPECT_EQ(shown, c.shown) << c.id;
        // A cancelled command must leave the store as it was.
        EXPECT_EQ(m_drawings.GetListCount(), 1) << c.id;
    }
    // The two without a dialog: removing asks first (No keeps the list), the default file reloads.
    m_tree.SelectItem(ItemOf(list));
    GetRecordingUiSink().Clear();
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    m_tree.SendMessage(WM_COMMAND, ID_DRAW_REMOVE, 0);
    // Sets the prepared answer back, so that No is not given to a later message box.
    GetRecordingUiSink().SetMessageBoxAnswer(0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(m_drawings.GetListCount(), 1);
    // The file now holds one list. The list added next exists in memory only, so a count of 1
    // after the command shows that the store was read again.
    ASSERT_TRUE(m_drawings.Save());
    AddList("TW2303", "K");  // not in the file
    m_tree.SendMessage(WM_COMMAND, ID_DRAW_DEFAULT_FILE, 0);
    EXPECT_EQ(m_drawings.GetListCount(), 1);
    EXPECT_EQ(m_tree.GetItemText(m_tree.GetRootItem()), "Draw.DRW");
}

// With the root selected, removing empties the whole store, after one question for all lists. The
// root item itself stays.
TEST_F(DrawTreeCtrlTest, TheRootNamesTheFileOverTheListsSortedAndRemovingItRemovesAll)
{
    // Added in the opposite order to the one expected, so that a tree in order of insertion fails.
    CChartDrawObjects* second = AddList("TW2330", "K");
    CChartDrawObjects* first = AddList("TW2303", "K");
    m_alerts.AddTrendLineAlert(second->GetAt(0), second->m_stk, kDay);
    m_tree.Init();
    EXPECT_EQ(m_tree.GetItemText(m_tree.GetRootItem()), "Draw.DRW");
    EXPECT_EQ(Titles(), (std::vector<std::string>{first->GetTitle(), second->GetTitle()}));

    m_tree.SelectItem(m_tree.GetRootItem());
    GetRecordingUiSink().Clear();
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    m_tree.OnRemove();
    GetRecordingUiSink().SetMessageBoxAnswer(0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"是否確認移除系統中的所有畫線?"}));
    EXPECT_EQ(m_drawings.GetListCount(), 0);
    EXPECT_NE(m_tree.GetRootItem(), nullptr);
    EXPECT_TRUE(Titles().empty());
    // The alerts on the removed lines go too, and the store is marked as modified.
    EXPECT_EQ(m_alerts.GetTrendLineAlertCount(), 0);
    EXPECT_EQ(m_drawings.m_bModified, 1);
}

// After the removal the alert on the removed line no longer points at it, while the alert on the
// other list keeps its line.
TEST_F(DrawTreeCtrlTest, RemovingAListAsksByItsTitleAndLetsGoOfItsTrendLines)
{
    CChartDrawObjects* kept = AddList("TW2330", "K");
    CChartDrawObjects* removed = AddList("TW2303", "K");
    m_alerts.AddTrendLineAlert(kept->GetAt(0), kept->m_stk, kDay);
    m_alerts.AddTrendLineAlert(removed->GetAt(0), removed->m_stk, kDay);
    // Copied now, because the list no longer exists when the message is compared.
    const std::string title = removed->GetTitle();
    m_tree.Init();
    // The first item is the TW2303 list, though it was added last, because the lists are sorted.
    m_tree.SelectItem(m_tree.GetChildItem(m_tree.GetRootItem()));
    GetRecordingUiSink().Clear();
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    m_tree.OnRemove();
    GetRecordingUiSink().SetMessageBoxAnswer(0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"是否確認移除畫線[" + title + "]"}));
    EXPECT_EQ(Titles(), (std::vector<std::string>{kept->GetTitle()}));
    EXPECT_EQ(m_alerts.GetCondition(0)->m_pLine, kept->GetAt(0));
    // The condition itself is still there; only its pointer to the line is cleared.
    EXPECT_EQ(m_alerts.GetCondition(1)->m_pLine, nullptr);
}

TEST_F(DrawTreeCtrlTest, AListImportedInThisRunIsOnLightCyan)
{
    AddList("TW2330", "K")->m_bImported = 1;
    m_tree.Init();
    CPicture picture(m_tree, CPicture::Painted{});
    // Counts pixels of the exact background colour. The text covers part of it, so the bound is a
    // low one and not an exact number.
    const int cyan = picture.CountIf([](COLORREF c) { return c == CDrawTreeCtrl::kImportedBack; }, CRect(0, 0, 280, 280));
    EXPECT_GT(cyan, 20);
    m_drawings.GetList(0)->m_bImported = 0;
    // The flag is read from the list, so the tree has to be refreshed and painted again; a count
    // of zero then shows that nothing else uses the colour.
    m_tree.Refresh();
    CPicture plain(m_tree, CPicture::Painted{});
    EXPECT_EQ(plain.CountIf([](COLORREF c) { return c == CDrawTreeCtrl::kImportedBack; }, CRect(0, 0, 280, 280)), 0);
}

TEST_F(DrawTreeCtrlTest, AnotherFileIsRefusedWhileTrendLineAlertsAreWatched)
{
    CChartDrawObjects* list = AddList("TW2330", "K");
    // RegisterTrendLineAlerts takes up lines marked this way.
    list->GetAt(0)->m_fParams[0] = 1;  // the line carries an alert
    ASSERT_TRUE(m_drawings.RegisterTrendLineAlerts(&m_alerts));
    // Alerts that are registered do not show the refusal alone; this marks them as being watched.
    m_alerts.m_bWatching = 1;
    m_tree.Init();
    GetRecordingUiSink().Clear();
    EXPECT_FALSE(m_tree.OpenDrawFile(TRUE));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"存在畫線預警，請先停止預警"}));
    // The refusal leaves both the store and the registered alert as they were.
    EXPECT_EQ(m_drawings.GetListCount(), 1);
    EXPECT_EQ(m_alerts.GetTrendLineAlertCount(), 1);
}

}  // namespace

// The management pane's tree, made through the window registry as the pane makes it: lists the
// store gains or loses elsewhere (a chart view's drawings) show, and a removed list leaves no item
// that points at it.
TEST_F(DrawTreeCtrlTest, TheWorkspaceTreeFollowsTheStoresLists)
{
    // No SetStore is called on this tree: the store is made known to the program instead, before
    // the tree is created.
    CProgramObject<CStkDrawObjects>::Install(&m_drawings);
    const CWindowRegistry::WorkspaceWindow& create = CWindowRegistry::FindWorkspaceTree(EWorkspaceTree::drawings);
    ASSERT_TRUE(create);
    std::unique_ptr<CWnd> made = create(m_host);
    auto* tree = dynamic_cast<CDrawTreeCtrl*>(made.get());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(CDrawTreeCtrl::GetWorkspaceTree(), tree);
    // Counts the items directly under the root, which are the lists.
    const auto listsShown = [tree] {
        int count = 0;
        for (HTREEITEM item = tree->GetChildItem(tree->GetRootItem()); item != nullptr; item = tree->GetNextSiblingItem(item))
            ++count;
        return count;
    };
    CChartDrawObjects* first = AddList("TW2303", "");
    // The same security under another name is a separate list, so two items are expected.
    AddList("TW2303", "其二");
    // The tree is not refreshed by hand here; it follows the store while events are handled, so
    // the counts are read after pumping.
    PumpUiEvents();
    EXPECT_EQ(listsShown(), 2);
    const CDrawObject* line = first->GetAt(0);
    // Neither `first` nor `line` may be used after this call, since the list goes with its only
    // drawing.
    m_drawings.RemoveDrawing(first, line);  // its last drawing: the list goes
    PumpUiEvents();
    EXPECT_EQ(listsShown(), 1);
    m_drawings.RemoveAll();
    PumpUiEvents();
    EXPECT_EQ(listsShown(), 0);
    // Destroying the tree must also clear the pointer that GetWorkspaceTree gives out.
    made.reset();
    EXPECT_EQ(CDrawTreeCtrl::GetWorkspaceTree(), nullptr);
    // Empties the store's change callback and takes the store back out of the program, because the
    // store ends with this fixture.
    m_drawings.SetListsChanged({});
    CProgramObject<CStkDrawObjects>::Remove(&m_drawings);
}
