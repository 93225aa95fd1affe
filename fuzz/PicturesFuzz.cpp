// Picture files a formula or the chart saver names: a bitmap file that reads is saved and reads
// back with the same pixels; it also codes run-length (at 4 or 8 bits) and as a GIF. The same
// bytes are read as a Flash movie's header.
#include <cstring>

#include "FuzzEntries.h"
#include "widgets/DIBLite.h"
#include "widgets/SwfHeader.h"

namespace {

bool SamePixels(const CDIBLite& a, const CDIBLite& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight() || a.GetBitsPerPixel() != b.GetBitsPerPixel())
        return false;
    const size_t bytes = static_cast<size_t>(GetDibRowBytes(a.GetWidth(), a.GetBitsPerPixel())) * static_cast<size_t>(a.GetHeight());
    return bytes == 0 || (a.GetBits() && b.GetBits() && std::memcmp(a.GetBits(), b.GetBits(), bytes) == 0);
}

}  // namespace

int FuzzPictures(const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzFolder() + "/pictures/fuzz.bmp";
    PutFuzzFile(path, data, size);
    const CSwfHeader movie(path.c_str());
    CDIBLite picture;
    if (picture.LoadBmpFile(path.c_str())) {
        const std::string saved = FuzzFolder() + "/pictures/saved.bmp";
        FuzzCheck(picture.SaveBmp(saved.c_str()) == TRUE, "a picture that was read cannot be saved");
        CDIBLite plain;
        FuzzCheck(plain.LoadBmpFile(saved.c_str()) && SamePixels(plain, picture), "a saved picture reads back otherwise");
        picture.SaveRleBmp(saved.c_str());
        std::string gif;
        picture.WriteGif(gif, FALSE);
    }
    ForgetUiCalls();
    return 0;
}
