// The news window as the program opens it: both views in the news frame on the shared document,
// over a small news folder, driven through the controls' notices, buttons, keys and messages.
#include <gtest/gtest.h>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/AppPaths.h"
#include "app/NewsEntry.h"
#include "app/WindowOpeners.h"
#include "app/WindowRegistry.h"
#include "app/shell/ChildNewsFrame.h"
#include "news/NewsDirView.h"
#include "news/NewsFileList.h"
#include "news/NewsGlobals.h"
#include "news/NewsSearchDlg.h"
#include "news/NewsView.h"
#include "news/tests/NewsTestSupport.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndStyles.h"
#include "res/NewsRes.h"
#include "res/StatusWndRes.h"
#include "settings/pickers/SeleStkDlg.h"
#include "widgets/status/StatusInfoDlg.h"

using namespace newstest;

namespace {

const std::string kToday = "20240315";
const std::string kYesterday = "20240314";
constexpr long long kHour = 60 * 60;

// Pumps several rounds, since handling one event can post another that a single round might leave
// waiting.
void Settle()
{
    for (int i = 0; i < 5; ++i) PumpUiEvents();
}

// The picker's keyboard-wizard choice, as a typed code confirms it.
struct CPickerChoice : CSeleStkDlg {
    static void Take(CDialog& shown, const StkHandle& stk)
    {
        // A protected member may be named only through the derived struct, yet the pointer has the
        // type of the base class. The call can therefore be made on the real dialog, which is no
        // CPickerChoice.
        void (CSeleStkDlg::*take)(const tagKBD_WIZARD_CHOICE&) = &CPickerChoice::TakeWizardChoice;
        tagKBD_WIZARD_CHOICE choice;
        choice.nKind = KBD_STK;
        choice.stk = stk;
        (static_cast<CSeleStkDlg&>(shown).*take)(choice);
    }
};

// Declared ahead because the opener keeps a reference to the fixture while the fixture's body
// comes later. For the same reason OpenNewsWindow is defined after the fixture.
class NewsWindowTest;

// The shell's opener of the news window, as the document windows make it.
class CNewsOpener : public CWindowOpeners {
public:
    // Installs its own address, so it must not be copied. The destructor installs null instead of
    // an earlier opener, so only one may be alive at a time.
    explicit CNewsOpener(NewsWindowTest& test) : m_test(test) { Install(this); }
    ~CNewsOpener() override { Install(nullptr); }
    CNewsOpener(const CNewsOpener&) = delete;
    CNewsOpener& operator=(const CNewsOpener&) = delete;

    CWnd* OpenNewsWindow() override;
    CWnd* OpenChartWindow(tagCHART_REQUEST) override { return nullptr; }
    CWnd* OpenChartWithIndicator(CFormula*, bool) override { return nullptr; }
    CWnd* OpenQuoteList() override { return nullptr; }
    void ActivateQuoteList() override {}
    CWnd* OpenF10Window(const StkHandle&, CStkBlock*, const StkArray*) override { return nullptr; }
    CWnd* OpenOptionsWindow(const StkHandle&, bool) override { return nullptr; }
    CView* FindQuoteListView() const override { return nullptr; }
    BOOL LoadLayoutFile(const std::string&, bool) override { return FALSE; }
    void BroadcastStockSync(const StkHandle&) override {}
    void BroadcastReload(bool, const StkHandle&) override {}
    void BroadcastListReload() override {}

