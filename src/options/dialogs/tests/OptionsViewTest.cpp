// The options board as the program opens it: the view in its child frame on the shared
// document, driven through the messages the main frame, the openers and the option data send.
#include "options/dialogs/OptionsView.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <filesystem>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/AppPaths.h"
#include "app/Layout.h"
#include "app/LayoutItem.h"
#include "app/ShellMessages.h"
#include "app/WindowRegistry.h"
#include "app/shell/ChildOptionFrame.h"
#include "foundation/WholeFile.h"
#include "options/dialogs/CalcOptionDlg.h"
#include "options/dialogs/tests/OptionChainBed.h"
#include "platform/sys/ProfileStore.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "res/OptionBoardRes.h"
#include "res/OptionCalcRes.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndStyles.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace {

using namespace chainbed;

// Ascending order matters: the board lists strikes from low to high, so row 0 is 16800, row 1 is
// 17000 and row 2 is 17200 wherever a test names a row by number.
constexpr int kStrikes[] = {16800, 17000, 17200};
constexpr int kLast = 6, kStrike = 7, kPutLast = 8, kImplied = 2;  // list 0: ... 隱含波 ... 成交價 | 履約價 | 成交價
constexpr int kValue = 4;                                          // list 1: ... 理論價 ...

// Several passes, because handling one posted message can post or schedule another that a single
// pass would leave waiting.
void Settle()
{
    for (int i = 0; i < 5; ++i) PumpUiEvents();
}

// Reduces a list's own columns to (id, width), the form the other overload gives for layout
// columns, so that the two types can be compared directly.
std::vector<std::pair<int, int>> Pairs(const OptionListColumns& columns)
{
    std::vector<std::pair<int, int>> pairs;
    for (const tagOPTION_LIST_COLUMN& c : columns) pairs.emplace_back(c.nId, c.nWidth);
    return pairs;
}

std::vector<std::pair<int, int>> Pairs(const std::vector<tagLISTHEADERLAYOUT>& columns)
{
    std::vector<std::pair<int, int>> pairs;
    for (const tagLISTHEADERLAYOUT& c : columns) pairs.emplace_back(c.nKey, c.nWidth);
    return pairs;
}

