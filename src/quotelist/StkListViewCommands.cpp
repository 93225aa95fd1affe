// CStkListView: the quote-list frame's menu commands on the selected rows and the shown block.
#include "BaseObject/StkArray.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "app/WindowOpeners.h"
#include "analysis/stats/RangeSetDlg.h"
#include "platform/res/ResString.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/UiService.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/View.h"
#include "quotelist/FormulaColumns.h"
#include "quotelist/QuoteListTools.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/StkListView.h"
#include "res/QuoteListRes.h"

namespace {

// The column that OnPageBlockLinks sorts by before it takes the visible page.
constexpr int kChangeRateColumn = 14;  // 漲幅
constexpr UINT ID_MULTI_CHART = 32804;  // also the chart view's own switch

}  // namespace

void CStkListView::OnOpenNewWindow()
{
    // True asks for a new window, the same choice as a double click with Ctrl.
    m_list.OpenSelectedChart(true);
}

// The list carries out the command under the same id; the view adds the check that a row is
// selected. A negative row means that none is.
void CStkListView::OnCompanyPage()
{
    if (m_list.GetFirstSelectedRow() < 0)
        AfxMessageBox(LoadResString(IDS_PICK_ONE_STK));
    else
        m_list.PostMessage(WM_COMMAND, ID_LIST_F10, 0);
}

void CStkListView::OnNextBlock()
{
    if (m_pTable) m_pTable->SelectNextBlock();
}

void CStkListView::ShowBlockLinks(bool sortByLinks)
{
    // The selection is read here, so callers that change it must have finished doing so. An empty
    // selection ends in a message, and an unset showBlockLinks hook in no action.
    StkArray stks;
    m_list.GetSelectedStocks(&stks);
    if (stks.empty()) {
        AfxMessageBox(LoadResString(IDS_PICK_STKS));
        return;
    }
    if (const auto& show = CQuoteListTools::Get().showBlockLinks) show(stks, sortByLinks);
}

void CStkListView::OnBlockLinks()
{
    ShowBlockLinks(false);
}

// The rows of the page with the largest rises.
void CStkListView::OnPageBlockLinks()
{
    // Sorting comes first, since it decides which rows are on the page. The selection command is
    // sent, not posted: it is complete on return, and ShowBlockLinks then reads the new selection.
    // The user's own sort and selection are replaced.
    m_list.SortByColumn(kChangeRateColumn, 0, TRUE);
    m_list.SendMessage(WM_COMMAND, ID_LIST_SELECT_PAGE, 0);
    ShowBlockLinks(true);
}

void CStkListView::OnAllBlockLinks()
{
    // Sent for the same reason as in OnPageBlockLinks; the order of the rows stays as it is.
    m_list.SendMessage(WM_COMMAND, ID_LIST_SELECT_ALL, 0);
    ShowBlockLinks(false);
}

void CStkListView::OnHistoryPeriod()
{
    // Without rows there is nothing to compute over a period, so the dialog isn't opened.
    // Cancelling it leaves the table as it was.
    if (!m_pTable || m_pTable->GetRowStks().empty()) return;
    CRangeSetDlg dialog(this);
    if (dialog.DoModal() != IDOK) return;
    m_pTable->SetHistoryPeriod(dialog.GetStart(), dialog.GetEnd(), 0, false);
}

void CStkListView::OnBackToLive()
{
    if (m_pTable) m_pTable->SetHistoryRange(false, 0, 0);
}

void CStkListView::OnAutoPage()
{
    // The view's flag flips even without a table, and the menu's check mark is drawn from this
    // flag.
    m_bAutoPage = !m_bAutoPage;
    if (m_pTable) m_pTable->SetAutoPage(m_bAutoPage);
}

void CStkListView::OnUpdateAutoPage(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bAutoPage ? 1 : 0);
}

// Marks, copying and the unsorted order are the list's own commands.
void CStkListView::OnForwardToList(UINT nID)
{
    m_list.PostMessage(WM_COMMAND, nID, 0);
}

void CStkListView::OnQuickRanking(UINT nID)
{
    // Turns the command id into a ranking number by its distance from kQuickRankingBase;
    // OnShowRanking gets that number directly in wParam.
    if (m_pTable) m_pTable->ShowQuickRanking(static_cast<int>(nID - kQuickRankingBase));
}

LRESULT CStkListView::OnShowRanking(WPARAM wParam, LPARAM)
{
    if (m_pTable) m_pTable->ShowQuickRanking(static_cast<int>(wParam));
    return 0;
}

void CStkListView::OnColumnSet(UINT nID)
{
    // The first command of the range gives set 0 and the third gives set 2. Choosing the set
    // already shown does nothing.
    const int set = static_cast<int>(nID - ID_LIST_COLUMN_SET_FIRST);
    if (m_pTable && m_pTable->GetColumnSet() != set) m_pTable->SwitchColumnSet(set);
}

void CStkListView::OnNextColumnSet()
{
    // The remainder wraps round: after the last set, kColumnSets - 1, comes set 0.
    if (m_pTable) m_pTable->SwitchColumnSet((m_pTable->GetColumnSet() + 1) % kColumnSets);
}

// The column set "自設指標" keeps its own refresh.
void CStkListView::OnColumnSetup()
{
    // The dialog is the first operand, so it runs in any case; the timer is updated only if it
    // returns true and another set than the custom one is shown.
    if (m_list.RunColumnDialog() && m_pTable && m_pTable->GetColumnSet() != kCustomColumnSet && m_pFormulas)
        m_pFormulas->UpdateCustomTimer();
}

// The index of the store's first market.
void CStkListView::OnIndexChart()
{
    const CStkData* store = GetStkData();
    const CStkMarket* market = store != nullptr ? store->GetMarket(0) : nullptr;
    CWindowOpeners* openers = CWindowOpeners::Get();
    // A store without markets, or a market without an index security, ends the command silently.
    if (market == nullptr || openers == nullptr || !market->GetIndexStk()) return;
    tagCHART_REQUEST request;
    request.pStk = market->GetIndexStk();
    openers->OpenChartWindow(request);
}

// The selected security (else the first row) in the chart window, which then shows many charts.
void CStkListView::OnMultiChart()
{
    if (m_list.GetItemCount() == 0) return;
    // OpenSelectedChart works on the selection, so the first row is selected when there is none.
    if (m_list.GetFirstSelectedRow() < 0) m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    auto* frame = dynamic_cast<CFrameWnd*>(m_list.OpenSelectedChart(false));
    CView* active = frame != nullptr ? frame->GetActiveView() : nullptr;
    const auto* chart = dynamic_cast<const CStkChartViewBase*>(active);
    // The command is a switch in the chart view, so it is posted only when browse mode is off;
    // otherwise it would turn the mode off again. The cast also keeps it from going to a view that
    // isn't a chart, such as this list.
    if (chart != nullptr && !chart->IsBrowseMode()) active->PostMessage(WM_COMMAND, ID_MULTI_CHART, 0);
}