    // Counts requests, including those answered with a window that is already open.
    int m_nOpened = 0;

private:
    NewsWindowTest& m_test;
};

// Gives every test the same small news folder and a main window, and leaves opening the news
// window to the test, so that files can be changed first. The members' order matters: clock,
// options, message sink and folder are made before the application, document and status window,
// and outlive them because members are destroyed in reverse.
class NewsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        paths->NewsDir = root.Root();
        // Yesterday: one broker file. Today: two broker files an hour apart and one exchange file.
        root.Text(kYesterday + "/券商/old.txt", "昨天的公告");
        root.Text(kToday + "/券商/early.txt", "早上的公告", kNow - kHour);
        root.Text(kToday + "/券商/late.txt", "下午的公告");
        root.Text(kToday + "/上交所/sh.txt", "交易所公告");
        main = new CMDIFrameWnd;
        // A failed assertion here skips the test body, but TearDown still runs, so it has to cope
        // with a half-made fixture.
        ASSERT_TRUE(main->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 700)));
        app.m_pMainWnd = main;
        main->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The hook goes first: the tests' lambdas capture locals by reference, and those locals
        // are gone by now.
        CDialog::SetModalHook({});
        // The pending source is shared by the whole program and would otherwise steer the window
        // of the next test.
        SetPendingNewsSource(0);
        // The status window may never have been created. It is destroyed and taken out of the
        // program's slot while the member still exists.
        if (status.GetSafeHwnd()) status.DestroyWindow();
        CProgramObject<CStatusInfoDlg>::Remove(&status);
        // Cleared before the window is destroyed, so that the application does not point at a
        // window that is going away.
        app.m_pMainWnd = nullptr;
        if (main) main->DestroyWindow();
        // Lets whatever the destruction posted run while the fixture's members are still there.
        Settle();
    }

public:
    // Opens the window the way the framework does: the context names the view class and the
    // document, creating the frame builds the views, and the initial update lets them fill
    // themselves. Returns null when the frame cannot be created. It is public because the opener
    // calls it too.
    CWnd* Open()
    {
        CCreateContext context;
        context.m_pNewViewClass = CWindowRegistry::FindView(EViewSlot::news);
        context.m_pCurrentDoc = &doc;
        frame = new CChildNewsFrame;
        if (!frame->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 600), main,
                           &context))
            return nullptr;
        frame->InitialUpdateFrame(&doc, TRUE);
        Settle();
        return frame;
    }

protected:
    // Dir and Text dereference the current view without a check, so they may be used only between
    // opening the window and closing it. A test that closes the window must ask Get itself.
    CNewsDirView& Dir() { return *CNewsDirView::Get(); }
    CNewsView& Text() { return *CNewsView::Get(); }
    std::string Shown() { return Text().GetRichEditCtrl().GetWindowText(); }
    std::string SelectedTreeText() { return Dir().GetTree().GetItemText(Dir().GetTree().GetSelectedItem()); }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        // Column 1 holds the file name; column 0 holds the time.
        for (int i = 0; i < Dir().GetList().GetItemCount(); ++i) names.push_back(Dir().GetList().GetItemText(i, 1));
        return names;
    }
    // A null parent stands for the top level and gives the days. As Day returns null for a name it
    // does not find, asking for the children of an absent day lists the days instead.
    std::vector<std::string> Children(HTREEITEM parent)
    {
        std::vector<std::string> texts;
        CTreeCtrl& tree = Dir().GetTree();
        for (HTREEITEM i = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); i; i = tree.GetNextSiblingItem(i))
            texts.push_back(tree.GetItemText(i));
        return texts;
    }
    HTREEITEM Day(const std::string& text)
    {
        CTreeCtrl& tree = Dir().GetTree();
        for (HTREEITEM i = tree.GetRootItem(); i; i = tree.GetNextSiblingItem(i))
            if (tree.GetItemText(i) == text) return i;
        return nullptr;
    }
    void ClickRow(int row)
    {
        // Row -1 addresses all rows. Clearing them first leaves a single selected row, as a plain
        // click does; without it the new row would join the old selection.
        Dir().GetList().SetItemState(-1, 0, LVIS_SELECTED);
        Dir().GetList().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    void Press(int id) { Dir().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    bool ContinueEnabled() { return Dir().GetDlgItem(IDC_NEWS_CONTINUE)->IsWindowEnabled() != FALSE; }
    LRESULT Arrive(WPARAM kind, const std::string& path)
    {
        // The message carries a bare pointer to the caller's string. That works because
        // SendMessage returns only after the handler is done, so the string outlives its use.
        return Dir().SendMessage(WM_STK_RELOAD, kind, reinterpret_cast<LPARAM>(path.c_str()));
    }
    // A key as the message loop offers it, from the window with the focus.
    void Key(CWnd& from, UINT vk)
    {
        MSG msg{from.GetSafeHwnd(), WM_KEYDOWN, vk, 1, 0, POINT{0, 0}};
        // The windows from the focus up to the main window may take the key first, and only a key
        // none of them takes reaches the control. Escape can destroy the control on the way, so it
        // is not touched again once the key was taken.
        if (!CWnd::WalkPreTranslateTree(main->GetSafeHwnd(), &msg)) from.SendMessage(WM_KEYDOWN, vk, 1);
        Settle();
    }
    std::string Caption() { return frame->GetWindowText(); }

    CFixedClock clock{kNow};
    // Zero days kept means that opening the window expires nothing, so yesterday's folder stays.
    CNewsOptions options{0};
    CPumpHookSink sink;
    CNewsRoot root;
    CInstalledObject<CAppPaths> paths;
    CWinApp app{"lwnews"};
    CStkDoc doc;
    CMDIFrameWnd* main = nullptr;
    CChildNewsFrame* frame = nullptr;
    // Constructed without a window; the tests that need it put it in the program's slot
    // themselves.
    CStatusInfoDlg status{nullptr};
};

// Returns the open frame if there is one and creates a frame only otherwise, so that repeated
// requests act on the same window.
CWnd* CNewsOpener::OpenNewsWindow()
{
    ++m_nOpened;
    if (CChildNewsFrame* open = CChildNewsFrame::Instance()) return open;
    return m_test.Open();
}

}  // namespace

