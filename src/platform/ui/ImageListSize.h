// The size of an image list's pictures. The drawing layer's CImageList does not report it, so it
// is found by drawing the first pictures over two backgrounds (pixels that change are the mask)
// and rounding the opaque extent up to a multiple of 8 (16 for the usual small icons). Kept per
// list after the first question. User-interface thread only.
#pragma once

#include "platform/base/Size.h"

class CImageList;

// 0 x 0 for no list or an empty one.
CSize AfxGetImageListIconSize(CImageList* pImageList);
// Forgets what is known of a list (it was changed or deleted).
void AfxForgetImageListSize(CImageList* pImageList);
