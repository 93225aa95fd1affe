// The keys, typed characters and button gestures of a chart window, driven by WM_KEYDOWN,
// WM_CHAR and the button messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <tuple>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkBlock.h"
#include "app/WindowOpeners.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartPanelInput.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/infopanel/InOutPage.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "datamanager/DataViewPop.h"
#include "foundation/ProgramObject.h"
#include "platform/res/ResString.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/sys/WinMessages.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/View.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/KeyHeld.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/SortedListsDlg.h"
#include "settings/OptionSlots.h"

namespace {

// The view takes its clock as a plain function address, which cannot capture a test's local, so
// the time lives here. Tests step it by hand, which makes gaps between key presses exact.
DWORD s_now = 1000000;
DWORD FakeClock() { return s_now; }

// The information panel's side of the keys, recorded.
class CPanelSpy : public CChartPanelInput {
public:
    // Forward and back cancel out, so the field holds a net count: two steps forward and one back
    // read 1.
    void CyclePage(BOOL bNext) override { pages += bNext ? 1 : -1; }
    int GetPageKind() const override { return kind; }
    void SetCursorBar(int nBar) override { bar = nBar; }
    void ScrollList(int nRows) override { rows += nRows; }
    void ScrollListPage(BOOL bDown) override { listPages += bDown ? 1 : -1; }

    // Only kind is an input, set by a test to choose the page the view believes is shown; the rest
    // record calls. bar starts at -1, which no real bar index uses, so -1 means the view never
    // passed one.
    int pages = 0, kind = 0, bar = -1, rows = 0, listPages = 0;
};

// A painted window of three charts over day bars, the crosshair off, the clock the test's.
class CInputBed {
public:
    // The right space, the minimum and the preferred bar count are set before LoadHistory because
    // the first visible window is worked out from them. With the defaults, 1000 bars plus 3 empty
    // slots shown 100 at a time start at bar 903 and end at slot 1002.
    explicit CInputBed(int bars = 1000, int nSlots = 100, int width = 800)
        : window(width, 500)
    {
        // The crosshair switch is static, so a value left by an earlier test would otherwise carry
        // over into this window.
        CStkChartView::s_bCrossOn = FALSE;
        s_now = 1000000;
        View().m_pClock = &FakeClock;
        // Menu requests are recorded by kind instead of opening a popup. The hook captures this,
        // so a bed has to stay at the address where it was built.
        View().m_openMenu = [this](int menu, CPoint) { menus.push_back(menu); };
        Rebuild(View(), "MA;MACD;KDJ", 3);
        View().ApplyChartRatios();
        View().SetViewStock(stk);
        View().m_bStockSet = TRUE;
        View().m_nRightSpace = 3;
        View().m_nMinBars = 10;
        View().m_nPrefBarCount = nSlots;
        View().LoadHistory(DayBars(bars), FALSE, TRUE, FALSE);
        View().SetFocus();
        // The tests read plot rectangles and axis pixels straight away, so the window is laid out
        // and drawn once before any of them runs.
        Paint();
    }
    // The crosshair switch and the cursor clip both outlive the window: one is static, the other
    // belongs to the whole desktop. A test that stops in the middle of a drag must not leave
    // either behind.
    ~CInputBed()
    {
        CStkChartView::s_bCrossOn = FALSE;
        ::ClipCursor(nullptr);
    }
    CStkChartView& View() { return window.View(); }
    void Paint()
    {
        CClientDC dc(&View());
        View().OnDraw(&dc);
    }
    // The 1 in lParam is the repeat count of a single key press.
    void Key(UINT vk) { View().SendMessage(WM_KEYDOWN, vk, 1); }
    // Going through unsigned char keeps bytes above 127 from being sign-extended: 0xA4 must arrive
    // as 0xA4, not as a huge WPARAM.
    void Char(char ch) { View().SendMessage(WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(ch)), 1); }
    void Mouse(UINT message, CPoint pt, UINT flags = 0) { View().SendMessage(message, flags, MAKELPARAM(pt.x, pt.y)); }
    // A left or right drag from a to b, released at b.
    void Drag(CPoint a, CPoint b, BOOL bRight = FALSE)
    {
        // The whole drag is one press, one move and one release, so a drag threshold is crossed in
        // a single jump. Tests that look at the state between two moves send the messages
        // themselves.
        const UINT button = bRight ? MK_RBUTTON : MK_LBUTTON;
        Mouse(bRight ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, a, button);
        Mouse(WM_MOUSEMOVE, b, button);
        // The flags of a mouse message tell which buttons are still down, so the release carries
        // none.
        Mouse(bRight ? WM_RBUTTONUP : WM_LBUTTONUP, b);
    }
    int BarX(int bar) { return View().m_pXAxis->IndexToPixel(static_cast<float>(bar)); }
    // The axis maximum is the last slot, empty ones included, so it equals the first bar plus the
    // bar count minus 1: 903 + 100 - 1 = 1002.
    int EndIndex() { return static_cast<int>(View().m_pXAxis->GetMax()); }
    CPoint MainPlot(int bar) { return CPoint(BarX(bar), View().m_pMainChart->m_rcPlot.CenterPoint().y); }

    // Members are built in the order declared here: the formula library and the rest of the world
    // must exist before the window that uses them, and go after it.
    CViewTestWorld world;
    CChartWindow window;
    StkHandle stk = MakeStk("2330");
    std::vector<int> menus;
};

}  // namespace

// ---- keys

TEST(StkChartViewKeys, CtrlArrowsAccelerateWhenRepeatedWithinATenthOfASecond)
{
    CInputBed bed;
    CStkChartView& view = bed.View();
    // The key counts as held until this object leaves its scope. The check below makes sure
    // GetKeyState reports it, since a pressed key gives a negative value.
    CKeyHeld ctrl(VK_CONTROL);
    ASSERT_LT(GetKeyState(VK_CONTROL), 0);
    bed.Key(VK_HOME);
    ASSERT_EQ(view.m_nFirstBar, 0);
    struct tagSTEP {
        DWORD after;  // ms since the previous press
        UINT key;
        int first;
    };
    // A press less than 100 ms after the one before moves 20 bars, otherwise 1. So 0 goes to 1,
    // then 21 and 41 after 50 and 99 ms, but only to 42 after exactly 100 ms. Going back, the last
    // step from bar 1 would reach -19 and stops at 0.
    const tagSTEP steps[] = {
        {1000, VK_RIGHT, 1},  {50, VK_RIGHT, 21}, {99, VK_RIGHT, 41}, {100, VK_RIGHT, 42},
        {250, VK_LEFT, 41},   {10, VK_LEFT, 21},  {10, VK_LEFT, 1},   {10, VK_LEFT, 0},
    };
    for (const tagSTEP& s : steps) {
        // The clock moves before the press, because the view compares the time of this press with
        // that of the previous one.
        s_now += s.after;
        bed.Key(s.key);
        EXPECT_EQ(view.m_nFirstBar, s.first) << "after " << s.after << " ms";
    }
    bed.Key(VK_END);
    // The last bar is 999, 3 empty slots follow it and 100 slots are shown, so the window starts
    // at 903.
    EXPECT_EQ(view.m_nFirstBar, 999 + 3 - 100 + 1);
}

