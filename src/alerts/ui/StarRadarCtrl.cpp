// The scatter radar's chart: scaling, painting, the mouse, the user lines and the commands.
#include "alerts/ui/StarRadarCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarkTip.h"
#include "app/WindowOpeners.h"
#include "chart/FormulaPictures.h"
#include "formulas/Formula.h"
#include "foundation/ChartLookProvider.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "chart/KMemDC.h"
#include "quotelist/QuoteListTools.h"
#include "res/RadarRes.h"
#include "screening/Condition.h"
#include "settings/ColorEntries.h"
#include "settings/pickers/SeleStkBlkDlg.h"
#include "widgets/ChartLook.h"

BEGIN_MESSAGE_MAP(CStarRadarCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_COMMAND(ID_STAR_ZOOM_RESET, ResetZoom)
    ON_COMMAND(ID_STAR_REFRESH, Refresh)
    ON_COMMAND(ID_STAR_LABEL_ALL, OnLabelAll)
    ON_COMMAND(ID_STAR_ZOOM, OnZoom)
    ON_COMMAND(ID_STAR_ADD_TO_BLOCK, OnAddToBlock)
    ON_COMMAND(ID_STAR_BLOCK_LINKS, OnBlockLinks)
    ON_COMMAND(ID_STAR_SETTINGS, OnSettings)
END_MESSAGE_MAP()

namespace {

constexpr int kVerticalLabels = 11;
// Names: the chart's own text colour, marked securities in the yellow of the lists' names.
constexpr int kPointText = CLR_CHART_TEXT;
constexpr int kMarkedText = CLR_STK_NAME;
// Pixels allowed on each side of a point: one drawn at x = 100 is hit from 95 to 105.
constexpr int kHitSlack = 5;
// Press and release must be closer than this in both directions to count as a click: 4 pixels
// apart is one, 5 is not.
constexpr int kClickSlack = 5;
// The drag menu needs more than this in both directions, so a drag of 40 by 20 pixels opens
// nothing.
constexpr int kMenuDrag = 30;
constexpr float kRingRadii[] = {0.191f, 0.382f, 0.5f, 0.618f, 0.809f};

int Round(float v)
{
    return static_cast<int>(std::lround(v));
}

// Divides lo..hi into equal parts: with -6, 6, i = 3 and 12 parts it gives -3. The callers leave
// out i = 0 and i = parts, so no grid line falls on the ends of the range.
float GridValue(float lo, float hi, int i, int parts)
{
    return lo + static_cast<float>(i) * (hi - lo) / static_cast<float>(parts);
}

// One pixel in four, as the grid lines are drawn.
void DottedLine(CDC& dc, CPoint from, CPoint to, COLORREF colour)
{
    // The longer side sets the number of steps, so a slanting line has no wider gaps than a level
    // one: 100 pixels give 26 dots. When both ends meet, steps is 0 and one dot is set, without
    // dividing by zero.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int i = 0; i <= steps; i += 4) {
        const int x = from.x + (steps ? (to.x - from.x) * i / steps : 0);
        const int y = from.y + (steps ? (to.y - from.y) * i / steps : 0);
        dc.SetPixel(x, y, colour);
    }
}

void SelectChartFont(CDC& dc)
{
    if (CChartLookProvider* look = GetChartLookProvider(); look && look->GetChartFont())
        dc.SelectObject(look->GetChartFont());
}

bool IsRecallShown()
{
    const CStkData* store = GetStkData();
    return store && store->GetRecallState().Get().ShowsRecalledDay();
}

}  // namespace

CStarRadarCtrl::CStarRadarCtrl() = default;

CStarRadarCtrl::~CStarRadarCtrl() = default;

// One state for every chart, kept while the program runs: the measures, the label switches and the
// marked block outlive a closed window.
tagSTAR_RADAR_STATE& CStarRadarCtrl::State()
{
    static tagSTAR_RADAR_STATE state;
    return state;
}

