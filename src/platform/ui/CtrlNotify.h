// How the layer's controls talk to their parents: WM_COMMAND notifications and WM_NOTIFY
// records, sent (never posted) to the control's parent, which offers them back to the control
// first (CWnd::OnChildNotify). User-interface thread only.
#pragma once

#include <typeinfo>

#include "platform/sys/WinMessages.h"
#include "platform/ui/OwnerDrawDefs.h"

class CWnd;

// WM_COMMAND (id, nCode) with the control's handle; the parent's answer, 0 without a parent.
LRESULT AfxNotifyParent(CWnd* pCtrl, UINT nCode);
// Fills the head of the record (the control's handle and id, nCode) and sends it as WM_NOTIFY.
LRESULT AfxSendNotify(CWnd* pCtrl, NMHDR* pHdr, UINT nCode);
// TRUE when pCtrl is a program class (derived from the layer's control class Base) that draws
// itself: a control of the layer's own class leaves owner-drawing to its parent.
template <class Base>
bool AfxDrawsItself(const Base* pCtrl)
{
    return typeid(*pCtrl) != typeid(Base);
}

// A layer control's answer to the parent's WM_DRAWITEM or WM_MEASUREITEM about it: a program
// class draws (and measures) its items itself; the layer's own class leaves them to the parent.
template <class T>
BOOL AfxOwnerDrawReflect(T* pCtrl, UINT message, LPARAM lParam)
{
    if (!AfxDrawsItself(pCtrl))
        return FALSE;
    if (message == WM_DRAWITEM) {
        pCtrl->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    if constexpr (requires { pCtrl->MeasureItem(static_cast<LPMEASUREITEMSTRUCT>(nullptr)); }) {
        if (message == WM_MEASUREITEM) {
            pCtrl->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
            return TRUE;
        }
    }
    return FALSE;
}

// The SB_* code (the same as the TB_* code of sliders) of a Qt slider action; -1 for none.
int AfxScrollCodeOfSliderAction(int action);
