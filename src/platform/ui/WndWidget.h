// CWndWidget: the client widget of a self-drawn window. Its paint event lets the window paint
// what is invalid (WM_PAINT into the backing image) and then copies the requested part of the
// image to the screen; it takes every mouse and key event itself, so Qt never hands them on to a
// parent window (the window's bridge has turned them into messages already).
#pragma once

#include <QWidget>

#include "platform/sys/WndHandle.h"

class CWndWidget : public QWidget {
public:
    CWndWidget(HWND hWnd, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    HWND m_hWnd;
};
