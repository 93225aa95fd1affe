// The browse grid's painting and its quote updates: a changed security repaints only the cells
// that show it, at once or at the next flush.
#include <algorithm>

#include "BaseObject/Stk.h"
#include "chart/ChartColors.h"
#include "chart/StkBrowseChart.h"
#include "chartview/BrowseGridHost.h"
#include "chartview/StkChartBrowse.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"

namespace {

// The colour scheme keeps the selection frame in the entry after the highlight background.
constexpr int kSelectedFrame = CLR_HIGHLIGHT_BACK + 1;
// What a cell that shows nothing says: the list has fewer securities than the grid has cells.
constexpr const char* kEmptyCellText = "無商品";

// Puts back the font, text colour and background mode it changes, so the next cell is drawn with
// the caller's settings.
void PaintEmptyCell(CDC& dc, CRect rect)
{
    dc.FillSolidRect(&rect, ChartColor(CLR_CHART_BACK));
    const COLORREF frame = ChartColor(CLR_AXIS_LINE);
    dc.Draw3dRect(&rect, frame, frame);
    CFont* pOld = dc.SelectObject(&ChartTextFont());
    const COLORREF oldText = dc.SetTextColor(ChartColor(CLR_AXIS_TEXT));
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    dc.DrawText(kEmptyCellText, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldText);
    dc.SelectObject(pOld);
}

}  // namespace

// The index is not checked: ReloadCellsOf passes positions below m_nInUse. A cell of kind -3 gets
// that kind set again in place of a plain ReloadData.
void CStkChartBrowse::ReloadCell(int i)
{
    CStkBrowseChart& cell = *m_cells[static_cast<size_t>(i)];
    if (cell.m_nPeriodKind == -3)
        cell.SetPeriodKind(-3);
    else
        cell.ReloadData();
}

void CStkChartBrowse::PaintCell(CDC* pDC, int i)
{
    CStkBrowseChart& cell = *m_cells[static_cast<size_t>(i)];
    if (i < m_nInUse)
        cell.DrawChart(pDC, TRUE);
    else
        PaintEmptyCell(*pDC, cell.m_rcChart);
    // Counts empty cells as well as charts, so m_paints needs an entry for each cell that
    // RedrawAll and Repaint let through.
    ++m_paints[static_cast<size_t>(i)];
}

// Both draws and takes away the selection: with bSelected FALSE the frame goes back to the axis
// line colour and the name to its ordinary colours, without redrawing the chart.
void CStkChartBrowse::DrawSelection(CDC* pDC, int i, BOOL bSelected)
{
    const CStkBrowseChart* pCell = GetCell(i);
    if (!pCell || i >= m_nCellCount)
        return;
    const COLORREF frame = ChartColor(bSelected ? kSelectedFrame : CLR_AXIS_LINE);
    pDC->Draw3dRect(&pCell->m_rcChart, frame, frame);
    if (i >= m_nInUse || pCell->m_nPeriodKind < 0 || !pCell->m_spStk)
        return;
    CFont* pOld = pDC->SelectObject(&ChartTextFont());
    const COLORREF oldText = pDC->SetTextColor(ChartColor(bSelected ? CLR_CHART_TEXT : CLR_STK_NAME));
    const COLORREF oldBack = pDC->SetBkColor(ChartColor(bSelected ? CLR_HIGHLIGHT_BACK : CLR_CHART_BACK));
    // OPAQUE makes TextOut fill the background behind the letters, so the name drawn in the other
    // state is covered.
    const int oldMode = pDC->SetBkMode(OPAQUE);
    pDC->TextOut(pCell->m_rcChart.left + 1, pCell->m_rcChart.top + 2, pCell->m_spStk->GetName());
    pDC->SetBkMode(oldMode);
    pDC->SetBkColor(oldBack);
    pDC->SetTextColor(oldText);
    pDC->SelectObject(pOld);
}

void CStkChartBrowse::RedrawAll(CDC* pDC, BOOL /*bSmallFont*/)
{
    if (!pDC)
        return;
    for (int i = 0; i < m_nCellCount && i < static_cast<int>(m_cells.size()); ++i)
        PaintCell(pDC, i);
    // Comes after the cells, since painting a cell can cover the selection frame.
    DrawSelection(pDC, m_nSelected, TRUE);
}