TEST(StkChartViewKeys, ArrowsMoveTheCursorBarAndScrollAtTheEdges)
{
    CInputBed bed;
    CStkChartView& view = bed.View();
    // Kept from the untouched window, because the later edge scrolls are measured against it.
    const int first = view.m_nFirstBar;
    bed.Key(VK_LEFT);  // crosshair off: on at the last visible bar
    EXPECT_TRUE(CStkChartView::s_bCrossOn);
    EXPECT_EQ(view.m_nCursorBar, view.m_nLastBar);
    EXPECT_TRUE(view.m_bCrossLines);
    bed.Key(VK_LEFT);
    EXPECT_EQ(view.m_nCursorBar, view.m_nLastBar - 1);
    // Space walks the crosshair over open, high, low and close.
    const tagHISDATA& bar = (*view.m_pHisData)[view.m_nCursorBar];
    // Space moves only the crosshair's height, not its bar, so the bar read above stays the right
    // one for all four presses.
    std::vector<int> ys;
    for (int i = 0; i < 4; ++i) {
        bed.Key(VK_SPACE);
        ys.push_back(view.m_ptCursor.y);
    }
    const CChartAxis& prices = *view.m_pMainChart->m_pYAxis;
    EXPECT_EQ(ys, (std::vector<int>{prices.ValueToPixel(bar.fOpen), prices.ValueToPixel(bar.fHigh),
                                    prices.ValueToPixel(bar.fLow), prices.ValueToPixel(bar.fClose)}));

    // The command toggles. It is sent here to switch the crosshair off again, so that the Right
    // key can be tried from the same starting state as the Left key was.
    view.SendMessage(WM_COMMAND, ID_CROSS_MODE);
    ASSERT_FALSE(CStkChartView::s_bCrossOn);
    EXPECT_FALSE(view.m_bCrossLines);
    bed.Key(VK_RIGHT);  // crosshair off: on at the first visible bar
    EXPECT_TRUE(CStkChartView::s_bCrossOn);
    EXPECT_EQ(view.m_nCursorBar, first);

    bed.Key(VK_LEFT);  // at the first visible bar: one bar earlier, the cursor stays first
    EXPECT_EQ(view.m_nFirstBar, first - 1);
    EXPECT_EQ(view.m_nCursorBar, first - 1);
    // The last visible bar and the last slot differ: the window now ends in empty slots, but the
    // cursor stops at bar 999, the last one with data.
    bed.Key(VK_END);
    EXPECT_EQ(view.m_nCursorBar, view.m_nLastBar);
    bed.Key(VK_RIGHT);  // the last bar of all is shown: nothing to scroll
    EXPECT_EQ(view.m_nCursorBar, 999);

    {
        // Two different keys: with Ctrl held Home brings the window to the start of the history,
        // and the plain Home after it is pressed once Ctrl has been let go. The cursor is checked
        // only after both.
        CKeyHeld ctrl(VK_CONTROL);
        bed.Key(VK_HOME);
    }
    bed.Key(VK_HOME);
    ASSERT_EQ(view.m_nCursorBar, 0);
    bed.Key(VK_LEFT);  // at bar 0 nothing scrolls
    EXPECT_EQ(view.m_nFirstBar, 0);
    EXPECT_EQ(view.m_nCursorBar, 0);
}

TEST(StkChartViewKeys, UpAndDownZoomAroundTheRightEdge)
{
    CInputBed bed(1000, 100);
    CStkChartView& view = bed.View();
    ASSERT_EQ(view.m_nBarCount, 100);
    // The right edge is slot 1002. Going from 100 to 150 bars must leave it there, so the first
    // bar falls to 1002 - 149 = 853.
    const int end = bed.EndIndex();
    bed.Key(VK_DOWN);
    EXPECT_EQ(view.m_nBarCount, 150);
    EXPECT_EQ(bed.EndIndex(), end);
    EXPECT_EQ(view.m_nFirstBar, end - 149);
    // The zoom is also stored as the preferred count, the value the bed sets before loading a
    // history.
    EXPECT_EQ(view.m_nPrefBarCount, 150);
    bed.Key(VK_UP);
    EXPECT_EQ(view.m_nBarCount, 100);
    EXPECT_EQ(bed.EndIndex(), end);
    // More presses than are needed to come down from 100 to the minimum of 10, so the count must
    // stop there and not go below.
    for (int i = 0; i < 20; ++i)
        bed.Key(VK_UP);
    EXPECT_EQ(view.m_nBarCount, view.m_nMinBars);
    view.m_bInfoPanel = FALSE;
    // From the minimum a change can only be seen upwards: '+' shows more bars here, as Down does.
    bed.Char('+');  // with the panel hidden the characters zoom too
    EXPECT_GT(view.m_nBarCount, view.m_nMinBars);
}

TEST(StkChartViewKeys, ZoomingOutPastEveryBarOnlyWithTheOption)
{
    for (const float option : {0.0f, 1.0f}) {
        // A new window for each option value, since the zoom counts of the first pass would
        // otherwise be the start of the second.
        CInputBed bed(30, 100);
        COptionScope scope(EOption::CompressPastAll, option);
        CStkChartView& view = bed.View();
        ASSERT_EQ(view.m_nFirstBar, 0);
        // The 100 slots asked for are cut down to what there is: 30 bars and 3 empty slots.
        ASSERT_EQ(view.m_nBarCount, 30 + 3);  // every bar and the empty slots
        std::vector<int> counts;
        for (int i = 0; i < 8; ++i) {
            bed.Key(VK_DOWN);
            counts.push_back(view.m_nBarCount);
        }
        // Without the option eight presses leave the count at 33. With it the steps grow with the
        // count, by 5, 6, 7 and 8 from 33 to 59, and then stop at 60, twice the 30 bars. The first
        // bar stays 0 throughout, so the added slots are on the right.
        const std::vector<int> expected = option != 0.0f ? std::vector<int>{38, 44, 51, 59, 60, 60, 60, 60}
                                                         : std::vector<int>(8, 33);
        EXPECT_EQ(counts, expected) << "option " << option;
        EXPECT_EQ(view.m_nFirstBar, 0);
    }
}

TEST(StkChartViewKeys, PagingHistoryAndEscape)
{
    CInputBed bed(60);
    CStkChartView& view = bed.View();
    const StkHandle a = MakeStk("1101"), b = MakeStk("1102"), c = MakeStk("1103");
    view.m_pageList = {a, b, c};
    view.m_pPageSource = &view.m_pageList;  // a list of the caller's, kept while paging
    // Index 2 is the last of three entries, so Next has to wrap to 0, and Prior from there back to
    // 2.
    view.m_nPageIndex = 2;
    bed.Key(VK_NEXT);  // past the last entry: the first
    EXPECT_EQ(view.m_stock, a);
    bed.Key(VK_PRIOR);  // before the first: the last
    EXPECT_EQ(view.m_stock, c);

    view.m_history = {a, b, c};
    // The position counts the entries up to the one shown: 3 stands for c. Backspace goes to 2 (b)
    // and 1 (a) and stays at 1 on the third press; Shift+Backspace goes forward to 2, which is b.
    view.m_nHistoryPos = 3;
    bed.Key(VK_BACK);
    EXPECT_EQ(view.m_stock, b);
    bed.Key(VK_BACK);
    bed.Key(VK_BACK);  // the oldest entry stays
    EXPECT_EQ(view.m_stock, a);
    {
        CKeyHeld shift(VK_SHIFT);
        bed.Key(VK_BACK);
    }
    EXPECT_EQ(view.m_stock, b);
    // Walking the history must not add to it, or going back would itself create new entries to go
    // back to.
    EXPECT_EQ(view.m_history.size(), 3u);

    // Esc does one thing per press, in a fixed order: crosshair off, then return to the previous
    // security, then the next window. All three are prepared so that a press doing two of them
    // would show.
    CStkChartView::s_bCrossOn = TRUE;
    view.m_bCanReturn = TRUE;
    view.m_prevStock = c;
    bed.Key(VK_ESCAPE);  // only the crosshair goes
    EXPECT_FALSE(CStkChartView::s_bCrossOn);
    EXPECT_EQ(view.m_stock, b);
    bed.Key(VK_ESCAPE);
    EXPECT_EQ(view.m_stock, c);

    // With nothing to return to, Esc moves to the next window.
    auto* pMain = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    ASSERT_NE(pMain, nullptr);
    // An MDI child frame deletes itself when its window is destroyed, so the test does not free
    // it.
    auto* pOther = new CMDIChildWnd;
    ASSERT_TRUE(pOther->Create(nullptr, "other", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 200), pMain));
    // Creating a second child can take the activation with it. The chart's frame is made active
    // again, and the messages this causes are worked off, before Esc is tried.
    pMain->MDIActivate(view.GetParentFrame());
    PumpUiEvents();
    ASSERT_EQ(pMain->MDIGetActive(), view.GetParentFrame());
    bed.Key(VK_ESCAPE);
    PumpUiEvents();
    EXPECT_EQ(pMain->MDIGetActive(), pOther);
}

