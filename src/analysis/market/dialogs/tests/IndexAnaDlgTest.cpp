// The index analysis window offscreen over the hand-made index: tabs of the stored
// definitions, the header sorting kept across tabs, the definition commands and their limit,
// the timer's interval, the blocks of the chosen rows, the copy and the frame's command.
#include "analysis/market/dialogs/IndexAnaDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/market/dialogs/BlockLinkDlg.h"
#include "analysis/market/dialogs/IndexAnaDefDlg.h"
#include "analysis/market/tests/IndexAnaTestSupport.h"
#include "app/WindowRegistry.h"
#include "app/tests/FakeWindowOpeners.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WndStyles.h"
#include "res/IndexAnaRes.h"
#include "settings/tests/DialogDriver.h"

using namespace indexanatest;

namespace {

// Tests write a definition file with StoreDefinitions, open the window over it and drive it with
// the messages its controls would send. The window is the single instance of its class, so the
// destructor releases it and no test owns it.
class IndexAnaDlgTest : public CIndexAnaTest {
protected:
    IndexAnaDlgTest()
    {
        // The sorting is kept by the class and not by a window, so without this a test would start
        // with the order the previous one left.
        CIndexAnaDlg::ResetSort();
        m_second = AddStk("IDX2");
        m_second->SetName("櫃買指數");
        m_frame.CreateEx(0, nullptr, "frame", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
        // A+1, B-2, C+9 points; the second index over the same block moves twice as much.
        Quote(11, 19, 33, 8008, 8);
        // A change of 16 against the first index's 8 doubles the contributions, so C's 9 points
        // become 18 on this index's tab.
        m_second->GetReport().fLast = 116;
        m_second->GetReport().fChange = 16;
    }
    ~IndexAnaDlgTest() override
    {
        // The windows go before the frame they were opened on. The hook is cleared as well,
        // because it may hold references to a test's local variables.
        CIndexAnaDlg::ReleaseInstance();
        CBlockLinkDlg::ReleaseInstance();
        CDialog::SetModalHook(nullptr);
        m_frame.DestroyWindow();
        PumpUiEvents();
    }
    // The file with a definition per index, all over the block.
    void StoreDefinitions(const std::vector<StkHandle>& indices)
    {
        // A separate object writes the file, and the window finds the definitions there when it
        // opens. This must therefore run before Open. The tabs come in the order of the list given
        // here.
        CIndexAna ana;
        for (const StkHandle& index : indices) ana.InsertAfterCurrent(index, m_block);
        ASSERT_TRUE(ana.Save());
    }
    CIndexAnaDlg& Open()
    {
        CIndexAnaDlg* dlg = CIndexAnaDlg::Open(&m_frame);
        EXPECT_NE(dlg, nullptr);
        PumpUiEvents();
        // Messages from the opening are dropped, so Messages() afterwards holds only what the
        // test's own steps caused.
        GetRecordingUiSink().Clear();
        return *dlg;
    }
    static void Notify(CIndexAnaDlg& dlg, CWnd& from, int id, UINT code, int column = -1)
    {
        NMLISTVIEW note{};
        note.hdr.hwndFrom = from.GetSafeHwnd();
        note.hdr.idFrom = static_cast<UINT_PTR>(id);
        note.hdr.code = code;
        // No row is named in the notification. For a double click the window has to find the row
        // in the list's own state, so the test selects it first.
        note.iItem = -1;
        note.iSubItem = column;
        dlg.SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&note));
        PumpUiEvents();
    }
    static void ClickHeader(CIndexAnaDlg& dlg, int column)
    {
        Notify(dlg, dlg.GetList(), IDC_INDEX_LIST, LVN_COLUMNCLICK, column);
    }
    // Setting the selection in code does not make a tab control send TCN_SELCHANGE, so the
    // notification is sent by hand.
    static void ChooseTab(CIndexAnaDlg& dlg, int tab)
    {
        dlg.GetTabs().SetCurSel(tab);
        Notify(dlg, dlg.GetTabs(), IDC_INDEX_TABS, TCN_SELCHANGE);
    }
    // Only the notification is sent and a check box is not toggled by it, so tests set the check
    // themselves beforehand.
    static void Click(CIndexAnaDlg& dlg, int id)
    {
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dlg.GetDlgItem(id)->GetSafeHwnd()));
        PumpUiEvents();
    }
    // A zero high word and no control handle make this look like a menu command.
    static void Command(CIndexAnaDlg& dlg, UINT id)
    {
        dlg.SendMessage(WM_COMMAND, id, 0);
        PumpUiEvents();
    }
    // The names column, top to bottom.
    static std::string Names(CIndexAnaDlg& dlg)
    {
        std::string names;
        // Each name is 股 followed by the stock's letter. Cutting the character by its size in
        // bytes leaves one letter per row, so an order reads as "CAB".
        for (int r = 0; r < dlg.GetList().GetItemCount(); ++r) names += dlg.CellText(r, CIndexAnaDlg::kColName).substr(std::string("股").size());
        return names;
    }
    static std::string Text(CIndexAnaDlg& dlg, int id)
    {
        std::string text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    // A result of 0 means that the timer is not running.
    static UINT TimerElapse(CIndexAnaDlg& dlg) { return GetTimerElapse(dlg.GetSafeHwnd(), CIndexAnaDlg::kUpdateTimer); }
    // The definition dialog answers with this index and block.
    static void AnswerDefinition(StkHandle index, CStkBlock* block)
    {
        // The index and block are captured by value, because the hook runs later, inside the
        // command that opens the dialog. It stays in place until another hook replaces it, and the
        // cast throws if a different dialog opens.
        CDialog::SetModalHook([index, block](CDialog& d) {
            auto& def = dynamic_cast<CIndexAnaDefDlg&>(d);
            def.m_pIndex = index;
            def.m_pBlock = block;
            dlgtest::Click(d, IDOK);
        });
    }

    StkHandle m_second;
    CWnd m_frame;
    CFakeWindowOpeners m_openers;
};

}  // namespace