const char* CStarRadarCtrl::MeasureName(int measure)
{
    // The order is the measure's number, and the table must reach kFormulaMeasure, the last index
    // the test lets through.
    static const char* const names[] = {"漲幅", "漲速", "量比", "換手", "最新價", "成交量", "成交額", "流通盤", "自設指標"};
    return measure >= 0 && measure <= kFormulaMeasure ? names[measure] : "";
}

std::string CStarRadarCtrl::FormatValue(float v)
{
    // Large values drop their decimals to keep the labels narrow: 12345.6 becomes "12346", while
    // 56.789 becomes "56.79". The size test ignores the sign.
    char text[48];
    std::snprintf(text, sizeof text, std::fabs(v) >= 10000 ? "%.0f" : "%.2f", static_cast<double>(v));
    return text;
}

// The points start without values, so painting and hit testing pass over them until Refresh has
// computed both axes. Null empties the chart. The timer is started only if the window already
// exists.
void CStarRadarCtrl::SetBlock(CStkBlock* block)
{
    m_points.clear();
    if (block)
        for (const StkHandle& stk : block->GetStks()) m_points.push_back({stk, kNoValue, kNoValue});
    if (GetSafeHwnd()) SetTimer(kTimerId, kTimerMs, nullptr);
}

void CStarRadarCtrl::SetMarkBlock(CStkBlock* block)
{
    // The old block loses its flags before the new one gets them; the other way round, a security
    // in both blocks would end up unmarked. Null just clears the marks.
    tagSTAR_RADAR_STATE& state = State();
    if (state.pMarkBlock)
        for (const StkHandle& stk : state.pMarkBlock->GetStks()) stk->RemoveFlags(STK_FLAG_STAR_RADAR);
    state.pMarkBlock = block;
    if (CStkData* store = GetStkData()) store->SetStarRadarBlock(block);
    if (block)
        for (const StkHandle& stk : block->GetStks()) stk->AddFlags(STK_FLAG_STAR_RADAR);
}

void CStarRadarCtrl::Refresh()
{
    // Stamped before the calculation, so OnTimer measures later quote changes against its start.
    m_tLastComputed = Time32Now();
    if (GetSafeHwnd()) {
        // The plot rectangle has to be current before the axes are computed, because ApplyRange
        // derives the scale from its size.
        CClientDC dc(this);
        Layout(dc);
    }
    ComputeAxis(0);
    ComputeAxis(1);
    if (GetSafeHwnd()) Invalidate(FALSE);
}

void CStarRadarCtrl::ApplyRange(int axis, float lo, float hi)
{
    // A range with almost no width would make the scale divide by zero, so it is widened by 5 on
    // both sides: 3..3 becomes -2..8.
    if (hi - lo < 0.0001f) {
        lo -= 5;
        hi += 5;
    }
    (axis == 0 ? m_fXDataMin : m_fYDataMin) = lo;
    (axis == 0 ? m_fXDataMax : m_fYDataMax) = hi;
    // A timed refresh leaves the user's zoom alone. The data range above is stored even then, so
    // ResetZoom returns to the newest limits. A refresh by command goes on and drops the zoom.
    if (m_bAutoRefresh && m_bZoomed) return;
    (axis == 0 ? m_fXMin : m_fYMin) = lo;
    (axis == 0 ? m_fXMax : m_fYMax) = hi;
    const float size = static_cast<float>(axis == 0 ? m_rcPlot.Width() : m_rcPlot.Height());
    (axis == 0 ? m_fXScale : m_fYScale) = size / (hi - lo);
    m_bZoomed = false;
}

float CStarRadarCtrl::PixelToValue(int px, int py, int axis) const
{
    if (axis == 0) return static_cast<float>(px - m_rcPlot.left) / m_fXScale + m_fXMin;
    // Pixel rows grow downwards and values upwards, so the distance is taken from the bottom edge.
    return static_cast<float>(m_rcPlot.bottom - py) / m_fYScale + m_fYMin;
}

// Compares with the pixel positions stored by the last PaintPoints, not with the values. Where
// points overlap, the first in the list wins; -1 means none.
int CStarRadarCtrl::HitTest(int px, int py) const
{
    for (size_t i = 0; i < m_points.size(); ++i) {
        const tagSTAR_VALUE& p = m_points[i];
        if (HasValue(p.x) && HasValue(p.y) && std::abs(p.px - px) <= kHitSlack && std::abs(p.py - py) <= kHitSlack)
            return static_cast<int>(i);
    }
    return -1;
}

