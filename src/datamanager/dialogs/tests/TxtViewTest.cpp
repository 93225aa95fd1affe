// The text view in a chart-less main frame: the names it marks in its text, the quote tip and
// the chart under the mouse, Esc, and the text-view look of the options, driven through the
// edit's mouse and key messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarkTip.h"
#include "BaseObject/StkMarket.h"
#include "app/AppMessages.h"
#include "app/tests/FakeWindowOpeners.h"
#include "datamanager/TxtView.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "widgets/tests/WidgetTestSupport.h"

namespace {

// Puts a text view into a real frame and child window and checks marking, quote tip, chart
// opening, Esc and look through messages sent to its edit. SetUp fills three small markets,
// installs a fixed look and creates the windows; Show then replaces the text, applies the look and
// marks the names. Positions throughout are characters, not bytes, and a marked range includes its
// last character. The look source is process-wide and is put back in TearDown.
constexpr COLORREF kBack = RGB(0, 0, 128);
constexpr COLORREF kText = RGB(255, 255, 0);

// Notes a close instead of closing, so the view stays to be looked at.
class CClosingChild : public CMDIChildWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CLOSE) {
            ++closes;
            return 0;
        }
        return CMDIChildWnd::WindowProc(message, wParam, lParam);
    }
    int closes = 0;
};

// The frame and child are created with new and ended through DestroyWindow, as MFC frames are, so
// the fixture does not delete them.
class TxtViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three markets, because names are marked only from the first two; the third shows the
        // limit.
        for (int m = 0; m < 3; ++m) m_markets.push_back(m_store.AddMarket(std::make_unique<CStkMarket>(m_store)));
        AddStk(0, "2330", "台積電");
        AddStk(0, "2317", "鴻海");  // two characters: six bytes, long enough
        AddStk(0, "9999", "AB");    // too short a name
        AddStk(1, "6488", "環球晶");
        AddStk(1, "2354", "鴻海精密");  // starts as another name does
        AddStk(2, "0050", "台灣五十");
        m_previousLook = CTxtView::SetLookSource([] { return tagTXT_VIEW_LOOK{kBack, kText, "Noto Sans CJK TC", 300}; });
        m_main = new CMDIFrameWnd;
        ASSERT_TRUE(m_main->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
        m_app.m_pMainWnd = m_main;
        m_main->ShowWindow(SW_SHOW);
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CTxtView);
        m_child = new CClosingChild;
        ASSERT_TRUE(m_child->Create(nullptr, "text", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400),
                                    m_main, &context));
        // With the frame's redraw off, as the program's document windows open their children.
        m_main->SetRedraw(FALSE);
        m_child->InitialUpdateFrame(nullptr, TRUE);
        m_main->SetRedraw(TRUE);
        PumpUiEvents();
        m_view = dynamic_cast<CTxtView*>(m_child->GetActiveView());
        ASSERT_NE(m_view, nullptr);
    }
    void TearDown() override
    {
        // Cleared first, so the application does not keep a pointer to a window being destroyed.
        m_app.m_pMainWnd = nullptr;
        m_main->DestroyWindow();
        PumpUiEvents();
        CTxtView::SetLookSource(m_previousLook);
    }

    // The market is an index into m_markets. Tests reach securities by position, so the order of
    // the calls in SetUp matters: 2330 is entry 0 and 2317 entry 1 of the first market.
    StkHandle AddStk(int market, const std::string& code, const std::string& name)
    {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(code);
        stk->SetName(name);
        m_markets[size_t(market)]->GetStks().push_back(stk);
        return stk;
    }
    CRichEditCtrl& Edit() { return m_view->GetRichEditCtrl(); }
    // Sets the view's own copy of the text as well as the edit's. The marks are character formats
    // in the edit, so marking comes after the text is in place. Returns the number of names
    // marked.
    int Show(const std::string& text)
    {
        m_view->m_strFullText = text;
        Edit().SetWindowText(text.c_str());
        m_view->ApplyOptions(FALSE);
        return m_view->HighlightStockNames();
    }
    std::vector<std::pair<long, long>> Hot() const
    {
        std::vector<std::pair<long, long>> ranges;
        for (const tagHOTPOSSTK& hot : m_view->GetHotRanges()) ranges.emplace_back(hot.nFirst, hot.nLast);
        return ranges;
    }
    CHARFORMAT FormatAt(long at)
    {
        // Moves the edit's selection to this character, so a test that checks the selection has to
        // read it before calling this.
        Edit().SetSel(at, at + 1);
        CHARFORMAT cf{};
        // The structure's size must be filled in before the call, as the rich edit interface
        // requires.
        cf.cbSize = sizeof cf;
        Edit().GetSelectionCharFormat(cf);
        return cf;
    }
    // Over the middle of the character at the position, in the edit's client coordinates.
    CPoint Over(long at)
    {
        // Takes the middle between two neighbouring character starts, so both must stand on the
        // same line.
        const CPoint left = Edit().PosFromChar(UINT(at));
        const CPoint right = Edit().PosFromChar(UINT(at + 1));
        return CPoint((left.x + right.x) / 2, left.y + 4);
    }
    void MoveTo(CPoint point, WPARAM flags = 0)
    {
        // The real pointer is moved too, so that code asking for the cursor position and code
        // reading the message see the same place.
        CPoint screen = point;
        Edit().ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        Edit().SendMessage(WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y));
    }

    CStkData m_store;
    std::vector<CStkMarket*> m_markets;
    CTxtView::LookSource m_previousLook;
    CWinApp m_app{"txtview"};
    CMDIFrameWnd* m_main = nullptr;
    CClosingChild* m_child = nullptr;
    CTxtView* m_view = nullptr;
};

}  // namespace

