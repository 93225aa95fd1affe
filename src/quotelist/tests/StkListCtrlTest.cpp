// What the user does with the rows of the quote-list window: dragging them, the context and
// block menus, the row commands, the keys and typed characters.
#include "quotelist/tests/StkListCtrlFixture.h"

#include "BaseObject/StkMarket.h"
#include "BaseObject/StkTickets.h"
#include "app/ShellMessages.h"
#include "datamanager/CustomIndex.h"
#include "datamanager/CustomIndexStkItem.h"
#include "platform/sys/MessageApi.h"
#include "BaseObject/StkType.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "quotelist/QuoteListTools.h"
#include "quotelist/SpListColumnDlg.h"
#include "res/QuoteListRes.h"

namespace {

using StkListCtrlTest = CStkListCtrlFixture;

// Gives the order expected once the count rows from first have been dropped on row target, a row
// number from before the move. The dropped rows take the target's place and keep their own order.
// The target must lie outside the dragged run, as a drop inside it moves nothing while this
// function could still shift rows.
std::vector<std::string> Moved(std::vector<std::string> codes, int first, int count, int target)
{
    std::vector<std::string> taken(codes.begin() + first, codes.begin() + first + count);
    codes.erase(codes.begin() + first, codes.begin() + first + count);
    // Downwards the run ends on the target row, upwards it begins there. Rows 2 to 4 dropped on 9
    // start at 9 - 3 + 1 = 7 and fill 7 to 9; rows 6 and 7 dropped on 1 start at 1.
    const int start = first < target ? target - count + 1 : target;
    codes.insert(codes.begin() + start, taken.begin(), taken.end());
    return codes;
}

TEST_F(StkListCtrlTest, RowsDraggedWithinACustomBlockKeepTheirOrderThereAndInTheStoredBlock)
{
    struct Case { int first, count, target; std::vector<int> selected; };
    const Case cases[] = {
        {2, 3, 9, {7, 8, 9}},   // down: rows 5..9 move up to 2..6
        {6, 2, 1, {1, 2}},      // up
        {2, 3, 3, {}},          // onto the dragged rows: nothing moves
    };
    for (const Case& c : cases) {
        // The cases build on one another, as the block keeps the order left by the case before, so
        // the starting order is read afresh each time.
        const std::vector<std::string> before = Codes(custom->GetStks());
        Select(c.first, c.first + c.count - 1);
        BeginDrag();
        ASSERT_TRUE(view->IsDragging());
        ReleaseAt(RowPoint(c.target));
        const std::vector<std::string> expected =
            c.selected.empty() ? before : Moved(before, c.first, c.count, c.target);
        EXPECT_EQ(Codes(Table().GetRowStks()), expected) << c.first << "->" << c.target;
        EXPECT_EQ(SelectedRows(), c.selected);
        // Emptying the block and loading it again proves that the drop was saved and not just
        // shown. The list is then reloaded so that the next case starts from the rows just read.
        custom->ClearStks();
        ASSERT_TRUE(custom->Load());
        EXPECT_EQ(Codes(custom->GetStks()), expected) << "stored";
        Table().ReloadList();
    }
}

// The dragged rows are copied: the shown block keeps its twelve stocks whether the drop lands on
// itself or on the other block.
TEST_F(StkListCtrlTest, RowsDroppedOnABlockOfTheTreeJoinItButNotOnTheShownBlock)
{
    CStkType* node = Store().GetCustomType();
    struct Case { CStkBlock* block; int joined; };
    const Case cases[] = {{custom, 0}, {target, 3}};
    for (const Case& c : cases) {
        const int before = c.block->GetStkCount();
        Select(0, 2);
        BeginDrag();
        const CPoint point = TreeItemPoint(tree.FindBlockItem(node, c.block));
        MoveTo(point);
        ReleaseAt(point);
        EXPECT_EQ(c.block->GetStkCount() - before, c.joined) << c.block->GetName();
        EXPECT_EQ(custom->GetStkCount(), 12);
    }
}

TEST_F(StkListCtrlTest, ARowDroppedOnAChartIsShownOrWithCtrlOverlaidAndAnOverlayTakenAway)
{
    const StkHandle first = Table().GetRowStks()[0];
    struct Case { bool ctrl; bool overlaid; bool onChart; bool shownAfter; bool overlaidAfter; };
    const Case cases[] = {
        {false, false, true, true, false},
        {true, false, true, false, true},
        {true, true, true, false, false},  // the overlay is taken away
        {false, false, false, false, false},  // below the charts
    };
    for (const Case& c : cases) {
        // The chart keeps what it was given, so both records are emptied before each case. The
        // third case then starts with the stock already overlaid, since a Ctrl drop toggles it.
        chart.shown.reset();
        chart.overlays.clear();
        if (c.overlaid) chart.overlays.insert(first);
        Select(0, 0);
        BeginDrag();
        // The chart window is 290 high and reports a chart in its upper half, above 145, so 20
        // hits a chart and 250 misses. Ctrl travels in the key flags of the button message here,
        // not as a held key.
        ReleaseAt(InView(chart, CPoint(50, c.onChart ? 20 : 250)), c.ctrl ? MK_CONTROL : 0);
        EXPECT_EQ(chart.shown == first, c.shownAfter) << c.ctrl << c.overlaid << c.onChart;
        EXPECT_EQ(chart.overlays.count(first) == 1, c.overlaidAfter) << c.ctrl << c.overlaid << c.onChart;
        EXPECT_EQ(Codes(Table().GetRowStks()).size(), 12u);
    }
}

TEST_F(StkListCtrlTest, TheContextMenuGreysAndWordsItsItemsForTheShownBlock)
{
    CStkType* system = Store().GetSystemType();
    struct Case { CStkType* type; CStkBlock* block; bool hot; bool removeGrey; const char* removeText; bool saveGrey; };
    // The kind of type, the block within it and its hot flag decide the items. A market's block
    // refuses changes to its members. Among the system blocks tested, the first and the third can
    // be saved as a result and the second cannot.
    const Case cases[] = {
        {Store().GetType(0), StockBlock(), false, true, "移除股票", true},
        {Store().GetCustomType(), custom, true, false, "從板塊中移除股票", true},
        {system, system->GetBlock(0), false, false, "從板塊中移除股票", false},
        {system, system->GetBlock(1), false, false, "從板塊中移除股票", true},
        {system, system->GetBlock(2), false, false, "從板塊中移除股票", false},
    };
    for (const Case& c : cases) {
        Show(c.type, c.block);
        c.block->SetHot(c.hot);
        CMenu menu;
        CMenu* popup = Ctrl().PrepareContextMenu(menu);
        ASSERT_NE(popup, nullptr);
        // GetMenuState returns all bits set for an id that isn't in the menu, so a missing item
        // would read as grey here too. That is why the removed issue-price item below is compared
        // with -1 instead.
        const auto grey = [popup](UINT id) { return (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0; };
        std::string text;
        popup->GetMenuString(ID_LIST_REMOVE, text, MF_BYCOMMAND);
        EXPECT_EQ(text, c.removeText) << c.block->GetName();
        EXPECT_EQ(grey(ID_LIST_REMOVE), c.removeGrey) << c.block->GetName();
        const bool market = c.type->GetKind() == STK_TYPE_MARKET;
        EXPECT_EQ(grey(ID_LIST_WIZARD_ADDS), market) << c.block->GetName();
        EXPECT_EQ(grey(ID_LIST_MOVE_TOP), market) << c.block->GetName();
        EXPECT_EQ(grey(ID_LIST_SAVE_RESULT), c.saveGrey) << c.block->GetName();
        popup->GetMenuString(ID_LIST_TOGGLE_HOT, text, MF_BYCOMMAND);
        EXPECT_EQ(text, c.hot ? "取消常用板塊" : "設為常用板塊");
        EXPECT_EQ(popup->GetMenuState(ID_LIST_ISSUE_PRICE, MF_BYCOMMAND), static_cast<UINT>(-1)) << "removed";
        c.block->SetHot(false);
    }
}

TEST_F(StkListCtrlTest, TheFinanceAndIssueToolsAreOfferedOnceInstalled)
{
    Show(Store().GetType(0), StockBlock());
    CQuoteListTools& tools = CQuoteListTools::Get();
    // The tools are one shared object, so a whole copy is kept and put back at the end; otherwise
    // later tests would find these lambdas installed.
    const CQuoteListTools kept = tools;
    for (const bool installed : {false, true}) {
        // An empty function means that the tool isn't installed. Its explicit type gives both arms
        // of the conditional a common type, to which the lambda converts.
        tools.importF10Finance = installed ? [](const StkArray&) { return 0; } : std::function<int(const StkArray&)>();
        tools.editFinance = installed ? [](const StkHandle&) { return false; } : std::function<bool(const StkHandle&)>();
        tools.editIssuePrice = installed ? [](const StkHandle&) {} : std::function<void(const StkHandle&)>();
        CMenu menu;
        CMenu* popup = Ctrl().PrepareContextMenu(menu);
        ASSERT_NE(popup, nullptr);
        for (UINT id : {ID_LIST_IMPORT_F10, ID_LIST_EDIT_FINANCE, ID_LIST_ISSUE_PRICE})
            EXPECT_EQ(popup->GetMenuState(id, MF_BYCOMMAND) != static_cast<UINT>(-1), installed) << id;
    }
    tools = kept;
}

TEST_F(StkListCtrlTest, ABlockMenuStartsANewColumnWithItsTwentiethEntryAndGathersGroups)
{
    auto* many = Store().AddType(std::make_unique<CStkType>("多板塊", STK_TYPE_CATEGORY));
    for (int b = 0; b < 45; ++b) {
        CStkBlock* block = many->AppendBlock(std::make_unique<CStkBlock>("板塊" + std::to_string(b), STK_TYPE_CATEGORY));
        block->SetSerial(Store().NextBlockSerial());
        // Three of the 45 blocks share one group and become a single entry with a submenu, which
        // leaves 43: blocks 0 to 40 at the same positions, the group at 41 and block 44 at 42.
        if (b >= 41 && b <= 43) block->m_strGroup = "甲";  // one entry of three blocks
    }
    CMenu menu;
    ASSERT_TRUE(Ctrl().BuildBlockMenu(menu, Table().GetTrailingTab()));
    CMenu* sub = menu.GetSubMenu(menu.GetMenuItemCount() - 1);
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->GetMenuItemCount(), 43);
    for (int entry = 0; entry < 43; ++entry)
        EXPECT_EQ((sub->GetMenuState(entry, MF_BYPOSITION) & MF_MENUBREAK) != 0, entry == 20 || entry == 40) << entry;
    CMenu* group = sub->GetSubMenu(41);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetMenuItemCount(), 3);
    // Choosing an entry shows its block.
    Ctrl().SendMessage(WM_COMMAND, group->GetMenuItemID(1), 0);
    EXPECT_EQ(Table().GetShownBlock(), many->GetBlock(42));
    Ctrl().SendMessage(WM_COMMAND, sub->GetMenuItemID(42), 0);
    EXPECT_EQ(Table().GetShownBlock(), many->GetBlock(44));
}