// Only the range is put back here; the scales follow in Layout, which every paint calls first.
void CStarRadarCtrl::ResetZoom()
{
    m_fXMin = m_fXDataMin;
    m_fXMax = m_fXDataMax;
    m_fYMin = m_fYDataMin;
    m_fYMax = m_fYDataMax;
    m_bZoomed = false;
    if (GetSafeHwnd()) Invalidate(FALSE);
}

void CStarRadarCtrl::SetReadouts(CWnd* owner, int xId, int yId)
{
    m_pOwner = owner;
    m_nXReadout = xId;
    m_nYReadout = yId;
}

void CStarRadarCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kTimerId) return;
    const CStkData* store = GetStkData();
    const std::array<int, 2>& measure = State().measure;
    // Nothing is done unless quotes have changed since the last calculation. An axis whose measure
    // is kMeasures or above also stops the timed refresh, leaving the chart to explicit calls of
    // Refresh.
    if (!store || m_tLastComputed >= store->GetLastRealtimeChange() || measure[0] >= kMeasures
        || measure[1] >= kMeasures)
        return;
    // The timer rests during the calculation, so the next interval is counted from its end,
    // however long it took.
    KillTimer(kTimerId);
    // Read by ApplyRange to tell this refresh from one the user asked for; it must be cleared
    // again, or a later command could not drop the zoom.
    m_bAutoRefresh = true;
    Refresh();
    m_bAutoRefresh = false;
    SetTimer(kTimerId, kTimerMs, nullptr);
}

void CStarRadarCtrl::SetCondition(int axis, const CCondition& condition)
{
    // The chart keeps its own copy. An existing one is assigned in place, so its address does not
    // change.
    std::unique_ptr<CCondition>& own = m_conditions[static_cast<size_t>(axis)];
    if (own) *own = condition;
    else own = std::make_unique<CCondition>(condition);
}

std::string CStarRadarCtrl::AxisName(int axis) const
{
    const int measure = State().measure[static_cast<size_t>(axis)];
    if (measure != kFormulaMeasure) return MeasureName(measure);
    // A formula axis takes its formula's name, and stays unnamed while no condition or formula is
    // set.
    const CCondition* condition = GetCondition(axis);
    return condition && condition->m_pFormula ? condition->m_pFormula->m_strName : std::string();
}

void CStarRadarCtrl::Layout(CDC& dc)
{
    GetClientRect(&m_rcClient);
    SelectChartFont(dc);
    // The left margin must fit the widest of the vertical axis's name and its eleven labels, which
    // is why the chart font is selected before measuring. The margin therefore changes with the
    // range.
    int widest = dc.GetTextExtent(AxisName(1)).cx;
    for (int i = 1; i <= kVerticalLabels; ++i)
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(FormatValue(GridValue(m_fYMin, m_fYMax, i, 12))).cx));
    m_rcFrame = CRect(m_rcClient.left + widest + 5, m_rcClient.top, m_rcClient.right, m_rcClient.bottom - 15);
    m_rcPlot = m_rcFrame;
    m_rcPlot.DeflateRect(4, 4);
    // Recomputed at every paint, so resizing and zooming need only change the window or the range.
    // The minimum of 1 pixel keeps the scale above zero in a tiny window, since PixelToValue
    // divides by it.
    m_fXScale = static_cast<float>(std::max(1, m_rcPlot.Width())) / (m_fXMax - m_fXMin);
    m_fYScale = static_cast<float>(std::max(1, m_rcPlot.Height())) / (m_fYMax - m_fYMin);
}

void CStarRadarCtrl::OnPaint()
{
    CPaintDC paint(this);
    CKMemDC::Paint(&paint, [this](CDC* dc) { Paint(*dc); });
}

BOOL CStarRadarCtrl::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased: Paint fills the whole client area itself, and a separate
    // erase would flicker.
    return TRUE;
}

