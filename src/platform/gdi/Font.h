// CFont: a logical font made from the 60-byte LOGFONT of the settings files (face name in code page
// 950). The font is realised on first use (CFontMap), which needs a QGuiApplication.
#pragma once

#include <memory>

#include "platform/gdi/GdiObject.h"

class CDC;
class CFontFace;

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    CFont() = default;

    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    // A font of nPointSize tenths of a point for pDC's resolution (the screen's when null);
    // lpszFaceName is UTF-8.
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = nullptr);
    // The same with lfHeight read as tenths of a point.
    BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = nullptr);
    // Size of the LOGFONT written, 0 when the font was never created.
    int GetLogFont(LOGFONT* pLogFont) const;

    static CFont* FromHandle(HGDIOBJ h) { return dynamic_cast<CFont*>(h); }
    operator HFONT() const { return IsCreated() ? const_cast<CFont*>(this) : nullptr; }

    // Platform side: the realised font, null when the font was never created.
    std::shared_ptr<const CFontFace> GetFace() const;

protected:
    bool IsCreated() const override { return m_bCreated; }
    void ReleaseData() override;
    bool CopyFrom(const CGdiObject& stock) override;

private:
    LOGFONT m_logFont{};
    bool m_bCreated = false;
    mutable std::shared_ptr<const CFontFace> m_face;
};