TEST_F(StkListCtrlTest, RemovingAndPinningChangeOnlyBlocksTheUserKeeps)
{
    auto* category = Store().AddType(std::make_unique<CStkType>("產業", STK_TYPE_CATEGORY));
    CStkBlock* builtIn = category->AppendBlock(std::make_unique<CStkBlock>("水泥", STK_TYPE_CATEGORY));
    for (const StkHandle& stk : custom->GetStks()) builtIn->AddStk(stk, true);
    Show(category, builtIn);
    // Delete on a built-in category block answers with a message and leaves all twelve members;
    // the same key on the custom block below takes the rows out.
    Select(0, 1);
    Key(VK_DELETE);
    EXPECT_EQ(builtIn->GetStkCount(), 12);
    EXPECT_EQ(Messages(), std::vector<std::string>{"系統內建的分類板塊不允許移除成分股票!"});

    Show(Store().GetCustomType(), custom);
    const std::vector<std::string> order = Codes(custom->GetStks());
    Select(0, 0);
    Command(ID_LIST_MOVE_TOP);
    EXPECT_EQ(Codes(custom->GetStks()), order) << "the first stays first";
    Select(3, 3);
    Command(ID_LIST_MOVE_TOP);
    // Row 3 goes to the front and the rows before it move down by one, which equals a drag of one
    // row from 3 to 0.
    EXPECT_EQ(Codes(custom->GetStks()), Moved(order, 3, 1, 0));
    Select(1, 2);
    Key(VK_DELETE);
    EXPECT_EQ(custom->GetStkCount(), 10);
    EXPECT_EQ(Codes(Table().GetRowStks()), Codes(custom->GetStks()));
}

