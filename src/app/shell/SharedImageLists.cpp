#include "app/shell/SharedImageLists.h"

#include "foundation/SharedImages.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/IconApi.h"
#include "res/CommentaryPictures.h"
#include "res/FrameRes.h"

CSharedImageLists::CSharedImageLists()
{
    CBitmap strip;
    m_small.Create(16, 16, ILC_MASK | ILC_COLOR24, 96, 16);
    if (AfxLoadBitmap(&strip, IDB_SMALL_IMAGES)) m_small.Add(&strip, RGB(255, 0, 255));
    SetSharedSmallImages(&m_small);
    CBitmap pictures;
    m_commentary.Create(commentarypictures::kWidth, commentarypictures::kHeight, ILC_MASK | ILC_COLOR24,
                        static_cast<int>(commentarypictures::kTiles.size()), 0);
    if (AfxLoadBitmap(&pictures, IDB_COMMENTARY_IMAGES)) m_commentary.Add(&pictures, RGB(255, 0, 255));
    SetCommentaryImages(&m_commentary);
}

CSharedImageLists::~CSharedImageLists()
{
    if (GetSharedSmallImages() == &m_small) SetSharedSmallImages(nullptr);
    if (::GetCommentaryImages() == &m_commentary) SetCommentaryImages(nullptr);
}
