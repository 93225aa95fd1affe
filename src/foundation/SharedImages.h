// The application's shared image lists, which the shell makes at start-up: the 16-pixel list
// (bitmap 141) quote lists, charts and the securities' marker icons draw from, and the 75 x 45
// pictures (bitmap 353) formula commentaries name by number. User-interface thread.
#pragma once

class CImageList;

// Null until the shell sets it; the caller keeps the list alive while it is set.
CImageList* GetSharedSmallImages();
void SetSharedSmallImages(CImageList* images);

// Null until the shell sets it, like the small images.
CImageList* GetCommentaryImages();
void SetCommentaryImages(CImageList* images);