void CStkChartBrowse::Repaint(const std::vector<int>& cells)
{
    CDC* pDC = m_host.GetGridDC();
    if (!pDC)
        return;
    for (const int i : cells)
        if (i >= 0 && i < m_nCellCount && i < static_cast<int>(m_cells.size()))
            PaintCell(pDC, i);
    DrawSelection(pDC, m_nSelected, TRUE);
    m_host.ReleaseGridDC(pDC);
}

void CStkChartBrowse::RepaintAll()
{
    CDC* pDC = m_host.GetGridDC();
    RedrawAll(pDC, TRUE);
    if (pDC)
        m_host.ReleaseGridDC(pDC);
}

void CStkChartBrowse::Select(int nCell)
{
    if (nCell == m_nSelected)
        return;
    CDC* pDC = m_host.GetGridDC();
    if (pDC)
        DrawSelection(pDC, m_nSelected, FALSE);
    // Changes between the two draws, so the old cell loses its frame first. Without a context the
    // new selection is still kept and shows at the next paint.
    m_nSelected = nCell;
    if (pDC) {
        DrawSelection(pDC, m_nSelected, TRUE);
        m_host.ReleaseGridDC(pDC);
    }
}

void CStkChartBrowse::QueueUpdate(const StkHandle& stk)
{
    // A set, so a security that changes ten times between two flushes reloads its cells once.
    m_pending.insert(stk);
}

// Every waiting security's cells reload, then all of them paint in one pass.
void CStkChartBrowse::FlushUpdates()
{
    std::set<StkHandle> pending;
    // Empties m_pending before any reload, so a security queued meanwhile waits for the next flush
    // and the loop's own set stays unchanged.
    pending.swap(m_pending);
    std::vector<int> changed;
    for (const StkHandle& stk : pending)
        ReloadCellsOf(stk, FALSE, changed);
    if (!changed.empty())
        Repaint(changed);
}

void CStkChartBrowse::UpdateStock(const StkHandle& stk, BOOL bDefer, BOOL bAll)
{
    if (!stk && !bAll)
        return;
    if (m_nInUse == 0) {
        if (m_nLayout == LAYOUT_DAYS && stk)
            PlaceStock(stk, m_nIndex);
        return;
    }
    // bAll overrides bDefer. A security that no cell shows is dropped here and does not enter the
    // queue.
    if (bDefer && !bAll) {
        if (ShowsStock(stk))
            QueueUpdate(stk);
        return;
    }
    std::vector<int> changed;
    ReloadCellsOf(stk, bAll, changed);
    if (!changed.empty())
        Repaint(changed);
}

// Layout 0 shows a security in its own cells, the others show one security in all of them.
BOOL CStkChartBrowse::ShowsStock(const StkHandle& stk) const
{
    // Outside layout 0 the first cell stands for the rest; the minimum gives 0 when no cell is in
    // use, so m_cells[0] is not read.
    const int n = m_nLayout == LAYOUT_STOCKS ? m_nInUse : std::min(m_nInUse, 1);
    for (int i = 0; i < n; ++i)
        if (m_cells[static_cast<size_t>(i)]->m_spStk == stk)
            return TRUE;
    return FALSE;
}

void CStkChartBrowse::ReloadCellsOf(const StkHandle& stk, BOOL bAll, std::vector<int>& changed)
{
    if (m_nInUse == 0 || (!bAll && !ShowsStock(stk)))
        return;
    if (m_nLayout == LAYOUT_STOCKS) {
        for (int i = 0; i < m_nInUse; ++i) {
            if (!bAll && m_cells[static_cast<size_t>(i)]->m_spStk != stk)
                continue;
            ReloadCell(i);
            changed.push_back(i);
            if (!bAll)
                break;
        }
        return;
    }
    // With five cells in use the days layout reloads cell 4 alone, even for bAll; the early return
    // on zero keeps this from becoming -1.
    const int first = m_nLayout == LAYOUT_DAYS ? m_nInUse - 1 : 0;  // past days stay as they are
    for (int i = first; i < m_nInUse; ++i) {
        ReloadCell(i);
        changed.push_back(i);
    }
}
