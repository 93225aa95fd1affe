#include "news/PlayBar.h"

#include <algorithm>

#include "platform/gdi/Brush.h"
#include "platform/sys/MediaBackend.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndClass.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT_PTR kRedrawTimer = 1;
constexpr UINT kRedrawMs = 500;
constexpr int kButton = CPlayBar::kHeight;  // the square button at the left
constexpr COLORREF kFace = RGB(212, 208, 200);
constexpr COLORREF kMark = RGB(32, 48, 128);

}  // namespace

BEGIN_MESSAGE_MAP(CPlayBar, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CPlayBar::Create(CWnd* pParent, IMediaBackend* pPlayer)
{
    m_pPlayer = pPlayer;
    static const LPCTSTR className = AfxRegisterWndClass(0);
    if (!CreateEx(0, className, "", WS_CHILD | WS_VISIBLE, CRect(0, 2, kWidth, 2 + kHeight), pParent, 0))
        return FALSE;
    SetTimer(kRedrawTimer, kRedrawMs);
    return TRUE;
}

void CPlayBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kFace);
    const bool playing = m_pPlayer != nullptr && m_pPlayer->GetMode() == EMediaMode::playing;
    CBrush mark(kMark);
    CBrush* old = dc.SelectObject(&mark);
    if (playing) {
        dc.FillSolidRect(7, 7, kButton - 14, kButton - 14, kMark);
    } else {
        const POINT triangle[3] = {{8, 6}, {8, kButton - 6}, {kButton - 6, kButton / 2}};
        dc.Polygon(triangle, 3);
    }
    dc.SelectObject(old);
    // The track and how far the file has played.
    const CRect track(kButton + 4, client.Height() / 2 - 2, client.right - 4, client.Height() / 2 + 2);
    dc.FillSolidRect(&track, RGB(255, 255, 255));
    const long length = m_pPlayer != nullptr ? m_pPlayer->GetLength() : 0;
    if (length > 0) {
        const long done = std::min(m_pPlayer->GetPosition(), length);
        const int width = static_cast<int>(static_cast<long long>(track.Width()) * done / length);
        dc.FillSolidRect(track.left, track.top, width, track.Height(), kMark);
    }
}

void CPlayBar::OnLButtonDown(UINT, CPoint point)
{
    if (m_pPlayer == nullptr || point.x >= kButton || m_pPlayer->GetMode() == EMediaMode::notReady)
        return;
    if (m_pPlayer->GetMode() == EMediaMode::playing)
        m_pPlayer->Stop();
    else
        m_pPlayer->Play();
    Invalidate();
}

void CPlayBar::OnTimer(UINT_PTR)
{
    Invalidate(FALSE);
}
