// CSharedImageLists: the program's shared image lists made from the bitmap resources: bitmap
// 141 as 16-pixel images with the magenta mask, the small icons quote lists, charts, the status
// bar and the marks draw, and bitmap 353 as the 75 x 45 pictures formula commentaries name.
// Installed for the object's life (SetSharedSmallImages, SetCommentaryImages). The program
// keeps one for its run; user-interface thread only.
#pragma once

#include "platform/gdi/ImageList.h"

class CSharedImageLists {
public:
    CSharedImageLists();
    ~CSharedImageLists();
    CSharedImageLists(const CSharedImageLists&) = delete;
    CSharedImageLists& operator=(const CSharedImageLists&) = delete;

    CImageList& GetSmallImages() { return m_small; }
    CImageList& GetCommentaryImages() { return m_commentary; }

private:
    CImageList m_small;
    CImageList m_commentary;
};
