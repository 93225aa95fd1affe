// The company text window as the program opens it: both views in the company text frame on
// the shared document, given a browse list and a security as the shell's opener gives them,
// then driven through its buttons, tabs, keys and messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "app/AppMessages.h"
#include "app/AppPaths.h"
#include "app/LayoutItem.h"
#include "app/WindowRegistry.h"
#include "app/shell/ChildStkTxtFrame.h"
#include "app/tests/FakeWindowOpeners.h"
#include "foundation/ProgramObject.h"
#include "foundation/WholeFile.h"
#include "news/FinanceText.h"
#include "news/StkTxtTabView.h"
#include "news/StkTxtView.h"
#include "news/tests/NewsTestSupport.h"
#include "platform/base/CodePage.h"
#include "platform/sys/Shell.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndStyles.h"
#include "res/NewsRes.h"
#include "res/SettingsDialogRes.h"
#include "settings/SystemOptions.h"
#include "widgets/ChartLook.h"

using namespace newstest;

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i) PumpUiEvents();
}

// The profile of every security, "【北京海融資訊】" and its name, counting its builds.
class CCountingProfile {
public:
    CCountingProfile()
        : m_previous(CStkTxtView::SetProfileBuilder([this](const StkHandle& stk, std::string& text) {
              ++m_nBuilds;
              text = "【北京海融資訊】" + stk->GetName() + "\r\n一、重要數據一覽\r\n";
              return TRUE;
          }))
    {
    }
    ~CCountingProfile() { CStkTxtView::SetProfileBuilder(m_previous); }
    CCountingProfile(const CCountingProfile&) = delete;
    CCountingProfile& operator=(const CCountingProfile&) = delete;

    int Builds() const { return m_nBuilds; }

private:
    CStkTxtView::ProfileBuilder m_previous;
    int m_nBuilds = 0;
};

// The keyboard wizard: it takes every character and, when told, chooses a security.
class CFakeWizard {
public:
    CFakeWizard()
        : m_previous(SetKeyboardWizard([this](CWnd&, UINT nChar, UINT, UINT, int, BOOL, tagKBD_WIZARD_CHOICE& choice) {
              typed += static_cast<char>(nChar);
              if (chosen) {
                  choice.nKind = KBD_STK;
                  choice.stk = chosen;
              }
              return true;
          }))
    {
    }
    ~CFakeWizard() { SetKeyboardWizard(m_previous); }
    CFakeWizard(const CFakeWizard&) = delete;
    CFakeWizard& operator=(const CFakeWizard&) = delete;

    std::string typed;
    StkHandle chosen;

private:
    KeyboardWizardFn m_previous;
};

class StkTxtWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        paths->SystemDir = install.Path() + "\\System\\";
        CStkMarket& tw = store.Market("TW");
        for (const auto& [code, name] : {std::pair{"2330", "台積電"}, {"2317", "鴻海"}, {"2454", "聯發科"}})
            block.AddStk(store->AddStk(&tw, code, name, ""), true);
        // Another category of the same market.
        for (const auto& [code, name] : {std::pair{"1101", "台泥"}, {"1102", "亞泥"}})
            store->AddStk(&tw, code, name, "")->SetCategoryKey(7);
        main = new CMDIFrameWnd;
        ASSERT_TRUE(main->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 700)));
        app.m_pMainWnd = main;
        main->ShowWindow(SW_SHOW);
        ASSERT_TRUE(Open());
    }
    void TearDown() override
    {
        CShell::SetOpener(nullptr);
        CDialog::SetModalHook({});
        app.m_pMainWnd = nullptr;
        if (main) main->DestroyWindow();
        Settle();
    }

    bool Open()
    {
        CCreateContext context;
        context.m_pNewViewClass = CWindowRegistry::FindView(EViewSlot::stkTxt);
        context.m_pCurrentDoc = &doc;
        frame = new CChildStkTxtFrame;
        if (!frame->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 600), main,
                           &context))
            return false;
        frame->InitialUpdateFrame(&doc, TRUE);
        Settle();
        return CStkTxtView::Get() && CStkTxtTabView::Get();
    }
    StkHandle Stk(const std::string& code) { return store->FindStkById("TW" + code); }
    // As the shell's opener does it: the list, then the security by a posted message.
    void ShowFrom(CStkBlock* source, const std::string& code)
    {
        Text().SetBlock(source, nullptr);
        Post(WM_SYNC_STOCK, Stk(code));
    }
    void Post(UINT message, const StkHandle& stk)
    {
        PostStkMessage(Text().GetSafeHwnd(), message, 0, stk);
        Settle();
    }
    void Press(int id)
    {
        Tabs().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        Settle();
    }
    // A key as the message loop offers it, from the window with the focus.
    bool Key(CWnd& from, UINT message, UINT code)
    {
        MSG msg{from.GetSafeHwnd(), message, code, 1, 0, POINT{0, 0}};
        const BOOL taken = CWnd::WalkPreTranslateTree(main->GetSafeHwnd(), &msg);
        Settle();
        return taken != FALSE;
    }
    std::string ShownName() { return Text().GetCurrentStock() ? Text().GetCurrentStock()->GetName() : std::string(); }
    // The edit gives its lines back ended by CR LF.
    std::string Shown() { return Text().GetRichEditCtrl().GetWindowText(); }
    std::string Caption() { return frame->GetWindowText(); }
    std::vector<std::string> BrowseCodes()
    {
        std::vector<std::string> codes;
        for (const StkHandle& stk : Text().GetBrowseList()) codes.push_back(stk->GetCode());
        return codes;
    }
    COLORREF TextColour()
    {
        CRichEditCtrl& edit = Text().GetRichEditCtrl();
        edit.SetSel(0, 1);
        CHARFORMAT cf{};
        cf.cbSize = sizeof cf;
        edit.GetSelectionCharFormat(cf);
        return cf.crTextColor;
    }
    CStkTxtView& Text() { return *CStkTxtView::Get(); }
    CStkTxtTabView& Tabs() { return *CStkTxtTabView::Get(); }

    CPumpHookSink sink;
    CTempInstall install;
    CTestStore store{install};
    CInstalledObject<CAppPaths> paths;
    CFakeWindowOpeners openers;
    CCountingProfile profile;
    CWinApp app{"lwnews"};
    CStkBlock block{"半導體", 0};
    CStkDoc doc;
    CMDIFrameWnd* main = nullptr;
    CChildStkTxtFrame* frame = nullptr;
};

