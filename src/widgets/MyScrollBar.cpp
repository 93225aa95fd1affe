#include "widgets/MyScrollBar.h"

#include <algorithm>

#include "platform/gdi/DC.h"
#include "platform/ui/InputApi.h"
#include "widgets/ChartLook.h"
#include "widgets/MyBrush.h"
#include "widgets/MyPen.h"

namespace {

constexpr int kArrowInset = 4;

}  // namespace

BOOL CMyScrollBar::Create(int nOrientation, const CRect& rect, CWnd* pOwner)
{
    m_nOrientation = nOrientation;
    m_rcBar = rect;
    m_pOwner = pOwner;
    return TRUE;
}

void CMyScrollBar::SetRect(const CRect& rect)
{
    m_rcBar = rect;
    m_nButton = IsVertical() ? rect.Width() : rect.Height();
}

void CMyScrollBar::SetRange(int nRange)
{
    m_nRange = nRange;
    m_nPos = std::max(0, std::min(m_nPos, m_nRange - m_nPage));
}

void CMyScrollBar::SetPage(int nPage)
{
    m_nPage = nPage;
}

int CMyScrollBar::SetPos(int nPos)
{
    nPos = std::max(0, std::min(nPos, m_nRange - m_nPage));
    if (nPos < m_nRange)
        m_nPos = nPos;
    return m_nPos;
}

int CMyScrollBar::GetPos()
{
    m_nPos = std::max(0, m_nPos);
    return m_nPos;
}

BOOL CMyScrollBar::ScrollBy(int nDelta)
{
    const int nPos = std::max(0, std::min(m_nPos + nDelta, m_nRange - m_nPage));
    if (nPos == m_nPos)
        return FALSE;
    m_nPos = nPos;
    return TRUE;
}

BOOL CMyScrollBar::ScrollPage(BOOL bForward)
{
    return ScrollBy(bForward ? m_nPage : -m_nPage);
}

CRect CMyScrollBar::Span(int a, int b) const
{
    return IsVertical() ? CRect(m_rcBar.left, a, m_rcBar.right, b) : CRect(a, m_rcBar.top, b, m_rcBar.bottom);
}

void CMyScrollBar::LineAcross(CDC& dc, int at) const
{
    if (IsVertical()) {
        dc.MoveTo(m_rcBar.left, at);
        dc.LineTo(m_rcBar.right, at);
    } else {
        dc.MoveTo(at, m_rcBar.top);
        dc.LineTo(at, m_rcBar.bottom);
    }
}

void CMyScrollBar::Draw(CDC* pDC)
{
    if (End() - Start() <= 0)
        return;
    const COLORREF crFrame = ChartLookColor(LOOK_FRAME);
    pDC->FillSolidRect(&m_rcBar, ChartLookColor(LOOK_BACK));
    CMyBrush brush(pDC, crFrame);
    CMyPen pen(pDC, PS_SOLID, 1, crFrame);
    CBrush frame(crFrame);
    pDC->FrameRect(&m_rcBar, &frame);
    if (End() - Start() < 2 * m_nButton) {
        m_nFirstArrowEnd = m_nSecondArrowStart = Start() + (End() - Start()) / 2;
    } else {
        m_nFirstArrowEnd = Start() + m_nButton;
        m_nSecondArrowStart = End() - m_nButton;
    }
    DrawArrows(*pDC);
    m_rcTrack = Span(m_nFirstArrowEnd, m_nSecondArrowStart);
    if (m_nPage < m_nRange)
        PlaceThumb();
    else
        m_rcThumb = m_rcTrack;
    DrawHatch(*pDC);
}

void CMyScrollBar::DrawArrows(CDC& dc) const
{
    const int across0 = IsVertical() ? m_rcBar.left : m_rcBar.top;
    const int across1 = IsVertical() ? m_rcBar.right : m_rcBar.bottom;
    const int middle = (across0 + across1) / 2;
    const auto at = [this](int along, int across) {
        return IsVertical() ? POINT{across, along} : POINT{along, across};
    };
    const POINT first[] = {at(Start() + kArrowInset, middle), at(m_nFirstArrowEnd - kArrowInset, across0 + kArrowInset),
                           at(m_nFirstArrowEnd - kArrowInset, across1 - kArrowInset)};
    const POINT second[] = {at(End() - kArrowInset, middle), at(m_nSecondArrowStart + kArrowInset, across0 + kArrowInset),
                            at(m_nSecondArrowStart + kArrowInset, across1 - kArrowInset)};
    LineAcross(dc, m_nFirstArrowEnd);
    LineAcross(dc, m_nSecondArrowStart);
    dc.Polygon(first, 3);
    dc.Polygon(second, 3);
}

