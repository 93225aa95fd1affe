// The chart window from the keyboard: the arrows move the cursor bar (scrolling at the window's
// edges) or, with Ctrl, scroll; Up and Down zoom; the page keys and Backspace step through the
// securities; Enter switches between the intraday and the K-line chart; typed characters are
// shortcuts or go to the keyboard wizard. Also the mode commands the keys switch.
#include <algorithm>
#include <cfloat>

#include "BaseObject/KeyboardWizard.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkTickets.h"
#include "app/WindowOpeners.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartPanelInput.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/StkChartView.h"
#include "datamanager/DataViewPop.h"
#include "drawing/DrawObject.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/SortedListsDlg.h"
#include "settings/OptionSlots.h"

namespace {

constexpr DWORD kArrowRepeatMs = 100;  // Ctrl+arrows closer than this scroll a fifth of the window
constexpr int kWizardKinds = 0x177;
constexpr int kPanelPageCostDistribution = 9;
constexpr WPARAM kRequestPastDays = 10;

// GetKeyState sets the high bit while a key is held, which makes the SHORT negative. The toggle
// state sits in the low bit and doesn't disturb the test.
BOOL KeyDown(int vk) { return GetKeyState(vk) < 0; }

}  // namespace

// Sent, not posted: the handler has run by the time this returns, so callers can go on with the
// state it leaves. MoveCursorKey relies on that when it turns the crosshair on and then draws at
// the bar.
void CStkChartView::SendCommand(UINT nID)
{
    SendMessage(WM_COMMAND, nID, 0);
}

// A browsing grid takes every key before the modifiers are even read. Otherwise each case does its
// work here, and the base class sees the key afterwards only where bDefault was set: Insert,
// Delete, Enter and Space. Keys without a case end here; typed characters arrive separately
// through OnChar.
void CStkChartView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_bBrowse) {
        BrowseKey(nChar);
        return;
    }
    const BOOL bCtrl = KeyDown(VK_CONTROL);
    const BOOL bShift = KeyDown(VK_SHIFT);
    BOOL bDefault = FALSE;
    switch (nChar) {
    case VK_INSERT:
        SendCommand(ID_ADD_TO_FAVOURITES);
        bDefault = TRUE;
        break;
    case VK_DELETE:
        // Delete serves two targets: a selected series loses its formula, and with nothing
        // selected the security is taken out of the block.
        SendCommand(m_pDrawChart && m_pSelSeries ? ID_REMOVE_FORMULA : ID_REMOVE_FROM_BLOCK);
        bDefault = TRUE;
        break;
    case VK_RETURN:
        OnEnterKey();
        bDefault = TRUE;
        break;
    case VK_SPACE:
        if (m_bCrossLines && !m_bDyna) {
            // Runs through 0, 1, 2, 3 and back, since (3 + 1) % 4 is 0. CrossAtBar then shows the
            // same bar again with the new field.
            m_nCursorField = (m_nCursorField + 1) % 4;
            CrossAtBar(m_nCursorBar, nullptr);
        }
        bDefault = TRUE;
        break;
    case VK_UP:
    case VK_DOWN: OnUpDownKey(nChar == VK_UP, bCtrl, bShift); break;
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT:
        // Scrolling exists for the K-line chart alone, so Ctrl with one of these keys moves
        // nothing in intraday mode. The drawing under placement is still tracked below.
        if (!bCtrl)
            MoveCursorKey(nChar);
        else if (!m_bDyna)
            ScrollKey(nChar);
        // The crosshair is the keyboard's pointer while a drawing is placed.
        if ((m_bDrawArmed || m_pDrawing) && m_nDrawTool > 0)
            TrackDrawing(m_ptCursor.x, m_ptCursor.y, kNoDrawPrice);
        break;
    case VK_BACK: WalkHistory(bShift); break;
    case VK_ESCAPE: OnEscapeKey(); break;
    case VK_PRIOR:
    case VK_NEXT:
        if (bShift && m_bInfoPanel && m_pPanelInput)
            m_pPanelInput->ScrollListPage(nChar == VK_NEXT);
        else
            PageStock(nChar == VK_NEXT ? 1 : -1);
        break;
    case VK_F8: SendCommand(ID_NEXT_PERIOD); break;
    default: break;
    }
    if (bDefault)
        CMyView::OnKeyDown(nChar, nRepCnt, nFlags);
}

