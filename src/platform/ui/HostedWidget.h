// CHostedWidget<W>: a Qt widget standing for a native control's window. Before it paints it lets
// the control take its colours from the parent, after it the control may draw over it; a key
// press whose characters the program used up does not reach the widget. Platform side.
#pragma once

#include <QKeyEvent>
#include <QPaintEvent>

#include <utility>

#include "platform/ui/NativeCtrl.h"

template <class W>
class CHostedWidget : public W {
public:
    template <class... Args>
    explicit CHostedWidget(HWND hWnd, Args&&... args) : W(std::forward<Args>(args)...), m_hWnd(hWnd)
    {
    }

    HWND Hwnd() const { return m_hWnd; }
    CNativeCtrl* Ctrl() const { return CNativeCtrl::FromHandleNative(m_hWnd); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        CNativeCtrl* pCtrl = Ctrl();
        if (pCtrl != nullptr && pCtrl->TakeRefusedKey()) {
            event->accept();
            return;
        }
        W::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        if (CNativeCtrl* pCtrl = Ctrl())
            pCtrl->ApplyParentColors();
        W::paintEvent(event);
        if (CNativeCtrl* pCtrl = Ctrl())
            pCtrl->PaintOverWidget(this);
    }

private:
    HWND m_hWnd;
};