TEST(StkChartViewKeys, EnterSwitchesToIntradayAndBackToThePeriodBefore)
{
    CInputBed bed(60);
    CStkChartView& view = bed.View();
    // The week period is chosen first so that the second Enter has something particular to come
    // back to; a fixed return period would not pass by chance.
    view.SetPeriod(PERIOD_WEEK, TRUE);
    bed.Key(VK_RETURN);
    EXPECT_TRUE(view.m_bDyna);
    EXPECT_EQ(view.m_nPeriod, PERIOD_TREND);
    bed.Key(VK_RETURN);
    EXPECT_FALSE(view.m_bDyna);
    EXPECT_EQ(view.m_nPeriod, PERIOD_WEEK);
    // From the week F8 steps on to the next period, the month.
    bed.Key(VK_F8);
    EXPECT_EQ(view.m_nPeriod, PERIOD_MONTH);
}

TEST(StkChartViewKeys, PlusAndMinusStepTheShownPanelInsteadOfZooming)
{
    CInputBed bed;
    CStkChartView& view = bed.View();
    CPanelSpy panel;
    view.m_pPanelInput = &panel;
    ASSERT_TRUE(view.m_bInfoPanel);
    const int count = view.m_nBarCount;
    bed.Char('+');
    bed.Char('+');
    EXPECT_EQ(panel.pages, 2);
    // The bar is handed over only for the page kind that needs it; with kind 0 two page steps
    // leave it at -1.
    EXPECT_EQ(panel.bar, -1);
    panel.kind = 9;  // the page that follows the last visible bar
    bed.Char('-');
    EXPECT_EQ(panel.pages, 1);
    EXPECT_EQ(panel.bar, view.m_nLastBar);
    EXPECT_EQ(view.m_nBarCount, count);
    {
        // Shift turns Down and Page Down into scrolling the panel's list by a row and by a page.
        // The unchanged bar count shows that Down did not zoom as well.
        CKeyHeld shift(VK_SHIFT);
        bed.Key(VK_DOWN);
        bed.Key(VK_NEXT);
    }
    EXPECT_EQ(panel.rows, 1);
    EXPECT_EQ(panel.listPages, 1);
    EXPECT_EQ(view.m_nBarCount, count);
    // The spy is declared after the bed and so destroyed before it; the view must let go of it
    // first.
    view.m_pPanelInput = nullptr;
}

// A scripted wizard: each character chooses what the table says; others are left to the view.
TEST(StkChartViewKeys, WizardResultsByKind)
{
    CInputBed bed(60);
    CStkChartView& view = bed.View();
    const StkHandle other = MakeStk("2317");
    CFormula* kdj = bed.world.Library().FindFormula("KDJ", FML_INDICATOR);
    ASSERT_NE(kdj, nullptr);
    std::vector<int> accepted;
    // The wizard is one handler for the whole program. The previous one is kept and put back at
    // the end, because this lambda refers to locals that are gone after the test.
    const KeyboardWizardFn previous = SetKeyboardWizard(
        [&](CWnd& wnd, UINT ch, UINT, UINT, int kinds, BOOL, tagKBD_WIZARD_CHOICE& choice) {
            EXPECT_EQ(&wnd, &view);
            accepted.push_back(kinds);
            switch (ch) {
            case 's': choice.nKind = KBD_STK; choice.stk = other; return true;
            case 'f': choice.nKind = KBD_FORMULA; choice.pFormula = kdj; return true;
            // The command is the first period's id plus 8, and the view ends on period 9, so
            // periods count from 1 while the ids count from 0.
            case 'p': choice.nKind = KBD_PERIOD; choice.nCode = static_cast<int>(ID_PERIOD_FIRST) + 8; return true;
            case 'c': choice.nKind = KBD_COMMAND; choice.nCode = static_cast<int>(ID_PAN_MODE); return true;
            case 'a': choice.nKind = KBD_COMMAND_ALT; choice.nCode = static_cast<int>(ID_PAN_MODE); return true;
            // The character is taken but the kind is left unset: the view must then do nothing and
            // also not treat the character as its own.
            case 't': return true;  // still typing
            default: return false;
            }
        });
    // The command arrives with the posted messages, not during the character.
    auto postedThenDone = [&view](BOOL pan) {
        // The state is read before the messages are pumped. If the command had been carried out
        // during the character, the mode would already have changed and waiting would be false.
        const bool waiting = view.m_bPanMode != pan;
        PumpUiEvents();
        return waiting && view.m_bPanMode == pan;
    };
    struct tagCASE {
        char ch;
        BOOL ctrl;
        std::function<bool()> done;
        const char* what;
    };
    // The rows build on each other and cannot be reordered: the second Ctrl+s takes off what the
    // first laid over, 'a' switches off the pan mode that 'c' switched on, and 't' expects the
    // security and the period left by 's' and 'p'.
    const tagCASE cases[] = {
        {'s', TRUE, [&] { return view.m_pMainChart->m_added.size() == 1 && view.m_stock == bed.stk; }, "overlaid"},
        {'s', TRUE, [&] { return view.m_pMainChart->m_added.empty(); }, "overlay taken off"},
        {'s', FALSE, [&] { return view.m_stock == other; }, "shown"},
        {'f', FALSE, [&] { return view.m_charts[1]->GetFirstGroupName() == "KDJ"; }, "formula applied"},
        {'p', FALSE, [&] { return view.m_nPeriod == 9; }, "period command"},
        {'c', FALSE, [&] { return postedThenDone(TRUE); }, "window command posted"},
        {'a', FALSE, [&] { return postedThenDone(FALSE); }, "other command posted"},
        {'t', FALSE, [&] { return view.m_nPeriod == 9 && view.m_stock == other; }, "nothing chosen yet"},
    };
    // An indicator goes to the active chart. Chart 1 starts with MACD, so finding KDJ there proves
    // that the formula arrived.
    view.SelectChart(1);
    for (const tagCASE& c : cases) {
        if (c.ctrl) {
            CKeyHeld ctrl(VK_CONTROL);
            bed.Char(c.ch);
        } else {
            bed.Char(c.ch);
        }
        EXPECT_TRUE(c.done()) << c.what;
    }
    // One call for each of the eight rows, all with the same set of accepted kinds: neither Ctrl
    // nor the view's state so far changes the set.
    EXPECT_EQ(accepted, std::vector<int>(std::size(cases), 0x177 | KBD_COMMAND | KBD_COMMAND_ALT));
    // '?' is the view's own; the shortcut characters never reach the wizard.
    bed.Char('?');
    bed.Char('*');
    // Two characters add one call, the ninth: '?' asks the wizard, as it does again on the
    // intraday chart below, while '*' does not.
    EXPECT_EQ(accepted.size(), std::size(cases) + 1);
    bed.Key(VK_RETURN);
    ASSERT_TRUE(view.m_bDyna);
    bed.Char('?');
    EXPECT_EQ(accepted.back(), 0x177 | KBD_COMMAND_ALT);  // no window commands on the intraday chart
    SetKeyboardWizard(previous);
}