TEST_F(StkListCtrlTest, TheCopyPromptTakesOnlyACountOfShownColumns)
{
    const int columns = Ctrl().GetColumnCount();
    ASSERT_GT(columns, 1);
    struct Case { std::string text; bool refused; };
    // The limits are 1 and the number of shown columns, so 0 and one more than that number are
    // refused, as is x, which is no number. The upper limit is read from the list, and the
    // accepted 2 relies on the assertion above.
    const Case cases[] = {{"0", true}, {std::to_string(columns + 1), true}, {"x", true}, {"2", false}, {std::to_string(columns), false}};
    for (const Case& c : cases) {
        Sink().Clear();
        // The answer has to be in place before the command, because the input dialog opens and
        // closes while the command is being handled.
        AnswerInput(c.text);
        Command(ID_LIST_COPY);
        const std::vector<std::string> messages = Messages();
        EXPECT_EQ(!messages.empty() && messages[0] == "數目有誤", c.refused) << c.text;
    }
}

TEST_F(StkListCtrlTest, AMarkCommandMarksEverySelectedSecurityAndFlagsItsMarket)
{
    const StkArray rows = Table().GetRowStks();
    auto* market = dynamic_cast<CStkMarket*>(rows[1]->GetMarket());
    ASSERT_NE(market, nullptr);
    // Cleared beforehand, so that the flag found set afterwards can come from the mark command
    // alone.
    market->SetFilesChanged(false);
    Select(1, 3);
    // The mark is the distance of the command id from ID_LIST_MARK_NONE: plus 3 sets mark 3, and
    // the bare id sets 0. The selection of rows 1 to 3 survives the first command, which the
    // second one relies on.
    Command(ID_LIST_MARK_NONE + 3);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(rows[static_cast<size_t>(row)]->GetMark(), row >= 1 && row <= 3 ? 3 : 0) << row;
    EXPECT_TRUE(market->IsFilesChanged());
    Command(ID_LIST_MARK_NONE);
    EXPECT_EQ(rows[2]->GetMark(), 0);
}

