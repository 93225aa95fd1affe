#include "platform/ui/SliderCtrl.h"

#include <QSlider>

#include <algorithm>

#include "platform/ui/CtrlNotify.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/HostedWidget.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CSliderCtrl, CNativeCtrl)

namespace {

CSliderCtrl* SliderOf(HWND hWnd)
{
    return dynamic_cast<CSliderCtrl*>(CWnd::FromHandle(hWnd));
}

}  // namespace

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_trackbar32", nullptr, dwStyle, rect, pParentWnd, nID);
}

QWidget* CSliderCtrl::MakeWidget(const CREATESTRUCT& cs)
{
    const auto style = static_cast<DWORD>(cs.style);
    auto* slider = new CHostedWidget<QSlider>(m_hWnd, (style & TBS_VERT) != 0 ? Qt::Vertical : Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTickInterval(1);
    const bool bTicks = (style & TBS_NOTICKS) == 0;
    slider->setTickPosition(!bTicks ? QSlider::NoTicks
                            : (style & TBS_BOTH) != 0 ? QSlider::TicksBothSides
                            : (style & TBS_TOP) != 0 ? QSlider::TicksAbove
                                                     : QSlider::TicksBelow);
    slider->setFocusPolicy((style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    const HWND hWnd = m_hWnd;
    QObject::connect(slider, &QAbstractSlider::actionTriggered, [hWnd](int action) {
        if (CSliderCtrl* pSlider = SliderOf(hWnd))
            pSlider->UserAction(action);
    });
    QObject::connect(slider, &QAbstractSlider::sliderReleased, [hWnd] {
        if (CSliderCtrl* pSlider = SliderOf(hWnd))
            pSlider->UserReleased();
    });
    return slider;
}

void CSliderCtrl::Report(UINT code)
{
    auto* slider = qobject_cast<QSlider*>(GetWidget());
    CWnd* pParent = GetParent();
    if (slider == nullptr || pParent == nullptr)
        return;
    const UINT message = slider->orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
    const int pos = code == TB_THUMBTRACK || code == TB_THUMBPOSITION ? slider->sliderPosition() : 0;
    pParent->SendMessage(message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(pos)), reinterpret_cast<LPARAM>(m_hWnd));
}

void CSliderCtrl::UserAction(int action)
{
    const int nCode = AfxScrollCodeOfSliderAction(action);
    if (nCode < 0)
        return;
    const auto code = static_cast<UINT>(nCode);
    // The slider takes its new place first; the parent reads GetPos.
    auto* slider = qobject_cast<QSlider*>(GetWidget());
    if (slider != nullptr && code != TB_THUMBTRACK)
        slider->setValue(slider->sliderPosition());
    const HWND hWnd = m_hWnd;
    Report(code);
    if (code != TB_THUMBTRACK && FromHandle(hWnd) == this)
        Report(TB_ENDTRACK);
}

void CSliderCtrl::UserReleased()
{
    const HWND hWnd = m_hWnd;
    Report(TB_THUMBPOSITION);
    if (FromHandle(hWnd) == this)
        Report(TB_ENDTRACK);
}

LRESULT CSliderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* slider = qobject_cast<QSlider*>(GetWidget());
    if (slider == nullptr)
        return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    const QSignalBlocker block(slider);
    switch (message) {
    case TBM_GETPOS: return slider->value();
    case TBM_SETPOS: slider->setValue(static_cast<int>(lParam)); return 0;
    case TBM_GETRANGEMIN: return slider->minimum();
    case TBM_GETRANGEMAX: return slider->maximum();
    case TBM_SETRANGE: slider->setRange(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))); return 0;
    case TBM_SETRANGEMIN: slider->setMinimum(static_cast<int>(lParam)); return 0;
    case TBM_SETRANGEMAX: slider->setMaximum(static_cast<int>(lParam)); return 0;
    case TBM_GETLINESIZE: return slider->singleStep();
    case TBM_SETLINESIZE: {
        const int old = slider->singleStep();
        slider->setSingleStep(static_cast<int>(lParam));
        return old;
    }
    case TBM_GETPAGESIZE: return slider->pageStep();
    case TBM_SETPAGESIZE: {
        const int old = slider->pageStep();
        slider->setPageStep(static_cast<int>(lParam));
        return old;
    }
    case TBM_SETTICFREQ: slider->setTickInterval(std::max(1, static_cast<int>(wParam))); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    default: return CNativeCtrl::DefWindowProc(message, wParam, lParam);
    }
}

int CSliderCtrl::GetPos() const { return static_cast<int>(::SendMessage(m_hWnd, TBM_GETPOS, 0, 0)); }
void CSliderCtrl::SetPos(int nPos) { SendMessage(TBM_SETPOS, TRUE, nPos); }
int CSliderCtrl::GetRangeMin() const { return static_cast<int>(::SendMessage(m_hWnd, TBM_GETRANGEMIN, 0, 0)); }
int CSliderCtrl::GetRangeMax() const { return static_cast<int>(::SendMessage(m_hWnd, TBM_GETRANGEMAX, 0, 0)); }
void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw) { SendMessage(TBM_SETRANGEMIN, static_cast<WPARAM>(bRedraw), nMin); }
void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw) { SendMessage(TBM_SETRANGEMAX, static_cast<WPARAM>(bRedraw), nMax); }
int CSliderCtrl::GetLineSize() const { return static_cast<int>(::SendMessage(m_hWnd, TBM_GETLINESIZE, 0, 0)); }
int CSliderCtrl::SetLineSize(int nSize) { return static_cast<int>(SendMessage(TBM_SETLINESIZE, 0, nSize)); }
int CSliderCtrl::GetPageSize() const { return static_cast<int>(::SendMessage(m_hWnd, TBM_GETPAGESIZE, 0, 0)); }
int CSliderCtrl::SetPageSize(int nSize) { return static_cast<int>(SendMessage(TBM_SETPAGESIZE, 0, nSize)); }
void CSliderCtrl::SetTicFreq(int nFreq) { SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(nFreq)); }

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    SetRangeMin(nMin, bRedraw);
    SetRangeMax(nMax, bRedraw);
}

void CSliderCtrl::TakeContents(const CSliderCtrl& from)
{
    SetRange(from.GetRangeMin(), from.GetRangeMax());
    SetLineSize(from.GetLineSize());
    SetPageSize(from.GetPageSize());
    SetPos(from.GetPos());
}