// ---- gestures

TEST(StkChartViewGestures, TimeAxisDragScrollsFromFourPixels)
{
    CInputBed bed(1000, 300);
    CStkChartView& view = bed.View();
    // With fewer than four pixels to a slot, the four-pixel drag below covers at least one whole
    // bar, so the first bar has to change.
    ASSERT_LT(view.m_pXAxis->GetPixelSpan() / 300.0, 4.0);
    const CRect axis = view.m_pXAxis->GetRect();
    const CPoint press(axis.CenterPoint().x, axis.top + 2);
    const int first = view.m_nFirstBar;
    bed.Mouse(WM_LBUTTONDOWN, press, MK_LBUTTON);
    EXPECT_TRUE(view.m_bDragXLeft);
    RECT clip{};
    ::GetClipCursor(&clip);
    // The clip rectangle is in screen coordinates and the axis rectangle in client ones, so the
    // axis is converted before they are compared.
    CRect screenAxis = axis;
    view.ClientToScreen(&screenAxis);
    EXPECT_EQ(CRect(clip), screenAxis);
    // Three pixels are still taken as a click. At four the window scrolls, and dragging to the
    // right brings in earlier bars, so the first bar falls.
    bed.Mouse(WM_MOUSEMOVE, CPoint(press.x + 3, press.y), MK_LBUTTON);
    EXPECT_EQ(view.m_nFirstBar, first);
    bed.Mouse(WM_MOUSEMOVE, CPoint(press.x + 4, press.y), MK_LBUTTON);
    EXPECT_LT(view.m_nFirstBar, first);
    bed.Mouse(WM_LBUTTONUP, CPoint(press.x + 4, press.y));
    EXPECT_FALSE(view.m_bDragXLeft);
    ::GetClipCursor(&clip);
    EXPECT_NE(CRect(clip), screenAxis);  // released with the button
}

TEST(StkChartViewGestures, BoxZoomsFromTenBarsAndTheCancelRestores)
{
    CInputBed bed(1000, 300);
    CStkChartView& view = bed.View();
    {
        // The window is brought to the start first, so that bars 100 to 109 lie inside the 300
        // shown; the freshly loaded window begins far beyond them.
        CKeyHeld ctrl(VK_CONTROL);
        bed.Key(VK_HOME);
    }
    const int first = view.m_nFirstBar, last = view.m_nLastBar;
    // Both ends count: 100 to 105 is 6 bars and changes nothing, while 100 to 109 is exactly 10
    // and zooms.
    bed.Drag(bed.MainPlot(100), bed.MainPlot(105));
    EXPECT_FALSE(view.m_bRangeSelect);
    EXPECT_EQ(view.m_nFirstBar, first);
    EXPECT_EQ(view.m_nLastBar, last);
    bed.Drag(bed.MainPlot(100), bed.MainPlot(109));
    EXPECT_EQ(view.m_nFirstBar, 100);
    EXPECT_EQ(view.m_nLastBar, 109);
    EXPECT_EQ(view.m_nBarCount, 10);
    EXPECT_TRUE(view.m_bZoomed);
    // The cancel has to bring back the window from before the zoom, both its ends, and not just a
    // bar count.
    view.SendMessage(WM_COMMAND, ID_CANCEL_ZOOM);
    EXPECT_EQ(view.m_nFirstBar, first);
    EXPECT_EQ(view.m_nLastBar, last);
    EXPECT_FALSE(view.m_bZoomed);
    EXPECT_TRUE(bed.menus.empty());
}

TEST(StkChartViewGestures, RightZoomDragKeepsItsLimits)
{
    CInputBed bed(1000, 100);
    CStkChartView& view = bed.View();
    const CRect axis = view.m_pXAxis->GetRect();
    const CPoint press(axis.CenterPoint().x, axis.top + 2);
    {
        CKeyHeld ctrl(VK_CONTROL);
        bed.Key(VK_HOME);
    }
    const int count = view.m_nBarCount;
    // The window is at bars 0 to 99 and its right end stays put, so widening would need bars
    // before 0.
    bed.Drag(press, CPoint(axis.right - 3, press.y), TRUE);  // the first bar is shown: nothing
    EXPECT_EQ(view.m_nBarCount, count);
    EXPECT_EQ(view.m_nFirstBar, 0);
    EXPECT_EQ(bed.menus, std::vector<int>{});  // a drag on the axis opens no menu
    // Dragging to the far left asks for far fewer bars than allowed, so the minimum of 10 decides.
    // Pixels and bars do not match exactly, hence 10 or 11; the right end stays at bar 99.
    bed.Drag(press, CPoint(axis.left, press.y), TRUE);
    // The window keeps its right end and at least the minimum beside it.
    const int least = view.m_nBarCount;
    EXPECT_GE(least, view.m_nMinBars);
    EXPECT_LE(least, view.m_nMinBars + 1);
    EXPECT_EQ(view.m_nLastBar, count - 1);
    // A second drag from the narrowest window must not narrow it further.
    bed.Drag(press, CPoint(axis.left + 5, press.y), TRUE);
    EXPECT_EQ(view.m_nBarCount, least);
}

TEST(StkChartViewGestures, RowSplitterMovesTwoChartsUnlessOneIsMaximised)
{
    CInputBed bed(200);
    CStkChartView& view = bed.View();
    // The rectangles are copied, because the live ones change with the layout and are compared
    // with these later.
    const CRect upper = view.m_charts[1]->GetRect();
    const CRect lower = view.m_charts[2]->GetRect();
    const CPoint border(upper.CenterPoint().x, upper.bottom);
    // This points into the stored heights for a view of three charts, so reading it after the drag
    // gives the new values. The total has to be taken now, before they change.
    float* row = CChartViewDefaults::HeightRow(3);
    const float total = row[0] + row[1] + row[2];

    GetRecordingUiSink().Clear();
    bed.Mouse(WM_LBUTTONDOWN, border, MK_LBUTTON);
    ASSERT_TRUE(view.m_bDragRowSplit);
    // The chart is maximised after the press, so the drag has already begun when the view has to
    // refuse it. The move and the release together may show the message only once.
    view.ToggleMaxChart(2);
    const CRect maxUpper = view.m_charts[1]->GetRect();
    bed.Mouse(WM_MOUSEMOVE, CPoint(border.x, border.y + 30), MK_LBUTTON);
    bed.Mouse(WM_LBUTTONUP, CPoint(border.x, border.y + 30));
    const auto calls = GetRecordingUiSink().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "請先取消副圖放大模式");
    EXPECT_EQ(view.m_charts[1]->GetRect(), maxUpper);
    view.ToggleMaxChart(2);
    ASSERT_EQ(view.m_charts[1]->GetRect(), upper);

    bed.Mouse(WM_LBUTTONDOWN, border, MK_LBUTTON);
    // Two moves, of 10 and then 20 pixels from the press, must end at 20 and not at 30: a move
    // counts from the press, not on top of the one before.
    bed.Mouse(WM_MOUSEMOVE, CPoint(border.x, border.y + 10), MK_LBUTTON);
    bed.Mouse(WM_MOUSEMOVE, CPoint(border.x, border.y + 20), MK_LBUTTON);
    bed.Mouse(WM_LBUTTONUP, CPoint(border.x, border.y + 20));
    EXPECT_EQ(view.m_charts[1]->GetRect().bottom, upper.bottom + 20);
    // Neighbouring charts share one pixel row, so the lower one starts a pixel above the bottom of
    // the upper one.
    EXPECT_EQ(view.m_charts[2]->GetRect().top, upper.bottom + 19);
    EXPECT_EQ(view.m_charts[2]->GetRect().bottom, lower.bottom);
    const float h = static_cast<float>(view.m_rcCharts.Height());
    // Pixels are turned back into the stored scale: with a total of 1, a chart of 120 pixels in an
    // area of 400 stores 0.3.
    EXPECT_NEAR(row[1], (upper.Height() + 20) / h * total, 1e-4);
    EXPECT_NEAR(row[2], (lower.bottom - upper.bottom - 20) / h * total, 1e-4);
    EXPECT_NEAR(row[0] + row[1] + row[2], total, 0.05);  // the neighbours only trade height
}