TEST_F(StkListCtrlTest, AScreeningResultIsSavedUnderANewNameOnlyAsABlockOfTheSystemType)
{
    CStkType* system = Store().GetSystemType();
    CStkBlock* result = system->GetBlock(0);
    for (int i = 0; i < 4; ++i) result->AddStk(custom->GetStks()[static_cast<size_t>(i)], true);
    Show(system, result);
    const int blocks = system->GetBlockCount();

    // A name already used in the system type is refused with a message, and the block count shows
    // that nothing was added.
    AnswerInput(system->GetBlock(1)->GetName());
    Command(ID_LIST_SAVE_RESULT);
    EXPECT_EQ(Messages(), std::vector<std::string>{kSameBlockNameText});
    EXPECT_EQ(system->GetBlockCount(), blocks);

    AnswerInput("我的選股");
    Command(ID_LIST_SAVE_RESULT);
    CStkBlock* saved = system->FindBlock("我的選股", false);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(Codes(saved->GetStks()), Codes(result->GetStks()));
    const HTREEITEM item = tree.FindBlockItem(system, saved);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(tree.GetParentItem(item), tree.FindTypeItem(system));
}

TEST_F(StkListCtrlTest, EscapeDeselectsThenUnsortsThenLeavesThePastPeriod)
{
    Table().SetHistoryRange(true, 0, 0);
    Settle();
    Ctrl().SortByColumn(kLastColumn, 0, TRUE);
    Select(2, 2);
    // One press undoes one layer: the selection goes while the sort column stays, then the sort
    // goes and the rows return to the block's own order, and the third press ends the past period.
    Key(VK_ESCAPE);
    EXPECT_TRUE(SelectedRows().empty());
    EXPECT_GE(Ctrl().GetSortState(nullptr), 0);
    Key(VK_ESCAPE);
    EXPECT_LT(Ctrl().GetSortState(nullptr), 0);
    EXPECT_EQ(Codes(Table().GetRowStks()), Codes(custom->GetStks()));
    EXPECT_TRUE(Table().IsHistoryPeriod());
    Key(VK_ESCAPE);
    Settle();
    EXPECT_FALSE(Table().IsHistoryPeriod());
}

TEST_F(StkListCtrlTest, CtrlWithArrowsStepsTheTabsAndWrapsAround)
{
    // The trailing tab stands for the categories: one of them to show.
    auto* category = Store().AddType(std::make_unique<CStkType>("產業", STK_TYPE_CATEGORY));
    CStkBlock* cement = category->AppendBlock(std::make_unique<CStkBlock>("水泥", STK_TYPE_CATEGORY));
    cement->AddStk(custom->GetStks()[0], true);
    // Stepping left from tab 0 wraps to the trailing tab, which needs a category block to show;
    // the remembered one is set so that the result is known.
    Store().SetRememberedCategoryBlock(cement);
    Table().OnTabChosen(0);
    Settle();
    // The key message carries no modifier, so Ctrl is held through the keyboard state, and is let
    // go when the test ends.
    CHeldKey ctrl(VK_CONTROL);
    EXPECT_TRUE(Key(VK_LEFT));
    Settle();
    EXPECT_EQ(Table().GetShownTab(), Table().GetTrailingTab());
    EXPECT_EQ(Table().GetShownBlock(), cement);
    EXPECT_TRUE(Key(VK_RIGHT));
    Settle();
    EXPECT_EQ(Table().GetShownTab(), 0);
}

TEST_F(StkListCtrlTest, DownOnTheLastRowKeepsItAndScrollsToTheBottom)
{
    Show(Store().GetType(0), StockBlock());
    const int last = Ctrl().GetItemCount() - 1;
    ASSERT_GT(last, Ctrl().GetCountPerPage());
    Ctrl().EnsureVisible(last, FALSE);
    Select(last, last);
    Settle();
    // On the last row the list control takes Down itself and reports the key as used. On the top
    // row, tried below, it returns false, and the key goes on to the normal list handling.
    EXPECT_TRUE(Key(VK_DOWN));
    Settle();
    EXPECT_EQ(SelectedRows(), std::vector<int>{last});
    EXPECT_GE(Ctrl().GetTopIndex() + Ctrl().GetCountPerPage(), last);
    // Inside the page the list moves the selection itself.
    Select(Ctrl().GetTopIndex(), Ctrl().GetTopIndex());
    EXPECT_FALSE(Key(VK_DOWN));
}

TEST_F(StkListCtrlTest, TheContestQueryEncodesEveryValue)
{
    auto stk = MakeStk("2330");
    auto* market = dynamic_cast<CStkMarket*>(StockBlock()->GetStks()[0]->GetMarket());
    ASSERT_NE(market, nullptr);
    // The prefix TW comes from the market, so the new stock borrows the market index of a listed
    // one.
    stk->SetMarketIndex(StockBlock()->GetStks()[0]->GetMarketIndex());
    // An unencoded & in the account name would start a new parameter, so it becomes %26, and the
    // space becomes %20.
    EXPECT_EQ(CStkListCtrl::BuildContestQuery("a&b", {stk}, "x y"), "userid=a%26b&stks=TW2330&fmlname=x%20y");
}

