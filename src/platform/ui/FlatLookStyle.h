// CFlatLookStyle: the flat light look: bars and docked panes on one plain light colour without
// frames, tool buttons and menu items highlighted by a flat light blue panel with a one-pixel
// blue frame. The style owns its base. User-interface thread only.
#pragma once

#include <QProxyStyle>

class CFlatLookStyle : public QProxyStyle {
public:
    explicit CFlatLookStyle(QStyle* pBase);

    static QColor BarColor() { return QColor(246, 246, 246); }
    static QColor HighlightFill() { return QColor(193, 210, 238); }
    static QColor HighlightFrame() { return QColor(49, 106, 197); }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