// A drawing being placed has first claim on Enter. After that the key toggles: from intraday it
// goes back to the main chart's own m_nPeriod, which SetPeriod leaves untouched on entering
// intraday, and from a K-line period it goes to PERIOD_TREND. Under synchronised recall, a K-line
// period of a day or longer recalls history instead of switching.
void CStkChartView::OnEnterKey()
{
    if (PlaceDrawingByKey())
        return;
    if (!m_bSyncRecall || m_bDyna || m_nPeriod < PERIOD_DAY) {
        SetPeriod(m_bDyna ? m_pMainChart->m_nPeriod : PERIOD_TREND, TRUE);
        return;
    }
    if (m_bHasHistory)
        SendCommand(ID_HISTORY_RECALL);
}

// The order of the tests decides. Intraday without Ctrl zooms before Shift is looked at, so Shift
// scrolls the panel's list only outside that case. Ctrl moves the selection between charts while a
// chart below the main one is active: from chart 1, Up selects chart 0. With chart 0 active, Ctrl
// falls through to the later branches.
void CStkChartView::OnUpDownKey(BOOL bUp, BOOL bCtrl, BOOL bShift)
{
    if (m_bDyna && !bCtrl) {
        bUp ? ZoomIn() : ZoomOut();
    } else if (bCtrl && m_nActiveChart > 0) {
        SelectChart(m_nActiveChart + (bUp ? -1 : 1));
    } else if (bShift && m_bInfoPanel && m_pPanelInput) {
        m_pPanelInput->ScrollList(bUp ? -1 : 1);
    } else {
        bUp ? ZoomIn() : ZoomOut();
    }
}

// Settles m_nCursorBar first, then makes sure the crosshair is on, then draws it there. With the
// crosshair off, Left enters at the right end of the window and Right at the left end, so the
// first press lands on a visible bar instead of stepping from an old position.
void CStkChartView::MoveCursorKey(UINT nChar)
{
    if (m_bDyna) {
        if (!m_pDynaChart->GetHisData() || m_pDynaChart->GetHisData()->GetCount() == 0)
            return;
        MoveIntradayCursor(nChar);
    } else {
        if (!m_pHisData || !m_pXAxis)
            return;
        // Kept to tell below whether the step scrolled the window.
        const int first = m_nFirstBar;
        if (nChar == VK_HOME) {
            m_nCursorBar = m_nFirstBar;
        } else if (nChar == VK_END) {
            m_nCursorBar = m_nLastBar;
        } else if (nChar == VK_LEFT) {
            if (!s_bCrossOn) {
                m_nCursorBar = m_nLastBar;
            } else if (m_nCursorBar <= 0) {
                m_nCursorBar = 0;
            } else if (m_nCursorBar <= m_nFirstBar) {
                // At the left edge the window moves one bar and the cursor takes the new first
                // bar: with 40 as first bar and cursor, a scroll to 39 puts the cursor on 39. At
                // m_nFirstFloor the window stays, and so does the cursor.
                if (m_nFirstBar > m_nFirstFloor)
                    ScrollBars(-1, TRUE, TRUE);
                m_nCursorBar = m_nFirstBar;
            } else if (m_ptCross.x > m_pXAxis->IndexToPos(static_cast<float>(m_nLastBar)) + 0.1f) {
                // The crosshair stands in the empty slots right of the last bar, so Left brings it
                // to that bar instead of the one before. The 0.1 absorbs float rounding in the
                // position.
                m_nCursorBar = m_nLastBar;
            } else {
                --m_nCursorBar;
            }
        } else {
            // The axis maximum counts the empty slots at the right, which is why m_nRightSpace is
            // taken off it before deciding whether there is anything left to scroll to.
            const int end = static_cast<int>(m_pXAxis->GetMax());
            if (!s_bCrossOn) {
                m_nCursorBar = m_nFirstBar;
            } else if (m_nCursorBar >= m_nLastIndex) {
                // The newest bar is a stop: unlike the intraday cursor, this one doesn't wrap
                // round to the other end.
                m_nCursorBar = m_nLastIndex;
            } else if (m_nCursorBar >= m_nLastBar) {
                if (m_nLastBar < end - m_nRightSpace)
                    ScrollBars(1, TRUE, TRUE);
                m_nCursorBar = m_nLastBar;
            } else if (m_ptCross.x < m_pXAxis->IndexToPos(static_cast<float>(m_nFirstBar)) - 0.1f) {
                // The mirror case of Left: a crosshair standing before the first bar comes to that
                // bar without skipping it.
                m_nCursorBar = m_nFirstBar;
            } else {
                ++m_nCursorBar;
            }
        }
        if (m_nFirstBar != first)
            UpdateCursorValues(nullptr);
    }
    // The mode must be on before the next line. The order also matters for the bar, because the
    // tests above need to see the mode as it was when the key went down.
    if (!s_bCrossOn)
        SendCommand(ID_CROSS_MODE);
    CrossAtBar(m_nCursorBar, nullptr);
}

