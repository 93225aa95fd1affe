// The application's shared 16-pixel image list (bitmap 141), which the shell makes at start-up and
// quote lists, charts and the securities' marker icons draw from. User-interface thread.
#pragma once

class CImageList;

// Null until the shell sets it; the caller keeps the list alive while it is set.
CImageList* GetSharedSmallImages();
void SetSharedSmallImages(CImageList* images);
