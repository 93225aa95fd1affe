// The blocks-of-securities window offscreen over a small store: the rows and counts of each
// block, blocks of one name in two nodes, securities in no block, the sorting by a header, the
// double click's chart or quote list, and the quote list's and chart view's entry.
#include "analysis/market/dialogs/BlockLinkDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/StkType.h"
#include "analysis/market/tests/CorrTestSupport.h"
#include "app/AppMessages.h"
#include "app/WindowRegistry.h"
#include "app/tests/FakeWindowOpeners.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/View.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/QuoteListTools.h"
#include "res/IndexAnaRes.h"

namespace {

// The quote list view as the window sees it: the blocks and securities posted to it.
class CQuoteListSpy : public CView {
public:
    void OnDraw(CDC*) override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The two messages carry different things: a block comes as a plain pointer, a security as
        // a ticket that Take turns into a handle. Both are noted before the base class sees the
        // message.
        if (message == WM_SHOW_BLOCK) blocks.push_back(reinterpret_cast<CStkBlock*>(lParam));
        if (message == WM_SYNC_STOCK) stks.push_back(CStkTickets::Take(lParam));
        return CView::WindowProc(message, wParam, lParam);
    }
    std::vector<CStkBlock*> blocks;
    StkArray stks;
};

// "台股" (a market's own node) holds S1..S5; then the system and custom nodes; "產業" has "X" of
// 20 members (S1, S2 and 18 others) and "概念" another "X" of S4 and one other. S3 and S5 are
// in no block but the market's.
class BlockLinkDlgTest : public corrtest::CCorrTest {
protected:
    BlockLinkDlgTest()
    {
        CStkBlock* listed = m_store.AddType(std::make_unique<CStkType>("台股", STK_TYPE_MARKET))->AddBlock("上市股票");
        for (int i = 1; i <= 5; ++i) {
            StkHandle stk = AddStk("S" + std::to_string(i));
            // The change rate equals the security's number, so S1's row must show 1.0.
            stk->GetReport().fChangeRate = static_cast<float>(i);
            listed->AddStk(stk, true);
        }
        m_store.CreateSystemTypes();
        m_industryX = Category("產業")->AddBlock("X");
        m_industryX->AddStk(Stk(1), true);
        m_industryX->AddStk(Stk(2), true);
        // Eighteen fillers bring this X to 20 members, so one security is 5.0 percent of it and
        // two are 10.0.
        for (int i = 0; i < 18; ++i) m_industryX->AddStk(AddStk("F" + std::to_string(i)), true);
        m_conceptX = Category("概念")->AddBlock("X");
        m_conceptX->AddStk(Stk(4), true);
        // The second member makes S4's share 1 of 2, which is 50.0 percent.
        m_conceptX->AddStk(AddStk("G"), true);
        m_frame.CreateEx(0, nullptr, "frame", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
    }
    ~BlockLinkDlgTest() override
    {
        // The window was opened over m_frame, so it is released before the frame goes. The last
        // pump handles what the two closings left in the queue.
        CBlockLinkDlg::ReleaseInstance();
        m_frame.DestroyWindow();
        PumpUiEvents();
    }
    CStkType* Category(const char* name)
    {
        return m_store.AddType(std::make_unique<CStkType>(name, STK_TYPE_CATEGORY));
    }
    // The full label is the market's TW followed by the code, so 4 finds TWS4.
    StkHandle Stk(int i) const { return m_store.FindStk("TWS" + std::to_string(i), true); }
    CBlockLinkDlg& Show(std::initializer_list<int> stks)
    {
        StkArray given;
        for (int i : stks) given.push_back(Stk(i));
        CBlockLinkDlg* dlg = CBlockLinkDlg::Open(&m_frame, given);
        EXPECT_NE(dlg, nullptr);
        PumpUiEvents();
        return *dlg;
    }
    // Each row as "code block count share members".
    static std::vector<std::string> Rows(CBlockLinkDlg& dlg)
    {
        std::vector<std::string> rows;
        CListCtrl& list = dlg.GetList();
        for (int r = 0; r < list.GetItemCount(); ++r) {
            std::string row;
            // Columns 1 to 3, the name, change rate and volume ratio, are left out here;
            // RowsShowTheSecuritysQuote checks them. S1 in the X of 20 together with S2 gives "S1
            // X 2 10.0 20".
            for (int c : {0, 4, 5, 6, 7}) row += (row.empty() ? "" : " ") + list.GetItemText(r, c);
            rows.push_back(row);
        }
        return rows;
    }
    static std::string Hint(CBlockLinkDlg& dlg)
    {
        std::string text;
        dlg.GetDlgItemText(IDC_BLOCK_LINK_HINT, text);
        return text;
    }
    static void ClickHeader(CBlockLinkDlg& dlg, int column)
    {
        // The notification is built by hand and sent to the dialog as its parent, so the sorting
        // runs without a mouse. A header click belongs to no row, hence -1.
        NMLISTVIEW note{};
        note.hdr.hwndFrom = dlg.GetList().GetSafeHwnd();
        note.hdr.idFrom = IDC_BLOCK_LINK_LIST;
        note.hdr.code = LVN_COLUMNCLICK;
        note.iItem = -1;
        note.iSubItem = column;
        dlg.SendMessage(WM_NOTIFY, IDC_BLOCK_LINK_LIST, reinterpret_cast<LPARAM>(&note));
    }
    // A double click on the row at the middle of the column.
    static void DoubleClick(CBlockLinkDlg& dlg, int row, int column)
    {
        // The widths of the columns to the left add up to the column's left edge, and half its own
        // width is added below. For column 2 that is the widths of 0 and 1 plus half of 2. It
        // holds for a list that isn't scrolled sideways.
        int x = 0;
        for (int c = 0; c < column; ++c) x += dlg.GetList().GetColumnWidth(c);
        NMITEMACTIVATE note{};
        note.hdr.hwndFrom = dlg.GetList().GetSafeHwnd();
        note.hdr.idFrom = IDC_BLOCK_LINK_LIST;
        note.hdr.code = NM_DBLCLK;
        note.iItem = row;
        note.ptAction.x = x + dlg.GetList().GetColumnWidth(column) / 2;
        dlg.SendMessage(WM_NOTIFY, IDC_BLOCK_LINK_LIST, reinterpret_cast<LPARAM>(&note));
        // What the window posts to the quote list reaches the spy only once the queue is pumped.
        PumpUiEvents();
    }

    // The two blocks share the name X, so tests compare these pointers to tell which one was
    // meant. The store owns both.
    CStkBlock* m_industryX = nullptr;
    CStkBlock* m_conceptX = nullptr;
    CWnd m_frame;
    CFakeWindowOpeners m_openers;
};

}  // namespace

