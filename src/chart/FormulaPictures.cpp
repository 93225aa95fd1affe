/*
 * Finds, loads and draws the pictures that formulas name. A name first passes through FindFile,
 * which yields a path inside the picture folder or nothing; a loader then fills either the bitmap
 * or the picture holder and records which in m_shown. GetSize and Draw follow m_shown alone, so
 * they must be called after the load they are meant for and before another series loads its own.
 * The icon strip is separate and unaffected by these loads.
 */
#include "chart/FormulaPictures.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "foundation/FileHelpers.h"
#include "platform/base/File.h"
#include "platform/base/PathMap.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/ui/IconApi.h"
#include "res/FormulaArt.h"

namespace fs = std::filesystem;

namespace {

constexpr COLORREF kMaskColor = RGB(255, 0, 255);
constexpr int kIconSize = 16;

bool IsBareFileName(const std::string& name)
{
    // Any "..", even inside a name such as "a..b", is refused, as are separators and the colon of
    // a drive.
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

bool IsGifOrBmp(const std::string& name)
{
    std::string ext = GetFileExt(name.c_str());
    // toupper is undefined for negative values, so each char goes through unsigned char, which
    // matters for names outside ASCII.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return ext == "GIF" || ext == "BMP";
}

// Files that exist are measured; one that cannot be measured is left to its reader.
bool KeepsToLimits(const std::string& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return true;
    // Both limits are inclusive: a file of exactly 16 MiB or a side of 4096 passes. The length is
    // checked before the picture's header is read.
    if (file.GetLength() > CFormulaPictures::kMaxFileBytes)
        return false;
    SIZE size{};
    if (!CBitmap::ReadPictureSize(path.c_str(), &size))
        return true;
    return size.cx <= CFormulaPictures::kMaxSide && size.cy <= CFormulaPictures::kMaxSide;
}

}  // namespace

CFormulaPictures& CFormulaPictures::Shared()
{
    static const auto shared = std::make_unique<CFormulaPictures>();
    return *shared;
}

std::string CFormulaPictures::FindFile(const std::string& name, const char* defaultExt)
{
    if (!IsBareFileName(name))
        return {};
    const std::string folder = GetAppDir() + "\\FmlDLL";
    const std::string file = HasExtension(name) ? name : name + defaultExt;
    std::error_code ec;
    // Both paths are made canonical before they are compared, so a link in the folder that leads
    // elsewhere has a different parent and is refused. The weak form accepts a file that does not
    // exist. If the first call fails, the second is skipped and ec still holds the error.
    const fs::path home = fs::weakly_canonical(MapPath(folder), ec);
    const fs::path resolved = ec ? fs::path() : fs::weakly_canonical(MapPath(folder + "\\" + file), ec);
    if (ec || resolved.parent_path() != home)
        return {};
    const std::string path = resolved.string();
    return KeepsToLimits(path) ? path : std::string();
}

void CFormulaPictures::DrawIcon(CDC* pDC, int nIcon, int x, int y)
{
    // The list is built on first use. Pixels in the mask colour become transparent when the strip
    // is added.
    if (!m_icons.GetSafeHandle()) {
        CBitmap strip;
        m_icons.Create(kIconSize, kIconSize, ILC_MASK, kFormulaIconCount, 0);
        if (AfxLoadBitmap(&strip, IDB_FORMULA_ICONS))
            m_icons.Add(&strip, kMaskColor);
    }
    m_icons.Draw(pDC, nIcon, CPoint(x, y), ILD_TRANSPARENT);
}

BOOL CFormulaPictures::LoadBitmapFile(const std::string& path)
{
    m_picture.Free();
    // m_shown is cleared before the load, so a failed one leaves nothing to draw. The other holder
    // is freed so that only one picture is kept.
    m_shown = EShown::kNothing;
    if (path.empty() || !m_dib.LoadBmpFile(path.c_str()))
        return FALSE;
    m_shown = EShown::kBitmap;
    return TRUE;
}

BOOL CFormulaPictures::LoadPictureFile(const std::string& path)
{
    m_dib.Reset();
    m_shown = EShown::kNothing;
    if (!m_picture.LoadFromFile(path.c_str()))
        return FALSE;
    m_shown = EShown::kPicture;
    return TRUE;
}

BOOL CFormulaPictures::LoadIconPicture(const std::string& name)
{
    const std::string path = FindFile(name, ".bmp");
    if (path.empty())
        return FALSE;
    // The given name decides, not the path, which has an extension by now: "star" loads star.bmp
    // as a plain bitmap, while "star.bmp" goes to the picture reader.
    if (!HasExtension(name))
        return LoadBitmapFile(path);
    if (!IsGifOrBmp(name)) {
        m_shown = EShown::kNothing;
        return FALSE;
    }
    if (LoadPictureFile(path))
        return TRUE;
    // The built-in picture goes into the bitmap holder, so m_shown must say kBitmap here, although
    // a picture file was asked for.
    if (!m_dib.LoadBitmapResource(IDB_FORMULA_PICTURE))
        return FALSE;
    m_shown = EShown::kBitmap;
    return TRUE;
}

BOOL CFormulaPictures::LoadBackground(const std::string& name)
{
    m_picture.Free();
    m_dib.Reset();
    m_shown = EShown::kNothing;
    const std::string path = FindFile(name, ".bmp");
    CBitmap bitmap;
    // Unlike DRAWICON's loader, this one reads every kind of file into a bitmap, and has no
    // built-in picture to fall back on.
    if (path.empty() || !bitmap.LoadFromFile(path.c_str()) || !m_dib.SetBitmap(&bitmap))
        return FALSE;
    m_shown = EShown::kBitmap;
    return TRUE;
}

CSize CFormulaPictures::GetSize() const
{
    switch (m_shown) {
    case EShown::kBitmap: return m_dib.GetSize();
    case EShown::kPicture: return m_picture.GetImageSize();
    case EShown::kNothing: break;
    }
    return CSize(0, 0);
}

void CFormulaPictures::Draw(CDC* pDC, int x, int y) const
{
    Draw(pDC, x, y, GetSize());
}

void CFormulaPictures::Draw(CDC* pDC, int x, int y, CSize size) const
{
    // With nothing loaded neither branch runs, so callers need not check first.
    if (m_shown == EShown::kBitmap)
        m_dib.Draw(pDC, x, y, size.cx, size.cy);
    else if (m_shown == EShown::kPicture)
        m_picture.Render(pDC, CRect(x, y, x + size.cx, y + size.cy));
}