TEST_F(StkListCtrlTest, ATypedSecurityJoinsTheShownBlockWhenAskedAndTheViewsFollowIt)
{
    // Index 20 in the listing lies beyond the first twelve stocks of the custom block, so this
    // stock isn't a member yet.
    const StkHandle typed = StockBlock()->GetStks()[20];
    SetKeyboardWizard([typed](CWnd&, UINT, UINT, UINT, int kinds, BOOL, tagKBD_WIZARD_CHOICE& choice) {
        EXPECT_EQ(kinds, 0x471);
        choice.nKind = KBD_STK;
        choice.stk = typed;
        return true;
    });
    struct Case { CStkType* type; CStkBlock* block; bool adding; int joined; };
    // The order counts: the third case finds the stock already in the block because the second one
    // added it.
    const Case cases[] = {
        {Store().GetCustomType(), custom, false, 0},
        {Store().GetCustomType(), custom, true, 1},
        {Store().GetCustomType(), custom, true, 0},  // already a member
        {Store().GetType(0), StockBlock(), true, 0},  // a market's block
    };
    CStkType* indexType = nullptr;
    for (int t = 0; t < Store().GetTypeCount(); ++t)
        if (Store().GetType(t)->GetKind() == STK_TYPE_CUSTOM_INDEX) indexType = Store().GetType(t);
    ASSERT_NE(indexType, nullptr);
    // A block of indices is made if the type has none, and one stock is put in it so that the list
    // has a row before the typing.
    CStkBlock* indexBlock = indexType->GetBlockCount() > 0 ? indexType->GetBlock(0)
                                                           : indexType->AppendBlock(std::make_unique<CStkBlock>("指數", STK_TYPE_CUSTOM_INDEX));
    indexBlock->AddStk(custom->GetStks()[0], true);
    CFakeWindowOpeners openers;
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back({indexType, indexBlock, true, 0});  // custom indices
    for (const Case& c : all) {
        Show(c.type, c.block);
        // Emptied for each case, so that one keystroke has to account for exactly one entry, the
        // typed stock, whether it joined the block or not.
        openers.synced.clear();
        Ctrl().SetWizardAdding(c.adding);
        const int before = c.block->GetStkCount();
        Ctrl().SendMessage(WM_CHAR, '2', 0);
        Settle();
        EXPECT_EQ(c.block->GetStkCount() - before, c.joined) << c.block->GetName() << c.adding;
        EXPECT_EQ(Ctrl().GetSelectedStock(), typed) << "the list follows it";
        EXPECT_EQ(openers.synced, StkArray{typed}) << "and so do the other views";
    }
}

// The wizard's listed securities become the system block "鍵盤精靈" while the list shows it,
// and no other block.
TEST_F(StkListCtrlTest, TheWizardsListFillsItsSystemBlockWhenShown)
{
    const StkArray listed = {StockBlock()->GetStks()[3], StockBlock()->GetStks()[5]};
    SetKeyboardWizard([listed](CWnd&, UINT, UINT, UINT, int, BOOL, tagKBD_WIZARD_CHOICE& choice) {
        choice.listed = listed;
        return true;
    });
    CStkType* system = Store().GetSystemType();
    ASSERT_NE(system, nullptr);
    CStkBlock* wizard = system->GetBlock(kWizardSystemBlock);
    ASSERT_EQ(wizard->GetName(), "鍵盤精靈");
    // The block starts with a stock that the wizard doesn't list, so a skipped fill leaves that
    // stock behind, and a fill has to replace it, not add to it.
    wizard->AddStk(StockBlock()->GetStks()[9], true);
    const StkArray customBefore = custom->GetStks();
    Show(Store().GetCustomType(), custom);
    Ctrl().SendMessage(WM_CHAR, 'A', 0);
    Settle();
    EXPECT_EQ(custom->GetStks(), customBefore);
    EXPECT_EQ(wizard->GetStks(), StkArray{StockBlock()->GetStks()[9]});
    Show(system, wizard);
    Ctrl().SendMessage(WM_CHAR, 'A', 0);
    Settle();
    EXPECT_EQ(wizard->GetStks(), listed);
    EXPECT_EQ(Ctrl().GetItemCount(), 2) << "the list shows the block as it is now";
}

TEST_F(StkListCtrlTest, ADoubleClickOrEnterOpensTheChartOfTheSelectedRowInANewWindowWithCtrl)
{
    CFakeWindowOpeners openers;
    Select(4, 4);
    // The pointer above the rows, in the mark column's stripe: Enter must not step the mark.
    CPoint above(5, -10);
    Ctrl().ClientToScreen(&above);
    ::SetCursorPos(above.x, above.y);
    NMHDR hdr{Ctrl().GetSafeHwnd(), static_cast<UINT_PTR>(CStkListView::kListId), NM_DBLCLK};
    const auto doubleClick = [&] { view->SendMessage(WM_NOTIFY, CStkListView::kListId, reinterpret_cast<LPARAM>(&hdr)); };
    doubleClick();
    {
        // Ctrl is held for this double-click alone: the closing brace releases it, so the new
        // window of the third request comes from the command and not from the key.
        CHeldKey ctrl(VK_CONTROL);
        doubleClick();
    }
    view->SendMessage(WM_COMMAND, ID_LIST_OPEN_NEW_WINDOW, 0);
    ASSERT_EQ(openers.requests.size(), 3u);
    for (size_t i = 0; i < openers.requests.size(); ++i) {
        EXPECT_EQ(openers.requests[i].pStk, Table().GetRowStks()[4]) << i;
        EXPECT_EQ(openers.requests[i].pBlock, custom) << i;
        EXPECT_EQ(openers.requests[i].nNewWindow, i == 0 ? 0 : 1) << i;
    }
    EXPECT_EQ(Table().GetRowStks()[4]->GetMark(), 0);
    // Nothing selected, nothing opens.
    Ctrl().DeselectAll();
    doubleClick();
    EXPECT_EQ(openers.requests.size(), 3u);
}

}  // namespace

