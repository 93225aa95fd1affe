// CStkListView: rows dragged onto a chart view (shown or overlaid there), within a custom block
// (its order) or onto a block of the block tree (added to it).
#include <algorithm>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/StkListView.h"
#include "quotelist/tree/StkTreeWnd.h"
#include "res/QuoteListRes.h"

namespace {

// Called on the moves themselves, because Windows sends no WM_SETCURSOR while the mouse is
// captured.
void ShowDragCursor(UINT id)
{
    ::SetCursor(::LoadCursor(AfxGetInstanceHandle(), id));
}

// Blocks that take dropped rows: custom blocks, and the category and system blocks the user keeps.
bool TakesDrop(const CStkTreeWnd& tree, HTREEITEM item)
{
    // The item data is read as a block only after the item's kind has been established; a custom
    // block is accepted without looking at the data.
    const int kind = tree.GetTreeKind(item);
    if (kind == CStkTreeWnd::kCustomBlock) return true;
    if (kind != CStkTreeWnd::kOtherBlock) return false;
    const auto* block = reinterpret_cast<const CStkBlock*>(tree.GetItemData(item));
    return block != nullptr && ((block->GetKind() >= 0 && block->GetKind() <= 3) || block->GetKind() == STK_TYPE_SYSTEM);
}

// The window under the point or its nearest parent of type T.
template <class T>
T* UnderPoint(CPoint screen, CWnd** window = nullptr)
{
    // Climbs from the innermost window through its parents. T need not derive from CWnd: a chart
    // view is found by its CStkChartViewBase side, and the optional window pointer then returns
    // the CWnd needed for converting coordinates.
    for (CWnd* wnd = CWnd::WindowFromPoint(screen); wnd != nullptr; wnd = wnd->GetParent()) {
        if (auto* found = dynamic_cast<T*>(wnd)) {
            if (window != nullptr) *window = wnd;
            return found;
        }
    }
    return nullptr;
}

}  // namespace

void CStkListView::OnListBeginDrag(NMHDR*, LRESULT* pResult)
{
    *pResult = 1;
    const int row = m_list.GetFirstSelectedRow();
    if (row < 0) return;
    // The first selected row is noted, not the row under the mouse; ReorderRows counts the dragged
    // rows from it.
    m_nDragRow = row;
    // Dropping and setting the style again ends the list's own drag painting.
    m_list.ModifyStyle(LVS_OWNERDRAWFIXED, 0);
    m_list.ModifyStyle(0, LVS_OWNERDRAWFIXED);
    m_bDragging = true;
    m_pDropTree = nullptr;
    m_hHighlighted = nullptr;
    // With the capture the view goes on receiving moves and the button's release while the cursor
    // is over other windows.
    SetCapture();
}

void CStkListView::ClearTreeHighlight()
{
    // The tree's window may have been closed since the last move, so its handle is tested too.
    if (m_pDropTree != nullptr && m_pDropTree->GetSafeHwnd() != nullptr) m_pDropTree->SelectDropTarget(nullptr);
    m_hHighlighted = nullptr;
}

void CStkListView::OnMouseMove(UINT, CPoint point)
{
    if (!m_bDragging) {
        Default();
        return;
    }
    CPoint screen = point;
    ClientToScreen(&screen);
    CStkTreeWnd* tree = UnderPoint<CStkTreeWnd>(screen);
    // m_pTreeUnder follows every move and becomes null away from a tree, whereas m_pDropTree keeps
    // the last tree, so that its highlight can still be removed after the cursor has left.
    m_pTreeUnder = tree;
    if (tree == nullptr) {
        ShowDragCursor(IDC_DRAG_NONE);
        if (m_hHighlighted != nullptr) ClearTreeHighlight();
        return;
    }
    m_pDropTree = tree;
    CPoint inTree = screen;
    tree->ScreenToClient(&inTree);
    const HTREEITEM item = tree->HitTest(inTree);
    if (item == nullptr || !TakesDrop(*tree, item)) {
        ShowDragCursor(IDC_DRAG_REFUSED);
        ClearTreeHighlight();
        return;
    }
    const CStkBlock* shown = m_pTable ? m_pTable->GetShownBlock() : nullptr;
    // The block already shown, recognized by its name, is neither highlighted nor recorded as a
    // drop target.
    if (shown != nullptr && tree->GetItemText(item) == shown->GetName()) return;
    tree->SelectDropTarget(item);
    m_hDropItem = m_hHighlighted = item;
    ShowDragCursor(IDC_DRAG_DROP);
    Default();
}

