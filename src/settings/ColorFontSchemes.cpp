/*
 * Keeps the colour schemes and working fonts in one global object, and moves them between memory
 * and their file. Loading starts from the built-in set and replaces it only when the whole content
 * has been read. LoadColorFontSchemes then makes the display fonts, falls back to the built-in set
 * if reading or font creation fails, and last applies the system options. Saving goes through the
 * file object that Load created, so a load must come first.
 */
#include "settings/ColorFontSchemes.h"

#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "foundation/FileTypes.h"
#include "foundation/UserDataFile.h"
#include "platform/base/Archive.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/sys/UiService.h"
#include "platform/res/ResString.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionHandOver.h"
#include "foundation/SetAsideFile.h"

// Its constructor reads the colour entry table, which is constexpr and so is ready before any
// constructor of a global runs.
CColorFontSchemes g_ColorFontSchemes;

namespace {

constexpr UINT IDS_COLOR_FONT_DAMAGED = 64397;
constexpr const char* kBuiltInSchemeName = "系統預設";

LOGFONT BuiltInFont(LONG height)
{
    LOGFONT lf{};
    // A negative height asks Windows for the character height in pixels, without the internal
    // leading.
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = CHINESEBIG5_CHARSET;
    WriteCp950Field(lf.lfFaceName, "新細明體");
    return lf;
}

void ThrowDamaged(CArchive& ar)
{
    // Load catches this exception; a caller that loads through Serialize gets it directly.
    throw CArchiveException(CArchiveException::genericException, ar.GetFile() ? ar.GetFile()->GetFilePath() : "");
}

// A count stored before its items; outside 1..most the file is damaged.
int ReadCount(CArchive& ar, int most)
{
    int count = 0;
    ar >> count;
    // Checked before the count is used, so a damaged value can't size the scheme vector.
    if (count < 1 || count > most)
        ThrowDamaged(ar);
    return count;
}

}  // namespace

CColorFontSchemes::CColorFontSchemes()
{
    SetBuiltIn();
}

CColorFontSchemes::~CColorFontSchemes() = default;

void CColorFontSchemes::SetBuiltIn()
{
    tagCOLOR_SCHEME scheme;
    scheme.strName = kBuiltInSchemeName;
    for (int i = 0; i < kSchemeColors; ++i)
        scheme.crColors[i] = GetColorEntries()[i].crScreen;
    // At least one scheme must exist at all times, since GetCurrent takes the front of the vector
    // without a test.
    m_schemes.assign(1, scheme);
    m_fonts[FONT_CHART_TEXT] = BuiltInFont(-12);
    m_fonts[FONT_QUOTE] = BuiltInFont(-14);
    m_fonts[FONT_PANEL] = BuiltInFont(-12);
    m_fonts[FONT_DRAW_TEXT] = BuiltInFont(-14);
}

void CColorFontSchemes::Serialize(CArchive& ar)
{
    if (ar.IsLoading()) {
        ReadContent(ar);
        return;
    }
    // ReadContent expects exactly this order: scheme count, then name, colour count and colours
    // for each scheme, then font count and fonts. A change here needs the same change there.
    ar << static_cast<int>(m_schemes.size());
    for (const tagCOLOR_SCHEME& scheme : m_schemes) {
        ar << scheme.strName << kSchemeColors;
        for (COLORREF color : scheme.crColors)
            ar << static_cast<DWORD>(color);
    }
    ar << kWorkingFonts;
    for (const LOGFONT& lf : m_fonts)
        ar.Write(&lf, sizeof lf);
}

// Read whole before anything changes, so a damaged file leaves the schemes as they were.
void CColorFontSchemes::ReadContent(CArchive& ar)
{
    std::vector<tagCOLOR_SCHEME> schemes(ReadCount(ar, kMaxSchemes));
    for (tagCOLOR_SCHEME& scheme : schemes) {
        ar >> scheme.strName;
        // ReadCount lets smaller counts through, but the arrays have a fixed size, so only the
        // exact number is accepted.
        if (ReadCount(ar, kSchemeColors) != kSchemeColors)
            ThrowDamaged(ar);
        for (COLORREF& color : scheme.crColors) {
            DWORD value = 0;
            ar >> value;
            color = value;
        }
    }
    LOGFONT fonts[kWorkingFonts];
    if (ReadCount(ar, kWorkingFonts) != kWorkingFonts)
        ThrowDamaged(ar);
    for (LOGFONT& lf : fonts)
        ar.Read(&lf, sizeof lf);
    BYTE extra = 0;
    // The content must end here; even one byte more marks the file as damaged.
    if (ar.ReadSome(&extra, 1) != 0)
        ThrowDamaged(ar);
    m_schemes = std::move(schemes);
    std::copy(std::begin(fonts), std::end(fonts), m_fonts);
}

CColorFontSchemes::LoadResult CColorFontSchemes::Load(const std::string& path)
{
    SetBuiltIn();
    // Kept after loading because Save writes through the same object.
    m_file = std::make_unique<CUserDataFile>(path, kFileTypeColorFont);
    bool damaged = false;
    // Read errors are caught here: the caller reports a damaged file with a message of its own.
    const auto read = [&](CArchive& ar) {
        try {
            ReadContent(ar);
        } catch (const CException&) {
            damaged = true;
        }
    };
    switch (m_file->Load(read, [] {})) {
    // The callback swallows the exception, so the file object can report Loaded for content that
    // was refused; the flag corrects that.
    case CUserDataFile::LoadResult::Loaded: return damaged ? LoadResult::Damaged : LoadResult::Loaded;
    case CUserDataFile::LoadResult::Missing: return LoadResult::Missing;
    case CUserDataFile::LoadResult::NewerVersion: return LoadResult::NewerVersion;
    case CUserDataFile::LoadResult::OtherKind:
    case CUserDataFile::LoadResult::Damaged: break;
    }
    return LoadResult::Damaged;
}

bool CColorFontSchemes::Save()
{
    // Without an earlier Load there is no file object, and the result is false.
    return m_file && m_file->Save([&](CArchive& ar) { Serialize(ar); });
}

const COLORREF* SchemeColors()
{
    return g_ColorFontSchemes.GetCurrent().crColors;
}

namespace {

std::string InstalledPath()
{
    return CProgramObject<CAppPaths>::Get()->SystemDir + kFileColorFont;
}

}  // namespace

bool LoadColorFontSchemes()
{
    return LoadColorFontSchemes(InstalledPath());
}

bool LoadColorFontSchemes(const std::string& path)
{
    const CColorFontSchemes::LoadResult result = g_ColorFontSchemes.Load(path);
    // Missing and NewerVersion count as usable, because Load has left the built-in set in place;
    // no message appears for them. Fonts are not tried for a damaged file.
    const bool usable = result != CColorFontSchemes::LoadResult::Damaged
        && CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
    if (!usable) {
        // A file cut inside its head was set aside and told by its load already.
        if (CFile::Exists(path)) {
            AfxMessageBox(LoadResString(IDS_COLOR_FONT_DAMAGED), MB_OK | MB_ICONERROR);
            SetAsideFile(path);
        }
        // Needed even though Load starts from the built-in set: a file that loaded well but whose
        // fonts were refused has already replaced it.
        g_ColorFontSchemes.SetBuiltIn();
        CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
    }
    ApplySystemOptions();
    return usable;
}

bool SaveColorFontSchemes()
{
    return g_ColorFontSchemes.Save();
}
