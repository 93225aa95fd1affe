// The hot sectors window offscreen over the scan's small market, driven through its buttons,
// list notifications and keys: counts refused by the range check, the missing ranking, the
// charts and the quote list it opens, the copy, and the frame's command.
#include "analysis/market/dialogs/HotFocusDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analysis/market/tests/HotFocusTestSupport.h"
#include "app/WindowRegistry.h"
#include "app/tests/FakeWindowOpeners.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/GlobalMemory.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/View.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/QuoteListMessages.h"
#include "res/HotFocusRes.h"
#include "settings/pickers/tests/PickerDriver.h"
#include "settings/SystemOptions.h"

using namespace hotfocustest;

namespace {

// The quote list view as the window sees it: the blocks posted to it.
class CQuoteListSpy : public CView {
public:
    void OnDraw(CDC*) override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The block is recorded before the base class handles the message. Only the pointer from
        // lParam is kept, so the spy owns nothing and a block has to outlive the checks made on
        // it.
        if (message == WM_SHOW_BLOCK) blocks.push_back(reinterpret_cast<CStkBlock*>(lParam));
        return CView::WindowProc(message, wParam, lParam);
    }
    std::vector<CStkBlock*> blocks;
};

// Failure to open gives "(not opened)" and a clipboard without Unicode text gives an empty string,
// so a failed comparison shows which happened. The text is copied into the string before the
// clipboard is closed, because the handle belongs to the clipboard.
std::u16string UnicodeOnClipboard()
{
    std::u16string text;
    if (!OpenClipboard(nullptr)) return u"(not opened)";
    if (HGLOBAL hMem = GetClipboardData(CF_UNICODETEXT)) text = static_cast<const char16_t*>(GlobalLock(hMem));
    CloseClipboard();
    return text;
}

// Each test gets its own frame, option values and fake window openers. The options are global, so
// the fixture keeps the values it found and puts them back at the end.
class HotFocusDlgTest : public CHotFocusTest {
protected:
    // The old options are copied in the initialiser list, before the body overwrites them.
    HotFocusDlgTest() : m_kept(g_Options.HotFocus)
    {
        g_Options.HotFocus = {};
        g_Options.HotFocus.strStkBlocks = "上市股票;";
        g_Options.HotFocus.nParams[0] = 10;
        m_frame.CreateEx(0, nullptr, "frame", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
    }
    ~HotFocusDlgTest() override
    {
        // The dialog goes before the frame it was given as parent, and the messages still queued
        // are pumped while the fixture's members exist. The options come last, so that nothing
        // written to them during closing outlasts the test.
        m_dlg.reset();
        m_frame.DestroyWindow();
        PumpUiEvents();
        g_Options.HotFocus = m_kept;
    }
    // The reference returned stays valid until m_dlg is reset or Open is called again.
    CHotFocusDlg& Open()
    {
        m_dlg = std::make_unique<CHotFocusDlg>(&m_frame);
        EXPECT_TRUE(m_dlg->CreateModeless(FALSE));
        m_dlg->ShowWindow(SW_SHOW);
        PumpUiEvents();
        return *m_dlg;
    }
    void Click(int id)
    {
        // The message carries what a button sends its parent: the id in the low word, BN_CLICKED
        // in the high word. It does not change the state of a check box, and the id must exist in
        // the dialog.
        m_dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(m_dlg->GetDlgItem(id)->GetSafeHwnd()));
        PumpUiEvents();
    }
    void Notify(CListCtrl& list, int id, UINT code, int row)
    {
        // The row is selected and focused first, as a real double click would leave it. Other rows
        // are not deselected here, so a test that needs a single choice clears the earlier row
        // itself.
        list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        NMITEMACTIVATE note{};
        note.hdr.hwndFrom = list.GetSafeHwnd();
        note.hdr.idFrom = static_cast<UINT_PTR>(id);
        note.hdr.code = code;
        note.iItem = row;
        // The structure lives on the stack, so the notification has to be sent and not posted.
        m_dlg->SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&note));
        PumpUiEvents();
    }
    // The sink gathers calls until it is cleared, so tests clear it after opening and before the
    // step whose messages they check.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
        return texts;
    }

    tagHOT_FOCUS_OPTIONS m_kept;
    CWnd m_frame;
    CFakeWindowOpeners m_openers;
    std::unique_ptr<CHotFocusDlg> m_dlg;
};

