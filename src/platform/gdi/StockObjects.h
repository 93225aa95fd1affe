// CStockObjects: the process-wide stock pens, brushes, fonts and the default bitmap of memory
// contexts, made on first use. The default fonts stand for the Traditional Chinese system's:
// SYSTEM_FONT "細明體" 16 pixels, DEFAULT_GUI_FONT "新細明體" 12 pixels.
#pragma once

#include "platform/gdi/GdiObject.h"

class CBitmap;

class CStockObjects {
public:
    // The stock object nIndex, null for an unknown index.
    static CGdiObject* Get(int nIndex);
    // The empty bitmap a memory context starts with.
    static CBitmap* DefaultBitmap();

private:
    // Marks every stock object, so that DeleteObject leaves them alone; true.
    static bool MarkAll();
};
