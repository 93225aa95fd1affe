// Helpers of the gdi tests: a memory context on a white bitmap, pixel reads and counts, and a PNG
// of the picture kept in a temporary folder for a failing check.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>

#include "platform/base/tests/TempDir.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageGrab.h"

// A memory context with a w x h bitmap, white unless told otherwise.
class CCanvas {
public:
    CCanvas(int w, int h, COLORREF fill = RGB(255, 255, 255))
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateCompatibleBitmap(&m_dc, w, h);
        m_pOld = m_dc.SelectObject(&m_bitmap);
        const RECT all{0, 0, w, h};
        m_dc.FillSolidRect(&all, fill);
        m_dc.SetBkColor(RGB(255, 255, 255));
    }
    ~CCanvas() { m_dc.SelectObject(m_pOld); }

    CDC& dc() { return m_dc; }
    CBitmap& bitmap() { return m_bitmap; }
    const QImage& image() const { return *m_bitmap.GetImage(); }
    COLORREF At(int x, int y) const
    {
        const QRgb p = image().pixel(x, y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
    // Pixels of colour c inside (x0, y0)..(x1, y1) exclusive, or everywhere.
    int Count(COLORREF c) const { return CountIf([&](int x, int y) { return At(x, y) == c; }); }
    int CountIf(const std::function<bool(int, int)>& match) const
    {
        int n = 0;
        for (int y = 0; y < image().height(); ++y) {
            for (int x = 0; x < image().width(); ++x) n += match(x, y) ? 1 : 0;
        }
        return n;
    }
    // The smallest rectangle holding every pixel that is not colour background.
    CRect InkBox(COLORREF background = RGB(255, 255, 255)) const
    {
        CRect box(image().width(), image().height(), 0, 0);
        for (int y = 0; y < image().height(); ++y) {
            for (int x = 0; x < image().width(); ++x) {
                if (At(x, y) == background) continue;
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        }
        return box;
    }
    // Saves the picture as a PNG in dir; the path (for failure messages).
    std::string Grab(const CTempDir& dir, const std::string& name) const
    {
        return CImageGrab::SavePng(image(), dir.Path(), name);
    }

private:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

inline bool SameBytes(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.format() == b.format() &&
           std::equal(a.constBits(), a.constBits() + a.sizeInBytes(), b.constBits());
}