TEST_F(NewsWindowTest, OpeningShowsTheNewestDaysFirstSourceAndItsNewestFile)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Children(nullptr), (std::vector<std::string>{kYesterday, kToday}));
    EXPECT_EQ(Children(Day(kToday)), (std::vector<std::string>{"上交所", "券商"}));
    EXPECT_NE(Dir().GetTree().GetItemState(Day(kToday), TVIS_EXPANDED) & TVIS_EXPANDED, 0U);
    EXPECT_EQ(SelectedTreeText(), "上交所");
    // The current folder is the day, although the selected item is the source below it.
    EXPECT_EQ(GetCurrentNewsFolder(), root.Root() + kToday);

    // The first source in the tree's order; its only file shows.
    EXPECT_EQ(Names(), std::vector<std::string>{"sh.txt"});
    EXPECT_EQ(Shown(), "交易所公告");
    EXPECT_EQ(Caption(), "公告新聞-" + root.Disk(kToday + "/上交所/sh.txt"));

    // The brokers' folder: newest first, with the times as the list shows them.
    Dir().GetTree().SelectItem(Dir().GetTree().GetNextSiblingItem(Dir().GetTree().GetChildItem(Day(kToday))));
    // The row order comes from the files' write times: early.txt was written an hour before
    // late.txt. By name it would come first.
    EXPECT_EQ(Names(), (std::vector<std::string>{"late.txt", "early.txt"}));
    EXPECT_EQ(Dir().GetList().GetItemText(0, 0), "24/03/15 10:00");
    EXPECT_EQ(Dir().GetList().GetItemText(1, 0), "24/03/15 09:00");
    // Selecting a folder also selects its top row, and that is what loads the text.
    EXPECT_EQ(Dir().GetList().GetNextItem(-1, LVNI_SELECTED), 0);
    EXPECT_EQ(Shown(), "下午的公告");
}

TEST_F(NewsWindowTest, ArrivalsForANewDayAddTheDayAndSourceAndOtherKindsAreIgnored)
{
    // Removed before opening, so the window starts with yesterday only and the arrivals have to
    // add today.
    std::filesystem::remove_all(root.Disk(kToday));
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Children(nullptr), std::vector<std::string>{kYesterday});

    // Kind 5 is answered with 0 and changes nothing; the arrivals below use kind 6 and are
    // answered with 1.
    EXPECT_EQ(Arrive(5, "券商\\x.txt"), 0);
    EXPECT_EQ(Children(nullptr), std::vector<std::string>{kYesterday});

    EXPECT_EQ(Arrive(6, "券商\\x.txt"), 1);
    // The test writes no file for these arrivals: the day comes from the clock and the source from
    // the path in the message.
    EXPECT_EQ(Children(nullptr), (std::vector<std::string>{kYesterday, kToday}));
    EXPECT_EQ(Children(Day(kToday)), std::vector<std::string>{"券商"});
    EXPECT_EQ(Arrive(6, "券商\\y.txt"), 1);
    EXPECT_EQ(Arrive(6, "上交所\\z.txt"), 1);
    // The second file of a known source adds no second item, and the source that arrived last is
    // put in its sorted place before the first.
    EXPECT_EQ(Children(Day(kToday)), (std::vector<std::string>{"上交所", "券商"}));

    // A name that would leave the day folder adds nothing.
    EXPECT_EQ(Arrive(6, "..\\..\\etc\\passwd"), 1);
    // The answer above is 1 even for a refused path, so it cannot be used to tell whether
    // something was added.
    EXPECT_EQ(Children(Day(kToday)), (std::vector<std::string>{"上交所", "券商"}));
}

