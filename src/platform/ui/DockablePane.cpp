/*
 * Wraps a pane in a QDockWidget whose content is the client widget for the child windows. The
 * alignment bits of m_dwBarStyle choose the side, and DockInFrame carries that choice out on the
 * frame's QMainWindow. Showing, hiding and closing all go through ShowPane, so a closed pane keeps
 * its window and contents.
 */
#include "platform/ui/DockablePane.h"

#include <algorithm>

#include <QDockWidget>
#include <QMainWindow>

#include "platform/ui/FrameWnd.h"
#include "platform/ui/VisualLook.h"
#include "platform/ui/WndState.h"
#include "platform/ui/WndWidget.h"

IMPLEMENT_DYNAMIC(CDockablePane, CPane)

namespace {

// Name of the dynamic property in which a dock carries its default extent; a dock without it
// counts as 0 in SizeDockArea.
constexpr const char* kDefaultExtent = "lwDefaultExtent";

// Panes docked at one edge share its breadth: the widest pane's default, so that a narrow pane
// docked after a wide one does not cut the wide one's contents.
void SizeDockArea(QMainWindow& body, Qt::DockWidgetArea area)
{
    QList<QDockWidget*> docks;
    int extent = 0;
    for (QDockWidget* dock : body.findChildren<QDockWidget*>()) {
        if (body.dockWidgetArea(dock) != area || dock->isFloating())
            continue;
        docks.append(dock);
        extent = std::max(extent, dock->property(kDefaultExtent).toInt());
    }
    const bool vertical = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    // Every dock at the edge gets the same extent: with defaults of 200 and 320 on the left, both
    // are asked to be 320 wide. Left and right areas are sized by width, top and bottom by height.
    if (extent > 0)
        body.resizeDocks(docks, QList<int>(docks.size(), extent), vertical ? Qt::Horizontal : Qt::Vertical);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDockablePane, CPane)
    ON_WM_CLOSE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CDockablePane::CDockablePane() = default;

CDockablePane::~CDockablePane() = default;

BOOL CDockablePane::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL, UINT nID, DWORD dwStyle,
                           DWORD, DWORD)
{
    // Set before the bar is created, because CreateWidgets reads it for the dock's extent.
    m_sizeDefault = CSize(rect.right - rect.left, rect.bottom - rect.top);
    return CreateBar(pParentWnd, dwStyle, nID, lpszCaption, rect);
}

BOOL CDockablePane::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper, UINT nID,
                           DWORD dwStyle)
{
    return Create(lpszCaption, pParentWnd, CRect(0, 0, sizeDefault.cx, sizeDefault.cy), bHasGripper, nID, dwStyle);
}

void CDockablePane::CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent)
{
    CWndState& s = State();
    auto* pFrame = dynamic_cast<CFrameWnd*>(FromHandle(cs.hwndParent));
    QMainWindow* body = pFrame != nullptr ? pFrame->GetMainWindowWidget() : nullptr;
    auto* dock = new QDockWidget(QString::fromUtf8(cs.lpszName != nullptr ? cs.lpszName : ""), body != nullptr ? body : pParent);
    // Qt's saveState and restoreState tell docks apart by object name, so panes of one frame need
    // different ids; id 120 gives "pane120".
    dock->setObjectName(QStringLiteral("pane%1").arg(s.nID));
    auto* client = new CWndWidget(m_hWnd, dock);
    dock->setWidget(client);
    if (body != nullptr) {
        const auto area = static_cast<Qt::DockWidgetArea>(QtArea(m_dwBarStyle, 0));
        body->addDockWidget(area, dock);
        const bool vertical = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
        // Must precede SizeDockArea, which reads the property to include this new pane in the
        // maximum.
        dock->setProperty(kDefaultExtent, vertical ? m_sizeDefault.cx : m_sizeDefault.cy);
        SizeDockArea(*body, area);
    }
    s.pOuter = dock;
    s.pClient = client;
    s.bSelfDrawn = true;
}

void CDockablePane::OnTextChanged()
{
    if (QWidget* dock = GetWidget())
        dock->setWindowTitle(QString::fromStdString(State().strText));
}

BOOL CDockablePane::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    FillBarBackground(*pDC, *this, rect);
    // TRUE reports the background as painted, so no default erase follows.
    return TRUE;
}

void CDockablePane::OnClose()
{
    // Hides instead of destroying, so ShowPane can bring the same window back.
    ShowPane(FALSE, FALSE, FALSE);
}

void CDockablePane::EnableDocking(DWORD dwDockStyle)
{
    CControlBar::EnableDocking(dwDockStyle);
    if (auto* dock = qobject_cast<QDockWidget*>(GetWidget())) {
        dock->setAllowedAreas(static_cast<Qt::DockWidgetAreas>(QtAreaFlags(dwDockStyle)));
    }
}

void CDockablePane::DockInFrame(CFrameWnd* pFrame, UINT nDockBarID)
{
    auto* dock = qobject_cast<QDockWidget*>(GetWidget());
    QMainWindow* body = pFrame != nullptr ? pFrame->GetMainWindowWidget() : nullptr;
    if (dock == nullptr || body == nullptr)
        return;
    const auto area = static_cast<Qt::DockWidgetArea>(QtArea(m_dwBarStyle, nDockBarID));
    // Docked there already, hidden or not: it keeps its place and size. Adding it again would put
    // it last at that side with what room is left.
    if (!dock->isFloating() && body->dockWidgetArea(dock) == area)
        return;
    // Read before the move and restored after it, so a hidden pane stays hidden. isHidden tells
    // whether the dock itself was hidden; isVisible would also be false while the frame is not yet
    // shown.
    const bool visible = !dock->isHidden();
    dock->setFloating(false);
    body->addDockWidget(area, dock);
    dock->setVisible(visible);
}

void CDockablePane::DockToFrameWindow(DWORD dwAlignment)
{
    // Replaces the side bits alone: the old side is cleared, and bits of dwAlignment outside
    // CBRS_ALIGN_ANY are dropped.
    m_dwBarStyle = (m_dwBarStyle & ~CBRS_ALIGN_ANY) | (dwAlignment & CBRS_ALIGN_ANY);
    DockInFrame(GetDockingFrame(), 0);
}

void CDockablePane::FloatPane(const RECT& rectFloat)
{
    if (auto* dock = qobject_cast<QDockWidget*>(GetWidget())) {
        // Floating comes first, since a docked widget's geometry belongs to the main window's
        // layout; once floating, the rectangle is in screen coordinates.
        dock->setFloating(true);
        dock->setGeometry(rectFloat.left, rectFloat.top, rectFloat.right - rectFloat.left,
                          rectFloat.bottom - rectFloat.top);
    }
}

void CDockablePane::ShowPane(BOOL bShow, BOOL, BOOL bActivate)
{
    // SW_SHOWNA shows the pane without activating it, so focus moves only when bActivate asks for
    // it.
    ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    if (bShow && bActivate)
        SetFocus();
}

void CDockablePane::SetAutoHideMode(BOOL bMode, DWORD dwAlignment)
{
    m_bAutoHide = bMode;
    // Zero keeps the present side. Another value changes the style bits but does not move the
    // dock; DockInFrame reads them when it next runs.
    if (dwAlignment != 0)
        m_dwBarStyle = (m_dwBarStyle & ~CBRS_ALIGN_ANY) | (dwAlignment & CBRS_ALIGN_ANY);
    // Leaving the mode does not show the pane; that takes a ShowPane call.
    if (bMode)
        ShowPane(FALSE, FALSE, FALSE);
}