TEST_F(BlockLinkDlgTest, EachBlockShowsHowManyOfTheSecuritiesItHoldsAndTheirShare)
{
    struct tagCASE {
        const char* name;
        std::initializer_list<int> stks;
        std::vector<std::string> rows;
    };
    // The share is the count over the block's members, in percent: 2 of 20 is 10.0 and 1 of 2 is
    // 50.0. In the last case both blocks are called X; counting by name would give 2 in each row
    // instead of 1.
    const tagCASE cases[] = {
        {"two in X of 20", {1, 2}, {"S1 X 2 10.0 20", "S2 X 2 10.0 20"}},
        {"a third outside X leaves them", {1, 3, 2}, {"S1 X 2 10.0 20", "S2 X 2 10.0 20"}},
        {"one alone", {2}, {"S2 X 1 5.0 20"}},
        {"blocks of one name in two nodes count apart", {1, 4}, {"S1 X 1 5.0 20", "S4 X 1 50.0 2"}},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        CBlockLinkDlg& dlg = Show(c.stks);
        EXPECT_EQ(Rows(dlg), c.rows);
        EXPECT_EQ(Hint(dlg), "雙擊股票分析圖形,雙擊板塊檢視列表,點擊表頭排序觀察聯動情況");
        // The caption counts the securities given, not the rows: the second case has three
        // securities and two rows, as S3 is in no block.
        EXPECT_EQ(dlg.GetWindowText(), "所屬分類板塊 (" + std::to_string(c.stks.size()) + "支品種)");
    }
}

TEST_F(BlockLinkDlgTest, RowsShowTheSecuritysQuote)
{
    Stk(1)->GetReport().fVolumeRatio = 1.25f;
    CBlockLinkDlg& dlg = Show({1});
    EXPECT_EQ(dlg.GetList().GetItemText(0, 1), "股S1");
    EXPECT_EQ(dlg.GetList().GetItemText(0, 2), "1.0");
    // The expected text comes from the security's own formatting of field 17, so the check follows
    // that format instead of fixing one.
    EXPECT_EQ(dlg.GetList().GetItemText(0, 3), Stk(1)->FormatFieldTo(17));
}

TEST_F(BlockLinkDlgTest, SecuritiesInNoBlockGiveNoRowAndTheHintNamesThem)
{
    struct tagCASE {
        std::initializer_list<int> stks;
        const char* hint;
    };
    // One security is named alone; with two, the first is named in brackets and followed by the
    // count of all.
    const tagCASE cases[] = {{{3}, "股S3"}, {{3, 5}, "[股S3]等2只股票"}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.hint);
        CBlockLinkDlg& dlg = Show(c.stks);
        EXPECT_EQ(dlg.GetList().GetItemCount(), 0);
        EXPECT_EQ(Hint(dlg), c.hint);
    }
}