TEST_F(IndexAnaDlgTest, OpeningShowsATabPerStoredDefinitionAndTheFirstOnesContributions)
{
    StoreDefinitions({m_index, m_second});
    CIndexAnaDlg& dlg = Open();
    ASSERT_EQ(dlg.GetTabs().GetItemCount(), 2);
    EXPECT_EQ(dlg.GetTabs().GetCurSel(), 0);
    EXPECT_EQ(Names(dlg), "ABC") << "block order";
    // The price changes are 1, -2 and 9. Their sum is the index's 8 points, so with equal weights
    // each stock contributes just its own change.
    EXPECT_EQ(dlg.CellText(2, CIndexAnaDlg::kColContribution), "9.0000");
    EXPECT_EQ(dlg.CellText(1, CIndexAnaDlg::kColUnitsPerPoint), "0.500");
    EXPECT_EQ(dlg.CellText(0, CIndexAnaDlg::kColWeight), "100");
    EXPECT_EQ(dlg.CellText(3, CIndexAnaDlg::kColName), "") << "no row 3";
    // The percentage is taken from the previous value: 8 / (8008 - 8) = 0.10%.
    EXPECT_EQ(Text(dlg, IDC_INDEX_HEAD_LINE), "加權指數 最新:8008.00 漲跌:8.00(0.10%) 總額:50(萬)");
    // With three members the first ten and the last ten are the same stocks, so both totals are 1
    // - 2 + 9 = 8.
    EXPECT_EQ(Text(dlg, IDC_INDEX_TOTALS_LINE), "頭十位總貢獻值:8.00    末十位總貢獻值:8.00");
    EXPECT_EQ(TimerElapse(dlg), 0u) << "opening starts no timer";
}

