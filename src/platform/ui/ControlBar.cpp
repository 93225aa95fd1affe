/*
 * Base of the bars that sit at a frame's edges: it splits the creation style, registers the bar
 * with its parent frame, and reads the current side back from Qt's main window. CreateBar stores
 * the frame's handle through RegisterWithFrame, GetDockingFrame looks the frame up from it, and
 * OnDestroy takes the bar out again.
 */
#include "platform/ui/ControlBar.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QToolBar>

#include "platform/ui/FrameWnd.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CControlBar::~CControlBar()
{
    // Destroys the window only if the handle map still names this object as its owner.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle;
}

// Returns the CBRS_ALIGN_* side where the bar is now, or 0 when it floats. Qt's layout is asked
// because the user may have dragged the bar; the creation style answers only when the widget is
// not a toolbar or dock widget directly inside a QMainWindow.
DWORD CControlBar::GetCurrentAlignment() const
{
    const QWidget* widget = GetWidget();
    auto* body = widget != nullptr ? qobject_cast<QMainWindow*>(widget->parentWidget()) : nullptr;
    if (body == nullptr)
        return m_dwBarStyle & CBRS_ALIGN_ANY;
    Qt::ToolBarArea toolArea = Qt::NoToolBarArea;
    if (auto* toolbar = qobject_cast<const QToolBar*>(widget)) {
        if (toolbar->isFloating())
            return 0;
        toolArea = body->toolBarArea(const_cast<QToolBar*>(toolbar));
    } else if (auto* dock = qobject_cast<const QDockWidget*>(widget)) {
        if (dock->isFloating())
            return 0;
        switch (body->dockWidgetArea(const_cast<QDockWidget*>(dock))) {
        case Qt::LeftDockWidgetArea: return CBRS_ALIGN_LEFT;
        case Qt::RightDockWidgetArea: return CBRS_ALIGN_RIGHT;
        case Qt::TopDockWidgetArea: return CBRS_ALIGN_TOP;
        case Qt::BottomDockWidgetArea: return CBRS_ALIGN_BOTTOM;
        default: return 0;
        }
    } else {
        return m_dwBarStyle & CBRS_ALIGN_ANY;
    }
    switch (toolArea) {
    case Qt::LeftToolBarArea: return CBRS_ALIGN_LEFT;
    case Qt::RightToolBarArea: return CBRS_ALIGN_RIGHT;
    case Qt::TopToolBarArea: return CBRS_ALIGN_TOP;
    case Qt::BottomToolBarArea: return CBRS_ALIGN_BOTTOM;
    default: return 0;
    }
}

BOOL CControlBar::IsHorizontal() const
{
    return (GetCurrentAlignment() & CBRS_ORIENT_HORZ) != 0;
}

BOOL CControlBar::IsFloating() const
{
    // Relies on GetCurrentAlignment giving 0 for a floating bar.
    return GetCurrentAlignment() == 0;
}

BOOL CControlBar::IsVisible() const
{
    return (GetStyle() & WS_VISIBLE) != 0;
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    return dynamic_cast<CFrameWnd*>(FromHandle(m_hWndFrame));
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

void CControlBar::DockInFrame(CFrameWnd*, UINT) {}

namespace {

// The bar-style bits of a control bar's style; the rest are window styles.
constexpr DWORD kBarStyleBits = 0x0040FFFF;

}  // namespace

BOOL CControlBar::CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID, LPCTSTR lpszName, const RECT& rect)
{
    // Bar bits and window styles arrive in one value: WS_VISIBLE, for example, goes to the window,
    // CBRS_ALIGN_TOP to m_dwBarStyle. They are stored before CreateEx so that code running during
    // creation can read them.
    m_dwBarStyle = dwStyle & kBarStyleBits;
    if (!CWnd::CreateEx(0, nullptr, lpszName, (dwStyle & ~kBarStyleBits) | WS_CHILD, rect, pParentWnd, nID))
        return FALSE;
    // Needs the window, since the frame is found through GetParent. A parent that is not a
    // CFrameWnd leaves the bar unregistered.
    RegisterWithFrame();
    return TRUE;
}

// Left and right together allow just those two areas; a style with no side allows all of them.
int CControlBar::QtAreaFlags(DWORD dwDockStyle)
{
    int areas = 0;
    if ((dwDockStyle & CBRS_ALIGN_LEFT) != 0) areas |= Qt::LeftToolBarArea;
    if ((dwDockStyle & CBRS_ALIGN_RIGHT) != 0) areas |= Qt::RightToolBarArea;
    if ((dwDockStyle & CBRS_ALIGN_TOP) != 0) areas |= Qt::TopToolBarArea;
    if ((dwDockStyle & CBRS_ALIGN_BOTTOM) != 0) areas |= Qt::BottomToolBarArea;
    return areas != 0 ? areas : Qt::AllToolBarAreas;
}

void CControlBar::RegisterWithFrame()
{
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(GetParent())) {
        m_hWndFrame = pFrame->GetSafeHwnd();
        pFrame->AddControlBar(this);
    }
}

void CControlBar::PlaceCreated(const CREATESTRUCT&) {}

// A known dock bar ID wins over the style. Otherwise the first side found counts, in the order
// top, bottom, left, right, so top with left gives top; no side at all also gives top.
int CControlBar::QtArea(DWORD dwStyle, UINT nDockBarID)
{
    switch (nDockBarID) {
    case AFX_IDW_DOCKBAR_TOP: return Qt::TopToolBarArea;
    case AFX_IDW_DOCKBAR_BOTTOM: return Qt::BottomToolBarArea;
    case AFX_IDW_DOCKBAR_LEFT: return Qt::LeftToolBarArea;
    case AFX_IDW_DOCKBAR_RIGHT: return Qt::RightToolBarArea;
    default: break;
    }
    if ((dwStyle & CBRS_ALIGN_TOP) != 0) return Qt::TopToolBarArea;
    if ((dwStyle & CBRS_ALIGN_BOTTOM) != 0) return Qt::BottomToolBarArea;
    if ((dwStyle & CBRS_ALIGN_LEFT) != 0) return Qt::LeftToolBarArea;
    if ((dwStyle & CBRS_ALIGN_RIGHT) != 0) return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

void CControlBar::OnDestroy()
{
    // The frame must let go of the bar before its handle is cleared, because GetDockingFrame finds
    // the frame through that handle.
    if (CFrameWnd* pFrame = GetDockingFrame())
        pFrame->RemoveControlBar(this);
    m_hWndFrame = nullptr;
    Default();
}
