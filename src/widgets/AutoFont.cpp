/*
 * Each setter changes one field of m_lf and then calls Remake, so the description and the font
 * stay in step.
 */
#include "widgets/AutoFont.h"

#include "platform/base/CodePage.h"

namespace {

constexpr LONG kHeight = 12;

}  // namespace

CAutoFont::CAutoFont(const std::string& faceName)
{
    m_lf.lfHeight = kHeight;
    m_lf.lfWeight = FW_NORMAL;
    m_lf.lfCharSet = DEFAULT_CHARSET;
    SetFaceName(faceName);
}

void CAutoFont::SetFaceName(const std::string& faceName)
{
    WriteCp950Field(m_lf.lfFaceName, faceName);
    Remake();
}

void CAutoFont::SetHeight(LONG nHeight)
{
    m_lf.lfHeight = nHeight;
    Remake();
}

void CAutoFont::SetWeight(LONG nWeight)
{
    m_lf.lfWeight = nWeight;
    Remake();
}

void CAutoFont::SetItalic(BOOL bItalic)
{
    m_lf.lfItalic = bItalic ? 1 : 0;
    Remake();
}

void CAutoFont::SetUnderline(BOOL bUnderline)
{
    m_lf.lfUnderline = bUnderline ? 1 : 0;
    Remake();
}

void CAutoFont::Remake()
{
    // The old font must go before the same CFont takes a new one; the pointer from GetFont stays
    // the same throughout.
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&m_lf);
}