// Several minutes can share a pixel column: a step moves at least one column.
void CStkChartView::MoveIntradayCursor(UINT nChar)
{
    // MoveCursorKey has already turned away missing or empty bars, so last is at least 0.
    const int last = m_pDynaChart->GetHisData()->GetCount() - 1;
    CChartAxis* pAxis = m_pDynaChart->m_pXAxis;
    const int x = pAxis->IndexToPixel(static_cast<float>(m_nCursorBar));
    switch (nChar) {
    case VK_HOME: m_nCursorBar = 0; break;
    case VK_END: m_nCursorBar = last; break;
    case VK_LEFT:
        if (!s_bCrossOn) {
            m_nCursorBar = last;
            break;
        }
        // If the bar before lies in the same pixel column, a step to it would not be seen, so the
        // bar at the next column is taken. With bars 120 and 121 both in column 300, Left from 121
        // goes to whatever bar column 299 gives.
        m_nCursorBar = pAxis->IndexToPixel(static_cast<float>(m_nCursorBar - 1)) == x ? pAxis->PixelToIndex(x - 1)
                                                                                        : m_nCursorBar - 1;
        // Running off the left end wraps to the last minute.
        if (m_nCursorBar < 0)
            m_nCursorBar = last;
        break;
    default: {
        if (!s_bCrossOn) {
            m_nCursorBar = 0;
            break;
        }
        int next = m_nCursorBar + 1;
        if (pAxis->IndexToPixel(static_cast<float>(next)) == x) {
            next = pAxis->PixelToIndex(x + 1);
            // Converting a column to an index can round back to the bar the cursor is on, which
            // would leave the key stuck; one column further gets it moving.
            if (next == m_nCursorBar)
                next = pAxis->PixelToIndex(x + 2);
        }
        // Past the last minute the cursor wraps to the first.
        m_nCursorBar = next > last ? 0 : next;
        break;
    }
    }
}

// Moves the window and leaves m_nCursorBar to the tracking below. OnKeyDown calls it for the
// K-line chart only.
void CStkChartView::ScrollKey(UINT nChar)
{
    const int first = m_nFirstBar;
    if (nChar == VK_END) {
        // The target first bar leaves the right margin empty. With last index 499, margin 10 and
        // 100 bars shown it is 499 + 10 - 100 + 1 = 410, so the window covers 410 to 509. The max
        // with 0 holds a history shorter than the window at its start.
        ScrollBars(std::max(0, m_nLastIndex + m_nRightSpace - m_nBarCount + 1) - m_nFirstBar, TRUE, TRUE);
    } else if (nChar == VK_HOME) {
        ScrollBars(-m_nFirstBar, TRUE, TRUE);
    } else {
        const DWORD now = m_pClock();
        // A held key repeats faster than the limit and moves by a fifth: 20 bars of 100, and still
        // 1 when fewer than five are shown. The difference is unsigned, so it stays right when the
        // tick count wraps to zero.
        const int step = now - m_dwLastArrow < kArrowRepeatMs ? std::max(1, m_nBarCount / 5) : 1;
        m_dwLastArrow = now;
        ScrollBars(nChar == VK_LEFT ? -step : step, TRUE, TRUE);
    }
    if (m_nFirstBar != first)
        UpdateCursorValues(nullptr);
    // The bars have moved under a mouse that hasn't, so the crosshair is looked up again at the
    // same point.
    if (s_bCrossOn)
        TrackCrosshair(m_ptMouse.x, m_ptMouse.y, nullptr);
}