// The thumb is placed from the far end, so the last page puts it against the second arrow.
void CMyScrollBar::PlaceThumb()
{
    const int length = m_nSecondArrowStart - m_nFirstArrowEnd;
    float scale = static_cast<float>(length) / static_cast<float>(m_nRange);
    m_nThumbLength = static_cast<int>(static_cast<float>(m_nPage) * scale) + 1;
    if (m_nThumbLength < kMinThumb) {
        m_nThumbLength = kMinThumb;
        scale = static_cast<float>(length - kMinThumb) / static_cast<float>(m_nRange - m_nPage);
    }
    m_nPos = std::min(m_nPos, m_nRange - m_nPage);
    const int rest = std::max(0, m_nRange - m_nPos - m_nPage);
    m_nThumbStart = m_nSecondArrowStart - static_cast<int>(static_cast<float>(rest) * scale) - m_nThumbLength;
    m_rcThumb = Span(m_nThumbStart, m_nThumbStart + m_nThumbLength);
}

void CMyScrollBar::DrawHatch(CDC& dc) const
{
    const int s = IsVertical() ? m_rcThumb.top : m_rcThumb.left;
    const int e = IsVertical() ? m_rcThumb.bottom : m_rcThumb.right;
    if (e <= s)
        return;
    const auto across = [&](int at) {
        if (IsVertical()) {
            dc.MoveTo(m_rcThumb.left, at);
            dc.LineTo(m_rcThumb.right, at);
        } else {
            dc.MoveTo(at, m_rcThumb.top);
            dc.LineTo(at, m_rcThumb.bottom);
        }
    };
    across(s);
    int k = s + 1;
    for (; k < e; k += 2)
        across(k);
    across(k - 1);
}

BOOL CMyScrollBar::PtInThumb(POINT point) const
{
    return m_rcThumb.PtInRect(point);
}

BOOL CMyScrollBar::HitTest(POINT point)
{
    if (!m_rcBar.PtInRect(point))
        return FALSE;
    const int at = Along(point);
    if (at < m_nFirstArrowEnd && m_nPos > 0)
        return ScrollBy(-1);
    if (at >= m_nSecondArrowStart && m_nPos < m_nRange - 1)
        return ScrollBy(1);
    if (at >= m_nThumbStart && at < m_nThumbStart + m_nThumbLength)
        return FALSE;
    const int d = at - m_nThumbStart;
    if (d < 0 && m_nPos > 0)
        return ScrollPage(FALSE);
    if (d > 0 && m_nPos < m_nRange - 1)
        return ScrollPage(TRUE);
    return FALSE;
}

void CMyScrollBar::OnLButtonDown(POINT point)
{
    m_bDragging = true;
    m_nDragStart = Along(point);
    m_nDragStartPos = GetPos();
    if (m_pOwner != nullptr && ::IsWindow(m_pOwner->GetSafeHwnd()))
        m_pOwner->SetCapture();
}

void CMyScrollBar::OnMouseMove(UINT, POINT point)
{
    if (!m_bDragging || m_nRange == m_nPage)
        return;
    const int at = std::clamp(Along(point), Start(), End() - 1);
    const int track = IsVertical() ? m_rcTrack.Height() : m_rcTrack.Width();
    const int thumb = IsVertical() ? m_rcThumb.Height() : m_rcThumb.Width();
    const float perUnit = static_cast<float>(track - thumb) / static_cast<float>(m_nRange - m_nPage);
    if (perUnit > 0)
        SetPos(static_cast<int>(static_cast<float>(at - m_nDragStart) / perUnit) + m_nDragStartPos);
}

void CMyScrollBar::OnLButtonUp()
{
    m_bDragging = false;
    if (m_pOwner != nullptr && ::GetCapture() == m_pOwner->GetSafeHwnd())
        ::ReleaseCapture();
}
