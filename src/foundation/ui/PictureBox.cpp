/*
 * Draws the box shape and then one icon over it, so the picture covers the shape where they
 * overlap and the shape remains when no icon can be loaded.
 */
#include "foundation/ui/PictureBox.h"

#include "foundation/DrawHelpers.h"
#include "platform/ui/IconApi.h"

namespace {

constexpr double kSmallScale = 0.15;

HICON BoxPicture(BOOL second)
{
    const HICON hSecond = second ? LoadIcon(nullptr, IDR_BOX_PICTURE_SECOND) : nullptr;
    return hSecond != nullptr ? hSecond : LoadIcon(nullptr, IDR_BOX_PICTURE_FIRST);
}

}  // namespace

void DrawPictureBox(CDC* pDC, int left, int top, int right, int bottom, BOOL small, BOOL second, BOOL outlineOnly)
{
    DrawBoxShape(pDC, left, top, right, bottom, outlineOnly);
    const HICON hPicture = BoxPicture(second);
    if (hPicture == nullptr)
        return;
    SIZE size = GetIconSize(hPicture);
    if (small) {
        size.cx = static_cast<LONG>(size.cx * kSmallScale);
        size.cy = static_cast<LONG>(size.cy * kSmallScale);
        // Scaling truncates, so a 6-pixel side becomes 0 (0.9); to the Windows call a zero size
        // means the icon's full size.
        if (size.cx == 0 || size.cy == 0)
            return;
    }
    DrawIconEx(pDC, left, top, hPicture, size.cx, size.cy);
}