void CStkListView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bDragging) {
        Default();
        return;
    }
    // The drag is over before the capture is released and any drop is carried out, so moves that
    // arrive meanwhile are treated as ordinary ones.
    m_bDragging = false;
    CPoint screen = point;
    ClientToScreen(&screen);
    ::ReleaseCapture();
    // The targets are tried in turn, chart, list, tree, and the first that reports the drop as
    // handled ends the search. Ctrl at the release asks for an overlay on a chart.
    if (DropOnChart(screen, (nFlags & MK_CONTROL) != 0) || DropInList(screen)) return;
    DropOnTree(screen);
    Default();
}

bool CStkListView::DropOnChart(CPoint screen, bool overlay)
{
    CWnd* window = nullptr;
    CStkChartViewBase* chart = UnderPoint<CStkChartViewBase>(screen, &window);
    if (chart == nullptr || !m_pTable) return false;
    const StkArray& rows = m_pTable->GetRowStks();
    CPoint client = screen;
    window->ScreenToClient(&client);
    // Over a chart view but outside its charts the drop counts as handled without effect, so the
    // list and the tree aren't tried. The row is checked against the current rows, which may have
    // changed since the drag began.
    if (!chart->HasChartAt(client) || m_nDragRow < 0 || m_nDragRow >= static_cast<int>(rows.size())) return true;
    if (auto* frame = dynamic_cast<CMDIChildWnd*>(window->GetParentFrame())) frame->MDIActivate();
    const StkHandle stk = rows[static_cast<size_t>(m_nDragRow)];
    if (overlay)
        chart->ToggleOverlayStock(stk);
    else
        chart->ShowDroppedStock(stk);
    return true;
}

// Only a custom block keeps the order the user gives it.
bool CStkListView::DropInList(CPoint screen)
{
    // Another quote list under the cursor doesn't count; the rows can be reordered only within
    // this one.
    if (UnderPoint<CStkListCtrl>(screen) != &m_list) return false;
    const CStkType* node = m_pTable ? m_pTable->GetShownNode() : nullptr;
    if (node == nullptr || node->GetKind() != STK_TYPE_CUSTOM) return false;
    CPoint client = screen;
    m_list.ScreenToClient(&client);
    ReorderRows(m_list.HitTest(client));
    return true;
}

// Moves the run of count rows starting at m_nDragRow to the target row, in the block and in the
// table's row array alike. With rows A B C D E, dragging B and C (first 1, count 2) to row 4 gives
// start 4 - 2 + 1 = 3 and the order A D E B C. The caller has made sure that m_pTable is set.
void CStkListView::ReorderRows(int target)
{
    CStkBlock* block = m_pTable->GetShownBlock();
    StkArray& rows = m_pTable->GetRowStks();
    const int first = m_nDragRow;
    const int count = m_list.GetSelectedCount();
    for (int row = first; row < first + count; ++row) m_list.SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    // Nothing moves when the release missed all rows, fell inside the dragged run, or the run
    // would reach past the end of the rows.
    if (block == nullptr || target < 0 || (target >= first && target < first + count)
        || first + count > static_cast<int>(rows.size()))
        return;
    // A copy, because the erase below removes these entries from the array.
    const StkArray taken(rows.begin() + first, rows.begin() + first + count);
    const bool down = first < target;
    // Downwards the run ends on the target row, upwards it begins there.
    const int start = down ? target - count + 1 : target;
    for (int j = 0; j < count; ++j) {
        // Downwards the last goes first, so that each lands before the one moved earlier.
        const int k = down ? count - 1 - j : j;
        // In the example above the calls are MoveStk(C, 4) and then MoveStk(B, 3).
        block->MoveStk(taken[static_cast<size_t>(k)], start + k);
    }
    // rows refers to the table's own array, so this repeats for the display what was done to the
    // block. After the erase, start is counted in the shortened array: A D E takes B C at index 3.
    rows.erase(rows.begin() + first, rows.begin() + first + count);
    rows.insert(rows.begin() + start, taken.begin(), taken.end());
    for (int row = start; row < start + count; ++row) m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    // Covers both the old and the new place of the run and the rows shifted between them; in the
    // example, rows 1 to 4.
    m_list.RedrawItems(std::min(first, start), std::max(first + count, target));
}

void CStkListView::DropOnTree(CPoint screen)
{
    // m_pTreeUnder is null when the last move wasn't over a tree, even if an earlier one was.
    if (m_pTreeUnder == nullptr || m_pDropTree == nullptr || m_pDropTree->GetSafeHwnd() == nullptr) return;
    ClearTreeHighlight();
    CPoint inTree = screen;
    m_pDropTree->ScreenToClient(&inTree);
    const HTREEITEM item = m_pDropTree->HitTest(inTree);
    // The item is looked up again at the release and must be the one last recorded by OnMouseMove,
    // which records an item only after TakesDrop has accepted it.
    if (item != nullptr && item == m_hDropItem)
        m_list.AddSelectedTo(reinterpret_cast<CStkBlock*>(m_pDropTree->GetItemData(item)));
}
