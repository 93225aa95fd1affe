#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/gdi/DC.h"
#include "platform/ui/VirtualKeys.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

namespace {

constexpr int kWheelLines = 3;

}  // namespace

BOOL CScrollView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_HSCROLL | WS_VSCROLL;
    return CView::PreCreateWindow(cs);
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    m_nMapMode = nMapMode;
    m_totalDev = CSize(std::max<LONG>(sizeTotal.cx, 0), std::max<LONG>(sizeTotal.cy, 0));
    m_pageDev = sizePage.cx != 0 || sizePage.cy != 0 ? CSize(sizePage) : CSize(m_totalDev.cx / 10, m_totalDev.cy / 10);
    m_lineDev = sizeLine.cx != 0 || sizeLine.cy != 0 ? CSize(sizeLine) : CSize(m_pageDev.cx / 10, m_pageDev.cy / 10);
    m_lineDev = CSize(std::max<LONG>(m_lineDev.cx, 1), std::max<LONG>(m_lineDev.cy, 1));
    UpdateBars();
}

CPoint CScrollView::GetScrollPosition() const
{
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const
{
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

void CScrollView::UpdateBars()
{
    if (m_bUpdatingBars || GetSafeHwnd() == nullptr)
        return;
    m_bUpdatingBars = true;
    // Twice: a bar that appears narrows the other direction.
    for (int pass = 0; pass < 2; ++pass) {
        CRect client;
        GetClientRect(&client);
        const int bars[2] = {SB_HORZ, SB_VERT};
        const int totals[2] = {m_totalDev.cx, m_totalDev.cy};
        const int pages[2] = {client.Width(), client.Height()};
        for (int i = 0; i < 2; ++i) {
            SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, std::max(totals[i] - 1, 0),
                            static_cast<UINT>(std::max(pages[i], 0)), GetScrollPos(bars[i]), 0};
            SetScrollInfo(bars[i], &info, TRUE);
        }
    }
    m_bUpdatingBars = false;
}

void CScrollView::ScrollToPosition(POINT pt)
{
    const CPoint old = GetScrollPosition();
    SetScrollPos(SB_HORZ, pt.x);
    SetScrollPos(SB_VERT, pt.y);
    const CPoint now = GetScrollPosition();
    if (now == old)
        return;
    ScrollWindow(old.x - now.x, old.y - now.y);
    UpdateWindow();
}

BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll)
{
    const CPoint old = GetScrollPosition();
    const CPoint wanted(std::clamp<LONG>(old.x + sizeScroll.cx, 0, GetScrollLimit(SB_HORZ)),
                        std::clamp<LONG>(old.y + sizeScroll.cy, 0, GetScrollLimit(SB_VERT)));
    if (wanted == old)
        return FALSE;
    if (bDoScroll)
        ScrollToPosition(wanted);
    return TRUE;
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
    if (pDC != nullptr && !pDC->IsPrinting()) {
        const CPoint pos = GetScrollPosition();
        pDC->SetViewportOrg(-pos.x, -pos.y);
    }
}

void CScrollView::OnSize(UINT, int, int)
{
    Default();
    UpdateBars();
}

void CScrollView::OnScrollCode(int nBar, UINT nSBCode)
{
    const bool horizontal = nBar == SB_HORZ;
    const int line = horizontal ? m_lineDev.cx : m_lineDev.cy;
    const int page = horizontal ? m_pageDev.cx : m_pageDev.cy;
    const int pos = GetScrollPos(nBar);
    int target = pos;
    switch (nSBCode) {
    case SB_LINEUP: target = pos - line; break;
    case SB_LINEDOWN: target = pos + line; break;
    case SB_PAGEUP: target = pos - page; break;
    case SB_PAGEDOWN: target = pos + page; break;
    case SB_TOP: target = 0; break;
    case SB_BOTTOM: target = GetScrollLimit(nBar); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
        GetScrollInfo(nBar, &info, SIF_TRACKPOS);
        target = info.nTrackPos;
        break;
    }
    default: return;
    }
    OnScrollBy(horizontal ? CSize(target - pos, 0) : CSize(0, target - pos));
}

void CScrollView::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    OnScrollCode(SB_HORZ, nSBCode);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    OnScrollCode(SB_VERT, nSBCode);
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    const int lines = -zDelta * kWheelLines / WHEEL_DELTA;
    return OnScrollBy(CSize(0, lines * m_lineDev.cy));
}
