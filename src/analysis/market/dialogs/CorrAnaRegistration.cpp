// The correlation windows' place in the shell: the frame's "相關分析" opens the analysis on the
// frame's current security, the chart views' "相關表" shows a copy of their table, one window
// of each for the run; the frame's end releases both. The program keeps this object through the
// symbol below (this folder's CMakeLists.txt).
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "analysis/market/dialogs/CorrAnaDlg.h"
#include "analysis/market/dialogs/CorrTblDlg.h"
#include "app/WindowRegistry.h"
#include "chartview/AnalysisWindows.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "res/CorrAnaRes.h"

namespace {

// The active chart's security, else the document's current one.
StkHandle CurrentStk(CWnd& frame)
{
    auto* main = dynamic_cast<CFrameWnd*>(&frame);
    CFrameWnd* child = main ? main->GetActiveFrame() : nullptr;
    if (const auto* chart = dynamic_cast<const CStkChartViewBase*>(child ? child->GetActiveView() : nullptr))
        if (StkHandle stk = chart->GetViewStk())
            return stk;
    const auto* doc = dynamic_cast<CStkDoc*>(main ? main->GetActiveDocument() : nullptr);
    return doc ? doc->GetCurStk() : StkHandle();
}

void ReleaseCorrWindows()
{
    CCorrAnaDlg::ReleaseInstance();
    CCorrTblDlg::ReleaseInstance();
}

void ShowCorrTable(CWnd& view, const CCorrTbl& table)
{
    CWnd* owner = AfxGetMainWnd();
    CCorrTblDlg::Open(owner ? owner : &view, table);
}

}  // namespace

extern "C" const bool lanwisp_corr_ana_registration = [] {
    CWindowRegistry::RegisterCommand(
        ID_CORR_ANALYSIS, {[](CWnd& frame) { CCorrAnaDlg::Open(&frame, CurrentStk(frame)); }, {}, ReleaseCorrWindows, {}});
    AnalysisWindows().correlation = ShowCorrTable;
    return true;
}();
