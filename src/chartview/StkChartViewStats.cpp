// CStkChartView: the commands on the selected range of bars: its statistics, a K-line pattern
// made from it (designed and kept, or handed to screening as the temporary "TEMPPTN") and the
// quote list's rankings over its period.
#include <algorithm>
#include <ctime>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/dialogs/StkViewBase.h"
#include "analysis/stats/PatternEditDlg.h"
#include "analysis/stats/PatternTree.h"
#include "analysis/stats/RangeStatDlg.h"
#include "app/AppPaths.h"
#include "app/WindowOpeners.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartView.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "formulas/FmlTreeWnd.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/UiService.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

namespace {

// Ticks a little before the first bar's time and after the last one's belong to the day.
constexpr time32_t kDayMargin = 600;
constexpr const char* kPatternNotSaved = "模式檔案無法儲存: ";

// The pattern kept by the tree and shown in the workspace's formula tree.
void AddPattern(CPatternTree& tree, const std::shared_ptr<CPattern>& pattern)
{
    tree.Add(pattern);
    if (CFmlTreeWnd* fmlTree = CFmlTreeWnd::GetMainTree())
        fmlTree->FindOrInsertItem(pattern);
}

// The security's code and the first bar's date, as the name a new pattern is offered.
std::string OfferedName(const CPattern& pattern)
{
    std::tm tm{};
    char date[16] = "";
    if (LocalTime32(pattern.m_tFrom, &tm))
        std::strftime(date, sizeof date, "%Y%m%d", &tm);
    const std::string code = pattern.m_stock ? pattern.m_stock->GetCode() : std::string();
    return BareFileName(code + "_" + date);
}

}  // namespace

void CStkChartView::OnRangeStatistics()
{
    if (!m_pHisData || m_pHisData->GetCount() == 0)
        return;
    const CStkHisData& bars = *m_pHisData;
    const int last = bars.GetCount() - 1;
    time32_t from = bars[0].time - kDayMargin;
    if (m_nRangeFirst > 0 && m_nRangeFirst <= last)
        from = bars[m_nRangeFirst].time;
    else
        m_nRangeFirst = 0;
    time32_t to = bars[last].time + kDayMargin;
    if (m_nRangeLast >= 0 && m_nRangeLast < last)
        to = bars[m_nRangeLast].time;
    else
        m_nRangeLast = last;
    CRangeStatDlg dlg(this);
    if (m_bDyna) {
        const CStkHisData* ticks = m_pInfoPanel ? m_pInfoPanel->m_pTickHistory : nullptr;
        const CStkHisData none;
        dlg.SetTicks(m_stock, ticks ? *ticks : none, from, to);
    } else {
        dlg.SetBars(m_stock, bars, m_nRangeFirst, m_nRangeLast);
    }
    dlg.DoModal();
}

std::shared_ptr<CPattern> CStkChartView::MakeRangePattern()
{
    if (!m_pHisData || m_pHisData->GetCount() == 0)
        return nullptr;
    const int last = m_pHisData->GetCount() - 1;
    m_nRangeFirst = std::clamp(m_nRangeFirst, 0, last);
    if (m_nRangeLast < m_nRangeFirst || m_nRangeLast > last)
        m_nRangeLast = last;
    auto pattern = std::make_shared<CPattern>();
    pattern->TakeRange(m_stock, *m_pHisData, m_nRangeFirst, m_nRangeLast);
    return pattern;
}

void CStkChartView::OnPatternDesign()
{
    CPatternTree* tree = CProgramObject<CPatternTree>::Get();
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    std::shared_ptr<CPattern> pattern = tree && paths ? MakeRangePattern() : nullptr;
    if (!pattern)
        return;
    pattern->m_strName = OfferedName(*pattern);
    CPatternEditDlg dlg(this);
    dlg.SetPattern(*pattern);
    if (dlg.DoModal() != IDOK)
        return;
    *pattern = dlg.GetPattern();
    if (!pattern->Save(paths->PatternDir)) {
        AfxMessageBox(kPatternNotSaved + pattern->m_strName, MB_OK | MB_ICONERROR);
        return;
    }
    AddPattern(*tree, pattern);
}

void CStkChartView::OnPatternScreening()
{
    CPatternTree* tree = CProgramObject<CPatternTree>::Get();
    if (!tree)
        return;
    if (const auto old = tree->FindByName(CPatternEditDlg::kTempName))
        tree->Remove(old.get());
    const std::shared_ptr<CPattern> pattern = MakeRangePattern();
    if (!pattern)
        return;
    pattern->m_strName = CPatternEditDlg::kTempName;
    AddPattern(*tree, pattern);
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, ID_OPEN_SCREENING, 0);
    if (const auto& screening = CFmlTreeWnd::GetHooks().screening)
        screening(nullptr, nullptr, pattern);
}

void CStkChartView::OnUpdatePatternScreening(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CFmlTreeWnd::GetHooks().screening != nullptr);
}

// The list computes its past period from the day bars (the ticks in intraday mode) between the
// range's times, whatever period the chart shows.
void CStkChartView::OnRangeRanking(UINT nID)
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    CView* listView = openers ? openers->FindQuoteListView() : nullptr;
    auto* list = dynamic_cast<CStkViewBase*>(listView);
    if (!list || !m_pHisData || m_pHisData->GetCount() == 0)
        return;
    const int last = m_pHisData->GetCount() - 1;
    const int first = std::clamp(m_nRangeFirst, 0, last);
    const int end = std::clamp(m_nRangeLast, first, last);
    list->SetHistoryPeriod((*m_pHisData)[first].time, (*m_pHisData)[end].time, 0, m_bDyna != FALSE);
    openers->ActivateQuoteList();
    listView->PostMessage(WM_COMMAND, nID == ID_RANGE_GAIN_RANKING ? ID_LIST_GAIN_RANKING : ID_LIST_SWING_RANKING, 0);
}