void CStarRadarCtrl::Paint(CDC& dc)
{
    Layout(dc);
    dc.IntersectClipRect(&m_rcClient);
    dc.FillSolidRect(&m_rcClient, ChartLookColor(IsRecallShown() ? CLR_RECALL_BACK : CLR_LIST_BACK1));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(ChartLookColor(CLR_AXIS_TEXT));
    dc.TextOut(m_rcClient.left + 1, m_rcClient.top + 2, AxisName(1));
    const CSize xName = dc.GetTextExtent(AxisName(0));
    dc.TextOut(m_rcClient.right - 2 - xName.cx, m_rcClient.bottom - 1 - xName.cy, AxisName(0));
    PaintGrid(dc);
    const std::array<int, 2>& measure = State().measure;
    // The rings are left out as soon as one axis shows a measure of kMeasures or above.
    if (measure[0] < kMeasures && measure[1] < kMeasures) PaintRings(dc);
    PaintPoints(dc);
    PaintLines(dc);
}

void CStarRadarCtrl::PaintGrid(CDC& dc)
{
    const COLORREF axis = ChartLookColor(CLR_AXIS_LINE);
    CPen pen(PS_SOLID, 1, axis);
    CPen* old = dc.SelectObject(&pen);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&m_rcFrame);
    dc.SelectObject(old);
    dc.SetTextColor(ChartLookColor(CLR_AXIS_TEXT));
    for (int i = 1; i <= kVerticalLabels; ++i) {
        const float v = GridValue(m_fYMin, m_fYMax, i, 12);
        const int y = Round(ValueToY(v));
        DottedLine(dc, {m_rcFrame.left, y}, {m_rcFrame.right, y}, axis);
        const std::string label = FormatValue(v);
        const CSize size = dc.GetTextExtent(label);
        // Right-aligned, ending 6 pixels left of the plot and centred on its grid line.
        dc.TextOut(m_rcPlot.left - 6 - size.cx, y - size.cy / 2, label);
    }
    for (int i = 1; i <= 3; ++i) {
        const float v = GridValue(m_fXMin, m_fXMax, i, 4);
        const int x = Round(ValueToX(v));
        DottedLine(dc, {x, m_rcFrame.top}, {x, m_rcFrame.bottom}, axis);
        const std::string label = FormatValue(v);
        dc.TextOut(x - dc.GetTextExtent(label).cx / 2, m_rcPlot.bottom + 6, label);
    }
}

void CStarRadarCtrl::PaintRings(CDC& dc)
{
    CPen pen(PS_SOLID, 1, ChartLookColor(CLR_AXIS_LINE));
    CPen* old = dc.SelectObject(&pen);
    dc.SelectStockObject(NULL_BRUSH);
    const bool spansZero = m_fYMax > 0 && m_fYMin < 0;
    // The rings start on the left edge at value zero if the range spans it, otherwise at the edge
    // nearest zero: the top for a range without positive values, the bottom for one without
    // negative values.
    CPoint origin(m_rcPlot.left, spansZero ? Round(ValueToY(0)) : m_fYMax <= 0 ? m_rcPlot.top : m_rcPlot.bottom);
    if (m_fYMax <= 0) {
        PaintQuarter(dc, origin, -(m_rcPlot.bottom - origin.y));
    } else {
        PaintQuarter(dc, origin, origin.y - m_rcPlot.top);
    }
    // With zero inside the range there are two quarters of different heights. For -5..15 on a plot
    // 400 pixels high, the upper one gets 300 and the lower 100, with a level line between them.
    if (spansZero) {
        dc.MoveTo(origin);
        dc.LineTo(m_rcPlot.right, origin.y);
        PaintQuarter(dc, origin, -(m_rcPlot.bottom - origin.y));
    }
    dc.SelectObject(old);
}