TEST_F(StkTxtWindowTest, TheTextFillsTheFrameBelowTheStrip)
{
    frame->MoveWindow(0, 0, 800, 500);
    Settle();
    CRect strip, text, frameClient;
    Tabs().GetClientRect(&strip);
    Text().GetClientRect(&text);
    frame->GetClientRect(&frameClient);
    EXPECT_EQ(strip.Height(), CChildStkTxtFrame::kTabHeight);
    EXPECT_GT(text.Height(), frameClient.Height() - 2 * CChildStkTxtFrame::kTabHeight);
    EXPECT_GT(text.Width(), 700);
    // The buttons sit in the strip.
    CRect next;
    Tabs().GetNextButton().GetWindowRect(&next);
    Tabs().ScreenToClient(&next);
    EXPECT_LE(next.bottom, strip.bottom);
    EXPECT_LT(next.right, strip.right);
}

TEST_F(StkTxtWindowTest, TheArrowsStepThroughTheListWrappingAtBothEnds)
{
    ShowFrom(&block, "2454");
    struct Step {
        int button;
        const char* shown;
        const char* previous;
        const char* next;
    };
    const Step steps[] = {
        {IDC_STKTXT_NEXT, "台積電", "<<聯發科", "鴻海>>"},
        {IDC_STKTXT_PREVIOUS, "聯發科", "<<鴻海", "台積電>>"},
        {IDC_STKTXT_PREVIOUS, "鴻海", "<<台積電", "聯發科>>"},
        {IDC_STKTXT_PREVIOUS, "台積電", "<<聯發科", "鴻海>>"},
        {IDC_STKTXT_PREVIOUS, "聯發科", "<<鴻海", "台積電>>"},
    };
    for (const Step& step : steps) {
        Press(step.button);
        EXPECT_EQ(ShownName(), step.shown);
        EXPECT_EQ(Tabs().GetNameButton().GetWindowText(), step.shown);
        EXPECT_EQ(Tabs().GetPreviousButton().GetWindowText(), step.previous);
        EXPECT_EQ(Tabs().GetNextButton().GetWindowText(), step.next);
        EXPECT_EQ(Caption(), std::string("基本資料-") + step.shown);
    }
}

TEST_F(StkTxtWindowTest, AnEmptyListLeavesTheArrowsBareAndStepsNowhere)
{
    CStkBlock empty{"空", 0};
    Text().SetBlock(&empty, nullptr);
    EXPECT_EQ(Tabs().GetPreviousButton().GetWindowText(), "<<");
    EXPECT_EQ(Tabs().GetNextButton().GetWindowText(), ">>");
    Press(IDC_STKTXT_NEXT);
    EXPECT_FALSE(Text().GetCurrentStock());
    EXPECT_EQ(profile.Builds(), 0);
}

