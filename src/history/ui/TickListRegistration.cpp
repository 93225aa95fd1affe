// The tick list's place in the shell: the chart commands "成交明細" and "分價分量" open it on the
// active chart view's security when the view leaves them to the frame, every quote batch
// refreshes it, and the frame's end releases it.
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "app/WindowRegistry.h"
#include "history/ui/TickListDlg.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"
#include "res/TickListRes.h"

namespace {

void OpenFromActiveView(CWnd& frame, UINT nCommand)
{
    auto* main = dynamic_cast<CFrameWnd*>(&frame);
    CFrameWnd* child = main ? main->GetActiveFrame() : nullptr;
    CView* view = child ? child->GetActiveView() : nullptr;
    const auto* chart = dynamic_cast<const CStkChartViewBase*>(view);
    if (chart) CTickListDlg::Open(&frame, chart->GetViewStk(), nCommand, chart->IsBrowseMode());
}

bool RegisterTickList()
{
    for (const UINT id : {ID_TICK_DETAILS, ID_TICK_PRICE_VOL})
        CWindowRegistry::RegisterCommand(id, {[id](CWnd& frame) { OpenFromActiveView(frame, id); }, {},
                                              [] { CTickListDlg::ReleaseInstance(); }});
    CWindowRegistry::RegisterQuoteWindow([](const StkArray& changed) { CTickListDlg::RefreshChanged(changed); });
    return true;
}

}  // namespace

extern "C" const bool lanwisp_tick_list_registration = RegisterTickList();
