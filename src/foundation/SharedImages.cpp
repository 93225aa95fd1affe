/*
 * Keeps two image list pointers for the whole process and hands them out as last set; nothing here
 * creates or deletes a list.
 */
#include "foundation/SharedImages.h"

namespace {

CImageList* g_pSmallImages = nullptr;
CImageList* g_pCommentaryImages = nullptr;

}  // namespace

CImageList* GetSharedSmallImages()
{
    return g_pSmallImages;
}

void SetSharedSmallImages(CImageList* images)
{
    g_pSmallImages = images;
}

CImageList* GetCommentaryImages()
{
    return g_pCommentaryImages;
}

void SetCommentaryImages(CImageList* images)
{
    g_pCommentaryImages = images;
}
