/*
 * Splits a window into a fixed grid of child panes and lets the user resize them by dragging the
 * gaps between. The ideal and minimum sizes in m_rows and m_cols are the input; RecalcLayout turns
 * them into current sizes through Distribute and moves the panes to match. Hit testing and
 * dragging read those current sizes, so they agree with the last layout. A drag only writes a new
 * ideal size and lays out again. CreateStatic has to run before CreateView, because it makes the
 * rows and columns that CreateView checks its indices against.
 */
#include "platform/ui/SplitterWnd.h"

#include <algorithm>

#include "platform/gdi/SysColor.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/InputApi.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

namespace {

// Pixels between neighbouring panes. Layout, hit testing and dragging share it, so the gap on
// screen is exactly the part that can be dragged.
constexpr int kBarWidth = 4;

}  // namespace

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    // The limit of 16 keeps pane ids distinct: with row * 16 + col, a column 16 in row 0 would get
    // the id of column 0 in row 1.
    if (nRows < 1 || nCols < 1 || nRows > 16 || nCols > 16)
        return FALSE;
    m_rows.assign(static_cast<size_t>(nRows), tagROWCOL{});
    m_cols.assign(static_cast<size_t>(nCols), tagROWCOL{});
    // Nothing here paints the bars; they are the gaps between panes where this background shows.
    SetBackgroundColor(GetSysColor(COLOR_BTNFACE));
    CRect rect;
    if (pParentWnd != nullptr)
        pParentWnd->GetClientRect(&rect);
    return CWnd::CreateEx(0, nullptr, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext)
{
    // An occupied cell is refused, since panes are found by id and a second one would share it.
    if (row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount() || GetPane(row, col) != nullptr ||
        pViewClass == nullptr)
        return FALSE;
    // Sizes belong to whole rows and columns, so the view created last in a row or column decides
    // its ideal size.
    m_rows[static_cast<size_t>(row)].nIdealSize = sizeInit.cy;
    m_cols[static_cast<size_t>(col)].nIdealSize = sizeInit.cx;
    CObject* pObject = pViewClass->CreateObject();
    auto* pView = dynamic_cast<CWnd*>(pObject);
    if (pView == nullptr) {
        delete pObject;
        return FALSE;
    }
    CCreateContext context = pContext != nullptr ? *pContext : CCreateContext{};
    context.m_pNewViewClass = pViewClass;
    if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, sizeInit.cx, sizeInit.cy), this,
                       static_cast<UINT>(IdFromRowCol(row, col)), &context))
        return FALSE;  // the view deleted itself
    RecalcLayout();
    return TRUE;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    // A bad index throws std::out_of_range here, whereas SetRowInfo ignores it.
    const tagROWCOL& info = m_rows.at(static_cast<size_t>(row));
    cyCur = info.nCurSize;
    cyMin = info.nMinSize;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    if (row < 0 || row >= GetRowCount())
        return;
    // Only stores the sizes; panes move at the next RecalcLayout.
    m_rows[static_cast<size_t>(row)].nIdealSize = std::max(cyIdeal, 0);
    m_rows[static_cast<size_t>(row)].nMinSize = std::max(cyMin, 0);
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    const tagROWCOL& info = m_cols.at(static_cast<size_t>(col));
    cxCur = info.nCurSize;
    cxMin = info.nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    if (col < 0 || col >= GetColumnCount())
        return;
    m_cols[static_cast<size_t>(col)].nIdealSize = std::max(cxIdeal, 0);
    m_cols[static_cast<size_t>(col)].nMinSize = std::max(cxMin, 0);
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    return GetDlgItem(IdFromRowCol(row, col));
}

// Hands out the space from first to last: each part takes the larger of its ideal and minimum, the
// last takes the rest. With total 208 and ideals 50, 80 and 10, two bars use 8 and the parts get
// 50, 80 and 70. When space runs short, later parts shrink to 0, even below their minimum.
void CSplitterWnd::Distribute(std::vector<tagROWCOL>& parts, int total)
{
    int left = std::max(0, total - kBarWidth * (static_cast<int>(parts.size()) - 1));
    for (size_t i = 0; i < parts.size(); ++i) {
        tagROWCOL& part = parts[i];
        const bool last = i + 1 == parts.size();
        part.nCurSize = last ? left : std::clamp(std::max(part.nIdealSize, part.nMinSize), 0, left);
        left -= part.nCurSize;
    }
}

void CSplitterWnd::RecalcLayout()
{
    CRect client;
    GetClientRect(&client);
    Distribute(m_rows, client.Height());
    Distribute(m_cols, client.Width());
    int y = 0;
    for (int row = 0; row < GetRowCount(); ++row) {
        const int height = m_rows[static_cast<size_t>(row)].nCurSize;
        int x = 0;
        for (int col = 0; col < GetColumnCount(); ++col) {
            const int width = m_cols[static_cast<size_t>(col)].nCurSize;
            // An empty cell keeps its space, so the panes beside it do not shift.
            if (CWnd* pPane = GetPane(row, col))
                pPane->MoveWindow(x, y, width, height);
            x += width + kBarWidth;
        }
        y += height + kBarWidth;
    }
}

// Walks the same edges as RecalcLayout. With sizes 50, 80 and 70 the bars cover 50 to 53 and 134
// to 137, so 135 gives 1. The last part has no bar after it.
int CSplitterWnd::BarHit(const std::vector<tagROWCOL>& parts, int pos) const
{
    int edge = 0;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        edge += parts[i].nCurSize;
        if (pos >= edge && pos < edge + kBarWidth)
            return static_cast<int>(i);
        edge += kBarWidth;
    }
    return -1;
}

void CSplitterWnd::OnSize(UINT, int, int)
{
    Default();
    RecalcLayout();
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    m_nDragRow = BarHit(m_rows, point.y);
    // Where two bars cross, the row bar wins, so at most one of the two indices is set during a
    // drag.
    m_nDragCol = m_nDragRow < 0 ? BarHit(m_cols, point.x) : -1;
    if (m_nDragRow >= 0 || m_nDragCol >= 0)
        SetCapture();
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    // The bar follows the pointer: the part before it takes the new size.
    const auto start = [](const std::vector<tagROWCOL>& parts, int index) {
        int edge = 0;
        for (int i = 0; i < index; ++i)
            edge += parts[static_cast<size_t>(i)].nCurSize + kBarWidth;
        return edge;
    };
    if (m_nDragRow >= 0) {
        // The pointer's distance from the start of the part becomes its ideal size; Distribute
        // still applies the minimum and the room left.
        m_rows[static_cast<size_t>(m_nDragRow)].nIdealSize = std::max(0, point.y - start(m_rows, m_nDragRow));
        RecalcLayout();
    } else if (m_nDragCol >= 0) {
        m_cols[static_cast<size_t>(m_nDragCol)].nIdealSize = std::max(0, point.x - start(m_cols, m_nDragCol));
        RecalcLayout();
    }
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint)
{
    if (m_nDragRow >= 0 || m_nDragCol >= 0) {
        m_nDragRow = -1;
        m_nDragCol = -1;
        ::ReleaseCapture();
    }
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (pWnd == this && nHitTest == HTCLIENT) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        // Rows are tested first, as in OnLButtonDown, so at a crossing the cursor shows the
        // direction the drag will take.
        if (BarHit(m_rows, point.y) >= 0) {
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZENS));
            return TRUE;
        }
        if (BarHit(m_cols, point.x) >= 0) {
            ::SetCursor(::LoadCursor(nullptr, IDC_SIZEWE));
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}
