/*
 * Turns a LOGFONT into a shared CFontFace through two caches. Resolve first looks in a small list
 * private to the thread, then asks ResolveShared, whose map serves the whole process under a lock.
 * On a miss there, MakeFont picks the families and the pixel size, and MeasureFont fills the
 * metrics from the finished font. Both use the same em-box rule for CJK families, so a requested
 * cell height and the reported one agree.
 */
#include "platform/gdi/FontMap.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/base/CodePage.h"

namespace {

constexpr int kDefaultPixelSize = 12;
const char* const kCjkSans = "Noto Sans CJK TC";
const char* const kCjkSerif = "Noto Serif CJK TC";

struct FaceFamilies {
    const char* faces[6];  // Windows names, UTF-8; Latin ones match in any case
    QStringList families;  // installed families to try, in order
};

// Rows with fewer than six names leave the rest null, which FamiliesFor skips.
const FaceFamilies kFaceTable[] = {
    {{"細明體", "新細明體", "MingLiU", "PMingLiU", "細明體_HKSCS", "MingLiU_HKSCS"}, {kCjkSerif}},
    {{"標楷體", "DFKai-SB"}, {kCjkSerif}},
    {{"微軟正黑體", "Microsoft JhengHei", "黑體"}, {kCjkSans}},
    {{"Arial", "Helvetica", "Tahoma", "Verdana", "MS Sans Serif", "Microsoft Sans Serif"},
     {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    {{"Times New Roman", "Times"}, {"Liberation Serif", "Tinos", "DejaVu Serif"}},
    {{"Courier New", "Courier", "Fixedsys", "Terminal", "Lucida Console"},
     {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
};

bool IsAscii(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QStringList FamiliesFor(const std::string& face)
{
    const QString name = QString::fromStdString(face);
    for (const FaceFamilies& entry : kFaceTable) {
        for (const char* known : entry.faces) {
            if (known && name.compare(QString::fromUtf8(known), Qt::CaseInsensitive) == 0) return entry.families;
        }
    }
    if (face.empty()) return {kCjkSerif};  // the system's default face is a Ming face
    if (IsAscii(face)) return {name, "DejaVu Sans"};
    return {name, kCjkSans};
}

// Cell of a Noto CJK font: ascent 0.9 em and descent 0.15 em, rounded up, which holds the glyphs.
void EmBoxCell(int px, LONG* ascent, LONG* descent)
{
    *ascent = (px * 9 + 9) / 10;
    *descent = (px * 3 + 19) / 20;
}

bool UsesEmBox(const QFont& font)
{
    // QFontInfo tells the family actually matched, not the one asked for, so the answer depends on
    // what is installed.
    return QFontInfo(font).family().contains("CJK");
}

int CellHeight(const QFont& font, int px)
{
    if (UsesEmBox(font)) {
        LONG ascent = 0, descent = 0;
        EmBoxCell(px, &ascent, &descent);
        return ascent + descent;
    }
    QFont sized(font);
    sized.setPixelSize(px);
    const QFontMetrics fm(sized);
    return fm.ascent() + fm.descent();
}

// The largest em size whose cell is at most cellHeight pixels (at least 1).
int EmForCell(const QFont& font, int cellHeight)
{
    // Estimates from the cell at 100 pixels, then steps to the exact size because rounding makes
    // cells grow unevenly. For a CJK cell of 16: 1600 / 105 = 15, whose cell is 14 + 3 = 17, so it
    // drops to 14, whose cell is 13 + 3 = 16.
    int px = std::max(1, cellHeight * 100 / std::max(1, CellHeight(font, 100)));
    while (px > 1 && CellHeight(font, px) > cellHeight) --px;
    while (CellHeight(font, px + 1) <= cellHeight) ++px;
    return px;
}

QFont MakeFont(const LOGFONT& lf, const std::string& face)
{
    QFont font;
    // The CJK family goes last for every face, so Chinese characters in a Latin font still find
    // glyphs.
    font.setFamilies(FamiliesFor(face) << kCjkSans);
    // Stays in force when lfHeight is 0.
    font.setPixelSize(kDefaultPixelSize);
    font.setWeight(static_cast<QFont::Weight>(lf.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(lf.lfWeight, 1000)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    font.setStyleStrategy(lf.lfQuality == NONANTIALIASED_QUALITY ? QFont::NoAntialias : QFont::NoSubpixelAntialias);
    if (lf.lfHeight < 0) font.setPixelSize(static_cast<int>(-lf.lfHeight));
    // Must follow the family and style settings, since EmForCell measures with this font.
    if (lf.lfHeight > 0) font.setPixelSize(EmForCell(font, static_cast<int>(lf.lfHeight)));
    return font;
}

TEXTMETRIC MeasureFont(const QFont& font, const LOGFONT& lf)
{
    const QFontMetrics fm(font);
    TEXTMETRIC tm{};
    if (UsesEmBox(font)) {
        EmBoxCell(font.pixelSize(), &tm.tmAscent, &tm.tmDescent);
    } else {
        tm.tmAscent = fm.ascent();
        tm.tmDescent = fm.descent();
        tm.tmExternalLeading = std::max(0, fm.leading());
    }
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // A 12 pixel CJK font has a cell of 11 + 2 = 13 and so an internal leading of 1.
    tm.tmInternalLeading = std::max<LONG>(0, tm.tmHeight - font.pixelSize());
    tm.tmAveCharWidth = fm.horizontalAdvance(QChar('x'));
    tm.tmMaxCharWidth = std::max(fm.horizontalAdvance(QChar('W')), fm.horizontalAdvance(QChar(0x570B)));
    tm.tmWeight = font.weight();
    tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = '?';
    tm.tmBreakChar = ' ';
    tm.tmItalic = lf.lfItalic ? 1 : 0;
    tm.tmUnderlined = lf.lfUnderline ? 1 : 0;
    tm.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    tm.tmPitchAndFamily = lf.lfPitchAndFamily;
    tm.tmCharSet = lf.lfCharSet;
    return tm;
}

// The bytes that identify a LOGFONT: those after the face name's terminator do not count.
std::string FontKey(const LOGFONT& lf)
{
    LOGFONT key = lf;
    // A name filling the whole field has no terminator; the length is then LF_FACESIZE and nothing
    // is cleared.
    const size_t len = strnlen(key.lfFaceName, LF_FACESIZE);
    std::memset(key.lfFaceName + len, 0, LF_FACESIZE - len);
    return std::string(reinterpret_cast<const char*>(&key), sizeof key);
}

}  // namespace

std::shared_ptr<const CFontFace> CFontMap::Resolve(const LOGFONT& lf)
{
    // A list or grid switches among a few fonts for every cell it draws: those are answered
    // without the key text and the lock.
    struct tagRecent {
        LOGFONT lf;
        std::shared_ptr<const CFontFace> face;
    };
    thread_local std::array<tagRecent, 4> recent;
    thread_local size_t next = 0;
    // The face test skips unused slots, whose zeroed record would match an all-zero LOGFONT and
    // return null. Bytes after the name's terminator count here, but a difference in them costs
    // only a miss: ResolveShared ignores them and returns the same face.
    for (const tagRecent& r : recent)
        if (r.face && std::memcmp(&r.lf, &lf, sizeof lf) == 0) return r.face;
    std::shared_ptr<const CFontFace> face = ResolveShared(lf);
    recent[next] = {lf, face};
    // Overwrites the slots in turn, whichever was used last.
    next = (next + 1) % recent.size();
    return face;
}

std::shared_ptr<const CFontFace> CFontMap::ResolveShared(const LOGFONT& lf)
{
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<const CFontFace>> cache;

    const std::string key = FontKey(lf);
    // Held while the font is made, so two threads asking for the same new font get one face.
    std::lock_guard guard(lock);
    auto& face = cache[key];
    // Null for a key just inserted, or for one whose making threw earlier, which is then tried
    // again.
    if (!face) {
        const QFont font = MakeFont(lf, ReadCp950Field(lf.lfFaceName));
        face = std::make_shared<const CFontFace>(font, MeasureFont(font, lf));
    }
    return face;
}
