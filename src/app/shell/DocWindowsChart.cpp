// The chart window opener: existing chart views follow the request (the focused one, or every
// one while the display is synchronised), else a new window is made, at most 64.
#include <memory>

#include "BaseObject/StkData.h"
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/shell/DocWindows.h"
#include "formulas/FormulaLibrary.h"
#include "foundation/SystemHelpers.h"
#include "platform/base/Exception.h"
#include "platform/sys/UiService.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/View.h"

namespace {

// The chart-creation flag, cleared however the making ends.
class CChartCreation {
public:
    // Scope guard: the destructor runs on an early return and on a thrown exception too, so the
    // flag can't stay set after a failed making.
    CChartCreation() { CStkChartViewBase::s_bCreating = true; }
    ~CChartCreation() { CStkChartViewBase::s_bCreating = false; }
    CChartCreation(const CChartCreation&) = delete;
    CChartCreation& operator=(const CChartCreation&) = delete;
};

}  // namespace

// Counts views with the chart role, not frames; the comparison adds 1 or 0 for each view of the
// document.
int CDocWindows::CountChartViews() const
{
    int count = 0;
    m_doc.ForEachView([&](CView&, CStkViewBase& role) { count += role.GetStkViewRole() == EStkViewRole::chart; });
    return count;
}

// Lets existing charts follow the request and reports which did; an empty result tells
// OpenChartWindow to make a window. A new-window request is served here only when the display is
// synchronised and a list is given, and then the new window is made as well.
CDocWindows::tagSERVED CDocWindows::ServeChartViews(const tagCHART_REQUEST& request)
{
    tagSERVED served;
    const bool sync = m_doc.IsStkSync();
    if (request.nNewWindow && !(sync && request.pList)) return served;
    CStkChartViewBase* focused = CStkChartViewBase::s_pLastFocusView;
    bool done = false;
    m_doc.ForEachView([&](CView& view, CStkViewBase& role) {
        auto* chart = dynamic_cast<CStkChartViewBase*>(&role);
        // ForEachView has no early stop here, so done makes the remaining calls do nothing.
        // Without a focused chart the first one found is served; under synchronisation the focus
        // doesn't matter and all follow.
        if (done || !chart || (focused && !sync && chart != focused)) return;
        if (!served.pFrame) {
            served.pFrame = view.GetParentFrame();
            if (served.pFrame && served.pFrame->IsIconic()) served.pFrame->ShowWindow(SW_RESTORE);
        }
        chart->RelayoutIfMarked();
        if (request.nPeriod >= 0 && request.nPeriod != chart->GetPeriod()) chart->SetPeriod(request.nPeriod);
        if (request.pStk) {
            // The list travels with the block: without a block the chart keeps its own, and pList
            // is not looked at.
            if (request.pBlock) chart->SetBlock(request.pBlock, request.pList);
            if (chart->GetViewStk() != request.pStk) chart->ChangeStock(request.pStk);
        }
        CStkChartViewBase::s_pCurView = chart;
        served.pLast = chart;
        done = !sync;
    });
    return served;
}

// Returns null at the window limit, without a security to show, or when the frame can't be made;
// only the limit shows a message.
CWnd* CDocWindows::MakeChartWindow(const tagCHART_REQUEST& request)
{
    if (CountChartViews() >= kMaxChartWindows) {
        AfxMessageBox("視窗數量已達最大數, 無法開啟新視窗.");
        return nullptr;
    }
    const StkHandle stk = request.pStk ? request.pStk : m_store.GetFirstStk();
    if (!stk) return nullptr;
    // Must exist before MakeFrame, since the view is created inside that call; it lasts until the
    // return, so the first ChangeStock still runs with the flag set.
    CChartCreation creating;
    // The view doesn't exist yet, so the period reaches it through this static. A negative period
    // leaves the default as it was.
    if (request.nPeriod >= 0) CStkChartViewBase::s_nDefaultPeriod = request.nPeriod;
    CMDIChildWnd* frame = MakeFrame(m_templates.pChart);
    if (!frame) return nullptr;
    if (auto* chart = dynamic_cast<CStkChartViewBase*>(frame->GetActiveView())) {
        CStkChartViewBase::s_pCurView = chart;
        chart->SetBlock(request.pBlock, request.pList);
        chart->ChangeStock(stk);
    }
    return frame;
}

CWnd* CDocWindows::OpenChartWindow(tagCHART_REQUEST request)
{
    CWnd* frame = nullptr;
    try {
        // Existing charts are served before any making, so a synchronised new-window request with
        // a list changes them and then opens one more.
        const tagSERVED served = ServeChartViews(request);
        if (request.nNewWindow || !served.pFrame) {
            frame = MakeChartWindow(request);
            if (!frame) return nullptr;
        } else {
            frame = served.pFrame;
            ActivateChildFrame(frame);
        }
        // Under synchronisation several charts may have followed, but only the last one served
        // gets the mark.
        if (served.pLast && request.nMarkDate > 0) served.pLast->MarkBarAt(request.nMarkDate, request.strMarkText);
    } catch (const CException& e) {
        ShowExceptionMessage(e);
    }
    FinishChartOpening(frame);
    return frame;
}

void CDocWindows::FinishChartOpening(CWnd* frame)
{
    if (frame && ::IsWindow(frame->GetSafeHwnd())) frame->SetFocus();
    if (m_bFirstChartDone) return;
    m_bFirstChartDone = true;
    // The chart window's menu loses its "資訊" item once, in the menu the bar holds now.
    CMenu* menu = m_frame.GetMenu();
    // Positions count from zero, so removing position 8 needs at least nine items.
    if (menu && menu->GetMenuItemCount() > static_cast<int>(kMenuItemRemovedByFirstChart)) {
        menu->DeleteMenu(kMenuItemRemovedByFirstChart, MF_BYPOSITION);
        m_frame.DrawMenuBar();
    }
}

// With copy set, the clone belongs to this method until ApplyFormula accepts it; on every other
// way out it is destroyed. Without copy the caller's own formula is applied.
CWnd* CDocWindows::OpenChartWithIndicator(CFormula* formula, bool copy)
{
    if (!formula) return nullptr;
    std::unique_ptr<CFormula> clone;
    if (copy) {
        clone.reset(CloneFormula(formula));
        if (!clone) return nullptr;
        formula = clone.get();
    }
    CWnd* frame = OpenChartWindow({});
    auto* child = dynamic_cast<CMDIChildWnd*>(frame);
    if (!child) return nullptr;
    if (auto* chart = dynamic_cast<CStkChartViewBase*>(child->GetActiveView()); chart && chart->ApplyFormula(formula))
        clone.release();  // the view keeps the copy it applied
    ActivateChildFrame(frame);
    return frame;
}
