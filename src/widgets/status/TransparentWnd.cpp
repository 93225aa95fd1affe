/*
 * Drives the sprite from two timers that take turns: the idle one swaps between still picture and
 * tip, and the drag one, running only while the left button is down, moves the window and animates
 * it. Both share m_nCounter, whose parity picks the idle action and whose remainder picks the drag
 * frame. Each new picture goes through ShowPicture, which reshapes, resizes and repaints the
 * window. A press that ends where it began, or a double click, leads to GiveBack, which ends the
 * window.
 */
#include "widgets/status/TransparentWnd.h"

#include <ctime>
#include <random>

#include "foundation/FileHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Rgn.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndClass.h"
#include "res/SpritePictures.h"
#include "res/StatusWndRes.h"
#include "settings/OptionSlots.h"
#include "widgets/StringFile.h"
#include "widgets/status/StatusInfoDlg.h"

BEGIN_MESSAGE_MAP(CTransparentWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOVE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr UINT kTipLineBytes = 1024;

std::vector<std::string> ReadTips()
{
    std::vector<std::string> tips;
    CStringFile file(kTipLineBytes);
    if (!file.Open((GetAppDir() + "/Tips.TXT").c_str())) return tips;
    std::string line;
    while (file.GetNextLine(line) != 0) tips.push_back(Cp950ToUtf8(line));
    return tips;
}

}  // namespace

// The tips are read once per object, so a Tips.TXT written later is seen only by a sprite
// constructed after it.
CTransparentWnd::CTransparentWnd() : m_tips(ReadTips()) {}

BOOL CTransparentWnd::Create(LPCTSTR lpszTitle, const RECT& rect)
{
    static const LPCTSTR className = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW));
    // Reset before CreateEx, because OnCreate starts the idle timer and its first tick must find
    // an even count to show the picture.
    m_nCounter = 0;
    return CreateEx(0, className, lpszTitle, WS_POPUP, rect, nullptr, 0);
}

int CTransparentWnd::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1) return -1;
    m_tip.Create(nullptr);
    SetTimer(kIdleTimer, kFirstIdleMs);
    m_bDragging = FALSE;
    m_ptGrab = CPoint(0, 0);
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return 0;
}

void CTransparentWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kIdleTimer) {
        // Replaces the 20 ms first period with the regular 6000 ms one.
        KillTimer(kIdleTimer);
        SetTimer(kIdleTimer, kIdleMs);
        OnIdleTick();
    } else if (nIDEvent == kDragTimer) {
        OnDragTick();
    }
    // Advanced after the tick, so handlers see the old value, which runs from 0 to 80 inclusive.
    // Drag ticks count too.
    if (++m_nCounter > kCounterWrap) m_nCounter = 0;
    Default();
}

void CTransparentWnd::OnIdleTick()
{
    if (m_nCounter % 2 == 0) ShowPicture(IDB_SPRITE_STILL);
    else if (IsOptionOn(EOption::ShowSpriteTips)) ShowTip();
}

void CTransparentWnd::ShowTip()
{
    if (m_tips.empty()) {
        m_strLastTip = kNoTips;
    } else {
        // Seeded with whole seconds; the remainder needs a non-empty list, which the branch above
        // ensures.
        std::mt19937 random(static_cast<unsigned>(std::time(nullptr)));
        m_strLastTip = m_tips[random() % m_tips.size()];
    }
    CRect rc;
    GetWindowRect(&rc);
    const POINT top{rc.left + rc.Width() / 2, rc.top};
    m_tip.ShowTip(m_strLastTip, &top, kTipShowMs);
}

void CTransparentWnd::OnDragTick()
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect rc;
    GetWindowRect(&rc);
    // Keeps the grabbed pixel under the pointer: cursor (484, 312) with grab (10, 8) puts the
    // corner at (474, 304).
    MoveWindow(cursor.x - m_ptGrab.x, cursor.y - m_ptGrab.y, rc.Width(), rc.Height());
    ShowPicture(IDB_SPRITE_FIRST_FRAME + UINT(m_nCounter % kSpriteFrames));
}

