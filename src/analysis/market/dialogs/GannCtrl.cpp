/*
 * Paints a Gann chart that the user can zoom, pan and draw lines on. Rebuild feeds the parameters,
 * the chart rectangle and the centre to CGannLayout, and painting replays the shapes and labels
 * found there, so a change to any of the three shows after the next rebuild. SetParams merely
 * stores its values; Layout is the call that fits the view and font to them. The pan and line
 * modes decide what a drag does, and the tip appears when both are off. The user's lines are kept
 * in client coordinates, apart from the layout.
 */
#include "analysis/market/dialogs/GannCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "chart/KMemDC.h"
#include "foundation/DrawHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "res/GannRes.h"
#include "widgets/WidgetMessages.h"
#include "widgets/chartsave/SaveChartDlg.h"

BEGIN_MESSAGE_MAP(CGannCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONUP()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_DRAW_TO_DC, OnDrawToDC)
    ON_COMMAND(ID_GANN_EXPORT, OnExport)
END_MESSAGE_MAP()

namespace {

constexpr int kTipOffset = 10;
constexpr int kTipDelay = 200;
constexpr int kMinPoints = 7;
constexpr int kMaxPoints = 16;
constexpr UINT kLabelFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
constexpr int kPointLabelRoom = 200;  // a label centred on a point may spread this far

LOGFONT ChartFont(int height, const char* face)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = 136;
    lf.lfOutPrecision = OUT_STRING_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = DRAFT_QUALITY;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    WriteCp950Field(lf.lfFaceName, face);
    return lf;
}

}  // namespace

CGannCtrl::CGannCtrl() : m_lfLabel(ChartFont(-9, "Microsoft Sans Serif"))
{
    const LOGFONT base = ChartFont(-12, "細明體");
    m_fontBase.CreateFontIndirect(&base);
    // A starting size; Layout replaces this font once the client area is known.
    m_fontLabel.CreateFontIndirect(&m_lfLabel);
}

void CGannCtrl::Layout()
{
    GetClientRect(&m_rcView);
    m_rcChart = m_rcView;
    m_fZoom = kMinZoom;
    m_ptCentre = m_rcChart.CenterPoint();
    CClientDC dc(this);
    // Needs m_rcChart set above. Zoom does not fit the font again, so labels keep their size while
    // the chart grows.
    MakeLabelFont(dc);
    Rebuild();
}

// Smaller labels for more rings, and for the wider date labels.
void CGannCtrl::MakeLabelFont(CDC& dc)
{
    const int side = std::min(m_rcChart.Width(), m_rcChart.Height());
    // With a side of 630 and 9 rings each ring has 70 pixels: 70 / 7 gives 10 points for values,
    // while 70 / 12 gives 5 for dates, which is raised to 7. The inner max keeps a ring count of 0
    // from dividing by zero.
    const int points = std::clamp(side / std::max(1, m_params.nRings) / (m_params.bDateLabels ? 12 : 7), kMinPoints, kMaxPoints);
    // A negative height means the height of the characters, not of the line cell. At 96 dots per
    // inch 10 points become -13.
    m_lfLabel.lfHeight = -static_cast<int>(std::lround(points * dc.GetDeviceCaps(LOGPIXELSY) / 72.0));
    m_fontLabel.DeleteObject();
    m_fontLabel.CreateFontIndirect(&m_lfLabel);
}

void CGannCtrl::Zoom(float step)
{
    m_fZoom = std::clamp(m_fZoom + step, kMinZoom, kMaxZoom);
    // Left and top stay fixed: a view 400 wide becomes 600 wide at zoom 1.5. The size is taken
    // from m_rcView each time, so cutting to whole pixels does not add up over several steps.
    m_rcChart = CRect(m_rcView.left, m_rcView.top, m_rcView.left + static_cast<int>(m_rcView.Width() * m_fZoom),
                      m_rcView.top + static_cast<int>(m_rcView.Height() * m_fZoom));
    // Back at zoom 1 a panned centre is dropped; at larger zooms it stays where the user left it.
    if (m_fZoom <= kMinZoom) m_ptCentre = m_rcChart.CenterPoint();
    Rebuild();
}

void CGannCtrl::ResetView()
{
    m_fZoom = kMinZoom;
    m_rcChart = m_rcView;
    m_ptCentre = m_rcChart.CenterPoint();
    Rebuild();
}