// The history keeps its entries; only the position walks.
void CStkChartView::WalkHistory(BOOL bForward)
{
    // The position counts from 1, so entry m_nHistoryPos - 1 is the current one. Stepping back at
    // 1 or forward at n does nothing.
    const int n = static_cast<int>(m_history.size());
    if (bForward && m_nHistoryPos < n)
        ++m_nHistoryPos;
    else if (!bForward && m_nHistoryPos > 1)
        --m_nHistoryPos;
    else
        return;
    if (const StkHandle& stk = m_history[static_cast<size_t>(m_nHistoryPos - 1)])
        ChangeStock(stk, TRUE, FALSE);
}

// Each press undoes one layer: the crosshair first, then a return to the previous security, and
// with neither left it moves to the next child window. ChangeStock clears m_bCanReturn, so after
// an ordinary change of security Escape skips the middle layer.
void CStkChartView::OnEscapeKey()
{
    if (s_bCrossOn) {
        if (m_bSyncRecall)
            SendCommand(ID_SYNC_RECALL);
        SendCommand(ID_CROSS_MODE);
        return;
    }
    if (m_bCanReturn && m_prevStock) {
        ShowStock(m_prevStock, nullptr, FALSE, FALSE);
        return;
    }
    if (auto* pFrame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd()))
        pFrame->MDINext();
}

// In intraday mode the zoom works in days, through StepDay; on the K-line chart it changes the
// number of bars.
void CStkChartView::ZoomIn()
{
    if (!m_bDyna) {
        ZoomBars(FALSE);
        return;
    }
    m_pDynaChart->StepDay(FALSE);
    Redraw(nullptr, TRUE);
}

void CStkChartView::ZoomOut()
{
    if (!m_bDyna) {
        ZoomBars(TRUE);
        return;
    }
    // With no past day loaded yet the data is asked for by a posted message, so StepDay below runs
    // before any answer.
    if (!m_pDynaChart->GetPastDay(0) && m_stock && GetSafeHwnd())
        PostStkMessage(GetSafeHwnd(), WM_REQUEST_STK_DATA, kRequestPastDays, m_stock);
    m_pDynaChart->StepDay(TRUE);
    Redraw(nullptr, TRUE);
}

// Works out a new bar count and first bar, with the window's right end held at the axis maximum:
// first = end - n + 1. Zooming out from 100 bars ending at 509 gives 150 from 360; zooming in
// again gives 100 from 410.
void CStkChartView::ZoomBars(BOOL bMore)
{
    if (!m_bHasHistory || m_bDyna || !m_pXAxis)
        return;
    const int all = m_nLastIndex + m_nRightSpace + 1;  // every bar and the empty slots
    const int end = static_cast<int>(m_pXAxis->GetMax());
    int n = m_nBarCount;
    int first = m_nFirstBar;
    if (bMore) {
        // Twice the number of bars: with last index 499 the window stops growing at 1000 slots.
        const int most = 2 * m_nLastIndex + 2;
        if (n >= most && n >= all)
            return;
        if (n >= all && first == 0) {
            // The whole history is already in view, so going further only squeezes it to the left.
            // That needs the option, and goes in smaller steps: 510 slots become 595.
            if (!IsOptionOn(EOption::CompressPastAll))
                return;
            n = std::min(n + n / 6, most);
        } else {
            n += n / 2;
            // A step that would pass the full history stops exactly at it, so the complete view
            // isn't jumped over.
            if (n > all && n > m_nMinBars) {
                n = all;
                first = 0;
            } else {
                first = end - n + 1;
            }
        }
    } else {
        if (n <= m_nMinBars)
            return;
        // Coming back from the squeezed view, the first step also lands on the full history.
        if (first == 0 && n > all) {
            n = all;
        } else {
            n = std::max(n - n / 3, m_nMinBars);
            first = end - n + 1;
        }
    }
    m_nBarCount = n;
    m_nFirstBar = std::clamp(first, 0, std::max(0, m_nLastIndex));
    // The axis needs the window's full end, empty slots included, so it gets its range before
    // m_nLastBar is cut back to a real bar. For first bar 410 and 100 slots the axis spans 410 to
    // 509, and m_nLastBar ends as 499.
    m_nLastBar = m_nFirstBar + n - 1;
    m_pXAxis->SetRangeF(static_cast<float>(m_nFirstBar), static_cast<float>(m_nLastBar));
    m_nLastBar = std::min(m_nLastBar, m_nLastIndex);
    m_nPrefBarCount = n;
    AfterZoom();
}

