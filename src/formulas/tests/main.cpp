// The formula library's and the formula editor's tests need the Qt application (offscreen) for
// their windows; message boxes go to the recording sink. The shared small images are the program's
// bitmap 141.
#include <gtest/gtest.h>

#include "foundation/SharedImages.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/ImageList.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/UiApplication.h"

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    CBitmap strip;
    CImageList images;
    if (AfxLoadBitmap(&strip, 141) && images.Create(16, 16, ILC_MASK, 91, 0)) {
        images.Add(&strip, RGB(255, 0, 255));
        SetSharedSmallImages(&images);
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    SetSharedSmallImages(nullptr);
    return result;
}
