/*
 * Keeps a LOGFONT and realises it only when GetFace first needs it. The point-size calls work out
 * a height in logical units and end in CreateFontIndirect, which drops the old face so that the
 * next GetFace resolves the new record.
 */
#include "platform/gdi/Font.h"

#include <cstdlib>

#include "platform/base/CodePage.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/FontMap.h"
#include "platform/gdi/GdiMath.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    if (!lpLogFont) return FALSE;
    m_logFont = *lpLogFont;
    m_face.reset();
    m_bCreated = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    LOGFONT lf{};
    lf.lfHeight = nPointSize;
    lf.lfCharSet = DEFAULT_CHARSET;
    WriteCp950Field(lf.lfFaceName, lpszFaceName ? lpszFaceName : "");
    return CreatePointFontIndirect(&lf, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    if (!lpLogFont) return FALSE;
    LOGFONT lf = *lpLogFont;
    const int dpi = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
    // 720 is 72 points per inch times ten: 90 tenths at 96 dots per inch give 96 * 90 / 720 = 12
    // pixels.
    POINT height{0, ScaleRounded(dpi, static_cast<int>(lf.lfHeight), 720)};
    POINT origin{0, 0};
    if (pDC) {
        pDC->DPtoLP(&height);
        // Mapping the origin as well and taking the difference cancels any shift of the window or
        // viewport origin.
        pDC->DPtoLP(&origin);
    }
    // Negative, so that CFontMap reads it as the em height.
    lf.lfHeight = -std::abs(height.y - origin.y);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    if (!m_bCreated || !pLogFont) return 0;
    *pLogFont = m_logFont;
    return sizeof(LOGFONT);
}

std::shared_ptr<const CFontFace> CFont::GetFace() const
{
    if (!m_bCreated) return nullptr;
    if (!m_face) m_face = CFontMap::Resolve(m_logFont);
    return m_face;
}

void CFont::ReleaseData()
{
    m_bCreated = false;
    m_face.reset();
}

bool CFont::CopyFrom(const CGdiObject& stock)
{
    const auto* font = dynamic_cast<const CFont*>(&stock);
    if (!font) return false;
    m_logFont = font->m_logFont;
    m_bCreated = font->m_bCreated;
    m_face = font->m_face;
    return true;
}