void CGannCtrl::Rebuild()
{
    m_layout.Build(m_params, m_rcChart, m_ptCentre);
    // The layout can be built without a window; just the repaint needs one.
    if (GetSafeHwnd()) Invalidate(FALSE);
}

void CGannCtrl::OnPaint()
{
    // Constructed before the empty test, because it is what marks the area as painted; without it
    // Windows would keep sending WM_PAINT.
    CPaintDC paint(this);
    if (m_rcView.IsRectEmpty()) return;
    CKMemDC::Paint(&paint, [this](CDC* dc) { Draw(*dc); });
}

BOOL CGannCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;  // painting covers the whole area
}

LRESULT CGannCtrl::OnDrawToDC(WPARAM, LPARAM lParam)
{
    CDC* dc = reinterpret_cast<CDC*>(lParam);
    if (!dc) return 0;
    Draw(*dc);
    CRect client;
    GetClientRect(&client);
    // Drawn after the chart, whose white fill would otherwise cover it.
    DrawWatermark(dc, client.left, client.bottom);
    return 0;
}

void CGannCtrl::Draw(CDC& dc)
{
    CRect client;
    GetClientRect(&client);
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    CPen grid(PS_SOLID, 1, CGannLayout::kGrid);
    dc.SelectObject(&grid);
    dc.SelectObject(&m_fontBase);
    dc.SetBkMode(TRANSPARENT);
    // The order matters: filled shapes would hide labels drawn before them, and the user's lines
    // belong on top.
    DrawShapes(dc);
    DrawLabels(dc);
    DrawLines(dc);
    // Puts back the caller's clipping, colours and objects, and takes the grid pen out of the DC
    // before the pen is destroyed at the end of the function.
    dc.RestoreDC(saved);
}

void CGannCtrl::DrawShapes(CDC& dc) const
{
    for (const tagGANN_SHAPE& shape : m_layout.GetShapes()) {
        CPen pen(PS_SOLID, 1, shape.crPen);
        CBrush fill(shape.crFill == CGannLayout::kNone ? RGB(255, 255, 255) : shape.crFill);
        CPen* oldPen = dc.SelectObject(&pen);
        // A shape without a fill gets the hollow brush, so what was drawn under it stays visible;
        // the white brush made above is then not selected.
        CGdiObject* oldBrush = shape.crFill == CGannLayout::kNone ? dc.SelectStockObject(NULL_BRUSH) : dc.SelectObject(&fill);
        const std::vector<CPoint>& p = shape.points;
        switch (shape.eType) {
        case tagGANN_SHAPE::kRect: dc.Rectangle(p[0].x, p[0].y, p[1].x, p[1].y); break;
        case tagGANN_SHAPE::kCircle: dc.Ellipse(p[0].x, p[0].y, p[1].x, p[1].y); break;
        case tagGANN_SHAPE::kPolygon: dc.Polygon(p.data(), static_cast<int>(p.size())); break;
        default: dc.Polyline(p.data(), static_cast<int>(p.size())); break;
        }
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
}

void CGannCtrl::DrawLabels(CDC& dc)
{
    CFont* old = dc.SelectObject(&m_fontLabel);
    for (const tagGANN_LABEL& label : m_layout.GetLabels()) {
        CRect rect = label.rcCell;
        // A label without a cell is centred on its point: for (100, 100) the box runs from -100 to
        // 300 both ways, and the centring flags put the text in its middle.
        if (rect.IsRectEmpty())
            rect = CRect(label.ptAt.x - kPointLabelRoom, label.ptAt.y - kPointLabelRoom, label.ptAt.x + kPointLabelRoom,
                         label.ptAt.y + kPointLabelRoom);
        dc.SetTextColor(label.crText);
        dc.DrawText(label.strText, &rect, kLabelFormat);
    }
    dc.SelectObject(old);
}

void CGannCtrl::DrawLines(CDC& dc) const
{
    CPen pen(PS_SOLID, 1, kLineColour);
    CPen* old = dc.SelectObject(&pen);
    for (int i = 0; i < m_nLineCount; ++i) {
        dc.MoveTo(m_lineStart[static_cast<size_t>(i)]);
        dc.LineTo(m_lineEnd[static_cast<size_t>(i)]);
    }
    dc.SelectObject(old);
}

void CGannCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (!m_bPanMode && !m_bLineMode) return;
    // Capture keeps the moves and the release coming when the drag leaves the window.
    SetCapture();
    m_bDragging = true;
    m_ptLast = m_ptStart = point;
}