void CStkChartView::AfterZoom()
{
    AutoScale(TRUE);
    if (s_bCrossOn) {
        // The crosshair keeps its place on the screen and takes the bar now under it. The inner
        // max keeps the clamp's upper bound from falling below its lower one, which std::clamp
        // doesn't allow; an empty history would have last bar -1 against first bar 0.
        m_nCursorBar = std::clamp(m_pXAxis->PixelToIndex(m_ptCross.x), m_nFirstBar, std::max(m_nFirstBar, m_nLastBar));
    } else {
        m_nCursorBar = m_nLastBar;
        m_nInfoBar = -1;
    }
    UpdateCursorValues(nullptr);
    if (m_bInfoPanel && m_pPanelInput)
        m_pPanelInput->SetCursorBar(m_nCursorBar);
    if (GetSafeHwnd())
        Redraw(nullptr, TRUE);
}

void CStkChartView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case '*':
        m_bDyna ? SendCommand(ID_INTRADAY_SUB_MODE) : CycleCommonFormula(TRUE);
        return;
    case '/':
        m_bDyna ? SendCommand(ID_INTRADAY_MAIN_MODE) : CycleCommonFormula(FALSE);
        return;
    case '+':
    case '-':
        if (m_bInfoPanel && m_pPanelInput) {
            m_pPanelInput->CyclePage(nChar == '+');
            // Tested after the page has turned, so a page just arrived at gets the last visible
            // bar.
            if (m_pPanelInput->GetPageKind() == kPanelPageCostDistribution)
                m_pPanelInput->SetCursorBar(m_nLastBar);
        } else {
            // Here plus means more bars, so it zooms out, the reverse of the Up key.
            nChar == '+' ? ZoomOut() : ZoomIn();
        }
        return;
    default: break;
    }
    // The wizard offers KBD_COMMAND on the K-line chart only and KBD_COMMAND_ALT only outside the
    // browsing grid. A character it doesn't take goes on to the base class.
    const int kinds = kWizardKinds | (m_bDyna ? 0 : KBD_COMMAND) | (m_bBrowse ? 0 : KBD_COMMAND_ALT);
    tagKBD_WIZARD_CHOICE choice;
    if (!KeyboardWizardOnChar(*this, nChar, nRepCnt, nFlags, kinds, nFlags != 0, choice)) {
        CMyView::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    TakeWizardChoice(choice, KeyDown(VK_CONTROL));
}

