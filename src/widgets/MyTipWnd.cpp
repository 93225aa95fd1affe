#include "widgets/MyTipWnd.h"

#include <algorithm>

#include "foundation/ChartLookProvider.h"
#include "foundation/TextHelpers.h"
#include "platform/gdi/SysColor.h"
#include "platform/sys/SyncApi.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WndClass.h"

namespace {

const CPoint kDefaultOffset(10, 5);
constexpr int kRestHalf = 2;
constexpr int kPadX = 4;
constexpr int kPadY = 2;
constexpr int kBorder = 1;  // the frame of the window's border style, which no window manager draws here

LPCTSTR TipClassName()
{
    static const LPCTSTR name = AfxRegisterWndClass(CS_SAVEBITS | CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                                    reinterpret_cast<HGDIOBJ>(static_cast<INT_PTR>(COLOR_INFOBK + 1)));
    return name;
}

int LineHeight(CDC& dc, const std::string& line)
{
    const int cy = dc.GetTextExtent(line).cy;
    if (cy > 0)
        return cy;
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    return tm.tmHeight;
}

}  // namespace

int CMyTipWnd::s_nInstances = 0;
int CMyTipWnd::s_nShowDelay = 500;
HHOOK CMyTipWnd::s_hHook = nullptr;
CMyTipWnd* CMyTipWnd::s_pCurrent = nullptr;

BEGIN_MESSAGE_MAP(CMyTipWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CMyTipWnd::CMyTipWnd() : m_ptOffset(kDefaultOffset)
{
    ++s_nInstances;
    if (s_hHook == nullptr)
        s_hHook = ::SetWindowsHookEx(WH_KEYBOARD, KeyboardHook, nullptr, ::GetCurrentThreadId());
}

CMyTipWnd::~CMyTipWnd()
{
    if (s_pCurrent == this)
        s_pCurrent = nullptr;
    if (--s_nInstances == 0 && s_hHook != nullptr) {
        ::UnhookWindowsHookEx(s_hHook);
        s_hHook = nullptr;
    }
}

BOOL CMyTipWnd::Create(CWnd* pOwner)
{
    m_pOwner = pOwner;
    m_bCreated = CreateEx(WS_EX_TOOLWINDOW, TipClassName(), "", WS_POPUP | WS_CLIPSIBLINGS | WS_BORDER,
                          CRect(0, 0, 10, 10), pOwner, 0);
    return m_bCreated;
}

void CMyTipWnd::SetOffset(int cx, int cy)
{
    m_ptOffset = CPoint(cx, cy);
}

void CMyTipWnd::SetShowDelay(int nMilliseconds)
{
    s_nShowDelay = nMilliseconds;
}

void CMyTipWnd::Enable(BOOL bEnable)
{
    m_bEnabled = bEnable;
}

void CMyTipWnd::TrackPoint(CPoint point, const std::string& text)
{
    if (!m_bEnabled || m_pOwner == nullptr)
        return;
    CRect client;
    m_pOwner->GetClientRect(&client);
    if (!client.PtInRect(point))
        return;
    m_pOwner->ClientToScreen(&point);
    if (point == m_ptRest)
        return;
    m_strText = text;
    m_ptRest = point;
    KillTimer(m_nTimer);
    m_nTimer = SetTimer(kRestTimer, static_cast<UINT>(std::max(0, s_nShowDelay)));
}

void CMyTipWnd::OnTimer(UINT_PTR)
{
    KillTimer(m_nTimer);
    CPoint cursor;
    if (::GetCursorPos(&cursor) && cursor == m_ptRest)
        ShowTip();
}

std::vector<std::string> CMyTipWnd::Lines() const
{
    std::vector<std::string> lines;
    SplitString(m_strText, lines, "\r\n");
    return lines;
}

void CMyTipWnd::SelectTipFont(CDC& dc)
{
    const CChartLookProvider* pLook = GetChartLookProvider();
    CFont* pFont = pLook != nullptr ? pLook->GetChartFont() : nullptr;
    if (pFont == nullptr || dc.SelectObject(pFont) == nullptr)
        dc.SelectStockObject(DEFAULT_GUI_FONT);
}

void CMyTipWnd::ShowTip()
{
    if (!m_bCreated)
        return;
    if (s_pCurrent != nullptr)
        s_pCurrent->HideTip();
    CSize text(0, 0);
    {
        CClientDC dc(this);
        SelectTipFont(dc);
        for (const std::string& line : Lines()) {
            text.cx = std::max<LONG>(text.cx, dc.GetTextExtent(line).cx);
            text.cy += LineHeight(dc, line);
        }
    }
    CRect rect(m_ptRest, text);
    rect.InflateRect(kPadX, kPadY);
    rect.OffsetRect(m_ptOffset);
    SetWindowPos(&wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
    // Captured once shown: the layer hands the mouse only to a window on the screen.
    SetCapture();
    m_rcRest = CRect(m_ptRest.x - kRestHalf, m_ptRest.y - kRestHalf, m_ptRest.x + kRestHalf, m_ptRest.y + kRestHalf);
    s_pCurrent = this;
}

void CMyTipWnd::HideTip()
{
    if (!m_bCreated || !::IsWindow(m_hWnd))
        return;
    ShowWindow(SW_HIDE);
    KillTimer(m_nTimer);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (s_pCurrent == this)
        s_pCurrent = nullptr;
}

BOOL CMyTipWnd::DestroyWindow()
{
    KillTimer(m_nTimer);
    if (s_pCurrent == this)
        s_pCurrent = nullptr;
    return CWnd::DestroyWindow();
}

void CMyTipWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush frame(GetSysColor(COLOR_WINDOWFRAME));
    dc.FrameRect(&client, &frame);
    client.DeflateRect(kBorder, kBorder);
    SelectTipFont(dc);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    const std::vector<std::string> lines = Lines();
    int y = client.top;
    for (const std::string& line : lines) {
        const int height = LineHeight(dc, line);
        if (lines.size() > 1 && &line == &lines.front())
            dc.FillSolidRect(client.left, y, client.Width(), height, kTitleBand);
        dc.TextOut(client.left, y, line);
        y += height;
    }
}

void CMyTipWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    CPoint cursor;
    if (::GetCursorPos(&cursor) && !m_rcRest.PtInRect(cursor))
        HideTip();
}

BOOL CMyTipWnd::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    case WM_CANCELMODE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: HideTip(); break;
    default: break;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

LRESULT CMyTipWnd::KeyboardHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code >= 0 && s_pCurrent != nullptr)
        s_pCurrent->HideTip();
    return ::CallNextHookEx(s_hHook, code, wParam, lParam);
}
