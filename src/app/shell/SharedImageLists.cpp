#include "app/shell/SharedImageLists.h"

#include "foundation/SharedImages.h"
#include "platform/gdi/Bitmap.h"
#include "platform/ui/IconApi.h"
#include "res/FrameRes.h"

CSharedImageLists::CSharedImageLists()
{
    CBitmap strip;
    m_small.Create(16, 16, ILC_MASK | ILC_COLOR24, 96, 16);
    if (AfxLoadBitmap(&strip, IDB_SMALL_IMAGES)) m_small.Add(&strip, RGB(255, 0, 255));
    SetSharedSmallImages(&m_small);
}

CSharedImageLists::~CSharedImageLists()
{
    if (GetSharedSmallImages() == &m_small) SetSharedSmallImages(nullptr);
}