TEST_F(NewsWindowTest, ARowClickedShowsItsFileAndAnUnreadableOneEmptiesTheText)
{
    ASSERT_NE(Open(), nullptr);
    // Opening a file by folder and name fills the list with that folder, newest first: late.txt is
    // row 0 and early.txt is row 1.
    ASSERT_TRUE(Dir().OpenFile(root.Root() + kToday + "\\券商", "late.txt"));
    ASSERT_EQ(Shown(), "下午的公告");

    ClickRow(1);
    EXPECT_EQ(Shown(), "早上的公告");
    EXPECT_EQ(Caption(), "公告新聞-" + root.Disk(kToday + "/券商/early.txt"));

    // The file vanishes behind the window's back. Its row is still listed, so the click reaches a
    // file that can no longer be read.
    std::filesystem::remove(root.Disk(kToday + "/券商/late.txt"));
    ClickRow(0);
    EXPECT_EQ(Shown(), "");
}

TEST_F(NewsWindowTest, SearchWalksTheHitsThenTheFilesThenEnds)
{
    CProgramObject<CStatusInfoDlg>::Install(&status);
    const StkHandle stk = std::make_shared<CStk>();
    stk->SetCode("2330");
    stk->SetName("台積電");
    // The files are written with the very string that picking the stock puts into the search box,
    // so the search must hit them.
    const std::string text = CNewsSearchDlg::StockSearchText("台積電", "2330");
    root.Text(kToday + "/券商/late.txt", "一 " + text + " 二 " + text);
    root.Text(kToday + "/券商/early.txt", "三 " + text, kNow - kHour);
    ASSERT_NE(Open(), nullptr);
    // The search starts at the selected folder, so this choice leaves yesterday's file out of the
    // count.
    Dir().OpenFile(root.Root() + kToday + "\\上交所", "sh.txt");

    std::string typed;
    // One hook plays the user in both dialogs. Pressing the pick button inside the search dialog
    // opens the picker, which enters this hook a second time; that inner call only chooses the
    // stock and returns, and the outer one goes on to read the box and confirm.
    CDialog::SetModalHook([&](CDialog& shown) {
        if (dynamic_cast<CSeleStkDlg*>(&shown)) {
            CPickerChoice::Take(shown, stk);
            return;
        }
        shown.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NEWS_PICK_STOCK, BN_CLICKED), 0);
        shown.GetDlgItemText(IDC_NEWS_SEARCH_TEXT, typed);
        shown.SendMessage(WM_COMMAND, IDOK, 0);
    });
    Press(IDC_NEWS_SEARCH);
    EXPECT_EQ(typed, text);

    // From 上交所 on: both broker files hit, in the folder's name order; the first opens at its hit.
    EXPECT_EQ(status.GetCurrentPage(), CStatusInfoDlg::kSearchPage);
    // Two files hit out of three searched: sh.txt, early.txt and late.txt.
    EXPECT_EQ(status.GetWindowText(), "尋找結果:(2/3)");
    EXPECT_EQ(status.GetDlgItem(IDC_STATUS_LIST) ? static_cast<CListCtrl*>(status.GetDlgItem(IDC_STATUS_LIST))->GetItemText(1, 0) : "",
              kToday + "\\券商\\late.txt");
    EXPECT_EQ(Caption(), "公告新聞-" + root.Disk(kToday + "/券商/early.txt"));
    EXPECT_EQ(Text().GetRichEditCtrl().GetSelText(), text);
    EXPECT_TRUE(ContinueEnabled());

    // The file early.txt holds a single hit, already selected, so continuing moves on to the next
    // file.
    Press(IDC_NEWS_CONTINUE);
    EXPECT_EQ(Caption(), "公告新聞-" + root.Disk(kToday + "/券商/late.txt"));
    LONG start = 0, end = 0;
    Text().GetRichEditCtrl().GetSel(start, end);
    // The first hit in late.txt follows one character and a blank, hence 2.
    EXPECT_EQ(start, 2);
    Press(IDC_NEWS_CONTINUE);
    Text().GetRichEditCtrl().GetSel(start, end);
    // The stretch from one hit to the next is 12 units: 3 for the name, 2 blanks, 4 digits, and 3
    // for the character between blanks. The second hit therefore starts at 14, in the same file.
    EXPECT_EQ(start, 2 + static_cast<LONG>(std::u16string(u"台積電  2330 二 ").size()));
    EXPECT_EQ(Text().GetRichEditCtrl().GetSelText(), text);

    Press(IDC_NEWS_CONTINUE);
    // With no hit left, continuing reports the end and switches its own button off.
    EXPECT_EQ(sink.LastMessage(), "尋找完畢");
    EXPECT_FALSE(ContinueEnabled());
}

