// What clicks, double clicks, the wheel and the keys do on the quote panel.
#include <algorithm>
#include <string>

#include "BaseObject/CustomIndexBase.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "Wfl/MovingCost.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "foundation/ProgramObject.h"
#include "options/CalcMcParam.h"
#include "platform/sys/UiService.h"
#include "platform/ui/VirtualKeys.h"
#include "settings/SetupCalcMcDlg.h"
#include "settings/SetupSpecialDlg.h"
#include "settings/SystemOptions.h"
#include "trading/orderlink/OrderClientChannel.h"

namespace {

// The period tab steps through 8 to 11 and then starts again at 8.
constexpr int kFirstMiniPeriod = 8;
constexpr int kLastMiniPeriod = 11;
constexpr int kIconBoxes = 4;
// A hit at or below this price counts as no price, which covers the 0 that OnBookDblClk starts
// from.
constexpr float kMinOrderPrice = 0.00001f;
constexpr int kMethods = 3;
constexpr const char* kNearMonthsOnly = "雙擊報價欄僅對當月和次月商品有效";

// The contract month digit of a futures code ("TXF1", "TXF2+"): 1 and 2 the near months,
// 8 and 9 the spreads of them.
bool IsNearMonthCode(const std::string& code)
{
    std::string text = code;
    // The plus sign is taken off first, so "TXF2+" is judged by its 2. A code of "+" alone ends up
    // empty and is refused.
    if (!text.empty() && text.back() == '+')
        text.pop_back();
    if (text.empty())
        return false;
    const char last = text.back();
    return last == '1' || last == '2' || last == '8' || last == '9';
}

}  // namespace

// Tries the related icon, the tabs and the buttons in that order, then the scroll bars, and last
// the icon boxes of the special and cost pages.
void CStkInfoPanel::OnLButtonDown(UINT, int x, int y)
{
    const CPoint pt(x, y);
    BOOL handled = FALSE;
    if (m_bExpanded && m_rcRelatedIcon.PtInRect(pt)) {
        m_host.PostViewCommand(kRelatedListCommand);
        handled = TRUE;
    } else if (m_rcTabRow.PtInRect(pt)) {
        OnTabClick(TabFromPoint(x, y));
        handled = TRUE;
    } else
        handled = OnButtons(pt);
    // OnBarPress stands first so that it runs even when the press has been handled already;
    // swapping the operands would skip it then.
    if (OnBarPress(pt) || handled)
        return;
    CRect boxes[kIconBoxes];
    // The boxes are 16 wide in steps of 20, counted from the right. With the body's right edge at
    // 300, box 0 spans 280 to 296 and box 1 spans 260 to 276.
    for (int i = 0; i < kIconBoxes; ++i)
        boxes[i].SetRect(m_rcBody.right - 20 * i - 20, m_rcBody.top + 3, m_rcBody.right - 20 * i - 4,
                         m_rcBody.top + 19);
    if (m_nPage == PAGE_SPECIAL && boxes[0].PtInRect(pt))
        OnSpecialSetup();
    if (m_nPage != PAGE_COST)
        return;
    int method = -1;
    BOOL confirmed = FALSE;
    if (boxes[0].PtInRect(pt)) {
        if (CCalcMcParam* param = CProgramObject<CCalcMcParam>::Get()) {
            CSetupCalcMcDlg dlg(*param);
            dlg.SetApplyCallback([this] { RecalcPageData(FALSE); });
            // A confirmed dialog forces the recalculation below even if the method is unchanged,
            // since its parameters may differ.
            confirmed = dlg.DoModal() == IDOK;
            if (confirmed)
                method = dlg.m_nType;
        }
    }
    // Boxes run right to left and methods left to right: box 3 is method 0, box 2 is 1 and box 1
    // is 2. Box 0 is the setup.
    for (int box = 1; box < kIconBoxes; ++box)
        if (boxes[box].PtInRect(pt))
            method = kIconBoxes - 1 - box;
    if (method < 0 || method >= kMethods)
        return;
    tagDISPLAY_OPTIONS& display = g_Options.Display;
    // A new method or a confirmed setup recalculates. A click on the method already in use toggles
    // the cost page instead, except for method 0, where it does nothing.
    if (method != display.nCostMethod || confirmed) {
        display.nCostMethod = method;
        m_pCost->SetSnapshotMode(method);
        RecalcPageData(FALSE);
    } else if (method > 0) {
        display.bCostPage = !display.bCostPage;
        m_host.RepaintInfoPanel(CInfoPanelHost::PART_ALL);
    }
}

// The chart's setup; a position an options window shows has none.
void CStkInfoPanel::OnSpecialSetup()
{
    CCalcMcParam* param = CProgramObject<CCalcMcParam>::Get();
    if (!param || m_pOptionsWnd || m_pOptCalc)
        return;
    // The kind comes from the loaded history if there is one, otherwise from the host's current
    // period.
    CSetupSpecialDlg dlg(*param, m_pHisData ? m_pHisData->GetKind() : m_host.GetPeriodKind());
    dlg.SetApplyCallback([this] { RecalcPageData(TRUE); });
    if (dlg.DoModal() == IDOK)
        RecalcPageData(TRUE);
}

