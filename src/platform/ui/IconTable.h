// CIconTable: the icons and cursors behind HICON / HCURSOR handles (platform side). Standard
// cursors are their IDC_* numbers; icons and cursors made from images get ids of their own and
// stay until DestroyIcon. User-interface thread only.
#pragma once

#include <QCursor>
#include <QImage>

#include "platform/ui/UiTypes.h"

class CIconTable {
public:
    static HICON Add(const QImage& image, QPoint hotSpot = QPoint(), bool bCursor = false);
    static bool Remove(HICON hIcon);
    // The picture of an icon; a null image for an unknown handle or a standard cursor.
    static QImage Image(HICON hIcon);
    // The Qt cursor of a cursor handle; the arrow for an unknown one.
    static QCursor Cursor(HCURSOR hCursor);
    static bool IsStandardCursor(HCURSOR hCursor);
};