TEST_F(NewsWindowTest, RemovingAsksFirstAndTakesOnlyTheSelectedFiles)
{
    ASSERT_NE(Open(), nullptr);
    Dir().OpenFile(root.Root() + kToday + "\\券商", "late.txt");
    // Taken before the removal, to show later that the emptied folder keeps its item in the tree.
    const UINT items = Dir().GetTree().GetCount();
    // Opening late.txt has already selected row 0. This adds row 1 without clearing, which makes
    // two selected files.
    Dir().GetList().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    ASSERT_EQ(Dir().GetList().GetSelectedCount(), 2U);

    // With No as the answer, both the rows and the files must stay.
    sink.SetMessageBoxAnswer(IDNO);
    Press(IDC_NEWS_REMOVE);
    EXPECT_EQ(sink.LastMessage(), "是否確認移除選中的檔案?");
    EXPECT_EQ(Names(), (std::vector<std::string>{"late.txt", "early.txt"}));
    EXPECT_TRUE(root.Exists(kToday + "/券商/late.txt"));
    EXPECT_TRUE(root.Exists(kToday + "/券商/early.txt"));

    sink.SetMessageBoxAnswer(IDYES);
    // The same removal, started this time by the command instead of the button.
    Dir().SendMessage(WM_COMMAND, ID_NEWS_REMOVE_FILES, 0);
    EXPECT_TRUE(Names().empty());
    EXPECT_FALSE(root.Exists(kToday + "/券商/late.txt"));
    EXPECT_FALSE(root.Exists(kToday + "/券商/early.txt"));
    EXPECT_TRUE(root.Exists(kToday + "/上交所/sh.txt"));
    EXPECT_TRUE(root.Exists(kYesterday + "/券商/old.txt"));
    EXPECT_EQ(Dir().GetTree().GetCount(), items);
}

TEST_F(NewsWindowTest, NarrowFolderViewsShowOnlyTheList)
{
    ASSERT_NE(Open(), nullptr);
    struct {
        int width;
        bool wide;
    } const cases[] = {{501, true}, {500, false}, {800, true}, {200, false}};
    // The widths 501 and 500 sit on either side of the limit. The later ones switch back to wide
    // and to narrow again, so controls that were hidden must also return.
    for (const auto& c : cases) {
        Dir().MoveWindow(0, 0, c.width, 150);
        Settle();
        CRect list, tree;
        Dir().GetList().GetWindowRect(&list);
        Dir().GetTree().GetWindowRect(&tree);
        // Window rectangles are in screen coordinates; they are converted so that they can be
        // compared with the view's own width and height.
        Dir().ScreenToClient(&list);
        Dir().ScreenToClient(&tree);
        for (const int id : {IDC_NEWS_PRINT, IDC_NEWS_SEARCH, IDC_NEWS_CONTINUE, IDC_NEWS_REMOVE, IDC_NEWS_TREE})
            EXPECT_EQ(Dir().GetDlgItem(id)->IsWindowVisible() != FALSE, c.wide) << c.width << " " << id;
        // In the wide layout the list starts 2 pixels right of the tree, in the narrow one it
        // takes the tree's place from pixel 1. On the right it leaves 1 pixel in both.
        EXPECT_EQ(list.left, c.wide ? tree.right + 2 : 1) << c.width;
        EXPECT_EQ(list.right, c.width - 1) << c.width;
        EXPECT_EQ(list.bottom, 150) << c.width;
        if (c.wide) {
            EXPECT_EQ(tree.bottom, 150) << c.width;
        }
        // The name column follows the list's width, less a fixed spare, so it has to be set again
        // at each resize.
        EXPECT_EQ(Dir().GetList().GetColumnWidth(1), list.Width() - CNewsDirView::kNameColumnSpare) << c.width;
    }
}

