/*
 * Renders a window's widget with its children into an RGB32 image and hands it on as COLORREF
 * pixels or as a PNG file.
 */
#include "platform/ui/WindowGrab.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "platform/gdi/ImageGrab.h"
#include "platform/ui/Wnd.h"

namespace {

QImage GrabImage(CWnd& wnd)
{
    QWidget* widget = wnd.GetWidget();
    return widget != nullptr ? widget->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

}  // namespace

tagWINDOW_PICTURE CWindowGrab::Grab(CWnd& wnd)
{
    const QImage image = GrabImage(wnd);
    tagWINDOW_PICTURE picture;
    // A null image has width and height 0, so both loops are skipped and the picture stays empty.
    picture.cx = image.width();
    picture.cy = image.height();
    picture.pixels.reserve(static_cast<size_t>(picture.cx) * static_cast<size_t>(picture.cy));
    for (int y = 0; y < picture.cy; ++y)
        for (int x = 0; x < picture.cx; ++x) {
            // Going row by row puts pixel (x, y) at index y * cx + x, where At looks for it.
            const QRgb rgb = image.pixel(x, y);
            picture.pixels.push_back(RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)));
        }
    return picture;
}

std::string CWindowGrab::SavePng(CWnd& wnd, const std::string& dir, const std::string& name)
{
    const QImage image = GrabImage(wnd);
    return image.isNull() ? std::string() : CImageGrab::SavePng(image, dir, name);
}