void CStkInfoPanel::OnTabClick(int kind)
{
    // The first click on the period tab keeps the last mini period; further clicks while the page
    // is open go 8, 9, 10, 11, 8. A value outside that range restarts at 8.
    if (kind == PAGE_PERIOD) {
        if (m_nPage == PAGE_PERIOD)
            m_nMiniPeriod = m_nMiniPeriod >= kLastMiniPeriod || m_nMiniPeriod < kFirstMiniPeriod ? kFirstMiniPeriod
                                                                                                 : m_nMiniPeriod + 1;
        if (m_spStk)
            m_host.RequestStkData(m_spStk, kMiniChartDataKind, 0);
        // Set again even if the page is already open, because the period may have moved on. For
        // the other tabs a click on the open page, or a negative kind, does nothing.
        SetPage(PAGE_PERIOD, TRUE);
    } else if (kind >= 0 && kind != m_nPage)
        SetPage(kind, TRUE);
}

// The expand and hold buttons of the list; TRUE when one was hit.
BOOL CStkInfoPanel::OnButtons(CPoint pt)
{
    const bool listPage = m_nPage <= PAGE_POSITIONS || (m_nPage >= PAGE_FINANCE && m_nPage <= PAGE_COST);
    if (listPage && m_rcExpand.PtInRect(pt)) {
        m_bExpanded = !m_bExpanded;
        // The panel's own rectangle is passed back in: its size stays, only the division inside it
        // is worked out anew.
        RecalcLayout(m_rcPanel.left, m_rcPanel.top, m_rcPanel.right, m_rcPanel.bottom, TRUE);
        return TRUE;
    }
    if ((listPage || m_nPage == PAGE_COMMENTARY) && m_rcHold.PtInRect(pt)) {
        m_bHold = !m_bHold;
        RecalcLayout(m_rcPanel.left, m_rcPanel.top, m_rcPanel.right, m_rcPanel.bottom, TRUE);
        return TRUE;
    }
    if (m_nPage == PAGE_COMMENTARY && CommentaryIconRect().PtInRect(pt)) {
        CopyCommentary();
        return TRUE;
    }
    return FALSE;
}

// A press on the list bar or the side bar: a thumb drag begins, or the bar steps.
BOOL CStkInfoPanel::OnBarPress(CPoint pt)
{
    // A bar that the present page or side area does not have is entered as null and skipped, so
    // its old rectangle cannot catch a press.
    CMyScrollBar* bars[] = {HasListBar() ? &m_listBar : nullptr, m_bSideShown && HasSideBar() ? &m_sideBar : nullptr};
    for (CMyScrollBar* bar : bars) {
        if (!bar || !bar->GetRect().PtInRect(pt))
            continue;
        if (bar->PtInThumb(pt))
            bar->OnLButtonDown(pt);
        else if (bar->HitTest(pt))
            m_host.RepaintInfoPanel(CInfoPanelHost::PART_ALL);
        // A press inside the bar is used up even if nothing moved, so it does not reach what
        // OnLButtonDown or OnLButtonDblClk would try next.
        return TRUE;
    }
    return FALSE;
}

void CStkInfoPanel::OnLButtonUp(UINT, int, int)
{
    // Both bars are released, whichever was being dragged.
    m_listBar.OnLButtonUp();
    m_sideBar.OnLButtonUp();
}

void CStkInfoPanel::OnLButtonDblClk(UINT, int x, int y)
{
    const CPoint pt(x, y);
    // Windows sends the second of two quick presses as a double click, so the bars are tried
    // first; otherwise fast clicking on them would lose every other step.
    if (OnBarPress(pt) || OnTitleDblClk(pt) || OnBookDblClk(pt))
        return;
    OnListDblClk(pt);
}

BOOL CStkInfoPanel::OnTitleDblClk(CPoint pt)
{
    const CRect title(m_rcQuote.left, m_rcQuote.top, m_rcQuote.right, m_rcQuote.top + m_nRowHeight);
    if (!m_bQuotePainted || !m_spStk || !title.PtInRect(pt))
        return FALSE;
    // Each double click on the title row moves the mark up by one; after kMaxMark it returns to 0.
    const int mark = m_spStk->GetMark() + 1;
    m_spStk->SetMark(mark > kMaxMark ? 0 : mark);
    if (m_pMarket)
        m_pMarket->SetModified();
    m_host.InvalidateView();
    return TRUE;
}

