// The information-mine marker: a 12 x 12 mark drawn in one colour where its mask is set, the
// device left as it was elsewhere. The set form (bSmall) is the smaller mark.
#pragma once

#include "platform/base/WinTypes.h"

class CDC;

constexpr int kMineIconSize = 12;

void DrawMineIcon(CDC* pDC, BOOL bSmall, POINT pt, COLORREF color);