TEST_F(IndexAnaDlgTest, TheThirdClickOnAHeaderRestoresTheBlockOrder)
{
    StoreDefinitions({m_index});
    CIndexAnaDlg& dlg = Open();
    const char* orders[] = {"CAB", "BAC", "ABC"};  // descending, ascending, block order
    // The contributions are A 1, B -2 and C 9. Descending gives C, A, B and ascending B, A, C. The
    // third click drops the sorting.
    for (const char* order : orders) {
        ClickHeader(dlg, CIndexAnaDlg::kColContribution);
        EXPECT_EQ(Names(dlg), order);
    }
}

TEST_F(IndexAnaDlgTest, AfterAnAscendingSortANewTabComesDescendingAndTheNextClickKeepsItSo)
{
    StoreDefinitions({m_index, m_second});
    CIndexAnaDlg& dlg = Open();
    ClickHeader(dlg, CIndexAnaDlg::kColContribution);
    ClickHeader(dlg, CIndexAnaDlg::kColContribution);
    ASSERT_EQ(Names(dlg), "BAC");
    // The column stays sorted across the change of tab but its direction does not: the new tab
    // starts descending.
    ChooseTab(dlg, 1);
    EXPECT_EQ(Names(dlg), "CAB");
    EXPECT_EQ(dlg.CellText(0, CIndexAnaDlg::kColContribution), "18.0000");
    // This click sorts descending once more and does not go on to ascending, so the order stays as
    // it was.
    ClickHeader(dlg, CIndexAnaDlg::kColContribution);
    EXPECT_EQ(Names(dlg), "CAB");
}

TEST_F(IndexAnaDlgTest, AscendingPerPointColumnsPutRowsWithoutAFigureLast)
{
    // Without a weight C has no figure per point. Its empty cell must come last in ascending order
    // too, where a plain zero would have come first.
    SetWeight(Member(2), 0);
    StoreDefinitions({m_index});
    CIndexAnaDlg& dlg = Open();
    ClickHeader(dlg, CIndexAnaDlg::kColUnitsPerPoint);
    ClickHeader(dlg, CIndexAnaDlg::kColUnitsPerPoint);
    EXPECT_EQ(Names(dlg), "BAC");
    EXPECT_EQ(dlg.CellText(2, CIndexAnaDlg::kColUnitsPerPoint), "");
}

TEST_F(IndexAnaDlgTest, DefinitionsAreAddedAfterTheCurrentTabChangedAndRemoved)
{
    StoreDefinitions({m_index});
    CIndexAnaDlg& dlg = Open();
    // The answer is prepared before the command, which returns only after the definition dialog
    // has closed.
    AnswerDefinition(m_second, m_block);
    Command(dlg, ID_INDEX_ADD);
    ASSERT_EQ(dlg.GetTabs().GetItemCount(), 2);
    // The new definition goes in behind the current tab and becomes the current one.
    EXPECT_EQ(dlg.GetTabs().GetCurSel(), 1);
    EXPECT_EQ(dlg.GetAna().GetDefine(1).pIndex, m_second);
    // Twelve bytes are the four characters of the name, three bytes each in UTF-8.
    EXPECT_EQ(Text(dlg, IDC_INDEX_HEAD_LINE).substr(0, 12), "櫃買指數");

    AnswerDefinition(m_index, m_block);
    Command(dlg, ID_INDEX_CHANGE);
    EXPECT_EQ(dlg.GetAna().GetDefine(1).pIndex, m_index);

    // The current tab is the last one here, so its index 1 is no longer valid after the removal
    // and has to move back to 0.
    Command(dlg, ID_INDEX_REMOVE);
    EXPECT_EQ(dlg.GetTabs().GetItemCount(), 1);
    EXPECT_EQ(dlg.GetTabs().GetCurSel(), 0) << "the current moves to the new last";
    Command(dlg, ID_INDEX_REMOVE);
    EXPECT_EQ(dlg.GetTabs().GetItemCount(), 0);
    EXPECT_EQ(dlg.GetList().GetItemCount(), 0);
    Command(dlg, ID_INDEX_REMOVE);  // nothing left: nothing happens
    Command(dlg, ID_INDEX_CHANGE);

    AnswerDefinition(m_second, m_block);
    // Adding must also work when there is no current tab to insert after. The three rows show that
    // the list is filled again from empty.
    Command(dlg, ID_INDEX_ADD);
    EXPECT_EQ(dlg.GetTabs().GetItemCount(), 1) << "the only one";
    EXPECT_EQ(dlg.GetList().GetItemCount(), 3);
}