namespace {

using StkListToolsTest = CStkListCtrlFixture;

// The tools other windows fill get the selected securities; without a selection the user is told.
TEST_F(StkListToolsTest, ToolsOfOtherWindowsGetTheSelectedSecuritiesOrTheUserIsToldToPickSome)
{
    StkArray linked;
    StkArray analysed;
    CQuoteListTools& tools = CQuoteListTools::Get();
    // The lambdas write to variables of this test, so they are taken out of the shared tools again
    // before those variables go out of scope.
    tools.showBlockLinks = [&](const StkArray& stks, bool) { linked = stks; };
    tools.analyseSample = [&](const StkArray& stks) { analysed = stks; };
    struct Case { CWnd* target; UINT id; StkArray* got; };
    const Case cases[] = {{view, ID_LIST_BLOCK_LINKS, &linked}, {&Ctrl(), ID_LIST_SAMPLE_ANALYSIS, &analysed}};
    for (const Case& c : cases) {
        Sink().Clear();
        Ctrl().DeselectAll();
        c.target->SendMessage(WM_COMMAND, c.id, 0);
        EXPECT_EQ(Messages(), std::vector<std::string>{"請先選取若干股票"}) << c.id;
        EXPECT_TRUE(c.got->empty());
        Select(2, 3);
        c.target->SendMessage(WM_COMMAND, c.id, 0);
        EXPECT_EQ(Codes(*c.got), (std::vector<std::string>{Table().GetRowStks()[2]->GetCode(), Table().GetRowStks()[3]->GetCode()}));
    }
    tools.showBlockLinks = nullptr;
    tools.analyseSample = nullptr;
    CMenu menu;
    CMenu* popup = Ctrl().PrepareContextMenu(menu);
    EXPECT_NE(popup->GetMenuState(ID_LIST_SAMPLE_ANALYSIS, MF_BYCOMMAND) & MF_GRAYED, 0u) << "no analysis installed";
}

TEST_F(StkListToolsTest, TheContestPostAsksWithTheFirstSelectedSecurityAndSendsNothingOnNo)
{
    // The memo of the first system block is what the question shows as the formula, so it is set
    // beforehand to a known text.
    Store().GetSystemType()->GetBlock(0)->m_strMemo = "均線多頭";
    CQuoteListTools::Get().accountName = [] { return std::string("lin"); };
    Command(ID_LIST_CONTEST);
    EXPECT_EQ(Messages(), std::vector<std::string>{"請選擇股票"});
    Sink().Clear();
    Sink().SetMessageBoxAnswer(IDNO);
    Select(1, 2);
    Command(ID_LIST_CONTEST);
    // The sink and the tools are shared, so the answer and the account name are reset for the
    // tests that follow.
    Sink().SetMessageBoxAnswer(0);
    CQuoteListTools::Get().accountName = nullptr;
    EXPECT_EQ(Messages(), std::vector<std::string>{"用戶：lin\r\n公式：均線多頭\r\n選股：" + Table().GetRowStks()[1]->GetStkLabel()});
}

}  // namespace

namespace {

using StkListColumnsTest = CStkListCtrlFixture;

TEST_F(StkListColumnsTest, TheColumnChooserStartsWithEveryColumnInViewAndItsChoiceIsApplied)
{
    const std::vector<int> before = [this] {
        std::vector<int> ids;
        for (int p = 0; p < Ctrl().GetColumnCount(); ++p) ids.push_back(Ctrl().GetColumnId(p));
        return ids;
    }();
    Ctrl().ShiftColumns(1, FALSE);
    ASSERT_FALSE(Ctrl().GetScrolledOutColumns().empty());
    int removed = -1;
    // Runs while the command sent below has the chooser open, so removed is filled in by the time
    // the expected order is worked out.
    CDialog::SetModalHook([&](CDialog& dialog) {
        auto& chooser = dynamic_cast<CSpListColumnDlg&>(dialog);
        EXPECT_TRUE(Ctrl().GetScrolledOutColumns().empty()) << "every column back first";
        removed = chooser.GetAppliedIds().back();
        chooser.SelectApplied({static_cast<int>(chooser.GetAppliedIds().size()) - 1});
        chooser.OnRemove();
        dlgtest::Click(dialog, IDOK);
    });
    Ctrl().SendMessage(WM_COMMAND, ID_LIST_COLUMNS, 0);
    std::vector<int> after;
    for (int p = 0; p < Ctrl().GetColumnCount(); ++p) after.push_back(Ctrl().GetColumnId(p));
    std::vector<int> expected = before;
    std::erase(expected, removed);
    EXPECT_EQ(after, expected);
    EXPECT_EQ(Ctrl().GetColumnScrollPos(), 0);
}

}  // namespace

