// CFunnyStyle: the gradient look ("漸變色風格") as a style over the platform's own: one light
// grey gradient behind the tool bars, menu bar and docked panes that runs across the whole frame
// window, tool buttons two pixels larger on every side whose hot, pressed and checked panels
// are filled blue to white, flat (224, 224, 223) pop-up menus, and no frames around bars and
// docked panes. The style owns its base. User-interface thread only.
#pragma once

#include <QProxyStyle>

class CFunnyStyle : public QProxyStyle {
public:
    explicit CFunnyStyle(QStyle* pBase);

    // The bar gradient at row y of a window of that height: (220, 220, 223) at the top to
    // (224, 224, 223) at the bottom.
    static QColor BarColorAt(int y, int height);
    static QColor HighlightTop() { return QColor(113, 175, 210); }
    static QColor MenuColor() { return QColor(224, 224, 223); }
    // The text of a menu bar item over what the look filled behind it.
    static void DrawMenuBarText(const QStyle& style, const QStyleOption* option, QPainter* painter);
    // Hot, pressed or checked, and enabled.
    static bool IsHighlighted(const QStyleOption* option);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

private:
    // The frame-wide gradient over the part of widget that rect covers.
    static void FillBar(QPainter* painter, const QRect& rect, const QWidget* widget);
    static void FillHighlight(QPainter* painter, const QRect& rect);
};