// Carries out what was picked in the wizard, one kind per case. A choice with no security, formula
// or block behind it is dropped.
void CStkChartView::TakeWizardChoice(tagKBD_WIZARD_CHOICE& choice, BOOL bCtrl)
{
    CWindowOpeners* pOpeners = CWindowOpeners::Get();
    switch (choice.nKind) {
    case KBD_STK: {
        const StkHandle stk = std::move(choice.stk);
        if (!stk)
            return;
        // The side-by-side grid comes first and takes the security into its own layout, whether or
        // not Ctrl is held. Ctrl adds an overlay only outside browsing.
        if (m_bBrowse && m_pBrowse->GetLayout() == CStkChartBrowse::LAYOUT_STOCKS)
            m_pBrowse->PlaceChosenStock(stk);
        else if (bCtrl && !m_bBrowse)
            ToggleOverlayStock(stk);
        else
            ShowStock(stk, nullptr, TRUE, FALSE);  // the other layouts place it in the grid
        return;
    }
    case KBD_FORMULA:
        if (choice.pFormula)
            ApplyFormula(choice.pFormula, nullptr, FALSE, FALSE, nullptr, TRUE);
        return;
    case KBD_PERIOD:
        // The code travels as a command number, so anything outside the period commands is stopped
        // here.
        if (choice.nCode >= static_cast<int>(ID_PERIOD_FIRST) && choice.nCode <= static_cast<int>(ID_PERIOD_LAST))
            SendCommand(static_cast<UINT>(choice.nCode));
        return;
    case KBD_COMMAND:
    case KBD_COMMAND_ALT:
        // Posted, so the command runs after the character's handling has unwound.
        PostMessage(WM_COMMAND, static_cast<WPARAM>(choice.nCode), 0);
        return;
    case KBD_BLOCK:
        if (!choice.pBlock || !pOpeners)
            return;
        if (CView* pList = pOpeners->FindQuoteListView())
            pList->SendMessage(WM_SHOW_BLOCK, 0, reinterpret_cast<LPARAM>(choice.pBlock));
        pOpeners->ActivateQuoteList();
        return;
    case KBD_RANKING:
        if (CWnd* pMain = AfxGetMainWnd())
            CSortedListsDlg::Instance(pMain).SelectMarket(choice.nCode);
        return;
    case KBD_RANKING_TYPE:
        if (!pOpeners)
            return;
        // The list is brought up before its view is looked for, so a view that comes with the
        // activation can be found too.
        pOpeners->ActivateQuoteList();
        if (CView* pList = pOpeners->FindQuoteListView())
            pList->SendMessage(WM_SHOW_RANKING, static_cast<WPARAM>(choice.nCode), 0);
        return;
    default: return;
    }
}

// ---- the mode commands the keys and gestures switch

void CStkChartView::OnCrossMode()
{
    s_bCrossOn = !s_bCrossOn;
    // Showing the quote window depends on the option but hiding it doesn't, so a window opened
    // earlier closes even if the option was switched off in between.
    if (s_bCrossOn && IsOptionOn(EOption::CrosshairQuoteWindow))
        CDataViewPop::ShowFor(this);
    if (!s_bCrossOn)
        CDataViewPop::Hide();
    // Switching on draws nothing here; the caller places the crosshair, as MoveCursorKey does with
    // CrossAtBar.
    if (s_bCrossOn || !GetSafeHwnd())
        return;
    EraseCross(nullptr);
    // The readouts go back to the newest bar shown.
    CClientDC dc(this);
    ShowCursorBar(m_bDyna ? -1 : m_nLastBar, &dc);
    if (!m_bDyna) {
        m_nCursorBar = m_nLastBar;
        UpdateCursorValues(&dc);
        if (m_pHisData && m_nLastBar >= 0 && m_nLastBar < m_pHisData->GetCount())
            PanelFollowsCursor(m_nLastBar);  // the panel leaves the crosshair's bar too
    }
}

// Panning and measuring exclude each other, so entering one ends the other. On leaving, the
// vertical scale is fitted to the bars again.
void CStkChartView::OnPanMode()
{
    m_bPanMode = !m_bPanMode;
    if (m_bPanMode) {
        m_nCursor = CURSOR_PAN;
        m_bMeasuring = m_bMeasureMode = FALSE;
        return;
    }
    m_nCursor = CURSOR_NONE;
    AutoScale(TRUE);
    if (GetSafeHwnd())
        Redraw(nullptr, TRUE);
}

void CStkChartView::OnNextPeriod()
{
    // The last period wraps to PERIOD_TREND, so repeated presses go round all of them.
    SetPeriod(m_nPeriod >= PERIOD_MULTI_SEC ? PERIOD_TREND : m_nPeriod + 1, TRUE);
}

void CStkChartView::OnPeriodCommand(UINT nID)
{
    // The commands run in the same order as the periods: ID_PERIOD_FIRST + 2 gives PERIOD_TREND +
    // 2. SetPeriod turns away results outside its range.
    SetPeriod(static_cast<int>(nID - ID_PERIOD_FIRST) + PERIOD_TREND, TRUE);
}