TEST_F(IndexAnaDlgTest, ATwentyFirstDefinitionIsRefused)
{
    // The same index and block fill all the places, so repeated definitions are accepted and only
    // their number matters.
    StoreDefinitions(std::vector<StkHandle>(CIndexAna::kMaxDefines, m_index));
    CIndexAnaDlg& dlg = Open();
    int opened = 0;
    // The hook counts the dialogs and cancels them, so that one opened by mistake fails the check
    // below and does not leave the test waiting.
    CDialog::SetModalHook([&opened](CDialog& d) {
        ++opened;
        dlgtest::Click(d, IDCANCEL);
    });
    Command(dlg, ID_INDEX_ADD);
    EXPECT_EQ(Messages(), std::vector<std::string>{"不能超過20個"});
    // The limit is tested before the definition dialog opens, so the user is not asked for an
    // answer that would then be refused.
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(dlg.GetTabs().GetItemCount(), 20);
}

TEST_F(IndexAnaDlgTest, TheDefinitionDialogNeedsAnIndexAndABlock)
{
    struct tagCASE {
        bool index, block;
        std::vector<std::string> messages;
        INT_PTR result;
    };
    const tagCASE cases[] = {
        {false, true, {"請指定指數"}, IDCANCEL},
        {true, false, {"請指定指數成分股對應板塊"}, IDCANCEL},
        {true, true, {}, IDOK},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.messages.empty() ? "both" : c.messages[0]);
        CIndexAnaDefDlg def(&m_frame);
        if (c.index) def.m_pIndex = m_index;
        if (c.block) def.m_pBlock = m_block;
        std::vector<std::string> told;
        const INT_PTR result = settest::RunModal(def, [&](CDialog& d) {
            dlgtest::Click(d, IDOK);
            told = Messages();
            // A refused OK leaves the dialog open, and Cancel is then needed for RunModal to
            // return. After an accepted OK there is no message, so Cancel is not pressed and the
            // result stays IDOK.
            if (::IsWindow(d.GetSafeHwnd()) && !told.empty()) dlgtest::Click(d, IDCANCEL);
        });
        EXPECT_EQ(told, c.messages);
        EXPECT_EQ(result, c.result);
    }
}

