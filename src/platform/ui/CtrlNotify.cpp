/*
 * Packs a control's id, handle and code into the two Windows notification forms, sends them to its
 * parent and returns the parent's answer; it also translates Qt slider actions into scroll codes.
 */
#include "platform/ui/CtrlNotify.h"

#include <QAbstractSlider>

#include "platform/ui/ScrollDefs.h"

#include "platform/ui/Wnd.h"

LRESULT AfxNotifyParent(CWnd* pCtrl, UINT nCode)
{
    CWnd* pParent = pCtrl != nullptr ? pCtrl->GetParent() : nullptr;
    if (pParent == nullptr)
        return 0;
    // The id fills the low word and the code the high word, each cut to 16 bits: id 5 with code 2
    // gives 0x00020005.
    const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(pCtrl->GetDlgCtrlID()), static_cast<WORD>(nCode));
    return pParent->SendMessage(WM_COMMAND, wParam, reinterpret_cast<LPARAM>(pCtrl->GetSafeHwnd()));
}

LRESULT AfxSendNotify(CWnd* pCtrl, NMHDR* pHdr, UINT nCode)
{
    CWnd* pParent = pCtrl != nullptr ? pCtrl->GetParent() : nullptr;
    if (pParent == nullptr)
        return 0;
    // Without a parent the record's head is left unfilled.
    pHdr->hwndFrom = pCtrl->GetSafeHwnd();
    pHdr->idFrom = static_cast<UINT_PTR>(pCtrl->GetDlgCtrlID());
    pHdr->code = nCode;
    return pParent->SendMessage(WM_NOTIFY, pHdr->idFrom, reinterpret_cast<LPARAM>(pHdr));
}

int AfxScrollCodeOfSliderAction(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    // Not 0, because SB_LINEUP is 0.
    default: return -1;
    }
}
