// CAutoFont: a font kept as its description: every property set makes the font again, so the
// control that selects it always draws in the latest one. User-interface thread only.
#pragma once

#include <string>

#include "platform/gdi/Font.h"

class CAutoFont {
public:
    // Normal weight, height 12 pixels.
    explicit CAutoFont(const std::string& faceName = "細明體");
    CAutoFont(const CAutoFont&) = delete;
    CAutoFont& operator=(const CAutoFont&) = delete;

    void SetFaceName(const std::string& faceName);
    void SetHeight(LONG nHeight);
    void SetWeight(LONG nWeight);
    void SetBold(BOOL bBold) { SetWeight(bBold ? FW_BOLD : FW_NORMAL); }
    void SetItalic(BOOL bItalic);
    void SetUnderline(BOOL bUnderline);
    const LOGFONT& GetLogFont() const { return m_lf; }
    CFont* GetFont() { return &m_font; }

private:
    void Remake();

    LOGFONT m_lf{};
    CFont m_font;
};