TEST_F(HotFocusDlgTest, OpeningScansTheRangeAndFillsBothLists)
{
    CHotFocusDlg& dlg = Open();
    EXPECT_EQ(Codes(dlg.GetScan().GetResult()), "A1,A2,A3,A4,A8,A5,A6,A7") << "all four rankings, counts of 10 and more";
    EXPECT_EQ(dlg.GetStockList().GetItemCount(), 8);
    EXPECT_EQ(dlg.GetStockList().GetItemText(0, 0), "股A1");
    EXPECT_EQ(dlg.GetBlockList().GetItemCount(), 3) << "鋼鐵, 半導體 and 電子 among the ten top gainers";
    EXPECT_EQ(dlg.GetBlockList().GetItemText(0, 0), "鋼鐵");
    EXPECT_EQ(dlg.GetBlockList().GetItemText(0, 1), "4");
    std::string range;
    dlg.GetDlgItemText(IDC_HOT_RANGE, range);
    EXPECT_EQ(range, "上市股票;");
}

TEST_F(HotFocusDlgTest, CountsOutsideTenToTwoHundredAreRefusedAndChangeNothing)
{
    struct tagCASE {
        const char* count;
        bool taken;
    };
    // The values sit on both sides of each bound: 9 and 201 just outside, 10 and 200 just inside.
    const tagCASE cases[] = {{"9", false}, {"201", false}, {"10", true}, {"200", true}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.count);
        // 58 is a count inside the range that no case uses, so finding it afterwards shows that
        // the refused text was not stored.
        g_Options.HotFocus.nParams[1] = 58;
        Open();
        GetRecordingUiSink().Clear();
        // The count edits have consecutive ids in the order of nParams, so the base id plus 1
        // belongs to nParams[1].
        m_dlg->SetDlgItemText(IDC_HOT_COUNT_CHANGE + 1, c.count);
        Click(IDC_HOT_UPDATE);
        EXPECT_EQ(g_Options.HotFocus.nParams[1], c.taken ? std::stoi(c.count) : 58);
        EXPECT_EQ(Messages().empty(), c.taken) << "the range check tells the user";
        // The old window is gone before the next round sets the option to 58 again. Open alone
        // would construct the new dialog first and only then destroy the old one.
        m_dlg.reset();
    }
}

TEST_F(HotFocusDlgTest, WithoutARankingTheUserIsToldAndTheListsStay)
{
    CHotFocusDlg& dlg = Open();
    // The check boxes of the rankings also have consecutive ids, one for each index below
    // kRankings.
    for (int i = 0; i < CHotFocus::kRankings; ++i)
        static_cast<CButton*>(dlg.GetDlgItem(IDC_HOT_RANK_CHANGE + i))->SetCheck(BST_UNCHECKED);
    GetRecordingUiSink().Clear();
    Click(IDC_HOT_UPDATE);
    EXPECT_EQ(Messages(), std::vector<std::string>{"請至少選擇一種指標參數"});
    // The eight rows are those of the opening scan. The empty choice is stored in nOption all the
    // same, although no scan follows.
    EXPECT_EQ(dlg.GetStockList().GetItemCount(), 8);
    EXPECT_EQ(g_Options.HotFocus.nOption, 0);
}

TEST_F(HotFocusDlgTest, ADoubleClickKeepsTheChartsPeriodAndEnterOpensTheTrendAndCloses)
{
    CHotFocusDlg& dlg = Open();
    Notify(dlg.GetStockList(), IDC_HOT_STOCKS, NM_DBLCLK, 1);
    // An assertion that ends the test is needed here, since back() on an empty vector is
    // undefined.
    ASSERT_EQ(m_openers.charts, std::vector<std::string>{"TWA2"});
    EXPECT_EQ(m_openers.requests.back().nPeriod, -1);

    dlg.GetStockList().SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Notify left row 1 selected. Without this line two rows would be chosen when Enter arrives.
    dlg.GetStockList().SetItemState(1, 0, LVIS_SELECTED);
    MSG enter{};
    enter.hwnd = dlg.GetStockList().GetSafeHwnd();
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    // The key is handed to PreTranslateMessage directly, because a message sent to the window
    // would skip that stage. The double click asked for period -1, whereas Enter asks for period
    // 1.
    dlg.PreTranslateMessage(&enter);
    PumpUiEvents();
    ASSERT_EQ(m_openers.charts.size(), 2u);
    EXPECT_EQ(m_openers.charts.back(), "TWA3");
    EXPECT_EQ(m_openers.requests.back().nPeriod, 1);
    EXPECT_FALSE(::IsWindow(dlg.GetSafeHwnd())) << "Enter is the dialog's OK";
}

TEST_F(HotFocusDlgTest, ADoubleClickOnASectorShowsItsBlockInTheQuoteList)
{
    auto& list = *new CQuoteListSpy;  // a view deletes itself with its window
    ASSERT_TRUE(list.Create(nullptr, "list", WS_CHILD, CRect(0, 0, 50, 50), &m_frame, 1));
    // The fake openers must know the view before the double click, which makes the window look for
    // a quote list to post to.
    m_openers.quoteListView = &list;
    CHotFocusDlg& dlg = Open();
    Notify(dlg.GetBlockList(), IDC_HOT_BLOCKS, NM_DBLCLK, 1);
    ASSERT_EQ(list.blocks.size(), 1u);
    EXPECT_EQ(list.blocks[0]->GetName(), "半導體");
    EXPECT_EQ(m_openers.quoteLists, 1);
}