namespace {

using StkListSelectionTest = CStkListCtrlFixture;

TEST_F(StkListSelectionTest, TheMainFrameHearsOfEachSelectedSecurity)
{
    // Earlier messages are drained first, so that what is found later stems from the selection of
    // row 5. Their tickets are taken too, not just dropped, since lParam holds a ticket for the
    // security.
    MSG msg;
    while (PeekMessage(&msg, main->GetSafeHwnd(), WM_STK_SHOWN, WM_STK_SHOWN, PM_REMOVE)) CStkTickets::Take(msg.lParam);
    Select(5, 5);
    // PM_NOREMOVE leaves the message in the queue for the loop below, which keeps the last
    // security named in case several were posted.
    ASSERT_TRUE(PeekMessage(&msg, main->GetSafeHwnd(), WM_STK_SHOWN, WM_STK_SHOWN, PM_NOREMOVE));
    StkHandle last;
    while (PeekMessage(&msg, main->GetSafeHwnd(), WM_STK_SHOWN, WM_STK_SHOWN, PM_REMOVE)) last = CStkTickets::Take(msg.lParam);
    EXPECT_EQ(last, Table().GetRowStks()[5]);
}

}  // namespace

namespace {

using StkListChartsTest = CStkListCtrlFixture;

TEST_F(StkListChartsTest, TheIndexAndTheManyChartsCommandsOpenTheirChartInTheChartWindow)
{
    CFakeWindowOpeners openers;
    const StkHandle index = StockBlock()->GetStks()[30];
    // The first command charts the index security of the first market; a known stock is put there
    // so that it can be recognised in the request.
    Store().GetMarket(0)->SetIndexStk(index);
    view->SendMessage(WM_COMMAND, 32787, 0);
    // With nothing selected the second command falls back on row 0 and also selects it, as the
    // last check shows.
    Ctrl().DeselectAll();
    view->SendMessage(WM_COMMAND, 32804, 0);
    ASSERT_EQ(openers.requests.size(), 2u);
    EXPECT_EQ(openers.requests[0].pStk, index);
    EXPECT_EQ(openers.requests[1].pStk, Table().GetRowStks()[0]) << "the first row stands in for none";
    EXPECT_EQ(openers.requests[1].nNewWindow, 0);
    EXPECT_EQ(SelectedRows(), std::vector<int>{0});
}

}  // namespace

namespace {

// Adds two custom indices to the store and lists them in the system block of indices: the first
// has three members of its own, the second follows the custom block. The store takes over the
// objects, so the raw pointers kept here are valid only while an index is still in the store.
class StkListIndexTest : public CStkListCtrlFixture {
protected:
    void SetUp() override
    {
        CStkListCtrlFixture::SetUp();
        if (HasFatalFailure()) return;
        listed = Store().GetSystemType()->GetBlock(kIndexSystemBlock);
        for (const char* name : {"IA01", "IA02"}) {
            auto index = std::make_unique<CTestCustomIndex>(name, std::string("指數") + name);
            indices.push_back(index.get());
            ASSERT_TRUE(Store().AddCustomIndex(std::move(index)));
            ASSERT_TRUE(indices.back()->m_pStk);
            listed->AddStk(indices.back()->m_pStk, true);
        }
        for (int i = 0; i < 3; ++i) indices[0]->members.push_back(custom->GetStks()[static_cast<size_t>(i)]);
        indices[1]->m_bFollowBlock = true;
        indices[1]->m_pBlock = custom;
        Show(Store().GetSystemType(), listed);
    }
    // Looks the row up in the list as it stands, since the order of the rows isn't assumed. An
    // index that isn't listed gives the row count, one past the last row.
    int Row(const CTestCustomIndex* index)
    {
        const StkArray& rows = Table().GetRowStks();
        return static_cast<int>(std::find(rows.begin(), rows.end(), index->m_pStk) - rows.begin());
    }

    CStkBlock* listed = nullptr;  // the system block of indices
    std::vector<CTestCustomIndex*> indices;
};

TEST_F(StkListIndexTest, TheSelectedIndexIsUpdatedAndItsMembersOrItsBlockShown)
{
    Select(Row(indices[0]), Row(indices[0]));
    Command(ID_LIST_UPDATE_INDEX);
    FinishCalc();  // the update runs on the wait dialog's worker
    EXPECT_EQ(indices[0]->recalculations, 1);
    EXPECT_EQ(indices[1]->recalculations, 0);
    Command(ID_LIST_INDEX_MEMBERS);
    // The members go to the system block just before the block of indices, and that block is then
    // shown.
    CStkBlock* members = Store().GetSystemType()->GetBlock(kIndexSystemBlock - 1);
    EXPECT_EQ(Table().GetShownBlock(), members);
    EXPECT_EQ(Codes(members->GetStks()), Codes(indices[0]->members));

    Show(Store().GetSystemType(), listed);
    Select(Row(indices[1]), Row(indices[1]));
    Command(ID_LIST_INDEX_MEMBERS);
    EXPECT_EQ(Table().GetShownBlock(), custom) << "an index that follows a block shows it";
}

TEST_F(StkListIndexTest, RemovingIndicesAsksFirst)
{
    // The handle is copied first, because the index object must not be used once it has been
    // removed.
    const StkHandle first = indices[0]->m_pStk;
    Select(Row(indices[0]), Row(indices[0]));
    Sink().SetMessageBoxAnswer(IDNO);
    Command(ID_LIST_REMOVE_INDEX);
    EXPECT_NE(Store().FindCustomIndex(first), nullptr);
    Sink().SetMessageBoxAnswer(IDYES);
    Command(ID_LIST_REMOVE_INDEX);
    Sink().SetMessageBoxAnswer(0);
    EXPECT_EQ(Store().FindCustomIndex(first), nullptr);
    EXPECT_EQ(Store().GetCustomIndexCount(), 1);
}

}  // namespace

