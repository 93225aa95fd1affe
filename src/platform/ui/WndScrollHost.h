// CWndScrollHost: the outer widget of a window with a border or scroll bars: the client widget
// with the window's horizontal and vertical scroll bars beside it, inside an optional border.
// Lays its parts out by hand at once, so that sizes are right before the window is shown.
#pragma once

#include <QWidget>

#include <functional>

class QScrollBar;

class CWndScrollHost : public QWidget {
public:
    // nBorder: the frame's width in pixels (0 for none).
    CWndScrollHost(QWidget* parent, int nBorder);

    void SetClient(QWidget* client);
    // The bar of SB_HORZ (0) or SB_VERT (1), made on first use; its signals go to onAction
    // (QAbstractSlider::SliderAction) and onReleased.
    QScrollBar* Bar(int nBar, const std::function<void(int)>& onAction,
                    const std::function<void()>& onReleased);
    void SetBarVisible(int nBar, bool bVisible);
    bool IsBarVisible(int nBar) const;
    void SetBorder(int nBorder);
    void Relayout();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_pClient = nullptr;
    QScrollBar* m_pBars[2] = {nullptr, nullptr};
    bool m_bVisible[2] = {false, false};
    int m_nBorder;
};