// The broker page's controls are windows over the panel: an edge drag hides them until the release.
TEST(StkChartViewGestures, AnEdgeDragHidesTheBrokerPagesControlsUntilTheRelease)
{
    CInputBed bed(60, 100, 1200);
    CStkChartView& view = bed.View();
    view.MoveWindow(0, 0, 1000, 500);
    CStkInfoPanel& panel = *view.GetInfoPanel();
    // The panel's address is part of the file names, so that beds alive at the same time do not
    // share files.
    const std::string base = (std::filesystem::temp_directory_path() / "lwinout-view-").string() +
                             std::to_string(reinterpret_cast<std::uintptr_t>(&panel));
    CInOutPage::tagSETUP setup;
    setup.strTablePath = base + "-table.html";
    setup.strNoticePath = base + "-notice.html";
    // The address is on this machine, so the page's downloads do not go out to the network.
    setup.strVendor = "http://127.0.0.1:1";
    setup.nStartDelayMs = 0;
    panel.InOut().SetSetup(setup);
    panel.SetStock(bed.stk);
    view.RecalcLayout();
    panel.m_nPage = CStkInfoPanel::PAGE_BROKER;  // no security's tab list offers it yet
    view.PaintPanels();
    ASSERT_TRUE(panel.InOut().HasControls());
    // Whether the control shows is read from its window rectangle: one that is hidden has an empty
    // rectangle.
    const auto pickerShown = [&] {
        CRect r;
        panel.InOut().m_picker.GetWindowRect(&r);
        return !r.IsRectEmpty();
    };
    EXPECT_TRUE(pickerShown());
    bed.Mouse(WM_LBUTTONDOWN, CPoint(view.m_nChartsWidth, 100), MK_LBUTTON);
    ASSERT_TRUE(view.m_bInfoSplitDrag);
    EXPECT_FALSE(pickerShown());
    // Painting the panels puts the page's controls in place, so a repaint during the drag could
    // bring them back too early.
    view.PaintPanels();
    EXPECT_FALSE(pickerShown()) << "held while dragging";
    bed.Mouse(WM_MOUSEMOVE, CPoint(view.m_nChartsWidth - 40, 100), MK_LBUTTON);
    bed.Mouse(WM_LBUTTONUP, CPoint(view.m_nChartsWidth - 40, 100));
    view.PaintPanels();
    EXPECT_TRUE(pickerShown());
    // The files are removed only once the downloads are over, so that none of them is written
    // again afterwards. Removing a file that was never written is no error.
    panel.InOut().WaitForDownloads();
    std::filesystem::remove(setup.strTablePath);
    std::filesystem::remove(setup.strNoticePath);
}

TEST(StkChartViewGestures, ColumnAndQueueSplittersStoreTheirSizes)
{
    CInputBed bed(60, 100, 1200);
    CStkChartView& view = bed.View();
    view.MoveWindow(0, 0, 1000, 500);
    ASSERT_EQ(view.m_rcClient.Width(), 1000);
    struct tagCASE {
        BOOL side;
        int x;      // released there
        int info;   // the panel's width then
        int left;   // and its left edge
    };
    // The last drag goes past the 50 pixels the splitter keeps from the panel's inner edge.
    const tagCASE cases[] = {{FALSE, 600, 400, 600}, {TRUE, 500, 300, 500}, {FALSE, 990, 51, 949}};
    // The panel's width is what lies between the release and its right edge. Released at 600
    // without the side column it is 1000 - 600 = 400; at 500 with a column of 200 it is 1000 - 200
    // - 500 = 300. A release at 990 is held at 949, which leaves 51.
    for (const tagCASE& c : cases) {
        view.m_bSideWanted = c.side;
        // Both widths start again from 200, so that no case depends on where the one before was
        // released.
        view.m_nInfoWidth = 200;
        view.m_nSideWidth = 200;
        view.RecalcLayout();
        ASSERT_EQ(view.m_bSide, c.side);
        const CPoint press(view.m_nChartsWidth, 100);
        bed.Mouse(WM_LBUTTONDOWN, press, MK_LBUTTON);
        ASSERT_TRUE(view.m_bInfoSplitDrag);
        bed.Mouse(WM_MOUSEMOVE, CPoint(c.x, 100), MK_LBUTTON);
        bed.Mouse(WM_LBUTTONUP, CPoint(c.x, 100));
        EXPECT_EQ(view.m_nInfoWidth, c.info) << c.side;
        // The width goes into the shared defaults as well as into this view.
        EXPECT_EQ(CChartViewDefaults::InfoWidth(), c.info);
        EXPECT_EQ(view.m_rcInfo.left, c.left);
        EXPECT_FALSE(view.m_bSplitterDrag);
    }
    view.m_bSideWanted = TRUE;
    view.m_nInfoWidth = 300;
    view.RecalcLayout();
    // Between panel and side column it is the column that is resized: released at 850 of 1000 it
    // is 150 wide.
    const CPoint inner(view.m_rcSide.left, 100);
    bed.Mouse(WM_LBUTTONDOWN, inner, MK_LBUTTON);
    ASSERT_TRUE(view.m_bDragSideSplit);
    bed.Mouse(WM_MOUSEMOVE, CPoint(850, 100), MK_LBUTTON);
    bed.Mouse(WM_LBUTTONUP, CPoint(850, 100));
    EXPECT_EQ(view.m_nSideWidth, 150);
    EXPECT_EQ(CChartViewDefaults::SideWidth(), 150);

    view.m_bQueueWanted = TRUE;
    view.RecalcLayout();
    ASSERT_TRUE(view.m_bQueue);
    // The press is 10 pixels in from the left, away from the vertical splitter that could take it
    // instead. The height is measured up from the window's bottom: 500 - 380 = 120.
    const CPoint top(view.m_rcQueue.left + 10, view.m_rcQueue.top);
    bed.Mouse(WM_LBUTTONDOWN, top, MK_LBUTTON);
    ASSERT_TRUE(view.m_bDragQueueSplit);
    bed.Mouse(WM_MOUSEMOVE, CPoint(top.x, 380), MK_LBUTTON);
    bed.Mouse(WM_LBUTTONUP, CPoint(top.x, 380));
    EXPECT_EQ(view.m_nQueueHeight, 500 - 380);
    EXPECT_EQ(CChartViewDefaults::QueueHeight(), 500 - 380);
}

