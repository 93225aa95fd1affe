// CFormulaPictures: the pictures formula drawings show: the formula icon list, and the one bitmap
// and one picture that every drawing series shares (each icon or background paint reloads them).
// Files come only from the program's FmlDLL folder, named by a bare file name, and only within the
// size limits. Made on first use, released at exit; user-interface thread only.
#pragma once

#include <string>

#include "platform/base/Rect.h"
#include "platform/gdi/ImageList.h"
#include "widgets/DIBLite.h"
#include "widgets/OlePicture.h"

class CDC;

class CFormulaPictures {
public:
    static constexpr ULONGLONG kMaxFileBytes = 16ull << 20;
    static constexpr int kMaxSide = 4096;

    static CFormulaPictures& Shared();

    // The file a formula names: a bare file name (no separator, "..", drive or root) in the FmlDLL
    // folder, defaultExt appended when it has no "."; its canonical path must lie in that folder,
    // and an existing file must keep to the limits. Empty when refused; a missing file is not.
    static std::string FindFile(const std::string& name, const char* defaultExt);
    // The name has an extension of its own: a picture file rather than a plain bitmap.
    static bool HasExtension(const std::string& name) { return name.find('.') != std::string::npos; }

    // Icon 0..14 of the formula icon list with its top-left corner at (x, y), transparent.
    void DrawIcon(CDC* pDC, int nIcon, int x, int y);
    // DRAWICON's picture: a name without "." is a bitmap file; a GIF or BMP name a picture file,
    // the built-in picture when that cannot be read; any other name is not shown. FALSE: none.
    BOOL LoadIconPicture(const std::string& name);
    // DRAWBKBMP's: any picture file, read as a bitmap. FALSE: none.
    BOOL LoadBackground(const std::string& name);
    // Of what the last load gave; (0, 0) for nothing.
    CSize GetSize() const;
    // What the last load gave, with its top-left corner at (x, y) at its natural size.
    void Draw(CDC* pDC, int x, int y) const;
    // The same stretched to the size (a printer's smaller copy).
    void Draw(CDC* pDC, int x, int y, CSize size) const;

private:
    enum class EShown { kNothing, kBitmap, kPicture };

    BOOL LoadBitmapFile(const std::string& path);
    BOOL LoadPictureFile(const std::string& path);

    CDIBLite m_dib;
    COlePicture m_picture;
    CImageList m_icons;
    EShown m_shown = EShown::kNothing;
};