TEST_F(BlockLinkDlgTest, AHeaderSortsAscendingThenDescending)
{
    CBlockLinkDlg& dlg = Show({4, 1});
    // Before a header is clicked, the rows stand in the order in which the securities were given,
    // S4 first.
    ASSERT_EQ(Rows(dlg), (std::vector<std::string>{"S4 X 1 50.0 2", "S1 X 1 5.0 20"}));
    ClickHeader(dlg, CBlockLinkDlg::kColShare);
    EXPECT_EQ(Rows(dlg), (std::vector<std::string>{"S1 X 1 5.0 20", "S4 X 1 50.0 2"}));
    ClickHeader(dlg, CBlockLinkDlg::kColShare);
    EXPECT_EQ(Rows(dlg), (std::vector<std::string>{"S4 X 1 50.0 2", "S1 X 1 5.0 20"}));
    // The last click left the share descending. The new column starts ascending again, 2 members
    // before 20, so the direction isn't carried over from one column to the next.
    ClickHeader(dlg, CBlockLinkDlg::kColMembers);
    EXPECT_EQ(Rows(dlg), (std::vector<std::string>{"S4 X 1 50.0 2", "S1 X 1 5.0 20"})) << "a new column: ascending";
}

TEST_F(BlockLinkDlgTest, ADoubleClickOpensTheChartOrShowsTheRowsOwnBlockInTheQuoteList)
{
    auto& list = *new CQuoteListSpy;  // a view deletes itself with its window
    ASSERT_TRUE(list.Create(nullptr, "list", WS_CHILD, CRect(0, 0, 50, 50), &m_frame, 1));
    // The fake openers give this view out as the quote list, so the window's messages end up in
    // the spy.
    m_openers.quoteListView = &list;
    CBlockLinkDlg& dlg = Show({1, 4});
    ClickHeader(dlg, CBlockLinkDlg::kColShare);  // rows move with their blocks: S4's comes second
    for (int column = 0; column < CBlockLinkDlg::kColumns; ++column) {
        SCOPED_TRACE(column);
        // The records add up over the loop, so they are emptied to let each column be judged
        // alone.
        list.blocks.clear();
        list.stks.clear();
        m_openers.charts.clear();
        DoubleClick(dlg, 1, column);
        // Columns left of the block's name concern the security and open its chart; the block's
        // name and the columns after it show the block.
        if (column < CBlockLinkDlg::kColBlock) {
            EXPECT_EQ(m_openers.charts, std::vector<std::string>{"TWS4"});
            EXPECT_EQ(m_openers.requests.back().nPeriod, -1) << "the chart keeps its period";
            EXPECT_TRUE(list.blocks.empty());
        } else {
            EXPECT_EQ(list.blocks, std::vector<CStkBlock*>{m_conceptX}) << "not the first X by name";
            // Besides the block, the quote list gets the row's security, and just that one, so
            // that it can go to it.
            EXPECT_EQ(list.stks, StkArray{Stk(4)});
            EXPECT_TRUE(m_openers.charts.empty());
        }
    }
    // The columns from the block's name on are 4 to 7, so four double clicks asked for the quote
    // list and the chart columns added none.
    EXPECT_EQ(m_openers.quoteLists, 4);
}

TEST_F(BlockLinkDlgTest, TheQuoteListsEntryOpensTheWindowAndItsRankingCommandSortsByTheShare)
{
    const auto& show = CQuoteListTools::Get().showBlockLinks;
    // The entry is a function that may be empty, so the test stops here instead of calling
    // nothing.
    ASSERT_TRUE(show) << "the quote list's and the chart's 32975 are no longer grey";
    // The flag asks for the order by share. S4 is given first with 50.0, yet S1 with 5.0 has to
    // come out on top.
    show(StkArray{Stk(4), Stk(1)}, true);
    PumpUiEvents();
    CBlockLinkDlg* dlg = CBlockLinkDlg::GetInstance();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(Rows(*dlg), (std::vector<std::string>{"S1 X 1 5.0 20", "S4 X 1 50.0 2"}));
    // The second call fills the open window anew: S2's row replaces the two earlier ones, and no
    // second window is made.
    show(StkArray{Stk(2)}, false);
    EXPECT_EQ(CBlockLinkDlg::GetInstance(), dlg) << "one window for the run";
    EXPECT_EQ(Rows(*dlg), std::vector<std::string>{"S2 X 1 5.0 20"});
}
