#include "widgets/OlePicture.h"

#include <string>

#include "foundation/BinaryResource.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/gdi/DC.h"

namespace {

constexpr COLORREF kMaskColor = RGB(255, 0, 255);
constexpr int kHimetricPerInch = 2540;
constexpr int kPicturePixelsPerInch = 96;
constexpr int kArchiveBufferSize = 4096;

LONG PixelsToHimetric(int pixels)
{
    return (pixels * kHimetricPerInch + kPicturePixelsPerInch / 2) / kPicturePixelsPerInch;
}

}  // namespace

COlePicture::COlePicture() = default;

COlePicture::~COlePicture() = default;

void COlePicture::Free()
{
    m_pPicture.reset();
    m_bTransparent = FALSE;
}

BOOL COlePicture::LoadBytes(const void* pData, size_t nSize)
{
    Free();
    auto picture = std::make_unique<CBitmap>();
    if (!picture->LoadFromData(pData, nSize, kMaskColor, &m_bTransparent)) return FALSE;
    m_pPicture = std::move(picture);
    return TRUE;
}

BOOL COlePicture::LoadFromResource(UINT nIDResource, LPCTSTR)
{
    Free();
    DWORD size = 0;
    const BYTE* data = LoadBinaryResource(nIDResource, &size);
    return data ? LoadBytes(data, size) : FALSE;
}

BOOL COlePicture::LoadFromFile(LPCTSTR lpszPath)
{
    Free();
    CFile file;
    if (!lpszPath || !file.Open(lpszPath, CFile::modeRead | CFile::shareDenyWrite)) return FALSE;
    return Load(file);
}

BOOL COlePicture::Load(CFile& file)
{
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete, kArchiveBufferSize);
    return Load(ar);
}

BOOL COlePicture::Load(CArchive& ar)
{
    Free();
    std::string bytes;
    try {
        char chunk[kArchiveBufferSize];
        while (const UINT n = ar.ReadSome(chunk, sizeof chunk)) {
            if (bytes.size() + n > kMaxFileBytes) return FALSE;
            bytes.append(chunk, n);
        }
    } catch (const CException&) {
        return FALSE;
    }
    return LoadBytes(bytes.data(), bytes.size());
}

void COlePicture::GetHIMETRICSize(LONG& cx, LONG& cy) const
{
    cx = cy = 0;
    BITMAP bm{};
    if (!m_pPicture || !m_pPicture->GetBitmap(&bm)) return;
    cx = PixelsToHimetric(bm.bmWidth);
    cy = PixelsToHimetric(bm.bmHeight);
}

CSize COlePicture::GetImageSize(CDC* pDC) const
{
    if (!m_pPicture) return CSize(0, 0);
    CSize size;
    GetHIMETRICSize(size.cx, size.cy);
    CDC screen;
    if (!pDC) {
        screen.CreateCompatibleDC(nullptr);
        pDC = &screen;
    }
    pDC->HIMETRICtoDP(&size);
    return size;
}

BOOL COlePicture::Render(CDC* pDC, CRect rc, LPCRECT) const
{
    if (!pDC || !m_pPicture) return FALSE;
    if (rc == CRect(0, 0, 0, 0)) {
        const CSize size = GetImageSize(pDC);
        rc.right = size.cx;
        rc.bottom = size.cy;
    }
    BITMAP bm{};
    m_pPicture->GetBitmap(&bm);
    CDC source;
    source.CreateCompatibleDC(pDC);
    CBitmap* pOld = source.SelectObject(m_pPicture.get());
    if (m_bTransparent)
        pDC->TransparentBlt(rc.left, rc.top, rc.Width(), rc.Height(), &source, 0, 0, bm.bmWidth, bm.bmHeight, kMaskColor);
    else
        pDC->StretchBlt(rc.left, rc.top, rc.Width(), rc.Height(), &source, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
    source.SelectObject(pOld);
    return TRUE;
}