TEST(StkChartViewGestures, DoubleClicks)
{
    CInputBed bed(200);
    // At 0 a view of three charts maximises on a double click; the next test shows that at 1 it
    // does not.
    COptionScope threshold(EOption::DoubleClickThreshold, 0.0f);
    CStkChartView& view = bed.View();
    const std::vector<CRect> before = {view.m_charts[0]->GetRect(), view.m_charts[1]->GetRect(),
                                       view.m_charts[2]->GetRect()};
    const CPoint sub = view.m_charts[1]->m_rcPlot.CenterPoint();
    bed.Mouse(WM_LBUTTONDBLCLK, sub);
    EXPECT_TRUE(view.m_bMaxChart);
    EXPECT_EQ(view.m_nMaxChart, 1);
    EXPECT_EQ(view.m_nActiveChart, 1);
    EXPECT_GT(view.m_charts[1]->GetRect().Height(), before[1].Height());
    // The centre is read again, because maximising moved the chart and the old point may no longer
    // lie in it.
    bed.Mouse(WM_LBUTTONDBLCLK, view.m_charts[1]->m_rcPlot.CenterPoint());
    EXPECT_FALSE(view.m_bMaxChart);
    EXPECT_EQ(view.m_charts[1]->GetRect(), before[1]);
    EXPECT_EQ(view.m_charts[2]->GetRect(), before[2]);

    const CRect& axis = view.m_pMainChart->m_rcYAxis;
    const CPoint onAxis(axis.CenterPoint());
    std::vector<int> types;
    // The scale starts as type 0, so five double clicks go through the other four and back to it.
    for (int i = 0; i < 5; ++i) {
        bed.Mouse(WM_LBUTTONDBLCLK, onAxis);
        types.push_back(view.m_pMainChart->m_pYAxis->m_nCoordType);
    }
    EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 4, 0}));

    const CPoint plot = view.m_pMainChart->m_rcPlot.CenterPoint();
    view.m_bInfoPanel = FALSE;  // no history recall on the candles
    bed.Mouse(WM_LBUTTONDBLCLK, plot);
    EXPECT_TRUE(CStkChartView::s_bCrossOn);
    bed.Mouse(WM_LBUTTONDBLCLK, plot);
    EXPECT_FALSE(CStkChartView::s_bCrossOn);
}

TEST(StkChartViewGestures, ThreeChartViewMaximisesOnlyAboveTheThreshold)
{
    CInputBed bed(200);
    COptionScope threshold(EOption::DoubleClickThreshold, 1.0f);
    bed.Mouse(WM_LBUTTONDBLCLK, bed.View().m_charts[1]->m_rcPlot.CenterPoint());
    EXPECT_FALSE(bed.View().m_bMaxChart);
}

TEST(StkChartViewGestures, LeftPressWithTheRightButtonTogglesPanAndSwallowsOneMenu)
{
    CInputBed bed(200);
    CStkChartView& view = bed.View();
    const CPoint plot = view.m_pMainChart->m_rcPlot.CenterPoint();
    bed.Mouse(WM_RBUTTONDOWN, plot, MK_RBUTTON);
    // The flags name both buttons: the right one is still down from the message before, and that
    // is what makes this left press toggle pan mode.
    bed.Mouse(WM_LBUTTONDOWN, plot, MK_LBUTTON | MK_RBUTTON);
    EXPECT_TRUE(view.m_bPanMode);
    bed.Mouse(WM_LBUTTONUP, plot, MK_RBUTTON);
    bed.Mouse(WM_RBUTTONUP, plot);
    EXPECT_TRUE(bed.menus.empty());
    // Swallowing the menu holds for one release only. A second full right click must open it
    // again, or the menu would be lost for good.
    bed.Mouse(WM_RBUTTONDOWN, plot, MK_RBUTTON);
    bed.Mouse(WM_RBUTTONUP, plot);
    EXPECT_EQ(bed.menus, std::vector<int>{CStkChartView::MENU_OBJECT});
}

TEST(StkChartViewGestures, SubChartAxisPicksTheActiveChartAndCtrlArrowsWrap)
{
    CInputBed bed(200);
    CStkChartView& view = bed.View();
    bed.Mouse(WM_LBUTTONDOWN, view.m_charts[2]->m_rcYAxis.CenterPoint(), MK_LBUTTON);
    bed.Mouse(WM_LBUTTONUP, view.m_charts[2]->m_rcYAxis.CenterPoint());
    EXPECT_EQ(view.m_nActiveChart, 2);
    EXPECT_TRUE(view.m_charts[2]->m_bSelected);
    CKeyHeld ctrl(VK_CONTROL);
    std::vector<int> active;
    // The walk covers charts 1 and 2 and leaves out the main chart. From 2, Down wraps to 1 and
    // then goes to 2; Up goes to 1 and wraps to 2.
    for (UINT key : {VK_DOWN, VK_DOWN, VK_UP, VK_UP}) {
        bed.Key(key);
        active.push_back(view.m_nActiveChart);
    }
    EXPECT_EQ(active, (std::vector<int>{1, 2, 1, 2}));
    // Chart 1 was active twice on the way, so its mark has to be cleared when the choice moves on.
    EXPECT_FALSE(view.m_charts[1]->m_bSelected);
}

namespace {

// The quote list as the chart window's wizard results reach it: the messages it got.
class CQuoteListSpy : public CView {
public:
    void OnDraw(CDC*) override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The messages are noted and still passed on, so the window goes on working as an ordinary
        // view.
        if (message == WM_SHOW_BLOCK || message == WM_SHOW_RANKING || message == WM_COMMAND)
            got.push_back({message, wParam, lParam});
        return CView::WindowProc(message, wParam, lParam);
    }
    struct tagGOT {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<tagGOT> got;
};

// The shell's window openers with only the quote list behind them.
class COpenersSpy : public CWindowOpeners {
public:
    CWnd* OpenChartWindow(tagCHART_REQUEST) override { return nullptr; }
    CWnd* OpenChartWithIndicator(CFormula*, bool) override { return nullptr; }
    CWnd* OpenQuoteList() override { return nullptr; }
    void ActivateQuoteList() override { ++activations; }
    CWnd* OpenF10Window(const StkHandle&, CStkBlock*, const StkArray*) override { return nullptr; }
    CWnd* OpenNewsWindow() override { return nullptr; }
    CWnd* OpenOptionsWindow(const StkHandle&, bool) override { return nullptr; }
    // This is how the chart window finds the quote list; the openers that return null only fill
    // out the interface.
    CView* FindQuoteListView() const override { return pList; }
    BOOL LoadLayoutFile(const std::string&, bool) override { return FALSE; }
    void BroadcastStockSync(const StkHandle&) override {}
    void BroadcastReload(bool, const StkHandle&) override {}
    void BroadcastListReload() override {}

    CView* pList = nullptr;
    int activations = 0;
};

}  // namespace

TEST(StkChartViewKeys, WizardBlocksAndRankingsReachTheQuoteListAndTheRankingWindow)
{
    CInputBed bed(60);
    auto& list = *new CQuoteListSpy;  // a view deletes itself with its window
    ASSERT_TRUE(list.Create(nullptr, "list", WS_CHILD, CRect(0, 0, 50, 50), AfxGetMainWnd(), 1));
    COpenersSpy openers;
    openers.pList = &list;
    // The installed openers are a program-wide pointer to a local, so they are uninstalled before
    // the test ends.
    CWindowOpeners::Install(&openers);
    CStkBlock block("中小企業", 0);
    // The wizard's ranking rows carry the ranking's number: "30 漲幅排名" 11, "61 …漲幅排名" 1.
    constexpr int kRiseRanking = 11;
    constexpr int kFirstBlockRanking = 1;
    const KeyboardWizardFn previous = SetKeyboardWizard(
        [&](CWnd&, UINT ch, UINT, UINT, int, BOOL, tagKBD_WIZARD_CHOICE& choice) {
            switch (ch) {
            case 'b': choice.nKind = KBD_BLOCK; choice.pBlock = &block; return true;
            case 'r': choice.nKind = KBD_RANKING; choice.nCode = 3; return true;
            case 'k': choice.nKind = KBD_RANKING_TYPE; choice.nCode = kRiseRanking; return true;
            case 'm': choice.nKind = KBD_RANKING_TYPE; choice.nCode = kFirstBlockRanking; return true;
            default: return false;
            }
        });
    bed.Char('b');
    ASSERT_EQ(list.got.size(), 1u);
    EXPECT_EQ(list.got[0].message, WM_SHOW_BLOCK);
    // The message carries the block's own address, not a copy, so the block has to live until the
    // list has handled it.
    EXPECT_EQ(list.got[0].lParam, reinterpret_cast<LPARAM>(&block));
    EXPECT_EQ(openers.activations, 1);
    bed.Char('k');
    bed.Char('m');
    ASSERT_EQ(list.got.size(), 3u);
    EXPECT_EQ(list.got[1].message, WM_SHOW_RANKING);
    EXPECT_EQ(list.got[1].wParam, static_cast<WPARAM>(kRiseRanking));
    EXPECT_EQ(list.got[2].message, WM_SHOW_RANKING);
    EXPECT_EQ(list.got[2].wParam, static_cast<WPARAM>(kFirstBlockRanking));
    // One activation for each of 'b', 'k' and 'm': the list is brought forward whether a block or
    // a ranking is sent to it.
    EXPECT_EQ(openers.activations, 3);
    // The window must not exist yet, or finding it after 'r' would prove nothing.
    ASSERT_EQ(CSortedListsDlg::GetInstance(), nullptr);
    bed.Char('r');  // the ranking window is made on first use; this store has no markets to show
    EXPECT_NE(CSortedListsDlg::GetInstance(), nullptr);
    CSortedListsDlg::ReleaseInstance();
    CWindowOpeners::Install(nullptr);
    SetKeyboardWizard(previous);
    // Destroying the window also deletes the object, so list must not be used after this line. The
    // openers that pointed to it are already uninstalled.
    list.DestroyWindow();
}

