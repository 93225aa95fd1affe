// CColorFontSchemes (g_ColorFontSchemes): the colour schemes of the look page and the four
// working fonts, kept in "System\ClrFnt.dat" (layout in docs/formats/options.md). Scheme 0 is
// the current screen scheme that charts, lists and panels paint with; the others are schemes
// the user keeps under a name. Built with the built-in scheme and fonts. A file that cannot be
// read is left to the caller to report and set aside (LoadColorFontSchemes); one of a newer
// version is kept and set aside by the next save. User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"
#include "settings/ColorEntries.h"

class CArchive;
class CUserDataFile;

constexpr int kWorkingFonts = 4;

enum : int {
    FONT_CHART_TEXT = 0,  // "圖形字體": charts, axes, chart texts and drawing labels
    FONT_QUOTE,           // "列表字體": quote lists and the panel's quote texts
    FONT_PANEL,           // the information panel's boxes
    FONT_DRAW_TEXT,       // the text tool's default
};

struct tagCOLOR_SCHEME {
    std::string strName;
    COLORREF crColors[kSchemeColors] = {};
};

class CColorFontSchemes {
public:
    enum class LoadResult { Loaded, Missing, Damaged, NewerVersion };
    static constexpr int kMaxSchemes = 64;

    CColorFontSchemes();
    ~CColorFontSchemes();
    CColorFontSchemes(const CColorFontSchemes&) = delete;
    CColorFontSchemes& operator=(const CColorFontSchemes&) = delete;

    // One scheme of the built-in screen values and the built-in fonts.
    void SetBuiltIn();
    // Anything but Loaded leaves the built-in schemes and fonts.
    LoadResult Load(const std::string& path);
    // To the file last loaded; false, after the file message, when it could not be written.
    bool Save();
    // What follows the file's head.
    void Serialize(CArchive& ar);

    std::vector<tagCOLOR_SCHEME>& GetSchemes() { return m_schemes; }
    const tagCOLOR_SCHEME& GetCurrent() const { return m_schemes.front(); }
    tagCOLOR_SCHEME& GetCurrent() { return m_schemes.front(); }
    // Entry 0..39 of the current scheme.
    COLORREF GetColor(int entry) const { return GetCurrent().crColors[entry]; }
    const LOGFONT& GetFont(int font) const { return m_fonts[font]; }
    const LOGFONT (&GetFonts() const)[kWorkingFonts] { return m_fonts; }
    void SetFont(int font, const LOGFONT& lf) { m_fonts[font] = lf; }

    // The colours that quote texts and the status bar take by their meaning.
    COLORREF GetRiseColor() const { return GetColor(CLR_LIST_RISE); }
    COLORREF GetFallColor() const { return GetColor(CLR_LIST_FALL); }
    COLORREF GetUnchangedColor() const { return GetColor(CLR_LIST_FLAT); }
    COLORREF GetTextColor() const { return GetColor(CLR_LIST_FLAT); }
    COLORREF GetBackColor() const { return GetColor(CLR_LIST_BACK1); }
    COLORREF GetLineColor() const { return GetColor(CLR_LIST_LINE); }
    COLORREF GetRecallBackColor() const { return GetColor(CLR_RECALL_BACK); }

private:
    void ReadContent(CArchive& ar);

    std::vector<tagCOLOR_SCHEME> m_schemes;
    LOGFONT m_fonts[kWorkingFonts] = {};
    std::unique_ptr<CUserDataFile> m_file;
};

extern CColorFontSchemes g_ColorFontSchemes;

// The current scheme's forty colours.
const COLORREF* SchemeColors();

// Loads the file (System\ClrFnt.dat of the installation when no path is given) and creates the
// display fonts. A file that cannot be read, or whose fonts cannot be created, shows message
// 64397 once, is set aside as ".err", and the built-in schemes and fonts are used. Then the
// options are handed on again, since the securities take their colours from the scheme. False
// when the built-ins had to be taken.
bool LoadColorFontSchemes();
bool LoadColorFontSchemes(const std::string& path);
bool SaveColorFontSchemes();
