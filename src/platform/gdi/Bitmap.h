// CBitmap: a 32-bit colour bitmap (rows top-down, four bytes per pixel: blue, green, red, unused),
// compatible with every context. Pictures load from BMP, PNG, GIF, JPEG and icon files (transparent
// parts over black, or in a mask colour) and save as BMP, PNG and JPEG.
#pragma once

#include <memory>

#include "platform/gdi/GdiObject.h"

class CDC;
class CBitmapSurface;
class QImage;

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    CBitmap() = default;
    ~CBitmap() override;

    // A black bitmap of nWidth x nHeight pixels; a zero or negative size gives an empty bitmap
    // that nothing can be drawn into.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    BOOL GetBitmap(BITMAP* pBitMap) const;
    // Copy out or in at most dwCount bytes of the pixels, in the layout above; the bytes copied.
    DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const;
    DWORD SetBitmapBits(DWORD dwCount, const void* lpBits);

    // Reads a picture file (the path as the program writes it, '\' allowed); FALSE, with the
    // bitmap unchanged, when the file is missing or not a picture it can read.
    BOOL LoadFromFile(LPCTSTR lpszPath);
    // Reads a picture file held in memory; pixels more than half transparent take crMask and
    // *pbTransparent (when given) tells whether there were any. FALSE, unchanged, when the bytes
    // are not a picture it can read.
    BOOL LoadFromData(const void* pData, size_t nSize, COLORREF crMask, BOOL* pbTransparent = nullptr);
    // The pixel size a picture file declares, read from its header without decoding the pixels;
    // FALSE when the file is missing or not a picture it can read.
    static BOOL ReadPictureSize(LPCTSTR lpszPath, SIZE* pSize);
    // Writes the bitmap; the format follows the extension (.bmp, .png, .jpg, .jpeg); FALSE for
    // another extension, an empty bitmap or a failed write.
    BOOL SaveToFile(LPCTSTR lpszPath) const;

    static CBitmap* FromHandle(HGDIOBJ h) { return dynamic_cast<CBitmap*>(h); }

    // Platform side: a bitmap holding a copy of image; the pixels of the bitmap (null when it was
    // never created); the shared surface a memory context draws into.
    BOOL CreateFromImage(const QImage& image);
    QImage* GetImage() const;
    std::shared_ptr<CBitmapSurface> GetSurface() const { return m_surface; }

protected:
    bool IsCreated() const override { return m_surface != nullptr; }
    void ReleaseData() override { m_surface.reset(); }
    bool CopyFrom(const CGdiObject& stock) override;

private:
    std::shared_ptr<CBitmapSurface> m_surface;
};
