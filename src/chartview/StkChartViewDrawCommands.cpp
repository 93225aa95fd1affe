// The drawing commands (tools, copy mode, hiding, keeping the pen, the drawing file) and the
// drawing menu's commands on the selected drawing (remove, colour, settings, font, trend-line
// alert).
#include "BaseObject/StkHisData.h"
#include "alerts/Alert.h"
#include "analysis/market/InputTextsDlg.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartView.h"
#include "drawing/ChartDrawList.h"
#include "drawing/DrawObject.h"
#include "drawing/DrawPropSheet.h"
#include "drawing/DrawTreeCtrl.h"
#include "drawing/StkDrawObjects.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ClientDC.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/WinApp.h"
#include "settings/OptionSlots.h"
#include "widgets/SpecialCharDlg.h"

namespace {

// The drawing file commands run on the management pane's tree, so its root and items follow; a
// tree of the command's own stands in while the pane has none.
CDrawTreeCtrl& FileTree(CDrawTreeCtrl& own)
{
    CDrawTreeCtrl* shown = CDrawTreeCtrl::GetWorkspaceTree();
    return shown != nullptr ? *shown : own;
}

constexpr const char* kAlreadyAlerted = "本趨勢先線已在預警列表中";
constexpr const char* kRemoveAllQuestion = "是否移除所有畫線?";

// Can be null, so callers test the result before they use it.
CStkDrawObjects* Store() { return CProgramObject<CStkDrawObjects>::Get(); }

// Raises the flag that ID_DRAW_SAVE looks at: an edit that skips this call leaves the save command
// with nothing to do.
void MarkChanged()
{
    if (CStkDrawObjects* store = Store())
        store->m_bModified = 1;
}

}  // namespace

// Whatever was half placed is settled first, whichever command came. After that an id up to
// ID_DRAW_TOOL_LAST picks a tool, and a higher one runs a command from the switch.
void CStkChartView::OnDrawCommand(UINT nID)
{
    if (m_pLastDraw || m_pDrawing) {
        // A drawing short of its points goes again.
        if (m_pDrawing && m_pDrawChart && m_pDrawing->m_nPlaced < GetNewPointCount(m_pDrawing->m_nKind) &&
            !m_pNewDrawing) {
            // With m_pNewDrawing empty the unfinished drawing already belongs to the chart's list,
            // as a three-point drawing does after its second point, so it has to be removed there.
            // One still held by m_pNewDrawing is dropped by EndDrawingTool below.
            DrawList(*m_pDrawChart).Remove(m_pDrawing);
            if (GetSafeHwnd())
                Redraw(nullptr, TRUE);
        }
        EndDrawingTool(FALSE);
    }
    if (nID <= ID_DRAW_TOOL_LAST) {
        // The tool number is the distance from the first id, so ID_DRAW_TOOL_FIRST itself gives 0,
        // which means no tool is chosen.
        const int tool = static_cast<int>(nID - ID_DRAW_TOOL_FIRST);
        if (tool != m_nDrawTool) {
            m_nDrawTool = tool;
            m_pDrawChart = m_pCurChart = m_pMainChart;
        }
        return;
    }
    switch (nID) {
    case ID_DRAW_COPY: m_bDrawCopy = !m_bDrawCopy; break;
    case ID_DRAW_AUTO_HIDE: {
        const BOOL on = !IsOptionOn(EOption::DrawingsAutoHide);
        SetOptionValue(EOption::DrawingsAutoHide, on ? 1.0f : 0.0f);
        // Posted just when the bar disagrees with the new option: hiding switched off while the
        // bar is hidden, or switched on while it is shown. In the two other cases the bar is
        // already as wanted.
        if ((!on && !CChartDrawList::s_bToolBarShown) || (on && CChartDrawList::s_bToolBarShown))
            if (CWnd* main = AfxGetMainWnd())
                main->PostMessage(WM_COMMAND, ID_SHOW_DRAW_BAR, 0);
        break;
    }
    case ID_DRAW_KEEP_PEN:
        SetOptionValue(EOption::KeepDrawingPen, IsOptionOn(EOption::KeepDrawingPen) ? 0.0f : 1.0f);
        break;
    case ID_DRAW_DEFAULT_COLOUR: {
        // The dialog works on a copy, so a cancel leaves the default colour and its flag as they
        // were.
        COLORREF colour = CChartDrawList::s_crDefault;
        if (m_askColour && m_askColour(colour)) {
            CChartDrawList::s_crDefault = colour;
            CChartDrawList::s_bHasDefaultColour = TRUE;
        }
        break;
    }
    case ID_DRAW_SAVE:
        if (CStkDrawObjects* store = Store(); store && store->m_bModified)
            store->Save();
        break;
    case ID_DRAW_SAVE_AS: {
        CDrawTreeCtrl own;
        FileTree(own).SaveDrawFileAs();
        break;
    }
    case ID_DRAW_OPEN_FILE:
    case ID_DRAW_DEFAULT_FILE: {
        CDrawTreeCtrl own;
        if (FileTree(own).OpenDrawFile(nID == ID_DRAW_DEFAULT_FILE))
            OnDrawingsChanged(0, 0);  // the lists this view held are gone
        break;
    }
    case ID_DRAW_LOCK: CChartDrawList::s_bLocked = !CChartDrawList::s_bLocked; break;
    case ID_DRAW_IMPORT:
    case ID_DRAW_IMPORT_TEMP: {
        CDrawTreeCtrl own;
        if (FileTree(own).ImportFile(nID == ID_DRAW_IMPORT_TEMP, {})) {
            // The lists are loaded again before painting, because the charts paint from their
            // lists and not from the imported file.
            ReloadDrawings(TRUE);
            if (GetSafeHwnd())
                PaintCharts(nullptr);
        }
        break;
    }
    case ID_DRAW_EXPORT: {
        CDrawTreeCtrl own;
        FileTree(own).Export(nullptr, m_stock, m_nPeriod);
        break;
    }
    case ID_DRAW_REMOVE_ALL: OnRemoveAllDrawings(); break;
    default: break;
    }
}