// Minutes sharing a pixel column are stepped over: every step lands on another column, and the
// ends wrap.
TEST(StkChartViewKeys, IntradayCursorStepsByPixelColumnsAndWraps)
{
    CInputBed bed(60, 100, 300);
    CStkChartView& view = bed.View();
    view.SetPeriod(PERIOD_TREND, TRUE);
    ASSERT_TRUE(view.m_bDyna);
    // Any 270 bars will do here, since the cursor test depends only on their number and their
    // pixel positions.
    view.m_pDynaChart->SetHisData(DayBars(270));
    view.RecalcLayout();
    const CChartAxis& axis = *view.m_pDynaChart->m_pXAxis;
    ASSERT_LT(axis.IndexToPixel(269) - axis.IndexToPixel(0), 269) << "the minutes must share columns here";
    bed.Key(VK_LEFT);  // the crosshair comes on at the last minute
    EXPECT_TRUE(CStkChartView::s_bCrossOn);
    EXPECT_EQ(view.m_nCursorBar, 269);
    // Bar 269 is the last, so one step to the right goes over the end to 0.
    bed.Key(VK_RIGHT);
    EXPECT_EQ(view.m_nCursorBar, 0);
    // From one end to the other and over it: each step a new column the right way.
    for (const auto& [key, start, wrapped] : {std::tuple{VK_RIGHT, 0, 0}, std::tuple{VK_LEFT, 269, 269}}) {
        // The walk begins at the end its key leads away from and is over when the cursor is back
        // there: Right goes from 0 up to the last column and then to 0.
        view.m_nCursorBar = start;
        const int sign = key == VK_RIGHT ? 1 : -1;
        int steps = 0;
        // The limit of 300 only keeps a cursor that never wraps from looping for ever; the check
        // after the loop then fails.
        for (int previous = start; steps < 300; ++steps) {
            bed.Key(key);
            if (view.m_nCursorBar == wrapped)
                break;
            EXPECT_GT(sign * (view.m_nCursorBar - previous), 0) << key;
            EXPECT_NE(axis.IndexToPixel(static_cast<float>(view.m_nCursorBar)),
                      axis.IndexToPixel(static_cast<float>(previous))) << key;
            previous = view.m_nCursorBar;
        }
        // Stepping minute by minute takes 269 presses from one end to the other before the one
        // that wraps. Fewer than 269 means that minutes sharing a column were skipped.
        EXPECT_LT(steps, 269) << key;
    }
    bed.Key(VK_HOME);
    EXPECT_EQ(view.m_nCursorBar, 0);
    bed.Key(VK_END);
    EXPECT_EQ(view.m_nCursorBar, 269);
}

// The left button shifts the price scale (the base price on the percentage and ratio types),
// the right one stretches it from its top; neither release opens a menu.
TEST(StkChartViewGestures, PriceAxisDragsShiftAndStretchTheScale)
{
    CInputBed bed(200);
    CStkChartView& view = bed.View();
    CChartAxis& axis = *view.m_pMainChart->m_pYAxis;
    const CRect& strip = view.m_pMainChart->m_rcYAxis;
    const CPoint press(strip.CenterPoint());
    struct tagCASE {
        int type;
        BOOL right;
        bool minMoves, maxMoves, baseMoves;
    };
    // A left drag moves both ends of the arithmetic scale, a right drag only its maximum. On the
    // percentage and ratio types the two ends stay and the base price moves instead.
    const tagCASE cases[] = {
        {AXIS_ARITHMETIC, FALSE, true, true, false},
        {AXIS_ARITHMETIC, TRUE, false, true, false},
        {AXIS_PERCENT, FALSE, false, false, true},
        {AXIS_GEOMETRIC, FALSE, false, false, true},
    };
    for (const tagCASE& c : cases) {
        view.SetMainAxisType(c.type, 0);
        const float lo = axis.GetMin(), hi = axis.GetMax(), base = axis.m_fBasePrice;
        // The row's index comes from its address, so c has to stay a reference into the table. The
        // press points are then 0, 5, 10 and 15 pixels below the centre.
        const CPoint from(press.x, press.y + 5 * static_cast<int>(&c - cases));  // each drag moves anew
        bed.Drag(from, CPoint(from.x, from.y + 30), c.right);
        EXPECT_EQ(axis.GetMin() != lo, c.minMoves) << c.type << " " << c.right;
        EXPECT_EQ(axis.GetMax() != hi, c.maxMoves) << c.type << " " << c.right;
        EXPECT_EQ(axis.m_fBasePrice != base, c.baseMoves) << c.type << " " << c.right;
        EXPECT_FALSE(view.m_bDragY);
    }
    EXPECT_TRUE(bed.menus.empty());
}

// Delete removes what a right click picked (the candles stand for the colour K-line layer);
// with nothing picked the security leaves the block and the charts stay.
TEST(StkChartViewKeys, DeleteRemovesWhatARightClickPicked)
{
    CInputBed bed(200);
    CStkChartView& view = bed.View();
    CFormula* colours = NewFormula(FML_CANDLESFORM, "CK");
    bed.world.Library().AddFormula(colours, FML_CANDLESFORM, FALSE);
    ASSERT_TRUE(view.ApplyFormula(colours, nullptr, FALSE, FALSE, nullptr, TRUE));
    ASSERT_EQ(view.GetLayerFormula(CStkChartView::LAYER_COLORK), colours);
    // Nothing has been picked yet, so this first Delete must leave both the layer and the charts
    // alone.
    bed.Key(VK_DELETE);
    EXPECT_EQ(view.GetLayerFormula(CStkChartView::LAYER_COLORK), colours);
    EXPECT_EQ(view.m_charts.size(), 3u);

    const int bar = view.m_nLastBar - 3;
    const tagHISDATA& data = (*view.m_pHisData)[bar];
    // Halfway between high and low is always on the candle, whichever way the bar closed: with a
    // high of 12 and a low of 10 the click goes to 11.
    const CPoint candle(bed.BarX(bar), view.m_pMainChart->m_pYAxis->ValueToPixel((data.fHigh + data.fLow) / 2));
    bed.Mouse(WM_RBUTTONDOWN, candle, MK_RBUTTON);
    EXPECT_EQ(view.m_pSelSeries, static_cast<CChartSeries*>(view.m_pMainChart->m_pCandles.get()));
    EXPECT_EQ(view.m_nSelPoint, bar);
    // A right press on the candles picks them but must not begin a range selection.
    EXPECT_FALSE(view.m_bRangeSelect);
    bed.Mouse(WM_RBUTTONUP, candle);
    EXPECT_EQ(bed.menus, std::vector<int>{CStkChartView::MENU_OBJECT});
    bed.Key(VK_DELETE);
    EXPECT_EQ(view.GetLayerFormula(CStkChartView::LAYER_COLORK), nullptr);
    // The pick has to be cleared with the layer, so that another Delete does not act on it again.
    EXPECT_EQ(view.m_pSelSeries, nullptr);
}

