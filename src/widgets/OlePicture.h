// COlePicture: one picture read from a BMP, GIF, JPEG, PNG or icon file, a block built into the
// program or any archive, drawn at its natural size or stretched. Transparent parts stay
// transparent when it is drawn. Metafiles are not read. Not copyable; user-interface thread only.
#pragma once

#include <memory>

#include "platform/base/Rect.h"
#include "platform/gdi/Bitmap.h"

class CArchive;
class CDC;
class CFile;

class COlePicture {
public:
    COlePicture();
    ~COlePicture();
    COlePicture(const COlePicture&) = delete;
    COlePicture& operator=(const COlePicture&) = delete;

    // Each load releases the picture held first, so a failed one leaves the object empty.
    // The program's data blocks have no type of their own: any type name finds the block.
    BOOL LoadFromResource(UINT nIDResource, LPCTSTR lpszType);
    BOOL LoadFromFile(LPCTSTR lpszPath);
    BOOL Load(CFile& file);
    BOOL Load(CArchive& ar);
    void Free();

    // In device units of the context (a screen context when null); (0, 0) when empty.
    CSize GetImageSize(CDC* pDC = nullptr) const;
    // In hundredths of a millimetre; both 0 when empty.
    void GetHIMETRICSize(LONG& cx, LONG& cy) const;
    // Draws into the rectangle (all zeros: at the origin at the natural size); FALSE, nothing
    // drawn, when empty. The metafile bounds are not used.
    BOOL Render(CDC* pDC, CRect rc, LPCRECT prcMFBounds = nullptr) const;

private:
    // Pictures larger than this are not read.
    static constexpr size_t kMaxFileBytes = 64u << 20;

    BOOL LoadBytes(const void* pData, size_t nSize);

    std::unique_ptr<CBitmap> m_pPicture;
    BOOL m_bTransparent = FALSE;
};
