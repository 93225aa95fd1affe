/*
 * Paints bars, tool buttons and menu bar items itself and leaves whatever it does not recognise to
 * the base style. The cases handled here return before the base can draw, and the zero frame
 * widths in pixelMetric keep the layout in step with the frames left unpainted. CFunnyStyle
 * decides what counts as highlighted and draws the menu bar text.
 */
#include "platform/ui/FlatLookStyle.h"

#include "platform/ui/FunnyStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace {

void FillHighlight(QPainter* painter, const QRect& rect)
{
    painter->save();
    painter->setPen(CFlatLookStyle::HighlightFrame());
    painter->setBrush(CFlatLookStyle::HighlightFill());
    // A one-pixel pen reaches one pixel past the rectangle's width and height, so a 20x20 item is
    // drawn as 19x19 to stay inside its own area.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace

CFlatLookStyle::CFlatLookStyle(QStyle* pBase) : QProxyStyle(pBase) {}

void CFlatLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    switch (element) {
    case PE_PanelToolBar:
    case PE_PanelMenuBar:
    case PE_PanelStatusBar: painter->fillRect(option->rect, BarColor()); return;
    case PE_FrameDockWidget: return;
    case PE_PanelButtonTool:
        if (CFunnyStyle::IsHighlighted(option))
            FillHighlight(painter, option->rect);
        // Returns without the base, so a button at rest shows the bar behind it.
        return;
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void CFlatLookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    switch (element) {
    case CE_ToolBar:
    case CE_MenuBarEmptyArea: painter->fillRect(option->rect, BarColor()); return;
    case CE_MenuBarItem:
        painter->fillRect(option->rect, BarColor());
        if (CFunnyStyle::IsHighlighted(option))
            FillHighlight(painter, option->rect);
        CFunnyStyle::DrawMenuBarText(*this, option, painter);
        return;
    default: QProxyStyle::drawControl(element, option, painter, widget);
    }
}

int CFlatLookStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ToolBarFrameWidth:
    case PM_DockWidgetFrameWidth: return 0;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}