// Sees whether the list menu offers the calculator, and closes the menu unchosen.
class CListMenuWatcher : public CWnd {
public:
    std::vector<bool> calcGreyed;

protected:
    void OnHookedMessage(CWnd*, UINT message, WPARAM wParam, LPARAM) override
    {
        // WM_INITMENUPOPUP arrives as a popup is about to show and carries its handle in wParam,
        // so the item's state is read as the user would see it.
        if (message != WM_INITMENUPOPUP) return;
        const CMenu* popup = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam));
        calcGreyed.push_back((popup->GetMenuState(ID_OPTION_LIST_CALC, MF_BYCOMMAND) & MF_GRAYED) != 0);
        // The open menu runs its own loop and the sender of WM_CONTEXTMENU waits inside it. The
        // timer fires in that loop and ends it; without it the test would hang.
        SetTimer(1, 10, nullptr);
    }
    void OnTimer(UINT_PTR)
    {
        // A window timer repeats until killed, so it is stopped first and ends the loops just once
        // for each menu.
        KillTimer(1);
        CDialog::EndModalLoops();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListMenuWatcher, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// TXO this month (three strikes) and next month (one), TEO this month (one strike); the board
// lists TXO with the index as a reference and TEO.
class OptionsViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        month = bed.WriteRates({tagPRODUCT{}, tagPRODUCT{"TEO", "TFEXF1"}}, 20);
        // Months are numbers of the form yyyymm, so December needs a step over the year: 202412 +
        // 89 = 202501, while 202405 + 1 = 202406.
        nextMonth = month % 100 == 12 ? month + 89 : month + 1;
        // The stream is a temporary, destroyed at the end of this statement. The file is therefore
        // flushed and closed before the settings are loaded from it.
        std::ofstream(bed.folder / "board.xml", std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rates>\n<board>\n"
               "<product code=\"TXO\" name=\"臺指選\" ref1=\"TWTAIEX\"/>\n"
               "<product code=\"TEO\" name=\"電子選\"/>\n</board>\n</rates>\n";
        ASSERT_TRUE(bed.options->LoadOptionListSettings(bed.folder / "board.xml"));
        underlying = bed.Underlying("TFTXF1", 17000, 16900);
        index = bed.Underlying("TWTAIEX", 16950, 16800);
        for (int strike : kStrikes) {
            // Each strike gets its own last price, so a value from a wrong row shows: the calls
            // trade at 268, 270 and 272, the puts at 218, 220 and 222.
            calls[strike] = bed.Contract("TXO", strike, true, month, 100 + strike / 100.0f, 100);
            puts[strike] = bed.Contract("TXO", strike, false, month, 50 + strike / 100.0f, 90);
        }
        later = bed.Contract("TXO", 17000, false, nextMonth, 300, 290);
        other = bed.Contract("TEO", 800, true, month, 20, 19);
        stock = std::make_shared<CStk>();
        stock->SetCode("2330");
        CProgramObject<COptionChainCalc>::Install(&bed.calc);
        // The column file goes under the bed's folder. The path ends in a slash because file names
        // are appended to it directly, and it must be set before Open, which already reads that
        // file.
        paths->UserDir = bed.folder.Path() + "/User/";
        std::filesystem::create_directories(paths->UserDir);
        main = new CMDIFrameWnd;
        ASSERT_TRUE(main->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1200, 600)));
        app.m_pMainWnd = main;
        main->ShowWindow(SW_SHOW);
        Open();
    }
    void TearDown() override
    {
        // The application lets go of the main window before it is destroyed. The null check covers
        // a SetUp that stopped at an assertion before creating it, since TearDown runs even then.
        // The calculator is removed last, when the windows that use it are gone.
        app.m_pMainWnd = nullptr;
        if (main) main->DestroyWindow();
        Settle();
        CProgramObject<COptionChainCalc>::Remove(&bed.calc);
    }
    // A board in a new child frame, as the openers make it.
    void Open()
    {
        CCreateContext context;
        // The view class comes from the registry's options slot, so the test also depends on the
        // board being registered there, and the frame creates the view itself from this context.
        context.m_pNewViewClass = CWindowRegistry::FindView(EViewSlot::options);
        context.m_pCurrentDoc = &doc;
        frame = new CChildOptionFrame;
        ASSERT_TRUE(frame->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 1150, 500), main,
                                  &context));
        frame->InitialUpdateFrame(&doc, TRUE);
        Settle();
        view = dynamic_cast<COptionsView*>(frame->GetActiveView());
        // An assertion in a helper returns from the helper alone. After a failure here the calling
        // test goes on with a null view, so look at the first failure reported.
        ASSERT_NE(view, nullptr);
    }
    // Closing is what writes the column file. Afterwards view is null and frame points to a
    // destroyed window, so neither List nor frame may be used until Open sets both again.
    void Close()
    {
        frame->DestroyWindow();
        Settle();
        view = nullptr;
    }
    COptionListCtrl& List(int index = 0) { return view->GetPane().GetList(index); }
    // The position counts the columns as they stand in the list, from 0, and is not a column id:
    // kLast is position 6 with the default columns and means something else once SetColumns has
    // run.
    std::vector<std::string> Column(int position, int list = 0)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < List(list).GetItemCount(); ++row) texts.push_back(List(list).GetCellText(row, position));
        return texts;
    }
    // The pixels of a row as last painted.
    std::vector<QRgb> RowPixels(int row)
    {
        CRect line;
        List().GetItemRect(row, &line, LVIR_BOUNDS);
        // The copy is detached from the list's image, so later painting can't change pixels
        // already taken. Reading it as one run of QRgb relies on 32-bit pixels, whose lines have
        // no padding between them.
        const QImage image = List().GetBackingImage()->copy(line.left, line.top, line.Width(), line.Height());
        return {reinterpret_cast<const QRgb*>(image.constBits()),
                reinterpret_cast<const QRgb*>(image.constBits()) + image.width() * image.height()};
    }
    // Sent, not posted: the board has handled the contract by the time this returns, so callers
    // can check the result without Settle.
    void Show(const StkHandle& stk) { SendStkMessage(view->GetSafeHwnd(), WM_BOARD_SHOW_STK, 0, stk); }

    CChainBed bed;
    CInstalledObject<CAppPaths> paths;
    int month = 0, nextMonth = 0;
    StkHandle underlying, index, later, other, stock;
    std::map<int, StkHandle> calls, puts;
    CWinApp app{"lwoptions"};
    CStkDoc doc;
    CMDIFrameWnd* main = nullptr;
    CChildOptionFrame* frame = nullptr;
    COptionsView* view = nullptr;
};

