/*
 * Drives the ranking window with its nine lists through real windows and messages. The fixture
 * builds market nodes, blocks and five securities, then opens the window by its registered
 * command; the tests send clicks, keys, menu commands and quote batches and read back the order,
 * selection, labels and colours. The window is a single instance that takes its kinds and orders
 * from the global options when it opens and writes them back on WM_CLOSE. Options must therefore
 * be set before Open, and the instance released before a test opens a fresh window.
 */
#include "quotelist/SortedListsDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkType.h"
#include "app/WindowRegistry.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowGrab.h"
#include "quotelist/RankingLink.h"
#include "quotelist/tests/QuoteListTestSupport.h"
#include "settings/ColorEntries.h"
#include "settings/SystemOptions.h"
#include "widgets/ChartLook.h"

namespace {

// A store of two market nodes, each with the blocks "全部", A and B, no system node, and a
// category with "中小企業". Block (0, 1) holds S1..S5 with change percent 5, -3, 1, 0 and one
// without a price.
class SortedListsDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Options.SortedLists = {};
        for (const char* market : {"上市", "上櫃"}) {
            CStkType* node = store.AddType(std::make_unique<CStkType>(market, STK_TYPE_MARKET));
            // AppendBlock takes ownership and hands back a plain pointer, which goes into blocks
            // in this order: 0 to 2 for the first market and 3 to 5 for the second.
            for (const std::string& name : {std::string("全部"), std::string(market) + "A", std::string(market) + "B"})
                blocks.push_back(node->AppendBlock(std::make_unique<CStkBlock>(name, STK_TYPE_CUSTOM)));
        }
        CStkType* category = store.AddType(std::make_unique<CStkType>("類股", STK_TYPE_CUSTOM));
        smallFirms = category->AppendBlock(std::make_unique<CStkBlock>("中小企業", STK_TYPE_CUSTOM));
        // A price of 0 selects the security built without a trade, S5. The others are priced
        // around a previous close of 10, so 10.5 gives 5 percent.
        const float prices[] = {10.5f, 9.7f, 10.1f, 10.0f, 0};
        for (int i = 0; i < 5; ++i) {
            StkHandle stk = prices[i] > 0 ? MakeTradedStk("S" + std::to_string(i + 1), prices[i])
                                          : MakeStk("S" + std::to_string(i + 1));
            stk->GetReport().time = 1704159000;
            stks.push_back(stk);
            blocks[1]->AddStk(stk, true);
        }
        // S1 is now in two blocks through the same handle, so a change to its quote shows in both.
        smallFirms->AddStk(stks[0], true);
        host.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0);
        // Records each opening as code@block, for example S3@上市A, with nothing after the @ when no
        // block is passed. The function holds this fixture's address, so it must be removed before
        // the fixture goes.
        CSortedListsDlg::SetChartOpener([this](const StkHandle& stk, CStkBlock* block) {
            opened.push_back(stk->GetCode() + "@" + (block ? block->GetName() : ""));
        });
    }
    // The window goes first, while its opener, host and store still exist. Messages left over from
    // destroying the windows are then handled here and not in the next test, and the options are
    // cleared last because closing the window writes to them.
    void TearDown() override
    {
        CSortedListsDlg::ReleaseInstance();
        CSortedListsDlg::SetChartOpener({});
        SetKeyboardWizard({});
        host.DestroyWindow();
        ::DispatchWaitingMessages();
        g_Options.SortedLists = {};
    }

    // The program's window on block (0, 1), as the main frame's command 33388 opens it.
    CSortedListsDlg& Open(int width = 1200, int height = 600)
    {
        const tagREGISTERED_COMMAND* command = CWindowRegistry::FindCommand(ID_RANKING_MARKET_1);
        // A fatal assertion cannot be used in a function that returns a value, so the null case is
        // reported here and the call below is guarded separately.
        EXPECT_NE(command, nullptr);
        if (command) command->run(host);
        CSortedListsDlg& dlg = *CSortedListsDlg::GetInstance();
        dlg.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOMOVE);
        return dlg;
    }
    static std::vector<std::string> SelectedCodes(CSortedListsDlg& dlg)
    {
        // A list without a selection contributes "-", so the result has one entry for each list
        // and can be compared with a filled vector.
        std::vector<std::string> codes;
        for (int i = 0; i < kSortedLists; ++i) {
            const StkHandle stk = dlg.GetList(i).GetSelectedStock();
            codes.push_back(stk ? stk->GetCode() : "-");
        }
        return codes;
    }
    // A click, or as the system delivers a double click: a click, then the second press.
    static void Click(CSortedStkListCtrl& list, int row, bool doubleClick = false)
    {
        CRect rc;
        list.GetItemRect(row, &rc, LVIR_BOUNDS);
        // The point is five pixels in from the row's left edge and halfway down it, packed as x in
        // the low word and y in the high word.
        const LPARAM at = MAKELPARAM(rc.left + 5, rc.CenterPoint().y);
        list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        list.SendMessage(WM_LBUTTONUP, 0, at);
        if (!doubleClick) return;
        list.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        list.SendMessage(WM_LBUTTONUP, 0, at);
    }
    static std::string LabelText(CLabel& label)
    {
        // The label's own text counts first; the window text is used only when that is empty.
        std::string text;
        label.GetText(text);
        return text.empty() ? label.GetWindowText() : text;
    }
    static void PressKey(CWnd& target, UINT vk)
    {
        MSG msg{target.GetSafeHwnd(), WM_KEYDOWN, vk, 1, 0, POINT{0, 0}};
        // Follows the message loop: the target and its parents are offered the key first, and it
        // is delivered only if none of them took it. This lets the dialog act on keys aimed at a
        // list.
        if (!CWnd::WalkPreTranslateTree(nullptr, &msg)) target.SendMessage(WM_KEYDOWN, vk, 1);
    }
    // The numbers are positions in stks counted from zero, so {2} sends S3. The batch goes through
    // the window registry, not straight to the dialog.
    void SendBatch(std::initializer_list<int> members)
    {
        StkArray changed;
        for (int i : members) changed.push_back(stks[static_cast<size_t>(i)]);
        CWindowRegistry::RefreshQuoteWindows(changed);
    }

    CStkData store;
    // Plain pointers into the store, which owns the blocks. blocks[1] is 上市A with the five
    // securities and blocks[5] is 上櫃B.
    std::vector<CStkBlock*> blocks;
    CStkBlock* smallFirms = nullptr;
    StkArray stks;
    CWnd host;
    std::vector<std::string> opened;
};

}  // namespace