TEST_F(StkTxtWindowTest, ASecurityOutsideTheListBringsItsCategoryAsTheList)
{
    ShowFrom(&block, "2330");
    Post(WM_SYNC_STOCK, Stk("1101"));
    EXPECT_EQ(ShownName(), "台泥");
    EXPECT_EQ(BrowseCodes(), (std::vector<std::string>{"1101", "1102"}));
    Press(IDC_STKTXT_NEXT);
    EXPECT_EQ(ShownName(), "亞泥");
    // One of the list is shown within it.
    Post(WM_SYNC_STOCK, Stk("1101"));
    EXPECT_EQ(Text().GetCurIndex(), 0);
}

TEST_F(StkTxtWindowTest, TheWindowsOwnBroadcastComingBackIsNotShownAgain)
{
    ShowFrom(&block, "2330");
    ASSERT_EQ(openers.synced, StkArray{Stk("2330")});
    const int built = profile.Builds();
    Post(WM_SYNC_STOCK, Stk("2330"));  // the echo
    EXPECT_EQ(profile.Builds(), built);
    // The echo cleared the mark: the next security is broadcast again.
    Post(WM_SYNC_STOCK, Stk("2317"));
    EXPECT_EQ(openers.synced, (StkArray{Stk("2330"), Stk("2317")}));
    EXPECT_GT(profile.Builds(), built);
}

TEST_F(StkTxtWindowTest, WithoutAnEchoNoFurtherBroadcastGoesUntilASyncArrives)
{
    ShowFrom(&block, "2330");
    Press(IDC_STKTXT_NEXT);
    Press(IDC_STKTXT_NEXT);
    EXPECT_EQ(openers.synced.size(), 1u);
    Post(WM_SYNC_STOCK, Stk("2330"));
    EXPECT_EQ(ShownName(), "台積電");
    EXPECT_EQ(openers.synced.size(), 2u);
}

TEST_F(StkTxtWindowTest, NewCompanyDataRebuildsThePageOnlyForTheSecurityShown)
{
    ShowFrom(&block, "2330");
    const int built = profile.Builds();
    Post(WM_STK_DATA_CHANGED, Stk("2317"));
    EXPECT_EQ(profile.Builds(), built);
    Post(WM_STK_DATA_CHANGED, Stk("2330"));
    EXPECT_EQ(profile.Builds(), built + 1);
}

TEST_F(StkTxtWindowTest, KeysOfTheTabStripGoToTheTextViewOrToTheFrame)
{
    CFakeWizard wizard;
    struct Case {
        UINT key;
        bool passed;
        const char* typed;
    };
    const Case cases[] = {
        {'2', true, "2"},  {'A', true, "a"},          {VK_NUMPAD3, true, "3"},       {VK_F5, false, ""},
        {VK_ADD, false, ""}, {VK_NEXT, true, ""},     {VK_UP, true, ""},
    };
    for (const Case& c : cases) {
        wizard.typed.clear();
        EXPECT_EQ(Key(Tabs().GetTabs(), WM_KEYDOWN, c.key), c.passed) << c.key;
        EXPECT_EQ(wizard.typed, c.typed) << c.key;
    }
    EXPECT_TRUE(Key(Tabs().GetTabs(), WM_KEYDOWN, VK_ESCAPE));
    EXPECT_EQ(CStkTxtView::Get(), nullptr);
    EXPECT_EQ(CChildStkTxtFrame::Instance(), nullptr);
}

TEST_F(StkTxtWindowTest, ACodeTypedInTheTextGoesToTheWizardWhichPicksTheSecurity)
{
    ShowFrom(&block, "2330");
    CFakeWizard wizard;
    wizard.chosen = Stk("2317");
    EXPECT_TRUE(Key(Text().GetRichEditCtrl(), WM_KEYDOWN, '2'));
    EXPECT_EQ(wizard.typed, "2");
    EXPECT_EQ(ShownName(), "鴻海");
    // Other characters as characters; a character reaching the view itself is a key the edit
    // offered already.
    EXPECT_TRUE(Key(Text().GetRichEditCtrl(), WM_CHAR, '.'));
    Text().SendMessage(WM_CHAR, '7', 1);
    EXPECT_EQ(wizard.typed, "2.");
    // Control characters stay the edit's (Ctrl+C copies).
    EXPECT_FALSE(Key(Text().GetRichEditCtrl(), WM_CHAR, 0x03));
    // Escape closes the window from the text as well.
    EXPECT_TRUE(Key(Text().GetRichEditCtrl(), WM_KEYDOWN, VK_ESCAPE));
    EXPECT_EQ(CChildStkTxtFrame::Instance(), nullptr);
}

