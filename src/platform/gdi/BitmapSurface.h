// CBitmapSurface: the pixels of a bitmap (a QImage in Format_RGB32), shared by the CBitmap that made
// it and the memory context it is selected into, so either may go first. A surface is selected into
// at most one context at a time.
#pragma once

#include <QImage>

class CDeviceContext;

class CBitmapSurface {
public:
    explicit CBitmapSurface(QImage image) : m_image(std::move(image)) {}
    CBitmapSurface(const CBitmapSurface&) = delete;
    CBitmapSurface& operator=(const CBitmapSurface&) = delete;

    QImage& Image() { return m_image; }
    // The context the surface is selected into, null when none.
    CDeviceContext* SelectedIn() const { return m_pSelectedIn; }
    void SetSelectedIn(CDeviceContext* dc) { m_pSelectedIn = dc; }

private:
    QImage m_image;
    CDeviceContext* m_pSelectedIn = nullptr;
};