TEST_F(OptionsViewTest, TheBoardOpensOnTheFirstProductAndJoinsItsFrameAndTheOptionData)
{
    EXPECT_EQ(view->GetPane().GetProduct(), "TXO");
    EXPECT_EQ(Column(kStrike), (std::vector<std::string>{"16800", "17000", "17200"}));
    EXPECT_EQ(List().GetSheetsWnd()->GetTabCount(), 2) << "this month and the next";
    EXPECT_EQ(view->GetStkViewRole(), EStkViewRole::optionsBoard);
    EXPECT_EQ(frame->GetWindowText(), "選擇權報價-臺指選");
    // The rates' reload reaches the frame the board gave the option data.
    const std::string before = List(1).GetCellText(1, kValue);
    // The days stay at 20, so the month and the contracts made for it still fit. Only TXO's
    // figures change, and the test sends the view nothing itself: the new price has to arrive
    // through the option data's own notice.
    bed.WriteRates({tagPRODUCT{"TXO", "TFTXF1", false, 1.5, 0, 35}, tagPRODUCT{"TEO", "TFEXF1"}}, 20);
    Settle();
    EXPECT_NE(List(1).GetCellText(1, kValue), before) << "the theoretical price at the new volatility";
}

TEST_F(OptionsViewTest, TheDispatchAsksWhichSecuritiesConcernTheBoard)
{
    // Selecting a put of the month shown gives one case that is both selected and on the board,
    // which separates it from the 16800 call, on the board but not selected.
    Show(puts[17200]);
    const struct {
        const char* what;
        StkHandle stk;
        bool reference, selected, board;
    } cases[] = {
        {"underlying", underlying, true, false, false},
        {"reference", index, true, false, false},
        {"selected put", puts[17200], false, true, true},
        {"call of the series shown", calls[16800], false, false, true},
        {"next month's put", later, false, false, false},
        {"other product", other, false, false, false},
        {"stock", stock, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(view->IsReferenceStock(*c.stk), c.reference) << c.what;
        EXPECT_EQ(view->IsSelectedContract(*c.stk), c.selected) << c.what;
        EXPECT_EQ(view->IsBoardContract(*c.stk), c.board) << c.what;
    }
    StkSet shown, used;
    view->CollectStks(shown, used);
    // Three strikes with a call and a put each make six. Next month's put is of the same product
    // but stays out, as its series is not the one shown.
    EXPECT_EQ(shown.size(), 6u) << "the series' contracts";
    EXPECT_EQ(used, (StkSet{underlying, index}));
}

TEST_F(OptionsViewTest, AContractsMessageRepaintsItsRowAndTheResetMessageEveryQuote)
{
    // Paints once up front, so that the backing image holds the old prices when the rows are
    // captured.
    List().RedrawWindow();
    const std::vector<QRgb> row0 = RowPixels(0), row1 = RowPixels(1);
    const std::string implied = List().GetCellText(1, kImplied);
    // The clock moves on before each message, so the refresh tick checked afterwards can only come
    // from that message and not from an earlier refresh.
    s_tick += kRefreshMs;
    CChainBed::Quote(*calls[17000], 150, 100);
    // The message names one contract. The 17000 call falls from 270 to 150, so row 1 must change
    // while row 0, the 16800 strike, keeps every pixel.
    ASSERT_TRUE(PostStkMessage(view->GetSafeHwnd(), WM_STK_DATA_CHANGED, 0, calls[17000]));
    Settle();
    EXPECT_NE(RowPixels(1), row1) << "its row shows the new price";
    EXPECT_EQ(RowPixels(0), row0);
    EXPECT_NE(List().GetCellText(1, kImplied), implied) << "and its implied volatility";
    EXPECT_EQ(view->GetLastRefreshTick(), s_tick);

    s_tick += kRefreshMs;
    CChainBed::Quote(*puts[16800], 10, 90);
    // With no contract in the message the board can't tell which row is meant and has to repaint
    // them all. The put quoted just before, 16800 from 218 to 10, is in row 0, which the first
    // message left alone.
    view->SendMessage(WM_STK_DATA_CHANGED, 0, 0);
    Settle();
    EXPECT_NE(RowPixels(0), row0);
    EXPECT_EQ(List().GetCellText(0, kPutLast), "10.0");
    EXPECT_EQ(view->GetLastRefreshTick(), s_tick);
}

TEST_F(OptionsViewTest, ShowingAContractSelectsItAndItsMonthAndAStockChangesNothing)
{
    Show(later);
    EXPECT_TRUE(view->IsSelectedContract(*later));
    ASSERT_NE(List().GetSeries(), nullptr);
    EXPECT_EQ(List().GetSeries()->GetMonth(), nextMonth);
    EXPECT_EQ(List(2).GetSeries()->GetMonth(), nextMonth) << "every list";
    // Next month has a single strike, so the contract that would be in row 1 this month is in row
    // 0 here.
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), 0) << "its row";

    Show(other);
    EXPECT_EQ(view->GetPane().GetProduct(), "TEO") << "another product's contract switches the product";
    EXPECT_TRUE(view->IsSelectedContract(*other));

    // Neither a security that is no option nor an empty handle may clear the product or the
    // selection left by the contract before.
    Show(stock);
    Show(nullptr);
    EXPECT_EQ(view->GetPane().GetProduct(), "TEO");
    EXPECT_TRUE(view->IsSelectedContract(*other));
}