void CTransparentWnd::ShowPicture(UINT nID)
{
    m_picture.DeleteObject();
    AfxLoadBitmap(&m_picture, nID);
    m_nPicture = nID;
    UpdateShape();
    Invalidate(TRUE);
}

void CTransparentWnd::UpdateShape()
{
    BITMAP bm{};
    if (!m_picture.GetBitmap(&bm)) return;
    std::vector<DWORD> pixels(size_t(bm.bmWidth) * bm.bmHeight);
    m_picture.GetBitmapBits(static_cast<DWORD>(pixels.size() * 4), pixels.data());
    const DWORD key = pixels.empty() ? 0 : pixels[0];
    CRgn shape;
    // CombineRgn needs an existing destination region, so it starts empty.
    shape.CreateRectRgn(0, 0, 0, 0);
    for (int y = 0; y < bm.bmHeight; ++y) {
        for (int x = 0; x < bm.bmWidth;) {
            const DWORD* row = pixels.data() + size_t(y) * bm.bmWidth;
            if (row[x] == key) {
                ++x;
                continue;
            }
            // Collects one horizontal run of visible pixels; end is exclusive, like a region's
            // right edge. With K for the key colour, a row K A A K A yields the runs 1 to 3 and 4
            // to 5.
            int end = x;
            while (end < bm.bmWidth && row[end] != key) ++end;
            CRgn run;
            run.CreateRectRgn(x, y, end, y + 1);
            shape.CombineRgn(&shape, &run, RGN_OR);
            x = end;
        }
    }
    SetWindowRgn(&shape, TRUE);
    CRect rc;
    GetWindowRect(&rc);
    MoveWindow(rc.left, rc.top, bm.bmWidth, bm.bmHeight);
}

void CTransparentWnd::OnLButtonDown(UINT, CPoint point)
{
    KillTimer(kIdleTimer);
    SetTimer(kDragTimer, kDragMs);
    m_bDragging = TRUE;
    SetCapture();
    m_ptGrab = point;
    m_ptPress = point;
    // Kept in screen coordinates, since during a drag the window follows the pointer and the
    // client point hardly changes.
    ClientToScreen(&m_ptPress);
    Default();
}

void CTransparentWnd::OnLButtonUp(UINT, CPoint point)
{
    m_bDragging = FALSE;
    ::ReleaseCapture();
    KillTimer(kDragTimer);
    SetTimer(kIdleTimer, kIdleMs);
    Default();
    ClientToScreen(&point);
    if (point == m_ptPress) GiveBack();
}

void CTransparentWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
    GiveBack();
}

void CTransparentWnd::GiveBack()
{
    // Posted, not sent, so the command is handled after this window has been destroyed.
    if (CWnd* pMain = AfxGetMainWnd()) pMain->PostMessage(WM_COMMAND, ID_SHOW_STATUS_INFO);
    DestroyWindow();
}

void CTransparentWnd::OnMove(int, int)
{
    Default();
    if (!m_pOwner) return;
    CRect rc;
    GetWindowRect(&rc);
    m_pOwner->OnSpriteMoved(rc.right, rc.bottom);
}

BOOL CTransparentWnd::OnEraseBkgnd(CDC* pDC)
{
    if (!m_picture.GetSafeHandle()) return TRUE;
    CRect rc;
    GetClientRect(&rc);
    CDC source;
    source.CreateCompatibleDC(pDC);
    CBitmap* pOld = source.SelectObject(&m_picture);
    pDC->BitBlt(0, 0, rc.Width(), rc.Height(), &source, 0, 0, SRCCOPY);
    source.SelectObject(pOld);
    return TRUE;
}

void CTransparentWnd::OnPaint()
{
    // Constructing the paint DC validates the window and triggers OnEraseBkgnd, where the picture
    // is drawn.
    CPaintDC dc(this);
}

void CTransparentWnd::OnDestroy()
{
    Default();
    m_tip.DestroyWindow();
}

BOOL CTransparentWnd::PreTranslateMessage(MSG* pMsg)
{
    // The balloon exists only after OnCreate, hence the handle check.
    if (m_tip.GetSafeHwnd() && m_tip.PreTranslateMessage(pMsg)) return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}
