// The chart view's data, picture and forwarded commands: copying the visible bars' rows, loading
// the security again, saving a picture of the view, the tick list, the formula player, the
// investment calculator and the plug-in manager's command.
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "app/WindowRegistry.h"
#include "chart/CandleSeries.h"
#include "chart/SeriesGroup.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartFormulaPlayer.h"
#include "chartview/ChartToolEntries.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartView.h"
#include "foundation/FileHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "history/ui/TickListDlg.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/WinApp.h"
#include "settings/OptionSlots.h"
#include "widgets/chartsave/SaveChartDlg.h"

// Carries out commands that act on the view as a whole or go on to other windows. CopyDataText
// picks the rows for the clipboard: those of a selected overlay, else the main candles, else the
// first group of the current drawing chart, limited to the bars from m_nFirstBar to m_nLastBar.
// Saving a picture renders the client area into a bitmap and opens the save dialog with it. The
// remaining handlers mainly forward to dialogs and registered entries.
std::string CStkChartView::CopyDataText() const
{
    if (m_nCurChart == 0 && m_nSelKind != 0 && m_pMainChart) {
        // A selected overlay copies its own security's rows.
        if (m_nSelKind == 3 && IsOverlaySeries(m_pSelSeries))
            if (const auto* overlay = dynamic_cast<const CCandleSeries*>(m_pSelSeries))
                return overlay->FormatBarsText(m_nFirstBar, m_nLastBar);
        if (m_pMainChart->m_pCandles)
            return m_pMainChart->m_pCandles->FormatBarsText(m_nFirstBar, m_nLastBar);
    }
    // Reached when no selection on the main chart supplied the rows; without groups the text is
    // empty.
    if (m_pDrawChart && !m_pDrawChart->m_groups.empty())
        return m_pDrawChart->m_groups.front()->ExportText(m_nFirstBar, m_nLastBar);
    return {};
}

void CStkChartView::OnCopyData()
{
    // With no bars the clipboard keeps what it held.
    if (!m_pHisData || m_pHisData->IsEmpty())
        return;
    CopyTextToClipboard(CopyDataText());
}

void CStkChartView::OnRefreshData()
{
    if (m_stock && !m_bBrowse)
        ChangeStock(m_stock, FALSE, TRUE);
}

void CStkChartView::OnSavePicture()
{
    // The common-indicator bar stays out of the picture, as out of a printed page.
    const BOOL bHideBar = IsOptionOn(EOption::CommonIndicatorBar);
    // The one answer read above guards both calls, so the bar is switched back only if it was
    // switched away. SaveViewPicture has several early returns; being a separate method, none of
    // them can skip the second call.
    if (bHideBar)
        OnIndicatorBar();
    SaveViewPicture();
    if (bHideBar)
        OnIndicatorBar();
}

void CStkChartView::SaveViewPicture()
{
    CRect rc;
    GetClientRect(&rc);
    if (!m_renderPicture || rc.IsRectEmpty())
        return;
    CDC dc;
    CBitmap bitmap;
    if (!dc.CreateCompatibleDC(nullptr) || !bitmap.CreateCompatibleBitmap(&dc, rc.Width(), rc.Height()))
        return;
    CBitmap* old = dc.SelectObject(&bitmap);
    m_renderPicture(&dc, CRect(0, 0, rc.Width(), rc.Height()));
    // The bitmap leaves the context before the dialog's picture takes it over, since GDI allows it
    // in one context at a time.
    dc.SelectObject(old);
    CSaveChartDlg dlg(this);
    dlg.SetChartView(m_renderPicture);
    if (!dlg.GetPicture().SetBitmap(&bitmap))
        return;
    dlg.SetChartName(BareFileName(m_stock ? m_stock->GetCode() : std::string()));
    dlg.SetSize(static_cast<UINT>(rc.Width()), static_cast<UINT>(rc.Height()));
    dlg.DoModal();
}

void CStkChartView::OnUpdateSavePicture(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_renderPicture != nullptr);
}

void CStkChartView::OnPluginCommand()
{
    RunPluginManagerCommand();
}

void CStkChartView::OnUpdatePluginCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetChartToolEntries().runPluginCommand != nullptr);
}

void CStkChartView::OnTickList(UINT nID)
{
    CTickListDlg::Open(AfxGetMainWnd(), m_stock, nID, m_bBrowse != FALSE);
}

void CStkChartView::OnFormulaPlayer()
{
    OpenFormulaPlayer(AfxGetMainWnd());
}

void CStkChartView::OnCalculator()
{
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindRunnableCommand(ID_CALCULATOR);
    CWnd* main = AfxGetMainWnd();
    if (!command || !main)
        return;
    command->run(*main);
    // The command runs before the security is handed over; with no receiver or no security this
    // step is left out.
    if (const auto& take = GetChartToolEntries().calculatorStock; take && m_stock)
        take(m_stock);
}

void CStkChartView::OnUpdateCalculator(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CWindowRegistry::FindRunnableCommand(ID_CALCULATOR) != nullptr);
}

// The body is empty, so a command routed here changes nothing.
void CStkChartView::OnIgnoredCommand()
{
}
