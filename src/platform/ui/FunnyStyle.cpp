/*
 * Restyles bars, menus and tool buttons by catching single drawing requests and handing the others
 * to the base style through QProxyStyle. Bar backgrounds go through FillBar, which places the
 * gradient by the widget's position in its window, so neighbouring bars join without a seam.
 * Highlights are painted over that background and menu bar text on top of both. Nothing is
 * remembered between calls here: the result follows from the option, the widget and fixed colours.
 */
#include "platform/ui/FunnyStyle.h"

#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

namespace {

// The tool buttons' frames are this much larger on every side.
constexpr int kButtonGrowth = 2;

}  // namespace

bool CFunnyStyle::IsHighlighted(const QStyleOption* option)
{
    return (option->state & (State_MouseOver | State_Sunken | State_On | State_Selected)) != 0
        && (option->state & State_Enabled) != 0;
}

void CFunnyStyle::DrawMenuBarText(const QStyle& style, const QStyleOption* option, QPainter* painter)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // The cast gives null for another kind of option, which carries no menu text.
    if (item == nullptr)
        return;
    // With the hint off, the & is still taken out of the text; just the underline is missing.
    const int mnemonic = style.styleHint(SH_UnderlineShortcut, option) != 0 ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    style.drawItemText(painter, item->rect, Qt::AlignCenter | Qt::TextSingleLine | mnemonic, item->palette,
                       (item->state & State_Enabled) != 0, item->text, QPalette::ButtonText);
}

CFunnyStyle::CFunnyStyle(QStyle* pBase) : QProxyStyle(pBase) {}

QColor CFunnyStyle::BarColorAt(int y, int height)
{
    // At least 1, so that a window of height 0 or 1 does not divide by zero.
    const int span = std::max(1, height - 1);
    // Adding half of span rounds to the nearest step: for height 101, y 50 gives 220 + (200 + 50)
    // / 100 = 222. Rows outside the window take the colour of the nearer edge.
    const int level = 220 + (4 * std::clamp(y, 0, span) + span / 2) / span;
    return QColor(level, level, 223);
}

void CFunnyStyle::FillBar(QPainter* painter, const QRect& rect, const QWidget* widget)
{
    // Without a widget there is no window to measure against, so the top colour is used flat.
    if (widget == nullptr) {
        painter->fillRect(rect, BarColorAt(0, 1));
        return;
    }
    const QWidget* frame = widget->window();
    const int top = widget->mapTo(frame, QPoint(0, 0)).y();
    const int height = frame->height();
    // The gradient is given in the widget's coordinates but spans the window: a bar 30 pixels down
    // a window 600 high gets it from -30 to 569. The painter's origin must therefore be the
    // widget's.
    QLinearGradient gradient(0, -top, 0, height - 1 - top);
    gradient.setColorAt(0, BarColorAt(0, height));
    gradient.setColorAt(1, BarColorAt(height - 1, height));
    painter->fillRect(rect, gradient);
}

void CFunnyStyle::FillHighlight(QPainter* painter, const QRect& rect)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, HighlightTop());
    gradient.setColorAt(1, Qt::white);
    painter->fillRect(rect, gradient);
    painter->save();
    painter->setPen(HighlightTop());
    painter->setBrush(Qt::NoBrush);
    // A one-pixel QPainter outline reaches one pixel past the width and height, so the rectangle
    // is shrunk to keep it inside rect.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void CFunnyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    switch (element) {
    case PE_PanelToolBar:
    case PE_PanelMenuBar:
    case PE_PanelStatusBar: FillBar(painter, option->rect, widget); return;
    case PE_FrameDockWidget:
    case PE_IndicatorToolBarHandle: return;
    case PE_PanelButtonTool:
        // A button at rest or disabled gets no panel, which leaves the bar's gradient visible.
        if (IsHighlighted(option))
            FillHighlight(painter, option->rect);
        return;
    case PE_PanelMenu: painter->fillRect(option->rect, MenuColor()); return;
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void CFunnyStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    switch (element) {
    case CE_ToolBar:
    case CE_MenuBarEmptyArea: FillBar(painter, option->rect, widget); return;
    case CE_MenuBarItem:
        FillBar(painter, option->rect, widget);
        if (IsHighlighted(option))
            FillHighlight(painter, option->rect);
        DrawMenuBarText(*this, option, painter);
        return;
    case CE_DockWidgetTitle:
        // The bar's gradient shows behind the title.
        FillBar(painter, option->rect, widget);
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    default: QProxyStyle::drawControl(element, option, painter, widget);
    }
}

QSize CFunnyStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_ToolButton)
        result += QSize(2 * kButtonGrowth, 2 * kButtonGrowth);
    return result;
}

int CFunnyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ToolBarFrameWidth:
    case PM_DockWidgetFrameWidth:
    case PM_MenuBarPanelWidth: return 0;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void CFunnyStyle::polish(QWidget* widget)
{
    // The base goes first, so that a palette it sets cannot replace the menu colours.
    QProxyStyle::polish(widget);
    if (qobject_cast<QMenu*>(widget) != nullptr) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, MenuColor());
        palette.setColor(QPalette::Base, MenuColor());
        widget->setPalette(palette);
    }
}

void CFunnyStyle::unpolish(QWidget* widget)
{
    // An empty palette drops the colours set in polish, and the menu inherits its palette again.
    if (qobject_cast<QMenu*>(widget) != nullptr)
        widget->setPalette(QPalette());
    QProxyStyle::unpolish(widget);
}