namespace {

using StkListWheelTest = CStkListCtrlFixture;

TEST_F(StkListWheelTest, TheWheelStillScrollsAndStaysAtTheBottomThere)
{
    Show(Store().GetType(0), StockBlock());
    const int last = Ctrl().GetItemCount() - 1;
    Ctrl().SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    Settle();
    const int bottomTop = Ctrl().GetTopIndex();
    ASSERT_GT(bottomTop, 0);
    CPoint centre(100, 100);
    Ctrl().ClientToScreen(&centre);
    // The delta is a signed number in the high word, so -120, one notch down, travels as 0xFF88.
    // The pointer position goes in screen coordinates, as the wheel message expects.
    const auto wheel = [&](short delta) {
        Ctrl().SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(centre.x, centre.y));
        Settle();
    };
    wheel(-120);
    EXPECT_EQ(Ctrl().GetTopIndex(), bottomTop) << "nothing below the last row";
    EXPECT_GE(Ctrl().GetTopIndex() + Ctrl().GetCountPerPage(), last);
    wheel(120);
    EXPECT_LT(Ctrl().GetTopIndex(), bottomTop) << "upwards the list scrolls as ever";
}

}  // namespace

namespace {

// A custom index that counts its updates.
class CCountingIndex : public CCustomIndex {
public:
    void Recalculate() override { ++recalculations; }
    int recalculations = 0;
};

using StkListResetMembersTest = CStkListCtrlFixture;

TEST_F(StkListResetMembersTest, IndicesFollowingABlockTakeItsMembersAndAreUpdatedWhenTheUserSays)
{
    CStkBlock* small = MakeCustomBlock("兩檔", 2);
    std::vector<CCountingIndex*> indices;
    // The four cover the choices: AA01 and AA04 differ in size from their block of twelve, AA02
    // has as many members as its block, and AA03 follows none. Thus the command asks about the
    // first and the last of them.
    const struct {
        const char* code;
        CStkBlock* block;
        int members;  // taken from the block's first securities
    } made[] = {{"AA01", custom, 0}, {"AA02", small, 2}, {"AA03", nullptr, 1}, {"AA04", custom, 3}};
    for (const auto& m : made) {
        auto index = std::make_unique<CCountingIndex>();
        index->m_strName = m.code;
        index->m_strDescription = std::string("指數") + m.code;
        index->m_bFollowBlock = m.block != nullptr;
        index->m_pBlock = m.block;
        for (int i = 0; i < m.members; ++i) index->AddMember(new CCustomIndexStkItem(custom->GetStks()[static_cast<size_t>(i)]), true);
        indices.push_back(index.get());
        ASSERT_TRUE(Store().AddCustomIndex(std::move(index)));
    }
    // Answering no declines just the recalculation: the members are replaced and the index is
    // marked as modified all the same.
    Sink().SetMessageBoxAnswer(IDNO);
    Command(ID_LIST_RESET_MEMBERS);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"板塊指數[AA01-指數AA01]成分股由 0 個改變為 12 個\r\n是否更新數據?",
                                                    "板塊指數[AA04-指數AA04]成分股由 3 個改變為 12 個\r\n是否更新數據?"}));
    for (CCountingIndex* index : {indices[0], indices[3]}) {
        EXPECT_EQ(index->GetMembers().size(), 12u) << index->m_strName;
        EXPECT_TRUE(index->m_bModified) << index->m_strName << ": saved at the close";
    }
    EXPECT_EQ(indices[1]->GetMembers().size(), 2u);
    EXPECT_FALSE(indices[1]->m_bModified) << "as many members as the block: unchanged";
    EXPECT_EQ(indices[2]->GetMembers().size(), 1u) << "follows no block";
    for (CCountingIndex* index : indices) EXPECT_EQ(index->recalculations, 0) << index->m_strName;

    // A third stock makes the block differ in size from AA02's two members. AA01 and AA04 already
    // hold twelve, so a single question is expected this time.
    small->AddStk(custom->GetStks()[5], true);
    Sink().Clear();
    Sink().SetMessageBoxAnswer(IDYES);
    Command(ID_LIST_RESET_MEMBERS);
    Sink().SetMessageBoxAnswer(0);
    ASSERT_NO_FATAL_FAILURE(FinishCalc());
    EXPECT_EQ(Messages(), std::vector<std::string>{"板塊指數[AA02-指數AA02]成分股由 2 個改變為 3 個\r\n是否更新數據?"});
    EXPECT_EQ(indices[1]->recalculations, 1);
    EXPECT_EQ(indices[0]->recalculations, 0);
}

}  // namespace