TEST_F(IndexAnaDlgTest, TheTimerRunsOnlyWithTheBoxTickedAndAValidInterval)
{
    StoreDefinitions({m_index});
    CIndexAnaDlg& dlg = Open();
    auto& box = dynamic_cast<CButton&>(*dlg.GetDlgItem(IDC_INDEX_AUTO));
    // The check is set first and the click reported afterwards, because the window reads the state
    // of the box when it gets the notification.
    box.SetCheck(BST_CHECKED);
    dlg.SetDlgItemText(IDC_INDEX_INTERVAL, "4");
    Click(dlg, IDC_INDEX_AUTO);
    EXPECT_EQ(TimerElapse(dlg), 0u);
    EXPECT_EQ(Messages().size(), 1u) << "the range check tells the user";
    // The box is ticked, but the refused interval keeps the stored setting off as well as the
    // timer.
    EXPECT_EQ(dlg.GetAna().m_bAutoUpdate, 0);

    dlg.SetDlgItemText(IDC_INDEX_INTERVAL, "30");
    Click(dlg, IDC_INDEX_AUTO);
    EXPECT_EQ(TimerElapse(dlg), 30000u);

    // A rises from 10 to 12, so the changes are 2, -2 and 9, which again add up to the index's 9
    // points.
    Quote(12, 19, 33, 8009, 9);  // A now adds 2 points of 9
    // The timer message is sent directly, so the test does not wait thirty seconds for it.
    dlg.SendMessage(WM_TIMER, CIndexAnaDlg::kUpdateTimer, 0);
    EXPECT_EQ(dlg.CellText(0, CIndexAnaDlg::kColContribution), "2.0000") << "the tick recomputes";
    EXPECT_EQ(TimerElapse(dlg), 30000u) << "and sets the timer again";

    // No click is reported this time. The next tick must notice the cleared box by itself and stop
    // the timer.
    box.SetCheck(BST_UNCHECKED);
    dlg.SendMessage(WM_TIMER, CIndexAnaDlg::kUpdateTimer, 0);
    EXPECT_EQ(TimerElapse(dlg), 0u);
}

TEST_F(IndexAnaDlgTest, ANewIntervalTakesEffectWhenItsEditLosesTheFocus)
{
    StoreDefinitions({m_index});
    CIndexAnaDlg& dlg = Open();
    // Only the state is set, without a click, so the timer can be started by nothing but the edit
    // losing the focus.
    dynamic_cast<CButton&>(*dlg.GetDlgItem(IDC_INDEX_AUTO)).SetCheck(BST_CHECKED);
    dlg.SetDlgItemText(IDC_INDEX_INTERVAL, "60");
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_INDEX_INTERVAL, EN_KILLFOCUS),
                    reinterpret_cast<LPARAM>(dlg.GetDlgItem(IDC_INDEX_INTERVAL)->GetSafeHwnd()));
    EXPECT_EQ(TimerElapse(dlg), 60000u);
    EXPECT_EQ(dlg.GetAna().m_nInterval, 60);
}

TEST_F(IndexAnaDlgTest, TheBlocksOfTheChosenRowsNeedAChoice)
{
    StoreDefinitions({m_index});
    CIndexAnaDlg& dlg = Open();
    Command(dlg, ID_BLOCK_LINKS);
    EXPECT_EQ(Messages(), std::vector<std::string>{"請先選取若干股票"});
    EXPECT_EQ(CBlockLinkDlg::GetInstance(), nullptr);

    // Rows 0 and 2 are chosen and row 1 is left out, so the check below would notice a window that
    // passes on a whole range.
    dlg.GetList().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    dlg.GetList().SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    Command(dlg, ID_BLOCK_LINKS);
    ASSERT_NE(CBlockLinkDlg::GetInstance(), nullptr);
    // The list is unsorted, so the rows match the members' positions. The outer parentheses keep
    // the macro from splitting the braces at the comma.
    EXPECT_EQ(CBlockLinkDlg::GetInstance()->GetStocks(), (StkArray{Member(0), Member(2)}));
    EXPECT_TRUE(CBlockLinkDlg::GetInstance()->IsWindowVisible());
}

TEST_F(IndexAnaDlgTest, ADoubleClickOpensTheRowsChartInItsPeriod)
{
    StoreDefinitions({m_index});
    CIndexAnaDlg& dlg = Open();
    // In block order row 0 would be A. After sorting it is C, so TWC shows that the chart follows
    // the row as displayed and not the member's position.
    ClickHeader(dlg, CIndexAnaDlg::kColContribution);  // C first
    dlg.GetList().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Notify(dlg, dlg.GetList(), IDC_INDEX_LIST, NM_DBLCLK);
    EXPECT_EQ(m_openers.charts, std::vector<std::string>{"TWC"});
    EXPECT_EQ(m_openers.requests.back().nPeriod, -1);
}