// height > 0: the quarter above the origin; < 0: below it.
void CStarRadarCtrl::PaintQuarter(CDC& dc, CPoint origin, int height)
{
    const float w = static_cast<float>(m_rcPlot.Width());
    const float h = static_cast<float>(std::abs(height));
    // The row of the plot's edge opposite the origin; the rays below end on it.
    const int far = height > 0 ? origin.y - std::abs(height) : origin.y + std::abs(height);
    for (const float r : kRingRadii) {
        // The radii are fractions of the plot's width and the quarter's height, so the rings are
        // ellipses: 500 by 300 with 0.5 gives 250 and 150.
        const int rx = Round(w * r), ry = Round(h * r);
        const CRect box(origin.x - rx, origin.y - ry, origin.x + rx, origin.y + ry);
        const CPoint right(origin.x + rx, origin.y), edge(origin.x, height > 0 ? origin.y - ry : origin.y + ry);
        // Arcs run anticlockwise from the start point.
        if (height > 0) dc.Arc(&box, right, edge);
        else dc.Arc(&box, edge, right);
    }
    // Three rays: to the far corner, to the middle of the right edge and to the middle of the far
    // edge.
    for (const CPoint end : {CPoint(m_rcPlot.right, far), CPoint(m_rcPlot.right, (origin.y + far) / 2),
                             CPoint((origin.x + m_rcPlot.right) / 2, far)}) {
        dc.MoveTo(origin);
        dc.LineTo(end);
    }
}

void CStarRadarCtrl::PaintPoints(CDC& dc)
{
    const tagSTAR_RADAR_STATE& state = State();
    for (tagSTAR_VALUE& p : m_points) {
        if (!HasValue(p.x) || !HasValue(p.y) || !p.stk) continue;
        // The pixels are kept in the point because HitTest and CollectInRect work on them. They
        // are stored before the edge test, so a point that is not drawn has a current position
        // too.
        p.px = Round(ValueToX(p.x));
        p.py = Round(ValueToY(p.y));
        if (p.px <= m_rcPlot.left - 2 || p.py >= m_rcPlot.bottom + 2) continue;
        const bool marked = p.stk->HasFlag(STK_FLAG_STAR_RADAR);
        if (state.bLabelAll || p.selected || (state.bLabelMarked && marked)) {
            const std::string& name = p.stk->GetName();
            const CSize size = dc.GetTextExtent(name);
            dc.SetTextColor(ChartLookColor(marked ? kMarkedText : kPointText));
            dc.TextOut(std::max<int>(m_rcFrame.left, p.px - size.cx / 2), p.py - size.cy / 2, name);
        }
        const float change = p.stk->GetReport().fChange;
        // Changes smaller than 0.0001 either way count as unchanged, so rounding residue in the
        // float does not pick the rising or falling icon.
        const int image = change >= 0.0001f ? 9 : change <= -0.0001f ? 10 : 11;
        CFormulaPictures::Shared().DrawIcon(&dc, image, p.px - 8, p.py - 4);
    }
}

void CStarRadarCtrl::PaintLines(CDC& dc)
{
    CPen pen(PS_SOLID, 1, ChartLookColor(CLR_DRAWING));
    CPen* old = dc.SelectObject(&pen);
    for (int i = 0; i < m_nLineCount; ++i) {
        // Line ends are stored as axis values and converted at each paint, so the lines keep their
        // place in the data through zooms and resizing.
        dc.MoveTo(Round(ValueToX(m_lineStart[i][0])), Round(ValueToY(m_lineStart[i][1])));
        dc.LineTo(Round(ValueToX(m_lineEnd[i][0])), Round(ValueToY(m_lineEnd[i][1])));
    }
    dc.SelectObject(old);
}

void CStarRadarCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // The readouts follow the pointer during a drag as well, and stay as they were when it leaves
    // the frame.
    if (m_rcFrame.PtInRect(point) && m_pOwner) {
        for (const int axis : {0, 1})
            if (CWnd* readout = m_pOwner->GetDlgItem(axis == 0 ? m_nXReadout : m_nYReadout))
                readout->SetWindowText(FormatValue(PixelToValue(point.x, point.y, axis)).c_str());
    }
    if (m_bDragging && (nFlags & MK_LBUTTON) != 0) {
        DrawRubber(point);
        return;
    }
    // The tip window is made at the first move without a drag, when the chart's own window is sure
    // to exist to be its parent.
    if (!m_tip.GetSafeHwnd()) {
        m_tip.Create(this);
        m_tip.SetOffset(10, 10);
        CMyTipWnd::SetShowDelay(100);
    }
    // Taken down at every move and shown again only over a point, so it never lingers beside a
    // point the pointer has left.
    m_tip.HideTip();
    if (const int hit = HitTest(point.x, point.y); hit >= 0) {
        m_tip.Enable(TRUE);
        m_tip.TrackPoint(point, FormatStockTip(m_points[static_cast<size_t>(hit)].stk, IsRecallShown()));
    }
}