// A tab of the common-indicator bar applies its indicator to the active chart; the tabs count
// the list's entries as the bar shows them.
TEST(StkChartViewGestures, CommonIndicatorTabsApplyTheirFormula)
{
    CInputBed bed(200);
    COptionScope bar(EOption::CommonIndicatorBar, 1.0f);
    CStkChartView& view = bed.View();
    CFormulaTree& library = bed.world.Library();
    // The empty entry gets no tab: VOL is the first and MACD the second, although MACD is third in
    // the list.
    library.m_aHot = {library.FindFormula("VOL", FML_INDICATOR), nullptr, library.FindFormula("MACD", FML_INDICATOR)};
    view.RecalcLayout();
    // The tab width is read only after a layout and a paint with the bar switched on.
    bed.Paint();
    ASSERT_FALSE(view.m_rcIndiBar.IsRectEmpty());
    ASSERT_GT(view.m_nIndiTabWidth, 0);
    view.SelectChart(2);
    const int y = view.m_rcIndiBar.CenterPoint().y;
    // One and a half tab widths from the left is the middle of the second tab.
    const int x = view.m_rcIndiBar.left + view.m_nIndiTabWidth + view.m_nIndiTabWidth / 2;  // the second tab
    bed.Mouse(WM_LBUTTONDOWN, CPoint(x, y), MK_LBUTTON);
    bed.Mouse(WM_LBUTTONUP, CPoint(x, y));
    EXPECT_EQ(view.m_charts[2]->GetFirstGroupName(), "MACD");
    bed.Mouse(WM_LBUTTONDOWN, CPoint(view.m_rcIndiBar.right - 2, y), MK_LBUTTON);  // past the last tab
    EXPECT_EQ(view.m_charts[2]->GetFirstGroupName(), "MACD");
    library.m_aHot.clear();
}

// In pan mode a plot drag moves the window (and the value scale) instead of selecting bars.
TEST(StkChartViewGestures, PanModeDragScrollsInsteadOfZooming)
{
    CInputBed bed(1000, 100);
    CStkChartView& view = bed.View();
    view.SendMessage(WM_COMMAND, ID_PAN_MODE);
    ASSERT_TRUE(view.m_bPanMode);
    const int first = view.m_nFirstBar, count = view.m_nBarCount;
    const CPoint from = view.m_pMainChart->m_rcPlot.CenterPoint();
    // Dragged 60 pixels to the right, the window shows earlier bars. Outside pan mode the same
    // gesture would select a range, so the bar count and the zoom flag are checked too.
    bed.Drag(from, CPoint(from.x + 60, from.y + 20));
    EXPECT_LT(view.m_nFirstBar, first);
    EXPECT_EQ(view.m_nBarCount, count);
    EXPECT_FALSE(view.m_bZoomed);
    EXPECT_FALSE(view.m_bRangeSelect);
    view.SendMessage(WM_COMMAND, ID_PAN_MODE);
    EXPECT_FALSE(view.m_bPanMode);
}

// On the intraday chart's price axis a double click steps the axis mode, which the reload reads.
TEST(StkChartViewGestures, IntradayAxisDoubleClickCyclesTheAxisMode)
{
    CInputBed bed(60);
    COptionScope mode(EOption::IntradayAxisMode, 0.0f);
    CStkChartView& view = bed.View();
    view.SetPeriod(PERIOD_TREND, TRUE);
    ASSERT_TRUE(view.m_bDyna);
    const CPoint axis = view.m_pDynaChart->m_rcYAxis.CenterPoint();
    std::vector<int> modes;
    std::vector<bool> fixed;
    for (int i = 0; i < 3; ++i) {
        bed.Mouse(WM_LBUTTONDBLCLK, CPoint(axis.x, axis.y + i));
        modes.push_back(GetOptionInt(EOption::IntradayAxisMode));
        fixed.push_back(CStkDynaChart::IsFixedPercent() != FALSE);
    }
    // Starting from 0, three double clicks go through 1 and 2 back to 0, and only mode 1 fixes the
    // percentage.
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(fixed, (std::vector<bool>{true, false, false}));
}

// A chart opened from a block pages through that block, and knows the block's kind.
TEST(StkChartViewKeys, TheOpenersBlockIsWhatPagingWalks)
{
    CInputBed bed(60);
    CStkChartView& view = bed.View();
    const StkHandle a = MakeStk("2101"), b = MakeStk("2102");
    CStkBlock block("自選一", 34);
    block.AddStk(a, true);
    block.AddStk(b, true);
    view.SetBlock(&block, nullptr);
    // The kind is the one the block was made with, 34, passed through unchanged.
    EXPECT_EQ(view.m_nPageSourceKind, 34);
    view.ChangeStock(a, TRUE, FALSE);
    bed.Key(VK_NEXT);
    EXPECT_EQ(view.m_stock, b);
    // The list is given without a block, so the kind of the earlier block must not remain.
    view.SetPageList(nullptr, {a});
    EXPECT_EQ(view.m_nPageSourceKind, -1);  // a list of no block
}

// ---- the data window

namespace {

// The program's data window as the chart view drives it.
class CDataWindowSpy : public CDataViewPop {
public:
    // The spy takes the place of the program's data window for as long as it lives, so tests only
    // have to declare it.
    CDataWindowSpy() { CProgramObject<CDataViewPop>::Install(this); }
    ~CDataWindowSpy() override { CProgramObject<CDataViewPop>::Remove(this); }

    void OnShowBar(const tagDATA_VIEW_BAR& bar) override { bars.push_back(bar.nBar); }
    void OnShowFor(CWnd* pView) override { owner = pView; }
    void OnHide() override { owner = nullptr; }
    void OnFrameActivated(CWnd*, bool) override {}

    // The owner is the view the window is shown for, and null means hidden, so one field answers
    // both questions.
    CWnd* owner = nullptr;
    std::vector<int> bars;
};

}  // namespace

TEST(StkChartViewKeys, CrosshairShowsTheDataWindowWhenTheOptionIsOn)
{
    CInputBed bed;
    CStkChartView& view = bed.View();
    // Declared after the bed, so it is removed again while the view still exists.
    CDataWindowSpy window;
    for (const float option : {0.0f, 1.0f}) {
        SetOptionValue(EOption::CrosshairQuoteWindow, option);
        view.SendMessage(WM_COMMAND, ID_CROSS_MODE);
        ASSERT_TRUE(CStkChartView::s_bCrossOn);
        EXPECT_EQ(window.owner, option != 0.0f ? &view : nullptr) << option;
        bed.Key(VK_LEFT);
        // This holds with the option off as well: the bar is handed over in any case, and the
        // option decides only whether the window is shown.
        EXPECT_FALSE(window.bars.empty());  // the window shows the bar once it is shown
        view.SendMessage(WM_COMMAND, ID_CROSS_MODE);
        EXPECT_EQ(window.owner, nullptr);
    }
    // Options are shared by the whole program, so the value set in the last pass is taken back for
    // the tests that follow.
    SetOptionValue(EOption::CrosshairQuoteWindow, 0);
}