TEST_F(OptionsViewTest, TheContractsAndTheRatesChangingRebuildTheSeriesKeepingTheMonthAndTheSelection)
{
    Show(calls[17000]);
    // The new strike is the highest, so it must appear as the last row, and its last price of 80
    // is what the end of the price column is checked for.
    bed.Contract("TXO", 17400, true, month, 80, 70);
    view->SendMessage(WM_MKTCFG_CHANGED, 0, 0);
    EXPECT_EQ(Column(kStrike), (std::vector<std::string>{"16800", "17000", "17200", "17400"}));
    EXPECT_EQ(Column(kLast).back(), "80.0");
    EXPECT_TRUE(view->IsSelectedContract(*calls[17000]));

    // Starts from next month on purpose: a rebuild that fell back to the first month would pass
    // unnoticed if this month were shown.
    Show(later);
    view->SendMessage(WM_OPTION_RATES_LOADED, 0, 0);
    EXPECT_EQ(List().GetSeries()->GetMonth(), nextMonth) << "the month shown stays";
    EXPECT_TRUE(view->IsSelectedContract(*later));
}

TEST_F(OptionsViewTest, LayoutsCarryTheThreeColumnSetsAndGiveThemBack)
{
    // Each list gets different ids and widths, so sets stored under the wrong list or in the wrong
    // order can't compare equal.
    const OptionListColumns edited[] = {{{3, 70}, {0, 66}}, {{301, 80}, {5, 60}, {0, 66}}, {{300, 90}, {310, 50}}};
    for (int list = 0; list < 3; ++list) List(list).SetColumns(edited[list]);
    CLayoutItem item;
    frame->SaveLayoutItem(item);
    EXPECT_EQ(item.m_nKind, kLayoutOptionsBoard);
    for (int list = 0; list < 3; ++list)
        EXPECT_EQ(Pairs(item.m_arrColumns[static_cast<size_t>(kLayoutBoardFirstSet + list)]), Pairs(List(list).GetColumns()));

    // Through a layout file and into another board.
    CLayout layout;
    layout.AddItem(new CLayoutItem(item));
    ASSERT_TRUE(layout.SaveFile(paths->UserDir + "board.lyt"));
    CLayout read;
    ASSERT_TRUE(read.LoadFile(paths->UserDir + "board.lyt"));
    ASSERT_EQ(read.GetSize(), 1);
    // Empties the lists first, so that the columns found afterwards must have come from the file
    // and not from the earlier SetColumns.
    for (int list = 0; list < 3; ++list) List(list).SetColumns({});
    view->ApplyLayoutFields(*read.GetItem(0));
    // The lists keep a sanitized form of what they are given, so the expected side goes through
    // the same step before comparing.
    for (int list = 0; list < 3; ++list) EXPECT_EQ(Pairs(List(list).GetColumns()), Pairs(COptionChainColumns::Sanitize(edited[list]))) << list;
    EXPECT_EQ(Column(kStrike).size(), 3u) << "the list shown is filled again";
}

