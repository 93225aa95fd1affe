#include "platform/ui/SpinButtonCtrl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>

#include <algorithm>

#include "platform/ui/CtrlNotify.h"
#include "platform/ui/HostedWidget.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CNativeCtrl)

namespace {

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 60;

CSpinButtonCtrl* SpinOf(HWND hWnd)
{
    return dynamic_cast<CSpinButtonCtrl*>(CWnd::FromHandle(hWnd));
}

// "1,234" as Windows writes a position (without the separators when asked).
std::string PositionText(int pos, bool bThousands)
{
    const std::string digits = std::to_string(pos < 0 ? -static_cast<long long>(pos) : pos);
    std::string out = pos < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (bThousands && i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

// The two arrows; pressing one steps the control and repeats while held.
class CSpinWidget : public CHostedWidget<QWidget> {
public:
    explicit CSpinWidget(HWND hWnd) : CHostedWidget(hWnd)
    {
        m_repeat.setSingleShot(false);
        QObject::connect(&m_repeat, &QTimer::timeout, [this] {
            m_repeat.setInterval(kRepeatMs);
            if (CSpinButtonCtrl* pSpin = SpinOf(Hwnd()))
                pSpin->Step(m_bUp);
        });
    }
    bool Horizontal() const
    {
        CSpinButtonCtrl* pSpin = SpinOf(Hwnd());
        return pSpin != nullptr && (pSpin->GetStyle() & UDS_HORZ) != 0;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const bool bHorz = Horizontal();
        for (int half = 0; half < 2; ++half) {
            QStyleOption option;
            option.initFrom(this);
            option.rect = HalfRect(half);
            if (m_repeat.isActive() && (half == 0) == m_bUp)
                option.state |= QStyle::State_Sunken;
            else
                option.state |= QStyle::State_Raised;
            style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &p, this);
            option.rect.adjust(2, 2, -2, -2);
            const QStyle::PrimitiveElement arrow = bHorz ? (half == 0 ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft)
                                                         : (half == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown);
            style()->drawPrimitive(arrow, &option, &p, this);
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !isEnabled())
            return;
        m_bUp = HalfRect(0).contains(event->position().toPoint());
        m_repeat.start(kFirstRepeatMs);
        update();
        if (CSpinButtonCtrl* pSpin = SpinOf(Hwnd()))
            pSpin->Step(m_bUp);
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (!m_repeat.isActive())
            return;
        m_repeat.stop();
        update();
        if (CSpinButtonCtrl* pSpin = SpinOf(Hwnd()))
            pSpin->StepEnded();
    }

private:
    // Half 0 steps toward the upper end: the top arrow, or the right one of a horizontal control.
    QRect HalfRect(int half) const
    {
        if (Horizontal()) {
            const int w = width() / 2;
            return half == 0 ? QRect(w, 0, width() - w, height()) : QRect(0, 0, w, height());
        }
        const int h = height() / 2;
        return half == 0 ? QRect(0, 0, width(), h) : QRect(0, h, width(), height() - h);
    }

    QTimer m_repeat;
    bool m_bUp = true;
};

// Up and down in the buddy step the control (UDS_ARROWKEYS).
class CBuddyKeys : public QObject {
public:
    CBuddyKeys(HWND hSpin, QObject* parent) : QObject(parent), m_hSpin(hSpin) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        CSpinButtonCtrl* pSpin = SpinOf(m_hSpin);
        if (pSpin == nullptr || (key != Qt::Key_Up && key != Qt::Key_Down))
            return false;
        pSpin->Step(key == Qt::Key_Up);
        pSpin->StepEnded();
        return true;
    }

private:
    HWND m_hSpin;
};

}  // namespace

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_updown32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CSpinButtonCtrl::MakeWidget(const CREATESTRUCT&)
{
    auto* widget = new CSpinWidget(m_hWnd);
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

LRESULT CSpinButtonCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = m_hWnd;
    const LRESULT result = CNativeCtrl::WindowProc(message, wParam, lParam);
    // The buddy of UDS_AUTOBUDDY is the window made just before this one.
    if (message == WM_CREATE && result != -1 && FromHandle(hWnd) == this && (State().dwStyle & UDS_AUTOBUDDY) != 0)
        SetBuddy(GetWindow(GW_HWNDPREV));
    return result;
}

void CSpinButtonCtrl::Report(UINT code)
{
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return;
    const UINT message = (State().dwStyle & UDS_HORZ) != 0 ? WM_HSCROLL : WM_VSCROLL;
    pParent->SendMessage(message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(m_nPos)), reinterpret_cast<LPARAM>(m_hWnd));
}

void CSpinButtonCtrl::Step(bool bUp)
{
    const bool bRising = m_nUpper >= m_nLower;
    const int delta = (bUp == bRising) ? 1 : -1;
    bool bError = false;
    const int current = (State().dwStyle & UDS_SETBUDDYINT) != 0 ? ReadBuddy(&bError) : m_nPos;
    const int lo = std::min(m_nLower, m_nUpper);
    const int hi = std::max(m_nLower, m_nUpper);
    int next = current + delta;
    if (next < lo || next > hi) {
        if ((State().dwStyle & UDS_WRAP) == 0)
            return;
        next = next < lo ? hi : lo;
    }
    NMUPDOWN nm{};
    nm.iPos = current;
    nm.iDelta = next - current;
    const HWND hWnd = m_hWnd;
    if (AfxSendNotify(this, &nm.hdr, UDN_DELTAPOS) != 0 || FromHandle(hWnd) != this)
        return;
    m_nPos = std::clamp(current + nm.iDelta, lo, hi);
    ShowInBuddy();
    Report(SB_THUMBPOSITION);
}