TEST_F(StkTxtWindowTest, TheTabsSwitchBetweenProfileAndRatios)
{
    ShowFrom(&block, "2330");
    EXPECT_EQ(Shown(), "【北京海融資訊】台積電\r\n一、重要數據一覽\r\n");
    ASSERT_TRUE(Tabs().GetTabs().UserSelects(1));
    Settle();
    EXPECT_EQ(Caption(), "財務分析-台積電");
    EXPECT_EQ(Shown(), BuildFinanceText(Stk("2330")));
    // The page stays as the arrows step.
    Press(IDC_STKTXT_NEXT);
    EXPECT_EQ(Caption(), "財務分析-鴻海");
    ASSERT_TRUE(Tabs().GetTabs().UserSelects(0));
    Settle();
    EXPECT_EQ(Caption(), "基本資料-鴻海");
    EXPECT_EQ(Shown(), "【北京海融資訊】鴻海\r\n一、重要數據一覽\r\n");
}

TEST_F(StkTxtWindowTest, AnEditedTemplateCountsOnceReloadedFromTheTextViewsMenu)
{
    std::string opened;
    CShell::SetOpener([&](const std::string& target) {
        opened = target;
        return true;
    });
    ShowFrom(&block, "2330");
    ASSERT_EQ(Tabs().GetLabels().GetLabels().size(), 10u);
    Text().SendMessage(WM_COMMAND, ID_STKTXT_EDIT_TEMPLATE, 0);
    Settle();
    EXPECT_EQ(sink.LastMessage(), "編輯完成後請[重載標籤模組]");
    EXPECT_NE(opened.find("System/F10Title.ini"), std::string::npos) << opened;

    ASSERT_TRUE(WriteWholeFile(install.Path() + "/System/F10Title.ini", Utf8ToCp950("[北京海融資訊]\r\n甲=乙|*|丙\r\n")));
    Press(IDC_STKTXT_NEXT);
    Press(IDC_STKTXT_PREVIOUS);
    EXPECT_EQ(Tabs().GetLabels().GetLabels().size(), 10u);
    Text().SendMessage(WM_COMMAND, ID_STKTXT_RELOAD_TEMPLATE, 0);
    Settle();
    EXPECT_EQ(Tabs().GetLabels().GetLabels(), std::vector<std::string>{"甲"});
    EXPECT_EQ(Tabs().GetLabels().GetTailMarkers(), std::vector<std::string>{"丙"});
}

TEST_F(StkTxtWindowTest, FindSelectsTheNextOccurrenceAndGoesOnFromTheStart)
{
    ShowFrom(&block, "2330");
    std::string sought = "一";
    CDialog::SetModalHook([&](CDialog& shown) {
        shown.SetDlgItemText(IDC_INPUT_TEXT, sought.c_str());
        shown.SendMessage(WM_COMMAND, IDOK, 0);
    });
    const auto selection = [this] {
        LONG start = 0, end = 0;
        Text().GetRichEditCtrl().GetSel(start, end);
        return std::pair{start, end};
    };
    // "【北京海融資訊】台積電" and its line end are 12 units of the edit; "一、重要數據一覽" follows.
    Press(IDC_STKTXT_FIND);
    EXPECT_EQ(selection(), (std::pair<LONG, LONG>{12, 13}));
    for (const LONG at : {18, 12}) {
        Text().SendMessage(WM_COMMAND, ID_EDIT_REPEAT, 0);
        EXPECT_EQ(selection(), (std::pair<LONG, LONG>{at, at + 1}));
    }
    sought = "無";
    Press(IDC_STKTXT_FIND);
    EXPECT_EQ(sink.LastMessage(), "尋找完畢");
    EXPECT_EQ(selection(), (std::pair<LONG, LONG>{12, 13}));
}

TEST_F(StkTxtWindowTest, PrintingShowsBlackTextAndTheScreenColoursAfterwards)
{
    const tagTEXT_VIEW_OPTIONS saved = g_Options.TextView;
    g_Options.TextView.crText = RGB(0, 0, 160);
    ShowFrom(&block, "2330");
    const COLORREF screen = TextColour();
    EXPECT_EQ(screen, RGB(0, 0, 160));  // the options' text colour
    CPrintInfo info;
    Text().OnBeginPrinting(nullptr, &info);
    EXPECT_EQ(TextColour(), RGB(0, 0, 0));
    Text().OnEndPrinting(nullptr, &info);
    EXPECT_EQ(TextColour(), screen);
    g_Options.TextView = saved;
}

