// CLookPageModel: what the look page edits, without a window: the forty colours of the screen
// scheme (scheme 0 of g_ColorFontSchemes), the four working fonts and the default line width.
// Store writes only what changed: colours into scheme 0, fonts into the schemes after the
// display fonts were made again, then saves ClrFnt.dat; the line width into its option slot.
// User-interface thread only.
#pragma once

#include "settings/ColorFontSchemes.h"
#include "settings/OptionChanges.h"

class CLookPageModel {
public:
    void Load();
    void Store(tagOPTION_CHANGES& changes);

    COLORREF GetColor(int entry) const { return m_colors[entry]; }
    void SetColor(int entry, COLORREF color) { m_colors[entry] = color; }
    const LOGFONT& GetFont(int font) const { return m_fonts[font]; }
    // False, keeping the font, when it cannot be made.
    bool SetFont(int font, const LOGFONT& lf);

    int m_nLineWidth = 1;

private:
    bool StoreColors();
    bool StoreFonts();

    COLORREF m_colors[kSchemeColors] = {};
    LOGFONT m_fonts[kWorkingFonts] = {};
};

// "新細明體 9點": a working font as the look page names it.
std::string DescribeFont(const LOGFONT& lf);