TEST_F(IndexAnaDlgTest, CopyingPutsTheRowsOnTheClipboardAndAnEmptyListNothing)
{
    // The clipboard is shared by the whole system, so text left there earlier would spoil the
    // check for an empty copy.
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    CIndexAnaDlg& dlg = Open();  // no file, no default index: no tab
    EXPECT_EQ(dlg.GetTabs().GetItemCount(), 0);
    Command(dlg, ID_INDEX_COPY);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));

    // The open window has already loaded its definitions. It is released so that the next Open
    // reads the file written here.
    CIndexAnaDlg::ReleaseInstance();
    StoreDefinitions({m_index});
    CIndexAnaDlg& shown = Open();
    Command(shown, ID_INDEX_COPY);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
}

TEST_F(IndexAnaDlgTest, ClosingTheWindowKeepsTheDefinitionsAndSettingsForTheNextOpening)
{
    StoreDefinitions({m_index});
    CIndexAnaDlg& dlg = Open();
    AnswerDefinition(m_second, m_block);
    Command(dlg, ID_INDEX_ADD);
    dlg.SetDlgItemText(IDC_INDEX_INVEST, "200");
    // The update button takes over the amount typed above, which closing then writes to the file.
    Click(dlg, IDC_INDEX_UPDATE);
    dlg.DestroyModeless();
    // The file is compared byte by byte: the header carries the 200 just entered and a count of 2,
    // followed by the two entries in tab order.
    EXPECT_EQ(ReadBytes(FilePath()), Head(0x200, 0, 30, 200, 2) + Entry(0, "TWIDX", "權值股") + Entry(0, "TWIDX2", "權值股"));
    CIndexAnaDlg& again = Open();
    EXPECT_EQ(again.GetTabs().GetItemCount(), 2);
    EXPECT_EQ(Text(again, IDC_INDEX_INVEST), "200");
}

TEST_F(IndexAnaDlgTest, TheFramesCommandOpensTheOneWindow)
{
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindRunnableCommand(ID_INDEX_ANA);
    ASSERT_NE(command, nullptr) << "33162 is no longer grey";
    command->run(m_frame);
    PumpUiEvents();
    CIndexAnaDlg* dlg = CIndexAnaDlg::GetInstance();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    // A second run of the command must bring back the same window and not create another.
    command->run(m_frame);
    EXPECT_EQ(CIndexAnaDlg::GetInstance(), dlg);
    command->release();
    EXPECT_EQ(CIndexAnaDlg::GetInstance(), nullptr);
}

TEST_F(IndexAnaDlgTest, AWeightingChosenRecomputesTheCurrentDefinitionAndIsKept)
{
    StoreDefinitions({m_index});
    CIndexAnaDlg& dlg = Open();
    auto& box = dynamic_cast<CComboBox&>(*dlg.GetDlgItem(IDC_INDEX_WEIGHT));
    EXPECT_EQ(box.GetCount(), 3);
    // The constant also serves as the position in the combo box, so the entries must stay in the
    // order of the weighting constants. Selecting in code sends no CBN_SELCHANGE, hence the
    // message below.
    box.SetCurSel(CIndexAna::kWeightEqual);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_INDEX_WEIGHT, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box.GetSafeHwnd()));
    EXPECT_EQ(dlg.CellText(0, CIndexAnaDlg::kColWeight), "1");
    // With equal weights the share follows from the prices alone: 11 / (11 + 19 + 33) = 17.46%.
    EXPECT_EQ(dlg.CellText(0, CIndexAnaDlg::kColShare), "17.46") << "11 of the prices' 63";
    // Closing the window writes the file. Only then can a second object load the new mode from it.
    dlg.DestroyModeless();
    CIndexAna stored;
    stored.Load();
    EXPECT_EQ(stored.GetDefine(0).nMode, CIndexAna::kWeightEqual);
}
