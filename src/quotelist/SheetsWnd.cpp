/*
 * Paints a row of tabs by hand, scrolls them by a pixel offset and finds the tab under a point.
 * Painting, hit testing and the rectangles walk the same measured text widths and add the same
 * offset, m_nTabOffset, so a change to a tab's advance must reach all of them. DrawTabs also
 * records the total width of the tabs, which ScrollTabs takes as its limit. The arrow bar and the
 * Left and Right keys both end in ScrollTabs. Once Create has hooked the parent, the parent's
 * messages drive Layout.
 */
#include "quotelist/SheetsWnd.h"

#include <cstdlib>

#include "chart/ChartColors.h"
#include "chart/KMemDC.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndClass.h"
#include "platform/ui/WndStyles.h"
#include "platform/base/CodePage.h"
#include "settings/ColorEntries.h"

namespace {

constexpr int kTextStart = 6;   // a tab's text starts this far into its advance
constexpr int kTabPadding = 14; // a tab's advance is its text width and this
constexpr UINT kTabText = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// A tab around its text at x, in tab-area coordinates: a four-corner shape filled and framed with
// the selected pen, so that neighbours overlap at the top, and its title centred.
void DrawTab(CDC& dc, int x, int tw, int height, const std::string& title, CBrush& fill, COLORREF text)
{
    // With x = 6 and a text 40 wide the top edge runs from -4 to 56 and the bottom from 2 to 50.
    // The next tab has x = 60 and its top starts at 50, so the two share 6 pixels there.
    const POINT shape[4] = {{x - 10, 0}, {x - 4, height}, {x + tw + 4, height}, {x + tw + 10, 0}};
    dc.SelectObject(&fill);
    dc.Polygon(shape, 4);
    CRect box(x - 4, 0, x + tw + 4, height);
    dc.SetTextColor(text);
    dc.DrawText(title, &box, kTabText);
}

}  // namespace

IMPLEMENT_DYNAMIC(CSheetsWnd, CWnd)

BEGIN_MESSAGE_MAP(CSheetsWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_HSCROLL()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BOOL CSheetsWnd::Create(CWnd* pParent, COLORREF crBackground)
{
    if (pParent == nullptr) return FALSE;
    const CRect strip = GetStripRect(pParent);
    // The brush comes before the window class that holds it, and it must live as long as the
    // window, since OnEraseBkgnd fills with it too.
    m_brush.CreateSolidBrush(crBackground);
    pParent->ModifyStyle(0, WS_CLIPCHILDREN);
    LPCTSTR wndClass = AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW), &m_brush);
    if (!CWnd::Create(wndClass, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, strip, pParent,
                      kStripId))
        return FALSE;
    // Hooked only after the window exists, because Layout moves that window.
    pParent->HookMessages(this);
    return TRUE;
}

CRect CSheetsWnd::GetStripRect(CWnd* pParent) const
{
    CRect rect;
    pParent->GetClientRect(&rect);
    rect.top = rect.bottom - GetSystemMetrics(SM_CYVTHUMB);
    return rect;
}

int CSheetsWnd::OnCreate(LPCREATESTRUCT)
{
    CRect client;
    GetClientRect(&client);
    const int h = client.Height();
    LOGFONT lf{};
    // A negative height asks for the character height without the internal leading: a strip 17
    // high gives -13.
    lf.lfHeight = -(8 * h) / 10;
    lf.lfWeight = 300;
    lf.lfCharSet = 136;
    WriteCp950Field(lf.lfFaceName, "細明體");
    m_font.CreateFontIndirect(&lf);
    m_arrowBar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 2 * h, h), this, 0);
    m_tabArea = client;
    // The arrow bar is twice as wide as it is high and a gap of 2 follows: for h = 17 the tabs
    // start at 36. Layout never changes this left edge.
    m_tabArea.left = 2 * h + 2;
    return 0;
}

void CSheetsWnd::Layout(CWnd* pParent)
{
    const CRect strip = GetStripRect(pParent);
    // The window moves first, since the tab area's right and bottom are read from its new client
    // rectangle.
    MoveWindow(&strip);
    CRect client;
    GetClientRect(&client);
    m_tabArea.bottom = client.bottom;
    m_tabArea.right = client.right;
}