// Enables the drawing commands outside browse mode and ticks those with a state. The tool id is
// turned into a number the same way as in OnDrawCommand, so the tick follows m_nDrawTool, also
// when the tool drops back to 0 after a drawing.
void CStkChartView::OnUpdateDrawCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bBrowse);
    const UINT id = pCmdUI->m_nID;
    if (id <= ID_DRAW_TOOL_LAST)
        pCmdUI->SetCheck(static_cast<int>(id - ID_DRAW_TOOL_FIRST) == m_nDrawTool);
    else if (id == ID_DRAW_COPY)
        pCmdUI->SetCheck(m_bDrawCopy);
    else if (id == ID_DRAW_AUTO_HIDE)
        pCmdUI->SetCheck(IsOptionOn(EOption::DrawingsAutoHide));
    else if (id == ID_DRAW_KEEP_PEN)
        pCmdUI->SetCheck(IsOptionOn(EOption::KeepDrawingPen));
    else if (id == ID_DRAW_LOCK)
        pCmdUI->SetCheck(CChartDrawList::s_bLocked);
}

void CStkChartView::OnRemoveAllDrawings()
{
    if (AfxMessageBox(kRemoveAllQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (m_bDyna) {
        // RemoveAll stands first in the condition so that the drawings go even when there is no
        // window to repaint.
        if (DrawList(*m_pDynaChart).RemoveAll() && GetSafeHwnd())
            Redraw(nullptr, TRUE);
    } else {
        for (CStkChart* pChart : m_charts)
            if (DrawList(*pChart).RemoveAll() && GetSafeHwnd())
                PaintChart(pChart, nullptr);
    }
    // The selected drawing may have been in one of the emptied lists, so the pointer must not
    // outlive them. The tool is then ended with force, which puts the pen down even when the
    // option to keep it is on.
    m_pSelDraw = nullptr;
    EndDrawingTool(TRUE);
}

void CStkChartView::OnRemoveDrawing()
{
    if (!m_pSelDraw || !m_pCurChart)
        return;
    // m_pLastDraw can name the same drawing while it waits for its third point, and is cleared
    // before the drawing leaves the list.
    if (m_pLastDraw == m_pSelDraw)
        m_pLastDraw = nullptr;
    // For a trend line the first parameter is the alert flag set by OnTrendLineAlert. The kind is
    // tested first because other kinds use that slot differently: a box keeps a price extreme
    // there. The alert is found by the drawing's pointer, so it is withdrawn before the drawing is
    // removed.
    if (m_pSelDraw->m_nKind == DRAW_LINE && static_cast<int>(m_pSelDraw->m_fParams[0]) != 0)
        if (CAlert* alerts = CProgramObject<CAlert>::Get())
            alerts->RemoveTrendLineAlert(m_pSelDraw);
    DrawList(*m_pCurChart).Remove(m_pSelDraw);
    m_pSelDraw = nullptr;
    if (GetSafeHwnd())
        PaintCharts(nullptr);
}

void CStkChartView::OnDrawingColour()
{
    if (!m_pSelDraw)
        return;
    COLORREF colour = m_pSelDraw->m_crColor;
    if (!m_askColour || !m_askColour(colour))
        return;
    m_pSelDraw->m_crColor = colour;
    // Saved with the drawings at the close like every other change.
    MarkChanged();
    if (GetSafeHwnd())
        PaintCharts(nullptr);
}

void CStkChartView::OnDrawingSettings()
{
    if (!m_pSelDraw)
        return;
    // Stays FALSE on a cancel or a blank text, and then the store is not marked and nothing is
    // repainted.
    BOOL changed = FALSE;
    if (m_pSelDraw->m_nKind == DRAW_TEXT) {
        std::string text = m_pSelDraw->m_strText;
        if (m_askText && m_askText("修改文本", text)) {
            // Trimmed before the test, so an entry of blanks counts as empty and the old text
            // stays.
            text = TrimWhiteStd(text);
            if (!text.empty()) {
                m_pSelDraw->m_strText = text;
                changed = TRUE;
            }
        }
    } else {
        // A drawing's kind equals its tool number, so the tool command's own string names it: kind
        // 3 loads the string of ID_DRAW_TOOL_FIRST + 3.
        const std::string caption = "畫線設定-" + LoadResString(ID_DRAW_TOOL_FIRST + static_cast<UINT>(m_pSelDraw->m_nKind));
        CDrawPropSheet sheet(caption.c_str(), this);
        sheet.SetDrawObject(m_pSelDraw);
        if (m_pHisData)
            sheet.SetHisData(*m_pHisData);
        sheet.SetStore(Store());
        changed = sheet.DoModal() == IDOK;
    }
    if (changed) {
        MarkChanged();
        if (GetSafeHwnd())
            PaintCharts(nullptr);
    }
}

void CStkChartView::OnDrawingFont()
{
    if (!m_pSelDraw || (m_pSelDraw->m_nKind != DRAW_TEXT && m_pSelDraw->m_nKind != DRAW_SYMBOL))
        return;
    // A drawing without a font of its own starts from the default font. Both values are copies,
    // written back together once the dialog is accepted.
    LOGFONT font = m_pSelDraw->m_bHasFont ? m_pSelDraw->m_lfFont : CChartDrawList::s_lfDefault;
    COLORREF colour = m_pSelDraw->m_crColor;
    if (!m_askFont || !m_askFont(font, colour))
        return;
    m_pSelDraw->m_lfFont = font;
    m_pSelDraw->m_bHasFont = 1;
    m_pSelDraw->m_crColor = colour;
    MarkChanged();
    if (GetSafeHwnd())
        PaintCharts(nullptr);
}

void CStkChartView::OnTrendLineAlert()
{
    if (!m_pSelDraw || m_pSelDraw->m_nKind != DRAW_LINE)
        return;
    // The flag allows one alert per line: a second request ends with the message and adds nothing.
    // OnRemoveDrawing reads the same flag to know that there is an alert to withdraw.
    if (static_cast<int>(m_pSelDraw->m_fParams[0]) != 0) {
        AfxMessageBox(kAlreadyAlerted, MB_OK);
        return;
    }
    m_pSelDraw->m_fParams[0] = 1;
    MarkChanged();
    if (CAlert* alerts = CProgramObject<CAlert>::Get())
        alerts->AddTrendLineAlert(m_pSelDraw, m_stock, m_nPeriod);
    if (GetSafeHwnd())
        PaintCharts(nullptr);
}

void CStkChartView::OnMeasureMode()
{
    m_bMeasureMode = !m_bMeasureMode;
    // The cursor follows the mode in both directions, so leaving it clears the measuring cursor
    // too.
    m_nCursor = m_bMeasureMode ? CURSOR_MEASURE : CURSOR_NONE;
    if (m_bMeasureMode)
        m_bPanMode = FALSE;  // a drag either pans or measures
}

// The platform's colour and font dialogs unless a test answers them.
void CStkChartView::InstallDrawingDialogs()
{
    // These callables capture this view, both as state and as the dialogs' parent, so they must
    // not be called after it is gone. They share one contract: the argument carries the starting
    // value in, takes the result on OK, and FALSE means cancelled.
    m_askText = [this](const std::string& title, std::string& text) {
        CInputTextsDlg dlg(this);
        dlg.SetTitle(title);
        dlg.SetText(text);
        if (dlg.DoModal() != IDOK)
            return FALSE;
        text = dlg.GetText();
        return TRUE;
    };
    m_askSymbol = [this](std::string& text) {
        CSpecialCharDlg dlg(this);
        if (dlg.DoModal() != IDOK)
            return FALSE;
        text = dlg.GetSymbol();
        return TRUE;
    };
    m_askColour = [this](COLORREF& colour) {
        CColorDialog dlg(colour, 0, this);
        if (dlg.DoModal() != IDOK)
            return FALSE;
        colour = dlg.GetColor();
        return TRUE;
    };
    m_askFont = [this](LOGFONT& font, COLORREF& colour) {
        CFontDialog dlg(&font, CF_EFFECTS | CF_SCREENFONTS, nullptr, this);
        // Set before DoModal so that the dialog opens on the drawing's present colour; CF_EFFECTS
        // is what makes it offer a colour at all.
        dlg.m_cf.rgbColors = colour;
        if (dlg.DoModal() != IDOK)
            return FALSE;
        dlg.GetCurrentFont(&font);
        colour = dlg.GetColor();
        return TRUE;
    };
}