// int32 item version 280, kind 4, show command, flags, the normal rectangle, then each list's
// int32 count and (id, width) pairs.
TEST_F(OptionsViewTest, TheColumnFileIsOneLayoutRecordKeptAcrossClosingAndReopening)
{
    List(0).SetColumns({{3, 70}, {0, 66}});
    List(1).SetColumns({{301, 80}, {0, 60}});
    List(2).SetColumns({{300, 90}, {0, 40}});
    Close();
    // Read only after Close, since the board saves its columns as it goes away.
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(paths->UserDir + COptionsView::kColumnFile, bytes));
    std::vector<int32_t> expected = {280, kLayoutOptionsBoard, 0, 0, 0, 0, 0, 0};
    // Adds five words a list: the count 2, the first pair, then id 0 with the width picked by the
    // first one's, so 70 leads to 66, 80 to 60 and 90 to 40. With the eight leading words that
    // makes 23 words, or 92 bytes.
    for (const auto& [id, width] : {std::pair{3, 70}, {301, 80}, {300, 90}})
        expected.insert(expected.end(), {2, id, width, 0, (width == 70 ? 66 : width == 80 ? 60 : 40)});
    ASSERT_EQ(bytes.size(), expected.size() * 4);
    std::vector<int32_t> words(expected.size());
    // Takes the words in the machine's own byte order, so the comparison holds on little-endian
    // hosts, the order the file is written in.
    std::memcpy(words.data(), bytes.data(), bytes.size());
    EXPECT_EQ(words, expected);

    Open();
    EXPECT_EQ(Pairs(List(1).GetColumns()), (std::vector<std::pair<int, int>>{{301, 80}, {0, 60}}));
    // Two saved columns show as three in list 0, because a quote column stands on both sides of
    // the strike: once for the call and once for the put.
    EXPECT_EQ(List(0).GetChainColumns().size(), 3u) << "its header too";
}

TEST_F(OptionsViewTest, ADamagedColumnFileIsSetAsideAndTheDefaultsAreUsed)
{
    // Taken before any change and with no column file in the new folder yet, so these are the
    // built-in columns.
    const OptionListColumns defaults = List(1).GetColumns();
    List(1).SetColumns({{301, 80}, {0, 60}});
    Close();
    const std::string path = paths->UserDir + COptionsView::kColumnFile;
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", bytes.substr(0, bytes.size() - 6)},
        {"of a chart", std::string("\x18\x01\0\0\x01\0\0\0", 8) + bytes.substr(8)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteWholeFile(path, c.bytes));
        // Clears the messages of the previous case, so the count of one below belongs to this
        // opening alone.
        GetRecordingUiSink().Clear();
        Open();
        EXPECT_EQ(Pairs(List(1).GetColumns()), Pairs(defaults)) << c.what;
        std::string kept;
        EXPECT_TRUE(ReadWholeFile(path + ".err", kept)) << c.what;
        EXPECT_EQ(kept, c.bytes) << c.what;
        const auto calls = GetRecordingUiSink().Calls();
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_EQ(calls[0].text, "optlyt.dat 檔案損壞，選擇權報價表的欄位設定未能讀入，原檔已另存為 optlyt.dat.err");
        Close();
        // Removed so that the next case can't find this case's copy. The column file itself needs
        // no removal, as each pass overwrites it before opening.
        std::filesystem::remove(path + ".err");
    }
}