TEST_F(StkTxtWindowTest, ALayoutKeepsTheSecurityAndTheBlock)
{
    ShowFrom(&block, "2317");
    CLayoutItem item;
    Text().SaveLayoutFields(item);
    EXPECT_EQ(item.m_pStk, Stk("2317"));
    EXPECT_EQ(item.m_pBlock, &block);
    EXPECT_EQ(item.m_strBlockName, "半導體");
}

}  // namespace

TEST_F(StkTxtWindowTest, NamesInTheProfileAreMarkedAndADoubleClickOpensTheirChart)
{
    const CStkTxtView::ProfileBuilder previous = CStkTxtView::SetProfileBuilder([](const StkHandle&, std::string& text) {
        text = "主要客戶\r\n包括聯發科與鴻海等公司。\r\n";
        return TRUE;
    });
    ShowFrom(&block, "2330");
    CStkTxtView::SetProfileBuilder(previous);
    std::vector<std::pair<long, long>> hot;
    for (const tagHOTPOSSTK& range : Text().GetHotRanges()) hot.emplace_back(range.nFirst, range.nLast);
    EXPECT_EQ(hot, (std::vector<std::pair<long, long>>{{11, 12}, {7, 9}}));  // market order: 鴻海 before 聯發科
    CRichEditCtrl& edit = Text().GetRichEditCtrl();
    const CPoint onName = edit.PosFromChar(8) + CPoint(2, 4);
    edit.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(onName.x, onName.y));
    EXPECT_EQ(openers.charts, std::vector<std::string>{Stk("2454")->GetStkLabel()});
}

// A page takes no marks over from the page before: after a profile with marked names, every
// character of the ratios page is marked exactly when it lies in one of that page's own names.
TEST_F(StkTxtWindowTest, ANewPageShowsOnlyItsOwnMarks)
{
    const CStkTxtView::ProfileBuilder previous = CStkTxtView::SetProfileBuilder([](const StkHandle&, std::string& text) {
        text = "主要客戶\r\n包括聯發科與鴻海等公司，以及其他許多客戶與供應商，遍布各地。\r\n";
        return TRUE;
    });
    ShowFrom(&block, "2330");
    CStkTxtView::SetProfileBuilder(previous);
    ASSERT_EQ(Text().GetHotRanges().size(), 2u);
    long lastMarked = 0;
    for (const tagHOTPOSSTK& range : Text().GetHotRanges()) lastMarked = std::max(lastMarked, range.nLast);
    ASSERT_TRUE(Tabs().GetTabs().UserSelects(1));
    Settle();
    CRichEditCtrl& edit = Text().GetRichEditCtrl();
    const long length = CTxtView::Utf16Units(Text().m_strFullText, Text().m_strFullText.size());
    ASSERT_GT(length, lastMarked) << "the new page covers where the old marks were";
    for (long at = 0; at < length; ++at) {
        bool hot = false;
        for (const tagHOTPOSSTK& range : Text().GetHotRanges()) hot = hot || (range.nFirst <= at && at <= range.nLast);
        edit.SetSel(at, at + 1);
        CHARFORMAT cf{};
        cf.cbSize = sizeof cf;
        edit.GetSelectionCharFormat(cf);
        EXPECT_EQ((cf.dwEffects & CFE_UNDERLINE) != 0, hot) << at;
    }
}

// Only names are marked, never a code: not the number inside a longer one, not even the code
// standing alone.
TEST_F(StkTxtWindowTest, NumbersAndCodesAreNeverMarkedOnlyNames)
{
    const struct {
        const char* text;
        std::vector<std::pair<long, long>> hot;
    } cases[] = {
        {"流動比率 = 187.50%，說明文字", {}},
        {"代碼 2330 的公司說明文字", {}},
        {"公司代碼(2330)的說明文字", {}},
        {"另一代碼 12330 的說明文字", {}},
        {"台積電(2330)的說明文字", {{0, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = c.text;
        const CStkTxtView::ProfileBuilder previous = CStkTxtView::SetProfileBuilder([&text](const StkHandle&, std::string& out) {
            out = text;
            return TRUE;
        });
        ShowFrom(&block, "2317");
        Text().Refresh();
        CStkTxtView::SetProfileBuilder(previous);
        std::vector<std::pair<long, long>> hot;
        for (const tagHOTPOSSTK& range : Text().GetHotRanges()) hot.emplace_back(range.nFirst, range.nLast);
        EXPECT_EQ(hot, c.hot);
    }
}