TEST_F(TxtViewTest, MarksTheFirstOccurrenceOfTheFirstTwoMarketsNames)
{
    // Lengthens the short texts, since a very short one is not marked at all, as the bare name
    // below shows.
    const std::string pad(10, '-');
    struct {
        const char* what;
        // The second 台積電 stays unmarked, because only the first occurrence of a name counts.
        std::string text;
        std::vector<std::pair<long, long>> hot;  // first and last character of each name
    } const cases[] = {
        {"after Chinese text", "今日台積電與鴻海，台積電再漲" + pad, {{2, 4}, {6, 7}}},
        {"second market, not third, not short", "環球晶 台灣五十 AB AB AB" + pad, {{0, 2}}},
        {"a name inside a longer one", "鴻海精密的鴻海" + pad, {{0, 1}, {0, 3}}},
        {"found late, after a near miss", "鴻海精x" + pad + "鴻海精密", {{0, 1}, {14, 17}}},
        {"too short a text", "台積電", {}},
        {"10,240 characters", std::string(10237, 'x') + "台積電", {{10237, 10239}}},
        {"10,241 characters", std::string(10238, 'x') + "台積電", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The return value must agree with the stored ranges checked next.
        EXPECT_EQ(Show(c.text), int(c.hot.size()));
        EXPECT_EQ(Hot(), c.hot);
    }
    Show("今日台積電與鴻海" + pad);
    // Characters 2 and 4 are the ends of the first name; 1 and 5, checked below, are its plain
    // neighbours. Together they fix both borders of the mark.
    for (const long at : {2L, 4L}) {
        const CHARFORMAT cf = FormatAt(at);
        EXPECT_EQ(cf.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE), DWORD(CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE)) << at;
    }
    for (const long at : {1L, 5L}) EXPECT_EQ(FormatAt(at).dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE), 0u) << at;
    // Marking must neither make the text look edited nor leave a step to undo.
    EXPECT_FALSE(Edit().GetModify());
    EXPECT_FALSE(Edit().CanUndo());
}