// Measures with the font that DrawTabs paints with; another font here would put clicks and
// rectangles beside the painted tabs. Each call measures every title afresh, so changed titles
// need no notice.
std::vector<int> CSheetsWnd::TextWidths() const
{
    CClientDC dc(const_cast<CSheetsWnd*>(this));
    CFont* old = dc.SelectObject(const_cast<CFont*>(&m_font));
    std::vector<int> widths;
    for (int tab = 0; tab < GetSheetCount(); ++tab) widths.push_back(dc.GetTextExtent(GetSheetTitle(tab)).cx);
    dc.SelectObject(old);
    return widths;
}

int CSheetsWnd::HitTest(CPoint point) const
{
    if (!m_tabArea.PtInRect(point)) return -1;
    // Takes the point into the row of tabs, with the scroll undone: x = 60, a left edge of 36 and
    // an offset of -16 give 40.
    const int rx = point.x - m_tabArea.left - m_nTabOffset;
    int x0 = kTextStart;
    const std::vector<int> widths = TextWidths();
    for (size_t tab = 0; tab < widths.size(); ++tab) {
        // For widths 40 and 30 the first tab takes 1 to 60 and the second tests 55 to 104. The
        // lower index is tried first, so 55 to 60 belong to the first tab.
        if (x0 - kTextStart < rx && rx <= x0 + widths[tab] + kTabPadding) return static_cast<int>(tab);
        x0 += widths[tab] + kTabPadding;
    }
    return -1;
}

CRect CSheetsWnd::GetHitRect(int tab) const
{
    const std::vector<int> widths = TextWidths();
    if (tab < 0 || tab >= static_cast<int>(widths.size())) return CRect(0, 0, 0, 0);
    int x0 = kTextStart;
    for (int i = 0; i < tab; ++i) x0 += widths[static_cast<size_t>(i)] + kTabPadding;
    // Starts at the tab's text, kTextStart after the point where HitTest begins the tab.
    const int left = x0 + m_tabArea.left + m_nTabOffset;
    return CRect(left, m_tabArea.top, left + widths[static_cast<size_t>(tab)] + kTabPadding, m_tabArea.bottom);
}

CRect CSheetsWnd::GetTabRect(int tab) const
{
    const std::vector<int> widths = TextWidths();
    if (tab < 0 || tab >= static_cast<int>(widths.size())) return CRect(0, m_tabArea.top, 0, m_tabArea.bottom);
    int x = m_tabArea.left + m_nTabOffset + kTextStart;
    for (int i = 0; i < tab; ++i) x += widths[static_cast<size_t>(i)] + kTabPadding;
    // Covers the slanted shape of DrawTab, which reaches from x - 10 to x + width + 10, and 2
    // pixels more on the right. It isn't clipped to the tab area, so a scrolled tab may lie partly
    // or wholly outside.
    return CRect(x - 10, m_tabArea.top, x + widths[static_cast<size_t>(tab)] + 12, m_tabArea.bottom);
}

int CSheetsWnd::TabCentre(int tab) const
{
    return GetTabRect(tab).CenterPoint().x;
}

// Steps left until the tab's centre is no longer right of the middle, then right until it is no
// longer left of it. With the middle at 200, a centre at 230 goes to 214, 198 and back to 214.
void CSheetsWnd::EnsureVisible(int tab)
{
    const int centre = m_tabArea.CenterPoint().x;
    for (int x = TabCentre(tab); x > centre;) {
        ScrollTabs(SB_LINERIGHT);
        const int moved = TabCentre(tab);
        // ScrollTabs refuses a step beyond its limits. The centre then stays where it was, and
        // without this test the loop would never end.
        if (moved >= x) break;
        x = moved;
    }
    for (int x = TabCentre(tab); x < centre;) {
        ScrollTabs(SB_LINELEFT);
        const int moved = TabCentre(tab);
        if (moved <= x) break;
        x = moved;
    }
}

void CSheetsWnd::ScrollTabs(UINT nSBCode)
{
    const int step = nSBCode == SB_LINELEFT ? kTabScrollStep : nSBCode == SB_LINERIGHT ? -kTabScrollStep : 0;
    const int offset = m_nTabOffset + step;
    // The offset stays at 0 or below and short of the total width: for tabs 100 wide it goes from
    // 0 to -96 and the step to -112 is refused. Until the first painting the width is 0, so no
    // step is taken.
    if (offset > 0 || std::abs(offset) >= m_nTabsWidth) return;
    m_nTabOffset = offset;
    Invalidate();
}

