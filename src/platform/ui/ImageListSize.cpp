/*
 * Measures pictures by drawing them, then caches the result under the list's pointer together with
 * the picture count at that time. A different count causes a new measurement. A list redrawn at
 * the same count, or a new one at a freed list's address, would get the old answer, so such
 * changes need AfxForgetImageListSize first.
 */
#include "platform/ui/ImageListSize.h"

#include <QImage>

#include <algorithm>
#include <map>

#include "platform/gdi/DC.h"
#include "platform/gdi/ImageList.h"

namespace {

// Extents beyond this many pixels are not seen, so no answer exceeds 64 x 64.
constexpr int kCanvas = 64;
constexpr int kProbed = 8;

struct Known {
    int count;
    CSize size;
};

std::map<const CImageList*, Known>& Sizes()
{
    static std::map<const CImageList*, Known> sizes;
    return sizes;
}

QImage Drawn(CImageList* pList, int nImage, QRgb background)
{
    QImage canvas(kCanvas, kCanvas, QImage::Format_RGB32);
    canvas.fill(background);
    CDC dc;
    dc.CreateImageDC(&canvas);
    pList->Draw(&dc, nImage, POINT{0, 0}, ILD_TRANSPARENT);
    // The context draws into canvas through its address, so it is finished before the image is
    // handed back.
    dc.DeleteDC();
    return canvas;
}

int RoundUp8(int n)
{
    // 13 becomes 20 / 8 * 8 = 16, while 16 stays 16.
    return n <= 0 ? 0 : (n + 7) / 8 * 8;
}

}  // namespace

CSize AfxGetImageListIconSize(CImageList* pImageList)
{
    if (pImageList == nullptr || pImageList->GetImageCount() <= 0)
        return CSize(0, 0);
    const int count = pImageList->GetImageCount();
    auto it = Sizes().find(pImageList);
    if (it != Sizes().end() && it->second.count == count)
        return it->second.size;
    int cx = 0;
    int cy = 0;
    for (int i = 0; i < std::min(count, kProbed); ++i) {
        const QImage white = Drawn(pImageList, i, qRgb(255, 255, 255));
        const QImage black = Drawn(pImageList, i, qRgb(0, 0, 0));
        for (int y = 0; y < kCanvas; ++y) {
            for (int x = 0; x < kCanvas; ++x) {
                if (white.pixel(x, y) == black.pixel(x, y)) {
                    cx = std::max(cx, x + 1);
                    cy = std::max(cy, y + 1);
                }
            }
        }
    }
    const CSize size(RoundUp8(cx), RoundUp8(cy));
    Sizes()[pImageList] = Known{count, size};
    return size;
}

void AfxForgetImageListSize(CImageList* pImageList)
{
    Sizes().erase(pImageList);
}