void CGannCtrl::OnLButtonUp(UINT, CPoint point)
{
    if (!m_bDragging) return;
    ::ReleaseCapture();
    m_bDragging = false;
    // A click without movement adds no line.
    if (m_bLineMode && point != m_ptStart) StoreLine(point);
}

// The twenty-first line starts the list again: the earlier ones are no longer drawn.
void CGannCtrl::StoreLine(CPoint end)
{
    if (m_nLineCount >= kMaxLines) m_nLineCount = 0;
    m_lineStart[static_cast<size_t>(m_nLineCount)] = m_ptStart;
    m_lineEnd[static_cast<size_t>(m_nLineCount)] = end;
    ++m_nLineCount;
    Invalidate(FALSE);
}

void CGannCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragging) {
        if (m_bPanMode) {
            // Moves by the distance since the previous mouse message, so m_ptLast must be brought
            // up to date after each move.
            m_ptCentre.Offset(point.x - m_ptLast.x, point.y - m_ptLast.y);
            Rebuild();
        } else if (m_bLineMode) {
            CClientDC dc(this);
            // Drawing in XOR twice restores the pixels: this call wipes the line of the previous
            // move and the next one draws the new line.
            DrawXorLine(&dc, m_ptStart.x, m_ptStart.y, m_ptLast.x, m_ptLast.y, kLineColour, PS_SOLID, 1);
            DrawXorLine(&dc, m_ptStart.x, m_ptStart.y, point.x, point.y, kLineColour, PS_SOLID, 1);
        }
        m_ptLast = point;
        return;
    }
    if (m_bPanMode || m_bLineMode || (nFlags & MK_RBUTTON) != 0) return;
    ShowTip(point);
}

std::string CGannCtrl::TipText(CPoint point) const
{
    const tagGANN_CELL cell = m_layout.Lookup(point);
    if (cell.nNumber == 0) return {};
    // Screen y grows downward, so the vertical difference is reversed and a point straight above
    // the centre reads 90.
    double angle = std::atan2(m_ptCentre.y - point.y, point.x - m_ptCentre.x) * 180.0 / std::numbers::pi;
    // Brings the angle into the range above 0 up to 360: straight right reads 360, and straight
    // below turns from -90 to 270.
    if (angle <= 0) angle += 360;
    char text[512];
    // The format comes from the resources, so its placeholders must match these arguments in order
    // and type. The last one spreads a 365-day year over the circle: 90 degrees give 91.25.
    std::snprintf(text, sizeof text, LoadResString(IDS_GANN_TIP).c_str(), CGannLayout::KindName(m_params.nKind), cell.nRing,
                  m_layout.ValueOf(cell.nNumber), m_layout.DateOf(cell.nNumber).c_str(), angle, angle / 360 * 365);
    return text;
}

void CGannCtrl::ShowTip(CPoint point)
{
    const std::string text = TipText(point);
    if (text.empty()) return;
    if (!m_tip.GetSafeHwnd()) {
        m_tip.Create(this);
        m_tip.SetOffset(kTipOffset, kTipOffset);
    }
    CMyTipWnd::SetShowDelay(kTipDelay);
    m_tip.HideTip();
    m_tip.Enable(TRUE);
    m_tip.TrackPoint(point, text);
}

BOOL CGannCtrl::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(m_bPanMode ? ::LoadCursor(AfxGetInstanceHandle(), IDC_GANN_PAN_CURSOR) : ::LoadCursor(nullptr, IDC_CROSS));
    // TRUE ends the handling, so the default does not put the class cursor back.
    return TRUE;
}

void CGannCtrl::OnRButtonUp(UINT, CPoint point)
{
    ClientToScreen(&point);
    ShowMenu(point);
    Default();
}

void CGannCtrl::ShowMenu(CPoint screenPoint)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_GANN_MENU)) return;
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, this);
}

void CGannCtrl::OnExport()
{
    // The picture is copied from the screen, where a tip over the chart would be caught in it.
    if (m_tip.GetSafeHwnd()) m_tip.HideTip();
    CRect area;
    GetClientRect(&area);
    ClientToScreen(&area);
    if (area.IsRectEmpty()) return;
    CSaveChartDlg dlg(this);
    dlg.SetChartWnd(this);
    if (!dlg.GetPicture().CopyScreenRect(area)) return;
    dlg.SetChartName("GANN");
    dlg.SetSize(static_cast<UINT>(area.Width()), static_cast<UINT>(area.Height()));
    dlg.DoModal();
}