// Drawn in the inverting mode: drawing the last one again takes it off. No end: only that.
void CStarRadarCtrl::DrawRubber(std::optional<CPoint> end)
{
    CClientDC dc(this);
    dc.SetROP2(R2_NOT);
    dc.SelectStockObject(NULL_BRUSH);
    const auto draw = [&](CPoint to) {
        if (m_bLineMode) {
            dc.MoveTo(m_ptDragStart);
            dc.LineTo(to);
        } else {
            CRect r(m_ptDragStart.x, m_ptDragStart.y, to.x, to.y);
            r.NormalizeRect();
            dc.Rectangle(&r);
        }
    };
    // Takes off the shape drawn last, which works only if start, end and mode are unchanged since
    // then. Without the flag, the first call of a drag would draw a stray shape instead of
    // removing one.
    if (m_bRubberShown) draw(m_bLineMode ? m_ptLastLineEnd : m_ptDragEnd);
    m_bRubberShown = end.has_value();
    if (!end) return;
    draw(*end);
    m_ptDragEnd = m_ptLastLineEnd = *end;
}

void CStarRadarCtrl::OnLButtonDown(UINT, CPoint point)
{
    m_ptDragStart = m_ptDragEnd = point;
    // The new start point no longer fits an old shape, so the drag begins with nothing to take
    // off.
    m_bRubberShown = false;
    if (!m_rcFrame.PtInRect(point)) return;
    m_bDragging = true;
    SetCapture();
    // Keeps the pointer inside the plot during the drag, so its end converts to values within the
    // shown range. ClipCursor wants screen coordinates.
    CRect clip = m_rcPlot;
    ClientToScreen(&clip);
    ::ClipCursor(&clip);
}

void CStarRadarCtrl::OnLButtonUp(UINT, CPoint point)
{
    if (!m_rcFrame.PtInRect(point)) {
        m_bDragging = false;
        return;
    }
    ::ClipCursor(nullptr);
    ::ReleaseCapture();
    // Must come before m_ptDragEnd is changed: the rectangle is taken off by drawing it again to
    // that very point.
    if (m_bRubberShown) DrawRubber(std::nullopt);
    m_ptDragEnd = point;
    const bool click = std::abs(point.x - m_ptDragStart.x) < kClickSlack && std::abs(point.y - m_ptDragStart.y) < kClickSlack;
    // A click on a point comes first, even in line mode: it opens the security's chart and leaves
    // the point selected, so PaintPoints goes on showing its name.
    if (const int hit = click ? HitTest(m_ptDragStart.x, m_ptDragStart.y) : -1; hit >= 0) {
        tagSTAR_VALUE& p = m_points[static_cast<size_t>(hit)];
        p.selected = 1;
        if (CWindowOpeners* openers = CWindowOpeners::Get()) {
            tagCHART_REQUEST request;
            request.pStk = p.stk;
            openers->OpenChartWindow(request);
        }
        Invalidate(FALSE);
    } else if (m_bDragging && m_bLineMode) {
        // When the array is full, counting starts again at 0. As PaintLines draws only up to the
        // count, all earlier lines vanish and the new one stands alone.
        if (m_nLineCount > kMaxLines - 1) m_nLineCount = 0;
        m_lineStart[m_nLineCount] = {PixelToValue(m_ptDragStart.x, m_ptDragStart.y, 0), PixelToValue(m_ptDragStart.x, m_ptDragStart.y, 1)};
        m_lineEnd[m_nLineCount] = {PixelToValue(point.x, point.y, 0), PixelToValue(point.x, point.y, 1)};
        ++m_nLineCount;
        Invalidate(FALSE);
    } else if (m_bDragging && std::abs(point.x - m_ptDragStart.x) > kMenuDrag && std::abs(point.y - m_ptDragStart.y) > kMenuDrag) {
        // The two drag points keep their values after the release; the menu's commands read their
        // rectangle through DraggedRect.
        CPoint screen = point;
        ClientToScreen(&screen);
        ShowMenu(1, screen);
    }
    m_bDragging = false;
}

