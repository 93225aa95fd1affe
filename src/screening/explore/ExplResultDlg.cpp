/*
 * Shows a copied result vector in a list that holds only a row count: OnGetDispInfo makes the cell
 * text on request, so a row number is an index into m_results. Sorting therefore reorders the
 * vector and repaints. Open stores mode, period and results before it creates the window, because
 * OnInitDialog builds the title and row count from them. Selecting a row passes its result to
 * ShowChart.
 */
#include "screening/explore/ExplResultDlg.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "app/WindowOpeners.h"
#include "chartview/StkChartView.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/UiMessageMap.h"
#include "res/ScreeningDialogRes.h"
#include "settings/pickers/SeleStkBlkDlg.h"

namespace {

constexpr int kValueColumn = 1;
constexpr int kEdgeGap = 20;  // from the screen's right edge
constexpr int kTop = 60;

// Owns the one window; pointers from Get and Open go stale once ReleaseInstance resets it.
std::unique_ptr<CExplResultDlg>& Instance()
{
    static std::unique_ptr<CExplResultDlg> dlg;
    return dlg;
}

}  // namespace

BEGIN_MESSAGE_MAP(CExplResultDlg, CModelessDialog)
    ON_WM_SIZE()
    ON_NOTIFY(LVN_GETDISPINFO, IDC_EXPL_RESULT_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_EXPL_RESULT_LIST, OnColumnClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_EXPL_RESULT_LIST, OnItemChanged)
    ON_NOTIFY(NM_RCLICK, IDC_EXPL_RESULT_LIST, OnRClick)
    ON_COMMAND(ID_EXPL_RESULT_ADD_TO_BLOCK, OnAddToBlock)
END_MESSAGE_MAP()

CExplResultDlg::CExplResultDlg(CWnd* pParent) : CModelessDialog(IDD_EXPL_RESULT, 0, pParent) {}

CExplResultDlg* CExplResultDlg::Get()
{
    return Instance().get();
}

CExplResultDlg* CExplResultDlg::Open(CWnd* pParent, BOOL bPatternMode, int nPeriod,
                                     const std::vector<tagSTK_EXPL_VALUE>& results)
{
    // pParent counts only when the object is made; later calls keep the first parent.
    if (!Instance()) Instance() = std::make_unique<CExplResultDlg>(pParent);
    CExplResultDlg* dlg = Instance().get();
    dlg->m_nPatternMode = bPatternMode ? 1 : 0;
    dlg->m_nPeriod = nPeriod;
    dlg->SetResults(results);
    // A window made earlier takes its title again from the new mode.
    if (::IsWindow(dlg->m_hWnd)) dlg->DestroyModeless();
    // On failure the object and its results stay, so Get still returns it.
    if (!dlg->CreateModeless(FALSE)) return nullptr;
    dlg->ShowWindow(SW_RESTORE);
    return dlg;
}

void CExplResultDlg::ReleaseInstance()
{
    Instance().reset();
}

void CExplResultDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXPL_RESULT_LIST, m_list);
}

BOOL CExplResultDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect client;
    m_list.GetClientRect(&client);
    // A client 200 wide gives columns of 150 and 30 and leaves 20 free.
    m_list.InsertColumn(0, "品種名稱", LVCFMT_LEFT, client.Width() - 50);
    m_list.InsertColumn(kValueColumn, "配", LVCFMT_RIGHT, 30);
    SetWindowText(m_nPatternMode ? "選股結果-模式匹配" : "選股結果");
    CRect rect;
    GetWindowRect(&rect);
    // A 240 wide window on a 1920 wide screen starts at 1920 - 240 - 20 = 1660.
    SetWindowPos(nullptr, GetSystemMetrics(SM_CXSCREEN) - rect.Width() - kEdgeGap, kTop, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    // Results set before the list existed had no effect on it, so the row count is given here.
    Refresh();
    return TRUE;
}

