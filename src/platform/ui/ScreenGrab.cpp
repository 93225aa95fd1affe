/*
 * Renders the program's top-level windows one after another into a black image, shifted so that
 * the area's top-left corner becomes (0, 0), and makes the bitmap from it.
 */
#include "platform/ui/ScreenGrab.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "platform/gdi/Bitmap.h"

namespace {

void PaintWindow(QPainter& painter, QWidget* window, const QPoint& origin)
{
    if (!window->isVisible() || window->isMinimized()) return;
    painter.drawPixmap(window->mapToGlobal(QPoint(0, 0)) - origin, window->grab());
}

}  // namespace

BOOL GrabScreenRect(const RECT& rcScreen, CBitmap* pBitmap)
{
    // QRect's second corner is inclusive, hence the - 1: left 0 and right 100 give a width of 100.
    const QRect area(QPoint(rcScreen.left, rcScreen.top), QPoint(rcScreen.right - 1, rcScreen.bottom - 1));
    if (!pBitmap || area.isEmpty()) return FALSE;
    QImage image(area.size(), QImage::Format_RGB32);
    if (image.isNull()) return FALSE;
    image.fill(Qt::black);
    {
        // The inner block ends the painter before the image is handed on.
        QPainter painter(&image);
        QWidget* active = QApplication::activeWindow();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != active) PaintWindow(painter, window, area.topLeft());
        if (active) PaintWindow(painter, active, area.topLeft());
    }
    return pBitmap->CreateFromImage(image);
}