void CStarRadarCtrl::OnRButtonUp(UINT, CPoint point)
{
    ClientToScreen(&point);
    ShowMenu(0, point);
}

void CStarRadarCtrl::ShowMenu(int popup, CPoint screenPoint)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_STAR_RADAR_MENU)) return;
    CMenu* items = menu.GetSubMenu(popup);
    // Popup 0 belongs to the right button and 1 to a finished drag. Both name this window as
    // owner, so the choice arrives at the handlers in the message map.
    if (popup == 0) {
        items->DeleteMenu(ID_STAR_REFRESH, MF_BYCOMMAND);
        items->DeleteMenu(ID_STAR_SETTINGS, MF_BYCOMMAND);
        items->CheckMenuItem(ID_STAR_LABEL_ALL, State().bLabelAll ? MF_CHECKED : MF_UNCHECKED);
    }
    items->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, this);
}

void CStarRadarCtrl::OnLabelAll()
{
    State().bLabelAll = !State().bLabelAll;
    Invalidate(FALSE);
}

CRect CStarRadarCtrl::DraggedRect() const
{
    CRect r(m_ptDragStart.x, m_ptDragStart.y, m_ptDragEnd.x, m_ptDragEnd.y);
    // A drag may run in any direction; afterwards left <= right and top <= bottom, as the zoom and
    // the collecting expect.
    r.NormalizeRect();
    return r;
}

void CStarRadarCtrl::OnZoom()
{
    const CRect r = DraggedRect();
    // All four limits are worked out before one is stored, because PixelToValue reads the current
    // minimum. With the plot's left at 50, minimum 0 and 10 pixels per unit, dragging from 150 to
    // 250 gives 10..20; storing 10 first would turn the upper limit into 30. The rectangle's
    // bottom gives the lower y value.
    const float xMin = PixelToValue(r.left, r.bottom, 0), xMax = PixelToValue(r.right, r.top, 0);
    const float yMin = PixelToValue(r.left, r.bottom, 1), yMax = PixelToValue(r.right, r.top, 1);
    m_fXMin = xMin;
    m_fXMax = xMax;
    m_fYMin = yMin;
    m_fYMax = yMax;
    // Set so that timed refreshes keep this range; the scales are brought into line by Layout at
    // the next paint.
    m_bZoomed = true;
    Invalidate(FALSE);
}

void CStarRadarCtrl::CollectInRect()
{
    // Uses the positions of the last paint, with all four edges included. Points lacking either
    // value are left out, since their pixels mean nothing.
    const CRect r = DraggedRect();
    m_collected.clear();
    for (const tagSTAR_VALUE& p : m_points)
        if (HasValue(p.x) && HasValue(p.y) && p.px >= r.left && p.px <= r.right && p.py >= r.top && p.py <= r.bottom)
            m_collected.push_back(p.stk);
}

void CStarRadarCtrl::OnAddToBlock()
{
    // Collected before the picker opens, so a timed refresh that moves the points meanwhile does
    // not alter the choice.
    CollectInRect();
    if (m_collected.empty()) return;
    CSeleStkBlkDlg picker(this);
    picker.SetPickOnly(true);
    CStkBlock* block = picker.DoModal() == IDOK ? picker.GetSelectedBlock() : nullptr;
    if (!block) return;
    for (const StkHandle& stk : m_collected) block->AddStk(stk, true);
    // Saved once after all the securities are added, not once for each.
    block->SaveAndRefresh();
}

void CStarRadarCtrl::OnBlockLinks()
{
    CollectInRect();
    // The hook may be unset, and an empty function object must not be called.
    if (!m_collected.empty() && CQuoteListTools::Get().showBlockLinks)
        CQuoteListTools::Get().showBlockLinks(m_collected, false);
}