TEST_F(SortedListsDlgTest, NamesAreCutAndPaddedToEightCodePageBytes)
{
    // A Chinese character counts as two bytes. A name that is too long keeps six bytes and gets
    // the ellipsis, so 台積電A12 becomes 台積電…; a shorter one is filled with spaces on the left, so 台泥
    // with four bytes gets four.
    struct {
        const char* name;
        const char* shown;
    } const cases[] = {
        {"台積電A12", "台積電…"},  // 9 bytes
        {"聯發科技", "聯發科技"},  // 8 bytes whole
        {"AB", "      AB"},
        {"台泥", "    台泥"},
        {"ABCDEFGHIJ", "ABCDEF…"},  // "…" is two bytes
    };
    for (const auto& c : cases) EXPECT_EQ(CSortedStkListCtrl::ShortName(c.name), c.shown) << c.name;
}

TEST_F(SortedListsDlgTest, RowTextShowsThePriceOrTheCodeOnlyWhenTheListIsWideEnough)
{
    stks[0]->SetName("台積電A12");
    // A float cannot hold this number exactly: neighbouring values are 8 apart here, so 123456792
    // is stored. That is the figure expected further down when the amount is shown whole.
    stks[0]->GetReport().fAmount = 123456789;
    CSortedListsDlg& dlg = Open(300, 400);
    ASSERT_FALSE(dlg.IsWide());
    CSortedStkListCtrl& rise = dlg.GetList(0);
    EXPECT_EQ(rise.RowText(0), "  1 台積電… " + std::string("   5.00%"));

    // Resizing the open window is enough: the text is built from the current width at each call,
    // and the price column appears without reopening.
    dlg.SetWindowPos(nullptr, 0, 0, 1800, 600, SWP_NOZORDER | SWP_NOMOVE);
    ASSERT_TRUE(dlg.IsWide());
    EXPECT_EQ(rise.RowText(0), "  1 台積電…   10.50   5.00%");
    // The command is a switch. It is sent once to show the code in place of the price and again
    // below to bring the price back for the checks that follow.
    dlg.GetList(0).SendMessage(WM_COMMAND, ID_RANKING_SHOW_CODE, 0);
    EXPECT_EQ(rise.RowText(0), "  1 台積電… S1   5.00%");
    dlg.GetList(0).SendMessage(WM_COMMAND, ID_RANKING_SHOW_CODE, 0);

    // Kind 3 (list 9): the amount in 10,000s, open interest as it is.
    CSortedStkListCtrl& amount = dlg.GetList(8);
    ASSERT_EQ(amount.GetKind(), 3);
    ASSERT_EQ(amount.GetStocks().front(), stks[0]);
    // 123456792 divided by 10,000 is 12345.68, shown rounded as 12346 and filled to eight
    // characters. With the futures flag the undivided number has nine digits, so nine are compared
    // there.
    EXPECT_EQ(amount.RowText(0).substr(amount.RowText(0).size() - 8), "   12346");
    stks[0]->SetFlags(stks[0]->GetFlags() | STK_FLAG_FUTURES);
    EXPECT_EQ(amount.RowText(0).substr(amount.RowText(0).size() - 9), "123456792");
}