// A double click on a cell, or the list menu's "期權小算盤" on it, brings up the calculator with
// the contract the cell reads: its fields are what the board prices that contract with, and its
// value is the board's theoretical price.
TEST_F(OptionsViewTest, APickedContractFillsTheCalculatorWithTheBoardsInputsAndValue)
{
    SetRegistryProfileKey("Software\\LanwispTests\\OptionsViewPick");
    // Rate 1.5, dividend 0.5 and volatility 25 all differ, so two fields filled the wrong way
    // round would fail the checks below.
    bed.WriteRates({tagPRODUCT{"TXO", "TFTXF1", false, 1.5, 0.5, 25}, tagPRODUCT{"TEO", "TFEXF1"}}, 20);
    Settle();
    const struct {
        const char* what;
        int row, position;
        bool menu;
        StkHandle contract;
    } cases[] = {
        {"a call's last", 1, kLast, false, calls[17000]},
        {"a put's last", 2, kPutLast, false, puts[17200]},
        {"the strike", 0, kStrike, false, calls[16800]},
        {"the menu on a put", 0, kPutLast, true, puts[16800]},
    };
    // Has to be a created window, since its timer needs a handle, but it is never shown.
    CListMenuWatcher watcher;
    ASSERT_TRUE(watcher.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    for (const auto& c : cases) {
        CRect cell;
        ASSERT_TRUE(List().GetSubItemRect(c.row, c.position, LVIR_BOUNDS, cell)) << c.what;
        const CPoint at = cell.CenterPoint();
        if (c.menu) {
            // WM_CONTEXTMENU carries screen coordinates, while the double click carries those of
            // the list's client area, so only this branch converts the point.
            CPoint screen = at;
            List().ClientToScreen(&screen);
            view->GetPane().HookMessages(&watcher);
            view->GetPane().SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(screen.x, screen.y));
            view->GetPane().UnhookMessages(&watcher);
            // Comparing the whole vector checks two things at once: exactly one popup opened, and
            // its calculator item was enabled.
            ASSERT_EQ(watcher.calcGreyed, std::vector<bool>{false}) << c.what;
            // The watcher closed the menu without a choice, so the command is sent by hand. The
            // pane must still know which cell the menu was opened on.
            view->GetPane().SendMessage(WM_COMMAND, ID_OPTION_LIST_CALC, 0);
        } else {
            List().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        }
        Settle();
        // One calculator serves all the cases. Each case picks a different contract, so fields
        // left over from the one before would show in the code check.
        CCalcOptionDlg* calculator = CCalcOptionDlg::GetInstance();
        ASSERT_NE(calculator, nullptr) << c.what;
        EXPECT_TRUE(calculator->IsWindowVisible()) << c.what;
        tagOPTION_INPUTS board;
        ASSERT_TRUE(bed.calc.GetContractInputs(*c.contract, board)) << c.what;
        const auto field = [&](UINT id) {
            std::string text;
            calculator->GetDlgItemText(static_cast<int>(id), text);
            // stod throws on a blank or non-numeric field, which fails the test instead of passing
            // as zero.
            return std::stod(text);
        };
        std::string code;
        calculator->GetDlgItemText(IDC_COC_CONTRACT, code);
        EXPECT_EQ(code, c.contract->GetCode()) << c.what;
        EXPECT_EQ(calculator->SendDlgItemMessage(IDC_COC_SIDE, CB_GETCURSEL), board.bPut ? 1 : 0) << c.what;
        EXPECT_EQ(calculator->SendDlgItemMessage(IDC_COC_FORM, CB_GETCURSEL), board.bFutures ? 1 : 0) << c.what;
        EXPECT_DOUBLE_EQ(field(IDC_COC_UNDERLYING), board.fUnderlying) << c.what;
        EXPECT_DOUBLE_EQ(field(IDC_COC_STRIKE), board.fStrike) << c.what;
        EXPECT_DOUBLE_EQ(field(IDC_COC_DAYS), board.nDays) << c.what;
        EXPECT_DOUBLE_EQ(field(IDC_COC_RATE), 1.5) << c.what;
        EXPECT_DOUBLE_EQ(field(IDC_COC_DIVIDEND), 0.5) << c.what;
        EXPECT_DOUBLE_EQ(field(IDC_COC_VOLATILITY), 25) << c.what;
        EXPECT_DOUBLE_EQ(calculator->GetFigures().fValue, bed.Cell(c.contract, OPTION_CELL_VALUE)) << c.what;
    }
    watcher.DestroyWindow();
    CCalcOptionDlg::ReleaseInstance();
}

TEST_F(OptionsViewTest, DigitsAndLettersOpenTheKeyboardWizardForLayouts)
{
    std::vector<std::pair<UINT, int>> asked;
    const KeyboardWizardFn before = SetKeyboardWizard([&](CWnd&, UINT nChar, UINT, UINT, int kinds, BOOL, tagKBD_WIZARD_CHOICE& choice) {
        asked.emplace_back(nChar, kinds);
        choice.nKind = KBD_STK;
        choice.stk = calls[16800];
        return true;
    });
    view->SendMessage(WM_CHAR, '2', 1);
    view->SendMessage(WM_CHAR, 'K', 1);
    view->SendMessage(WM_CHAR, '+', 1);
    // A key typed in a list is addressed to the list's window, so it reaches the view only through
    // PreTranslateMessage. The '+' sent above must leave no entry in the record.
    MSG typedInList{List().GetSafeHwnd(), WM_CHAR, '7', 1, 0, {}};
    EXPECT_TRUE(view->PreTranslateMessage(&typedInList)) << "a key typed into a list is taken";
    SetKeyboardWizard(before);
    EXPECT_EQ(asked, (std::vector<std::pair<UINT, int>>{{'2', 2048}, {'K', 2048}, {'7', 2048}}));
    EXPECT_FALSE(view->IsSelectedContract(*calls[16800])) << "the board takes no security from it";
}

}  // namespace