void CSpinButtonCtrl::StepEnded()
{
    Report(SB_ENDSCROLL);
}

void CSpinButtonCtrl::ShowInBuddy()
{
    CWnd* pBuddy = GetBuddy();
    if (pBuddy != nullptr && (State().dwStyle & UDS_SETBUDDYINT) != 0)
        pBuddy->SetWindowText(PositionText(m_nPos, (State().dwStyle & UDS_NOTHOUSANDS) == 0).c_str());
}

int CSpinButtonCtrl::ReadBuddy(bool* pbError) const
{
    CWnd* pBuddy = GetBuddy();
    *pbError = false;
    if (pBuddy == nullptr)
        return m_nPos;
    std::string text = pBuddy->GetWindowText();
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == nullptr || *end != '\0') {
        *pbError = true;
        return m_nPos;
    }
    return std::clamp(static_cast<int>(value), std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
}

LRESULT CSpinButtonCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case UDM_SETRANGE:
        m_nLower = static_cast<short>(HIWORD(lParam));
        m_nUpper = static_cast<short>(LOWORD(lParam));
        return 0;
    case UDM_SETRANGE32:
        m_nLower = static_cast<int>(wParam);
        m_nUpper = static_cast<int>(lParam);
        return 0;
    case UDM_GETRANGE:
        return MAKELONG(static_cast<WORD>(m_nUpper), static_cast<WORD>(m_nLower));
    case UDM_GETRANGE32:
        if (wParam != 0) *reinterpret_cast<int*>(wParam) = m_nLower;
        if (lParam != 0) *reinterpret_cast<int*>(lParam) = m_nUpper;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        const int old = m_nPos;
        const int pos = message == UDM_SETPOS ? static_cast<short>(LOWORD(lParam)) : static_cast<int>(lParam);
        m_nPos = std::clamp(pos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
        ShowInBuddy();
        return old;
    }
    case UDM_GETPOS:
    case UDM_GETPOS32: {
        bool bError = false;
        const int pos = (State().dwStyle & UDS_SETBUDDYINT) != 0 ? ReadBuddy(&bError) : m_nPos;
        if (message == UDM_GETPOS32) {
            if (lParam != 0) *reinterpret_cast<BOOL*>(lParam) = bError ? TRUE : FALSE;
            return pos;
        }
        return MAKELONG(static_cast<WORD>(pos), bError ? 1 : 0);
    }
    case UDM_SETBUDDY: {
        const HWND hOld = m_hBuddy;
        m_hBuddy = reinterpret_cast<HWND>(wParam);
        CWnd* pBuddy = GetBuddy();
        if (pBuddy == nullptr)
            return reinterpret_cast<LRESULT>(hOld);
        const DWORD style = State().dwStyle;
        if ((style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) != 0 && (pBuddy->GetStyle() & WS_CHILD) != 0) {
            CRect rc;
            pBuddy->GetWindowRect(&rc);
            if (CWnd* pParent = pBuddy->GetParent())
                pParent->ScreenToClient(&rc);
            CRect own;
            GetWindowRect(&own);
            const int cx = own.Width();
            if ((style & UDS_ALIGNRIGHT) != 0) {
                pBuddy->SetWindowPos(nullptr, rc.left, rc.top, rc.Width() - cx, rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
                SetWindowPos(nullptr, rc.right - cx, rc.top, cx, rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            } else {
                pBuddy->SetWindowPos(nullptr, rc.left + cx, rc.top, rc.Width() - cx, rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
                SetWindowPos(nullptr, rc.left, rc.top, cx, rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            }
        }
        if ((style & UDS_ARROWKEYS) != 0 && pBuddy->GetWidget() != nullptr)
            pBuddy->GetWidget()->installEventFilter(new CBuddyKeys(m_hWnd, pBuddy->GetWidget()));
        if ((style & UDS_SETBUDDYINT) != 0) {
            bool bError = false;
            const int pos = ReadBuddy(&bError);
            if (!bError) m_nPos = pos;
        }
        return reinterpret_cast<LRESULT>(hOld);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(m_hBuddy);
    default:
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    }
}

void CSpinButtonCtrl::SetRange(short nLower, short nUpper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(nUpper), static_cast<WORD>(nLower))); }
void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper); }
DWORD CSpinButtonCtrl::GetRange() const { return static_cast<DWORD>(::SendMessage(m_hWnd, UDM_GETRANGE, 0, 0)); }
int CSpinButtonCtrl::SetPos(int nPos) { return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(nPos), 0))); }
int CSpinButtonCtrl::SetPos32(int nPos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, nPos)); }
int CSpinButtonCtrl::GetPos() const { return static_cast<int>(::SendMessage(m_hWnd, UDM_GETPOS, 0, 0)); }
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) { return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(pWndBuddy != nullptr ? pWndBuddy->GetSafeHwnd() : nullptr)))); }
CWnd* CSpinButtonCtrl::GetBuddy() const { return FromHandle(m_hBuddy); }

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    GetRange32(lower, upper);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    ::SendMessage(m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

int CSpinButtonCtrl::GetPos32(LPBOOL lpbError) const
{
    return static_cast<int>(::SendMessage(m_hWnd, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(lpbError)));
}

void CSpinButtonCtrl::TakeContents(const CSpinButtonCtrl& from)
{
    m_nLower = from.m_nLower;
    m_nUpper = from.m_nUpper;
    m_nPos = from.m_nPos;
    m_hBuddy = from.m_hBuddy;
}
