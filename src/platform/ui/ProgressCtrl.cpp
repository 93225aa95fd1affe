/*
 * Carries out the progress bar messages on a QProgressBar. Most members just pack their arguments
 * into a message and DefWindowProc does the work, so a message sent directly and a member call
 * have the same effect. The range and position live in the Qt bar, while the step and the two
 * colours live in this object's fields.
 */
#include "platform/ui/ProgressCtrl.h"

#include <QApplication>
#include <QProgressBar>

#include <algorithm>

#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/HostedWidget.h"

IMPLEMENT_DYNAMIC(CProgressCtrl, CNativeCtrl)

namespace {

// CLR_DEFAULT puts back the application's colour for this kind of widget; the other roles of the
// palette keep their colours.
void SetColor(QWidget* widget, QPalette::ColorRole role, COLORREF c)
{
    QPalette palette = widget->palette();
    if (c == CLR_DEFAULT)
        palette.setColor(role, QApplication::palette(widget).color(role));
    else
        palette.setColor(role, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    widget->setPalette(palette);
}

}  // namespace

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_progress32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CProgressCtrl::MakeWidget(const CREATESTRUCT& cs)
{
    auto* bar = new CHostedWidget<QProgressBar>(m_hWnd);
    bar->setOrientation((cs.style & PBS_VERTICAL) != 0 ? Qt::Vertical : Qt::Horizontal);
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
    if ((cs.style & PBS_MARQUEE) != 0)
        bar->setRange(0, 0);
    return bar;
}

LRESULT CProgressCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* bar = qobject_cast<QProgressBar*>(GetWidget());
    // Without a bar to work on, the message goes to the base class.
    if (bar == nullptr)
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    switch (message) {
    case PBM_SETRANGE: {
        // The reply packs the old bounds as two 16-bit words, the minimum in the low one: 0 to 100
        // gives 0x00640000.
        const LRESULT old = MAKELONG(static_cast<WORD>(bar->minimum()), static_cast<WORD>(bar->maximum()));
        // The cast to short brings back the sign, so the word 0xFFF6 is taken as -10.
        bar->setRange(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return old;
    }
    case PBM_SETRANGE32: {
        // The reply holds just the low 16 bits of each bound, so an old maximum of 70000 comes
        // back as 4464; PBM_GETRANGE gives the full values.
        const LRESULT old = MAKELONG(static_cast<WORD>(bar->minimum()), static_cast<WORD>(bar->maximum()));
        bar->setRange(static_cast<int>(wParam), static_cast<int>(lParam));
        return old;
    }
    case PBM_GETRANGE:
        // The structure is optional; wParam chooses which bound is also returned.
        if (lParam != 0)
            *reinterpret_cast<PBRANGE*>(lParam) = PBRANGE{bar->minimum(), bar->maximum()};
        return wParam != 0 ? bar->minimum() : bar->maximum();
    case PBM_SETPOS: {
        const int old = bar->value();
        // QProgressBar ignores a value outside its range, so it is clamped first: 120 in 0 to 100
        // fills the bar instead of leaving it where it was.
        bar->setValue(std::clamp(static_cast<int>(wParam), bar->minimum(), bar->maximum()));
        return old;
    }
    case PBM_DELTAPOS:
        // Going through PBM_SETPOS clamps the sum and returns the old position. The casts keep a
        // negative offset: from 30, -50 makes -20, which is set as 0.
        return DefWindowProc(PBM_SETPOS, static_cast<WPARAM>(bar->value() + static_cast<int>(wParam)), 0);
    case PBM_GETPOS:
        return bar->value();
    case PBM_SETSTEP: {
        const int old = m_nStep;
        m_nStep = static_cast<int>(wParam);
        return old;
    }
    case PBM_STEPIT: {
        // Stepping past the end starts again from the bottom, as on Windows.
        const int old = bar->value();
        int next = old + m_nStep;
        // With 0 to 100 and a step of 10, 95 makes 105 and wraps to 5, while 90 reaches 100 and
        // stays there.
        if (next > bar->maximum()) next = bar->minimum() + (next - bar->maximum());
        // The mirror case for a negative step: 5 with -10 makes -5 and wraps to 95.
        if (next < bar->minimum()) next = bar->maximum() - (bar->minimum() - next);
        bar->setValue(next);
        return old;
    }
    case PBM_SETBARCOLOR: {
        const COLORREF old = m_crBar;
        // The field keeps the colour as asked for, CLR_DEFAULT included, so that the next call can
        // return it as the previous one.
        m_crBar = static_cast<COLORREF>(lParam);
        SetColor(bar, QPalette::Highlight, m_crBar);
        return old;
    }
    case CCM_SETBKCOLOR: {
        const COLORREF old = m_crBack;
        m_crBack = static_cast<COLORREF>(lParam);
        SetColor(bar, QPalette::Base, m_crBack);
        return old;
    }
    default:
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    }
}

void CProgressCtrl::SetRange(short nLower, short nUpper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(nLower), static_cast<WORD>(nUpper))); }
void CProgressCtrl::SetRange32(int nLower, int nUpper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper); }
int CProgressCtrl::SetPos(int nPos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos))); }
int CProgressCtrl::GetPos() const { return static_cast<int>(::SendMessage(m_hWnd, PBM_GETPOS, 0, 0)); }
int CProgressCtrl::OffsetPos(int nPos) { return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(nPos))); }
int CProgressCtrl::SetStep(int nStep) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(nStep))); }
int CProgressCtrl::StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
COLORREF CProgressCtrl::SetBarColor(COLORREF clrBar) { return static_cast<COLORREF>(SendMessage(PBM_SETBARCOLOR, 0, static_cast<LPARAM>(clrBar))); }
COLORREF CProgressCtrl::SetBkColor(COLORREF clrNew) { return static_cast<COLORREF>(SendMessage(CCM_SETBKCOLOR, 0, static_cast<LPARAM>(clrNew))); }

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    // The zeros are what the caller gets when nothing fills the structure.
    PBRANGE range{0, 0};
    ::SendMessage(m_hWnd, PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
    nLower = range.iLow;
    nUpper = range.iHigh;
}

void CProgressCtrl::TakeContents(const CProgressCtrl& from)
{
    int lower = 0;
    int upper = 0;
    from.GetRange(lower, upper);
    // The range goes first because SetPos clamps to the current one: 150 out of 200 would become
    // 100 in a bar still at 0 to 100.
    SetRange32(lower, upper);
    SetPos(from.GetPos());
    // The colours are not carried over.
    m_nStep = from.m_nStep;
}