TEST_F(SortedListsDlgTest, KindsAndOrdersComeFromNineIntegersAndGoBackAtClose)
{
    // A string counts only if it holds nine integers: eight or ten of them give the defaults
    // throughout. With nine, a kind outside 0 to 12 is replaced in its place alone, so 13 in
    // fourth position becomes 11 and -1 in fifth becomes 12. A closing semicolon does not add a
    // tenth value.
    struct {
        const char* dataType;
        const char* sortAsc;
        std::vector<int> kinds;
        std::vector<int> orders;
    } const cases[] = {
        {"", "", {0, 1, 2, 11, 12, 6, 7, 5, 3}, {0, 1, 0, 0, 1, 0, 0, 0, 0}},
        {"4;4;4;4;4;4;4;4", "1;1;1;1;1;1;1;1;1;1", {0, 1, 2, 11, 12, 6, 7, 5, 3}, {0, 1, 0, 0, 1, 0, 0, 0, 0}},
        {"4;4;4;4;4;4;4;4;4;4", "", {0, 1, 2, 11, 12, 6, 7, 5, 3}, {0, 1, 0, 0, 1, 0, 0, 0, 0}},
        {"12;9;10;13;-1;8;4;3;1;", "0;0;0;0;0;0;0;1;1", {12, 9, 10, 11, 12, 8, 4, 3, 1}, {0, 0, 0, 0, 0, 0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        g_Options.SortedLists.strDataType = c.dataType;
        g_Options.SortedLists.strSortAsc = c.sortAsc;
        CSortedListsDlg& dlg = Open();
        std::vector<int> kinds;
        std::vector<int> orders;
        for (int i = 0; i < kSortedLists; ++i) {
            kinds.push_back(dlg.GetList(i).GetKind());
            orders.push_back(dlg.GetList(i).IsAscending() ? 1 : 0);
        }
        EXPECT_EQ(kinds, c.kinds) << c.dataType;
        EXPECT_EQ(orders, c.orders) << c.dataType;
        dlg.SendMessage(WM_CLOSE);
        // WM_CLOSE destroys the window but leaves the object, so dlg can still be asked.
        // ReleaseInstance at the end of the loop lets the next case read its own options.
        EXPECT_FALSE(dlg.HasWindow());
        std::string kindText, orderText;
        for (int i = 0; i < kSortedLists; ++i) {
            // What is written back is the corrected list, joined without a closing semicolon: the
            // 13 that was read returns as 11, and an empty string returns as nine defaults.
            kindText += (i ? ";" : "") + std::to_string(c.kinds[static_cast<size_t>(i)]);
            orderText += (i ? ";" : "") + std::to_string(c.orders[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(g_Options.SortedLists.strDataType, kindText);
        EXPECT_EQ(g_Options.SortedLists.strSortAsc, orderText);
        CSortedListsDlg::ReleaseInstance();
    }
}

TEST_F(SortedListsDlgTest, MenuCommandsChangeTheKindAndTheOrderThatCloseWrites)
{
    CSortedListsDlg& dlg = Open();
    CSortedStkListCtrl& list = dlg.GetList(2);
    // The command number is the first kind's number plus the kind, so this selects kind 4. The
    // list is the third, which is where the 4 and the changed order appear in the saved strings.
    list.SendMessage(WM_COMMAND, ID_RANKING_KIND_FIRST + 4, 0);  // volume
    list.SendMessage(WM_COMMAND, ID_RANKING_ASCENDING, 0);
    dlg.GetList(3).SendMessage(WM_COMMAND, 37135, 0);  // past the kinds: nothing
    EXPECT_EQ(list.GetKind(), 4);
    EXPECT_TRUE(list.IsAscending());
    EXPECT_EQ(dlg.GetList(3).GetKind(), 11);
    dlg.SendMessage(WM_CLOSE);
    EXPECT_EQ(g_Options.SortedLists.strDataType, "0;1;4;11;12;6;7;5;3");
    EXPECT_EQ(g_Options.SortedLists.strSortAsc, "0;1;1;0;1;0;0;0;0");
}

TEST_F(SortedListsDlgTest, LeftAndRightWrapAroundTheNineLists)
{
    CSortedListsDlg& dlg = Open();
    // The first list is current when the window opens, so no click is needed. One step left of 0
    // gives 8, and arriving there also selects the first row.
    PressKey(dlg.GetList(0), VK_LEFT);
    EXPECT_EQ(dlg.GetCurList(), 8);
    EXPECT_EQ(dlg.GetList(8).GetSelectedStock(), dlg.GetList(8).GetStocks().front());
    PressKey(dlg.GetList(8), VK_RIGHT);
    EXPECT_EQ(dlg.GetCurList(), 0);
    PressKey(dlg.GetList(0), VK_RIGHT);
    EXPECT_EQ(dlg.GetCurList(), 1);
}

TEST_F(SortedListsDlgTest, EnterAndDoubleClickOpenTheChartAndCloseUnlessPinned)
{
    // Enter and double click are each tried with and without the pin. The chart must open in all
    // four runs; only the window's survival depends on the pin.
    for (const bool pinned : {false, true}) {
        for (const bool doubleClick : {false, true}) {
            opened.clear();
            CSortedListsDlg& dlg = Open();
            if (pinned) dlg.GetDlgItem(IDC_MODELESS_PIN)->SendMessage(BM_CLICK);
            ASSERT_EQ(dlg.IsPinned(), pinned);
            CSortedStkListCtrl& list = dlg.GetList(0);  // rise: S1, S3, S4, S2, S5
            if (doubleClick) {
                Click(list, 1, true);
            } else {
                // S3 is picked by handle here and as row 1 in the double click branch, so both
                // ways must report the same security and block.
                list.SelectStock(stks[2]);
                PressKey(list, VK_RETURN);
            }
            ::DispatchWaitingMessages();
            EXPECT_EQ(opened, std::vector<std::string>{"S3@上市A"}) << pinned << doubleClick;
            EXPECT_EQ(dlg.HasWindow(), pinned) << pinned << doubleClick;
            // A pinned run leaves its window open, so the instance is dropped here and the next
            // run starts with a new one.
            CSortedListsDlg::ReleaseInstance();
        }
    }
}

TEST_F(SortedListsDlgTest, AClickSelectsTheSecurityInEveryListOnlyUnderSynchronisedSelection)
{
    CSortedListsDlg& dlg = Open();
    // Off: the other lists keep what they had.
    dlg.GetList(4).SendMessage(WM_COMMAND, ID_RANKING_SYNC_LOCK, 0);
    ASSERT_FALSE(dlg.IsSyncLock());
    Click(dlg.GetList(0), 0);
    // Nothing was selected before the click, so the other eight lists must still report no
    // selection.
    std::vector<std::string> alone(kSortedLists, "-");
    alone[0] = "S1";
    EXPECT_EQ(SelectedCodes(dlg), alone);
    // On: the security of the clicked row in all of them, and after a re-sort too.
    dlg.GetList(0).SendMessage(WM_COMMAND, ID_RANKING_SYNC_LOCK, 0);
    ASSERT_TRUE(dlg.IsSyncLock());
    // Row 2 of the falling order is S3. The same security stands on row 1 of list 0, so the lists
    // must be matched by security and not by row number.
    Click(dlg.GetList(1), 2);  // fall: S2, S4, S3, S1, S5
    EXPECT_EQ(SelectedCodes(dlg), std::vector<std::string>(kSortedLists, "S3"));
    // A change of 9 beats S1's 5 and lifts S3 to the top of the first list. The selection has to
    // move along with it rather than stay on the old row.
    stks[2]->GetReport().fChangeRate = 9;
    SendBatch({2});
    EXPECT_EQ(SelectedCodes(dlg), std::vector<std::string>(kSortedLists, "S3"));
    EXPECT_EQ(dlg.GetList(0).GetStocks().front(), stks[2]);
}

TEST_F(SortedListsDlgTest, LabelsShowTheirNumbersUntilTheFirstSortThatKeepsTheSelection)
{
    CSortedListsDlg& dlg = Open();
    EXPECT_EQ(GetRankingLink(), &dlg) << "the quote table's list tick reaches the window";
    for (int i = 0; i < kSortedLists; ++i) EXPECT_EQ(LabelText(dlg.GetLabel(i)), std::to_string(i + 1));
    // S4's values have not changed. A batch containing a listed security is enough to sort again
    // and replace the numbers by the titles.
    SendBatch({3});
    EXPECT_EQ(LabelText(dlg.GetLabel(0)), "當日漲幅排名(%)↓");
    // Colours are stored with red in the lowest byte: 0x0000FF is red for the rise ranking and
    // 0xFF0000 is blue for the fall ranking.
    EXPECT_EQ(dlg.GetLabel(0).GetTextColor(), 0x0000FFu);
    EXPECT_EQ(LabelText(dlg.GetLabel(1)), "當日跌幅排名(%)↑");
    EXPECT_EQ(dlg.GetLabel(1).GetTextColor(), 0xFF0000u);
    EXPECT_EQ(LabelText(dlg.GetLabel(3)), "漲速正序排名(5分鐘)↓");
    // A batch of securities it does not list leaves it alone.
    CSortedListsDlg::ReleaseInstance();
    // A new window is needed because the labels of the old one have already changed and would no
    // longer show their numbers.
    CSortedListsDlg& again = Open();
    CWindowRegistry::RefreshQuoteWindows({MakeTradedStk("X", 11)});
    EXPECT_EQ(LabelText(again.GetLabel(0)), "1");
}

TEST_F(SortedListsDlgTest, MarketCodesShowTheirBlocksAndAMissingOneChangesNothing)
{
    // Codes 1 and 2 are the A and B blocks of the first market, 3 and 4 those of the second, and 9
    // is a block of the category. Code 9 stands last because the check after the loop expects its
    // block to be still shown when code 7 fails.
    struct {
        int code;
        const char* block;
    } const cases[] = {{1, "上市A"}, {2, "上市B"}, {3, "上櫃A"}, {4, "上櫃B"}, {9, "中小企業"}};
    CSortedListsDlg& dlg = Open();
    for (const auto& c : cases) {
        ASSERT_TRUE(dlg.SelectMarket(c.code)) << c.code;
        EXPECT_EQ(dlg.GetBlock()->GetName(), c.block) << c.code;
        EXPECT_EQ(dlg.GetWindowText(), std::string("綜合排行榜-") + c.block) << c.code;
    }
    EXPECT_FALSE(dlg.SelectMarket(7));  // no system node
    EXPECT_EQ(dlg.GetBlock(), smallFirms);
    EXPECT_EQ(dlg.GetWindowText(), "綜合排行榜-中小企業");
    // Only S1 was added to this block, so one row shows that the list contents followed the block
    // as well as the title.
    EXPECT_EQ(dlg.GetList(0).GetStocks().size(), 1u);
}

TEST_F(SortedListsDlgTest, RowsAreColouredByTheSignOfTheirMove)
{
    // S4 has a change of 0 and a speed of -0.5, so it must be flat in list 0 and falling in list
    // 3. The colour follows the value the list ranks by.
    stks[3]->GetReport().fRiseSpeed = -0.5f;  // flat price, falling speed
    stks[1]->SetFlags(stks[1]->GetFlags() | STK_FLAG_MY_BLOCK);
    CSortedListsDlg& dlg = Open();
    struct {
        int list;  // kind: 0 change percent, 3 (kind 11) rise speed, 7 (kind 5) the price change
        const StkHandle& stk;
        int colour;
    } const cases[] = {
        {0, stks[0], CLR_LIST_RISE}, {0, stks[1], CLR_LIST_FALL}, {0, stks[3], CLR_LIST_FLAT},
        {3, stks[3], CLR_LIST_FALL}, {3, stks[0], CLR_LIST_FLAT}, {7, stks[0], CLR_LIST_RISE},
        {7, stks[1], CLR_LIST_FALL},
    };
    for (const auto& c : cases) {
        CSortedStkListCtrl& list = dlg.GetList(c.list);
        // Each list has its own order, so the row is looked up by security for every case.
        const int row = FindStkInArray(list.GetStocks(), c.stk);
        EXPECT_EQ(list.RowTextColor(row), ChartLookColor(c.colour)) << c.list << " " << c.stk->GetCode();
        // The background depends on the flag set on S2 and not on the list or the sign, so S2 is
        // highlighted in list 0 and in list 7 alike.
        EXPECT_EQ(list.RowBackColor(row), ChartLookColor(c.stk == stks[1] ? CLR_HIGHLIGHT_BACK : CLR_CHART_BACK));
    }
    // The picture: the member's row on the highlight background, the others on the chart's.
    SendBatch({0});
    CWindowGrab::SavePng(dlg, ::testing::TempDir(), "ranking-window");
    CSortedStkListCtrl& rise = dlg.GetList(0);
    const tagWINDOW_PICTURE picture = CWindowGrab::Grab(rise);
    ASSERT_GT(picture.cx, 0);
    CRect rowRect;
    rise.GetItemRect(FindStkInArray(rise.GetStocks(), stks[1]), &rowRect, LVIR_BOUNDS);
    int highlighted = 0;
    // Counts background pixels along the middle of S2's row, stopping at the picture's edge if the
    // row is wider. The text covers some of them, so more than half the width is required rather
    // than all of it.
    for (int x = rowRect.left; x < std::min<int>(rowRect.right, picture.cx); ++x)
        if (picture.At(x, rowRect.CenterPoint().y) == ChartLookColor(CLR_HIGHLIGHT_BACK)) ++highlighted;
    EXPECT_GT(highlighted, rowRect.Width() / 2);
}

// A scripted wizard: each character chooses what the table says; '?' is left to the dialog.
TEST_F(SortedListsDlgTest, TypedCharactersGoToTheKeyboardWizard)
{
    std::vector<int> asked;
    // The function refers to a local variable of this test, so it must not be called once the body
    // has ended; TearDown removes it.
    SetKeyboardWizard([&](CWnd&, UINT ch, UINT, UINT, int kinds, BOOL, tagRANKING_WIZARD_CHOICE& choice) {
        asked.push_back(kinds);
        switch (ch) {
        case 's': choice = {CSortedListsDlg::kWizardStk, stks[2], nullptr, 0}; return true;
        case 'b': choice = {CSortedListsDlg::kWizardBlock, nullptr, smallFirms, 0}; return true;
        case 'r': choice = {CSortedListsDlg::kWizardRanking, nullptr, nullptr, 4}; return true;
        default: return false;
        }
    });
    CSortedListsDlg& dlg = Open();
    const auto type = [&dlg](char ch) {
        MSG msg{dlg.GetList(0).GetSafeHwnd(), WM_CHAR, static_cast<WPARAM>(ch), 1, 0, POINT{0, 0}};
        // True means the character was taken on its way up from the list to the dialog. The
        // message is not delivered afterwards, so only this early step is tested.
        return CWnd::WalkPreTranslateTree(nullptr, &msg) != FALSE;
    };
    EXPECT_TRUE(type('s'));
    EXPECT_EQ(SelectedCodes(dlg), std::vector<std::string>(kSortedLists, "S3"));
    EXPECT_TRUE(type('b'));
    EXPECT_EQ(dlg.GetBlock(), smallFirms);
    EXPECT_TRUE(type('r'));
    // The wizard answered with ranking 4, which leads to the same block as market code 4: 上櫃B, the
    // last one in blocks.
    EXPECT_EQ(dlg.GetBlock(), blocks[5]);
    EXPECT_FALSE(type('?'));
    // The wizard was asked for all four characters, including the one it refused, and each time
    // with the same kinds.
    EXPECT_EQ(asked, std::vector<int>(4, 0x31));
}
