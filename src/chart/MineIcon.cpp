#include "chart/MineIcon.h"

#include "platform/gdi/DC.h"

namespace {

// Our own masks: a filled diamond with a notch (the full mark) and a small diamond.
constexpr const char* kFullMask =
    "............"
    ".....XX....."
    "....XXXX...."
    "...XXXXXX..."
    "..XXXXXXXX.."
    ".XXXX..XXXX."
    ".XXXX..XXXX."
    "..XXXXXXXX.."
    "...XXXXXX..."
    "....XXXX...."
    ".....XX....."
    "............";
constexpr const char* kSmallMask =
    "............"
    "............"
    "............"
    ".....XX....."
    "....XXXX...."
    "...XXXXXX..."
    "...XXXXXX..."
    "....XXXX...."
    ".....XX....."
    "............"
    "............"
    "............";

}  // namespace

void DrawMineIcon(CDC* pDC, BOOL bSmall, POINT pt, COLORREF color)
{
    if (pDC == nullptr) return;
    const char* mask = bSmall ? kSmallMask : kFullMask;
    for (int y = 0; y < kMineIconSize; ++y)
        for (int x = 0; x < kMineIconSize; ++x)
            if (mask[y * kMineIconSize + x] == 'X') pDC->SetPixel(pt.x + x, pt.y + y, color);
}
