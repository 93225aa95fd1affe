/*
 * Keeps the scroll state in m_info and treats the QScrollBar as a display of it: setters change
 * m_info, clamp the position and call Apply, which copies the result to the widget with its
 * signals blocked. In the other direction the widget's signals reach UserAction and UserReleased,
 * which send scroll messages to the parent through Report and leave it to the parent to set a new
 * position. A handler may destroy the bar, so the handle is looked up again after a message before
 * members are used.
 */
#include "platform/ui/ScrollBar.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "platform/ui/CtrlNotify.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/HostedWidget.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CScrollBar, CNativeCtrl)

namespace {

CScrollBar* BarOf(HWND hWnd)
{
    return dynamic_cast<CScrollBar*>(CWnd::FromHandle(hWnd));
}

}  // namespace

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("ScrollBar", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CScrollBar::MakeWidget(const CREATESTRUCT& cs)
{
    auto* bar = new CHostedWidget<QScrollBar>(m_hWnd, (cs.style & SBS_VERT) != 0 ? Qt::Vertical : Qt::Horizontal);
    bar->setFocusPolicy(Qt::NoFocus);
    const HWND hWnd = m_hWnd;
    // The lambda captures the handle instead of this, so each signal looks the bar up afresh.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, [hWnd](int action) {
        if (CScrollBar* pBar = BarOf(hWnd))
            pBar->UserAction(action);
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, [hWnd] {
        if (CScrollBar* pBar = BarOf(hWnd))
            pBar->UserReleased();
    });
    return bar;
}

UINT CScrollBar::CtlColorMessage() const
{
    return WM_CTLCOLORSCROLLBAR;
}

void CScrollBar::Report(UINT code, int pos)
{
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return;
    const UINT message = (State().dwStyle & SBS_VERT) != 0 ? WM_VSCROLL : WM_HSCROLL;
    // wParam has 16 bits for the position: 70000 arrives as 4464. During a drag, GetScrollInfo
    // with SIF_TRACKPOS gives the whole value.
    pParent->SendMessage(message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)),
                         reinterpret_cast<LPARAM>(m_hWnd));
}

void CScrollBar::UserAction(int action)
{
    auto* bar = qobject_cast<QScrollBar*>(GetWidget());
    const int nCode = AfxScrollCodeOfSliderAction(action);
    if (nCode < 0)
        return;
    const auto code = static_cast<UINT>(nCode);
    // Read before the slider is put back below: Qt has already moved sliderPosition for this
    // action, but not yet the value.
    const int track = bar != nullptr ? bar->sliderPosition() : m_info.nPos;
    if (code == SB_THUMBTRACK) {
        m_bTracking = true;
        m_info.nTrackPos = track;
    } else if (bar != nullptr) {
        // The program moves the thumb (SetScrollPos) in its handler.
        bar->setSliderPosition(m_info.nPos);
    }
    const HWND hWnd = m_hWnd;
    Report(code, track);
    // A drag goes on after SB_THUMBTRACK, so its SB_ENDSCROLL waits for UserReleased.
    if (code != SB_THUMBTRACK && FromHandle(hWnd) == this)
        Report(SB_ENDSCROLL, 0);
}

void CScrollBar::UserReleased()
{
    if (!m_bTracking)
        return;
    // Cleared before the message, so that a SetScrollPos in the handler moves the thumb at once.
    m_bTracking = false;
    const HWND hWnd = m_hWnd;
    Report(SB_THUMBPOSITION, m_info.nTrackPos);
    if (FromHandle(hWnd) != this)
        return;
    // Brings the thumb back to m_info.nPos when the handler set no position.
    Apply();
    Report(SB_ENDSCROLL, 0);
}

void CScrollBar::Apply()
{
    auto* bar = qobject_cast<QScrollBar*>(GetWidget());
    if (bar == nullptr)
        return;
    const QSignalBlocker block(bar);
    bar->setRange(m_info.nMin, GetScrollLimit());
    bar->setPageStep(std::max<int>(static_cast<int>(m_info.nPage), 1));
    bar->setSingleStep(1);
    // Setting the value during a drag would pull the thumb from under the pointer.
    if (!m_bTracking)
        bar->setValue(m_info.nPos);
}

// The highest position that still shows a full page: range 0 to 100 with page 10 gives 91. It is
// never below nMin, as std::clamp needs of its upper bound.
int CScrollBar::GetScrollLimit() const
{
    const int page = m_info.nPage > 0 ? static_cast<int>(m_info.nPage) - 1 : 0;
    return std::max(m_info.nMin, m_info.nMax - page);
}

int CScrollBar::GetScrollPos() const
{
    return m_info.nPos;
}

int CScrollBar::SetScrollPos(int nPos, BOOL)
{
    const int old = m_info.nPos;
    m_info.nPos = std::clamp(nPos, m_info.nMin, GetScrollLimit());
    Apply();
    return old;
}

void CScrollBar::GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const
{
    if (lpMinPos != nullptr) *lpMinPos = m_info.nMin;
    if (lpMaxPos != nullptr) *lpMaxPos = m_info.nMax;
}

void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL)
{
    m_info.nMin = nMinPos;
    m_info.nMax = nMaxPos;
    m_info.nPos = std::clamp(m_info.nPos, m_info.nMin, GetScrollLimit());
    Apply();
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL)
{
    if (lpScrollInfo == nullptr)
        return FALSE;
    if ((lpScrollInfo->fMask & SIF_RANGE) != 0) {
        m_info.nMin = lpScrollInfo->nMin;
        m_info.nMax = lpScrollInfo->nMax;
    }
    if ((lpScrollInfo->fMask & SIF_PAGE) != 0)
        m_info.nPage = lpScrollInfo->nPage;
    if ((lpScrollInfo->fMask & SIF_POS) != 0)
        m_info.nPos = lpScrollInfo->nPos;
    // Clamped after range and page are stored, so the new limit counts, and also without SIF_POS,
    // as a smaller range may shut out the old position.
    m_info.nPos = std::clamp(m_info.nPos, m_info.nMin, GetScrollLimit());
    Apply();
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask) const
{
    if (lpScrollInfo == nullptr)
        return FALSE;
    // nMask chooses the fields; the record's own fMask is not read.
    if ((nMask & SIF_RANGE) != 0) {
        lpScrollInfo->nMin = m_info.nMin;
        lpScrollInfo->nMax = m_info.nMax;
    }
    if ((nMask & SIF_PAGE) != 0) lpScrollInfo->nPage = m_info.nPage;
    if ((nMask & SIF_POS) != 0) lpScrollInfo->nPos = m_info.nPos;
    // Outside a drag nTrackPos is a leftover of the last one, so the set position is given.
    if ((nMask & SIF_TRACKPOS) != 0) lpScrollInfo->nTrackPos = m_bTracking ? m_info.nTrackPos : m_info.nPos;
    return TRUE;
}

void CScrollBar::ShowScrollBar(BOOL bShow)
{
    ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}

BOOL CScrollBar::EnableScrollBar(UINT nArrowFlags)
{
    // Flags for a single arrow leave the whole bar enabled.
    if (QWidget* bar = GetWidget())
        bar->setEnabled(nArrowFlags != ESB_DISABLE_BOTH);
    return TRUE;
}

void CScrollBar::TakeContents(const CScrollBar& from)
{
    m_info = from.m_info;
    Apply();
}