void CSheetsWnd::OnHScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar)
{
    // Compared by handle as well, so another wrapper object for the same arrow bar also counts.
    if (pScrollBar == &m_arrowBar || (pScrollBar != nullptr && pScrollBar->GetSafeHwnd() == m_arrowBar.GetSafeHwnd()))
        ScrollTabs(nSBCode);
}

void CSheetsWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    // The keys do nothing while a window of this thread has captured the mouse. Otherwise they are
    // sent as the arrow bar's own message and so pass through OnHScroll.
    if ((nChar != VK_LEFT && nChar != VK_RIGHT) || ::GetCapture() != nullptr) return;
    SendMessage(WM_HSCROLL, nChar == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT,
                reinterpret_cast<LPARAM>(m_arrowBar.GetSafeHwnd()));
}

void CSheetsWnd::OnHookedMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM)
{
    if (pWnd != GetParent()) return;
    if (message == WM_DESTROY)
        pWnd->UnhookMessages(this);
    else if (message == WM_SIZE || message == WM_WINDOWPOSCHANGED)
        Layout(pWnd);
    else if (message == WM_PARENTNOTIFY && LOWORD(wParam) == WM_CREATE)
        Invalidate();
}

BOOL CSheetsWnd::OnEraseBkgnd(CDC* pDC)
{
    // The tabs go first and their area is then cut out of the clip region, so that the background
    // fill can't wipe them and no tab flickers.
    DrawTabs(*pDC);
    const CRect painted = GetPaintArea();
    pDC->ExcludeClipRect(&painted);
    CRect rest;
    pDC->GetClipBox(&rest);
    pDC->FillRect(&rest, &m_brush);
    return TRUE;
}

void CSheetsWnd::DrawTabs(CDC& dc)
{
    if (m_tabArea.IsRectNull()) return;
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(&m_tabArea);
    {
        // The inner block ends the buffer's life before RestoreDC, so that its copy is still
        // clipped to the tab area.
        CKMemDC mem(&dc);
        // Tab-area coordinates while drawing; the buffer copies itself back in the target's.
        const CPoint org = mem.OffsetWindowOrg(-m_tabArea.left, -m_tabArea.top);
        CPen axisPen(PS_SOLID, 1, ChartColor(CLR_AXIS_LINE));
        CBrush back(ChartColor(CLR_CHART_BACK));
        CBrush highlight(ChartColor(CLR_HIGHLIGHT_BACK));
        const int width = m_tabArea.Width();
        const int height = m_tabArea.Height();
        mem.FillSolidRect(0, 0, width, height, ChartColor(CLR_CHART_BACK));
        mem.SelectObject(&axisPen);
        mem.SelectObject(&m_font);
        mem.SetBkMode(TRANSPARENT);
        mem.MoveTo(0, 0);
        mem.LineTo(width, 0);
        // Summed anew at each painting, so the scroll limit follows added, removed or renamed
        // tabs.
        m_nTabsWidth = 0;
        const std::vector<int> widths = TextWidths();
        const int active = GetActiveSheet();
        int x = m_nTabOffset + kTextStart;
        int activeX = 0;
        for (int tab = 0; tab < static_cast<int>(widths.size()); ++tab) {
            const int tw = widths[static_cast<size_t>(tab)];
            DrawTab(mem, x, tw, height, GetSheetTitle(tab), back, ChartColor(CLR_DATA_TEXT));
            if (tab == active) activeX = x;
            m_nTabsWidth += tw + kTabPadding;
            x += tw + kTabPadding;
        }
        // The active tab is painted again after the others, so its slanted edges lie over both
        // neighbours. An index outside the tabs highlights none.
        if (active >= 0 && active < static_cast<int>(widths.size()))
            DrawTab(mem, activeX, widths[static_cast<size_t>(active)], height, GetSheetTitle(active), highlight,
                    ChartColor(CLR_STK_NAME));
        // The pen and brushes are destroyed before the buffer, so they must not be selected in it
        // any longer.
        mem.SelectStockObject(NULL_PEN);
        mem.SelectStockObject(NULL_BRUSH);
        mem.SetWindowOrg(org);
    }
    dc.RestoreDC(saved);
}
