#include "platform/ui/IconApi.h"

#include <QPainter>

#include <unordered_map>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/res/ResModule.h"
#include "platform/ui/IconTable.h"
#include "platform/ui/ResImage.h"

namespace {

std::unordered_map<UINT, HICON>& LoadedIcons()
{
    static std::unordered_map<UINT, HICON> loaded;
    return loaded;
}

bool IsResourceIcon(HICON hIcon)
{
    for (const auto& [id, h] : LoadedIcons()) {
        if (h == hIcon)
            return true;
    }
    return false;
}

}  // namespace

HICON LoadIcon(HINSTANCE, UINT nIDResource)
{
    auto& loaded = LoadedIcons();
    if (const auto it = loaded.find(nIDResource); it != loaded.end())
        return it->second;
    const tagBITMAP_RES* res = FindIconResource(nIDResource);
    if (res == nullptr)
        return nullptr;
    const HICON hIcon = CIconTable::Add(DecodeBitmapTile(*res, 0));
    loaded[nIDResource] = hIcon;
    return hIcon;
}

BOOL DestroyIcon(HICON hIcon)
{
    if (IsResourceIcon(hIcon))
        return FALSE;
    return CIconTable::Remove(hIcon) ? TRUE : FALSE;
}

BOOL DrawIconEx(CDC* pDC, int x, int y, HICON hIcon, int cxWidth, int cyWidth)
{
    const QImage image = CIconTable::Image(hIcon);
    QPainter* painter = pDC != nullptr ? pDC->GetPainter() : nullptr;
    if (image.isNull() || painter == nullptr)
        return FALSE;
    const int cx = cxWidth > 0 ? cxWidth : image.width();
    const int cy = cyWidth > 0 ? cyWidth : image.height();
    painter->drawImage(QRect(x, y, cx, cy), image);
    return TRUE;
}

BOOL DrawIcon(CDC* pDC, int x, int y, HICON hIcon)
{
    return DrawIconEx(pDC, x, y, hIcon);
}

SIZE GetIconSize(HICON hIcon)
{
    const QImage image = CIconTable::Image(hIcon);
    return SIZE{image.width(), image.height()};
}

BOOL AfxLoadBitmap(CBitmap* pBitmap, UINT nIDResource)
{
    const tagBITMAP_RES* res = FindBitmapResource(nIDResource);
    if (pBitmap == nullptr || res == nullptr)
        return FALSE;
    const QImage art = DecodeBitmapRes(*res);
    if (art.isNull())
        return FALSE;
    QImage opaque(art.size(), QImage::Format_RGB32);
    opaque.fill(QColor(255, 0, 255));
    QPainter(&opaque).drawImage(0, 0, art);
    pBitmap->DeleteObject();
    return pBitmap->CreateFromImage(opaque);
}

HICON CreateIconFromImage(const QImage& image)
{
    return CIconTable::Add(image.convertToFormat(QImage::Format_ARGB32));
}

QImage GetIconImage(HICON hIcon)
{
    return CIconTable::Image(hIcon);
}
