#include "foundation/SharedImages.h"

namespace {

CImageList* g_pSmallImages = nullptr;

}  // namespace

CImageList* GetSharedSmallImages()
{
    return g_pSmallImages;
}

void SetSharedSmallImages(CImageList* images)
{
    g_pSmallImages = images;
}