TEST_F(NewsWindowTest, PageKeysInTheTreePageTheTextAndEscapeClosesTheWindow)
{
    std::string lines;
    // Three hundred lines are far more than the view can show, so there is something to scroll.
    for (int i = 0; i < 300; ++i) lines += "第" + std::to_string(i) + "行\n";
    root.Text(kToday + "/上交所/sh.txt", lines);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Text().GetRichEditCtrl().GetFirstVisibleLine(), 0);

    // Page Down is pressed with the tree as its source, yet it is the text that must move.
    Key(Dir().GetTree(), VK_NEXT);
    EXPECT_GT(Text().GetRichEditCtrl().GetFirstVisibleLine(), 0);
    EXPECT_NE(CChildNewsFrame::Instance(), nullptr);

    Key(Dir().GetList(), VK_ESCAPE);
    EXPECT_EQ(CChildNewsFrame::Instance(), nullptr);
    // Closing the frame also clears the current folder view, so later callers find null and no
    // stale pointer.
    EXPECT_EQ(CNewsDirView::Get(), nullptr);
}

TEST_F(NewsWindowTest, TheCommandTheTickerAndTheStatusWindowOpenTheWindow)
{
    // A local of the test, so it uninstalls itself before TearDown destroys the main window.
    CNewsOpener opener(*this);
    CProgramObject<CStatusInfoDlg>::Install(&status);
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindRunnableCommand(ID_NEWS_WINDOW);
    ASSERT_NE(command, nullptr);
    command->run(*main);
    ASSERT_NE(CChildNewsFrame::Instance(), nullptr);
    EXPECT_EQ(Shown(), "交易所公告");

    // Open already, the command applies the keyboard wizard's pending source.
    SetPendingNewsSource(kBrokerNewsSource);
    // The second run finds the window open. It selects the pending source and sets it back to 0,
    // so that the choice is used once.
    command->run(*main);
    EXPECT_EQ(SelectedTreeText(), "券商");
    EXPECT_EQ(GetPendingNewsSource(), 0);
    EXPECT_EQ(Shown(), "下午的公告");

    // The ticker's headline: the window shows that folder and file.
    EXPECT_TRUE(ShowNewsItem(root.Root() + kToday + "\\券商", "early.txt"));
    // Two commands and one headline make three requests; only the first created a window.
    EXPECT_EQ(opener.m_nOpened, 3);
    EXPECT_EQ(Shown(), "早上的公告");
    EXPECT_EQ(Dir().GetList().GetNextItem(-1, LVNI_SELECTED), 1);

    // A headline's name that would leave the news folder opens nothing.
    EXPECT_TRUE(ShowNewsItem(root.Root() + kToday + "\\券商", "..\\..\\" + kYesterday + "\\券商\\old.txt"));
    // The call above returns true although no file was opened, so its result does not tell whether
    // the headline was found. The text shown before stays.
    EXPECT_EQ(Shown(), "早上的公告");

    // A result double-clicked on the status window's search page.
    root.Text(kYesterday + "/券商/old.txt", "關鍵字");
    root.Text(kToday + "/上交所/sh.txt", "關鍵字");
    // Selecting the earlier day makes the search begin there, so all four files are counted:
    // old.txt, sh.txt, early.txt and late.txt.
    Dir().GetTree().SelectItem(Day(kYesterday));
    CDialog::SetModalHook([](CDialog& shown) {
        shown.SetDlgItemText(IDC_NEWS_SEARCH_TEXT, "關鍵字");
        shown.SendMessage(WM_COMMAND, IDOK, 0);
    });
    Press(IDC_NEWS_SEARCH);
    ASSERT_EQ(status.GetWindowText(), "尋找結果:(2/4)");
    CListCtrl& results = *static_cast<CListCtrl*>(status.GetDlgItem(IDC_STATUS_LIST));
    results.SetItemState(-1, 0, LVIS_SELECTED);
    // Row 1 is the second hit, the file of today; row 0 is yesterday's.
    results.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The double-click notice is built by hand and sent to the status window as the list would
    // send it. The row it acts on is the one selected just before.
    NMHDR hdr{results.GetSafeHwnd(), UINT_PTR(IDC_STATUS_LIST), NM_DBLCLK};
    status.SendMessage(WM_NOTIFY, IDC_STATUS_LIST, reinterpret_cast<LPARAM>(&hdr));
    EXPECT_EQ(Caption(), "公告新聞-" + root.Disk(kToday + "/上交所/sh.txt"));
}