TEST_F(TxtViewTest, TheMouseOverANameShowsItsQuoteTipAndADoubleClickOpensItsChart)
{
    CFakeWindowOpeners openers;
    Show("今日台積電與鴻海，大盤上漲。");
    const StkHandle tsmc = m_markets[0]->GetStks()[0];
    // Position 3 is the middle character of 台積電, which covers 2 to 4.
    MoveTo(Over(3));
    EXPECT_EQ(m_view->GetTipText(), FormatStockTip(tsmc, false));
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_CROSS));
    // The tip window comes up after a delay, while the tip text above is set at once.
    ASSERT_TRUE(wtest::WaitUntil([] { return CMyTipWnd::GetCurrentTip() != nullptr; }, 3000));
    CMyTipWnd* tip = CMyTipWnd::GetCurrentTip();
    EXPECT_TRUE(tip->IsWindowVisible());
    // On the screen below and right of the pointer, its text starting the offset away.
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect onScreen;
    tip->GetWindowRect(&onScreen);
    EXPECT_GT(onScreen.left, cursor.x);
    EXPECT_GT(onScreen.top, cursor.y);
    // The tip begins between the pointer and the point one offset away, so that point must lie
    // inside it.
    EXPECT_TRUE(onScreen.PtInRect(cursor + CPoint(CTxtView::kTipOffset, CTxtView::kTipOffset))) << onScreen.left << "," << onScreen.top;
    // Painted, not left blank.
    EXPECT_TRUE(wtest::WaitUntil([tip] { return !tip->GetUpdateRect(nullptr); }, 3000));
    MoveTo(Over(11));  // off the names
    EXPECT_EQ(m_view->GetTipText(), "");
    EXPECT_EQ(CMyTipWnd::GetCurrentTip(), nullptr);
    // Uses the pointer taken earlier: the tip window is hidden when it stops being current, and
    // its object stays alive.
    EXPECT_FALSE(tip->IsWindowVisible());

    const CPoint onHonHai = Over(7);
    Edit().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(onHonHai.x, onHonHai.y));
    const CPoint offNames = Over(11);
    Edit().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(offNames.x, offNames.y));
    // Exactly one entry: the double click on 鴻海 opened its chart, and the one at 11, off the
    // names, opened nothing.
    EXPECT_EQ(openers.charts, std::vector<std::string>{m_markets[0]->GetStks()[1]->GetStkLabel()});
}

TEST_F(TxtViewTest, EscapeClosesTheActiveChildAndTheViewIsReadOnly)
{
    EXPECT_NE(Edit().GetStyle() & ES_READONLY, 0u);
    MSG msg{Edit().GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 1, 0, POINT{0, 0}};
    // Esc is handled before a message is dispatched, so it is passed through the pre-translate
    // walk instead of being sent to the edit.
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(nullptr, &msg));
    PumpUiEvents();
    // The child counts the close without carrying it out, so it still exists to be asked.
    EXPECT_EQ(m_child->closes, 1);
}

TEST_F(TxtViewTest, ApplyOptionsGivesTheOptionLookOrBlackForPrintingAndKeepsTheSelection)
{
    Show("今日台積電與鴻海，大盤上漲。");
    // Printing comes first: Show has already applied the option colour, so the second pass proves
    // something only when it starts from black.
    for (const auto& [printing, colour] : {std::pair{1, RGB(0, 0, 0)}, std::pair{0, kText}}) {
        SCOPED_TRACE(printing);
        // Set again in each pass, because FormatAt below moves the selection.
        Edit().SetSel(3, 6);
        m_view->SendMessage(WM_APPLY_OPTIONS, WPARAM(printing), 0);
        LONG start = 0, end = 0;
        Edit().GetSel(start, end);
        EXPECT_EQ(start, 3);
        EXPECT_EQ(end, 6);
        // Position 3 lies inside a marked name; 0 and 12 are plain text. The look has to reach
        // both kinds.
        for (const long at : {0L, 3L, 12L}) {
            const CHARFORMAT cf = FormatAt(at);
            EXPECT_EQ(cf.crTextColor, colour) << at;
            EXPECT_STREQ(cf.szFaceName, "Noto Sans CJK TC");
            // Character heights are in twips, twenty to a point, so 300 is 15 points.
            EXPECT_EQ(cf.yHeight, 300);
        }
        EXPECT_NE(FormatAt(3).dwEffects & CFE_BOLD, 0u);  // the marks stay
    }
}