TEST_F(HotFocusDlgTest, TheChosenRowsJoinThePickedBlock)
{
    CHotFocusDlg& dlg = Open();
    settest::ChooseRows(dlg.GetStockList(), {0, 2});
    // The hook is set before the command, because SendMessage comes back only after the modal
    // picker has closed.
    CDialog::SetModalHook([](CDialog& d) {
        settest::ChooseInTree(d, "自選股/自選一");
        dlgtest::Click(d, IDOK);
    });
    dlg.SendMessage(WM_COMMAND, ID_HOT_ADD_FAVOURITE, 0);
    EXPECT_EQ(Codes(m_own->GetStks()), "A1,A3");
}

TEST_F(HotFocusDlgTest, AChangedRangeIsCollectedAndKeptButScannedOnlyByUpdate)
{
    m_own->AddStk(AddStk("C1"), true);
    // The own block starts empty, so its first stock is C1. The rate of 9.9 is there to bring it
    // to the top row once it is scanned.
    m_own->GetStks()[0]->GetReport().fLast = 10;
    m_own->GetStks()[0]->GetReport().fChangeRate = 9.9f;
    CHotFocusDlg& dlg = Open();
    CDialog::SetModalHook([](CDialog& d) {
        settest::ChooseInTree(d, "自選股/自選一");
        dlgtest::Click(d, IDC_PICKER_ADD);
        dlgtest::Click(d, IDOK);
    });
    Click(IDC_HOT_CHANGE_RANGE);
    std::string range;
    dlg.GetDlgItemText(IDC_HOT_RANGE, range);
    EXPECT_EQ(range, "上市股票;自選一;");
    EXPECT_EQ(g_Options.HotFocus.strStkBlocks, "上市股票;自選一;");
    // The new range is collected at once, the eight stocks and C1, while the list still shows the
    // eight rows of the last scan.
    EXPECT_EQ(dlg.GetScan().GetStocks().size(), 9u);
    EXPECT_EQ(dlg.GetStockList().GetItemCount(), 8) << "the lists wait for the next scan";
    Click(IDC_HOT_UPDATE);
    EXPECT_EQ(dlg.GetStockList().GetItemText(0, 0), "股C1");
}

TEST_F(HotFocusDlgTest, TheCopyHoldsEveryRowOfALongResult)
{
    CStkBlock* many = m_store.FindTypeByName("台股")->AddBlock("多");
    // The codes run from B1000 to B3999 and the rates repeat from 0.0 to 8.9. The last stock has i
    // = 2999, and 2999 % 90 = 29 gives it 2.9, so it lands among the other rows and not at an end.
    for (int i = 0; i < 3000; ++i) {
        StkHandle stk = AddStk("B" + std::to_string(1000 + i));
        stk->GetReport().fLast = 10;
        stk->GetReport().fChangeRate = static_cast<float>(i % 90) / 10;
        many->AddStk(stk, true);
    }
    g_Options.HotFocus.strStkBlocks = "多;";
    g_Options.HotFocus.nOption = 1;
    // The update button refuses a count above 200, but opening takes the stored one as it is,
    // which gives a list this long.
    g_Options.HotFocus.nParams[0] = 3000;  // as a stored file may hold it
    CHotFocusDlg& dlg = Open();
    ASSERT_EQ(dlg.GetStockList().GetItemCount(), 3000);
    m_dlg->SendMessage(WM_COMMAND, ID_HOT_COPY, 0);
    const std::u16string text = UnicodeOnClipboard();
    // 3000 rows and one header make 3001 line ends, so the last row must end with one too.
    EXPECT_EQ(std::count(text.begin(), text.end(), u'\n'), 3001) << "the header and every row";
    EXPECT_NE(text.find(u"股B3999"), std::u16string::npos);
}

TEST_F(HotFocusDlgTest, TheFramesCommandOpensTheProgramsWindow)
{
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindRunnableCommand(ID_HOT_FOCUS);
    ASSERT_NE(command, nullptr);
    command->run(m_frame);
    ASSERT_NE(CHotFocusDlg::GetInstance(), nullptr);
    EXPECT_TRUE(CHotFocusDlg::GetInstance()->IsWindowVisible());
    // This window belongs to the class and not to m_dlg, so it is released here, before the
    // fixture destroys the frame.
    CHotFocusDlg::ReleaseInstance();
    EXPECT_EQ(CHotFocusDlg::GetInstance(), nullptr);
}

}  // namespace