void CExplResultDlg::SetResults(const std::vector<tagSTK_EXPL_VALUE>& results)
{
    m_results = results;
    Refresh();
}

void CExplResultDlg::Refresh()
{
    if (!::IsWindow(m_list.GetSafeHwnd())) return;
    m_list.SetItemCount(static_cast<int>(m_results.size()));
    m_list.Invalidate();
}

std::string CExplResultDlg::GetCellText(int row, int column) const
{
    if (row < 0 || row >= static_cast<int>(m_results.size())) return {};
    const tagSTK_EXPL_VALUE& result = m_results[static_cast<size_t>(row)];
    if (column != kValueColumn) return result.spStk ? result.spStk->GetName() : std::string();
    // A result without a value shows blank; others are rounded to whole numbers, so 87.6 reads 88.
    if (result.value == kNoExplValue) return {};
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", result.value);
    return text;
}

void CExplResultDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0) return;
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s",
                  GetCellText(item.iItem, item.iSubItem).c_str());
}

void CExplResultDlg::OnColumnClick(NMHDR* pNMHDR, LRESULT*)
{
    const auto* notice = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // The size test must come before front(), which is undefined on an empty vector.
    if (notice->iSubItem != kValueColumn || m_results.size() < 2 || m_results.front().value == kNoExplValue) return;
    // Highest value first; equal values keep their order, and a second click does not reverse it.
    std::stable_sort(m_results.begin(), m_results.end(),
                     [](const tagSTK_EXPL_VALUE& a, const tagSTK_EXPL_VALUE& b) { return a.value > b.value; });
    m_list.Invalidate();
}

void CExplResultDlg::OnItemChanged(NMHDR* pNMHDR, LRESULT*)
{
    const auto* notice = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // The notice also comes for focus changes and deselection; only the change from unselected to
    // selected opens a chart.
    const bool selected = (notice->uNewState & LVIS_SELECTED) != 0 && (notice->uOldState & LVIS_SELECTED) == 0;
    if (selected && notice->iItem >= 0 && notice->iItem < static_cast<int>(m_results.size()))
        ShowChart(m_results[static_cast<size_t>(notice->iItem)]);
}

void CExplResultDlg::ShowChart(const tagSTK_EXPL_VALUE& result) const
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (openers == nullptr || !result.spStk) return;
    tagCHART_REQUEST request;
    request.pStk = result.spStk;
    request.nPeriod = m_nPeriod;
    auto* frame = dynamic_cast<CFrameWnd*>(openers->OpenChartWindow(std::move(request)));
    // Either cast can give null, in which case the chart stays open without highlighted bars.
    auto* view = frame != nullptr ? dynamic_cast<CStkChartView*>(frame->GetActiveView()) : nullptr;
    if (view != nullptr) view->HighlightBars(static_cast<time32_t>(result.time), result.extra);
}

void CExplResultDlg::OnRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CMenu menu;
    if (!menu.LoadMenu(IDR_EXPL_RESULT_MENU)) return;
    CPoint point;
    // TrackPopupMenu expects screen coordinates, which GetCursorPos delivers.
    GetCursorPos(&point);
    if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CExplResultDlg::OnAddToBlock()
{
    CSeleStkBlkDlg picker(this);
    if (picker.DoModal() != IDOK) return;
    CStkBlock* block = picker.GetSelectedBlock();
    if (block == nullptr) return;
    // GetNextSelectedItem moves pos on and sets it to null after the last selected row.
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    while (pos != nullptr) {
        const int row = m_list.GetNextSelectedItem(pos);
        if (row >= 0 && row < static_cast<int>(m_results.size()) && m_results[static_cast<size_t>(row)].spStk)
            block->AddStk(m_results[static_cast<size_t>(row)].spStk, true);
    }
    // Saved once after the loop, not for each security.
    block->Save(true);
}

void CExplResultDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before DoDataExchange has attached the list.
    if (::IsWindow(m_list.GetSafeHwnd())) m_list.MoveWindow(0, 0, cx, cy);
}