BOOL CStkInfoPanel::OnBookDblClk(CPoint pt)
{
    if (!m_rcBook.PtInRect(pt) || !m_spStk)
        return FALSE;
    float price = 0.0f;
    const int r = m_mmpRect.HitTest(pt, &price);
    const bool right = pt.x >= (m_rcBook.left + m_rcBook.right) / 2;
    // A hit of 0 gives -1. A positive hit gives 1 in the left half and 0 in the right; a negative
    // hit gives 0 on the left and 1 on the right.
    const int side = r == 0 ? -1 : ((r > 0) != right ? 1 : 0);
    // TRUE although nothing is sent: a double click inside the book is not passed on to the list.
    if (price <= kMinOrderPrice || !m_pMarket || m_pMarket->GetMarketCode() != "TF")
        return TRUE;
    if (IsNearMonthCode(m_spStk->GetCode()))
        COrderClientChannel::SendPriceToOrderClient(m_spStk->GetStkLabel(), price, side);
    else
        AfxMessageBox(kNearMonthsOnly, MB_OK);
    return TRUE;
}

// Opens the member under the pointer, for a custom index from its weighted members and for a
// market index from the other indices below it. Rows are counted from the scroll position: at
// position 5 with rows of 18, a click 47 below the top is row 5 + 2 = 7.
BOOL CStkInfoPanel::OnListDblClk(CPoint pt)
{
    if (!m_spStk || !m_rcList.PtInRect(pt) || pt.x >= m_rcList.right - kButton || m_nPage != PAGE_DETAIL ||
        !m_spStk->IsIndex())
        return FALSE;
    const int R = std::max(1, m_nRowHeight);
    std::vector<StkHandle> members;
    int row = -1;
    if (m_spStk->IsCustomIndex()) {
        const CStkData* store = GetStkData();
        if (const CCustomIndexBase* index = store ? store->FindCustomIndex(m_spStk) : nullptr)
            for (const auto& member : index->GetWeightedMembers())
                members.push_back(member.first);
        row = m_listBar.GetPos() + (pt.y - m_rcList.top) / R;
    } else if (IsMarketIndex() && g_Options.Display.fOtherIndices == 1.0f && pt.y >= m_nIndexListTop) {
        // The condition on pt.y matters: integer division rounds toward zero, so a click 5 above
        // the list would give -5 / 18 = 0 and open the first visible member.
        members = OtherIndices();
        row = m_listBar.GetPos() + (pt.y - m_nIndexListTop) / R;
    }
    if (row < 0 || row >= static_cast<int>(members.size()) || !members[static_cast<size_t>(row)])
        return FALSE;
    m_host.ShowMemberStk(members[static_cast<size_t>(row)]);
    return TRUE;
}

void CStkInfoPanel::OnMouseMove(UINT nFlags, int x, int y)
{
    const CPoint pt(x, y);
    // The button state is tested as well, so a drag whose release never arrived does not go on
    // following the mouse.
    if (m_listBar.IsDragging() && (nFlags & MK_LBUTTON) && m_listBar.GetRange() > 0) {
        const int before = m_listBar.GetPos();
        m_listBar.OnMouseMove(nFlags, pt);
        if (m_listBar.GetPos() != before)
            m_host.RepaintInfoPanel(CInfoPanelHost::PART_BODY);
    } else if (m_sideBar.IsDragging() && (nFlags & MK_LBUTTON) && m_sideBar.GetRange() > 0) {
        const int before = m_sideBar.GetPos();
        m_sideBar.OnMouseMove(nFlags, pt);
        if (m_sideBar.GetPos() != before)
            m_host.RepaintInfoPanel(CInfoPanelHost::PART_SIDE);
    } else if (m_bSideShown && m_nSideTab == SIDE_QUEUE &&
               (m_rcSide.PtInRect(pt) || m_rcSide.PtInRect(m_ptLastMouse))) {
        m_host.RepaintInfoPanel(CInfoPanelHost::PART_SIDE);
    }
    // Set last, because the test above needs the previous point: a move out of the side area then
    // still repaints the queue, whose highlighted cell follows the mouse.
    m_ptLastMouse = pt;
}

void CStkInfoPanel::OnListWheel(BOOL bDown)
{
    int step = m_listBar.GetPage();
    // Commentary moves by a fifth of a page, at least one row: a page of 20 gives 4, a page of 3
    // gives 1.
    if (m_nPage == PAGE_COMMENTARY)
        step = std::max(1, step / 5);
    ScrollList(bDown ? step : -step);
}

void CStkInfoPanel::OnSideWheel(BOOL bDown)
{
    const int step = m_sideBar.GetPage();
    ScrollSideList(bDown ? step : -step);
}

void CStkInfoPanel::ScrollList(int rows)
{
    // Repaints only when the position changed; at either end of the range the wheel causes no
    // drawing.
    if (m_listBar.ScrollBy(rows))
        m_host.RepaintInfoPanel(CInfoPanelHost::PART_ALL);
}

void CStkInfoPanel::ScrollSideList(int rows)
{
    if (m_sideBar.ScrollBy(rows))
        m_host.RepaintInfoPanel(CInfoPanelHost::PART_ALL);
}