TEST_F(NewsWindowTest, TheTextMarksTheFirstOccurrenceOfEachLongEnoughSecurityName)
{
    CStkData store;
    CStkMarket* market = store.AddMarket(std::make_unique<CStkMarket>(store));
    // The table sits on the limit: 鴻海 takes exactly four bytes in code page 950 and is marked, AB
    // takes two and is not. 台泥 occurs in none of the texts.
    for (const auto& [code, name] : std::vector<std::pair<std::string, std::string>>{
             {"2330", "台積電"}, {"2317", "鴻海"}, {"9999", "AB"}, {"1101", "台泥"}}) {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(code);
        stk->SetName(name);
        market->GetStks().push_back(stk);
    }
    struct {
        std::string text;
        // Each pair is a start and an exclusive end. In the first text two characters come before
        // 台積電, giving 2 to 5; one more follows, then 鴻海 at 6 to 8. The second 台積電, at 9, stays
        // unmarked.
        std::vector<std::pair<long, long>> marks;  // UTF-16 units of the edit
    } const cases[] = {
        {"今日台積電與鴻海，台積電再漲 AB", {{2, 5}, {6, 8}}},
        {"AB AB AB AB AB", {}},            // a name of fewer than four bytes is never marked
        {"台積電", {}},                    // too short a text to mark
        {std::string(10241, 'x') + "台積電", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        root.Text(kToday + "/上交所/sh.txt", c.text);
        // The first case opens the window; the others reuse it.
        if (!CNewsView::Get()) {
            ASSERT_NE(Open(), nullptr);
        }
        // Going to another file and back makes the view load sh.txt again, now with this case's
        // text.
        Dir().OpenFile(root.Root() + kToday + "\\券商", "late.txt");
        Dir().OpenFile(root.Root() + kToday + "\\上交所", "sh.txt");
        std::vector<std::pair<long, long>> marks;
        // A hot range stores its last unit inclusively, so 1 is added to compare it with the
        // exclusive ends above.
        for (const tagHOTPOSSTK& hot : Text().GetHotRanges()) marks.emplace_back(hot.nFirst, hot.nLast + 1);
        EXPECT_EQ(marks, c.marks);
        for (const auto& [start, end] : c.marks) {
            // The format is read from the selection, so each expected range is selected first.
            // This proves that the underline is really in the edit, beyond the list of ranges.
            Text().GetRichEditCtrl().SetSel(start, end);
            CHARFORMAT cf{};
            cf.cbSize = sizeof cf;
            Text().GetRichEditCtrl().GetSelectionCharFormat(cf);
            EXPECT_NE(cf.dwEffects & CFE_UNDERLINE, 0U);
        }
    }
}

TEST_F(NewsWindowTest, ThePrintButtonPrintsTheTextShown)
{
    ASSERT_NE(Open(), nullptr);
    bool asked = false;
    CDialog::SetModalHook([&](CDialog& shown) {
        asked = dynamic_cast<CFileDialog*>(&shown) != nullptr;
        // Cancelling ends the dialog, so the press can return and no file is written.
        shown.EndDialog(IDCANCEL);
    });
    Press(IDC_NEWS_PRINT);
    Settle();
    // The text view's printing asks where the PDF goes.
    EXPECT_TRUE(asked);
}
